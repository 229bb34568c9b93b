#include "util/Polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tests/util/geometry_test_util.h"

namespace {

const CDPointArray kSquare = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

TEST(GetPolygonDirection, SenseOfRotation) {
  struct Case {
    CDPointArray pts;
    int sense;
  };
  const Case cases[] = {
      {kSquare, 1},
      {Points({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1},
      {CDPointArray(), 0},
      {Points({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 0},                  // crossed: the turns cancel
      {Points({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}), 1},  // L shape with a reflex corner
      {Points({{0, 0}, {3, 0}, {0, 3}}), 1},
      {Points({{5, 5}}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetPolygonDirection(c.pts), c.sense) << "points " << c.pts.GetSize();
}

TEST(RemoveReflexVertices, KeepsOnlyCornersThatTurnWithThePolygon) {
  CDPointArray onEdge = Points({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
  RemoveReflexVertices(onEdge);
  ExpectPoints(onEdge, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});

  CDPointArray lShape = Points({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
  RemoveReflexVertices(lShape);
  ExpectPoints(lShape, {{0, 0}, {4, 0}, {4, 1}, {1, 3}, {0, 3}});

  // Clockwise, with a repeated point and a point straight on at index 0:
  // stepping back from index 0 wraps to the last vertex.
  CDPointArray cw = Points({{0.5, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}});
  RemoveReflexVertices(cw);
  ExpectPoints(cw, {{1, 1}, {1, 0}, {0, 0}, {0, 1}});

  // A polygon of sense 0 is left alone.
  CDPointArray crossed = Points({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  RemoveReflexVertices(crossed);
  EXPECT_EQ(crossed.GetSize(), 4);
}

TEST(RemoveReflexVertices, DegenerateInputEndsEmptyWithoutNegativeIndex) {
  // Two points have direction +1 and both vertices go straight back: the
  // index steps back below zero while the array shrinks to nothing.
  CDPointArray two = Points({{0, 0}, {3, 1}});
  ASSERT_EQ(GetPolygonDirection(two), 1);
  RemoveReflexVertices(two);
  EXPECT_EQ(two.GetSize(), 0);

  // Collinear back and forth, direction +1: vertex 0 and then the last vertex
  // go, and the index reaches -2 with two points left.
  CDPointArray flat = Points({{1, 0}, {0, 0}, {0.5, 0}, {2, 0}});
  ASSERT_EQ(GetPolygonDirection(flat), 1);
  RemoveReflexVertices(flat);
  EXPECT_EQ(flat.GetSize(), 0);

  CDPointArray empty;
  RemoveReflexVertices(empty);
  EXPECT_EQ(empty.GetSize(), 0);

  // A triangle with its first corner repeated thrice.
  CDPointArray repeated = Points({{0, 0}, {0, 0}, {0, 0}, {4, 0}, {0, 4}});
  RemoveReflexVertices(repeated);
  ExpectPoints(repeated, {{0, 0}, {4, 0}, {0, 4}});
}

TEST(GetConvexHull, GiftWrapFromTheLowestPoint) {
  CDPointArray hull;
  GetConvexHull(Points({{0, 0}, {2, 0}, {1, 1}, {1, 3}, {0, 2}}), hull);
  ExpectPoints(hull, {{2, 0}, {1, 3}, {0, 2}, {0, 0}});

  CDPointArray hull2;
  GetConvexHull(Points({{0, 0}, {-1, 0}, {-1, 1}}), hull2);
  ExpectPoints(hull2, {{-1, 1}, {-1, 0}, {0, 0}});

  // A square with inner points; the first of the two lowest starts. dst is
  // appended to, not emptied.
  CDPointArray hull3 = Points({{9, 9}});
  GetConvexHull(Points({{2, 2}, {4, 0}, {0, 0}, {1, 1}, {4, 4}, {0, 4}}), hull3);
  ExpectPoints(hull3, {{9, 9}, {4, 4}, {0, 4}, {0, 0}, {4, 0}});
}

TEST(GetConvexHull, SmallAndDegenerateSources) {
  CDPointArray hull;
  GetConvexHull(CDPointArray(), hull);
  EXPECT_EQ(hull.GetSize(), 0);
  GetConvexHull(Points({{3, 4}}), hull);
  ExpectPoints(hull, {{3, 4}});
  CDPointArray same;
  GetConvexHull(Points({{3, 4}, {3, 4}, {3, 4}}), same);
  ExpectPoints(same, {{3, 4}});
  CDPointArray line;
  GetConvexHull(Points({{0, 0}, {1, 0}, {2, 0}}), line);
  ExpectPoints(line, {{2, 0}, {0, 0}});
}

TEST(GetBoundingBoxPoint, AlongAGivenDirection) {
  struct Case {
    int nPoint;
    CDPoint expected;
  };
  const Case cases[] = {{0, {0, 0}}, {1, {0, 1}}, {2, {2, 0}}, {3, {2, 1}}, {4, {2, 1}}, {5, {1, 0}}, {6, {0, 0}}};
  for (const Case& c : cases) {
    CDPointArray pts = Points({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    EXPECT_POINT_EQ(GetBoundingBoxPoint(pts, TRUE, c.nPoint, FALSE, CDPoint(1, 0)), c.expected.x, c.expected.y);
  }
  // Along the diagonal of a unit square: extents sqrt(2) by sqrt(2).
  CDPointArray pts = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const double h = std::sqrt(0.5);
  EXPECT_POINT_NEAR(GetBoundingBoxPoint(pts, TRUE, 4, FALSE, CDPoint(h, h)), 2 * h, 2 * h);
  EXPECT_POINT_NEAR(GetBoundingBoxPoint(pts, TRUE, 0, FALSE, CDPoint(h, h)), 0.5, -0.5);
  // A zero dir takes the first side; for pairs, the side a0 -> a1 at n-2.
  EXPECT_POINT_NEAR(GetBoundingBoxPoint(pts, TRUE, 5, FALSE, CDPoint(0, 0)), 1, 0);
  CDPointArray pairs = Points({{0, 0}, {0, 1}, {3, 0}, {3, 1}});
  EXPECT_POINT_NEAR(GetBoundingBoxPoint(pairs, FALSE, 5, FALSE, CDPoint(0, 0)), 1, 0);
  EXPECT_EQ(pairs.GetSize(), 4);
}

TEST(GetBoundingBoxPoint, LeastAreaDirection) {
  const double c30 = std::cos(30 / 57.29577951308232), s30 = std::sin(30 / 57.29577951308232);
  auto turned = [&](double x, double y) { return CDPoint(x * c30 - y * s30, x * s30 + y * c30); };
  CDPointArray pts = Points({turned(0, 0), turned(2, 0), turned(2, 1), turned(0, 1)});
  const CDPoint ext = GetBoundingBoxPoint(pts, TRUE, 4, TRUE, CDPoint(1, 0));
  EXPECT_NEAR(ext.x, 2, 1e-12);
  EXPECT_NEAR(ext.y, 1, 1e-12);
  const CDPoint d = GetBoundingBoxPoint(pts, TRUE, 5, TRUE, CDPoint(1, 0));
  EXPECT_NEAR(std::fabs(d.x), c30, 1e-12);
  EXPECT_NEAR(d.x * d.y, c30 * s30, 1e-12);  // (cos 30, sin 30) or its opposite

  // A square of side 4 with a point inside and one on an edge: both go, and
  // the least area is 16 along the axes.
  CDPointArray noisy = Points({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}});
  const CDPoint e = GetBoundingBoxPoint(noisy, TRUE, 4, TRUE, CDPoint(0, 0));
  EXPECT_NEAR(e.x * e.y, 16, 1e-12);
  EXPECT_EQ(noisy.GetSize(), 4);

  // Pairs a0 b0 a1 b1 a2 b2 become the outline a0 a1 a2 b2 b1 b0.
  CDPointArray pairs = Points({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}});
  const CDPoint pe = GetBoundingBoxPoint(pairs, FALSE, 4, TRUE, CDPoint(1, 0));
  EXPECT_POINT_NEAR(pe, 2, 1);
  ExpectPoints(pairs, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
}

TEST(GetBoundingBoxPoint, SmallInputReturnsZeroWithoutReadingPastTheArray) {
  CDPointArray empty;
  EXPECT_POINT_EQ(GetBoundingBoxPoint(empty, TRUE, 4, TRUE, CDPoint(1, 0)), 0, 0);
  EXPECT_POINT_EQ(GetBoundingBoxPoint(empty, TRUE, 4, FALSE, CDPoint(1, 0)), 0, 0);
  for (BOOL bOutline : {TRUE, FALSE}) {
    for (BOOL bMinArea : {TRUE, FALSE}) {
      CDPointArray one = Points({{3, 4}});
      EXPECT_POINT_EQ(GetBoundingBoxPoint(one, bOutline, 3, bMinArea, CDPoint(0, 0)), 0, 0);
    }
  }
  CDPointArray one = Points({{3, 4}});
  EXPECT_POINT_EQ(GetBoundingBoxPoint(one, TRUE, 3, TRUE, CDPoint(1, 0)), 0, 0);
  // With a direction, one point is its own enclosing rectangle.
  EXPECT_POINT_EQ(GetBoundingBoxPoint(one, TRUE, 3, FALSE, CDPoint(1, 0)), 3, 4);
  EXPECT_POINT_EQ(GetBoundingBoxPoint(one, TRUE, 4, FALSE, CDPoint(0, 1)), 0, 0);
  // Two points collapse under the reflex removal.
  CDPointArray two = Points({{0, 0}, {3, 1}});
  EXPECT_POINT_EQ(GetBoundingBoxPoint(two, TRUE, 4, TRUE, CDPoint(1, 0)), 0, 0);
}

TEST(GetPlaneBoxDirection, SideOfLeastAreaRectangleInItsPlane) {
  CVectorArray flat;
  for (const CVector& v : {CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 1, 0), CVector(0, 1, 0)}) flat.Add(v);
  EXPECT_VECTOR_NEAR(GetPlaneBoxDirection(flat, CVector(0, 0, 1), CVector(1, 0, 0)), 1, 0, 0);
  // The side nearest to ref, turned to the side of ref.
  EXPECT_VECTOR_NEAR(GetPlaneBoxDirection(flat, CVector(0, 0, 1), CVector(-0.8, -0.6, 0)), -1, 0, 0);
  EXPECT_VECTOR_NEAR(GetPlaneBoxDirection(flat, CVector(0, 0, 1), CVector(-0.6, -0.8, 0)), 0, -1, 0);

  // The same rectangle stood up in the plane y = 0 (normal (0, -1, 0)): its
  // long side runs along x, its short one along z.
  CVectorArray upright;
  for (const CVector& v : {CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 0, 1), CVector(0, 0, 1)}) upright.Add(v);
  EXPECT_VECTOR_NEAR(GetPlaneBoxDirection(upright, CVector(0, -1, 0), CVector(0.8, 0, 0.6)), 1, 0, 0);
  EXPECT_VECTOR_NEAR(GetPlaneBoxDirection(upright, CVector(0, -1, 0), CVector(0.6, 0, -0.8)), 0, 0, -1);
}

}  // namespace
