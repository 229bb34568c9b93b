#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry3d/geometry3d_test_util.h"
#include "util/VectorArray.h"

namespace {

const CVector kNone;

TEST(CVectorArrayDistances, PolygonToPoint) {
  const CVectorArray sq = UnitSquare();
  EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(CVector(0.5, 0.5, 2), kNone), 2);
  EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(CVector(2, 0.5, 0), kNone), 1);
  EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(CVector(4, 5, 0), kNone), 5);  // to the corner (1, 1)
  EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(CVector(0.5, -3, 4), kNone), 5);
  EXPECT_EQ(Vectors({{0, 0, 0}, {1, 0, 0}}).GetDistanceToPoint(CVector(0, 0, 9), kNone), 0);
  // Points on one line: the distance to the line's pieces, not to a plane.
  EXPECT_DOUBLE_EQ(Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).GetDistanceToPoint(CVector(1.5, 0.25, 0), kNone), 0.25);
}

TEST(CVectorArrayDistances, PolygonToSegment) {
  const CVectorArray sq = UnitSquare();
  EXPECT_EQ(sq.GetDistanceToSegment(CVector(0.5, 0.5, -1), CVector(0.5, 0.5, 1), kNone), 0);
  EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(CVector(0.5, 0.5, 1), CVector(0.5, 0.5, 3), kNone), 1);
  EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(CVector(3, 0, 0), CVector(3, 1, 0), kNone), 2);
  // A skew segment beside the square: (2, y, y) against the edge x = 1 at
  // z = 0 is sqrt(1 + 0) at y = 0... its nearest point (2, 0, 0) to (1, 0, 0).
  EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(CVector(2, 0, 0), CVector(2, 1, 1), kNone), 1);
}

TEST(CVectorArrayDistances, ParallelAndPiercingPlates) {
  const CVectorArray sq = UnitSquare();
  CVectorArray up = UnitSquare();
  up.Move(CVector(0, 0, 3));
  EXPECT_DOUBLE_EQ(sq.GetDistance(up, TRUE, TRUE), 3);
  // Shifted sideways by (0.5, 0.25): still 3 apart (they overlap in plan).
  CVectorArray side = UnitSquare();
  side.Move(CVector(0.5, 0.25, 3));
  EXPECT_DOUBLE_EQ(sq.GetDistance(side, TRUE, TRUE), 3);
  // Beside each other in plan by 2 and 3 above: the edge distance sqrt(4 + 9).
  CVectorArray far = UnitSquare();
  far.Move(CVector(3, 0, 3));
  EXPECT_NEAR(sq.GetDistance(far, TRUE, TRUE), std::sqrt(13.0), 1e-12);

  // The standing square through the unit square: none of its edges meets the
  // unit square, but the unit square's edge (0,0,0)-(1,0,0) pierces it.
  const CVectorArray stand = Vectors({{0.5, -1, -1}, {0.5, 2, -1}, {0.5, 2, 1}, {0.5, -1, 1}});
  EXPECT_EQ(sq.GetDistance(stand, TRUE, TRUE), 0);
  EXPECT_EQ(stand.GetDistance(sq, TRUE, TRUE), 0);

  EXPECT_EQ(sq.GetDistance(Vectors({{0, 0, 5}, {1, 0, 5}}), TRUE, TRUE), 0);
  EXPECT_EQ(sq.GetDistanceToOutline(CVectorArray(), TRUE), -1);
}

TEST(CVectorArrayDistances, Strips) {
  // The strip of two triangles covering the unit square (rails y = 0 and
  // y = 1), then the same strip 2 above.
  const CVectorArray strip = Vectors({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_DOUBLE_EQ(strip.GetDistanceToPointByStrip(CVector(0.3, 0.6, 2)), 2);
  EXPECT_DOUBLE_EQ(strip.GetDistanceToPointByStrip(CVector(3, 0.5, 0)), 2);
  EXPECT_EQ(Vectors({{0, 0, 0}, {0, 1, 0}}).GetDistanceToPointByStrip(CVector(3, 0.5, 0)), 0);

  CVectorArray up = strip;
  up.Move(CVector(0, 0, 2));
  EXPECT_DOUBLE_EQ(strip.GetDistance(up, FALSE, FALSE), 2);
  EXPECT_DOUBLE_EQ(strip.GetDistance(UnitSquare().Move(CVector(0, 0, -1.5)), FALSE, TRUE), 1.5);

  // An odd strip (five points) is walked round its outline without leaving
  // the array.
  const CVectorArray odd = Vectors({{0, 0, 4}, {0, 1, 4}, {1, 0, 4}, {1, 1, 4}, {2, 0, 4}});
  EXPECT_DOUBLE_EQ(UnitSquare().GetDistance(odd, TRUE, FALSE), 4);
  EXPECT_DOUBLE_EQ(UnitSquare().GetDistanceToOutline(odd, FALSE), 4);
}

}  // namespace
