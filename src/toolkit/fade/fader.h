// Fades the whole view to black and back by playing two clips of an animation. It runs in game time.
#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "foundation/prelude.h"

namespace Common {

class Fader : public Component {
 public:
  // The scene's fader; empty if it has none.
  static Ref<Fader> Instance();

  void OnStart() override;

  void FadeIn(Action fadedInCallback = {}) { StartRoutine(FadeInRoutine(std::move(fadedInCallback))); }
  void FadeOut(Action fadedOutCallback = {}) { StartRoutine(FadeOutRoutine(std::move(fadedOutCallback))); }
  void FadeOutAndIn(Action fadedOutCallback, Action fadedInCallback);

  Routine FadeInRoutine(Action callback) { return play(FadeInName, std::move(callback)); }
  Routine FadeOutRoutine(Action callback) { return play(FadeOutName, std::move(callback)); }

  Ref<Animation> fadeAnimation;
  std::string FadeInName = "FadeIn";
  std::string FadeOutName = "FadeOut";
  bool FadeInOnStart = true;

 private:
  Routine play(std::string clip, Action callback) const;

  static inline Ref<Fader> _instance;
};

}  // namespace Common
