/*
 * Starts an animation clip, waits for its length and then calls back; chaining two such waits
 * gives the full fade out and in.
 */
#include "toolkit/fade/fader.h"

#include "engine/core/scene_object.h"

namespace Common {

Ref<Fader> Fader::Instance() {
  if (!_instance) _instance = SceneObject::FindComponent<Fader>();
  return _instance;
}

void Fader::OnStart() {
  if (FadeInOnStart) FadeIn();
}

void Fader::FadeOutAndIn(Action fadedOutCallback, Action fadedInCallback) {
  FadeOut([this, out = std::move(fadedOutCallback), in = std::move(fadedInCallback)] {
    // Runs while the view is still black, before the fade in starts.
    if (out) out();
    FadeIn(in);
  });
}

Routine Fader::play(std::string clip, Action callback) const {
  fadeAnimation->Play(clip);
  co_await Seconds{fadeAnimation->ClipLength(clip)};
  if (callback) callback();
}

}  // namespace Common
