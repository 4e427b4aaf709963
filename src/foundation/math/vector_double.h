// Vectors in double precision, for work that single precision is too coarse for. Nothing here fails: a
// division by zero gives infinities or NaN.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vectors.h"
#include "foundation/math/math_helper.h"

namespace Common {

struct Vector2Double {
  double x = 0, y = 0;

  static constexpr Vector2Double zero() { return {}; }

  constexpr Vector2Double operator+(Vector2Double v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2Double operator-(Vector2Double v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2Double operator*(double m) const { return {x * m, y * m}; }
  constexpr Vector2Double operator/(double d) const { return {x / d, y / d}; }
  double magnitude() const { return std::sqrt(x * x + y * y); }

  // Clamps t to [0, 1].
  static constexpr Vector2Double Lerp(Vector2Double from, Vector2Double to, double t) {
    return from + (to - from) * MathHelper::Clamp(t, 0, 1);
  }
  // Whether they are exactly equal.
  static constexpr bool Compare(Vector2Double v1, Vector2Double v2) { return v1.x == v2.x && v1.y == v2.y; }
};

struct Vector3Double {
  double x = 0, y = 0, z = 0;

  constexpr Vector3Double() = default;
  constexpr Vector3Double(double inX, double inY, double inZ) : x(inX), y(inY), z(inZ) {}
  constexpr explicit Vector3Double(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
  constexpr explicit operator Vec3() const { return {x, y, z}; }

  static constexpr Vector3Double zero() { return {}; }
  static constexpr Vector3Double right() { return {1, 0, 0}; }
  static constexpr Vector3Double left() { return {-1, 0, 0}; }
  static constexpr Vector3Double up() { return {0, 1, 0}; }
  static constexpr Vector3Double down() { return {0, -1, 0}; }
  static constexpr Vector3Double forward() { return {0, 0, 1}; }
  static constexpr Vector3Double back() { return {0, 0, -1}; }
  // In degrees: dec counts up from the horizon, and ra from +z towards +x.
  static Vector3Double MakeOnSphere(double ra, double dec);

  // Every index but 1 and 2 is x.
  constexpr double& operator[](int index) { return index == 1 ? y : index == 2 ? z : x; }
  constexpr double operator[](int index) const { return index == 1 ? y : index == 2 ? z : x; }

  constexpr Vector3Double operator+(Vector3Double v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3Double operator+(Vec3 v) const { return *this + Vector3Double{v}; }
  friend constexpr Vector3Double operator+(Vec3 lhs, Vector3Double rhs) { return rhs + lhs; }
  constexpr Vector3Double operator-(Vector3Double v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3Double operator-() const { return {-x, -y, -z}; }
  constexpr Vector3Double operator*(double mu) const { return {x * mu, y * mu, z * mu}; }
  constexpr Vector3Double operator/(double div) const { return {x / div, y / div, z / div}; }
  // The rotation is used as given, not normalised.
  friend Vector3Double operator*(Quat quat, Vector3Double vec);

  // Within about 1e-5 of each other.
  constexpr bool operator==(const Vector3Double& v) const { return SqrMagnitude(*this - v) < 9.99999944e-11; }
  // Exact, and NaN equals NaN. The hash goes with this, not with ==.
  bool Equals(Vector3Double other) const;
  int32_t GetHashCode() const;

  static constexpr double Dot(Vector3Double lhs, Vector3Double rhs) {
    return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z;
  }
  static constexpr Vector3Double Cross(Vector3Double l, Vector3Double r) {
    return {l.y * r.z - l.z * r.y, l.z * r.x - l.x * r.z, l.x * r.y - l.y * r.x};
  }
  // Clamps t to [0, 1].
  static constexpr Vector3Double Lerp(Vector3Double from, Vector3Double to, double t) {
    return from + (to - from) * MathHelper::Clamp(t, 0, 1);
  }
  static constexpr double SqrMagnitude(Vector3Double v) { return Dot(v, v); }
  constexpr double sqrMagnitude() const { return SqrMagnitude(*this); }
  double magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3Double normalized() const { return *this / magnitude(); }
  void Normalize() { *this = normalized(); }
  double Distance(Vector3Double vec) const { return (*this - vec).magnitude(); }
  // In radians; NaN with a zero vector.
  double Angle(Vector3Double vec) const {
    return MathHelper::Acose(Dot(*this, vec) / (magnitude() * vec.magnitude()));
  }

  // In degrees: the inverse of MakeOnSphere.
  double ExtractYaw() const { return std::atan2(x, z) * MathHelper::RadToDeg; }
  double ExtractPitch() const { return std::atan2(y, std::sqrt(x * x + z * z)) * MathHelper::RadToDeg; }

  void RotateX(double radians);
  void RotateY(double radians);
  void RotateZ(double radians);

  std::string ToString() const;
  std::string ToStringPrecise() const;
};

}  // namespace Common
