/*
 * Ties a ray-clickable button to its image, label and box collider. Creation looks them up and
 * remembers their colours, and each frame repaints them from the state that RaySelectable keeps.
 */
#include "toolkit/ui/ray_button.h"

#include "engine/core/scene_object.h"

namespace Common::inline UI {

void RayButton::OnCreate() {
  Initialise(&pressEvent);
  if (!image) image = sceneObject().Get<Image>();
  // Overwrites the default colour, so setDefaultColor lasts only if called after creation.
  if (image) mDefaultColor = image->color();
  mLabel = sceneObject().GetInChildren<Text>();
  if (mLabel) mLabelColor = mLabel->color();
}

void RayButton::OnStart() {
  mCollider = sceneObject().Get<BoxCollider>();
  mbCollisionSizeNeedsSetting = resizeCollisionToFit && mCollider;
}

void RayButton::OnFrame() {
  if (mbCollisionSizeNeedsSetting && mCollider) fitCollider();
  if (image) image->setColor(mbIsHighlighted ? _highlightedColor : mDefaultColor);
  if (mLabel) mLabel->setColor(interactable() ? mLabelColor : Colors::Grey);
}

// Every frame, since a layout group gives the button another size whenever a neighbour comes or goes.
void RayButton::fitCollider() {
  const Ref<RectTransform> rectTransform = transform().rectTransform();
  const Rect& rect = rectTransform->rect();
  // A rectangle without area, such as one not laid out yet, leaves the collider as it was.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  mCollider->size = {rect.size(), 1};
  mCollider->center = {rect.center(), 0};
}

}  // namespace Common::inline UI
