// The controller of the tasks menu. Pointing at a tile describes its task, and letting the trigger go
// starts it. Each completed challenge opens three more. Its object needs an audio source for the titles.
#pragma once

#include <array>
#include <optional>

#include "engine/ui/text.h"
#include "game/headset/headset_pointer.h"

namespace Zorvane {

class VRInputManagerTasksScene : public MenuPointer {
 public:
  static constexpr int NUM_TASKS = 29;

  enum class TileState { Completed, Open, Locked };
  static TileState StateOfTile(int task, int completedMask);

  void OnFrame() override;

 private:
  void startScene() override;
  void paintTiles();
  void pointAt(const RayHit& hit, int task, bool select);
  void narrateTitle(int task);
  void goBack();

  std::array<Ref<Image>, NUM_TASKS> mTasks;  // "Task1" and so on; each has the collider on its object.
  Ref<Text> mDescriptionText;
  int mTasksAchievedMask = 0;
  int cachedTaskSelected = -1;   // Whose title was spoken last.
  int cachedTaskSelected2 = -1;  // Pointed at in the last frame.
  float timeTaskTitleVOStartedAt = 0;
  RoutineId mTitleFade{};
  std::optional<int> miChosenTask;  // Whose scene the fade that is running leads to.
};

}  // namespace Zorvane
