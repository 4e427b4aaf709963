// The headset edition's three scenes, and the way from one to the next.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace Zorvane::HeadsetScenes {

inline constexpr std::string_view ksLaunchRoom = "LaunchRoomZorvane";
inline constexpr std::string_view ksTasks = "TasksScene";
inline constexpr std::string_view ksGame = "Zorvane VR";

// Replaces the scene, then fades in.
Routine LoadNextScene(std::string_view scene);
// Fades out, then loads one of the scenes above.
void FadeTo(Component& owner, std::string_view scene);

}  // namespace Zorvane::HeadsetScenes
