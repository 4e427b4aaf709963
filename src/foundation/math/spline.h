// Curves through a list of points. The parameter runs over [0, 1), a segment for each point: the last one
// closes a looped curve, and on an open one swings out from the last point and back. A parameter outside
// that, or too few points, throws IndexOutOfRangeError.
#pragma once

#include <span>

#include "foundation/math/vector_double.h"

namespace Common::Spline {

// A cubic Hermite spline. A segment's tangents are the chords between its ends' neighbours, times the
// tensions; with autoTension those are worked out from the lengths of the segments instead.
Vector3Double EvaluateSplineWithSeperateTensions(std::span<const Vector3Double> controlPoints,
                                                 double tension1, double tension2, bool looped,
                                                 bool autoTension, double parameter);
Vec3 EvaluateSplineWithSeperateTensions(std::span<const Vec3> controlPoints, int controlPointCount,
                                        float tension1, float tension2, bool looped, bool autoTension,
                                        float parameter);

Vector3Double EvaluateSplineWithAutoTension(std::span<const Vector3Double> controlPoints, bool looped,
                                            double parameter);
Vec3 EvaluateSplineWithAutoTension(std::span<const Vec3> controlPoints, bool looped, float parameter);
Vec3 EvaluateSplineWithAutoTension(std::span<const Vec3> controlPoints, int controlPointCount, bool looped,
                                   float parameter);

Vec3 EvaluateCatmullRomSpline(std::span<const Vec3> controlPoints, int controlPointCount, bool looped,
                              float parameter);
Vec3 EvaluateCubicSpline(std::span<const Vec3> controlPoints, bool looped, float parameter);

}  // namespace Common::Spline
