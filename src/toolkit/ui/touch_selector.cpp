/*
 * Forwards touches to the RaySelectable on the same object, keeping interactability and highlight
 * in step with it and turning one click into its click event followed by its release event.
 */
#include "toolkit/ui/touch_selector.h"

#include "engine/core/scene_object.h"

namespace Common::inline UI {

void TouchSelector::OnCreate() { mSelectable = sceneObject().Require<RaySelectable>(); }

void TouchSelector::OnFrame() {
  setInteractable(mSelectable->interactable());
  mSelectable->setIsHighlighted(isHovered() && mSelectable->takesPresses());
}

void TouchSelector::OnPointerClick(const PointerEvent&) {
  if (!mSelectable->takesPresses()) return;
  Guarded([&] { mSelectable->OnClickEvent(); });
  mSelectable->OnClickReleaseEvent();
}

}  // namespace Common::inline UI
