// Scenes by name: each is a function that creates its objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Scenes {

void Register(std::string name, std::function<void()> assemble);
// The scene replaces the current one before the next frame; the last request wins.
// Throws ArgumentError for an unknown name.
void Load(std::string_view name);
bool isLoading();
const std::string& activeName();

// For the frame loop.
void LoadRequested();
// As a run ends: no scene is active or asked for.
void EndRun();

}  // namespace Engine::Scenes
