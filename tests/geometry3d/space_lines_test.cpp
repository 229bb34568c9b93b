#include "geometry3d/SpaceLines.h"

#include <gtest/gtest.h>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

const CVector kMark(-7, -7, -7);  // an out-argument that must stay untouched

TEST(ProjectPointOnLine3D, FootOnAUnitDirection) {
  EXPECT_VECTOR_NEAR(ProjectPointOnLine3D(CVector(3, 4, 0), CVector(), CVector(1, 0, 0)), 3, 0, 0);
  // A slanted line: (1, 1, 1)/sqrt(3) through (1, 0, 0); the foot of (1, 3, 0)
  // is (1, 0, 0) + t*(1, 1, 1)/sqrt(3) with t = 3/sqrt(3), that is (2, 1, 1).
  const CVector u = CVector(1, 1, 1).Unit();
  EXPECT_VECTOR_NEAR(ProjectPointOnLine3D(CVector(1, 3, 0), CVector(1, 0, 0), u), 2, 1, 1);
}

TEST(IntersectPlaneLine, MeetingPointAndFailures) {
  CVector x = kMark;
  ASSERT_TRUE(IntersectPlaneLine(CVector(), CVector(0, 0, 1), CVector(1, 2, 5), CVector(0, 0, -2), x));
  EXPECT_VECTOR_NEAR(x, 1, 2, 0);

  // The line point in the plane is the answer whatever the direction.
  for (const CVector& dir : {CVector(1, 0, 0), CVector(), CVector(0, 3, 1)}) {
    x = kMark;
    ASSERT_TRUE(IntersectPlaneLine(CVector(), CVector(0, 0, 1), CVector(4, 5, 0), dir, x));
    EXPECT_VECTOR_NEAR(x, 4, 5, 0);
  }

  x = kMark;
  EXPECT_FALSE(IntersectPlaneLine(CVector(), CVector(0, 0, 1), CVector(0, 0, 1), CVector(1, 1, 0), x));
  EXPECT_FALSE(IntersectPlaneLine(CVector(), CVector(), CVector(0, 0, 1), CVector(0, 0, 1), x));
  EXPECT_VECTOR_NEAR(x, -7, -7, -7);
}

TEST(IntersectPlaneLine, NormalOfAnyLengthGivesTheSamePoint) {
  // The plane x + y + z = 3 and the line through the origin along (1, 2, 0):
  // t*(1 + 2) = 3, so (1, 2, 0), for normals of length sqrt(3), 1 and 10*sqrt(3).
  for (const CVector& n : {CVector(1, 1, 1), CVector(1, 1, 1).Unit(), CVector(10, 10, 10)}) {
    CVector x;
    ASSERT_TRUE(IntersectPlaneLine(CVector(3, 0, 0), n, CVector(), CVector(1, 2, 0), x));
    EXPECT_VECTOR_NEAR(x, 1, 2, 0);
  }
}

TEST(IntersectPlaneSeg, EndsIncludedBeyondThemNot) {
  const CVector n(0, 0, 1);
  CVector x;
  EXPECT_TRUE(IntersectPlaneSeg(CVector(), n, CVector(1, 1, 0), CVector(1, 1, 4), x));  // at an end
  EXPECT_VECTOR_NEAR(x, 1, 1, 0);
  EXPECT_TRUE(IntersectPlaneSeg(CVector(), n, CVector(1, 1, -1), CVector(1, 1, 3), x));
  EXPECT_VECTOR_NEAR(x, 1, 1, 0);
  EXPECT_FALSE(IntersectPlaneSeg(CVector(), n, CVector(2, 0, 1), CVector(2, 0, 3), x));
  EXPECT_VECTOR_NEAR(x, 2, 0, 0);  // the line's meeting point, beyond the end
}

TEST(GetClosestPointsLineLine, SkewCrossingAndParallelLines) {
  CVector x1 = kMark, x2 = kMark;
  ASSERT_TRUE(GetClosestPointsLineLine(CVector(), CVector(1, 0, 0), CVector(0, 5, 3), CVector(0, 1, 0), x1, x2));
  EXPECT_VECTOR_NEAR(x1, 0, 0, 0);
  EXPECT_VECTOR_NEAR(x2, 0, 0, 3);

  // Skew lines worked by hand: line 1 (t, 0, 0) and line 2 (2, s, 1 + s) have
  // their common perpendicular between (2, 0, 0) and (2, -0.5, 0.5).
  ASSERT_TRUE(
      GetClosestPointsLineLine(CVector(7, 0, 0), CVector(-3, 0, 0), CVector(2, 4, 5), CVector(0, 2, 2), x1, x2));
  EXPECT_VECTOR_NEAR(x1, 2, 0, 0);
  EXPECT_VECTOR_NEAR(x2, 2, -0.5, 0.5);

  // Crossing lines give one point.
  ASSERT_TRUE(
      GetClosestPointsLineLine(CVector(0, 0, 0), CVector(1, 1, 0), CVector(4, 0, 0), CVector(-1, 1, 0), x1, x2));
  EXPECT_VECTOR_NEAR(x1, 2, 2, 0);
  EXPECT_VECTOR_NEAR(x2, 2, 2, 0);

  x1 = x2 = kMark;
  EXPECT_FALSE(GetClosestPointsLineLine(CVector(), CVector(1, 0, 0), CVector(0, 1, 0), CVector(-2, 0, 0), x1, x2));
  EXPECT_FALSE(GetClosestPointsLineLine(CVector(), CVector(), CVector(0, 1, 0), CVector(1, 0, 0), x1, x2));
  EXPECT_VECTOR_NEAR(x1, -7, -7, -7);
  EXPECT_VECTOR_NEAR(x2, -7, -7, -7);
}

TEST(IntersectSegSeg3D, SharedEndWithinAndOutside) {
  CVector x;
  EXPECT_TRUE(IntersectSegSeg3D(CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 0, 0), CVector(2, 3, 1), x));
  EXPECT_VECTOR_NEAR(x, 2, 0, 0);
  // Skew segments: x is on B, so the lines' distance h adds h^2 to A's
  // product (A1 - x).(A2 - x) = -1 + h^2. 0.5 apart they cross, 2 apart not.
  EXPECT_TRUE(IntersectSegSeg3D(CVector(-1, 0, 0), CVector(1, 0, 0), CVector(0, -1, 0.5), CVector(0, 1, 0.5), x));
  EXPECT_VECTOR_NEAR(x, 0, 0, 0.5);
  EXPECT_FALSE(IntersectSegSeg3D(CVector(-1, 0, 0), CVector(1, 0, 0), CVector(0, -1, 2), CVector(0, 1, 2), x));
  EXPECT_VECTOR_NEAR(x, 0, 0, 2);
  EXPECT_FALSE(IntersectSegSeg3D(CVector(-1, 0, 0), CVector(1, 0, 0), CVector(3, -1, 0), CVector(3, 1, 0), x));
  EXPECT_FALSE(IntersectSegSeg3D(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), CVector(1, 1, 0), x));
}

TEST(IntersectThreePlanes, CoordinatePlanesAndNonUnitNormals) {
  CVector x;
  ASSERT_TRUE(IntersectThreePlanes(CVector(1, 0, 0), CVector(1, 0, 0), CVector(0, 2, 0), CVector(0, 1, 0),
                                   CVector(0, 0, 3), CVector(0, 0, 1), x));
  EXPECT_VECTOR_NEAR(x, 1, 2, 3);

  // The same planes with normals of lengths 2, 5 and 0.5, and three slanted
  // planes x + y = 3, y + z = 5, x + z = 4 whose common point is (1, 2, 3).
  ASSERT_TRUE(IntersectThreePlanes(CVector(1, 0, 0), CVector(2, 0, 0), CVector(0, 2, 0), CVector(0, 5, 0),
                                   CVector(0, 0, 3), CVector(0, 0, 0.5), x));
  EXPECT_VECTOR_NEAR(x, 1, 2, 3);
  ASSERT_TRUE(IntersectThreePlanes(CVector(3, 0, 0), CVector(1, 1, 0), CVector(0, 5, 0), CVector(0, 3, 3),
                                   CVector(4, 0, 0), CVector(7, 0, 7), x));
  EXPECT_VECTOR_NEAR(x, 1, 2, 3);

  x = kMark;
  EXPECT_FALSE(IntersectThreePlanes(CVector(), CVector(0, 0, 1), CVector(0, 0, 2), CVector(0, 0, -3), CVector(),
                                    CVector(1, 0, 0), x));
  // The common line of the first two runs parallel to the third.
  EXPECT_FALSE(IntersectThreePlanes(CVector(), CVector(1, 0, 0), CVector(), CVector(0, 1, 0), CVector(1, 0, 0),
                                    CVector(1, 1, 0), x));
  EXPECT_VECTOR_NEAR(x, -7, -7, -7);
  // The common line, the z axis, lies in the third plane x + y = 0: its
  // point nearest to pt1.
  EXPECT_TRUE(IntersectThreePlanes(CVector(0, 0, 5), CVector(1, 0, 0), CVector(), CVector(0, 1, 0), CVector(),
                                   CVector(1, 1, 0), x));
  EXPECT_VECTOR_NEAR(x, 0, 0, 5);
}

}  // namespace
