/*
 * Gives each icon a square of the atlas on first request and remembers it by function pointer; the
 * shape helpers return signed distances.
 */
#include "engine/ui/icon.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/atlas.h"

namespace Engine::Icons {
namespace {
constexpr int kiTexelsPerUnit = 40;
// 2 * (40 + 6) = 92 texels, which makes kfReach 1.15.
constexpr int kiSide = 2 * (kiTexelsPerUnit + Atlas::kiSpread);
}  // namespace

const float kfReach = kiSide / 2.0f / kiTexelsPerUnit;

Rect AtlasRectOf(Icon icon) {
  static std::unordered_map<Icon, Rect> saPlaces;
  if (const auto found = saPlaces.find(icon); found != saPlaces.end()) return found->second;
  // The right side runs first, so if Reserve throws, no empty entry stays behind.
  return saPlaces[icon] = Atlas::Reserve({kiSide, kiSide}, [icon](std::span<float> depths) {
           for (int i = 0; i < kiSide * kiSide; ++i) {
             const Vec2 point = (Vec2{i % kiSide, i / kiSide} + 0.5f) / float{kiTexelsPerUnit} - kfReach;
             // The sign turns round: a distance of -0.1 is a depth of 4 texels.
             depths[size_t(i)] = -icon(point) * kiTexelsPerUnit;
           }
         });
}

float Box(Vec2 p, Vec2 center, Vec2 halfSize, float cornerRadius) {
  const Vec2 q = glm::abs(p - center) - halfSize + cornerRadius;
  return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Line(Vec2 p, Vec2 from, Vec2 to, float width) {
  const Vec2 along = to - from;
  // Equal ends would divide zero by zero; with t at 0 they give a disc.
  const float t = from == to ? 0 : glm::dot(p - from, along) / glm::dot(along, along);
  return Length(p - Lerp(from, to, t)) - width / 2;
}

}  // namespace Engine::Icons
