// Scalar helpers. Angles are in degrees, except the radians of Asine and Acose.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

#include "foundation/math/range.h"

namespace Common::MathHelper {

inline constexpr double DegToRad = 0.017453292519943295;
inline constexpr double RadToDeg = 57.29577951308232;
// The float nearest RadToDeg, for angles worked out in single precision. The engine's 180 / kfPi is a step
// below it, because kfPi is a little over pi.
inline constexpr float kfDegreesPerRadian = 57.29578f;
static_assert(kfDegreesPerRadian == float(RadToDeg));
inline constexpr double GOLDEN_RATIO = 1.618033988749895;
inline constexpr double INVERSE_GOLDEN_RATIO = 0.6180339887498948;

// Takes dampenValue off the magnitude and caps what is left.
float DampenWithLimit(float value, float dampenValue, float limit);
// Dampens only while testValue is 0; always caps.
float DampenWithLimitTested(float value, float dampenValue, float limit, float testValue);

// Maps a..b onto c..d, giving c below a and d above b.
double Remap(double x, double a, double b, double c, double d);
float Remapf(float x, float a, float b, float c, float d);
float Remapf(float x, Range inputRange, Range outputRange);

float CosineInterpolatef(float y1, float y2, float mu);
// From v1 with slope v0 at x = 0, to v2 with slope v3 at x = 1.
float HermiteInterpolatef(float v0, float v1, float v2, float v3, float x);

inline bool IsWithinTolerance(double value1, double value2, double epsilon) {
  return std::abs(value1 - value2) < epsilon;
}
inline bool IsWithinTolerancef(float value1, float value2, float epsilon) {
  return std::abs(value1 - value2) < epsilon;
}
// Strictly, whichever of a and b is larger.
constexpr bool IsBetween(double x, double a, double b) { return std::min(a, b) < x && x < std::max(a, b); }

constexpr double Clamp(double value, double min, double max) {
  return value < min ? min : value > max ? max : value;
}
// Clamps t to [0, 1].
constexpr double Lerp(double from, double to, double t) { return from + (to - from) * Clamp(t, 0, 1); }
void Wrap(double& value, double min, double max);

// Into [0, 360).
double ToAngle(double value);
// The shortest turn. Both angles are rewritten so that their plain difference is that turn.
double DeltaAngleInDegreesAdjustInputs(double& angleFrom, double& angleTo);

double SizeFromAngularDiameterDegrees(double angularDiameter, double distance);
float SizeFromAngularDiameterDegreesf(float angularDiameter, float distance);
// Measured from one edge, so it is not the exact inverse of the two above.
template <std::floating_point T>
T AngularDiameterDegrees(T diameter, T distance) {
  return std::atan(diameter / distance) * T(RadToDeg);
}

// Safe against rounding that leaves [-1, 1].
template <std::floating_point T>
T Asine(T sin) {
  return std::asin(std::clamp<T>(sin, -1, 1));
}
template <std::floating_point T>
T Acose(T cos) {
  return std::acos(std::clamp<T>(cos, -1, 1));
}

}  // namespace Common::MathHelper
