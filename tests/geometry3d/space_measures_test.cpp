#include "geometry3d/SpaceMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry3d/geometry3d_test_util.h"
#include "util/Alignment.h"

namespace {

TEST(GetDistPointSeg3D, FootInsideOrNearestEnd) {
  const CVector a(-1, 0, 0), b(1, 0, 0);
  EXPECT_DOUBLE_EQ(GetDistPointSeg3D(CVector(0, 5, 0), a, b), 5);
  EXPECT_DOUBLE_EQ(GetDistPointSeg3D(CVector(4, 3, 0), a, b), std::sqrt(18.0));
  EXPECT_DOUBLE_EQ(GetDistPointSeg3D(CVector(1, 0, 2), a, b), 2);                  // foot on an end
  EXPECT_DOUBLE_EQ(GetDistPointSeg3D(CVector(3, 4, 0), CVector(), CVector()), 5);  // zero length
}

TEST(GetDistSegSeg3D, SkewAndParallelSegments) {
  EXPECT_DOUBLE_EQ(GetDistSegSeg3D(CVector(-1, 0, 0), CVector(1, 0, 0), CVector(0, -1, 2), CVector(0, 1, 2)), 2);
  // Skew segments whose common perpendicular falls outside B: (t, 0, 0) and
  // (2, s, 1 + s) for s in [1, 3] meet their lines' closest points at s = -0.5,
  // so the nearest is the end (2, 1, 2), at sqrt(1 + 4) from (2, 0, 0).
  EXPECT_NEAR(GetDistSegSeg3D(CVector(0, 0, 0), CVector(5, 0, 0), CVector(2, 1, 2), CVector(2, 3, 4)), std::sqrt(5.0),
              1e-12);
  // Parallel plates' edges: the smallest end distance.
  EXPECT_DOUBLE_EQ(GetDistSegSeg3D(CVector(0, 0, 0), CVector(4, 0, 0), CVector(6, 3, 0), CVector(9, 3, 0)),
                   std::sqrt(4.0 + 9.0));
  EXPECT_DOUBLE_EQ(GetDistSegSeg3D(CVector(0, 0, 0), CVector(4, 0, 0), CVector(1, 0, 3), CVector(3, 0, 3)), 3);
}

TEST(RotatePointAboutAxis, QuarterTurnAndTheUnguardedCases) {
  const CVector z(0, 0, 1);
  EXPECT_VECTOR_NEAR(RotatePointAboutAxis(CVector(1, 0, 0), CVector(), z, CDPoint(0, 1)), 0, 1, 0);
  // About the axis through (1, 1, 5): (3, 1, 2) goes to (1, 3, 2).
  EXPECT_VECTOR_NEAR(RotatePointAboutAxis(CVector(3, 1, 2), CVector(1, 1, 5), z, CDPoint(0, 1)), 1, 3, 2);
  // Every real turn equals the member's.
  const CVector p(2, -1, 4), c(0.5, 0.25, -1), u = CVector(1, 2, 2).Unit();
  const CDPoint cs(std::cos(0.7), std::sin(0.7));
  const CVector m = p.RotateAboutAxis(c, u, cs);
  EXPECT_VECTOR_NEAR(RotatePointAboutAxis(p, c, u, cs), m.x, m.y, m.z);
  // No guards: a zero turn keeps the part along the axis, a zero axis scales.
  EXPECT_VECTOR_NEAR(RotatePointAboutAxis(CVector(3, 4, 5), CVector(), z, CDPoint(0, 0)), 0, 0, 5);
  EXPECT_VECTOR_NEAR(RotatePointAboutAxis(CVector(3, 4, 5), CVector(1, 0, 0), CVector(), CDPoint(0.5, 0.5)), 2, 2, 2.5);
}

TEST(GetArcCenter3D, ChordAndRise) {
  // Half chord 4, rise 2: radius (16 + 4)/4 = 5, the centre 3 below the chord.
  EXPECT_VECTOR_NEAR(GetArcCenter3D(CVector(-4, 0, 0), CVector(4, 0, 0), CVector(0, 0, 1), 2), 0, -3, 0);
  EXPECT_VECTOR_NEAR(GetArcCenter3D(CVector(-4, 0, 0), CVector(4, 0, 0), CVector(0, 0, 1), -2), 0, 3, 0);
  // A vertical arc plane: chord along x at height 7, normal -y; the apex side
  // is n x (B - A) = (0, -1, 0) x (8, 0, 0) = +z, so the centre lies below.
  EXPECT_VECTOR_NEAR(GetArcCenter3D(CVector(-4, 2, 7), CVector(4, 2, 7), CVector(0, -3, 0), 2), 0, 2, 4);
  // With the normal +Z and both ends at one level: the plane rule.
  const CDPoint a(1.5, -2), b(7, 3.25);
  for (double s : {0.75, 4.0, 9.0, -1.5}) {
    const CDPoint c = GetArcCenterFromSagitta(a, b, s);
    EXPECT_VECTOR_NEAR(GetArcCenter3D(CVector(a.x, a.y, 2), CVector(b.x, b.y, 2), CVector(0, 0, 1), s), c.x, c.y, 2);
  }
  EXPECT_VECTOR_NEAR(GetArcCenter3D(CVector(-4, 0, 0), CVector(4, 0, 0), CVector(0, 0, 1), 0), 0, 0, 0);
}

TEST(GetOffsetCornerPoint3D, StraightRidgeAndDegenerateCorners) {
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(), CVector(-10, 0, 0), CVector(10, 0, 0), 2), 0, 0, 2);
  // The ridge falls at 45 degrees each way: the offset planes meet sqrt(2)
  // above the vertex.
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(), CVector(-10, 0, -10), CVector(10, 0, -10), 1), 0, 0,
                     std::sqrt(2.0));
  // A plan corner of horizontal edges: the vertex lifted by d.
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(5, 5, 1), CVector(0, 5, 1), CVector(5, 9, 1), 3), 5, 5, 4);
  // A repeated point takes the other edge; a reversal the incoming edge.
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(), CVector(), CVector(10, 0, 0), 2), 0, 0, 2);
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(), CVector(-10, 0, -10), CVector(), 1), -std::sqrt(0.5), 0,
                     std::sqrt(0.5));
  EXPECT_VECTOR_NEAR(GetOffsetCornerPoint3D(CVector(), CVector(-10, 0, 0), CVector(-5, 0, 0), 2), 0, 0, 2);
}

TEST(GetVectorAngles, AzimuthAndElevation) {
  struct Case {
    CVector v;
    double azimuth, elevation;
  };
  const Case cases[] = {
      {{0, -1, 0}, -90, 0},
      {{0, 0, 1}, 0, 90},
      {{-1, 0, 0}, 180, 0},
      {{0, 0, 0}, 0, 0},
      {CVector(1, 1, std::sqrt(2.0)).Unit(), 45, 45},
      {{3, 0, 4}, 0, std::asin(0.8) * 57.29577951308232},  // not a unit vector: its unit vector's elevation
      {{0, 0, -7}, 0, -90},
      // Components whose squares overflow or vanish: the angles of (1, 1, √2)
      // and of (3, 0, 4) all the same.
      {{1e200, 1e200, std::sqrt(2.0) * 1e200}, 45, 45},
      {{3e300, 0, 4e300}, 0, std::asin(0.8) * 57.29577951308232},
      {{1e-200, 1e-200, std::sqrt(2.0) * 1e-200}, 45, 45},
      {{-3e-320, 0, 0}, 180, 0},
  };
  for (const Case& c : cases) {
    const CDPoint a = GetVectorAngles(c.v);
    EXPECT_NEAR(a.x, c.azimuth, 1e-12) << c.v.x << "," << c.v.y << "," << c.v.z;
    EXPECT_NEAR(a.y, c.elevation, 1e-12) << c.v.x << "," << c.v.y << "," << c.v.z;
  }
}

}  // namespace
