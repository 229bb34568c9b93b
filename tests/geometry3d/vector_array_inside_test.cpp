#include <gtest/gtest.h>

#include "tests/geometry3d/geometry3d_test_util.h"
#include "util/VectorArray.h"

namespace {

const CVector kNone;  // a zero normal: the polygon's own
const CVector kMark(-7, -7, -7);

TEST(CVectorArrayInside, UnitSquare) {
  const CVectorArray sq = UnitSquare();
  CVector proj = kMark;
  EXPECT_TRUE(sq.IsPointInside(CVector(0.5, 0.5, 3), proj, kNone, FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(proj, 0.5, 0.5, 0);
  EXPECT_FALSE(sq.IsPointInside(CVector(2, 0.5, 0), proj, kNone, FALSE, 0.0001));
  // On an edge: out with the boundary flag, in without it.
  EXPECT_FALSE(sq.IsPointInside(CVector(0.5, 0, 0), proj, kNone, TRUE, 0.0001));
  EXPECT_TRUE(sq.IsPointInside(CVector(0.5, 0, 0), proj, kNone, FALSE, 0.0001));
  // On a vertex: the winding is pi/2, outside either way.
  EXPECT_FALSE(sq.IsPointInside(CVector(0, 0, 0), proj, kNone, FALSE, 0.0001));
  EXPECT_FALSE(sq.IsPointInside(CVector(0, 0, 0), proj, kNone, TRUE, 0.0001));
  // A given normal, reversed: the same answers.
  EXPECT_TRUE(sq.IsPointInside(CVector(0.25, 0.75, -2), proj, CVector(0, 0, -1), TRUE, 0.0001));
}

TEST(CVectorArrayInside, ConcavePolygonInteriorOnAnEdgeLine) {
  // A U open to +y at x in (1, 2): the points at y = 0.5 between the arms lie
  // inside, the notch (x = 1.5, y = 2) outside. (0.5, 1) lies inside on the
  // line of the notch's bottom edge (1, 1)-(2, 1), beyond its ends: inside
  // also with the boundary flag.
  const CVectorArray u =
      Vectors({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});
  CVector proj;
  EXPECT_TRUE(u.IsPointInside(CVector(1.5, 0.5, 1), proj, kNone, TRUE, 0.0001));
  EXPECT_FALSE(u.IsPointInside(CVector(1.5, 2, 1), proj, kNone, TRUE, 0.0001));
  EXPECT_FALSE(u.IsPointInside(CVector(1.5, 2, 1), proj, kNone, FALSE, 0.0001));
  EXPECT_TRUE(u.IsPointInside(CVector(0.5, 2, 0), proj, kNone, TRUE, 0.0001));
  EXPECT_TRUE(u.IsPointInside(CVector(0.5, 1, 0), proj, kNone, TRUE, 0.0001));
  EXPECT_TRUE(u.IsPointInside(CVector(2.5, 1, 0), proj, kNone, TRUE, 0.0001));
  EXPECT_FALSE(u.IsPointInside(CVector(1.5, 1, 0), proj, kNone, TRUE, 0.0001));  // on that edge
  EXPECT_FALSE(u.IsPointInside(CVector(-0.5, 1, 0), proj, kNone, TRUE, 0.0001));
}

TEST(CVectorArrayInside, SegmentCrossing) {
  const CVectorArray sq = UnitSquare();
  CVector x = kMark;
  EXPECT_TRUE(sq.IntersectSegment(x, CVector(0.5, 0.5, -1), CVector(0.5, 0.5, 1), kNone, FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(x, 0.5, 0.5, 0);
  EXPECT_TRUE(sq.IntersectSegment(CVector(0.2, 0.3, 4), CVector(0.6, 0.5, -4), kNone, FALSE, 0.0001));
  x = kMark;
  EXPECT_FALSE(sq.IntersectSegment(x, CVector(0.5, 0.5, 0), CVector(0.5, 0.5, 1), kNone, FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(x, -7, -7, -7);  // an end in the plane: not written
  EXPECT_FALSE(sq.IntersectSegment(x, CVector(2, 2, -1), CVector(2, 2, 1), kNone, FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(x, 2, 2, 0);
  // A given normal of length 5: the crossing point is the same.
  EXPECT_TRUE(sq.IntersectSegment(x, CVector(0.5, 0.25, -1), CVector(0.5, 0.25, 3), CVector(0, 0, 5), FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(x, 0.5, 0.25, 0);
}

TEST(CVectorArrayInside, FewPointsOrNoPlaneHoldNothing) {
  CVector proj = kMark;
  const CVectorArray two = Vectors({{0, 0, 0}, {1, 0, 0}});
  EXPECT_FALSE(two.IsPointInside(CVector(0.5, 0, 0), proj, kNone, FALSE, 0.0001));
  EXPECT_VECTOR_NEAR(proj, -7, -7, -7);
  EXPECT_FALSE(two.IntersectSegment(CVector(0.5, 0, -1), CVector(0.5, 0, 1), kNone, FALSE, 0.0001));
  // Points on one line have no normal and no inside, however close the point.
  const CVectorArray line = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_FALSE(line.IsPointInside(CVector(1.5, 0.01, 0), proj, kNone, FALSE, 0.0001));
  EXPECT_FALSE(line.IsPointInside(CVector(1.0, 0, 0), proj, kNone, FALSE, 0.0001));
}

}  // namespace
