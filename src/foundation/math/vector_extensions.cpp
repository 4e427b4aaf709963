/*
 * Turns angles in degrees into directions and back. ExtractYaw and ExtractPitch recover the angles
 * given to MakeOnSphere; the other two spherical builders lay out their axes differently, so their
 * angles can't be mixed with these.
 */
#include "foundation/math/vector_extensions.h"

#include <fmt/core.h>

#include "foundation/math/math_helper.h"

namespace Common {
namespace {
float sine(float degrees) { return std::sin(degrees * kfDegToRad); }
float cosine(float degrees) { return std::cos(degrees * kfDegToRad); }
}  // namespace

Vec2 Vector2Extensions::Rotate(Vec2 v, float degrees) {
  const float s = sine(degrees), c = cosine(degrees);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace Vector3Extensions {

Vec3 SphericalToEuler(float ra, float dec) {
  return {cosine(ra) * sine(dec), cosine(dec), sine(ra) * sine(dec)};
}

Vec3 MakeOnSphere(float ra, float dec) {
  return {sine(ra) * cosine(dec), sine(dec), cosine(ra) * cosine(dec)};
}

Vec3 MakeFromSpherical(float inRa, float inDec, float r) {
  const float a = -inRa, b = 180 - (inDec + 90);
  return {-(cosine(a) * r) * sine(b), cosine(b) * r, sine(a) * r * sine(b)};
}

Vec3 SlerpNormalised(Vec3 v0, Vec3 v1, float mu) {
  // The unit vector at right angles to v0, in the plane of both and on v1's side. For inputs 90
  // degrees apart, mu 0.5 turns v0 by 45 degrees towards it.
  Vec3 across = Normalised(Cross(Normalised(Cross(v0, v1)), v0));
  if (Dot(across, v1) < 0) across = -across;
  const float angle = MathHelper::Acose(Dot(v0, v1)) * mu;
  return v0 * std::cos(angle) + across * std::sin(angle);
}

float ExtractPitch(Vec3 v) {
  // The hypotenuse is never negative, so the clamp only trims rounding at the poles.
  return Clamp(std::atan2(v.y, std::hypot(v.x, v.z)) * MathHelper::kfDegreesPerRadian, -90, 90);
}

std::string ToString(Vec3 v, int decimalPlaces) {
  return fmt::format("({0:.{3}f}, {1:.{3}f}, {2:.{3}f})", v.x, v.y, v.z, decimalPlaces);
}

}  // namespace Vector3Extensions
}  // namespace Common
