/*
 * Load only notes a name and LoadRequested makes the switch later, so asking for a scene does not
 * tear down the running one in mid-call.
 */
#include "engine/core/scenes.h"

#include <map>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine::Scenes {
namespace {
std::map<std::string, std::function<void()>, std::less<>> saScenes;
std::string ssRequested;
std::string ssActive;
}  // namespace

void Register(std::string name, std::function<void()> assemble) {
  saScenes[std::move(name)] = std::move(assemble);
}

void Load(std::string_view name) {
  if (!saScenes.contains(name)) throw ArgumentError("there is no scene \"" + std::string(name) + "\"");
  ssRequested = name;
}

bool isLoading() { return !ssRequested.empty(); }
const std::string& activeName() { return ssActive; }

void LoadRequested() {
  if (!isLoading()) return;
  // Emptied before any hook runs, so a Load made while the old scene is destroyed or the new one
  // assembled stays for the next call.
  ssActive = std::exchange(ssRequested, {});
  World::DestroyScene();
  Time::BeginScene();
  World::Assemble(saScenes.at(ssActive));
}

void EndRun() {
  ssRequested.clear();
  ssActive.clear();
}

}  // namespace Engine::Scenes
