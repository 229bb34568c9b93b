#include "geometry3d/ArchAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

// An axis that is a true catenary y = -c*(cosh(x/c) - 1): with m = 2 and
// f = c = 10000 mm, k = ln(2 + sqrt 3)/ln(2.7182818284) and L = 2*k*c, so
// that f/(m - 1) times 2k/L is 1. Its length from 0 to x is c*sinh(x/c), its
// slope -sinh(x/c).
struct Catenary {
  double c = 10000;
  double m = 2;
  double f = 10000;
  double k = std::log(2 + std::sqrt(3.0)) / std::log(2.7182818284);
  double L = 2 * k * 10000;
};
const Catenary kCat;
const CDPoint kCrown(0, 0);

TEST(GetArchAxisY, CrownSpringingsAndSymmetry) {
  for (double m : {1.2, 2.0, 3.5}) {
    const double L = 60000, f = 12000;
    EXPECT_EQ(GetArchAxisY(L, f, m, 0), 0);
    EXPECT_NEAR(GetArchAxisY(L, f, m, L / 2), -f, 1e-6) << m;
    EXPECT_NEAR(GetArchAxisY(L, f, m, -L / 2), -f, 1e-6) << m;
    EXPECT_EQ(GetArchAxisY(L, f, m, -12345), GetArchAxisY(L, f, m, 12345));
  }
  // The catenary's ordinate by its own formula.
  for (double x : {1000.0, 5000.0, 13000.0}) {
    EXPECT_NEAR(GetArchAxisY(kCat.L, kCat.f, kCat.m, x), -kCat.c * (std::cosh(x / kCat.c) - 1), 1e-6) << x;
  }
}

TEST(GetArchAxisY, AxesWithoutShapeAreFlat) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(GetArchAxisY(60000, 12000, 1.0, 5000), 0);
  EXPECT_EQ(GetArchAxisY(60000, 12000, 0.5, 5000), 0);  // no real k
  EXPECT_EQ(GetArchAxisY(0, 12000, 2.0, 5000), 0);      // no span
  EXPECT_EQ(GetArchAxisY(60000, 12000, nan, 5000), 0);
  EXPECT_EQ(GetArchAxisY(60000, 12000, 2.0, nan), 0);
  EXPECT_POINT_EQ(GetArchAxisPoint(60000, 12000, 1.0, CDPoint(3, 4), 5000), 5003, 4);
}

TEST(GetArchAxisTangent, CrownAndFlanks) {
  EXPECT_POINT_NEAR(GetArchAxisTangent(kCat.L, kCat.f, kCat.m, kCrown, 0), 1, 0);
  for (double x : {-8000.0, 3000.0, 12000.0}) {
    const double s = std::sinh(x / kCat.c), ch = std::cosh(x / kCat.c);
    const CDPoint t = GetArchAxisTangent(kCat.L, kCat.f, kCat.m, CDPoint(500, -20), x);
    EXPECT_NEAR(t.x, 1 / ch, 1e-8) << x;
    EXPECT_NEAR(t.y, -s / ch, 1e-8) << x;
  }
}

TEST(GetArchAxisLength, ChordSumAgainstTheCatenaryLength) {
  // Chords of 10 mm miss the arc by h^2*kappa^2/24 of their length, with
  // kappa at most 1/c: under 1e-3 mm over the half span.
  for (double x : {2500.0, 7000.0, 13169.0}) {
    EXPECT_NEAR(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, 0, x), kCat.c * std::sinh(x / kCat.c), 1e-3) << x;
  }
  EXPECT_NEAR(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, -6000, 6000), 2 * kCat.c * std::sinh(0.6), 1e-3);
  // A flat axis: chords of 10, 10 and 5 mm; zero width; the reversed range
  // as one chord.
  EXPECT_DOUBLE_EQ(GetArchAxisLength(60000, 12000, 1.0, kCrown, 100, 125), 25);
  EXPECT_EQ(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, 0, 0), 0);
  EXPECT_DOUBLE_EQ(GetArchAxisLength(60000, 12000, 1.0, kCrown, 300, 100), 200);
}

TEST(GetArchAxisXByLength, WalksBackToTheLength) {
  for (double s : {10.0, 777.0, 9000.0}) {
    const double x = GetArchAxisXByLength(kCat.L, kCat.f, kCat.m, kCrown, 0, s);
    EXPECT_LT(x, s);
    EXPECT_NEAR(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, 0, x), s, 1e-6) << s;
    EXPECT_NEAR(x, kCat.c * std::asinh(s / kCat.c), 1e-3) << s;
    EXPECT_NEAR(GetArchAxisXByLength(kCat.L, kCat.f, kCat.m, kCrown, 0, -s), -x, 1e-9) << s;
  }
  // From a start off the crown, and a zero length back to about the start.
  const double x = GetArchAxisXByLength(kCat.L, kCat.f, kCat.m, kCrown, 2000, 3000);
  EXPECT_NEAR(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, 2000, x), 3000, 1e-6);
  EXPECT_NEAR(GetArchAxisXByLength(kCat.L, kCat.f, kCat.m, kCrown, 2000, 0), 2000, 1e-6);
}

TEST(IntersectArchAxisLine, VerticalAndHorizontalLines) {
  const double L = 60000, f = 12000, m = 2.2;
  const CDPoint crown(1000, 500);
  // A vertical line 3200 right of the crown: on the chord of the 500-mm scan
  // from -L/2 that brackets it, from x = 3000 to 3500.
  CDPoint x(-7, -7);
  ASSERT_TRUE(IntersectArchAxisLine(L, f, m, crown, CDPoint(4200, 0), CDPoint(0, 1), x, 0, 1));
  const CDPoint a = GetArchAxisPoint(L, f, m, crown, 3000), b = GetArchAxisPoint(L, f, m, crown, 3500);
  EXPECT_NEAR(x.x, 4200, 1e-9);
  EXPECT_NEAR(x.y, a.y + (b.y - a.y) * 200 / 500, 1e-9);

  // Moved up by 300: the same crossing 300 higher.
  CDPoint xs;
  ASSERT_TRUE(IntersectArchAxisLine(L, f, m, crown, CDPoint(4200, 0), CDPoint(0, 1), xs, 300, 1));
  EXPECT_NEAR(xs.y, x.y + 300, 1e-9);

  // Below the springings: nothing, and x untouched.
  x = CDPoint(-7, -7);
  EXPECT_FALSE(IntersectArchAxisLine(L, f, m, crown, CDPoint(0, 500 - f - 10), CDPoint(1, 0), x, 0, 1));
  EXPECT_POINT_EQ(x, -7, -7);

  // The catenary cut at half its rise: crossings at +-c*acosh(1.5) from the
  // crown, the one nearer to the line's point returned. A chord 500 mm wide
  // lies below the axis by at most y''*h^2/8 = (1.5/c)*500^2/8 = 4.7 mm there,
  // which over the slope sinh(0.96) = 1.12 moves the crossing by under 4.2 mm.
  const double xc = kCat.c * std::acosh(1.5);
  ASSERT_TRUE(IntersectArchAxisLine(kCat.L, kCat.f, kCat.m, kCrown, CDPoint(20000, -5000), CDPoint(-1, 0), x, 0, 1));
  EXPECT_NEAR(x.x, xc, 4.2);
  EXPECT_NEAR(x.y, -5000, 1e-9);
  ASSERT_TRUE(IntersectArchAxisLine(kCat.L, kCat.f, kCat.m, kCrown, CDPoint(-20000, -5000), CDPoint(1, 0), x, 0, 1));
  EXPECT_NEAR(x.x, -xc, 4.2);
}

TEST(ArchAxis, WalksOutsideTheirDomainEndAtOnce) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, 0, inf), 0);
  EXPECT_EQ(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, nan, 10), 0);
  EXPECT_EQ(GetArchAxisLength(kCat.L, kCat.f, kCat.m, kCrown, -1e300, 0), 0);
  EXPECT_EQ(GetArchAxisXByLength(kCat.L, kCat.f, kCat.m, kCrown, 5, inf), 5);
  EXPECT_EQ(GetArchAxisXByLength(60000, 12000, 1.0, kCrown, 5, 1e300), 5);
  CDPoint x(-7, -7);
  EXPECT_FALSE(IntersectArchAxisLine(nan, kCat.f, kCat.m, kCrown, CDPoint(0, 0), CDPoint(0, 1), x, 0, 1));
  EXPECT_FALSE(IntersectArchAxisLine(1e300, kCat.f, kCat.m, kCrown, CDPoint(0, 0), CDPoint(0, 1), x, 0, 1));
  EXPECT_POINT_EQ(x, -7, -7);
}

}  // namespace
