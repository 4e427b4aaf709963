/*
 * Sizes and places rectangles in two passes, horizontal and then vertical, over one shared list of
 * the enabled controllers. The list is sorted by depth before the passes, so a parent has set its
 * children's size before a child's own group divides it. Sizes thus travel down the tree, while
 * wishes travel up: a group measures its children, and a child with a group of its own measures in
 * turn. No wish is kept, so the vertical pass measures against the new widths.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

struct Ranked {
  LayoutController* controller;
  int rank;
};
std::vector<Ranked> saControllers;

template <class Part>
Part* enabledPart(const Ref<Part>& part) {
  return part && part->enabled() ? part.get() : nullptr;
}

// A group answers before a graphic on the same object, so a panel with a background is measured by
// its children. A graphic's length comes with a minimum of 0, which lets it shrink.
std::optional<LayoutWish> contentWish(const RectTransform& rect, Axis axis) {
  if (LayoutGroup* group = enabledPart(rect.parts.layout)) return group->Measure(axis);
  Graphic* graphic = enabledPart(rect.parts.graphic);
  const std::optional<float> length = graphic ? graphic->PreferredLength(axis) : std::nullopt;
  return length ? std::optional{LayoutWish{0, *length}} : std::nullopt;
}

// Negative lengths are not given.
LayoutWish elementWish(const RectTransform& rect, Axis axis) {
  const LayoutElement* element = enabledPart(rect.parts.element);
  if (!element) return {-1, -1};
  if (axis == Axis::Horizontal) return {element->minWidth, element->preferredWidth, element->flexibleWidth};
  return {element->minHeight, element->preferredHeight, element->flexibleHeight};
}

// A rectangle that the layout stretches cannot ask for the size it has, or it could never shrink again.
LayoutWish wishOf(const RectTransform& rect, Axis axis, bool isStretched = false) {
  const LayoutWish given = elementWish(rect, axis);
  LayoutWish wish;
  // A preferred length of 80 is also the minimum, unless the element is flexible: then the minimum
  // is 0. A given 0 counts; only negative lengths fall through to the content.
  if (given.preferred >= 0) {
    wish = {given.flexible > 0 ? 0 : given.preferred, given.preferred};
  } else if (const std::optional<LayoutWish> content = contentWish(rect, axis)) {
    wish = *content;
  } else if (!isStretched && given.flexible <= 0) {
    wish.min = wish.preferred = rect.size()[int(axis)];
  }
  if (given.min >= 0) wish.min = given.min;
  // Raises preferred to at least the minimum: 50 and 30 become 50 and 50. The flexible share comes
  // from the element alone, not from the content.
  return {wish.min, std::max(wish.min, wish.preferred), given.flexible};
}

}  // namespace

void LayoutElement::OnAttached() {
  RectComponent::OnAttached();
  rectTransform().parts.element = this;
}

void LayoutController::LayOutEverything() {
  Canvas::RefitAll();
  // Ranks are found afresh each time, as an object may have a new parent. The 0 stored by OnEnable
  // is only a placeholder.
  for (Ranked& entry : saControllers) entry.rank = entry.controller->rank();
  std::ranges::sort(saControllers, {}, &Ranked::rank);
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (const Ranked& entry : saControllers) Guarded([&] { entry.controller->arrange(axis); });
  }
}

void LayoutController::OnEnable() { saControllers.push_back({this, 0}); }

void LayoutController::OnDisable() {
  std::erase_if(saControllers, [this](const Ranked& entry) { return entry.controller == this; });
}

// A root gives 0, its child 2, its grandchild 4. LayoutGroup adds 1, so on that child a
// ContentSizeFitter sets the size at rank 2 before the group divides it at rank 3.
int LayoutController::rank() const {
  int depth = 0;
  for (const Transform* above = transform().parent(); above; above = above->parent()) ++depth;
  return 2 * depth;
}

void ContentSizeFitter::arrange(Axis axis) {
  if (axis == Axis::Horizontal ? fitsWidth : fitsHeight) {
    rectTransform().SetSize(axis, wishOf(rectTransform(), axis).preferred);
  }
}

void LayoutGroup::OnAttached() {
  RectComponent::OnAttached();
  rectTransform().parts.layout = this;
}

const std::vector<RectTransform*>& LayoutGroup::members() {
  maMembers.clear();
  for (const Transform* child : transform().children()) {
    RectTransform* rect = child->rectTransform();
    if (!rect || !child->sceneObject().activeSelf()) continue;
    const LayoutElement* element = enabledPart(rect->parts.element);
    if (!element || !element->ignoreLayout) maMembers.push_back(rect);
  }
  return maMembers;
}

// Fractions count from the bottom but starts count from the top, hence 1 - y. In a room of 200, a
// length of 50 starts at 0, 75 or 150 for upper, middle or lower. Content longer than the room
// gets a negative start unless it is aligned to the left or top.
float LayoutGroup::alignedStart(Axis axis, float length) const {
  const Vec2 fraction = FractionOf(childAlignment);
  return (room(axis) - length) * (axis == Axis::Horizontal ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::place(RectTransform& child, Axis axis, float start, float length) const {
  // The anchors must meet before SetSize, which subtracts the distance between them; moving them
  // afterwards would change the size again.
  child.setAnchors({0, 1});
  child.SetSize(axis, length);
  Vec2 position = child.anchoredPosition();
  if (axis == Axis::Horizontal) {
    position.x = padding.left + start + length * child.pivot().x;
  } else {
    // Down is negative from the top left anchor, and the position is the pivot's. With a top
    // padding of 10, a start of 20, a length of 40 and a pivot of 0.5, y is -50.
    position.y = -(padding.top + start + length * (1 - child.pivot().y));
  }
  child.setAnchoredPosition(position);
}

bool LinearLayoutGroup::stretches(const RectTransform& child, Axis axis) const {
  const LayoutWish given = elementWish(child, axis);
  return axis != meDirection && (given.flexible > 0 || (stretchesAcross && given.preferred < 0));
}

LayoutWish LinearLayoutGroup::Measure(Axis axis) {
  LayoutWish total;
  const auto& children = members();
  for (const RectTransform* child : children) {
    const LayoutWish wish = wishOf(*child, axis, stretches(*child, axis));
    if (axis == meDirection) {
      total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    } else {
      total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred)};
    }
  }
  // Three children have two gaps. With no children the count less one would make the gaps
  // negative.
  const float gaps = axis == meDirection && !children.empty() ? spacing * float(children.size() - 1) : 0;
  const float extra = gaps + padding.total(axis);
  return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::arrange(Axis axis) { axis == meDirection ? arrangeAlong() : arrangeAcross(axis); }

void LinearLayoutGroup::arrangeAlong() {
  const Axis axis = meDirection;
  const LayoutWish total = Measure(axis);
  const float length = rectTransform().size()[int(axis)];
  // The totals include padding and gaps, so they are compared with the whole rectangle. With
  // wishes of 0 to 100 and 40 to 40 in a length of 90, granted is (90 - 40) / (140 - 40) = 0.5,
  // and the children get 50 and 40.
  const float granted = InverseLerp(total.min, total.preferred, length);
  const float spare = total.flexible > 0 ? std::max(length - total.preferred, 0.0f) : 0;
  float start = alignedStart(axis, Lerp(total.min, total.preferred, granted) + spare - padding.total(axis));
  for (RectTransform* child : members()) {
    const LayoutWish wish = wishOf(*child, axis);
    // Spare room of 80 is split 20 and 60 between shares of 1 and 3. Spare is above 0 only if
    // total.flexible is, so this never divides by zero.
    const float share = spare > 0 ? spare * wish.flexible / total.flexible : 0;
    const float own = Lerp(wish.min, wish.preferred, granted) + share;
    place(*child, axis, start, own);
    start += own + spacing;
  }
}

void LinearLayoutGroup::arrangeAcross(Axis axis) {
  for (RectTransform* child : members()) {
    float length = room(axis);
    if (!stretches(*child, axis)) {
      const LayoutWish wish = wishOf(*child, axis);
      length = Clamp(length, wish.min, wish.preferred);
    }
    place(*child, axis, alignedStart(axis, length), length);
  }
}

int GridLayoutGroup::columnCount(int cells) const {
  if (columns > 0) return columns;
  // One spacing is added because the last column has none after it: a room of 320 with cells of
  // 100 and a spacing of 10 gives 330 / 110 = 3. The small addition below keeps a rounding error
  // from losing a column, and the result is at least 1 because callers divide by it.
  const float fitting = (room(Axis::Horizontal) + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f);
  return std::max(1, std::min(cells, int(fitting + 0.001f)));
}

float GridLayoutGroup::cellLength(Axis axis) const {
  if (axis == Axis::Vertical || cellSize.x > 0 || columns <= 0) return cellSize[int(axis)];
  return (room(axis) + spacing.x) / float(columns) - spacing.x;
}

float GridLayoutGroup::span(Axis axis, int cells) const {
  const int across = columnCount(cells);
  // Rows round up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
  const int count = axis == Axis::Horizontal ? across : (cells + across - 1) / across;
  return count > 0 ? float(count) * (cellLength(axis) + spacing[int(axis)]) - spacing[int(axis)] : 0;
}

LayoutWish GridLayoutGroup::Measure(Axis axis) {
  const float length = span(axis, int(members().size())) + padding.total(axis);
  // The height cannot give way, but the width may shrink to 0. The number of rows can depend on
  // the present width, so the height holds only once the width is set.
  return {axis == Axis::Vertical ? length : 0, length};
}

void GridLayoutGroup::arrange(Axis axis) {
  const auto& children = members();
  const int cells = int(children.size()), across = columnCount(cells);
  const float start = alignedStart(axis, span(axis, cells)), length = cellLength(axis);
  for (int i = 0; i < cells; ++i) {
    const int step = axis == Axis::Horizontal ? i % across : i / across;
    place(*children[size_t(i)], axis, start + float(step) * (length + spacing[int(axis)]), length);
  }
}

}  // namespace Engine
