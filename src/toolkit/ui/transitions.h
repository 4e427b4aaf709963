// The ways in which a view comes and goes. All run in real time, because a popup stops the game clock.
#pragma once

#include "engine/ui/canvas.h"
#include "foundation/prelude.h"

namespace Common::inline UI::Transitions {

// Flags.
enum class Types { Fade = 1, Scale = 2, Slide = 4 };
constexpr Types operator|(Types a, Types b) { return Types(int(a) | int(b)); }

enum class SlideDirection { Left, Right, Top, Bottom };

class Transition {
 public:
  static constexpr float DURATION = 0.8f;

  virtual ~Transition() = default;
  virtual void TransitionIn() { start(true); }
  virtual void TransitionOut() { start(false); }
  virtual void Update() = 0;
  // Jumps to the end.
  void Finish();

  // 0 out of sight, 1 in place; it overshoots a little after the end.
  float mu() const;
  bool isFinished() const { return elapsed() >= DURATION; }

 private:
  void start(bool in);
  float elapsed() const;

  double mfStartTime = 0;
  bool mbIsTransitioningIn = false;
};

class Fade : public Transition {
 public:
  explicit Fade(CanvasGroup& canvasGroup) : mCanvasGroup(canvasGroup) {}
  void Update() override { mCanvasGroup->alpha = Clamp01(mu()); }

 private:
  Ref<CanvasGroup> mCanvasGroup;
};

class Scale : public Transition {
 public:
  Scale(Transform& transform, bool scaleChildren, float scaleAmount);
  void Update() override;

 private:
  Ref<Transform> mTransform;
  float mfStartScale, mfEndScale;
  bool mbScaleChildren;
};

class Slide : public Transition {
 public:
  Slide(RectTransform& rectTransform, SlideDirection direction);
  void Update() override;

 private:
  Ref<RectTransform> mRectTransform;
  Vec2 mvOffscreenPosition, mvOnScreenPosition;
};

}  // namespace Common::inline UI::Transitions
