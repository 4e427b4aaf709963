// Vectors, rotations and matrices in the engine's space: left-handed, +x right, +y up, +z forward.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalars.h"

namespace Engine {

// Default-constructed vectors are zero; default-constructed rotations and matrices are the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // The constructor takes (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr Vec3 kvRight{1, 0, 0};
inline constexpr Vec3 kvUp{0, 1, 0};
inline constexpr Vec3 kvForward{0, 0, 1};

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

// A zero vector stays zero.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);

// Interpolation clamps t to [0, 1].
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Quat Lerp(Quat a, Quat b, float t);  // Normalised, along the shorter arc.

// The unsigned angle between two directions in degrees; 0 if either is zero.
float AngleBetween(Vec3 a, Vec3 b);

// Degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward` and +y as near to `up` as it can. A zero `forward` gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kvUp);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
inline Vec3 MultiplyVector(const Mat4& m, Vec3 v) {
  return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}
inline Vec3 MultiplyPoint(const Mat4& m, Vec3 p) { return MultiplyVector(m, p) + Vec3(m[3]); }

// Smooth noise in about [0, 1]; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace Engine
