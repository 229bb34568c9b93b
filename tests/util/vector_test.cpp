/*
 * Checks the arithmetic of CVector on small cases that can be worked by hand, including the zero
 * vector, for which Unit and GetCosSin must give zeros instead of dividing by a zero length.
 */
#include <gtest/gtest.h>

#include "util/Vector.h"

namespace {

void ExpectVector(const CVector& v, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(v.x, x);
  EXPECT_DOUBLE_EQ(v.y, y);
  EXPECT_DOUBLE_EQ(v.z, z);
}

TEST(CVector, ProductsLengthAndUnit) {
  ExpectVector(CVector().Unit(), 0, 0, 0);
  ExpectVector(CVector(0, 3, 4).Unit(), 0, 0.6, 0.8);
  ExpectVector(CVector(1, 0, 0).Cross(CVector(0, 1, 0)), 0, 0, 1);
  EXPECT_EQ(CVector(1, 0, 0).Dot(CVector(0, 1, 0)), 0);
  ExpectVector(-CVector(1, 2, 3), -1, -2, -3);
  CVector v(1, 2, 3);
  v *= 2;
  v += CVector(1, 1, 1);
  ExpectVector(v, 3, 5, 7);
  EXPECT_TRUE(CVector().IsZero());
  ExpectVector(CVector(CDPoint(2, 3)), 2, 3, 0);
}

TEST(CVector, IsAPlanePoint) {
  const CVector v(2, 3, 4);
  const CDPoint& p = v;
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 3);
}

// The result holds the cosine in x and the sine in y, the same form that RotateAboutAxis takes as
// its angle.
TEST(CVector, CosSinOfTheAngleBetween) {
  const CDPoint a = CVector(1, 0, 0).GetCosSin(CVector(0, 1, 0));
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 1);
  const CDPoint b = CVector(1, 0, 0).GetCosSin(CVector(-1, 0, 0));
  EXPECT_EQ(b.x, -1);
  EXPECT_EQ(b.y, 0);
  const CDPoint c = CVector(1, 0, 0).GetCosSin(CVector());
  EXPECT_EQ(c.x, 0);
  EXPECT_EQ(c.y, 0);
}

TEST(CVector, RotationAboutAnAxisAndTransform) {
  const CVector z(0, 0, 1);
  ExpectVector(CVector(1, 0, 0).RotateAboutAxis(CVector(), z, CDPoint(0, 1)), 0, 1, 0);
  // Relative to the base point (1, 1, 0) the vector is (0, -1, 0); a quarter turn makes it (1, 0,
  // 0), and adding the base gives (2, 1, 0).
  ExpectVector(CVector(1, 0, 0).RotateAboutAxis(CVector(1, 1, 0), z, CDPoint(0, 1)), 2, 1, 0);
  // A (0, 0) angle or a zero axis defines no rotation, and the vector comes back unchanged.
  ExpectVector(CVector(1, 2, 3).RotateAboutAxis(CVector(), z, CDPoint(0, 0)), 1, 2, 3);
  ExpectVector(CVector(1, 2, 3).RotateAboutAxis(CVector(), CVector(), CDPoint(0, 1)), 1, 2, 3);
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  ExpectVector(CVector(1, 2, 3).Transform(identity), 1, 2, 3);
  const double swap[9] = {0, 1, 0, 1, 0, 0, 0, 0, 2};
  ExpectVector(CVector(1, 2, 3).Transform(swap), 2, 1, 6);
  // 1.25 is an exact tie and goes up, while the double nearest 0.35 lies just below it and goes
  // down.
  ExpectVector(RoundOffVector(CVector(1.25, -2.5, 0.35), 1), 1.3, -2.5, 0.3);
}

}  // namespace
