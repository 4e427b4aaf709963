// A rectangle held to its parent's by anchors. It sets its Transform's local x and y; a position given to
// the Transform directly holds until the rectangle next changes. Every setter takes effect at once, on the
// children too.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/shapes.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Where content sits in the room that it has.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// As fractions from the bottom left.
inline Vec2 FractionOf(TextAnchor anchor) { return Vec2{int(anchor) % 3, 2 - int(anchor) / 3} * 0.5f; }

class RectTransform : public Component {
 public:
  void OnAttached() override;
  void OnParentChanged() override { refresh(); }

  // Fractions of the parent's rectangle, from its bottom left.
  Vec2 anchorMin() const { return mvAnchorMin; }
  Vec2 anchorMax() const { return mvAnchorMax; }
  void setAnchors(Vec2 min, Vec2 max);
  void setAnchors(Vec2 point) { setAnchors(point, point); }
  // The fraction of this rectangle at which its Transform sits.
  Vec2 pivot() const { return mvPivot; }
  void setPivot(Vec2 pivot);

  // Of the pivot, from its place between the anchors. The z is the Transform's own.
  Vec2 anchoredPosition() const {
    return parentRect() ? mvAnchoredPosition : Vec2{transform().localPosition()};
  }
  void setAnchoredPosition(Vec2 position);
  Vec3 anchoredPosition3D() const { return {anchoredPosition(), transform().localPosition().z}; }
  void setAnchoredPosition3D(Vec3 position);

  // The size, less the distance between the anchors.
  Vec2 sizeDelta() const { return mvSizeDelta; }
  void setSizeDelta(Vec2 delta);
  // These keep the anchors.
  void SetSize(Vec2 size) { setSizeDelta(size - anchorSpan()); }
  void SetSize(Axis axis, float length);
  void SetWidth(float width) { SetSize(Axis::Horizontal, width); }
  void SetHeight(float height) { SetSize(Axis::Vertical, height); }
  // Puts the bottom left corner at an offset from the lower anchor, and the top right from the upper one.
  void SetOffsets(Vec2 min, Vec2 max);

  // In local units, about the pivot.
  const Rect& rect() const { return mRect; }
  Vec2 size() const { return mRect.size(); }
  float width() const { return mRect.width(); }
  float height() const { return mRect.height(); }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> worldCorners() const;
  Vec3 worldCenter() const { return transform().TransformPoint({mRect.center(), 0}); }
  // Where the ray meets the plane of the rectangle, in local units.
  std::optional<Vec2> Intersect(const Ray& ray) const;
  RectTransform* parentRect() const {
    return transform().parent() ? transform().parent()->rectTransform() : nullptr;
  }

  // What canvases and layout groups find on this object, without searching the components.
  struct Parts {
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
    Ref<LayoutElement> element;
    Ref<LayoutGroup> layout;
    bool isCanvas = false;
    bool isMask = false;
  };
  Parts parts;

 private:
  Vec2 anchorSpan() const;
  void refresh();
  void refreshChildren();

  Vec2 mvAnchorMin{0.5f}, mvAnchorMax{0.5f}, mvPivot{0.5f};
  Vec2 mvAnchoredPosition;
  Vec2 mvSizeDelta{100};
  Rect mRect;
};

// A component that needs a rectangle, and adds one if its object has none.
class RectComponent : public Component {
 public:
  void OnAttached() override;
  RectTransform& rectTransform() const { return *mRectTransform; }

 private:
  Ref<RectTransform> mRectTransform;
};

}  // namespace Engine
