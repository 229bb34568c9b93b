#include "util/PlaneTransforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/util/geometry_test_util.h"

namespace {

const double kPi = 3.141592653589793;

TEST(RotatePoint, ByVectorAndByAngle) {
  EXPECT_POINT_EQ(RotatePointByVector(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, -1)), 0, -1);
  // The column turns its key points by -theta with (cos theta, -sin theta):
  // theta = 90 degrees takes (3, 2) to (2, -3).
  EXPECT_POINT_EQ(RotatePointByVector(CDPoint(0, 0), CDPoint(3, 2), CDPoint(0, -1)), 2, -3);
  // cs is not normalised: (0, 2) turns by 90 degrees and doubles the radius.
  EXPECT_POINT_EQ(RotatePointByVector(CDPoint(1, 1), CDPoint(2, 1), CDPoint(0, 2)), 1, 3);
  EXPECT_POINT_NEAR(RotatePointByAngle(CDPoint(1, 1), CDPoint(2, 1), kPi / 2), 1, 2);
  EXPECT_POINT_NEAR(RotatePointByAngle(CDPoint(0, 0), CDPoint(2, 0), -kPi / 2), 0, -2);
  // Bars of a circular section spaced by 2*pi/n: the n-th lands on the first.
  const CDPoint bar(0, 250);
  const int n = 7;
  EXPECT_POINT_NEAR(RotatePointByAngle(CDPoint(0, 0), bar, n * (2 * kPi / n)), 0, 250);
  EXPECT_POINT_NEAR(RotatePointByAngle(CDPoint(0, 0), bar, 2 * kPi / 4), -250, 0);
}

TEST(OffsetSegment, MovesToTheRightForPositiveDistance) {
  struct Case {
    double d, y;
  };
  for (const Case& c : {Case{2, -2}, Case{-2, 2}}) {
    CDPoint a(0, 0), b(10, 0);
    OffsetSegment(a, b, c.d);
    EXPECT_POINT_EQ(a, 0, c.y);
    EXPECT_POINT_EQ(b, 10, c.y);
  }
  // A chamfer edge from (0, 4) down to (-3, 0): right of it is up and left.
  CDPoint a(0, 4), b(-3, 0);
  OffsetSegment(a, b, 5);
  EXPECT_POINT_NEAR(a, -4, 7);
  EXPECT_POINT_NEAR(b, -7, 3);
  CDPoint p(3, 3), q(3, 3);
  OffsetSegment(p, q, 5);
  EXPECT_POINT_EQ(p, 3, 3);
  EXPECT_POINT_EQ(q, 3, 3);
}

TEST(GetOffsetCornerPoint, MitreAtDistanceFromBothEdges) {
  // A right turn: the point lies inside the turn.
  EXPECT_POINT_NEAR(GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, -10), 1), -1, -1);
  // A left turn: outside, and 2 from both edges.
  EXPECT_POINT_NEAR(GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, 10), 2), 2, -2);
  // Straight on: the plain offset.
  EXPECT_POINT_NEAR(GetOffsetCornerPoint(CDPoint(5, 0), CDPoint(0, 0), CDPoint(10, 0), 3), 5, -3);
  // A missing neighbour takes the offset of the other edge.
  EXPECT_POINT_EQ(GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(0, 0), CDPoint(0, -10), 1), -1, 0);
  EXPECT_POINT_EQ(GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, 0), 1), 0, -1);
  // 120-degree corner of an equilateral triangle, offset 1 outward: sqrt(2/(1 + cos 60)) = 2/sqrt(3).
  const CDPoint p = GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(5, 5 * std::sqrt(3.0)), 1);
  EXPECT_NEAR(p.GetLength(), 2 / std::sqrt(3.0), 1e-12);
}

TEST(GetOffsetCornerPoint, TurningStraightBackGivesTheIncomingEdgeOffset) {
  // The mitre lies at infinity: the end of the incoming edge's offset.
  const CDPoint p = GetOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(-5, 0), 2);
  EXPECT_POINT_EQ(p, 0, -2);
  const CDPoint q = GetOffsetCornerPoint(CDPoint(1, 1), CDPoint(4, 5), CDPoint(7, 9), -5);
  EXPECT_TRUE(IsFinitePoint(q));
  EXPECT_POINT_NEAR(q, 1 + 4, 1 - 3);  // -5 times the right normal (-0.8, 0.6)
}

TEST(GetInnerOffsetCornerPoint, EdgesMovedInsideTheTurn) {
  EXPECT_POINT_NEAR(GetInnerOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, 10), 1, 2), -2, 1);
  // A right turn moves to the right; the signs of d1 and d2 do not matter.
  EXPECT_POINT_NEAR(GetInnerOffsetCornerPoint(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, -10), -1, 2), -2, -1);
  EXPECT_POINT_EQ(GetInnerOffsetCornerPoint(CDPoint(5, 0), CDPoint(0, 0), CDPoint(10, 0), 1, 2), 5, 0);
}

TEST(GetFillet, CentreContactPointsAndTangentLength) {
  CDPoint cen, t1, t2;
  ASSERT_EQ(GetFilletPoints(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, -10), 1, cen, t1, t2), 2);
  EXPECT_POINT_NEAR(cen, -1, -1);
  EXPECT_POINT_NEAR(t1, 0, -1);
  EXPECT_POINT_NEAR(t2, -1, 0);
  EXPECT_NEAR(GetFilletTangentLength(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(0, -10), 1), 1, 1e-12);
  // 120-degree corner: the tangent length is r*tan(30 degrees).
  const CDPoint next(5, 5 * std::sqrt(3.0));
  EXPECT_NEAR(GetFilletTangentLength(CDPoint(0, 0), CDPoint(-10, 0), next, -3), 3 / std::sqrt(3.0), 1e-12);
  ASSERT_EQ(GetFilletPoints(CDPoint(0, 0), CDPoint(-10, 0), next, -3, cen, t1, t2), 2);
  EXPECT_NEAR(t1.GetLength(), std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(t2.GetLength(), std::sqrt(3.0), 1e-12);

  struct Degenerate {
    CDPoint prev, next;
    double r;
  };
  const Degenerate cases[] = {{CDPoint(-10, 0), CDPoint(0, -10), 0},
                              {CDPoint(2, 3), CDPoint(0, -10), 1},
                              {CDPoint(-10, 0), CDPoint(2, 3), 1},
                              {CDPoint(-10, 0), CDPoint(-10, 0), 1}};
  for (const Degenerate& c : cases) {
    cen = t1 = t2 = CDPoint(-77, -77);
    EXPECT_EQ(GetFilletPoints(CDPoint(2, 3), c.prev, c.next, c.r, cen, t1, t2), 0);
    EXPECT_POINT_EQ(cen, 2, 3);
    EXPECT_POINT_EQ(t1, 2, 3);
    EXPECT_POINT_EQ(t2, 2, 3);
  }
}

TEST(GetFilletTangentLength, StraightPolylineGivesZeroNotNaN) {
  // L*L - r*r can round below zero on a straight polyline.
  for (int i = 1; i <= 100; ++i) {
    const CDPoint dir(std::cos(0.1 * i), std::sin(0.1 * i));
    const CDPoint a(1.3 * i, -0.7 * i);
    const double len = GetFilletTangentLength(a, a - 3.0 * dir, a + 5.0 * dir, 0.37 * i);
    EXPECT_TRUE(std::isfinite(len));
    EXPECT_NEAR(len, 0, 1e-6);
  }
  EXPECT_EQ(GetFilletTangentLength(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(-5, 0), 2), 0);
}

}  // namespace
