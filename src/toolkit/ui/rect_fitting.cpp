/*
 * Resizes rectangles at their start: to the parent's room, to a largest size, or in proportion to
 * the screen's width. RectFitter can also be refreshed later, and then works from the size it had
 * at its start, so the overlap does not add up.
 */
#include "toolkit/ui/rect_fitting.h"

#include "engine/render/camera.h"
#include "toolkit/ui/retina_scaler.h"

namespace Common::inline UI {
namespace {
// So that no gap shows along the parent's edges.
constexpr float kfOverlap = 2;
}  // namespace

void RectFitter::OnStart() {
  mRectTransform = transform().rectTransform();
  if (!mRectTransform) return setEnabled(false);
  mvSize = mRectTransform->size();
  Refresh();
}

void RectFitter::Refresh() {
  if (fitType == FitTypes::None) return;
  const Ref parent = mRectTransform->parentRect();
  // A parent 600 wide at a scale factor of 2 has room for 300, so Clamp turns a width of 400 into
  // 302 with the overlap.
  const Vec2 room = parent->size() / RetinaScaler::scaleFactor();
  Vec2 size = mvSize;
  if (fitType == FitTypes::Clamp) size = glm::min(size, room);
  if (fitType == FitTypes::Expand) size = room;
  mRectTransform->SetSize(size + kfOverlap);
}

void RectSizeConstraint::OnStart() {
  rectTransform().SetSize(glm::min(rectTransform().size(), sizeConstraint));
}

void ScaleRectWithScreen::OnStart() {
  // Both axes use the ratio of widths, so Both keeps the proportions.
  const Vec2 size = rectTransform().size() * (float(Camera::pixelWidth()) / float(referenceResolutionX));
  if (scaleAxis != ScaleAxes::Vertical) rectTransform().SetWidth(size.x);
  if (scaleAxis != ScaleAxes::Horizontal) rectTransform().SetHeight(size.y);
}

}  // namespace Common::inline UI
