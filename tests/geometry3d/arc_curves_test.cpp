#include "geometry3d/ArcCurves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

const double kPi = 3.141592653589793;

void ExpectRect(const CDRect& r, double left, double top, double right, double bottom) {
  EXPECT_NEAR(r.left, left, 1e-12);
  EXPECT_NEAR(r.top, top, 1e-12);
  EXPECT_NEAR(r.right, right, 1e-12);
  EXPECT_NEAR(r.bottom, bottom, 1e-12);
}

TEST(GetArcExtent, QuadrantPointsWithinTheSweep) {
  const double s2 = std::sqrt(2.0);
  ExpectRect(GetArcExtent(CDPoint(0, 0), 2, kPi / 4, kPi), -2, 2, s2, -s2);
  ExpectRect(GetArcExtent(CDPoint(0, 0), 2, 5 * kPi / 4, -kPi), -2, 2, s2, -s2);
  ExpectRect(GetArcExtent(CDPoint(3, -1), 2, 1.0, 2 * kPi), 1, 1, 5, -3);
  // A sweep across the zero direction, starting at -pi/4 (wrapped to 7pi/4):
  // the quadrant point at 2*pi is inside.
  ExpectRect(GetArcExtent(CDPoint(0, 0), 1, -kPi / 4, kPi / 2), std::cos(kPi / 4), std::sin(kPi / 4), 1,
             -std::sin(kPi / 4));
  // A quadrant angle equal to an end counts: the quarter arc 0 .. pi/2.
  ExpectRect(GetArcExtent(CDPoint(0, 0), 1, 0, kPi / 2), 0, 1, 1, 0);
}

TEST(GetArcAnglesFromTangents, BothSenses) {
  EXPECT_POINT_NEAR(GetArcAnglesFromTangents(0, 90, 1), 270, 90);
  EXPECT_POINT_NEAR(GetArcAnglesFromTangents(90, 0, -1), 90, 90);
  EXPECT_POINT_NEAR(GetArcAnglesFromTangents(350, 20, 0), 260, 30);
}

TEST(GetCurveHeight, ThreeCurvesAndTheirDomains) {
  struct Case {
    double a, b, x;
    int type;
    double expected;
  };
  const Case cases[] = {
      {4, 2, 4, 0, 2},      // R = 5, through (4, 2)
      {4, 2, 3, 0, 5 - 4},  // 5 - sqrt(25 - 9)
      {10, 2, 5, 1, 0.5},   // (2/100)*25
      {10, 100, 5, 2, 75},  // p = 2: 100 - 25
      {10, 2, 5, 3, 0},     // no such curve
      {4, 0, 3, 0, 0},      // b = 0: the x axis
      {4, 2, 6, 0, 0},      // beyond the circle's radius
      {0, 2, 3, 1, 0},      // a = 0
      {1, 5, 0.5, 2, 0},    // a = 1: no power
      {10, -4, 5, 2, 0},    // b not positive
      {10, 100, 12, 2, 0},  // x beyond a
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetCurveHeight(c.a, c.b, c.x, c.type), c.expected, 1e-12)
        << c.a << " " << c.b << " " << c.x << " type " << c.type;
  }
}

}  // namespace
