/*
 * The stack holds the screens, and a separate list holds the slides in progress. Pushing and
 * popping give screens to beginSlide, which works out the end position and starts a routine to
 * animate the way there. finishSlide is where a slide ends, whether its time is up, the same
 * screen starts another slide or the controller is hidden. It puts the screen exactly at its end
 * and then carries out the slide's action.
 */
#include "toolkit/ui/navigation_view_controller.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "foundation/math/interpolation.h"
#include "toolkit/ui/table_view_controller.h"

namespace Common::inline UI {
namespace {
// How far a covered screen moves aside, in its widths.
constexpr float kfCoveredShift = 0.25f;
}  // namespace

void NavigationViewController::OnEnable() {
  maViewStack.clear();
  mBackButton = NavigationBar::OnClicked.Subscribe([this] { GoBack(); });
}

void NavigationViewController::OnDisable() {
  mBackButton.reset();
  // Hiding ends the routines, which would leave a screen half faded, or a popped one alive.
  if (sceneObject().activeInHierarchy()) return;
  while (!maSlides.empty()) finishSlide(maSlides.back().view);
}

void NavigationViewController::PushView(SceneObject& view) {
  auto& rect = view.Require<RectTransform>();
  if (!maViewStack.empty()) beginSlide(*maViewStack.back(), -kfCoveredShift, TransitionAction::Disable);
  maViewStack.emplace_back(rect);
  view.transform().SetParent(&navigationView->transform());
  navigationBar->title->setText(view.name());
  // The first screen appears in place, without a slide.
  if (maViewStack.size() == 1) return;
  // The screen starts one width to the right, and the slide by -1 width brings it back to where it
  // was.
  rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{rect.width(), 0});
  beginSlide(rect, -1, TransitionAction::None);
  navigationBar->SetBackButtonToBack();
}

void NavigationViewController::PopView() {
  if (maViewStack.size() < 2) throw InvalidOperationError("there is no screen to go back to");
  beginSlide(*maViewStack.back(), 1, TransitionAction::Destroy);
  // The slide keeps its own reference to the popped screen, and destroys it at the end.
  maViewStack.pop_back();
  RectTransform& uncovered = *maViewStack.back();
  navigationBar->title->setText(uncovered.name());
  beginSlide(uncovered, kfCoveredShift, TransitionAction::None);
  // This must follow beginSlide: if the screen is still sliding aside, beginSlide finishes that
  // slide first, which switches the screen off.
  uncovered.sceneObject().SetActive(true);
  if (maViewStack.size() == 1) navigationBar->SetBackButtonToClose();
}

void NavigationViewController::GoBack() {
  if (maViewStack.size() < 2) {
    Log::Info("Should Remove");
    Remove({}, false);
  } else {
    Log::Info("Go Back");
    PopView();
  }
}

void NavigationViewController::beginSlide(RectTransform& view, float value,
                                          TransitionAction actionWhenFinished) {
  // Two slides of one screen would leave it out of place, or hidden while it is on top.
  finishSlide(view);
  if (auto* table = view.sceneObject().Get<TableViewController>()) table->ShouldStartTransition();
  // Measured after finishSlide has settled the screen, so interrupted slides don't add up. A
  // screen 400 wide at 0 is covered by a move of -0.25 to -100, and uncovered by +0.25 back to 0.
  const Slide slide{view, view.anchoredPosition() + Vec2{view.width() * value, 0}, actionWhenFinished};
  maSlides.push_back(slide);
  // The routine works on a copy, since the list can change while it runs. The id is stored in the
  // list's entry, where finishSlide looks for it.
  maSlides.back().routine = StartRoutine(animateViewTransition(slide, TRANSITION_TIME));
}

Routine NavigationViewController::animateViewTransition(Slide slide, float time) {
  const Ref group = slide.view->sceneObject().GetOrAdd<CanvasGroup>();
  const Vec2 start = slide.view->anchoredPosition();
  for (const float mu : Ramp::GameTime(time)) {
    // The last step is left to finishSlide. If the screen is gone, that call just clears its entry
    // from the list.
    if (mu == 1 || !slide.view) break;
    const float eased = Interpolation::EaseInOutSine(mu);
    slide.view->setAnchoredPosition(Lerp(start, slide.end, eased));
    group->alpha = slide.action == TransitionAction::None ? eased : 1 - eased;
    co_await EndOfFrame{};
  }
  finishSlide(slide.view);
}

// The reference is taken by value, because OnDisable passes the field of an entry that is erased
// here.
void NavigationViewController::finishSlide(Ref<RectTransform> view) {
  std::erase_if(maSlides, [](const Slide& slide) { return !slide.view; });
  const auto found = std::ranges::find_if(maSlides, [&](const Slide& slide) { return slide.view == view; });
  if (found == maSlides.end()) return;
  const Slide slide = *found;
  // Erased before the screen is changed, so a nested call for the same screen finds nothing to
  // finish.
  maSlides.erase(found);
  StopRoutine(slide.routine);

  SceneObject& screen = view->sceneObject();
  if (auto* table = screen.Get<TableViewController>()) table->ShouldEndTransition();
  view->setAnchoredPosition(slide.end);
  screen.GetOrAdd<CanvasGroup>().alpha = slide.action == TransitionAction::None ? 1 : 0;
  if (slide.action == TransitionAction::Destroy) Destroy(screen);
  if (slide.action == TransitionAction::Disable) screen.SetActive(false);
}

}  // namespace Common::inline UI
