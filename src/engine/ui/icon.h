// A drawn symbol, given as a function: the signed distance from a point to its edge, negative inside.
// The symbol lies within -1 to 1 on both axes, y up. Join shapes with std::min.
#pragma once

#include "engine/math/shapes.h"

namespace Engine {

using Icon = float (*)(Vec2 point);

namespace Icons {

// How far the icon's piece of the atlas reaches from its middle, the margin included.
extern const float kfReach;
Rect AtlasRectOf(Icon icon);

inline float Disc(Vec2 p, Vec2 center, float radius) { return Length(p - center) - radius; }
float Box(Vec2 p, Vec2 center, Vec2 halfSize, float cornerRadius = 0);
// With round ends.
float Line(Vec2 p, Vec2 from, Vec2 to, float width);
// The edge of another shape, as a line.
inline float Outline(float distance, float width) { return std::abs(distance) - width / 2; }

}  // namespace Icons
}  // namespace Engine
