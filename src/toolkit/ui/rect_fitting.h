// Components that adjust the size of their rectangle once, when they start.
#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/prelude.h"

namespace Common::inline UI {

// Fits into the parent, allowing for RetinaScaler's factor.
class RectFitter : public Component {
 public:
  enum class FitTypes { None, Clamp, Expand };

  void OnStart() override;
  void Refresh();

  FitTypes fitType = FitTypes::None;

 private:
  Ref<RectTransform> mRectTransform;
  Vec2 mvSize;
};

class RectSizeConstraint : public RectComponent {
 public:
  void OnStart() override;

  Vec2 sizeConstraint;  // The largest width and height.
};

class ScaleRectWithScreen : public RectComponent {
 public:
  enum class ScaleAxes { Horizontal, Vertical, Both };

  void OnStart() override;

  int referenceResolutionX = 1;  // The screen width, in pixels, at which the size stays as it is.
  ScaleAxes scaleAxis = ScaleAxes::Horizontal;
};

}  // namespace Common::inline UI
