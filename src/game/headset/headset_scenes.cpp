/*
 * Chains a fade-out, a scene load and a fade-in, using a routine on the owner for the load.
 */
#include "game/headset/headset_scenes.h"

#include "engine/core/scenes.h"
#include "toolkit/fade/fader.h"

namespace Zorvane::HeadsetScenes {

Routine LoadNextScene(std::string_view scene) {
  Scenes::Load(scene);
  while (Scenes::isLoading()) co_await NextFrame{};
  Fader::Instance()->FadeIn();
}

void FadeTo(Component& owner, std::string_view scene) {
  // Only a view of the name is captured, so its text must outlive the fade.
  Fader::Instance()->FadeOut(
      [owner = Ref<Component>(owner), scene] { owner->StartRoutine(LoadNextScene(scene)); });
}

}  // namespace Zorvane::HeadsetScenes
