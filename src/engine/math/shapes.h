// Small geometric value types.
#pragma once

#include "engine/math/vectors.h"

namespace Engine {

// A ray from `origin` along `direction`. `towards` need not be unit length, but a zero one leaves
// `direction` zero, which Collider::Raycast answers with no hit.
struct Ray {
  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalised(towards)) {}
  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kvForward;  // Unit length.
};

struct Rect {
  Vec2 min, max;

  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // The low edges are inside and the high ones outside, so of two rectangles that share an edge
  // just one holds a point on it.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 extents;  // Half the size.

  // Needs low <= high on each axis: (0, 0, 0) and (2, 4, 6) give extents (1, 2, 3).
  static Bounds FromCorners(Vec3 low, Vec3 high) { return {(low + high) * 0.5f, (high - low) * 0.5f}; }
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

}  // namespace Engine
