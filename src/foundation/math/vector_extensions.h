// Directions from angles, angles from directions, and vectors as text. Angles are in degrees.
#pragma once

#include <string>

#include "engine/math/vectors.h"
#include "foundation/math/math_helper.h"
#include "foundation/prelude.h"

namespace Common {

namespace Vector2Extensions {
// Anticlockwise.
Vec2 Rotate(Vec2 v, float degrees);
}  // namespace Vector2Extensions

namespace Vector3Extensions {

// dec counts down from +y, and ra from +x towards +z.
Vec3 SphericalToEuler(float ra, float dec);
// dec counts up from the horizon, and ra from +z towards +x.
Vec3 MakeOnSphere(float ra, float dec);
// inDec counts up from the horizon, and inRa from -x towards -z.
Vec3 MakeFromSpherical(float inRa, float inDec, float r);
// Along the great circle between two unit vectors.
Vec3 SlerpNormalised(Vec3 v0, Vec3 v1, float mu);

inline float ExtractYaw(Vec3 v) { return std::atan2(v.x, v.z) * MathHelper::kfDegreesPerRadian; }
// In [-90, 90].
float ExtractPitch(Vec3 v);
// Not normalised.
inline Vec3 CalculateNormal(Vec3 v1, Vec3 v2, Vec3 v3) { return Cross(v2 - v1, v3 - v1); }

std::string ToString(Vec3 v, int decimalPlaces);
inline std::string ToStringPrecise(Vec3 v) { return ToString(v, 8); }
inline bool IsValid(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace Vector3Extensions
}  // namespace Common
