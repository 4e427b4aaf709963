// Components that place and size rectangles after the late steps of every frame: all widths, then all
// heights, so that a wrapped text can ask for the height it needs.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace Engine {

// What a rectangle asks for along one axis.
struct LayoutWish {
  float min = 0, preferred = 0;
  float flexible = 0;  // Its share of the room left over.
};

// Overrides what an object asks of the group that it is in. A negative length leaves that to its content.
class LayoutElement : public RectComponent {
 public:
  void OnAttached() override;

  // A length given here is kept even when room is short, unless the element is flexible.
  float preferredWidth = -1, preferredHeight = -1;
  float minWidth = -1, minHeight = -1;
  float flexibleWidth = 0, flexibleHeight = 0;
  bool ignoreLayout = false;
};

class LayoutController : public RectComponent {
 public:
  // Refits the canvases and runs every controller now.
  static void LayOutEverything();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void arrange(Axis axis) = 0;
  // Lower goes first: parents before children.
  virtual int rank() const;
};

// Gives its own rectangle the size that its content prefers.
class ContentSizeFitter : public LayoutController {
 public:
  bool fitsWidth = false, fitsHeight = true;

 protected:
  void arrange(Axis axis) override;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Padding All(float length) { return {length, length, length, length}; }
  float total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};

// Arranges its active children, from the top left. It owns their anchors and positions.
class LayoutGroup : public LayoutController {
 public:
  void OnAttached() override;
  virtual LayoutWish Measure(Axis axis) = 0;

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  int rank() const override { return LayoutController::rank() + 1; }
  // Valid until the next call.
  const std::vector<RectTransform*>& members();
  float room(Axis axis) const { return rectTransform().size()[int(axis)] - padding.total(axis); }
  // Where content of this length starts, from the left or the top of the room.
  float alignedStart(Axis axis, float length) const;
  void place(RectTransform& child, Axis axis, float start, float length) const;

 private:
  std::vector<RectTransform*> maMembers;
};

// A row or a column. A child with no text, group or element keeps the size that it has; texts give way when
// room is short.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(Axis direction) : meDirection(direction) {}
  LayoutWish Measure(Axis axis) override;

  float spacing = 0;
  // Children fill a column's width or a row's height, unless an element gives them their own.
  bool stretchesAcross = true;

 protected:
  void arrange(Axis axis) override;

 private:
  void arrangeAlong();
  void arrangeAcross(Axis axis);
  bool stretches(const RectTransform& child, Axis axis) const;

  Axis meDirection;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

// Equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
 public:
  LayoutWish Measure(Axis axis) override;

  Vec2 cellSize{100};  // With a fixed number of columns, a width of 0 shares the room among them.
  Vec2 spacing;
  int columns = 0;  // 0 for as many as fit.

 protected:
  void arrange(Axis axis) override;

 private:
  int columnCount(int cells) const;
  float cellLength(Axis axis) const;
  float span(Axis axis, int cells) const;
};

}  // namespace Engine
