/*
 * Works out how far a transition has come and applies it to scale or position. Starting stores the
 * time and the way, and mu turns the time since then into an eased share between out of sight and
 * in place. Scale and Slide fix both of their end values when constructed, so they must be built
 * while the view is in its resting pose.
 */
#include "toolkit/ui/transitions.h"

#include "engine/core/time.h"
#include "foundation/math/interpolation.h"

namespace Common::inline UI::Transitions {
namespace {

constexpr int kiEasePower = 3;

Vec2 stepTowards(SlideDirection direction) {
  if (direction == SlideDirection::Top) return {0, 1};
  if (direction == SlideDirection::Bottom) return {0, -1};
  return {direction == SlideDirection::Left ? -1 : 1, 0};
}

}  // namespace

void Transition::start(bool in) {
  mfStartTime = Time::preciseUnscaledTime();
  mbIsTransitioningIn = in;
}

void Transition::Finish() {
  // Moving the start back by the whole duration makes the next Update compute the end pose of
  // either way.
  mfStartTime = Time::preciseUnscaledTime() - DURATION;
  Update();
}

float Transition::elapsed() const { return float(Time::preciseUnscaledTime() - mfStartTime); }

float Transition::mu() const {
  // After 0.4 s of 0.8, x is 0.5. It is not clamped and passes 1 after the end. Leaving runs the
  // share backwards, from 1 - 0 to 1 - 1.
  const float x = elapsed() / DURATION;
  return mbIsTransitioningIn ? Interpolation::EaseOut(x, kiEasePower)
                             : Interpolation::EaseIn(1 - x, kiEasePower);
}

// The scale is taken to be uniform, as x stands for all axes. From 2 and an amount of 0.5 it moves
// between 1 and 2.
Scale::Scale(Transform& transform, bool scaleChildren, float scaleAmount)
    : mTransform(transform),
      mfStartScale(transform.localScale().x * scaleAmount),
      mfEndScale(transform.localScale().x),
      mbScaleChildren(scaleChildren) {}

void Scale::Update() {
  const float scale = Lerp(mfStartScale, mfEndScale, mu());
  if (!mbScaleChildren) return mTransform->setLocalScale(scale);
  for (Transform* child : mTransform->children()) child->setLocalScale(scale);
}

Slide::Slide(RectTransform& rectTransform, SlideDirection direction)
    : mRectTransform(rectTransform), mvOnScreenPosition(rectTransform.anchoredPosition()) {
  // The distance is the size as scaled: 400 wide at a scale of 0.5 moves 200.
  const Vec2 size = rectTransform.size() * Vec2{rectTransform.transform().localScale()};
  mvOffscreenPosition = mvOnScreenPosition + size * stepTowards(direction);
}

void Slide::Update() {
  mRectTransform->setAnchoredPosition(Lerp(mvOffscreenPosition, mvOnScreenPosition, mu()));
}

}  // namespace Common::inline UI::Transitions
