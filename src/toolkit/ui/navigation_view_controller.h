// A stack of screens under a navigation bar. A pushed screen slides in from the right over the last one, and
// out again on Back. The stack starts empty each time the controller is enabled.
#pragma once

#include <vector>

#include "toolkit/ui/navigation_bar.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {

class NavigationViewController : public ViewController {
 public:
  // What becomes of a screen when its slide ends. With either of the last two it fades out, else in.
  enum class TransitionAction { None = 0, Disable = 1, Destroy = 2 };

  static constexpr float TRANSITION_TIME = 0.2f;  // Game time.

  // The screen has a rectangle, and its name is the title.
  void PushView(SceneObject& view);
  // Destroys the top screen. Throws InvalidOperationError unless there is another beneath it.
  void PopView();
  // Pops, or with only one screen left removes this whole view.
  void GoBack();

  void OnEnable() override;
  void OnDisable() override;

  Ref<NavigationBar> navigationBar;
  Ref<RectTransform> navigationView;  // The parent of the screens.

 private:
  struct Slide {
    Ref<RectTransform> view;
    Vec2 end;
    TransitionAction action;
    RoutineId routine{};
  };

  // `value` is how far, in the screen's widths.
  void beginSlide(RectTransform& view, float value, TransitionAction actionWhenFinished);
  Routine animateViewTransition(Slide slide, float time);
  void finishSlide(Ref<RectTransform> view);

  std::vector<Ref<RectTransform>> maViewStack;
  std::vector<Slide> maSlides;
  Subscription mBackButton;
};

}  // namespace Common::inline UI
