/*
 * Launches the game: it requires the shaders, registers the control templates and the scene
 * builders of both editions, and then loads the first scene for the device. StartGame and
 * Shaders() read the same list of names, so the shaders checked at launch are those reported to
 * callers.
 */
#include "content/scenes.h"

#include <array>

#include "content/control_templates.h"
#include "content/headset/game_scene.h"
#include "content/headset/menu_scenes.h"
#include "content/touch/touch_scene.h"
#include "engine/core/scenes.h"
#include "engine/render/shader.h"
#include "foundation/platform/platform.h"
#include "game/headset/headset_scenes.h"

namespace Zorvane::Content {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view ksTouchScene = "Zorvane";

// The suffix sv makes the array deduce std::string_view elements, which Shaders() needs for its
// span. A shader that is not named here is not required at launch, so a new one belongs in this
// list.
constexpr std::array kaShaders{"AtomSky"sv,
                               "ChargeMarker"sv,
                               "CloudElectron"sv,
                               "Controller"sv,
                               "Electron"sv,
                               "Facility"sv,
                               "Fill"sv,
                               "Flash"sv,
                               "FlatColor"sv,
                               "Ghost"sv,
                               "Gloom"sv,
                               "Halo"sv,
                               "HeldElectron"sv,
                               "HeldNucleon"sv,
                               "Interface"sv,
                               "Lights"sv,
                               "Line"sv,
                               "LooseNucleon"sv,
                               "Miniature"sv,
                               "Model"sv,
                               "Motes"sv,
                               "Nucleon"sv,
                               "Oculus/Unlit Transparent Color"sv,
                               "PointerRay"sv,
                               "PointerSpot"sv,
                               "Puff"sv,
                               "ShellRing"sv,
                               "Spark"sv,
                               "Trail"sv,
                               "WallCell"sv,
                               "WallGlow"sv,
                               "WallLabel"sv};

}  // namespace

// The array is a constant with static storage, so the span stays valid for as long as the program
// runs.
std::span<const std::string_view> Shaders() { return kaShaders; }

void StartGame() {
  // Read now, and compiled before the first picture.
  for (const std::string_view shader : kaShaders) Shader::Require(shader);
  RegisterControlTemplates();
  // Both editions' scenes are registered whatever the device. This comes before Load, which asks
  // for one of them by its name.
  Scenes::Register(std::string(HeadsetScenes::ksLaunchRoom), BuildLaunchRoom);
  Scenes::Register(std::string(HeadsetScenes::ksTasks), BuildTasksScene);
  Scenes::Register(std::string(HeadsetScenes::ksGame), BuildHeadsetGameScene);
  Scenes::Register(std::string(ksTouchScene), BuildTouchScene);
  Scenes::Load(Platform::isVR() ? HeadsetScenes::ksLaunchRoom : ksTouchScene);
}

}  // namespace Zorvane::Content
