// A flat Bezier curve with room for a fixed number of control points. A point that it lacks reads as (0, 0),
// and a change that cannot be made answers false.
#pragma once

#include <vector>

#include "foundation/math/geometry.h"
#include "foundation/math/vector_double.h"

namespace Common {

class Bezier2 {
 public:
  explicit Bezier2(int pointCount) : maPoints(size_t(std::max(pointCount, 0))) {}

  int pointCount() const { return miCurrentPointCount; }
  bool AddControlPoint(Vector2Double point);
  void ClearAllControlPoints() { miCurrentPointCount = 0; }
  Vector2Double GetPointAtIndex(int index) const {
    return has(index) ? maPoints[size_t(index)] : Vector2Double{};
  }
  bool EditPointAtIndex(int index, Vector2Double newPoint);
  Vector2Double GetLastPoint() const { return GetPointAtIndex(pointCount() - 1); }
  bool EditLastPoint(Vector2Double newLastPoint) { return EditPointAtIndex(pointCount() - 1, newLastPoint); }

  // Clamps mu to [0, 1].
  Vector2Double EvaluateFromMu(double mu) const;
  // By bisection, until within tolerancePerc (a fraction) of the curve's width.
  Vector2Double EvaluateForX(double x, float tolerancePerc, int maxIterations) const;

  // Makes the first curve run smoothly into the second. With `constrain`, the control points beside the
  // joint stay in the rectangle, and a peak or trough at the joint is level.
  static void ColineateBeziers(Bezier2& bezier0, Bezier2& bezier1, const RectDouble& rect, float tension0,
                               float tension1, bool constrain);
  // Pulls the point back towards the origin until it is in the rectangle.
  static Vector2Double ClipToRect(const RectDouble& rect, Vector2Double pointToClip, Vector2Double origin);

 private:
  bool has(int index) const { return index >= 0 && index < miCurrentPointCount; }
  static void join(Bezier2& bezier0, Bezier2& bezier1, float weight0, float weight1);

  int miCurrentPointCount = 0;
  std::vector<Vector2Double> maPoints;
};

}  // namespace Common
