// A value that swells and fades, or shrinks away, and rests at 0. Its owner updates it once a frame.
#pragma once

#include "foundation/prelude.h"

namespace Common {

class AnimatedValue {
 public:
  enum class AnimationType { None, Pulse, Shrink };

  float value() const { return mfValue; }
  float Progress() const { return mfProgress; }
  bool IsAnimating() const { return mAnimationType != AnimationType::None; }

  void Pulse(float scale, float duration);
  void Shrink(float scale, float duration);
  void Update();

 private:
  void activateAnimation(AnimationType type, float duration);

  AnimationType mAnimationType = AnimationType::None;
  float mfTime = 0;
  float mfDuration = 0;
  float mfValue = 0;
  float mfScale = 0;
  float mfProgress = 0;
};

}  // namespace Common
