/*
 * Runs the launch room frame by frame: Back first, then the discovery show, then popups, and only
 * then the facilities. Choosing a facility stores it in mLrb and cross-fades to its narration;
 * noticeNarrationEnd compares the audio source with the frame before to see when a narration has
 * ended, and saves its name. An achievement opens a popup, and mbShowingPopup keeps the ray on the
 * interface until closePopup clears it. Narration changes go through fade, which keeps one routine
 * running at a time.
 */
#include "game/headset/vr_input_manager_launch_room.h"

#include <algorithm>

#include "engine/xr/headset.h"
#include "game/headset/achievements.h"
#include "game/headset/facility.h"
#include "game/headset/headset_scenes.h"
#include "game/headset/launch_room_flow.h"
#include "game/headset/periodic_table_screen.h"
#include "game/headset/vr_manager.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/elements/element_manager.h"
#include "simulation/preferences.h"
#include "toolkit/fade/audio_fade.h"

namespace Zorvane {
namespace {
constexpr float kfSlowFade = 1;
constexpr float kfQuickFade = 0.1f;
}  // namespace

void VRInputManagerLaunchRoom::startScene() {
  MenuPointer::startScene();
  mPeriodicTable = sceneObject().Require<PeriodicTableScreen>();
  for (const Ref<Facility>& facility : SceneObject::FindComponents<Facility>()) {
    // The way to the next scene has no narration to hear, so it must stay out of the map, whose
    // size is the number needed for the achievement.
    if (!facility->triggersLoadNextLevel) facilitiesListened[facility->name()] = false;
  }
  const auto record = Json::Parse(Preferences::GetString(Preferences::Names::LaunchRoom_VO_Listened));
  if (record && record->isArray()) {
    for (const Json& name : *record) {
      // A stored name that matches no facility here is dropped; adding it would raise the number
      // to be heard.
      if (const auto entry = facilitiesListened.find(name.text()); entry != facilitiesListened.end()) {
        entry->second = true;
      }
    }
  }
  // Writes the matched names back. The check is off, so a record that is already full does not
  // grant the achievement again on each visit.
  SaveVOProgress(nullptr, false);
}

void VRInputManagerLaunchRoom::OnFrame() {
  const PointerInput input = readInput();
  if (input.back) goBack();
  // Comes before the early returns, so the controller still follows the hand while cards fly or
  // the scene fades.
  placeController(input.pose);

  if (mPeriodicTable->isDisovering()) {
    if (input.back || Headset::WentDown(ControllerButton::IndexTrigger)) mPeriodicTable->SkipDiscovering();
    return;
  }
  if (mbIsFading) return;
  // The exchange lets this run once per visit, in the first frame with no discovery show and no
  // fade, so its popup does not cover the cards.
  if (!std::exchange(mbCompleteGameChecked, true)) checkCompletedGame();

  lightRay(input.select);
  // Another popup, such as a word about the progress file, takes the ray as the room's own does.
  if (mbShowingPopup || UIManagerBase::isShowingPopup()) {
    Update(input.ray(), input.select, true);
    endRayAtInterface();
  } else {
    pointAtFacilities(input);
  }
  noticeNarrationEnd();
}

void VRInputManagerLaunchRoom::goBack() {
  if (!mbShowingPopup) return Headset::ShowConfirmQuit();
  UIManagerBase::dismissPopup();
  closePopup(narration());
}

void VRInputManagerLaunchRoom::checkCompletedGame() {
  // The masks must be equal: a missing bit fails, and so does a bit outside AllTasksMask. The
  // stored flag keeps a finished game from being celebrated again.
  if (Preferences::GetBool(Preferences::Names::GameComplete) || !ElementManager::GetHasFoundAllElements() ||
      Preferences::GetInt(Preferences::Names::ChallengesCompleted) != VRManager::AllTasksMask()) {
    return;
  }
  OnAchievementCompleted(narration(), OculusZorvaneAchievements::ksGameCompleted);
  Preferences::SetBool(Preferences::Names::GameComplete, true);
}

void VRInputManagerLaunchRoom::pointAtFacilities(const PointerInput& input) {
  const auto hit = castRay(input.ray());
  if (!hit) {
    if (input.select && narration().isPlaying() && !AudioFade::isCrossing) {
      fade(AudioFade::Out(narration(), kfSlowFade));
    }
    selectionRayHitSpot->SetActive(false);
    return;
  }
  auto* facility = hit->collider->sceneObject().Get<Facility>();
  if (!facility) return;
  markHit(*hit);
  facility->StartSelection();
  if (input.select) choose(*facility);
}

void VRInputManagerLaunchRoom::choose(Facility& facility) {
  // Kept before silenceFacility clears mLrb, because the tests below need to know who was
  // speaking.
  const Ref<Facility> speaking = mLrb;
  silenceFacility();
  if (facility.triggersLoadNextLevel) {
    if (speaking) fade(AudioFade::Out(narration(), kfQuickFade));
    return leaveFor(HeadsetScenes::ksTasks);
  }
  // Choosing the speaker again only turns it off. mLrb is already empty, so the end of this fade
  // is not taken for a narration heard to its end.
  if (speaking == &facility) return fade(AudioFade::Out(narration(), kfSlowFade));

  if (auto* introduction = SceneObject::FindComponent<LaunchRoomFlow>()) introduction->Hush();
  mLrb = facility;
  facility.StartPlaying();
  fade(AudioFade::Cross(narration(), kfSlowFade, fmt::format("Audio/Facility/{}_desc", facility.name())));
  if (auto* caption = facility.sceneObject().GetInChildren<ExperimentTextScale>()) caption->bigTextStart();
}

void VRInputManagerLaunchRoom::silenceFacility() {
  if (!mLrb) return;
  std::exchange(mLrb, nullptr)->StopPlaying();
  DeselectFacilityText(nullptr);
}

void VRInputManagerLaunchRoom::noticeNarrationEnd() {
  // What ends during a cross-fade is the narration before this facility's.
  if (AudioFade::isCrossing) mAudioPlaying = false;
  // Playing in the last frame and silent in this one means that the clip has just ended.
  if (mAudioPlaying && !narration().isPlaying() && mLrb) {
    // The exchange returns the old value, so only a first hearing is saved and can grant the
    // achievement.
    if (!std::exchange(facilitiesListened[mLrb->name()], true)) {
      Log::Info("[LAUNCHROOM] adding VO to achievement progress: {}", mLrb->name());
      SaveVOProgress(&narration(), true);
    }
    // Must come after the record is made, since it clears the mLrb whose name is used there.
    silenceFacility();
  }
  mAudioPlaying = narration().isPlaying();
}

void VRInputManagerLaunchRoom::SaveVOProgress(AudioSource* audioSource, bool checkAchievement) {
  std::vector<std::string> heard;
  for (const auto& [name, wasHeard] : facilitiesListened) {
    if (wasHeard) heard.push_back(name);
  }
  Preferences::SetString(Preferences::Names::LaunchRoom_VO_Listened, Json::ArrayOf(heard).ToString());
  // With five facilities, the fifth name makes the sizes equal. The source is used only here, so a
  // caller that turns the check off may pass null.
  if (checkAchievement && heard.size() == facilitiesListened.size()) {
    OnAchievementCompleted(*Ref<AudioSource>(audioSource), OculusZorvaneAchievements::ksAllFacilitiesHeard);
  }
}

void VRInputManagerLaunchRoom::OnAchievementCompleted(AudioSource& audioSource, std::string_view APIname) {
  OculusZorvaneAchievements::ChallengeCompleted(APIname);
  const Json& tasks = VRManager::GJD();
  const auto entry =
      std::ranges::find_if(tasks, [&](const Json& task) { return task["API name"] == APIname; });
  // The text comes from the task with the same API name. Without such a task the popup still
  // opens, with no message.
  const std::string message = entry == tasks.end() ? "" : (*entry)["Unlocked Description"].text();
  fade(AudioFade::Cross(audioSource, kfSlowFade, "Audio/Facility/facility_complete"));
  UIManagerBase::ShowPopup("Congratulations!", message, "OK",
                           [this, source = Ref<AudioSource>(audioSource)] { closePopup(*source); });
  mbShowingPopup = true;
}

void VRInputManagerLaunchRoom::closePopup(AudioSource& audioSource) {
  mbShowingPopup = false;
  fade(AudioFade::Out(audioSource, kfSlowFade));
}

// The newer wish wins. A cross-fade refused because of a running fade-out would leave a facility counted
// as heard that never spoke.
void VRInputManagerLaunchRoom::fade(Routine routine) {
  StopRoutine(mNarrationFade);
  mNarrationFade = StartRoutine(std::move(routine));
}

}  // namespace Zorvane
