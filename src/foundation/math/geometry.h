// Circles, line segments, polygons and rectangles.
#pragma once

#include <span>
#include <string>

#include "engine/host/device_state.h"
#include "engine/math/shapes.h"
#include "foundation/prelude.h"

namespace Common {

class Circle {
 public:
  Circle(Vec2 center, float radius) : mvCenter(center), mfRadius(radius), mfSqrRadius(radius * radius) {}

  // The rim is outside.
  bool Contains(Vec2 point) const { return glm::dot(point - mvCenter, point - mvCenter) < mfSqrRadius; }
  // The rectangle is in normalised coordinates, and is first stretched about x = 0.5.
  bool Overlaps(const Rect& rect, float aspectRatio) const;
  std::string ToString() const;

 private:
  Vec2 mvCenter;
  float mfRadius;
  float mfSqrRadius;
};

class Line3 {
 public:
  Line3() = default;
  Line3(Vec3 start, Vec3 end) : _start(start), _end(end) {}

  Vec3 start() const { return _start; }
  Vec3 end() const { return _end; }
  float length() const { return Engine::Distance(_start, _end); }
  std::string ToString() const;

 private:
  Vec3 _start, _end;
};

struct RectDouble {
  double x = 0, y = 0, width = 0, height = 0;

  // The edges are inside.
  bool ContainsPoint(double px, double py) const {
    return x <= px && px <= x + width && y <= py && py <= y + height;
  }
};

namespace GraphicsHelper {
// By the even-odd rule.
bool IsPointInsidePolygon(Vec2 p, std::span<const Vec2> poly);
}  // namespace GraphicsHelper

inline namespace Extensions {
namespace RectExtensions {
// The common part; its width or height is negative if there is none.
inline Rect Clip(const Rect& r1, const Rect& r2) {
  return {glm::max(r1.min, r2.min), glm::min(r1.max, r2.max)};
}
Rect RotateFromLandscapeLeftToScreenOrientation(const Rect& rect, ScreenOrientation targetOrientation);
}  // namespace RectExtensions
}  // namespace Extensions

}  // namespace Common
