/*
 * Checks the double-precision vectors and matrices, the splines, the quadratic Bezier curves and
 * the separated-field reader against values worked out by hand. Most tests are pure arithmetic on
 * local values, so they share no state and can run in any order. The two macros compare positions
 * by the length of the difference, which lets float and double results be judged with one small
 * tolerance each.
 */
#include <gtest/gtest.h>

#include "foundation/math/bezier2.h"
#include "foundation/math/data_string.h"
#include "foundation/math/matrix_double.h"
#include "foundation/math/matrix_helper.h"
#include "foundation/math/spline.h"

namespace {

using namespace Common;
using V3 = Vector3Double;

constexpr double kdQuarterTurn = std::numbers::pi / 2;

#define EXPECT_AT(actual, ...) EXPECT_LT(Length(Vec3(actual) - Vec3{__VA_ARGS__}), 1e-5f)
#define EXPECT_AT_2D(actual, ...) EXPECT_LT(((actual)-Vector2Double{__VA_ARGS__}).magnitude(), 1e-4)

Bezier2 curve(std::initializer_list<Vector2Double> points) {
  Bezier2 bezier{int(points.size())};
  for (const Vector2Double point : points) bezier.AddControlPoint(point);
  return bezier;
}

TEST(DoubleVectors, CompareIndexAndPrint) {
  V3 v{1, 2.5, -3};
  // Operator == is tolerant while Equals is exact: a gap of 1e-6 still counts as equal, a gap of
  // 1e-4 does not.
  const V3 near = v + V3{1e-6, 0, 0};
  EXPECT_TRUE(v == near && !v.Equals(near) && v != v + Vec3(1e-4f, 0, 0));
  // Equals takes NaN as equal to NaN and -0.0 as equal to 0, so the hashes of the two zeros must
  // agree as well.
  EXPECT_TRUE(V3(NAN, 0, 0).Equals({NAN, -0.0, 0}));
  EXPECT_EQ(V3::zero().GetHashCode(), (-V3::zero()).GetHashCode());
  // An index past z does not throw here; 9 lands in x, as the printed 4.000 shows.
  v[9] = 4;
  EXPECT_EQ(v.ToString(), "(4.000, 2.500, -3.000)");
  EXPECT_EQ(V3::Lerp(v, V3::up(), 2), V3::up());
}

TEST(DoubleVectors, MeasureAnglesEvenWhenParallel) {
  // Rounding can push the cosine of parallel vectors just past 1, where an arc cosine gives NaN.
  // Many directions are tried because only some of them round that way.
  for (int i = 1; i < 200; ++i) {
    const V3 v{0.1 * i, 0.3, 0.7};
    ASSERT_NEAR(v.Angle(v * 3), 0, 1e-7);
    ASSERT_NEAR(v.Angle(-v), std::numbers::pi, 1e-7);
  }
  EXPECT_TRUE(std::isnan(V3::up().Angle(V3::zero())));
  EXPECT_EQ(V3::MakeOnSphere(90, 0), V3::right());
  EXPECT_NEAR(V3::MakeOnSphere(-120, 35).ExtractYaw(), -120, 1e-9);
  EXPECT_NEAR(V3::MakeOnSphere(-120, 35).ExtractPitch(), 35, 1e-9);
}

TEST(DoubleVectors, TurnAsTheEngineDoesAndMatricesKeepTheirSigns) {
  const V3 start{1, 2, 3};
  V3 v = start;
  v.RotateZ(0.3);
  v.RotateX(0.5);
  v.RotateY(0.7);
  const Quat turn = Euler(Vec3{0.5f, 0.7f, 0.3f} * kfRadToDeg);
  EXPECT_AT(v, turn * Vec3(start));
  // Both exact-looking comparisons go through the tolerant ==, so rounding in the last digits is
  // allowed.
  EXPECT_EQ(turn * start, v);
  using M = Matrix4x4Double;
  // The rightmost matrix acts first, giving the same order as above: Z, X, Y. The X and Y matrices
  // need the negated angle, the Z matrix does not.
  EXPECT_EQ(M::CreateYRotation(-0.7) * M::CreateXRotation(-0.5) * M::CreateZRotation(0.3) * start, v);
}

TEST(Matrices, AreStoredByColumnAndAppendOnTheRight) {
  auto move = Matrix4x4Double::identity();
  move(0, 3) = 5;
  // Storage runs down the columns, so row 0, column 3 is 3 * 4 + 0 = 12. Only the flat index is
  // checked: (4, 2) is also 4 + 2 * 4 = 12 and passes, while (0, 4) gives 16 and throws.
  EXPECT_TRUE(move.m30 == 5 && move[12] == 5 && move(4, 2) == 5);
  EXPECT_THROW(move(0, 4), IndexOutOfRangeError);
  EXPECT_THROW(move[-1], IndexOutOfRangeError);
  EXPECT_EQ(Matrix4x4Double::CreateZRotation(kdQuarterTurn) * move * V3::zero(), V3(0, 5, 0));

  using namespace MatrixHelper;
  // The move is appended after the turn, so it runs along the turned axes: x = 1 comes out as y =
  // 1, and z = 3 is untouched.
  EXPECT_AT(Position(Translate(Yaw(Mat4{1}, 90), 1, 0, 3)), 0, 1, 3);
  EXPECT_AT(MultiplyPoint(TranslateRotate(Mat4{1}, 0, 2, 0, 90, 0, 0), kvForward), 1, 2, 0);
  EXPECT_AT(MultiplyPoint(CreateXRotationUsingRadians(kfPi / 2), kvUp), 0, 0, 1);
}

TEST(Splines, PassThroughTheirPointsAndLoop) {
  using namespace Spline;
  const Vec3 line[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  // The parameter is scaled by the number of points, even on an open curve: 0.375 * 4 = 1.5 is the
  // middle of segment 1.
  EXPECT_AT(EvaluateCatmullRomSpline(line, 4, false, 0.375f), 1.5f, 0, 0);
  // Segment 0 has no point before it, so its first point stands in: (9 * 0 + 9 * 1 - 0 - 2) / 16 =
  // 0.4375.
  EXPECT_AT(EvaluateCatmullRomSpline(line, 4, false, 0.125f), 0.4375f, 0, 0);
  // When looped, segment 3 runs from point 3 back to point 0: (27 + 0 - 2 - 1) / 16 = 1.5.
  EXPECT_AT(EvaluateCatmullRomSpline(line, 4, true, 0.875f), 1.5f, 0, 0);
  EXPECT_AT(EvaluateCatmullRomSpline(line, 2, false, 0.5f), 1, 0, 0);
  EXPECT_AT(EvaluateCubicSpline(line, false, 0.125f), 0.375f, 0, 0);
  for (const float outside : {-0.1f, 1.0f, NAN})
    EXPECT_THROW(EvaluateCubicSpline(line, false, outside), IndexOutOfRangeError);
  EXPECT_THROW(EvaluateCatmullRomSpline(std::span{line}.first(1), 1, true, 0), IndexOutOfRangeError);
  // A count beyond the points fails only where a point beyond them is read: at 0.1 segment 0 reads points 0
  // to 2, at 0.9 segment 4 reads point 4 first.
  EXPECT_AT(EvaluateCatmullRomSpline(line, 5, false, 0.1f), 0.4375f, 0, 0);
  EXPECT_THROW(EvaluateCatmullRomSpline(line, 5, false, 0.9f), IndexOutOfRangeError);
  EXPECT_AT(EvaluateCatmullRomSpline(line, 3, false, 1.0f), 3, 0, 0);

  // Long neighbours do not make a short segment overshoot; a segment of no length takes the whole chords.
  const V3 uneven[] = {{0, 0, 0}, {100, 0, 0}, {101, 0, 0}, {101, 0, 0}, {200, 0, 0}};
  // Segment 1 runs from 100 to 101 with 0 on both sides. Tangents cut to its length, 1 and -1,
  // give 100.5 + 2 / 8; the usual half chords would give about 113.
  EXPECT_NEAR(EvaluateSplineWithAutoTension(std::span{uneven}.first(3), true, 0.5).x, 100.75, 0.01);
  EXPECT_NEAR(EvaluateSplineWithAutoTension(uneven, false, 0.5).x, 101 + (1 - 99) / 8.0, 1e-9);
}

TEST(Beziers, FollowAParabola) {
  Bezier2 arch = curve({{0, 0}, {1, 2}, {2, 0}});
  // The helper sizes the curve to its points, so a fourth point is refused, and so is an edit at
  // index 3.
  EXPECT_FALSE(arch.AddControlPoint({}) || arch.EditPointAtIndex(3, {}));
  EXPECT_AT_2D(arch.EvaluateFromMu(0.5), 1, 1);
  EXPECT_AT_2D(arch.EvaluateFromMu(2), 2, 0);
  EXPECT_AT_2D(arch.EvaluateForX(1, 1e-6f, 40), 1, 1);
  // Here x is the square of the parameter, so 0.49 is reached at 0.7, where y = 0.21 + 0.49.
  EXPECT_AT_2D(curve({{0, 0}, {0, 0.5}, {1, 1}}).EvaluateForX(0.49, 1e-6f, 40), 0.49, 0.7);
  arch.ClearAllControlPoints();
  EXPECT_AT_2D(arch.EvaluateForX(1, 0, 1), 0, 0);
}

TEST(Beziers, JoinSmoothlyInsideARectangle) {
  const RectDouble box{0, 0, 10, 10};
  // The point is pulled back along the line to (5, 5): y = 10 is a sixth of the way out, so x = 5
  // + 15 / 6.
  EXPECT_AT_2D(Bezier2::ClipToRect(box, {20, 35}, {5, 5}), 7.5, 10);

  Bezier2 left = curve({{0, 0}, {1, 1}, {4, 4}}), right = curve({{8, 4}, {9, 9}, {12, 8}});
  Bezier2::ColineateBeziers(left, right, box, 1, 3, true);
  // The joint sits a quarter of the way from (4, 4) to (8, 4), from weights 1 and 3. Both inner
  // points then lie on one line of slope 2 / 3 through it.
  EXPECT_AT_2D(left.GetLastPoint(), 5, 4);
  EXPECT_AT_2D(right.GetPointAtIndex(0), 5, 4);
  EXPECT_AT_2D(left.GetPointAtIndex(1), 2, 2);
  EXPECT_AT_2D(right.GetPointAtIndex(1), 10, 4 + 5 * 2.0 / 3);

  // Both outer ends now lie below the joint, so the shared tangent is level and the inner points
  // reach the sides of the box.
  right.EditLastPoint({12, 1});
  Bezier2::ColineateBeziers(left, right, box, 1, 1, true);
  EXPECT_AT_2D(left.GetPointAtIndex(1), 0, 4);
  EXPECT_AT_2D(right.GetPointAtIndex(1), 10, 4);
}

TEST(DataStrings, ReadFieldsInTurn) {
  DataString line{"1; 2.5 ;-3e1;;abc;4294967296", ';'};
  EXPECT_TRUE(line.GetVector3Double().Equals({1, 2.5, -30}));
  // A failed read still uses up its field: the empty one is passed over and "abc" comes next.
  EXPECT_THROW(line.GetFloat(), FormatError);
  EXPECT_EQ(line.GetString(), "abc");
  EXPECT_THROW(line.GetInt(), OverflowError);
  EXPECT_THROW(line.GetString(), IndexOutOfRangeError);
  line.Reset();
  EXPECT_EQ(line.GetInt(), 1);
  EXPECT_THROW(line.GetInt(), FormatError);
  EXPECT_FALSE(DataString{"42"}.IsValid());
  // Past the largest float, though not the largest double.
  DataString large{"1e39"};
  EXPECT_THROW(large.GetFloat(), OverflowError);
  large.Reset();
  EXPECT_EQ(large.GetDouble(), 1e39);
}

}  // namespace
