/*
 * Damps, remaps, interpolates and wraps plain numbers, and turns angles into sizes. Where float
 * and double versions both exist here, they share one template and so one formula. No state is
 * kept; Wrap and DeltaAngleInDegreesAdjustInputs write back to their arguments.
 */
#include "foundation/math/math_helper.h"

#include "foundation/math/interpolation.h"

namespace Common::MathHelper {
namespace {

template <class T>
T remap(T x, T a, T b, T c, T d) {
  // Expects a < b, while c and d may fall: 5 in 0..10 onto 100..0 gives 50.
  if (x < a) return c;
  if (x > b) return d;
  return c + (x - a) / (b - a) * (d - c);
}

template <class T>
T sizeFromAngularDiameter(T degrees, T distance) {
  return 2 * std::tan(degrees / 2 * T(DegToRad)) * distance;
}

double toSignedAngle(double degrees) {
  // fmod keeps the sign of its input, so one correction is enough: 270 becomes -90, while 180 and
  // -180 both stay.
  const double angle = std::fmod(degrees, 360);
  return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

}  // namespace

float DampenWithLimit(float value, float dampenValue, float limit) {
  const float magnitude = std::abs(value);
  return Sign(value) * (magnitude > dampenValue ? std::min(limit, magnitude - dampenValue) : 0);
}

float DampenWithLimitTested(float value, float dampenValue, float limit, float testValue) {
  return DampenWithLimit(value, testValue == 0 ? dampenValue : 0, limit);
}

double Remap(double x, double a, double b, double c, double d) { return remap(x, a, b, c, d); }

float Remapf(float x, float a, float b, float c, float d) { return remap(x, a, b, c, d); }

float Remapf(float x, Range inputRange, Range outputRange) {
  return remap(x, inputRange.start(), inputRange.end(), outputRange.start(), outputRange.end());
}

float CosineInterpolatef(float y1, float y2, float mu) { return Interpolation::Cosine(y1, y2, mu); }

float HermiteInterpolatef(float v0, float v1, float v2, float v3, float x) {
  const float x2 = x * x, x3 = x2 * x;
  return (2 * x3 - 3 * x2 + 1) * v1 + (3 * x2 - 2 * x3) * v2 + (x3 - 2 * x2 + x) * v0 + (x3 - x2) * v3;
}

void Wrap(double& value, double min, double max) {
  // The remainder is negative for a value below min, hence the added span: -30 in 0..360 becomes
  // 330.
  const double remainder = std::fmod(value - min, max - min);
  value = remainder + min + (remainder < 0 ? max - min : 0);
}

double ToAngle(double value) {
  Wrap(value, 0, 360);
  // A tiny negative value plus 360 can round to 360 itself.
  return value == 360 ? 0 : value;
}

double DeltaAngleInDegreesAdjustInputs(double& angleFrom, double& angleTo) {
  angleFrom = toSignedAngle(angleFrom);
  angleTo = toSignedAngle(angleTo);
  const double difference = angleTo - angleFrom;
  // Both angles are now within -180..180, so one extra turn suffices: 170 to -170 differs by -340,
  // angleTo becomes 190 and the result is 20.
  if (difference > 180) angleFrom += 360;
  if (difference < -180) angleTo += 360;
  return angleTo - angleFrom;
}

double SizeFromAngularDiameterDegrees(double angularDiameter, double distance) {
  return sizeFromAngularDiameter(angularDiameter, distance);
}

float SizeFromAngularDiameterDegreesf(float angularDiameter, float distance) {
  return sizeFromAngularDiameter(angularDiameter, distance);
}

}  // namespace Common::MathHelper
