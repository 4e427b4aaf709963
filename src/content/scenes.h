// The way into the game.
#pragma once

#include <span>
#include <string_view>

namespace Zorvane::Content {

// Registers the scenes, and asks for the first one of the edition that the device calls for. It reads every
// shader that either edition draws with, so that a missing or damaged one ends the game at its launch.
void StartGame();

// Those shaders, by name.
std::span<const std::string_view> Shaders();

}  // namespace Zorvane::Content
