/*
 * Dresses a tile once, at its start: the stored mask of completed challenges gives the tile's
 * state, and the state is the index into its looks.
 */
#include "game/headset/task_tile.h"

#include "game/headset/vr_input_manager_tasks_scene.h"
#include "simulation/preferences.h"

namespace Zorvane {

void TaskTile::OnStart() {
  const int completed = Preferences::GetInt(Preferences::Names::ChallengesCompleted);
  const Look& look = looks[size_t(VRInputManagerTasksScene::StateOfTile(task, completed))];
  auto& face = sceneObject().Require<Image>();
  face.setTint(look.tint);
  face.borderColor = look.border;
  mark->icon = look.mark;
  mark->setColor(look.markColor);
  title->setColor(look.ink);
}

}  // namespace Zorvane
