/*
 * Derives each rectangle from its anchors, pivot and size delta and from its parent's rectangle.
 * The setters store a value and call refresh, or place the Transform directly if only the position
 * changes. A changed rectangle refreshes its children, which carries the change down the tree
 * until a rectangle comes out the same.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"

namespace Engine {

void RectTransform::OnAttached() {
  transform().mRect = this;
  mvAnchoredPosition = transform().localPosition();
  refresh();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  if (min == mvAnchorMin && max == mvAnchorMax) return;
  mvAnchorMin = min;
  mvAnchorMax = max;
  refresh();
}

void RectTransform::setPivot(Vec2 pivot) {
  if (std::exchange(mvPivot, pivot) != pivot) refresh();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  setAnchoredPosition3D({position, transform().localPosition().z});
}

// The stored value stays relative to the anchors; only the Transform gets the parent's share. In a
// parent from -100 to 100, an anchor at 1 and a position of 30 give a local 130.
void RectTransform::setAnchoredPosition3D(Vec3 position) {
  mvAnchoredPosition = position;
  if (const RectTransform* parent = parentRect()) {
    const Vec2 fraction = glm::mix(mvAnchorMin, mvAnchorMax, mvPivot);
    position += Vec3{parent->mRect.min + parent->size() * fraction, 0};
  }
  transform().setLocalPosition(position);
}

void RectTransform::setSizeDelta(Vec2 delta) {
  if (std::exchange(mvSizeDelta, delta) != delta) refresh();
}

void RectTransform::SetSize(Axis axis, float length) {
  Vec2 delta = mvSizeDelta;
  // Between anchors 200 apart, a length of 150 needs a delta of -50.
  delta[int(axis)] = length - anchorSpan()[int(axis)];
  setSizeDelta(delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  setSizeDelta(max - min);
  setAnchoredPosition(min + (max - min) * mvPivot);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const auto corner = [&](float x, float y) { return transform().TransformPoint({x, y, 0}); };
  const auto& [low, high] = mRect;
  return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

std::optional<Vec2> RectTransform::Intersect(const Ray& ray) const {
  const Mat4& frame = transform().localToWorld();
  const Vec3 x = frame[0], y = frame[1], offset = ray.origin - Vec3{frame[3]};
  const Vec3 normal = Cross(x, y);
  const float facing = Dot(ray.direction, normal);
  // The ray's distance to the plane is minus this quotient, so a positive one means that the plane
  // lies behind the origin. A facing of 0 means a parallel ray or a rectangle scaled flat.
  if (facing == 0 || Dot(offset, normal) / facing > 0) return std::nullopt;
  return Vec2{Dot(Cross(offset, y), ray.direction), Dot(Cross(x, offset), ray.direction)} / facing;
}

Vec2 RectTransform::anchorSpan() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->size() * (mvAnchorMax - mvAnchorMin) : Vec2{};
}

void RectTransform::refresh() {
  // With nothing to be anchored to, the Transform stays where it was put.
  if (parentRect()) setAnchoredPosition(mvAnchoredPosition);
  const Vec2 size = anchorSpan() + mvSizeDelta;
  const Rect rect{-size * mvPivot, size * (1.0f - mvPivot)};
  if (std::exchange(mRect, rect) != rect) refreshChildren();
}

void RectTransform::refreshChildren() {
  for (const Transform* child : transform().children()) {
    if (RectTransform* rect = child->rectTransform()) rect->refresh();
  }
}

// Overrides call this first, because rectTransform() has nothing to return before it has run.
void RectComponent::OnAttached() { mRectTransform = sceneObject().GetOrAdd<RectTransform>(); }

}  // namespace Engine
