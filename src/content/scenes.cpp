#include "content/scenes.h"

#include "content/control_templates.h"
#include "content/headset/game_scene.h"
#include "content/headset/menu_scenes.h"
#include "content/touch/touch_scene.h"
#include "engine/core/scenes.h"
#include "foundation/platform/platform.h"
#include "game/headset/headset_scenes.h"

namespace Zorvane::Content {
namespace {
constexpr std::string_view ksTouchScene = "Zorvane";
}  // namespace

void StartGame() {
  RegisterControlTemplates();
  Scenes::Register(std::string(HeadsetScenes::ksLaunchRoom), BuildLaunchRoom);
  Scenes::Register(std::string(HeadsetScenes::ksTasks), BuildTasksScene);
  Scenes::Register(std::string(HeadsetScenes::ksGame), BuildHeadsetGameScene);
  Scenes::Register(std::string(ksTouchScene), BuildTouchScene);
  Scenes::Load(Platform::isVR() ? HeadsetScenes::ksLaunchRoom : ksTouchScene);
}

}  // namespace Zorvane::Content
