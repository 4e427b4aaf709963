/*
 * Scrolls content by an offset that drags and the bar only record; Settle later limits it, moves
 * the content, updates the bar and raises the event. The bar does not move its own handle when
 * dragged: it reports a position, which comes back through Settle and Show.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// The y of the pointer in a rectangle's own units.
std::optional<float> heightIn(const RectTransform& rect, const PointerEvent& event) {
  const Canvas* canvas = rect.sceneObject().GetInParents<Canvas>();
  const std::optional<Ray> ray = canvas ? canvas->ScreenPointToRay(event.position) : std::nullopt;
  const std::optional<Vec2> point = ray ? rect.Intersect(*ray) : std::nullopt;
  return point ? std::optional{point->y} : std::nullopt;
}

}  // namespace

void Scrollbar::Show(double position, float share) {
  mdPosition = position;
  // On a track of 200, a share of 0.05 would be 10 units, so the minimum of 24 makes it 0.12. At
  // position 1 the handle then runs from 0.88 to 1.
  const float length = Clamp01(std::max(share, minHandleLength / std::max(rectTransform().height(), 1.0f)));
  const float bottom = float(position) * (1 - length);
  handleRect->setAnchors({0, bottom}, {1, bottom + length});
  handleRect->SetOffsets({}, {});
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
  mfGrabbedAt = heightIn(rectTransform(), event).value_or(0);
  mdGrabbedPosition = mdPosition;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // The handle can move only over what it leaves free: 150 for a handle of 50 on a track of 200,
  // where 30 units of pointer movement change the position by 0.2.
  const float travel = rectTransform().height() - handleRect->height();
  const std::optional<float> height = heightIn(rectTransform(), event);
  if (height && travel > 0)
    onDragged.Invoke(std::clamp(mdGrabbedPosition + (*height - mfGrabbedAt) / travel, 0.0, 1.0));
}

double ScrollRect::verticalNormalizedPosition() const { return travel() > 0 ? 1 - mdOffset / travel() : 1; }

void ScrollRect::setVerticalNormalizedPosition(double position) {
  moveTo(travel() > 0 ? (1 - position) * travel() : 0);
}

void ScrollRect::Settle() {
  if (!content) return;
  const Vec2 heights{rectTransform().height(), content->height()};
  if (!mbMoved && heights == mvSettledHeights) return;
  // Cleared before the event is raised, so a listener that scrolls again is served by the next
  // Settle.
  mbMoved = false;
  mvSettledHeights = heights;
  // Limited here and not in moveTo, because a height may have changed since the move.
  mdOffset = std::clamp(mdOffset, 0.0, travel());
  content->setAnchoredPosition({content->anchoredPosition().x, mdOffset});
  const double position = verticalNormalizedPosition();
  if (verticalScrollbar) verticalScrollbar->Show(position, travel() > 0 ? heights.x / heights.y : 1);
  onValueChanged.Invoke({0, position});
}

void ScrollRect::OnEnable() {
  if (!verticalScrollbar) return;
  mBarSubscription = verticalScrollbar->onDragged.Subscribe(
      [this](double position) { setVerticalNormalizedPosition(position); });
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  mfPointerHeight = heightIn(rectTransform(), event).value_or(0);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  // A pointer that misses the plane counts as not having moved, so the content does not jump.
  const float height = heightIn(rectTransform(), event).value_or(mfPointerHeight);
  const float risen = height - std::exchange(mfPointerHeight, height);
  if (risen != 0) moveTo(mdOffset + risen);
}

double ScrollRect::travel() const {
  return content ? std::max(double{content->height()} - rectTransform().height(), 0.0) : 0;
}

void ScrollRect::moveTo(double offset) {
  mdOffset = offset;
  mbMoved = true;
}

}  // namespace Engine
