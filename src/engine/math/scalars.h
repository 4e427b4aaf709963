// Single-precision scalar helpers.
#pragma once

#include <cmath>
#include <numbers>

namespace Engine {

inline constexpr float kfPi = std::numbers::pi_v<float>;
inline constexpr float kfDegToRad = kfPi / 180;
inline constexpr float kfRadToDeg = 180 / kfPi;

constexpr float Clamp(float x, float low, float high) { return x < low ? low : x > high ? high : x; }
constexpr float Clamp01(float x) { return Clamp(x, 0, 1); }
// The sign of 0 is +1.
constexpr float Sign(float x) { return x < 0 ? -1.0f : 1.0f; }
// Clamps t to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Where x lies between a and b, in [0, 1]; 0 if they are equal.
constexpr float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

// Wraps x into [0, length).
inline float Repeat(float x, float length) {
  const float wrapped = x - std::floor(x / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
// The shortest turn from one angle to another, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

}  // namespace Engine
