/*
 * Pins down CDPoint's arithmetic, angles and text forms, with the tolerance and rounding helpers
 * used beside it. Results are compared exactly where one particular double is expected, and with
 * EXPECT_DOUBLE_EQ for angles built from pi. Zero vectors and a zero divisor are included because
 * they must give 0, not NaN or infinity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/DPoint.h"

namespace {

const double kPi = 3.141592653589793;

TEST(CDPoint, Arithmetic) {
  const CDPoint p(3, 4);
  EXPECT_EQ((p / 0).x, 0);
  EXPECT_EQ((p / 0).y, 0);
  EXPECT_EQ((p / 2).x, 1.5);
  EXPECT_EQ((p / 2).y, 2);
  EXPECT_EQ((p + CDPoint(1, 1)).x, 4);
  EXPECT_EQ((p - CDPoint(1, 1)).y, 3);
  EXPECT_EQ((2.0 * p).y, 8);
  EXPECT_EQ((p * 2.0).x, 6);
  EXPECT_EQ(p.GetLength(), 5);
  EXPECT_EQ(CDPoint().Unit().x, 0);
  // 3 / 5 is exactly the double written 0.6, while 3 * (1 / 5.0) is one bit off, so this
  // comparison fails if Unit multiplies by a reciprocal.
  EXPECT_EQ(p.Unit().x, 0.6);
  EXPECT_EQ(p.Unit().y, 0.8);
}

TEST(CDPoint, DirectionAngleLiesInZeroToTwoPi) {
  EXPECT_EQ(CDPoint(1, 0).GetAngleRadian(), 0);
  EXPECT_DOUBLE_EQ(CDPoint(0, 1).GetAngleRadian(), kPi / 2);
  EXPECT_DOUBLE_EQ(CDPoint(-1, 0).GetAngleRadian(), kPi);
  // std::atan2 gives -pi / 2 here; the range from 0 to 2 pi needs a full turn added.
  EXPECT_DOUBLE_EQ(CDPoint(0, -1).GetAngleRadian(), 3 * kPi / 2);
  EXPECT_EQ(CDPoint(0, 0).GetAngleRadian(), 0);
}

TEST(CDPoint, RotateInvExpressesAPointInTheFrameOfADirection) {
  const CDPoint r = CDPoint(0, 1).RotateInv(CDPoint(0, 1));
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 0);
  const CDPoint same = CDPoint(1, 0).RotateInv(CDPoint(0, 1));
  EXPECT_EQ(same.x, 0);
  EXPECT_EQ(same.y, 1);
}

struct CompareCase {
  double a, b;
  const char* op;
  BOOL expected;
};

TEST(Compare, OperatorTextWithTolerance) {
  // 1 and 1.000005 count as equal, 1 and 1.00002 do not. An empty or unknown operator gives FALSE
  // even for equal values.
  const double tol = 0.00001;
  const CompareCase cases[] = {
      {1, 1 + tol / 2, "=", TRUE}, {1, 1 + 2 * tol, "=", FALSE}, {2, 1, ">", TRUE},  {2, 1, "<", FALSE},
      {1, 1, ">=", TRUE},          {1, 1, "<=", TRUE},           {1, 1, "", FALSE},  {1, 1, "<>", FALSE},
      {1, 2, "<>", TRUE},          {1, 1 + tol / 2, ">", FALSE}, {1, 1, "!", FALSE},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(Compare(c.a, c.b, c.op, tol), c.expected) << c.a << " " << c.op << " " << c.b;
  }
  EXPECT_TRUE(Compare(CDPoint(1, 2), CDPoint(1, 2 + tol / 2), "=", tol));
  EXPECT_FALSE(Compare(CDPoint(1, 2), CDPoint(1, 2.1), "=", tol));
}

TEST(CDPoint, AngleTexts) {
  EXPECT_EQ(CDPoint(0, 1).GetAngleText(1, FALSE), " 90˚00´00.0˝");
  EXPECT_EQ(CDPoint(1, 0).GetAngleText(1, FALSE), "  0˚00´00.0˝");
  EXPECT_EQ(CDPoint(0, 1).GetAngleText(1, TRUE), " 90%%d00'00.0\"");
  EXPECT_EQ(CDPoint(1, 0).GetAngleTextDash(1), "  0-00-00-0");
  // Just below the positive x axis the degrees round to exactly 360: 0 is printed.
  EXPECT_EQ(CDPoint(1, -1e-12).GetAngleText(1, FALSE), "  0˚00´00.0˝");
  // 30.5 degrees: 30 degrees 30 minutes.
  const double a = 30.5 / 57.29577951308232;
  // Left counts bytes: in code page 949 the two signs take two each, so 3 + 2 + 2 + 2 = 9 ends
  // after the minutes.
  EXPECT_EQ(CDPoint(std::cos(a), std::sin(a)).GetAngleText(1, FALSE).Left(9), " 30˚30´");
}

TEST(CDPoint, MmToCmAndRoundOffPoint) {
  EXPECT_EQ(MmToCm(250), 25);
  const CDPoint p = RoundOffPoint(CDPoint(1.25, -2.5), 1);
  EXPECT_EQ(p.x, 1.3);
  EXPECT_EQ(p.y, -2.5);
}

}  // namespace
