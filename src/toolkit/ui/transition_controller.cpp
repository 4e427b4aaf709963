/*
 * Plays the transitions of a view and runs an action at their end. Both lists are built once, on
 * first need, from the public settings. begin stores the action and starts the list, run updates
 * it frame by frame, and finish puts it in its end pose, destroys the object on the way out and
 * calls the action. Both run and OnDisable end in finish, so whichever arrives first does the
 * work.
 */
#include "toolkit/ui/transition_controller.h"

#include "engine/core.h"
#include "foundation/platform/enum_extensions.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {

using namespace Transitions;

namespace {

constexpr float kfScaleAmount = 0.5f;

std::string_view nameOf(SlideDirection direction) {
  constexpr std::array kaNames{"Left", "Right", "Top", "Bottom"};
  // An unknown value is named Right, as stepTowards also moves it to the right.
  return kaNames[size_t(direction) < kaNames.size() ? size_t(direction) : size_t(SlideDirection::Right)];
}

}  // namespace

void TransitionController::OnDisable() {
  // Disabling the component alone does not stop its routines, so run will still get to the end by
  // itself.
  if (sceneObject().activeInHierarchy()) return;
  finish(Way::In);
  finish(Way::Out);
}

void TransitionController::SetTransitionInSlideDirection(SlideDirection direction) {
  replaceSlide(Way::In, direction);
}

void TransitionController::SetTransitionOutSlideDirection(SlideDirection direction) {
  replaceSlide(Way::Out, direction);
}

void TransitionController::initOnDemand() {
  if (std::exchange(mbBuilt, true)) return;
  maInTransitions = build(inTransitionTypes, slideInDirectionFrom, scaleInChildren);
  maOutTransitions = build(outTransitionTypes, slideOutDirectionTo, scaleOutChildren);
}

TransitionController::List TransitionController::build(Types types, SlideDirection direction,
                                                       bool scaleChildren) {
  List list;
  if (EnumExtensions::Has(types, Types::Fade)) {
    list.push_back(std::make_unique<Fade>(sceneObject().GetOrAdd<CanvasGroup>()));
  }
  if (EnumExtensions::Has(types, Types::Scale)) {
    list.push_back(std::make_unique<Scale>(transform(), scaleChildren, kfScaleAmount));
  }
  // The slide must be added last, because replaceSlide looks at the end of the list and nowhere
  // else.
  if (EnumExtensions::Has(types, Types::Slide)) {
    const auto* view = sceneObject().Get<ViewController>();
    Log::Info("Building slide from {} for {}", nameOf(direction),
              view && view->titleText ? view->titleText->text() : name());
    list.push_back(std::make_unique<Slide>(sceneObject().Require<RectTransform>(), direction));
  }
  return list;
}

void TransitionController::replaceSlide(Way way, SlideDirection direction) {
  initOnDemand();
  List& list = listFor(way);
  // A slide is always last.
  if (list.empty() || !dynamic_cast<Slide*>(list.back().get())) return;
  list.back() = std::make_unique<Slide>(sceneObject().Require<RectTransform>(), direction);
}

void TransitionController::begin(Way way, Action action) {
  initOnDemand();
  // Stored before anything can finish: finish ignores a way without an entry. An empty action
  // still counts as an entry, so a view with nothing to report is destroyed all the same.
  maRunning[size_t(way)] = std::move(action);
  for (const auto& transition : listFor(way)) {
    way == Way::In ? transition->TransitionIn() : transition->TransitionOut();
  }
  // An inactive object runs no routines, so it goes straight to the end.
  if (sceneObject().activeInHierarchy()) {
    StartRoutine(run(way));
  } else {
    finish(way);
  }
}

Routine TransitionController::run(Way way) {
  for (bool finished = false; !finished;) {
    finished = true;
    for (const auto& transition : listFor(way)) {
      transition->Update();
      finished &= transition->isFinished();
    }
    // This wait also follows the update that found everything finished, which puts the action one
    // frame after the end.
    co_await NextFrame{};
  }
  finish(way);
}

void TransitionController::finish(Way way) {
  // The entry is taken out first, so an action that hides the object, and so comes back here
  // through OnDisable, does not run twice.
  const std::optional<Action> action = std::exchange(maRunning[size_t(way)], std::nullopt);
  if (!action) return;
  for (const auto& transition : listFor(way)) transition->Finish();
  if (way == Way::Out) Destroy(sceneObject());
  if (*action) (*action)();
}

}  // namespace Common::inline UI
