// The two scenes that lead to the headset's game.
#pragma once

namespace Zorvane::Content {

// "LaunchRoomZorvane": the campus on its table, and the wall of discovered elements.
void BuildLaunchRoom();
// "TasksScene": the tiles of the tasks and their description.
void BuildTasksScene();

}  // namespace Zorvane::Content
