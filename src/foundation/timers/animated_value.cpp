/*
 * Plays one animation at a time: Pulse or Shrink sets it up, replacing a running one, and Update
 * derives the value from the elapsed time until that passes the duration.
 */
#include "foundation/timers/animated_value.h"

#include "engine/core/time.h"
#include "foundation/math/interpolation.h"

namespace Common {

void AnimatedValue::Pulse(float scale, float duration) {
  activateAnimation(AnimationType::Pulse, duration);
  mfScale = scale;
}

void AnimatedValue::Shrink(float scale, float duration) {
  activateAnimation(AnimationType::Shrink, duration);
  mfScale = scale;
}

void AnimatedValue::Update() {
  if (!IsAnimating()) return;
  // A duration of 0 counts as complete, which avoids dividing by zero.
  mfProgress = mfDuration > 0 ? mfTime / mfDuration : 1;
  mfValue = mfScale * (mAnimationType == AnimationType::Shrink ? Interpolation::EaseInOutSine(1 - mfProgress)
                                                               : std::sin(mfProgress * kfPi));
  mfTime += Time::deltaTime();
  // Clears every field, so the value returns to 0.
  if (mfTime > mfDuration) *this = {};
}

void AnimatedValue::activateAnimation(AnimationType type, float duration) {
  mAnimationType = type;
  mfTime = 0;
  mfDuration = duration;
  mfValue = 0;
}

}  // namespace Common
