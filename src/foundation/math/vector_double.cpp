/*
 * Turns, compares, hashes and prints double-precision vectors. The three Rotate methods share one
 * plane rotation and differ in the axes they pass. Equals and GetHashCode rest on isSame and
 * hashOf, which must agree on what counts as equal, so change them together.
 */
#include "foundation/math/vector_double.h"

#include <fmt/core.h>

#include <bit>
#include <limits>

namespace Common {
namespace {

// Turns the first axis towards the second.
void rotate(double& first, double& second, double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  // Held back because the next line still needs the old first.
  const double turned = first * c - second * s;
  second = first * s + second * c;
  first = turned;
}

bool isSame(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

int32_t hashOf(double value) {
  // Values that are the same hash alike: both zeros, and every NaN.
  const double plain = std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value + 0.0;
  const auto bits = std::bit_cast<uint64_t>(plain);
  // Folds the high half into the low one, so both affect the 32-bit result.
  return int32_t(bits ^ bits >> 32);
}

}  // namespace

Vector3Double Vector3Double::MakeOnSphere(double ra, double dec) {
  ra *= MathHelper::DegToRad;
  dec *= MathHelper::DegToRad;
  return {std::sin(ra) * std::cos(dec), std::sin(dec), std::cos(ra) * std::cos(dec)};
}

Vector3Double operator*(Quat quat, Vector3Double vec) {
  const Vector3Double axis{quat.x, quat.y, quat.z};
  // Rotates without building a matrix. For a half turn about z, (1, 0, 0) gives twice = (0, 2, 0),
  // and the last cross product adds (-2, 0, 0), leaving (-1, 0, 0).
  const Vector3Double twice = Vector3Double::Cross(axis, vec) * 2;
  return vec + twice * quat.w + Vector3Double::Cross(axis, twice);
}

bool Vector3Double::Equals(Vector3Double other) const {
  return isSame(x, other.x) && isSame(y, other.y) && isSame(z, other.z);
}

// The shifts bind tighter than ^, and make the order of the components count.
int32_t Vector3Double::GetHashCode() const { return hashOf(x) ^ hashOf(y) << 2 ^ hashOf(z) >> 2; }

void Vector3Double::RotateX(double radians) { rotate(y, z, radians); }
// Passing z before x turns +z towards +x, the direction in which ra grows in MakeOnSphere.
void Vector3Double::RotateY(double radians) { rotate(z, x, radians); }
void Vector3Double::RotateZ(double radians) { rotate(x, y, radians); }

std::string Vector3Double::ToString() const { return fmt::format("({:.3f}, {:.3f}, {:.3f})", x, y, z); }
std::string Vector3Double::ToStringPrecise() const {
  return fmt::format("({:.16f}, {:.16f}, {:.16f})", x, y, z);
}

}  // namespace Common
