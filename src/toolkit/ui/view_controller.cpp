/*
 * Shows and removes a view, by way of the TransitionController on its object if there is one and
 * at once if not. Present looks that controller up, so a view removed without having been
 * presented goes without a transition.
 */
#include "toolkit/ui/view_controller.h"

#include "engine/core/scene_object.h"
#include "toolkit/ui/transition_controller.h"

namespace Common::inline UI {

std::string ViewController::ToString() const {
  return titleText ? "[ViewController] " + titleText->text() : "[ViewController]";
}

void ViewController::Present(Action hasPresentedAction) {
  mTransitionController = sceneObject().Get<TransitionController>();
  if (mTransitionController) {
    mTransitionController->TransitionIn(std::move(hasPresentedAction));
  } else if (hasPresentedAction) {
    hasPresentedAction();
  }
}

void ViewController::Remove(Action hasRemovedAction, bool immediately) {
  // The first call passes and sets the flag; a later one passes only if immediate.
  if (std::exchange(mbIsLeaving, true) && !immediately) return;
  sceneObject().GetOrAdd<CanvasGroup>().blocksPointer = false;
  if (hasRemovedAction) mHasRemovedAction = std::move(hasRemovedAction);
  // Taking the action out before calling it keeps it to one run, even if a hurried removal and the
  // interrupted transition both report.
  const auto report = [view = Ref{this}] {
    if (const Action action = std::exchange(view->mHasRemovedAction, {})) action();
  };
  if (mTransitionController && !immediately) return mTransitionController->TransitionOutAndDestroy(report);
  Destroy(sceneObject());
  report();
}

}  // namespace Common::inline UI
