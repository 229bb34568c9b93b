#include "util/Intersections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/util/geometry_test_util.h"

namespace {

const double kPi = 3.141592653589793;
const CDPoint kUnset(-77, -77);  // a caller's value that must survive a miss

TEST(IsAngleInArc, CounterClockwiseSweepWithBothEnds) {
  struct Case {
    double ang, start, end;
    BOOL on;
  };
  const Case cases[] = {
      {kPi / 4, 0, kPi / 2, TRUE},
      {0, 0, kPi / 2, TRUE},
      {kPi / 2, 0, kPi / 2, TRUE},
      {kPi, 0, kPi / 2, FALSE},
      {0, 3 * kPi / 2, kPi / 2, TRUE},  // across the positive x axis
      {kPi, 3 * kPi / 2, kPi / 2, FALSE},
      {-kPi / 4, 3 * kPi / 2, kPi / 2, TRUE},  // angles need no normalising
      {kPi / 4 + 4 * kPi, -4 * kPi, kPi / 2, TRUE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAngleInArc(c.ang, c.start, c.end), c.on) << c.ang << " on " << c.start << ".." << c.end;
  }
}

TEST(IntersectLineLine, CrossingOfTwoLines) {
  CDPoint x;
  ASSERT_TRUE(IntersectLineLine(CDPoint(0, 0), CDPoint(2, 0), CDPoint(1, -1), CDPoint(0, 5), x));
  EXPECT_POINT_NEAR(x, 1, 0);
  // Lines through one point: that point, whatever the directions.
  ASSERT_TRUE(IntersectLineLine(CDPoint(3, 4), CDPoint(1, 0), CDPoint(3, 4), CDPoint(1, 0), x));
  EXPECT_POINT_EQ(x, 3, 4);
  // y = x against y = -x + 4 through (0, 4): (2, 2).
  ASSERT_TRUE(IntersectLineLine(CDPoint(0, 0), CDPoint(1, 1), CDPoint(0, 4), CDPoint(3, -3), x));
  EXPECT_POINT_NEAR(x, 2, 2);
}

TEST(IntersectLineLine, ParallelLinesAndPointLines) {
  CDPoint x = kUnset;
  EXPECT_FALSE(IntersectLineLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(-3, 0), x));
  EXPECT_FALSE(IntersectLineLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(5, 0), CDPoint(2, 0), x));  // collinear
  EXPECT_POINT_EQ(x, -77, -77);

  // A zero direction makes its line a point.
  ASSERT_TRUE(IntersectLineLine(CDPoint(3, 3), CDPoint(0, 0), CDPoint(0, 0), CDPoint(1, 1), x));
  EXPECT_POINT_EQ(x, 3, 3);
  ASSERT_TRUE(IntersectLineLine(CDPoint(0, 0), CDPoint(1, 1), CDPoint(-2, -2), CDPoint(0, 0), x));
  EXPECT_POINT_EQ(x, -2, -2);
  x = kUnset;
  EXPECT_FALSE(IntersectLineLine(CDPoint(3, 2), CDPoint(0, 0), CDPoint(0, 0), CDPoint(1, 1), x));
  EXPECT_FALSE(IntersectLineLine(CDPoint(1, 2), CDPoint(0, 0), CDPoint(1, 2.5), CDPoint(0, 0), x));
  EXPECT_POINT_EQ(x, -77, -77);
  ASSERT_TRUE(IntersectLineLine(CDPoint(1, 2), CDPoint(0, 0), CDPoint(1, 2), CDPoint(0, 0), x));
  EXPECT_POINT_EQ(x, 1, 2);
}

TEST(IntersectSegSeg, ToleranceIsInSquaredLengthAndXIsAlwaysTheLineCrossing) {
  const double tol = 0.001;
  CDPoint x;
  // A vertical segment just beyond the end (1, 0): product (tol/2)(1 + tol/2).
  EXPECT_TRUE(IntersectSegSeg(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1 + tol / 2, -1), CDPoint(1 + tol / 2, 1), x, tol));
  EXPECT_FALSE(
      IntersectSegSeg(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1 + 2 * tol, -1), CDPoint(1 + 2 * tol, 1), x, tol));
  EXPECT_POINT_NEAR(x, 1 + 2 * tol, 0);
  // Far outside the second segment: FALSE, and x still the crossing.
  EXPECT_FALSE(IntersectSegSeg(CDPoint(0, 0), CDPoint(4, 0), CDPoint(2, 5), CDPoint(2, 7), x, tol));
  EXPECT_POINT_NEAR(x, 2, 0);
  EXPECT_TRUE(IntersectSegSeg(CDPoint(0, 0), CDPoint(4, 4), CDPoint(0, 4), CDPoint(4, 0), x, tol));
  EXPECT_POINT_NEAR(x, 2, 2);

  // A zero-length segment is a point: on the other segment or not.
  EXPECT_TRUE(IntersectSegSeg(CDPoint(1, 1), CDPoint(1, 1), CDPoint(0, 0), CDPoint(2, 2), x, tol));
  EXPECT_POINT_EQ(x, 1, 1);
  EXPECT_FALSE(IntersectSegSeg(CDPoint(3, 3), CDPoint(3, 3), CDPoint(0, 0), CDPoint(2, 2), x, tol));
  // Parallel segments: FALSE, x untouched.
  x = kUnset;
  EXPECT_FALSE(IntersectSegSeg(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 1), x, tol));
  EXPECT_POINT_EQ(x, -77, -77);
}

TEST(IntersectSegPolylineNearest, TakesTheCrossingNearestToB) {
  const CDPoint poly[] = {CDPoint(-1, 0), CDPoint(1, 0), CDPoint(1, 2), CDPoint(-1, 2)};
  CDPoint x = kUnset;
  ASSERT_TRUE(IntersectSegPolylineNearest(CDPoint(0, 5), CDPoint(0, -5), poly, 4, x));
  EXPECT_POINT_NEAR(x, 0, 0);
  ASSERT_TRUE(IntersectSegPolylineNearest(CDPoint(0, -5), CDPoint(0, 5), poly, 4, x));
  EXPECT_POINT_NEAR(x, 0, 2);

  x = kUnset;
  EXPECT_FALSE(IntersectSegPolylineNearest(CDPoint(0, 5), CDPoint(0, 5), poly, 4, x));
  EXPECT_FALSE(IntersectSegPolylineNearest(CDPoint(5, 5), CDPoint(5, -5), poly, 4, x));
  EXPECT_FALSE(IntersectSegPolylineNearest(CDPoint(0, 5), CDPoint(0, -5), poly, 1, x));
  EXPECT_POINT_EQ(x, -77, -77);
}

TEST(GetLineCornerSetback, PointsBackFromTheCorner) {
  CDPoint o1, o2;
  ASSERT_TRUE(GetLineCornerSetback(CDPoint(-10, 0), CDPoint(-5, 0), CDPoint(0, -10), CDPoint(0, -4), o1, o2, 2, 3));
  EXPECT_POINT_NEAR(o1, -2, 0);
  EXPECT_POINT_NEAR(o2, 0, -3);
  o1 = o2 = kUnset;
  EXPECT_FALSE(GetLineCornerSetback(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(5, 1), o1, o2, 2, 3));
  EXPECT_POINT_EQ(o1, -77, -77);
  EXPECT_POINT_EQ(o2, -77, -77);
}

TEST(IntersectSegLine, EndsCountWithinFourDecimals) {
  CDPoint x;
  const CDPoint up(0, 1);
  EXPECT_TRUE(IntersectSegLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1 + 2e-5, 5), up, x));
  EXPECT_FALSE(IntersectSegLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1 + 2e-4, 5), up, x));
  EXPECT_POINT_NEAR(x, 1 + 2e-4, 0);
  EXPECT_TRUE(IntersectSegLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(-2e-5, 5), up, x));
  EXPECT_TRUE(IntersectSegLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0.5, 5), up, x));
  EXPECT_POINT_NEAR(x, 0.5, 0);
  // The column cuts a sloped outline piece with a horizontal line.
  EXPECT_TRUE(IntersectSegLine(CDPoint(0, 0), CDPoint(4, 8), CDPoint(-100, 2), CDPoint(1, 0), x));
  EXPECT_POINT_NEAR(x, 1, 2);
  x = kUnset;
  EXPECT_FALSE(IntersectSegLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 0), x));
  EXPECT_POINT_EQ(x, -77, -77);
}

TEST(IntersectSegLine, BehindAndAheadOfThePoint) {
  struct Case {
    CDPoint dir;
    BOOL behind;
  };
  const Case cases[] = {{CDPoint(0, 1), TRUE}, {CDPoint(0, -1), FALSE}};
  for (const Case& c : cases) {
    CDPoint x1, x2;
    EXPECT_EQ(IntersectSegLineBehind(CDPoint(0, 0), CDPoint(2, 0), CDPoint(1, 5), c.dir, x1), c.behind);
    EXPECT_EQ(IntersectSegLineAhead(CDPoint(0, 0), CDPoint(2, 0), CDPoint(1, 5), c.dir, x2), !c.behind);
    EXPECT_POINT_NEAR(x1, 1, 0);
    EXPECT_POINT_NEAR(x2, 1, 0);
  }
  // A crossing at p itself is behind, not ahead.
  CDPoint x;
  EXPECT_TRUE(IntersectSegLineBehind(CDPoint(0, 0), CDPoint(2, 0), CDPoint(1, 0), CDPoint(0, 1), x));
  EXPECT_FALSE(IntersectSegLineAhead(CDPoint(0, 0), CDPoint(2, 0), CDPoint(1, 0), CDPoint(0, 1), x));
  // Off the segment: neither, though x is written (the column reads it).
  x = kUnset;
  EXPECT_FALSE(IntersectSegLineBehind(CDPoint(0, 0), CDPoint(2, 0), CDPoint(5, 5), CDPoint(0, 1), x));
  EXPECT_POINT_NEAR(x, 5, 0);
}

TEST(IntersectLineCircle, TwoOneOrNoCrossings) {
  const CDPoint c(0, 0);
  CDPoint x1, x2;
  ASSERT_EQ(IntersectLineCircle(CDPoint(-5, 0), CDPoint(2, 0), c, 3, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 3, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  // Reversed direction: x1 is still the one further along dir.
  ASSERT_EQ(IntersectLineCircle(CDPoint(-5, 0), CDPoint(-1, 0), c, 3, x1, x2), 2);
  EXPECT_POINT_EQ(x1, -3, 0);
  EXPECT_POINT_EQ(x2, 3, 0);
  ASSERT_EQ(IntersectLineCircle(CDPoint(-5, 3), CDPoint(2, 0), c, 3, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 0, 3);
  EXPECT_POINT_EQ(x2, 0, 0);
  // 3-4-5: the line y = 4 on a circle of radius 5 about (1, 0).
  ASSERT_EQ(IntersectLineCircle(CDPoint(-9, 4), CDPoint(1, 0), CDPoint(1, 0), 5, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 4, 4);
  EXPECT_POINT_EQ(x2, -2, 4);

  x1 = x2 = kUnset;
  EXPECT_EQ(IntersectLineCircle(CDPoint(-5, 4), CDPoint(2, 0), c, 3, x1, x2), 0);
  EXPECT_EQ(IntersectLineCircle(CDPoint(-5, 0), CDPoint(0, 0), c, 3, x1, x2), 0);
  EXPECT_POINT_EQ(x1, -77, -77);
  EXPECT_POINT_EQ(x2, -77, -77);
}

TEST(IntersectSegCircle, LonePointMovesToX1AndNothingIsCleared) {
  const CDPoint c(0, 0);
  CDPoint x1, x2;
  ASSERT_EQ(IntersectSegCircle(CDPoint(-5, 0), CDPoint(0, 0), c, 3, x1, x2), 1);
  EXPECT_POINT_EQ(x1, -3, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  ASSERT_EQ(IntersectSegCircle(CDPoint(-5, 3), CDPoint(5, 3), c, 3, x1, x2), 1);  // tangent
  EXPECT_POINT_EQ(x1, 0, 3);
  EXPECT_POINT_EQ(x2, 0, 0);
  // x1 on the segment: x2 keeps the line's second crossing.
  ASSERT_EQ(IntersectSegCircle(CDPoint(0, 0), CDPoint(5, 0), c, 3, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 3, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  // Inside the circle: count 0, both keep the line's crossings.
  EXPECT_EQ(IntersectSegCircle(CDPoint(-1, 0), CDPoint(1, 0), c, 3, x1, x2), 0);
  EXPECT_POINT_EQ(x1, 3, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  // The column's chord across a circular section: from (-2R, y) to (2R, y).
  ASSERT_EQ(IntersectSegCircle(CDPoint(-10, 4), CDPoint(10, 4), c, 5, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 3, 4);
  EXPECT_POINT_EQ(x2, -3, 4);
}

TEST(IntersectLineArc, KeepsTheCrossingsOnTheArc) {
  const CDPoint c(0, 0);
  CDPoint x1, x2;
  ASSERT_EQ(IntersectLineArc(CDPoint(-5, 0), CDPoint(1, 0), c, 3, 0, kPi / 2, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 3, 0);
  EXPECT_POINT_EQ(x2, 0, 0);
  ASSERT_EQ(IntersectLineArc(CDPoint(-5, 0), CDPoint(1, 0), c, 3, kPi / 2, 3 * kPi / 2, x1, x2), 1);
  EXPECT_POINT_EQ(x1, -3, 0);
  EXPECT_POINT_EQ(x2, 0, 0);
  // The line y = 4 on radius 5: (3, 4) and (-3, 4), both on the upper half.
  ASSERT_EQ(IntersectLineArc(CDPoint(0, 4), CDPoint(-7, 0), c, 5, 0, kPi, x1, x2), 2);
  EXPECT_POINT_EQ(x1, -3, 4);
  EXPECT_POINT_EQ(x2, 3, 4);
  x1 = x2 = kUnset;
  EXPECT_EQ(IntersectLineArc(CDPoint(0, 4), CDPoint(1, 0), c, 5, kPi, 2 * kPi - 0.1, x1, x2), 0);
  EXPECT_EQ(IntersectLineArc(CDPoint(0, 4), CDPoint(0, 0), c, 5, 0, kPi, x1, x2), 0);
}

TEST(IntersectSegArc, ClearsCrossingsOffTheSegment) {
  const CDPoint c(0, 0);
  CDPoint x1, x2;
  // Line crossings (3, 0) and (-3, 0); only (-3, 0) is on the segment, and on
  // the left half arc: it moves to x1.
  ASSERT_EQ(IntersectSegArc(CDPoint(-5, 0), CDPoint(0, 0), c, 3, kPi / 2, 3 * kPi / 2, x1, x2), 1);
  EXPECT_POINT_EQ(x1, -3, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  // (3, 0) is off the segment and (-3, 0) off the arc: x1 is cleared.
  EXPECT_EQ(IntersectSegArc(CDPoint(-5, 0), CDPoint(0, 0), c, 3, -kPi / 2, kPi / 2, x1, x2), 0);
  EXPECT_POINT_EQ(x1, 0, 0);
  EXPECT_POINT_EQ(x2, -3, 0);
  // On the segment but off the arc: x1 keeps its value, count 0.
  EXPECT_EQ(IntersectSegArc(CDPoint(0, 0), CDPoint(5, 0), c, 3, kPi / 2, 3 * kPi / 2, x1, x2), 0);
  EXPECT_POINT_EQ(x1, 3, 0);
  EXPECT_POINT_EQ(x2, 0, 0);
  ASSERT_EQ(IntersectSegArc(CDPoint(-5, 4), CDPoint(5, 4), c, 5, 0, kPi, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 3, 4);
  EXPECT_POINT_EQ(x2, -3, 4);
  x1 = x2 = kUnset;
  EXPECT_EQ(IntersectSegArc(CDPoint(1, 1), CDPoint(1, 1), c, 5, 0, kPi, x1, x2), 0);
  EXPECT_POINT_EQ(x1, -77, -77);
}

TEST(IntersectLineArc3Points, ArcRunsCounterClockwiseFromStartToEnd) {
  CDPoint x1, x2;
  // s, m, e on the circle of radius 5 about the origin; the arc from (5, 0)
  // counter-clockwise to (-5, 0) is the upper half.
  const CDPoint s(5, 0), m(3, 4), e(-5, 0);
  ASSERT_EQ(IntersectLineArc3Points(CDPoint(0, 4), CDPoint(2, 0), s, m, e, x1, x2), 2);
  EXPECT_POINT_NEAR(x1, 3, 4);
  EXPECT_POINT_NEAR(x2, -3, 4);
  EXPECT_EQ(IntersectLineArc3Points(CDPoint(0, -4), CDPoint(2, 0), s, m, e, x1, x2), 0);
  // Exchanging s and e gives the lower half, wherever m lies.
  ASSERT_EQ(IntersectLineArc3Points(CDPoint(0, -4), CDPoint(2, 0), e, m, s, x1, x2), 2);
  EXPECT_POINT_NEAR(x1, 3, -4);
  EXPECT_POINT_NEAR(x2, -3, -4);
  EXPECT_EQ(IntersectLineArc3Points(CDPoint(0, -4), CDPoint(0, 0), e, m, s, x1, x2), 0);
}

TEST(IntersectCircleCircle, CrossingsLeftThenRight) {
  CDPoint x1, x2;
  ASSERT_EQ(IntersectCircleCircle(CDPoint(0, 0), 5, CDPoint(8, 0), 5, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 4, 3);
  EXPECT_POINT_EQ(x2, 4, -3);
  ASSERT_EQ(IntersectCircleCircle(CDPoint(0, 0), 5, CDPoint(10, 0), 5, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 5, 0);
  EXPECT_POINT_EQ(x2, 5, 0);
  ASSERT_EQ(IntersectCircleCircle(CDPoint(0, 0), 5, CDPoint(0, 6), 5, x1, x2), 2);
  EXPECT_POINT_EQ(x1, -4, 3);
  EXPECT_POINT_EQ(x2, 4, 3);
  // Radii 5 and 3, centres 4 apart: the chord lies 4 from the first centre.
  ASSERT_EQ(IntersectCircleCircle(CDPoint(0, 0), 5, CDPoint(0, 4), 3, x1, x2), 2);
  EXPECT_POINT_EQ(x1, -3, 4);
  EXPECT_POINT_EQ(x2, 3, 4);

  x1 = x2 = kUnset;
  EXPECT_EQ(IntersectCircleCircle(CDPoint(0, 0), 5, CDPoint(11, 0), 5, x1, x2), 0);
  EXPECT_EQ(IntersectCircleCircle(CDPoint(0, 0), 1, CDPoint(0.5, 0), 5, x1, x2), 0);  // one inside the other
  // Concentric circles: no isolated crossing, and no NaN for equal radii.
  EXPECT_EQ(IntersectCircleCircle(CDPoint(2, 2), 5, CDPoint(2, 2), 5, x1, x2), 0);
  EXPECT_EQ(IntersectCircleCircle(CDPoint(2, 2), 5, CDPoint(2, 2), 3, x1, x2), 0);
  EXPECT_POINT_EQ(x1, -77, -77);
  EXPECT_POINT_EQ(x2, -77, -77);
}

TEST(IntersectArcArc, CrossingMustLieOnBothArcs) {
  CDPoint x1, x2;
  // Circles of radius 5 about (0, 0) and (8, 0) cross at (4, 3) and (4, -3).
  ASSERT_EQ(IntersectArcArc(CDPoint(0, 0), 5, 0, kPi / 2, CDPoint(8, 0), 5, kPi / 2, kPi, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 4, 3);
  EXPECT_POINT_EQ(x2, 0, 0);
  ASSERT_EQ(IntersectArcArc(CDPoint(0, 0), 5, -kPi / 2, kPi / 2, CDPoint(8, 0), 5, kPi / 2, 3 * kPi / 2, x1, x2), 2);
  EXPECT_POINT_EQ(x1, 4, 3);
  EXPECT_POINT_EQ(x2, 4, -3);
  // (4, -3) only: it moves to x1.
  ASSERT_EQ(IntersectArcArc(CDPoint(0, 0), 5, kPi, 2 * kPi, CDPoint(8, 0), 5, kPi / 2, 3 * kPi / 2, x1, x2), 1);
  EXPECT_POINT_EQ(x1, 4, -3);
  EXPECT_POINT_EQ(x2, 0, 0);
  EXPECT_EQ(IntersectArcArc(CDPoint(0, 0), 5, kPi / 2, kPi, CDPoint(8, 0), 5, 0, kPi / 2, x1, x2), 0);
  x1 = kUnset;
  EXPECT_EQ(IntersectArcArc(CDPoint(0, 0), 5, 0, kPi, CDPoint(0, 0), 5, 0, kPi, x1, x2), 0);
  EXPECT_POINT_EQ(x1, -77, -77);
}

TEST(GetTangentPoints, ContactPointsRightThenLeft) {
  CDPoint t1, t2;
  ASSERT_EQ(GetTangentPoints(CDPoint(5, 0), CDPoint(0, 0), 3, t1, t2), 2);
  EXPECT_POINT_NEAR(t1, 1.8, -2.4);
  EXPECT_POINT_NEAR(t2, 1.8, 2.4);
  ASSERT_EQ(GetTangentPoints(CDPoint(0, 0), CDPoint(0, 2), 2, t1, t2), 1);  // on the circle
  EXPECT_POINT_EQ(t1, 0, 0);
  EXPECT_POINT_EQ(t2, 0, 0);
  // A zero radius seen from outside: the centre itself.
  ASSERT_EQ(GetTangentPoints(CDPoint(5, 0), CDPoint(1, 1), 0, t1, t2), 1);
  EXPECT_POINT_EQ(t1, 1, 1);

  t1 = t2 = kUnset;
  EXPECT_EQ(GetTangentPoints(CDPoint(1, 0), CDPoint(0, 0), 3, t1, t2), 0);
  // p at the centre of a circle of zero radius gave NaN points.
  EXPECT_EQ(GetTangentPoints(CDPoint(1, 1), CDPoint(1, 1), 0, t1, t2), 0);
  // A negative radius (a fillet on the left) with p inside: no tangent, no NaN.
  EXPECT_EQ(GetTangentPoints(CDPoint(1, 0), CDPoint(0, 0), -3, t1, t2), 0);
  EXPECT_POINT_EQ(t1, -77, -77);
  EXPECT_POINT_EQ(t2, -77, -77);
}

TEST(GetTangentPoints, PointOnTheCircleNeverGivesNaN) {
  // Points on circles of awkward radii: a = r*r/d may round an ulp above r.
  for (int i = 1; i <= 200; ++i) {
    const double r = 0.1 * i + 0.013;
    const double ang = 0.37 * i;
    const CDPoint c(1.5, -2.25);
    const CDPoint p = c + r * CDPoint(std::cos(ang), std::sin(ang));
    CDPoint t1, t2;
    const int n = GetTangentPoints(p, c, r, t1, t2);
    if (n == 0) continue;  // p rounded inside
    EXPECT_TRUE(IsFinitePoint(t1) && IsFinitePoint(t2)) << "r = " << r;
  }
}

TEST(GetInnerTangentPoints, CrossingTangentsOfTwoCircles) {
  const double h = std::sqrt(3.0) / 2;
  CDPoint t1a, t1b, t2a, t2b;
  ASSERT_TRUE(GetInnerTangentPoints(CDPoint(0, 0), 1, CDPoint(4, 0), 1, t1a, t1b, t2a, t2b));
  EXPECT_POINT_NEAR(t1a, 0.5, -h);
  EXPECT_POINT_NEAR(t1b, 0.5, h);
  EXPECT_POINT_NEAR(t2a, 3.5, h);
  EXPECT_POINT_NEAR(t2b, 3.5, -h);
  // Radii 1 and 2 with centres 6 apart: the centre of similitude is (2, 0),
  // the tangents meet the x axis at 30 degrees.
  ASSERT_TRUE(GetInnerTangentPoints(CDPoint(0, 0), 1, CDPoint(6, 0), 2, t1a, t1b, t2a, t2b));
  EXPECT_POINT_NEAR(t1a, 0.5, -h);
  EXPECT_POINT_NEAR(t2a, 5, 2 * h);

  // Overlapping circles have no inner tangents.
  EXPECT_FALSE(GetInnerTangentPoints(CDPoint(0, 0), 2, CDPoint(3, 0), 2, t1a, t1b, t2a, t2b));
  // A zero second radius, or r1 = -r2, has no centre of similitude: FALSE,
  // nothing written.
  t1a = t1b = t2a = t2b = kUnset;
  EXPECT_FALSE(GetInnerTangentPoints(CDPoint(0, 0), 1, CDPoint(4, 0), 0, t1a, t1b, t2a, t2b));
  EXPECT_FALSE(GetInnerTangentPoints(CDPoint(0, 0), 1, CDPoint(4, 0), -1, t1a, t1b, t2a, t2b));
  EXPECT_POINT_EQ(t1a, -77, -77);
  EXPECT_POINT_EQ(t2b, -77, -77);
}

TEST(GetCircleCenter3Points, CentreOrFirstPointWhenCollinear) {
  EXPECT_POINT_NEAR(GetCircleCenter3Points(CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 0)), 1, 0);
  EXPECT_POINT_NEAR(GetCircleCenter3Points(CDPoint(6, 1), CDPoint(4, 5), CDPoint(-4, 1)), 1, 1);
  EXPECT_POINT_EQ(GetCircleCenter3Points(CDPoint(1, 1), CDPoint(2, 2), CDPoint(5, 5)), 1, 1);
}

}  // namespace
