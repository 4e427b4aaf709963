#include "game/headset/vr_input_manager.h"

#include "engine/storage/store.h"
#include "game/headset/achievements.h"
#include "game/headset/headset_scenes.h"
#include "game/states/state_manager.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/preferences.h"
#include "simulation/selection/selected_particle_controller.h"
#include "simulation/selection/selection_manager.h"
#include "simulation/time/time_manager.h"

namespace Zorvane {
namespace {
constexpr float kfIntroductionDelay = 1.5f;
constexpr float kfSuccessDelay = 1.2f;
}  // namespace

void VRInputManager::startScene() {
  mControllerAudioSource = mSelectionRayGameObject->Require<AudioSource>();
  narration().clip = AudioClip::Load(isFreePlay() ? "Audio/Challenges/GameMode_FreePlay_Desc"
                                                  : NarrationPath(taskSelected, "DescA"));
  narration().PlayDelayed(kfIntroductionDelay);
  elementNamesPlayedInChallenge.fill(false);
}

void VRInputManager::OnFrame() {
  const PointerInput input = readInput();
  placeController(input.pose);
  const bool heldBefore = std::exchange(mbIsSelectingCache, input.held);
  // A release always arrives, whatever is showing, or slow motion and the held particle would stick.
  if (heldBefore && !input.held) passTriggerToParticles(false);
  if (mbIsFading) {
    // The fade runs on the game's clock, which a popup would stop and slow motion drag out.
    UIManagerBase::dismissPopup();
    return passTriggerToParticles(false);
  }

  checkChallenge();
  if (input.back) goBack();

  lightRay(input.held);
  SelectionManager::setSelectionRay(input.ray());
  const bool pressed = input.held && !heldBefore;
  Update(input.ray(), pressed, !heldBefore);
  if (pressed && !rayHasHit() && mayPull()) passTriggerToParticles(true);
  if (!StateManager::canSelectParticles()) mControllerAudioSource->Stop();

  if (!rayHasHit() && SelectionManager::selectionRayHasHit()) {
    const SelectionRayCast hit = SelectionManager::selectionRayCast();
    endRayAt(hit.hitPosition(), hit.hitRotation());
  } else {
    endRayAtInterface();
  }
}

void VRInputManager::OnLateFrame() {
  Transform& ray = mSelectionRayGameObject->transform();
  if (!SelectionManager::isHolding()) return ray.setLocalRotation({});
  const Vec3 toParticle = SelectionManager::particleController().particlePosition() -
                          mControllerGameObject->transform().localPosition();
  ray.setLocalScale({1, 1, Length(toParticle)});
  ray.setRotation(LookRotation(toParticle));
}

// A controller waits until the particles are free to take. A tap of the gaze reaches them whatever is going
// on, except the atom of a description: it is there to be looked at, and taking from it would change the
// element on show and the one that Back builds.
bool VRInputManager::mayPull() const {
  if (!mbHasController) return StateManager::state() != StateTypes::ElementDescription;
  return StateManager::canSelectParticles() && !mbShowingSuccess && !mbChallengeCompleted;
}

void VRInputManager::passTriggerToParticles(bool held) {
  SelectionManager::setSelectionTriggerDown(held);
  TimeManager::SetSlowMotionActive(held);
  if (held && StateManager::canSelectParticles()) {
    mControllerAudioSource->Play();
  } else {
    mControllerAudioSource->Stop();
  }
}

void VRInputManager::checkChallenge() {
  if (!mbChallengeCompleted) return;
  const bool cannotBeWon =
      challengeCompletedString == "" ||
      challengeCompletedAPIString == OculusZorvaneAchievements::AchievementFinishTutorial;
  if (cannotBeWon || mbShowingSuccess) {
    mbChallengeCompleted = false;
    return;
  }
  // The last element is described first.
  if (StateManager::state() == StateTypes::ElementDescription ||
      StateManager::IsSwitchingToElementDescriptionState()) {
    return;
  }
  mbChallengeCompleted = false;
  // A held particle is let go; slow motion and the pull sound end with the trigger's release.
  SelectionManager::setSelectionTriggerDown(false);
  StartRoutine(SuccessPopup(challengeCompletedString.value_or("")));
}

void VRInputManager::goBack() {
  if (StateManager::state() == StateTypes::ElementDescription) {
    StateManager::SwitchToBuildState(StateManager::currentAtom()->element().name());
    elementDescriptionPanelActive = false;
  } else if (UIManagerBase::isShowingPopup()) {
    UIManagerBase::dismissPopup();
    if (mbSuccessIsStored) leaveFor(HeadsetScenes::ksLaunchRoom);
  } else if (!mbChallengeCompleted && mbShowingSuccess == mbSuccessIsStored) {
    // Not between winning and its being stored, or the win would be lost.
    leaveFor(HeadsetScenes::ksLaunchRoom);
  }
}

Routine VRInputManager::SuccessPopup(std::string message) {
  mbShowingSuccess = true;
  co_await Seconds{kfSuccessDelay};
  constexpr auto keCompleted = Preferences::Names::ChallengesCompleted;
  Preferences::SetInt(keCompleted, Preferences::GetInt(keCompleted) | challengeIndex);
  OculusZorvaneAchievements::ChallengeCompleted(challengeCompletedAPIString);
  // The win is on the disk before it is shown.
  const Engine::Store::Ticket won = Engine::Store::Mark();
  while (!Engine::Store::HasSettled(won)) co_await NextFrame{};
  mbSuccessIsStored = true;
  StartRoutine(PlaySuccessAudio());
  UIManagerBase::ShowPopup("Congratulations!", message, "OK",
                           [this] { leaveFor(HeadsetScenes::ksLaunchRoom); });
  // A win that the disk has not taken in time comes with the notice that says so.
  UIManagerBase::ShowStoreNotice();
}

Routine VRInputManager::PlaySuccessAudio() {
  narration().clip = AudioClip::Load("Audio/Challenges/Challenge_Completed");
  narration().Play();
  while (narration().isPlaying()) co_await NextFrame{};
  narration().clip = AudioClip::Load(NarrationPath(taskSelected, "DescB"));
  narration().Play();
}

}  // namespace Zorvane
