/*
 * Checks plane helpers that mirror, classify and extend points relative to a line given by two
 * points, using hand-worked results. Each test calls the helpers directly and shares no changing
 * state, so order does not matter. Coincident line points recur throughout, pinning down the
 * result where the line has no direction.
 */
#include "geometry3d/PlanePoints.h"

#include <gtest/gtest.h>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

const double kPi = 3.141592653589793;

TEST(MirrorPointByLine, InTheLineAndThroughAPoint) {
  EXPECT_POINT_NEAR(MirrorPointByLine(CDPoint(0, 0), CDPoint(10, 0), CDPoint(3, 4)), 3, -4);
  EXPECT_POINT_NEAR(MirrorPointByLine(CDPoint(0, 0), CDPoint(2, 2), CDPoint(3, 1)), 1, 3);
  // With no line direction the mirror is through the point itself: 2*(1, 1) - (3, 4) = (-1, -2).
  EXPECT_POINT_NEAR(MirrorPointByLine(CDPoint(1, 1), CDPoint(1, 1), CDPoint(3, 4)), -1, -2);
}

TEST(MirrorAngleByLine, ReflectedDirectionInDegrees) {
  struct Case {
    CDPoint a, b;
    // The input angle is in radians, the result in degrees. A line at 0 degrees turns 90 into -90,
    // expected as 270; coincident points give 0 whatever the angle.
    double angle, expected;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, 0, 90},
      {{0, 0}, {1, 0}, kPi / 2, 270},
      {{0, 0}, {0, 5}, kPi / 6, 150},  // 2*90 - 30
      {{2, 2}, {2, 2}, 1.0, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(MirrorAngleByLine(c.a, c.b, c.angle), c.expected, 1e-9) << c.expected;
}

TEST(IsPointLeftOfLine, SidesAndTheLineItself) {
  const CDPoint a(0, 0), b(10, 0);
  EXPECT_TRUE(IsPointLeftOfLine(CDPoint(0, 1), a, b));
  EXPECT_FALSE(IsPointLeftOfLine(CDPoint(0, -1), a, b));
  EXPECT_TRUE(IsPointLeftOfLine(CDPoint(5, 0), a, b));
  EXPECT_FALSE(IsPointLeftOfLine(CDPoint(0, 1), b, a));  // reversed direction
  // Coincident line points count every side as left, like a point on the line.
  EXPECT_TRUE(IsPointLeftOfLine(CDPoint(-3, -3), CDPoint(1, 1), CDPoint(1, 1)));
}

TEST(IsPointOnSegment, EndsDirectionsAndTolerance) {
  const CDPoint a(0, 0), b(10, 0);
  EXPECT_TRUE(IsPointOnSegment(a, b, CDPoint(5, 0)));
  EXPECT_FALSE(IsPointOnSegment(a, b, CDPoint(15, 0)));
  EXPECT_FALSE(IsPointOnSegment(a, b, CDPoint(5, 0.001)));
  EXPECT_TRUE(IsPointOnSegment(a, b, CDPoint(10.000005, 0)));  // within 1e-5 of the end, beyond it
  EXPECT_TRUE(IsPointOnSegment(a, b, CDPoint(0, 0)));
}

TEST(GetExtendPoint, BeyondEitherEndAndSideways) {
  const CDPoint a(0, 0), b(10, 0);
  EXPECT_POINT_NEAR(GetExtendPoint(a, b, FALSE, 5), 15, 0);
  EXPECT_POINT_NEAR(GetExtendPoint(a, b, TRUE, 5), -5, 0);
  EXPECT_POINT_NEAR(GetExtendOffsetPoint(a, b, FALSE, 5, TRUE, 2), 15, 2);
  EXPECT_POINT_NEAR(GetExtendOffsetPoint(a, b, FALSE, 5, FALSE, 2), 15, -2);
  // The distances are 3 before a, 5 past b and 2 sideways; the flags choose the a end, then the
  // left side. Left is judged along a to b at both ends, so FALSE gives y = -2 here.
  EXPECT_POINT_NEAR(GetExtendOffsetPointEx(a, b, 3, 5, 2, TRUE, FALSE), -3, -2);
  EXPECT_POINT_NEAR(GetExtendOffsetPointEx(a, b, 3, 5, 2, FALSE, TRUE), 15, 2);
  // Equal points: the chosen end unchanged.
  const CDPoint p(4, 4);
  EXPECT_POINT_EQ(GetExtendPoint(p, p, FALSE, 5), 4, 4);
  EXPECT_POINT_EQ(GetExtendOffsetPoint(p, p, TRUE, 5, TRUE, 2), 4, 4);
  EXPECT_POINT_EQ(GetExtendOffsetPointEx(p, p, 3, 5, 2, FALSE, FALSE), 4, 4);
}

}  // namespace
