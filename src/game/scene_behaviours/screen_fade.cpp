/*
 * Draws a coloured quad over the finished picture while a routine ramps its alpha; isFading joins
 * the two, raised as the routine begins and dropped before listeners are told.
 */
#include "game/scene_behaviours/screen_fade.h"

#include "engine/render/draw_list.h"

namespace Zorvane {

void ScreenFade::OnCreate() { fadeMaterial = Material::Create("Oculus/Unlit Transparent Color"); }

void ScreenFade::OnAfterRender(DrawList& list) {
  if (isFading) list.AddFullScreenQuad(*fadeMaterial);
}

void ScreenFade::Fade(FadeType fadeType) {
  if (fadeType == FadeType::In || fadeType == FadeType::Out) StartRoutine(fade(fadeType));
}

Routine ScreenFade::fade(FadeType fadeType) {
  isFading = true;
  for (const float mu : Ramp::GameTime(fadeTime)) {
    // At mu 0.25 a fade in has alpha 0.75, a fade out 0.25.
    fadeMaterial->setColor(fadeColor.WithAlpha(fadeType == FadeType::In ? 1 - mu : mu));
    if (mu < 1) co_await EndOfFrame{};
  }
  isFading = false;
  FadeChanged.Invoke(sceneObject(), fadeType);
}

}  // namespace Zorvane
