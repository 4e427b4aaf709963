/*
 * Checks the float maths helpers: ranges, qualified numbers, easing and angle functions, shapes,
 * directions and screen rectangles. Expected values are small enough to work out by hand, and the
 * edge cases, such as reversed ranges, grazing rays and equal vectors, sit beside the ordinary
 * ones. Apart from the test of rectangles, which needs an engine for its screen and scene objects,
 * the tests work on plain values.
 */
#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "foundation/math/color_helper.h"
#include "foundation/math/fuzzy_number.h"
#include "foundation/math/geometry.h"
#include "foundation/math/interpolation.h"
#include "foundation/math/math_helper.h"
#include "foundation/math/rect_transform_extensions.h"
#include "foundation/math/sphere.h"
#include "foundation/math/vector_extensions.h"
#include "support/test_engine.h"

namespace {

using namespace Common;

#define EXPECT_AT(actual, ...) EXPECT_LT(Distance(actual, Vec3{__VA_ARGS__}), 1e-5f)

TEST(Ranges, RunEitherWayAndKnowTheirOpenEnds) {
  // A reversed range contains nothing, yet it still interpolates from 2 down to 1. GetValue
  // clamps, so 7 gives the end; GetNormalizedValue does not, so 0 gives (0 - 2) / -1 = 2.
  const Range backwards{2, 1};
  EXPECT_FALSE(backwards.IsInside(1.5f));
  EXPECT_EQ(backwards.GetValue(0.25f), 1.75f);
  EXPECT_EQ(backwards.GetValue(7), 1);
  EXPECT_EQ(backwards.GetNormalizedValue(0), 2);
  EXPECT_EQ(backwards.ToString(), "[Range: 2 > 1 (length=-1)]");

  using enum Range::Type;
  // The type says which ends belong to the range. A value outside the enumeration behaves like
  // Inclusive.
  for (const auto& [type, hasStart, hasEnd] : {std::tuple{Inclusive, true, true},
                                               {Exclusive, false, false},
                                               {ToEnd, false, true},
                                               {FromStart, true, false},
                                               {Range::Type{9}, true, true}}) {
    EXPECT_EQ(Range::ZeroToOne.Contains(0, type), hasStart);
    EXPECT_EQ(Range::ZeroToOne.Contains(1, type), hasEnd);
  }

  std::set<float> picks;
  // The end of an integer range is left out, so only 3 and 4 can come up, and fifty draws all but
  // ensure that both do. An empty range gives its start.
  for (int i = 0; i < 50; ++i) picks.insert(IntRange{3, 5}.GetRandomValue());
  EXPECT_EQ(picks, (std::set<float>{3, 4}));
  EXPECT_EQ(IntRange(3, 3).GetRandomValue(), 3);
}

TEST(FuzzyNumbers, KeepTheirQualifierThroughArithmetic) {
  EXPECT_EQ((FuzzyDouble{2, FuzzyNumber::Modifier::Approximately} * 3 - 4.5).ToString(), "~1.5");
  EXPECT_EQ((FuzzyFloat{20} / 2 + 2).ToString(), "12");
  EXPECT_THROW(FuzzyNumber::ModiferToString(FuzzyNumber::Modifier{6}), IndexOutOfRangeError);
}

// Each row pairs a call with its result. EaseIn is not clamped (1.5 cubed is 3.375), while the
// ranges, the Remapf overload taking ranges and Asine hold their input or result within limits.
// ToAngle of -1e-20 must give 0, although adding 360 to so small a number rounds to 360.
TEST(Scalars, GiveTheWorkedValues) {
  using namespace Interpolation;
  using namespace MathHelper;
  // EaseInExp follows the in-and-out curve: 3 of 4 is 0.75, where that curve gives 0.9375, and 10
  // + 16 * 0.9375 = 25. Exponents 2 and 3 are both tried because an even power loses the sign of a
  // negative base. HermiteInterpolatef takes both values before both tangents: 0.5 + 0.125 =
  // 0.625. DampenWithLimit moves towards zero first and then limits: -5 becomes -4, then -3, and
  // 0.5 stops at 0 instead of changing sign.
  const std::pair<double, double> cases[] = {
      {EaseIn(1.5f, 3), 3.375},
      {EaseOut(0.5f, 3), 0.875},
      {EaseInOutSine(1, 10, 4, 2), 12},
      {Cosine(2, 4, 1 / 3.0f), 2.5},
      {EaseInOutExp(0.25f, 3), 0.0625},
      {EaseInOutExp(0.75f, 3), 0.9375},
      {EaseInOutExp(0.5, 2), 0.5},
      {EaseInOutExp(0.75, 2), 0.875},
      {EaseInExp(3, 10, 16, 4, 3), 25},
      {Catmullrom(0.5, 0, 1, 4, 9), 2.25},
      {HermiteInterpolatef(1, 0, 1, 0, 0.5f), 0.625},
      {Remapf(5, 0, 10, 100, 200), 150},
      {Remapf(11, {0, 10}, {100, 200}), 200},
      {Remap(-5, -10, 10, -1, 1), -0.5},
      {RangeDouble(4, 2).GetValue(0.25), 3.5},
      {IntRange(0, 10).GetValue(1.5f), 10},
      {Ease(0.25), 0.15625},
      {ColorHelper::CreateColorFromBytes(0, 51, 255).g, 0.2},
      {Vector2Extensions::Rotate({2, 0}, 30).y, 1},
      {ToAngle(-30), 330},
      {ToAngle(-1e-20), 0},
      {Asine(-2.0), -kfPi / 2},
      {DampenWithLimit(-5, 1, 3), -3},
      {DampenWithLimit(0.5f, 1, 3), 0},
      {DampenWithLimitTested(2, 1, 3, 1), 2},
      {DampenWithLimitTested(2, 1, 3, 0), 1},
      {SizeFromAngularDiameterDegreesf(90, 2), 4},
      {AngularDiameterDegrees(2.0f, 2.0f), 45},
  };
  // The distance from the start of the array names the failing row.
  for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, 1e-5) << "case " << &row - cases;
}

TEST(Angles, AreAdjustedToTheShortestTurn) {
  // Both angles are changed in place so that their plain difference is the shortest turn: 170 and
  // -170 become 170 and 190, a turn of 20. A full turn is taken off 540 first.
  for (auto [from, to, newFrom, newTo] :
       {std::array{170.0, -170.0, 170.0, 190.0}, {-170, 170, 190, 170}, {540, 0, 180, 0}}) {
    EXPECT_EQ(MathHelper::DeltaAngleInDegreesAdjustInputs(from, to), newTo - newFrom);
    EXPECT_EQ(std::pair(from, to), std::pair(newFrom, newTo));
  }
}

TEST(Sphere, IsHitFromOutsideFromInsideAndAtAGraze) {
  // 4 / 3 * pi * 8 is about 33.51, hence radius 2.
  EXPECT_FLOAT_EQ(Sphere::CreateFromVolume(33.510322f).radius(), 2);
  const Sphere ball{1};
  Vec3 point{9};
  // On a miss the output point must stay as it was; here it keeps 9 in all three components.
  EXPECT_FALSE(ball.Intersects({{0, 0, -5}, -kvForward}, point));
  EXPECT_FALSE(ball.Intersects({{1.01f, 0, -5}, kvForward}, point));
  EXPECT_AT(point, 9);
  // A ray that starts inside reports its own origin as the hit, and one that only touches the
  // surface counts as a hit.
  for (const auto& [origin, hit] : {std::pair<Vec3, Vec3>{{0, 0, -5}, {0, 0, -1}},
                                    {{0, 0, 0.5f}, {0, 0, 0.5f}},
                                    {{1, 0, -5}, {1, 0, 0}}}) {
    EXPECT_TRUE(ball.Intersects({origin, kvForward}, point));
    EXPECT_AT(point, hit);
  }
}

TEST(Shapes, KnowWhatIsInside) {
  const Circle circle{{0, 0}, 1};
  // A point exactly on the circle is outside.
  EXPECT_FALSE(circle.Contains({1, 0}));
  EXPECT_TRUE(circle.Overlaps({{0.9f, -1}, {2, 1}}, 1));
  EXPECT_FALSE(circle.Overlaps({{0.9f, -1}, {2, 1}}, 2));

  EXPECT_EQ(RectExtensions::Clip({{0, 0}, {2, 2}}, {{1, -1}, {3, 1}}), (Rect{{1, 0}, {2, 1}}));
  EXPECT_EQ(circle.ToString(), "<Circle: (0.0, 0.0) radius = 1>");
  EXPECT_EQ(Line3({}, {3, 4, 0}).ToString(), "[Line3: (0.0, 0.0, 0.0) > (3.0, 4.0, 0.0) (length=5)]");

  // The corner at (2, 1) cuts a notch into the top, so (2, 2) is outside although it lies within
  // the bounding box.
  const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(GraphicsHelper::IsPointInsidePolygon({2, 0.5f}, notched));
  for (const Vec2 outside : {Vec2{2, 2}, {5, 1}, {1, -1}})
    EXPECT_FALSE(GraphicsHelper::IsPointInsidePolygon(outside, notched));
}

TEST(Directions, ComeFromAnglesAndGiveThemBack) {
  using namespace Vector3Extensions;
  EXPECT_NEAR(ExtractYaw(MakeOnSphere(120, -30)), 120, 1e-3);
  EXPECT_NEAR(ExtractPitch(MakeOnSphere(120, -30)), -30, 1e-3);
  EXPECT_AT(MakeFromSpherical(0, 0, 2), -2, 0, 0);
  // An elevation of 30 with radius 2 gives height 1 and leaves a horizontal distance of sqrt(3),
  // which at 90 degrees points along -z.
  EXPECT_AT(MakeFromSpherical(90, 30, 2), 0, 1, -std::sqrt(3.0f));
  EXPECT_AT(SlerpNormalised(kvRight, kvUp, 1 / 3.0f), std::sqrt(0.75f), 0.5f, 0);
  // Equal vectors have an angle of zero, and the usual formula would divide by its sine.
  EXPECT_AT(SlerpNormalised(kvUp, kvUp, 0.5f), kvUp);
  EXPECT_EQ(ToString({1, 2.5f, -3}, 2), "(1.00, 2.50, -3.00)");
}

TEST(Rectangles, FollowTheScreenAndTheirTarget) {
  // Has to exist before the screen size is read and the objects are created.
  const Testing::TestEngine engine;
  const float width = Screen::size().x, height = Screen::size().y;
  const auto turned = [](ScreenOrientation to) {
    return RectExtensions::RotateFromLandscapeLeftToScreenOrientation({{10, 20}, {40, 60}}, to);
  };
  EXPECT_EQ(turned(ScreenOrientation::Portrait), (Rect{{height - 20, 10}, {height + 20, 40}}));
  EXPECT_EQ(turned(ScreenOrientation::PortraitUpsideDown), (Rect{{height - 60, 10}, {height - 20, 40}}));
  EXPECT_EQ(turned(ScreenOrientation::LandscapeRight), (Rect{{width - 40, 20}, {width - 10, 60}}));

  auto& card = SceneObject::Create("Card").Add<RectTransform>();
  auto& target = SceneObject::Create("Target").Add<RectTransform>();
  card.SetSize({20, 10});
  target.setAnchoredPosition3D({100, 50, 0});
  // The card keeps its own size but takes the target's position and scale. It becomes 20 * 2 = 40
  // wide around x = 100, and the mirrored scale still yields a rectangle whose minimum comes
  // first.
  target.transform().setLocalScale({-2, 1, 1});
  RectTransformExtensions::SetToRectTransform(card, target);
  EXPECT_EQ(RectTransformExtensions::ToScreenSpaceRect(card), (Rect{{80, 45}, {120, 55}}));
}

}  // namespace
