/*
 * Checks the angle and arc helpers against values worked out by hand, with the emphasis on
 * boundaries: full turns, subnormal numbers, collinear points, zero radii and steps. Tests with
 * many inputs loop over a local table of cases and print the input on failure, so a broken row can
 * be found. The tests share nothing but the two constants and can run in any order. Exact
 * comparison is used for flags, signs and the 0 that stands for a rejected input, while computed
 * lengths and angles mostly get a small tolerance.
 */
#include "util/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/util/geometry_test_util.h"
#include "util/ArcMeasures.h"

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;

// Neither std::isfinite nor std::isnormal fits this table: the first accepts the subnormal 1e-310,
// the second rejects 0.
TEST(IsFiniteNumber, ZeroAndNormalNumbersOnly) {
  struct Case {
    double v;
    BOOL finite;
  };
  const Case cases[] = {
      {0.0, TRUE},
      {-0.0, TRUE},
      {1.0, TRUE},
      {-2.5, TRUE},
      {1e300, TRUE},
      {std::numeric_limits<double>::min(), TRUE},  // smallest normal
      {1e-310, FALSE},                             // subnormal
      {-std::numeric_limits<double>::denorm_min(), FALSE},
      {std::numeric_limits<double>::infinity(), FALSE},
      {-std::numeric_limits<double>::infinity(), FALSE},
      {std::numeric_limits<double>::quiet_NaN(), FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFiniteNumber(c.v), c.finite) << c.v;
}

TEST(NormalizeAngle, IntoOneTurnWithinTolerance) {
  struct Case {
    double in, out;
  };
  // 7*pi loses three turns and leaves pi. 999999 is still reduced, by 159154 turns to about 4.93,
  // whereas 2e6 of either sign is rejected as too large and becomes 0, not its remainder.
  const Case cases[] = {
      {-kPi / 2, 3 * kPi / 2},
      {7 * kPi, kPi},
      {2e6, 0},
      {-2e6, 0},
      {0.5, 0.5},
      {kTwoPi + 1, 1},
      {kTwoPi, kTwoPi},                  // 2*pi itself is within the tolerance of the turn
      {-5e-11, -5e-11},                  // within 1e-10 below 0: stays
      {kTwoPi + 5e-11, kTwoPi + 5e-11},  // within 1e-10 above 2*pi: stays
      {999999.0, 999999.0 - 159154 * kTwoPi},
  };
  for (const Case& c : cases) {
    double a = c.in;
    NormalizeAngle(a, nullptr);
    EXPECT_NEAR(a, c.out, 1e-9) << c.in;
  }
  // The angle is changed in place, so NaN is overwritten with 0. The second angle is still
  // handled: 1.5 already lies within the turn above 0 and stays.
  double nan = std::numeric_limits<double>::quiet_NaN();
  double b = 1.5;
  NormalizeAngle(nan, &b);
  EXPECT_EQ(nan, 0);
  EXPECT_EQ(b, 1.5);
}

TEST(NormalizeAngle, SecondAngleEndsACounterClockwiseArc) {
  // b starts below a, so it gains one turn, from pi/2 to 5*pi/2, and the arc from a to b runs
  // counter-clockwise.
  double a = 3 * kPi / 2, b = kPi / 2;
  NormalizeAngle(a, &b);
  EXPECT_DOUBLE_EQ(a, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(b, 5 * kPi / 2);
  a = -kPi / 2;
  // Here b is 9*pi/2, more than a turn past the normalized a of 3*pi/2, so it must lose a turn to
  // end at 5*pi/2.
  b = kPi / 2 + 2 * kTwoPi;
  NormalizeAngle(a, &b);
  EXPECT_DOUBLE_EQ(a, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(b, 5 * kPi / 2);
  // A rejected b is 0 and stays there, even below a.
  a = 1;
  b = std::numeric_limits<double>::infinity();
  NormalizeAngle(a, &b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST(WrapAngle, WholePeriods) {
  struct Case {
    double in;
    BOOL bRadian;
    double out;
  };
  // A full period is not folded to 0 when given as 360, and -360 comes up to 360, yet 720 drops to
  // 0. -730 needs three periods added to reach 350.
  const Case cases[] = {
      {370, FALSE, 10}, {720, FALSE, 0},    {360, FALSE, 360}, {-10, FALSE, 350},      {-360, FALSE, 360},
      {0, FALSE, 0},    {-730, FALSE, 350}, {45, FALSE, 45},   {kTwoPi, TRUE, kTwoPi}, {-kPi / 2, TRUE, 3 * kPi / 2},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapAngle(c.in, c.bRadian), c.out) << c.in;
  EXPECT_DOUBLE_EQ(WrapAngle(3 * kPi, TRUE), kPi);
  EXPECT_DOUBLE_EQ(WrapAngle(3 * kPi, 2), kPi);  // any non-zero flag is radians
}

TEST(ConvertEllipseAngle, PolarAndParametricAngles) {
  // a = 2, b = 1: the point at E = pi/4 is (sqrt 2, sqrt 2 / 2), polar atan(1/2).
  EXPECT_NEAR(ConvertEllipseAngle(kPi / 4, 2, 1, 1), std::atan(0.5), 1e-15);
  // Flag 0 is the inverse of flag 1: polar angle in, parametric angle out.
  EXPECT_NEAR(ConvertEllipseAngle(std::atan(0.5), 2, 1, 0), kPi / 4, 1e-15);
  // The point lies in the third quadrant, where a plain atan of y/x would give atan(0.5) and lose
  // the half turn. The same point given as -3*pi/4 must also come out positive.
  const double lower = ConvertEllipseAngle(5 * kPi / 4, 2, 1, 1);
  EXPECT_NEAR(lower, kPi + std::atan(0.5), 1e-14);
  EXPECT_NEAR(ConvertEllipseAngle(-3 * kPi / 4, 2, 1, 1), kPi + std::atan(0.5), 1e-14);
  // A circle leaves the angle alone.
  EXPECT_NEAR(ConvertEllipseAngle(1.0, 3, 3, 0), 1.0, 1e-15);
  // A degenerate ellipse gives 0, not NaN.
  EXPECT_EQ(ConvertEllipseAngle(1.0, 0, 0, 1), 0);
  EXPECT_EQ(ConvertEllipseAngle(0, 0, 2, 1), 0);
  EXPECT_EQ(ConvertEllipseAngle(0, 2, 0, 0), 0);
}

TEST(GetVertexAngle, SignedInMinusPiToPi) {
  const CDPoint a(1, 0), b(0, 0);
  EXPECT_DOUBLE_EQ(GetVertexAngle(a, b, CDPoint(0, 1)), kPi / 2);
  EXPECT_DOUBLE_EQ(GetVertexAngle(a, b, CDPoint(0, -1)), -kPi / 2);
  // Opposite arms give +pi, not -pi.
  EXPECT_DOUBLE_EQ(GetVertexAngle(a, b, CDPoint(-1, 0)), kPi);
  EXPECT_DOUBLE_EQ(GetVertexAngle(CDPoint(3, 1), CDPoint(2, 1), CDPoint(2, 4)), kPi / 2);
  // The first arm has no length, so there is no angle to measure and the result is 0.
  EXPECT_EQ(GetVertexAngle(b, b, CDPoint(0, 1)), 0);
}

TEST(Orientation, PlaneSpaceAndSideTests) {
  EXPECT_EQ(GetOrientation(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, 1)), 1);
  EXPECT_EQ(GetOrientation(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, -1)), -1);
  // Collinear points count as -1, the same as a clockwise turn; there is no separate 0.
  EXPECT_EQ(GetOrientation(CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 2)), -1);
  const CVector a(0, 0, 5), b(1, 0, 5), c(1, 1, 5);
  // The sign is taken as seen against the normal, so flipping the normal flips the result.
  EXPECT_EQ(GetOrientation3D(a, b, c, CVector(0, 0, 1)), 1);
  EXPECT_EQ(GetOrientation3D(a, b, c, CVector(0, 0, -1)), -1);
  EXPECT_EQ(GetOrientation3D(a, b, CVector(2, 0, 5), CVector(0, 0, 1)), -1);

  struct Case {
    CDPoint q;
    BOOL right, ahead;
  };
  // Both tests include their boundary: (5, 0) on the line counts as right, and (0, 3), level with
  // the start, counts as ahead.
  const Case cases[] = {{{5, -1}, TRUE, TRUE}, {{5, 1}, FALSE, TRUE},  {{5, 0}, TRUE, TRUE},
                        {{0, 3}, FALSE, TRUE}, {{-1, 0}, TRUE, FALSE}, {{-1, -2}, TRUE, FALSE}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointRightOfLine(CDPoint(0, 0), CDPoint(1, 0), c.q), c.right) << c.q.x << "," << c.q.y;
    EXPECT_EQ(IsPointAheadOfLine(CDPoint(0, 0), CDPoint(1, 0), c.q), c.ahead) << c.q.x << "," << c.q.y;
  }
  // A line that does not start at the origin, along (0, 2).
  EXPECT_TRUE(IsPointRightOfLine(CDPoint(1, 1), CDPoint(0, 2), CDPoint(2, 0)));
  EXPECT_FALSE(IsPointAheadOfLine(CDPoint(1, 1), CDPoint(0, 2), CDPoint(2, 0)));
}

TEST(ArcMeasures, ArcLengths) {
  EXPECT_DOUBLE_EQ(GetArcLengthBetweenAbscissae(-1, 1, 1), kPi);
  EXPECT_DOUBLE_EQ(GetArcLengthBetweenAbscissae(1, -1, 1), kPi);
  EXPECT_DOUBLE_EQ(GetArcLengthBetweenAbscissae(0, 1, 1), kPi / 2);
  // asin(1/2) is 30 degrees, so the length is 2 * pi/6.
  EXPECT_NEAR(GetArcLengthBetweenAbscissae(0, 1, 2), 2 * kPi / 6, 1e-15);  // 30 degrees of radius 2
  // Abscissa 2 is off a circle of radius 1, which gives 0.
  EXPECT_EQ(GetArcLengthBetweenAbscissae(2, 0, 1), 0);
  EXPECT_EQ(GetArcLengthBetweenAbscissae(0.5, 0.5, 1), 0);

  const CDPoint o(0, 0);
  EXPECT_DOUBLE_EQ(GetMinorArcLength(CDPoint(1, 0), o, CDPoint(0, 1)), kPi / 2);
  EXPECT_DOUBLE_EQ(GetMinorArcLength(CDPoint(0, 1), o, CDPoint(1, 0)), kPi / 2);
  EXPECT_DOUBLE_EQ(GetMinorArcLength(CDPoint(1, 0), o, CDPoint(0, -1)), kPi / 2);
  EXPECT_NEAR(GetMinorArcLength(CDPoint(3, 1), CDPoint(1, 1), CDPoint(0, 1 + std::sqrt(3.0))), 2 * kPi * 2 / 3, 1e-14);
  // p2 fixes the circle only: the shorter arc from p1 to p3 either way.
  EXPECT_NEAR(GetArcLength3Points(CDPoint(1, 0), CDPoint(0, 1), CDPoint(-1, 0)), kPi, 1e-14);
  // Going through p2 would take 270 degrees, or 3*pi; the expected pi is the 90 degree arc of
  // radius 2.
  EXPECT_NEAR(GetArcLength3Points(CDPoint(2, 0), CDPoint(0, -2), CDPoint(0, 2)), kPi, 1e-14);
  EXPECT_NEAR(GetArcLength3Points(CDPoint(2, 0), CDPoint(-2, 0), CDPoint(0, 2)), kPi, 1e-14);
}

TEST(ArcMeasures, SegmentAreaAndArcLengthAtAVertex) {
  const CDPoint a(1, 0), b(0, 0), c(0, 1);
  // r^2/2 * (angle - sin(angle)) with a right angle and r = 1 gives pi/4 - 0.5. Swapping the arms
  // keeps the area positive, while the arc length below changes sign.
  EXPECT_NEAR(GetSegmentAreaByVertex(a, b, c, 1), kPi / 4 - 0.5, 1e-15);
  EXPECT_NEAR(GetSegmentAreaByVertex(c, b, a, 1), kPi / 4 - 0.5, 1e-15);
  // Half a circle of radius 2: the whole half disc, 2*pi.
  EXPECT_NEAR(GetSegmentAreaByVertex(a, b, CDPoint(-1, 0), 2), 2 * kPi, 1e-14);
  EXPECT_NEAR(GetArcLengthByVertex(a, b, c, 1), kPi / 2, 1e-15);
  EXPECT_NEAR(GetArcLengthByVertex(c, b, a, 1), -kPi / 2, 1e-15);
  EXPECT_NEAR(GetArcLengthByVertex(a, b, c, 3), 3 * kPi / 2, 1e-14);
}

TEST(ArcMeasures, PowerCurveByWholeChords) {
  EXPECT_NEAR(GetPowerCurveLength(0, 1, 1, 1, 0.1), std::sqrt(2.0), 1e-14);
  // Only whole steps count: ten chords reach x = 1 and the remaining 0.05 is dropped, so the
  // length is still sqrt(2).
  EXPECT_NEAR(GetPowerCurveLength(0, 1.05, 1, 1, 0.1), std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(GetPowerCurveLength(1, 0, 1, 1, 0.1), std::sqrt(2.0), 1e-14);
  // y = x^2 on [0, 2] by two chords: (0,0)-(1,1)-(2,4).
  EXPECT_NEAR(GetPowerCurveLength(0, 2, 1, 2, 1), std::sqrt(2.0) + std::sqrt(10.0), 1e-14);
  EXPECT_EQ(GetPowerCurveLength(3, 3, 1, 2, 0.1), 0);
  EXPECT_EQ(GetPowerCurveLength(0, 1, 1, 1, 0.5 + 1), 0);  // shorter than one step
  EXPECT_EQ(GetPowerCurveLength(0, 1, 1, 1, 0), 0);
  EXPECT_EQ(GetPowerCurveLength(0, 1, 1, 1, -0.1), 0);
}

}  // namespace
