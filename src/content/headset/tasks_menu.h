// The tiles of the 29 tasks, with the panel that describes the one pointed at.
#pragma once

namespace Zorvane::Content {

// "TasksMenu", curved about an eye at the origin.
void AddTasksMenu(float distance);

}  // namespace Zorvane::Content
