// Reading and copying the placement of interface elements.
#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/prelude.h"

namespace Common::inline Extensions::RectTransformExtensions {

// Between two opposite world corners, which on an overlay canvas are screen pixels.
inline Rect ToScreenSpaceRect(const RectTransform& uiElement) {
  const auto corners = uiElement.worldCorners();
  return {Vec2{glm::min(corners[0], corners[2])}, Vec2{glm::max(corners[0], corners[2])}};
}

// Anchors and size stay as they are.
inline void SetToRectTransform(RectTransform& rectTransform, const RectTransform& targetTransform) {
  rectTransform.setAnchoredPosition3D(targetTransform.anchoredPosition3D());
  rectTransform.transform().setLocalRotation(targetTransform.transform().localRotation());
  rectTransform.transform().setLocalScale(targetTransform.transform().localScale());
}

}  // namespace Common::inline Extensions::RectTransformExtensions
