/*
 * Describes each icon as a signed distance from a point to its edge, negative inside, in a square
 * of about -1 to 1 with y upwards. Shapes are joined with min, and cut out with max and a negated
 * distance.
 */
#include "content/symbols.h"

#include <algorithm>
#include <array>

namespace Zorvane::Content::Symbols {
namespace {

// It turns the point and not the shape, so the shape appears turned the other way.
Vec2 turned(Vec2 point, float degrees) { return AngleAxis(degrees, kvForward) * Vec3{point, 0}; }

// Exact enough near the edge, which is all that is drawn.
float ellipse(Vec2 point, Vec2 radii) {
  // The level is 1 on the edge, and dividing by its slope turns it into a length. For radii {0.94,
  // 0.38}, the point {1.88, 0} has level 2 and yields 0.94. At the centre the slope is zero, hence
  // the early answer.
  const float level = Length(point / radii);
  return level < 0.01f ? -radii.y : level * (level - 1) / Length(point / (radii * radii));
}

}  // namespace

float Atom(Vec2 point) {
  float distance = Icons::Disc(point, {}, 0.16f);
  for (const float degrees : {30.0f, 90.0f, 150.0f}) {
    distance = std::min(distance, Icons::Outline(ellipse(turned(point, degrees), {0.94f, 0.38f}), 0.1f));
  }
  return distance;
}

float Table(Vec2 point) {
  // Rows count upwards from a shared base line, so the unequal columns leave a notch at the top.
  constexpr std::array kaColumnHeights{4, 3, 2, 3, 4};
  constexpr float kfStep = 0.41f;
  float distance = 1;
  for (size_t column = 0; column < kaColumnHeights.size(); ++column) {
    for (int row = 0; row < kaColumnHeights[column]; ++row) {
      const Vec2 centre = Vec2{float(column) - 2, float(row) - 1.5f} * kfStep;
      distance = std::min(distance, Icons::Box(point, centre, Vec2{0.16f}, 0.04f));
    }
  }
  return distance;
}

float Gear(Vec2 point) {
  float distance = Icons::Disc(point, {}, 0.66f);
  // Each bar passes through the centre and sticks out at both ends, so four make eight teeth.
  for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f}) {
    distance = std::min(distance, Icons::Box(turned(point, degrees), {}, {0.9f, 0.16f}, 0.07f));
  }
  return std::max(distance, -Icons::Disc(point, {}, 0.32f));
}

float ArrowDown(Vec2 point) {
  constexpr Vec2 kvTip{0, -0.75f};
  constexpr float kfWidth = 0.34f;
  // Taking the absolute x mirrors the point, so one line draws both barbs.
  return std::min(Icons::Line(point, {0, 0.75f}, kvTip, kfWidth),
                  Icons::Line({std::abs(point.x), point.y}, {0.62f, -0.1f}, kvTip, kfWidth));
}

float RingedPlanet(Vec2 point) {
  const Vec2 tilted = turned(point, -22);
  const float globe = Icons::Disc(point, {}, 0.55f);
  const float ring = Icons::Outline(ellipse(tilted, {0.96f, 0.26f}), 0.08f);
  // The near half of the ring crosses the globe, with a gap on either side.
  const float gap = std::max(ring - 0.06f, tilted.y);
  // The gap is cut from the globe before the ring is added; otherwise it would cut the ring too.
  // Behind the globe the ring simply merges with it.
  return std::min(ring, std::max(globe, -gap));
}

}  // namespace Zorvane::Content::Symbols
