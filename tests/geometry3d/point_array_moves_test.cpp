#include "geometry3d/PointArrayMoves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

const CVector kO(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

TEST(MoveAndRotateVectorArray, EveryPoint) {
  CVectorArray a = Vectors({{1, 0, 0}, {2, 3, 4}});
  MoveVectorArray(a, CVector(1, 1, 1));
  EXPECT_VECTOR_NEAR(a.GetAt(1), 3, 4, 5);
  RotateVectorArray(a, CVector(1, 1, 0), kZ, CDPoint(0, 1));  // quarter turn about the vertical through (1, 1)
  EXPECT_VECTOR_NEAR(a.GetAt(0), 1, 2, 1);
  EXPECT_VECTOR_NEAR(a.GetAt(1), -2, 3, 5);
  RotateVectorArray(a, kO, kZ, CDPoint(0, 0));  // no turn
  EXPECT_VECTOR_NEAR(a.GetAt(1), -2, 3, 5);
}

TEST(TransformVectorArray, EqualFramesLeaveThePoints) {
  CVectorArray a = Vectors({{1, 2, 3}, {-4, 0.5, 7}});
  const CVector p(5, 5, 5);
  TransformVectorArray(a, p, p, kX, kX, kZ, kZ);
  EXPECT_VECTOR_NEAR(a.GetAt(0), 1, 2, 3);
  EXPECT_VECTOR_NEAR(a.GetAt(1), -4, 0.5, 7);
}

TEST(TransformVectorArray, CarriesAFrameOntoAnother) {
  // From (1, 0, 0) with main x and up z to (0, 0, 10) with main y and up -x:
  // a step along the main direction goes along y, a step up along -x, and a
  // step along up x main (z x x = y before, -x x y = -z after) along -z.
  CVectorArray a = Vectors({{1, 0, 0}, {3, 0, 0}, {1, 0, 2}, {1, 1, 0}});
  TransformVectorArray(a, CVector(1, 0, 0), CVector(0, 0, 10), kX, kY, kZ, CVector(-1, 0, 0));
  EXPECT_VECTOR_NEAR(a.GetAt(0), 0, 0, 10);
  EXPECT_VECTOR_NEAR(a.GetAt(1), 0, 2, 10);
  EXPECT_VECTOR_NEAR(a.GetAt(2), -2, 0, 10);
  EXPECT_VECTOR_NEAR(a.GetAt(3), 0, 0, 9);
}

TEST(TransformVectorArray, NoRollWhereTheUpDirectionLiesAlongTheMain) {
  // vUpTo along vDirTo: the quarter turn x -> y about z, and no roll.
  CVectorArray a = Vectors({{1, 0, 0}, {0, 0, 1}});
  TransformVectorArray(a, kO, kO, kX, kY, kZ, kY);
  EXPECT_VECTOR_NEAR(a.GetAt(0), 0, 1, 0);
  EXPECT_VECTOR_NEAR(a.GetAt(1), 0, 0, 1);
}

TEST(TransformVectorArray, OppositeMainDirectionsMakeTheHalfTurn) {
  // vDirFrom = Z, vDirTo = -Z, up X to X: the half turn about Y through ptTo.
  CVectorArray a = Vectors({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  TransformVectorArray(a, kO, kO, kZ, -kZ, kX, kX);
  EXPECT_VECTOR_NEAR(a.GetAt(0), 0, 0, -1);
  EXPECT_VECTOR_NEAR(a.GetAt(1), 1, 0, 0);
  EXPECT_VECTOR_NEAR(a.GetAt(2), 0, -1, 0);
  // Directions whose cosine rounds past -1: (1, 1, 1)/sqrt(3) and its
  // opposite. The main direction must come out reversed and the up direction
  // kept.
  const CVector u = CVector(1, 1, 1).Unit();
  ASSERT_NE(u.GetCosSin(-u).x, -1.0);
  const CVector up = CVector(1, -1, 0).Unit();
  CVectorArray b = Vectors({u, up});
  TransformVectorArray(b, kO, kO, u, -u, up, up);
  EXPECT_VECTOR_NEAR(b.GetAt(0), -u.x, -u.y, -u.z);
  EXPECT_VECTOR_NEAR(b.GetAt(1), up.x, up.y, up.z);
}

TEST(TransformVector, SameAsTheArrayForOnePoint) {
  const CVector up = CVector(0, 1, 1).Unit();
  const CVector from(2, -1, 0.5), to(-3, 4, 1);
  const CVector dirFrom = CVector(1, 2, 0).Unit(), dirTo = CVector(0, 0, 1);
  const CVector upFrom = CVector(-2, 1, 0).Unit();
  CVectorArray a = Vectors({{7, 1, -2}});
  TransformVectorArray(a, from, to, dirFrom, dirTo, upFrom, up.Cross(dirTo).Unit());
  CVector p(7, 1, -2);
  TransformVector(p, from, to, dirFrom, dirTo, upFrom, up.Cross(dirTo).Unit());
  EXPECT_VECTOR_NEAR(p, a.GetAt(0).x, a.GetAt(0).y, a.GetAt(0).z);
  // Distances to the frame point are kept.
  EXPECT_NEAR((p - to).GetLength(), (CVector(7, 1, -2) - from).GetLength(), 1e-12);
}

TEST(PlaceVectorArray, InPlanAndUpright) {
  CVectorArray a = Vectors({{1, 0, 5}});
  PlaceVectorArrayInPlan(a, kO, kO, CDPoint(0, 1));
  EXPECT_VECTOR_NEAR(a.GetAt(0), 0, 1, 5);
  CVectorArray b = Vectors({{1, 0, 5}});
  PlaceVectorArrayInPlan(b, kO, kO, CDPoint(0, -1));
  EXPECT_VECTOR_NEAR(b.GetAt(0), 0, -1, 5);
  CVectorArray c = Vectors({{2, 3, 0}});
  PlaceVectorArrayUpright(c, kO, CVector(10, 0, 0), CDPoint(1, 0));
  EXPECT_VECTOR_NEAR(c.GetAt(0), 12, 0, 3);
  CVectorArray d = Vectors({{2, 3, 0}});
  PlaceVectorArrayUpright(d, kO, CVector(10, 0, 0), CDPoint(0, 1));
  EXPECT_VECTOR_NEAR(d.GetAt(0), 10, 2, 3);
}

TEST(CopyVectorArrays, MovedCopiesAndPlainCopies) {
  const CVectorArray src = Vectors({{1, 1, 1}, {2, 2, 2}});
  CVectorArray dst = Vectors({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  CopyMovedVectorArray(src, dst, CVector(0, 0, 2), 1.5);
  ASSERT_EQ(dst.GetSize(), 2);
  EXPECT_VECTOR_NEAR(dst.GetAt(1), 2, 2, 5);
  CopyMovedVectorArray(CVectorArray(), dst, kX, 1);
  EXPECT_EQ(dst.GetSize(), 0);
  CVectorArray self = Vectors({{1, 0, 0}});
  CopyMovedVectorArray(self, self, kY, 2);  // one array: moved in place
  ASSERT_EQ(self.GetSize(), 1);
  EXPECT_VECTOR_NEAR(self.GetAt(0), 1, 2, 0);

  const CVector pts[2] = {{1, 2, 3}, {4, 5, 6}};
  CopyToVectorArray(pts, 2, dst);
  ASSERT_EQ(dst.GetSize(), 2);
  EXPECT_VECTOR_NEAR(dst.GetAt(1), 4, 5, 6);
  CopyToVectorArray(pts, 0, dst);
  EXPECT_EQ(dst.GetSize(), 0);
}

TEST(GetTriangleNormal, SenseKeptOrReversed) {
  EXPECT_VECTOR_NEAR(GetTriangleNormal(kO, kX, kY, TRUE), 0, 0, 1);
  EXPECT_VECTOR_NEAR(GetTriangleNormal(kO, kX, kY, FALSE), 0, 0, -1);
  EXPECT_VECTOR_NEAR(GetTriangleNormal(kO, kY, kX, TRUE), 0, 0, -1);
}

TEST(FlattenPolygon, SquareInAVerticalPlane) {
  CVectorArray poly = Vectors({{0, 0, 5}, {0, 4, 5}, {0, 4, 9}, {0, 0, 9}});
  CDPointArray out;
  out.Add(CDPoint(8, 8));
  FlattenPolygon(poly, out);
  ASSERT_EQ(out.GetSize(), 4);
  EXPECT_POINT_NEAR(out.GetAt(0), 0, 0);
  EXPECT_POINT_NEAR(out.GetAt(1), 4, 0);
  EXPECT_POINT_NEAR(out.GetAt(2), 4, 4);  // counter-clockwise about its normal
  EXPECT_POINT_NEAR(out.GetAt(3), 0, 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(poly.GetAt(i).z, 0, 1e-12);

  // A slanted triangle with a point straight on: side lengths kept.
  CVectorArray tri = Vectors({{1, 1, 1}, {3, 1, 2}, {5, 1, 3}, {3, 4, 2}});
  FlattenPolygon(tri, out);
  ASSERT_EQ(out.GetSize(), 4);
  EXPECT_POINT_NEAR(out.GetAt(2), 2 * std::sqrt(5.0), 0);
  EXPECT_NEAR((out.GetAt(3) - out.GetAt(0)).GetLength(), std::sqrt(4.0 + 9.0 + 1.0), 1e-12);
  EXPECT_GT(out.GetAt(3).y, 0);

  // Fewer than three points: no plane.
  CVectorArray two = Vectors({{1, 2, 3}, {4, 5, 6}});
  FlattenPolygon(two, out);
  EXPECT_EQ(out.GetSize(), 0);
  EXPECT_VECTOR_NEAR(two.GetAt(0), 1, 2, 3);
}

}  // namespace
