#include "util/Alignment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/util/geometry_test_util.h"

namespace {

// The clothoid by Simpson's rule on x = int cos(s^2/(2A^2)) ds and
// y = int sin(s^2/(2A^2)) ds.
CDPoint ClothoidByQuadrature(double A, double L) {
  const int n = 2000;
  const double h = L / n;
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    const double s = i * h;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    const double tau = s * s / (2 * A * A);
    sx += w * std::cos(tau);
    sy += w * std::sin(tau);
  }
  return CDPoint(sx * h / 3, sy * h / 3);
}

TEST(GetClothoidXY, FollowsTheFresnelIntegrals) {
  const CDPoint p = GetClothoidXY(100, 50);
  EXPECT_LT(p.x, 50);
  EXPECT_NEAR(p.x, 49.921931, 1e-6);
  EXPECT_NEAR(p.y, 2.081009, 1e-6);
  struct Case {
    double A, L;
  };
  for (const Case& c : {Case{100, 50}, Case{60, 80}, Case{250, 120}, Case{-100, 50}}) {
    const CDPoint ref = ClothoidByQuadrature(c.A, c.L);
    const CDPoint got = GetClothoidXY(c.A, c.L);
    EXPECT_NEAR(got.x, ref.x, 1e-7) << c.A << " " << c.L;
    EXPECT_NEAR(got.y, ref.y, 1e-7) << c.A << " " << c.L;
  }
  EXPECT_POINT_EQ(GetClothoidXY(0, 50), 0, 0);
  EXPECT_POINT_EQ(GetClothoidXY(100, 0), 0, 0);
}

TEST(Sagitta, RiseAndCentreOfAnArc) {
  EXPECT_EQ(GetSagitta(CDPoint(-3, 0), CDPoint(3, 0), 5), 1);
  EXPECT_EQ(GetSagitta(CDPoint(-3, 0), CDPoint(3, 0), 3), 3);  // a half circle
  EXPECT_EQ(GetSagitta(CDPoint(-3, 0), CDPoint(3, 0), 2), 2);  // chord longer than the diameter
  EXPECT_EQ(GetSagitta(CDPoint(1, 1), CDPoint(1, 1), 4), 0);

  EXPECT_POINT_EQ(GetArcCenterFromSagitta(CDPoint(-3, 0), CDPoint(3, 0), 1), 0, -4);
  EXPECT_POINT_EQ(GetArcCenterFromSagitta(CDPoint(-3, 0), CDPoint(3, 0), -1), 0, 4);
  // A rise of 9 over a half chord of 3: radius 5, centre 4 beyond the chord.
  EXPECT_POINT_EQ(GetArcCenterFromSagitta(CDPoint(-3, 0), CDPoint(3, 0), 9), 0, 4);
  // Along y, from (2, 0) to (2, 6): the centre lies to the right, at larger x.
  EXPECT_POINT_EQ(GetArcCenterFromSagitta(CDPoint(2, 0), CDPoint(2, 6), 1), 6, 3);
  // A straight chord has no centre.
  const CDPoint none = GetArcCenterFromSagitta(CDPoint(-3, 0), CDPoint(3, 0), 0);
  EXPECT_POINT_EQ(none, 0, 0);
}

TEST(SplitStationKm, KilometresAndMetres) {
  struct Case {
    double v;
    int k;
    double rest;
  };
  const Case cases[] = {{12500, 12, 500}, {-1500, -1, 500}, {999, 0, 999}, {-0.5, 0, 0.5}, {3000, 3, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    int k = -99;
    double rest = -99;
    SplitStationKm(c.v, k, rest);
    EXPECT_EQ(k, c.k) << c.v;
    EXPECT_EQ(rest, c.rest) << c.v;
  }
}

}  // namespace
