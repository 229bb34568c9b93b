#include "geometry3d/SlopeDirections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

TEST(GetSlopeDirection, PlanDirectionOnTheGradedPlane) {
  const CVector a = CVector(1, 0, 0.02).Unit();
  EXPECT_VECTOR_NEAR(GetSlopeDirection(CDPoint(1, 0), 0.02, 0.05), a.x, a.y, a.z);
  const CVector b = CVector(0, 1, 0.05).Unit();
  EXPECT_VECTOR_NEAR(GetSlopeDirection(CDPoint(0, 1), 0.02, 0.05), b.x, b.y, b.z);
  const CVector c = CVector(3, -4, 3 * 0.02 - 4 * 0.05).Unit();
  EXPECT_VECTOR_NEAR(GetSlopeDirection(CDPoint(3, -4), 0.02, 0.05), c.x, c.y, c.z);
  EXPECT_VECTOR_NEAR(GetSlopeDirection(CDPoint(0, 0), 0.02, 0.05), 0, 0, 0);
}

TEST(GetSlopeDirectionByVector, SlopeVectorsAndZeroRuns) {
  const CVector a = CVector(2, 1, 2 * 0.5 + 1 * 0.25).Unit();
  EXPECT_VECTOR_NEAR(GetSlopeDirectionByVector(CDPoint(2, 1), CDPoint(4, 2), CDPoint(8, 2)), a.x, a.y, a.z);
  // A slope vector of zero run has no gradient: no rise from it.
  EXPECT_VECTOR_NEAR(GetSlopeDirectionByVector(CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 1)), 1, 0, 0);
  EXPECT_VECTOR_NEAR(GetSlopeDirectionByVector(CDPoint(0, 0), CDPoint(0, 0), CDPoint(0, 0)), 0, 0, 0);
}

TEST(MovePointOnGrade, BothGradesInEveryQuadrant) {
  const double r = std::sqrt(0.5);
  struct Case {
    CDPoint skew;
    CVector expected;
  };
  // d = 10 across the skew line, moving along (0, 1): the plan move is
  // 10/|skew.y| along y; the first grade raises by 10*2/100 = 0.2, the second
  // lowers by |10*skew.x/skew.y|*3/100.
  const Case cases[] = {
      {{1, 1}, {0, 10, 0.2 - 0.3}},                                // 45 degrees
      {{-1, 1}, {0, 10, 0.2 - 0.3}},                               // 135: T = -0.3 added
      {{r, r}, {0, 10 / r, 0.2 - 0.3}},                            // a unit skew direction
      {{1, 0}, {0, 0, 0.2}},                                       // 0 degrees: no plan move, no second grade
      {{0, 1}, {0, 10, 0.2}},                                      // 90 degrees: no second grade
      {{-1, -1}, {0, 10, 0.2 - 0.3}},                              // 225
      {{std::sqrt(3.0), 1}, {0, 10, 0.2 - 0.3 * std::sqrt(3.0)}},  // 30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skew " << c.skew.x << "," << c.skew.y);
    const CVector p = MovePointOnGrade(CVector(), 100, 2, 100, 3, c.skew, CDPoint(0, 1), 10);
    EXPECT_VECTOR_NEAR(p, c.expected.x, c.expected.y, c.expected.z);
  }
  EXPECT_VECTOR_NEAR(MovePointOnGrade(CVector(1, 2, 3), 0, 0, 0, 0, CDPoint(0, 0), CDPoint(0, 0), 0), 1, 2, 3);
}

TEST(MovePointOnGrade, ZeroRunsAndSkewGiveNoInfiniteRise) {
  const CVector p = MovePointOnGrade(CVector(0, 0, 5), 0, 2, 0, 3, CDPoint(1, 1), CDPoint(0, 1), 10);
  EXPECT_VECTOR_NEAR(p, 0, 10, 5);
  const CVector q = MovePointOnGrade(CVector(0, 0, 5), 100, 2, 100, 3, CDPoint(0, 0), CDPoint(0, 1), 10);
  EXPECT_VECTOR_NEAR(q, 0, 0, 5.2);
}

}  // namespace
