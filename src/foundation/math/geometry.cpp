/*
 * Overlap and containment tests for flat shapes, text forms for circles and lines, and the turning
 * of screen rectangles between orientations.
 */
#include "foundation/math/geometry.h"

#include <fmt/core.h>

#include "engine/host/screen.h"
#include "foundation/math/vector_extensions.h"

namespace Common {
namespace {

bool validOrientation(ScreenOrientation orientation) {
  return orientation >= ScreenOrientation::Portrait && orientation <= ScreenOrientation::LandscapeRight;
}

}  // namespace

bool Circle::Overlaps(const Rect& rect, float aspectRatio) const {
  // Stretches x about the middle, 0.5: with a ratio of 2, 0.75 becomes 1.
  const auto stretched = [&](float x) { return aspectRatio == 1 ? x : (x - 0.5f) * aspectRatio + 0.5f; };
  // Clamping the centre gives the rectangle's nearest point; if the circle contains that, they
  // overlap.
  return Contains({Clamp(mvCenter.x, stretched(rect.min.x), stretched(rect.max.x)),
                   Clamp(mvCenter.y, rect.min.y, rect.max.y)});
}

std::string Circle::ToString() const {
  return fmt::format("<Circle: ({:.1f}, {:.1f}) radius = {}>", mvCenter.x, mvCenter.y, mfRadius);
}

std::string Line3::ToString() const {
  return fmt::format("[Line3: {} > {} (length={})]", Vector3Extensions::ToString(_start, 1),
                     Vector3Extensions::ToString(_end, 1), length());
}

// Counts the edges above the point: an odd number means inside.
bool GraphicsHelper::IsPointInsidePolygon(Vec2 p, std::span<const Vec2> poly) {
  if (poly.size() < 3) return false;
  bool inside = false;
  // Starting from the last vertex includes the closing edge.
  Vec2 from = poly.back();
  for (const Vec2 to : poly) {
    const Vec2 left = to.x > from.x ? from : to, right = to.x > from.x ? to : from;
    // An edge includes its right end but not its left, so a vertex shared by two edges running on
    // in x counts once. Vertical edges never count.
    const bool spansPoint = (to.x < p.x) == (p.x <= from.x);
    // Compares slopes by multiplying, which needs no division; right.x - left.x is positive
    // whenever spansPoint holds.
    const bool passesAbove = (p.y - left.y) * (right.x - left.x) < (right.y - left.y) * (p.x - left.x);
    if (spansPoint && passesAbove) inside = !inside;
    from = to;
  }
  return inside;
}

Rect RectExtensions::RotateFromLandscapeLeftToScreenOrientation(const Rect& rect,
                                                                ScreenOrientation targetOrientation) {
  if (!validOrientation(targetOrientation) || targetOrientation == ScreenOrientation::LandscapeLeft)
    return rect;
  const Vec2 screen = Screen::size();
  if (targetOrientation == ScreenOrientation::LandscapeRight) {
    return {{screen.x - rect.max.x, rect.min.y}, {screen.x - rect.min.x, rect.max.y}};
  }
  const float edge = targetOrientation == ScreenOrientation::Portrait ? rect.min.y : rect.max.y;
  const Vec2 corner{screen.y - edge, rect.min.x};
  // A quarter turn swaps the sides: 30 by 10 becomes 10 by 30.
  return {corner, corner + Vec2{rect.height(), rect.width()}};
}

}  // namespace Common
