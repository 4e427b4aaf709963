/*
 * Evaluates a Bezier curve by parameter or by x, and lines up two curves at a shared joint. The
 * point vector keeps its full size; miCurrentPointCount says how many entries are in use.
 * EvaluateForX searches by calling EvaluateFromMu repeatedly, and ColineateBeziers joins the ends
 * before it places the points beside them.
 */
#include "foundation/math/bezier2.h"

namespace Common {

bool Bezier2::AddControlPoint(Vector2Double point) {
  if (miCurrentPointCount == std::ssize(maPoints)) return false;
  maPoints[size_t(miCurrentPointCount++)] = point;
  return true;
}

bool Bezier2::EditPointAtIndex(int index, Vector2Double newPoint) {
  if (has(index)) maPoints[size_t(index)] = newPoint;
  return has(index);
}

Vector2Double Bezier2::EvaluateFromMu(double mu) const {
  if (pointCount() < 2) return GetLastPoint();
  std::vector level(maPoints.begin(), maPoints.begin() + pointCount());
  // De Casteljau's scheme: each pass blends neighbours and drops one point. At mu = 0.5, x values
  // 0, 1, 4 become 0.5, 2.5 and then 1.5. Writing in place works because level[i + 1] is read
  // before it is replaced.
  for (; level.size() > 1; level.pop_back()) {
    for (size_t i = 0; i + 1 < level.size(); ++i) level[i] = Vector2Double::Lerp(level[i], level[i + 1], mu);
  }
  return level.front();
}

Vector2Double Bezier2::EvaluateForX(double x, float tolerancePerc, int maxIterations) const {
  if (pointCount() < 2) return GetLastPoint();
  Vector2Double lower = GetPointAtIndex(0), upper = GetLastPoint();
  const double tolerance = tolerancePerc * (upper.x - lower.x);
  // The first guess treats the curve as its chord; later ones halve the bracket.
  double muLow = 0, muHigh = 1, mu = (x - lower.x) / (upper.x - lower.x);
  for (int i = 0; i < maxIterations; ++i, mu = (muLow + muHigh) / 2) {
    const Vector2Double point = EvaluateFromMu(mu);
    // A direct hit narrows neither side, and the chord between them may be far from the curve.
    if (point.x == x) return point;
    if (MathHelper::IsBetween(point.x, lower.x, x)) {
      lower = point;
      muLow = mu;
    } else if (MathHelper::IsBetween(point.x, upper.x, x)) {
      upper = point;
      muHigh = mu;
    } else {
      // The point lies outside the bracket, so it cannot narrow it; the last bracket is used.
      break;
    }
    if (std::abs(x - point.x) < tolerance) break;
  }
  return Vector2Double::Lerp(lower, upper, (x - lower.x) / (upper.x - lower.x));
}

void Bezier2::join(Bezier2& bezier0, Bezier2& bezier1, float weight0, float weight1) {
  const Vector2Double end = bezier0.GetLastPoint(), start = bezier1.GetPointAtIndex(0);
  if (Vector2Double::Compare(end, start)) return;
  // Weights 1 and 3 put the joint a quarter of the way from end to start.
  const Vector2Double joint = end + (start - end) * (weight0 / (weight0 + weight1));
  bezier0.EditLastPoint(joint);
  bezier1.EditPointAtIndex(0, joint);
}

void Bezier2::ColineateBeziers(Bezier2& bezier0, Bezier2& bezier1, const RectDouble& rect, float tension0,
                               float tension1, bool constrain) {
  const int count = bezier0.pointCount();
  // Each curve needs three points, as a missing one would read as (0, 0) and bend the direction.
  const Vector2Double p0 = bezier0.GetPointAtIndex(count - 3), q2 = bezier1.GetPointAtIndex(2);
  join(bezier0, bezier1, tension0, tension1);
  const Vector2Double p2 = bezier0.GetLastPoint(), q0 = bezier1.GetPointAtIndex(0);

  // Opposite signs mean a peak or trough: heights 0, 5, 2 give 5 * -3.
  const bool isLevel = constrain && (p2.y - p0.y) * (q2.y - q0.y) < 0;
  const Vector2Double direction =
      Vector2Double{q2.x - p0.x, isLevel ? 0 : q2.y - p0.y} / (tension0 + tension1);
  // Both points lie on one line through the joint, which makes it smooth. An x gap of 8 with
  // tensions 1 and 3 puts them 2 before and 6 after it.
  Vector2Double p1 = p2 - direction * tension0, q1 = q0 + direction * tension1;
  if (isLevel) {
    p1.x = std::max(p1.x, rect.x);
    q1.x = std::min(q1.x, rect.x + rect.width);
  } else if (constrain) {
    // Clipping along the line to the joint keeps the shared direction.
    p1 = ClipToRect(rect, p1, p2);
    q1 = ClipToRect(rect, q1, q0);
  }
  bezier0.EditPointAtIndex(count - 2, p1);
  bezier1.EditPointAtIndex(1, q1);
}

Vector2Double Bezier2::ClipToRect(const RectDouble& rect, Vector2Double pointToClip, Vector2Double origin) {
  const Vector2Double direction = pointToClip - origin;
  const auto clip = [&](double Vector2Double::*axis, double low, double high) {
    // A line parallel to these edges never crosses them, and dividing by 0 is avoided.
    if (direction.*axis == 0) return;
    const auto crossing = [&](double edge) {
      return origin + direction * ((edge - origin.*axis) / direction.*axis);
    };
    if (pointToClip.*axis < low) pointToClip = crossing(low);
    if (pointToClip.*axis > high) pointToClip = crossing(high);
  };
  clip(&Vector2Double::x, rect.x, rect.x + rect.width);
  // Tests the point already clipped in x. In a square from 0 to 10 with origin (5, 5), (15, 25)
  // becomes (10, 15), then (7.5, 10).
  clip(&Vector2Double::y, rect.y, rect.y + rect.height);
  return pointToClip;
}

}  // namespace Common
