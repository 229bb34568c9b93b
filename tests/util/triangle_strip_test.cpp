#include "util/TriangleStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tests/util/geometry_test_util.h"

namespace {

CVectorArray Strip(std::initializer_list<CVector> list) {
  CVectorArray a;
  for (const CVector& v : list) a.Add(v);
  return a;
}

TEST(ProjectPointOnTriangle, FootOfThePerpendicularAndInsideTest) {
  const CVector a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
  struct Case {
    CVector p;
    BOOL inside;
    CVector x;
  };
  const Case cases[] = {
      {{0.2, 0.2, 5}, TRUE, {0.2, 0.2, 0}},    {{1, 1, 5}, FALSE, {1, 1, 0}},
      {{0.5, 0, 3}, TRUE, {0.5, 0, 0}},        {{0, 0, -2}, TRUE, {0, 0, 0}},  // a corner
      {{0.5, 0.5, 1}, TRUE, {0.5, 0.5, 0}},                                    // on the long edge
      {{-0.1, 0.5, 1}, FALSE, {-0.1, 0.5, 0}},
  };
  for (const Case& k : cases) {
    CVector x(-7, -7, -7);
    EXPECT_EQ(ProjectPointOnTriangle(k.p, a, b, c, x), k.inside) << k.p.x << "," << k.p.y << "," << k.p.z;
    EXPECT_VECTOR_NEAR(x, k.x.x, k.x.y, k.x.z);
  }
}

TEST(ProjectPointOnTriangle, PlanPointsMoveVertically) {
  const CVector a(0, 0, 0), b(1, 0, 1), c(0, 1, 0);
  CVector x;
  EXPECT_TRUE(ProjectPointOnTriangle(CVector(0.5, 0.25, 0), a, b, c, x));
  EXPECT_VECTOR_NEAR(x, 0.5, 0.25, 0.5);
  // Off the plan point, the perpendicular foot: (1, 0, 0) lies 1/sqrt(2) off
  // the plane z = x and lands at (0.5, 0, 0.5), on the edge ab.
  EXPECT_TRUE(ProjectPointOnTriangle(CVector(1, 0, 1e-300), a, b, c, x));
  EXPECT_VECTOR_NEAR(x, 0.5, 0, 0.5);

  // A vertical plane has no vertical projection; a degenerate triangle none
  // at all. x stays.
  x = CVector(-7, -7, -7);
  EXPECT_FALSE(ProjectPointOnTriangle(CVector(0.5, 0, 0), a, CVector(1, 0, 0), CVector(0, 0, 1), x));
  EXPECT_FALSE(ProjectPointOnTriangle(CVector(0.5, 0.5, 1), a, CVector(1, 1, 1), CVector(2, 2, 2), x));
  EXPECT_VECTOR_NEAR(x, -7, -7, -7);
}

TEST(DevelopStrip, FlatStripReproducesItsPlan) {
  // Two edge lines y = 0 and y = 1 in zig-zag order, turned about z.
  const double c = std::cos(0.6), s = std::sin(0.6);
  CVectorArray src;
  for (int i = 0; i < 8; ++i) {
    const double x = i / 2, y = i % 2;
    src.Add(CVector(3 + x * c - y * s, -1 + x * s + y * c, 0));
  }
  CDPointArray dst;
  dst.Add(CDPoint(99, 99));  // emptied first
  DevelopStrip(src, dst);
  ASSERT_EQ(dst.GetSize(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(dst.GetAt(i).x, src.GetAt(i).x, 1e-12) << i;
    EXPECT_NEAR(dst.GetAt(i).y, src.GetAt(i).y, 1e-12) << i;
  }
}

TEST(DevelopStrip, FoldedStripKeepsEveryTriangle) {
  // A strip folded over the ridge x = 1: edge lengths in space are kept.
  const CVectorArray src = Strip({{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 0}, {2, 1, 0}});
  CDPointArray dst;
  DevelopStrip(src, dst);
  ASSERT_EQ(dst.GetSize(), 6);
  const double r2 = std::sqrt(2.0);
  EXPECT_POINT_NEAR(dst.GetAt(0), 0, 0);
  EXPECT_POINT_NEAR(dst.GetAt(1), 0, 1);
  EXPECT_POINT_NEAR(dst.GetAt(2), r2, 0);
  EXPECT_POINT_NEAR(dst.GetAt(3), r2, 1);
  EXPECT_POINT_NEAR(dst.GetAt(4), 2 * r2, 0);
  EXPECT_POINT_NEAR(dst.GetAt(5), 2 * r2, 1);

  // The first edge straight up: the development starts along (0, -1).
  const CVectorArray up = Strip({{1, 1, 0}, {1, 1, 2}, {2, 1, 0}});
  DevelopStrip(up, dst);
  ASSERT_EQ(dst.GetSize(), 3);
  EXPECT_POINT_NEAR(dst.GetAt(1), 1, -1);
  EXPECT_NEAR((dst.GetAt(2) - dst.GetAt(0)).GetLength(), 1, 1e-12);
  EXPECT_NEAR((dst.GetAt(2) - dst.GetAt(1)).GetLength(), std::sqrt(5.0), 1e-12);
}

TEST(DevelopStrip, DegenerateStrips) {
  CDPointArray dst;
  dst.Add(CDPoint(99, 99));
  DevelopStrip(Strip({{0, 0, 0}, {1, 0, 0}}), dst);
  EXPECT_EQ(dst.GetSize(), 0);

  // A repeated point copies its developed twin.
  DevelopStrip(Strip({{0, 0, 0}, {0, 2, 0}, {0, 0, 0}, {3, 1, 0}}), dst);
  ASSERT_EQ(dst.GetSize(), 4);
  EXPECT_POINT_EQ(dst.GetAt(2), 0, 0);

  // Three points on one line in space, whose rounded lengths leave the two
  // circles of the third corner just apart: that corner is (0, 0), never
  // unset.
  DevelopStrip(Strip({{0.10000000000000001, 0.37, 0.050000000000000003},
                      {0.49129999999999996, -0.53999999999999992, 0.193},
                      {1.21671, -2.2269999999999999, 0.45810000000000001},
                      {2, 2, 0}}),
               dst);
  ASSERT_EQ(dst.GetSize(), 4);
  EXPECT_POINT_EQ(dst.GetAt(2), 0, 0);
  EXPECT_TRUE(IsFinitePoint(dst.GetAt(3)));
}

TEST(MapPointToDevelopedStrip, CarriesAPointIntoTheDevelopment) {
  const CVectorArray src = Strip({{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 0}, {2, 1, 0}});
  CDPointArray dst;
  DevelopStrip(src, dst);
  const double r2 = std::sqrt(2.0);
  // Halfway up the first slope, a quarter across: sqrt(2)/2 along the
  // development.
  EXPECT_POINT_NEAR(MapPointToDevelopedStrip(CVector(0.5, 0.25, 0.5), src, dst), r2 / 2, 0.25);
  // Off the strip the point drops perpendicularly: from (1.5, 0.75, 0.5) onto
  // the plane z = x of the first slope, at (1, 0.75, 1) on the edge of the
  // second triangle, which is the first to hold it.
  EXPECT_POINT_NEAR(MapPointToDevelopedStrip(CVector(1.5, 0.75, 0.5), src, dst), r2, 0.75);
  // A plan point is first moved vertically onto the strip.
  EXPECT_POINT_NEAR(MapPointToDevelopedStrip(CVector(1.5, 0.75, 0), src, dst), 1.5 * r2, 0.75);

  EXPECT_POINT_EQ(MapPointToDevelopedStrip(CVector(5, 5, 1), src, dst), 0, 0);
  // A development that stops short of the triangle is not read past its end.
  CDPointArray shortDst;
  shortDst.Add(CDPoint(0, 0));
  shortDst.Add(CDPoint(0, 1));
  EXPECT_POINT_EQ(MapPointToDevelopedStrip(CVector(0.5, 0.25, 0.5), src, shortDst), 0, 0);
  EXPECT_POINT_EQ(MapPointToDevelopedStrip(CVector(0.5, 0.25, 0.5), CVectorArray(), CDPointArray()), 0, 0);
}

}  // namespace
