/*
 * Builds the engine's rotations, matrices and directions on GLM, taking and giving degrees.
 * Directions go through one guarded normalisation, whose zero result the rotation builders test
 * for to fall back on the identity. Euler and EulerAngles must keep to the same turn order, since
 * the second reads its angles from the matrix that the first implies.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kfTiny = 1e-10f;

// Dividing by a tiny length would blow up rounding noise, so such vectors become exactly zero and
// callers can compare with Vec3{}.
template <class Vector>
Vector unitOrZero(Vector v) {
  const float length = glm::length(v);
  return length > kfTiny ? v / length : Vector{0};
}

}  // namespace

Vec2 Normalised(Vec2 v) { return unitOrZero(v); }
Vec3 Normalised(Vec3 v) { return unitOrZero(v); }

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation, so b is negated when it points away from a; otherwise the
  // blend would go the long way round.
  return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

// The arc tangent stays exact for the small angles that the arc cosine rounds away.
float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kfRadToDeg; }

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalised(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kfDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kfDegToRad;
  // The rightmost factor turns first.
  return glm::angleAxis(radians.y, kvUp) * glm::angleAxis(radians.x, kvRight) *
         glm::angleAxis(radians.z, kvForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The length of two entries that both carry the cosine of the pitch, so it is never negative and
  // the pitch lands in [-90, 90] before wrapping: -30 is returned as 330.
  const float cosPitch = std::hypot(m[0][1], m[1][1]);
  Vec3 radians{std::atan2(-m[2][1], cosPitch), 0, 0};
  if (cosPitch > 1e-4f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = radians * kfRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalised(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalised(Cross(up, z));
  // `up` may be zero or parallel to `forward`; world up is tried next, and if that is parallel
  // too, +x serves.
  if (x == Vec3{}) x = Normalised(Cross(kvUp, z));
  if (x == Vec3{}) x = kvRight;
  return glm::quat_cast(glm::mat3{x, Cross(z, x), z});
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4{m[0] * scale.x, 0}, Vec4{m[1] * scale.y, 0}, Vec4{m[2] * scale.z, 0}, Vec4{position, 1}};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2{x, y}); }

}  // namespace Engine
