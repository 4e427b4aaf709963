#include "content/scenes.h"

#include "engine/core/scenes.h"
#include "foundation/platform/platform.h"
#include "game/headset/headset_scenes.h"

namespace Zorvane::Content {
namespace {
constexpr std::string_view ksTouchScene = "Zorvane";
}  // namespace

void StartGame() { Scenes::Load(Platform::isVR() ? HeadsetScenes::ksLaunchRoom : ksTouchScene); }

}  // namespace Zorvane::Content
