/*
 * Evaluates smooth curves through control points. segmentAt turns the parameter into four
 * neighbouring points and a fraction, and is where bad input throws; hermite or the plain cubic
 * then blends them. The public spline functions differ mainly in where the tensions come from, and
 * most end in EvaluateSplineWithSeperateTensions. No state is kept between calls, so each one
 * finds its segment afresh.
 */
#include "foundation/math/spline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/errors.h"

namespace Common::Spline {
namespace {

// From p1 at t = 0 to p2 at t = 1.
template <class Vector, class Real>
struct Segment {
  // The curve runs from p1 to p2; p0 and p3 only shape the tangents.
  Vector p0, p1, p2, p3;
  Real t;
};

// The count need not be the array's length: only a read outside the array fails.
template <class Vector, class Real>
Segment<Vector, Real> segmentAt(std::span<const Vector> points, int count, bool looped, Real parameter) {
  // With 4 points, 0.6 scales to 2.4: the segment starts at point 2 with t = 0.4.
  const Real scaled = Real(count) * parameter;
  // Past this (or not a number) the segment's first point is beyond any array.
  constexpr Real kLargest = Real(1 << 30);
  // Written as a negated comparison so that NaN fails too. It has to come before the cast to
  // int64_t, which is undefined for NaN and for values that do not fit.
  if (!(std::abs(scaled) < kLargest)) throw IndexOutOfRangeError("the spline has no segment there");
  const int64_t first = int64_t(std::floor(scaled)), last = int64_t(count) - 1;
  // On an open curve the neighbours stop at the ends. With 4 points and first = 3, next and after
  // are both 3, so p1, p2 and p3 coincide.
  int64_t before = std::max<int64_t>(0, first - 1), next = std::min(last, first + 1),
          after = std::min(last, first + 2);
  if (looped) {
    if (first - 1 < 0) before = last;
    // In a loop of 4, first = 3 continues to points 0 and 1, while first = 2 needs only its after
    // point wrapped to 0.
    if (first + 1 == count) {
      next = 0;
      after = 1;
    } else if (first + 2 == count) {
      after = 0;
    }
  }
  const auto point = [&](int64_t index) {
    // Checked against the real array, not count. An index of -1, from a negative parameter or a
    // zero count, fails here as well.
    if (index < 0 || index >= std::ssize(points)) {
      throw IndexOutOfRangeError(fmt::format("the spline has no point {}", index));
    }
    return points[size_t(index)];
  };
  // Braces read them in this order.
  return {point(before), point(first), point(next), point(after), scaled - Real(first)};
}

// One name for both vector types lets hermite serve either precision.
float distance(Vec3 a, Vec3 b) { return Length(a - b); }
double distance(Vector3Double a, Vector3Double b) { return a.Distance(b); }

template <class Vector, class Real>
Vector hermite(const Segment<Vector, Real>& segment, Real tension1, Real tension2, bool autoTension) {
  const auto& [p0, p1, p2, p3, t] = segment;
  if (autoTension) {
    const Real m1 = distance(p1, p0), m2 = distance(p2, p1), m3 = distance(p3, p2);
    // Keeps both divisors below above zero. m1 may still be 0, as in the first segment of an open
    // curve, and then tension1 is 0 and the curve starts with no tangent.
    const bool isDegenerate = m2 == 0 || m3 == 0;
    // Uneven spacing weakens the tangent: lengths 2, 4 and 4 give tensions 0.5 and 1.
    tension1 = isDegenerate ? 1 : std::min(m1, m2) / std::max(m1, m2);
    tension2 = isDegenerate ? 1 : std::min(m2, m3) / std::max(m2, m3);
  }
  const Real t2 = t * t, t3 = t2 * t;
  // At t = 0 only the weight of p1 is left, at t = 1 only that of p2, so neighbouring segments
  // meet whatever the tensions.
  return p1 * (2 * t3 - 3 * t2 + 1) + p2 * (3 * t2 - 2 * t3) + (p2 - p0) * ((t3 - 2 * t2 + t) * tension1) +
         (p3 - p1) * ((t3 - t2) * tension2);
}

}  // namespace

Vector3Double EvaluateSplineWithSeperateTensions(std::span<const Vector3Double> controlPoints,
                                                 double tension1, double tension2, bool looped,
                                                 bool autoTension, double parameter) {
  return hermite(segmentAt(controlPoints, int(controlPoints.size()), looped, parameter), tension1, tension2,
                 autoTension);
}

Vec3 EvaluateSplineWithSeperateTensions(std::span<const Vec3> controlPoints, int controlPointCount,
                                        float tension1, float tension2, bool looped, bool autoTension,
                                        float parameter) {
  return hermite(segmentAt(controlPoints, controlPointCount, looped, parameter), tension1, tension2,
                 autoTension);
}

Vector3Double EvaluateSplineWithAutoTension(std::span<const Vector3Double> controlPoints, bool looped,
                                            double parameter) {
  // The two zeros are never used, as autoTension replaces them.
  return EvaluateSplineWithSeperateTensions(controlPoints, 0, 0, looped, true, parameter);
}

Vec3 EvaluateSplineWithAutoTension(std::span<const Vec3> controlPoints, bool looped, float parameter) {
  return EvaluateSplineWithAutoTension(controlPoints, int(controlPoints.size()), looped, parameter);
}

Vec3 EvaluateSplineWithAutoTension(std::span<const Vec3> controlPoints, int controlPointCount, bool looped,
                                   float parameter) {
  return EvaluateSplineWithSeperateTensions(controlPoints, controlPointCount, 0, 0, looped, true, parameter);
}

Vec3 EvaluateCatmullRomSpline(std::span<const Vec3> controlPoints, int controlPointCount, bool looped,
                              float parameter) {
  // Half of the chord between the neighbours is the usual Catmull-Rom tangent.
  return EvaluateSplineWithSeperateTensions(controlPoints, controlPointCount, 0.5f, 0.5f, looped, false,
                                            parameter);
}

// The plain cubic through four points, which has the whole chords as its tangents.
Vec3 EvaluateCubicSpline(std::span<const Vec3> controlPoints, bool looped, float parameter) {
  const auto [y0, y1, y2, y3, mu] = segmentAt(controlPoints, int(controlPoints.size()), looped, parameter);
  // a1 subtracts a0 so that at mu = 1 the terms add up to exactly y2.
  const Vec3 a0 = y3 - y2 - y0 + y1, a1 = y0 - y1 - a0, a2 = y2 - y0;
  const float mu2 = mu * mu;
  return a0 * mu * mu2 + a1 * mu2 + a2 * mu + y1;
}

}  // namespace Common::Spline
