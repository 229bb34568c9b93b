#include "geometry3d/PlanePolygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

CDPointArray Square() { return Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

TEST(OffsetPolygon, OutwardInwardEitherSense) {
  CDPointArray ccw = Square();
  const CDPoint* first = ccw.GetPtr(0);
  EXPECT_FALSE(OffsetPolygon(ccw, 1));
  ExpectPoints(ccw, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
  EXPECT_EQ(ccw.GetPtr(0), first);  // the point objects keep their identity

  CDPointArray cw = Points({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
  EXPECT_FALSE(OffsetPolygon(cw, 1));
  ExpectPoints(cw, {{-1, 11}, {11, 11}, {11, -1}, {-1, -1}});

  CDPointArray in = Square();
  EXPECT_FALSE(OffsetPolygon(in, -1));
  ExpectPoints(in, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
}

// A repeated corner moves both its copies to the mitre, (-1, -1), as the
// corner it repeats; a point straight on an edge moves square off it.
TEST(OffsetPolygon, RepeatedAndStraightPointsStayOnTheOffsetEdges) {
  CDPointArray rep = Points({{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {10, 10}, {0, 10}});
  EXPECT_FALSE(OffsetPolygon(rep, 1));
  ExpectPoints(rep, {{-1, -1}, {-1, -1}, {11, -1}, {11, 11}, {11, 11}, {11, 11}, {-1, 11}});
  CDPointArray straight = Points({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_FALSE(OffsetPolygon(straight, 1));
  ExpectPoints(straight, {{-1, -1}, {5, -1}, {11, -1}, {11, 11}, {-1, 11}});
}

TEST(OffsetPolygon, ReversedEdgesReportedPointsStillReplaced) {
  CDPointArray sq = Square();
  EXPECT_TRUE(OffsetPolygon(sq, -6));
  ExpectPoints(sq, {{6, 6}, {4, 6}, {4, 4}, {6, 4}});
}

TEST(OffsetPolygon, NothingToOffsetLeavesThePolygon) {
  struct Case {
    const char* what;
    CDPointArray poly;
    double d;
  };
  const Case cases[] = {
      {"zero distance", Square(), 0},
      {"empty", CDPointArray(), 1},
      {"one point", Points({{2, 3}}), 1},
      {"two points", Points({{0, 0}, {3, 1}}), 1},
      {"on one line", Points({{0, 0}, {1, 0}, {2, 0}}), 1},
      {"on one line, back and forth", Points({{0, 0}, {4, 4}, {4, 4}, {1, 1}}), -2},
      {"crossed", Points({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 1},
  };
  for (const Case& c : cases) {
    CDPointArray poly = c.poly;
    EXPECT_FALSE(OffsetPolygon(poly, c.d)) << c.what;
    ASSERT_EQ(poly.GetSize(), c.poly.GetSize()) << c.what;
    for (int i = 0; i < poly.GetSize(); ++i) EXPECT_POINT_EQ(poly.GetAt(i), c.poly.GetAt(i).x, c.poly.GetAt(i).y);
  }
}

TEST(OffsetPolyline, CleaningCornersAndEnds) {
  ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {20, 0}, {20, 10}}), 1, CDPoint(0, -1)),
               {{0, -1}, {21, -1}, {21, 10}});
  ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}}), 2, CDPoint(0, -1)), {{0, -2}, {10, -2}});
  EXPECT_EQ(OffsetPolyline(Points({{3, 3}}), 2, CDPoint(0, -1)).GetSize(), 0);
  EXPECT_EQ(OffsetPolyline(CDPointArray(), 2, CDPoint(0, -1)).GetSize(), 0);
  // A left turn, moved to the left (d < 0): the corner 2 inside the turn.
  ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {10, 10}}), -2, CDPoint(0, -1)), {{0, 2}, {8, 2}, {8, 10}});
  EXPECT_EQ(OffsetPolyline(Points({{0, 0}, {10, 0}, {10, 10}}), -2, CDPoint(0, -1)).GetAt(0).y, 2);
}

TEST(OffsetPolyline, ParallelMovedSegmentsTakeTheMovedVertex) {
  // (0.1, 0.3) lies straight on between (0, 0) and (0.3, 0.9), but the exact
  // direction test keeps it (the unit directions differ in the last bit): its
  // corner is the vertex moved by d to the right, (0.1, 0.3) + d*(3, -1)/sqrt(10).
  const double s10 = std::sqrt(10.0);
  for (double d : {1.0, 1000.0}) {
    const CDPointArray off = OffsetPolyline(Points({{0, 0}, {0.1, 0.3}, {0.3, 0.9}, {1, 0.9}}), d, CDPoint(0, -1));
    ASSERT_EQ(off.GetSize(), 4);
    EXPECT_NEAR(off.GetAt(1).x, 0.1 + 3 * d / s10, 1e-9 * d);
    EXPECT_NEAR(off.GetAt(1).y, 0.3 - d / s10, 1e-9 * d);
  }
  // A repeated point the cleaning keeps: the move of the segment after it.
  const double r = std::sqrt(0.5);
  ExpectPoints(OffsetPolyline(Points({{0, 0}, {1, 1}, {1, 1}, {3, 3}}), 1, CDPoint(r, -r)),
               {{r, -r}, {1 + r, 1 - r}, {3 + r, 3 - r}});
  // A reversal the cleaning keeps: the vertex moved to the right of the
  // segment before it, then the next corner as usual.
  ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {-5, 0}, {-5, 5}}), 1, CDPoint(0, -1)),
               {{0, -1}, {10, -1}, {-4, 1}, {-4, 5}});
}

TEST(IsPointInQuad, InsideOutsideAndOnEdges) {
  const CVector sq[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  EXPECT_TRUE(IsPointInQuad(sq, CDPoint(5, 5)));
  EXPECT_FALSE(IsPointInQuad(sq, CDPoint(15, 5)));
  EXPECT_TRUE(IsPointInQuad(sq, CDPoint(10, 5)));
  EXPECT_TRUE(IsPointInQuad(sq, CDPoint(0, 0)));
  EXPECT_TRUE(IsPointInQuad(sq, CDPoint(3, 10)));
  EXPECT_FALSE(IsPointInQuad(sq, CDPoint(-1, 10)));  // on the line of the top edge, outside
}

TEST(IsPointInQuad, RayThroughACornerCountsOnce) {
  // A diamond: the ray from the centre toward +x leaves through the corner
  // (10, 5) that two edges share, and a concave dart whose ray from a point
  // left of the reflex corner passes the corner (4, 5) that turns the other
  // way.
  const CVector diamond[4] = {{5, 0, 0}, {10, 5, 0}, {5, 10, 0}, {0, 5, 0}};
  EXPECT_TRUE(IsPointInQuad(diamond, CDPoint(5, 5)));
  EXPECT_TRUE(IsPointInQuad(diamond, CDPoint(1, 5)));
  EXPECT_FALSE(IsPointInQuad(diamond, CDPoint(-3, 5)));  // the ray passes two corners
  const CVector dart[4] = {{0, 0, 0}, {4, 5, 0}, {0, 10, 0}, {10, 5, 0}};
  EXPECT_TRUE(IsPointInQuad(dart, CDPoint(6, 5)));
  EXPECT_FALSE(IsPointInQuad(dart, CDPoint(2, 5)));  // in the notch
  EXPECT_FALSE(IsPointInQuad(dart, CDPoint(-2, 5)));
  EXPECT_TRUE(IsPointInQuad(dart, CDPoint(2, 2)));
}

TEST(IntersectSegPolyline, NearestToTheSecondEnd) {
  const CDPoint poly[4] = {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}};
  CDPoint x(-7, -7);
  ASSERT_TRUE(IntersectSegPolyline(CDPoint(0, -5), CDPoint(0, 5), poly, 4, x));
  EXPECT_POINT_NEAR(x, 0, 2);
  ASSERT_TRUE(IntersectSegPolyline(CDPoint(0, 5), CDPoint(0, -5), poly, 4, x));
  EXPECT_POINT_NEAR(x, 0, -2);
  x = CDPoint(-7, -7);
  EXPECT_FALSE(IntersectSegPolyline(CDPoint(0, -5), CDPoint(0, 5), poly, 1, x));
  EXPECT_FALSE(IntersectSegPolyline(CDPoint(5, -5), CDPoint(5, 5), poly, 4, x));
  EXPECT_POINT_EQ(x, -7, -7);
  // A segment of zero length crosses where it lies on the polyline.
  ASSERT_TRUE(IntersectSegPolyline(CDPoint(1, 0.5), CDPoint(1, 0.5), poly, 4, x));
  EXPECT_POINT_EQ(x, 1, 0.5);
  EXPECT_FALSE(IntersectSegPolyline(CDPoint(0, 0), CDPoint(0, 0), poly, 4, x));
}

}  // namespace
