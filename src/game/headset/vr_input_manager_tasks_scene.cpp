/*
 * Each frame paints the tiles by state, finds the one under the ray, and lets pointAt describe,
 * narrate and highlight it. The states follow from the mask read once in startScene. Selecting an
 * open or completed tile starts a fade, and what that fade leads to is decided only when it ends,
 * from miChosenTask. Back is handled ahead of everything else, so it can still change that.
 */
#include "game/headset/vr_input_manager_tasks_scene.h"

#include <algorithm>
#include <bit>

#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "simulation/preferences.h"
#include "toolkit/fade/audio_fade.h"
#include "toolkit/fade/fader.h"

namespace Zorvane {
namespace {

constexpr Color kcCompleted{0, 0.11914894f, 0.85490197f, 1};
constexpr Color kcOpen{0.64705884f, 0.85490197f, 0.93333334f, 1};
constexpr Color kcLocked{0.49019608f, 0.15135135f, 0.85490197f, 1};
constexpr Color kcPointedAt{0.1f, 0.9f, 0.1f, 1};
constexpr Color kcPointedAtLocked = kcLocked * 0.8f;

constexpr int kiTilesPerWin = 3;
constexpr float kfTitleDwell = 0.3f;
constexpr float kfTitleFade = 0.5f;

std::string titlePath(int task) {
  if (task == RunningTask::kiFreePlay) return "Audio/Challenges/GameMode_FreePlay_Title";
  if (task == RunningTask::kiTutorial) return "Audio/Challenges/Achievement_1_Title";
  return RunningTask::NarrationPath(task, "Title");
}

Text& firstTextOf(const Ref<SceneObject>& object) { return *Ref<Text>(object->GetInChildren<Text>()); }

}  // namespace

auto VRInputManagerTasksScene::StateOfTile(int task, int completedMask) -> TileState {
  // Free play and the tutorial are open from the beginning and do not show as completed.
  if (task >= RunningTask::kiChallengeCount) return TileState::Open;
  if (completedMask & RunningTask::ChallengeBit(task)) return TileState::Completed;
  // The bits of tasks 0 to 26 are 1 to 27, and (1 << 28) - (1 << 1) sets just those. Other bits
  // must not count as wins.
  constexpr int kiChallengeBits =
      RunningTask::ChallengeBit(RunningTask::kiChallengeCount) - RunningTask::ChallengeBit(0);
  const int wins = std::popcount(unsigned(completedMask & kiChallengeBits));
  // Whole division makes steps of three: tasks 0 to 2 need no win, 3 to 5 need one, and 26 needs
  // eight. It does not matter which challenges were won.
  return wins < task / kiTilesPerWin ? TileState::Locked : TileState::Open;
}

void VRInputManagerTasksScene::startScene() {
  MenuPointer::startScene();
  mTasksAchievedMask = Preferences::GetInt(Preferences::Names::ChallengesCompleted);
  if (!SceneObject::Find("TasksMenu")) return;
  for (int task = 0; task < NUM_TASKS; ++task) {
    const Ref<SceneObject> tile = SceneObject::Find(fmt::format("Task{}", task + 1));
    mTasks[size_t(task)] = tile->Require<Image>();
    firstTextOf(tile).setText(VRManager::GJD()[task]["Title"].text());
  }
  mDescriptionText = firstTextOf(SceneObject::Find("TaskDescription"));
}

void VRInputManagerTasksScene::OnFrame() {
  const PointerInput input = readInput();
  if (input.back) return goBack();
  placeController(input.pose);
  // The description is unset when startScene found no menu. The tiles are then unset too, and must
  // not be touched below.
  if (mbIsFading || !mDescriptionText) return;

  lightRay(input.select);
  // Undoes the last frame's highlight, so it has to come before pointAt sets a new one.
  paintTiles();
  const auto hit = castRay(input.ray());
  const auto* tile = std::ranges::find_if(mTasks, [&](const Ref<Image>& image) {
    return hit && &image->sceneObject() == &hit->collider->sceneObject();
  });
  if (hit && tile != mTasks.end()) return pointAt(*hit, int(tile - mTasks.begin()), input.select);
  mDescriptionText->setText("");
  selectionRayHitSpot->SetActive(false);
}

void VRInputManagerTasksScene::paintTiles() {
  constexpr std::array kaColours{kcCompleted, kcOpen, kcLocked};
  for (int task = 0; task < NUM_TASKS; ++task) {
    mTasks[size_t(task)]->setColor(kaColours[size_t(StateOfTile(task, mTasksAchievedMask))]);
  }
}

void VRInputManagerTasksScene::pointAt(const RayHit& hit, int task, bool select) {
  mDescriptionText->setText(VRManager::GJD()[task]["Description"].text());
  narrateTitle(task);
  const bool isLocked = StateOfTile(task, mTasksAchievedMask) == TileState::Locked;
  mTasks[size_t(task)]->setColor(isLocked ? kcPointedAtLocked : kcPointedAt);
  // A locked tile is still described and narrated, but cannot be selected.
  if (isLocked) return;
  markHit(hit);
  if (!select) return;
  // Stops OnFrame before the tiles, so no second task can be chosen during the fade.
  mbIsFading = true;
  miChosenTask = task;
  Fader::Instance()->FadeOut([this] {
    // Reads the member when the fade ends instead of capturing the task, so Back can empty it.
    // Until then the running task is unchanged.
    if (miChosenTask) RunningTask::Choose(*miChosenTask);
    StartRoutine(
        HeadsetScenes::LoadNextScene(miChosenTask ? HeadsetScenes::ksGame : HeadsetScenes::ksLaunchRoom));
  });
}

// Back wins over a task whose fade is running: that fade now leads back. A fade of its own would start from
// clear, and the task's fade, ending first, would load the game scene and end it.
void VRInputManagerTasksScene::goBack() {
  if (!mbIsFading) return leaveFor(HeadsetScenes::ksLaunchRoom);
  miChosenTask.reset();
}

void VRInputManagerTasksScene::narrateTitle(int task) {
  const bool stayed = std::exchange(cachedTaskSelected2, task) == task;
  // Holds the seconds spent on this tile, from 0 in its first frame. With frames of 0.125 s it
  // reads 0, 0.125, 0.25 and 0.375, and the title starts in the fourth.
  timeTaskTitleVOStartedAt = stayed ? timeTaskTitleVOStartedAt + Time::deltaTime() : 0;
  // A title is not repeated until another has been spoken.
  if (task == cachedTaskSelected || timeTaskTitleVOStartedAt <= kfTitleDwell) return;
  cachedTaskSelected = task;
  StopRoutine(mTitleFade);
  mTitleFade = StartRoutine(AudioFade::Cross(narration(), kfTitleFade, titlePath(task)));
}

}  // namespace Zorvane
