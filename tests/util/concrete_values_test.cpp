#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/ConcreteValues.h"

namespace {

// k1 is 0.85 - n * 0.007 in double arithmetic, not the rounded decimal:
// 350 kgf/cm² gives 0.8009999999999999, not 0.801.
TEST(GetValueK1, StepsOfSevenThousandthsDownToTheFloor) {
  const struct {
    double fck;
    int n;  // whole 10 kgf/cm² steps above 280; -1: the floor 0.65
  } cases[] = {
      {-100, 0}, {0, 0},    {280, 0},      {289.999, 0}, {290, 1},  {299.999, 1},
      {350, 7},  {560, 28}, {569.999, 28}, {570, -1},    {900, -1}, {1e300, -1},
  };
  for (const auto& c : cases) {
    const double expected = c.n < 0 ? 0.65 : 0.85 - c.n * 0.007;
    EXPECT_EQ(GetValueK1(c.fck), expected) << c.fck;
  }
  EXPECT_NE(GetValueK1(350), 0.801);
  EXPECT_GT(0.85 - 29 * 0.007, 0.64);  // 570 is below the floor by the rule,
  EXPECT_LT(0.85 - 29 * 0.007, 0.65);  // not by rounding
  EXPECT_EQ(GetValueK1(std::numeric_limits<double>::quiet_NaN()), 0.85);
}

TEST(GetConcreteEc, KgfForms) {
  const double wc15 = std::pow(2.4, 1.5);
  EXPECT_EQ(GetConcreteEc(240, 2.3, FALSE, FALSE), 15000 * std::sqrt(240.0));
  EXPECT_EQ(GetConcreteEc(240, 2.300001, FALSE, TRUE), 15000 * std::sqrt(240.0));  // within 0.00001
  EXPECT_EQ(GetConcreteEc(240, 2.4, FALSE, FALSE), 4270 * wc15 * std::sqrt(240.0));
  EXPECT_EQ(GetConcreteEc(400, 2.3, FALSE, FALSE), 280000);
  EXPECT_EQ(GetConcreteEc(400, 2.4, FALSE, FALSE), 3000 * wc15 * 20 + 70000);
  EXPECT_EQ(GetConcreteEc(300, 2.3, FALSE, FALSE), 15000 * std::sqrt(300.0));  // 300 is not above 300
  EXPECT_NEAR(GetConcreteEc(240, 2.3, FALSE, FALSE), 232379.0, 1);
  EXPECT_NE(GetConcreteEc(240, 2.30002, FALSE, FALSE), 15000 * std::sqrt(240.0));
}

// The SI forms work in MPa and kg/m³ and return kgf/cm² (divided by 0.1).
TEST(GetConcreteEc, MPaForms) {
  const double m15 = std::pow(2400.0, 1.5);
  const double cbrt32 = std::pow(32.0, 0.3333333333333333);  // fcu = 24 + 8 MPa
  const double cbrt48 = std::pow(48.0, 0.3333333333333333);  // fcu = 40 + 8 MPa
  EXPECT_EQ(GetConcreteEc(240, 2.3, TRUE, FALSE), 4700 * std::sqrt(24.0) / 0.1);
  EXPECT_EQ(GetConcreteEc(400, 2.3, TRUE, FALSE), (3300 * std::sqrt(40.0) + 7700) / 0.1);
  EXPECT_EQ(GetConcreteEc(240, 2.4, TRUE, FALSE), 0.043 * m15 * std::sqrt(24.0) / 0.1);
  EXPECT_EQ(GetConcreteEc(400, 2.4, TRUE, FALSE), (0.03 * m15 * std::sqrt(40.0) + 7700) / 0.1);
  EXPECT_EQ(GetConcreteEc(240, 2.3, TRUE, TRUE), 8500 * cbrt32 / 0.1);
  EXPECT_EQ(GetConcreteEc(400, 2.4, TRUE, TRUE), 0.077 * m15 * cbrt48 / 0.1);
  EXPECT_NEAR(GetConcreteEc(240, 2.3, TRUE, TRUE), 269858, 1);  // 26 986 MPa
}

// Hundredths at the knots 0, 5, ..., 50; the steps between are exact in
// hundredths, and the double nearest each decimal is hundredths / 100.
TEST(GetTableValueByInteger, LinearStepsBetweenKnots) {
  const long knots[] = {1080, 1220, 1470, 1860, 2500, 3500, 5200, 8200, 14100, 29800, 80000};
  for (int k = 0; k <= 50; ++k) {
    const int i = k / 5;
    const long hundredths = k == 50 ? knots[10] : knots[i] + (knots[i + 1] - knots[i]) / 5 * (k % 5);
    double expected = hundredths / 100.0;
    if (k == 16) expected = std::nextafter(expected, 100.0);
    EXPECT_EQ(GetTableValueByInteger(k), expected) << k;
  }
  EXPECT_EQ(GetTableValueByInteger(16), 19.880000000000003);
}

TEST(GetTableValueByInteger, RoundedArgument) {
  const struct {
    double x, expected;
  } cases[] = {
      {16.4, 19.880000000000003},
      {15.5, 19.880000000000003},
      {-0.5, 10.8},
      {-0.6, 0},
      {50.4, 800},
      {50.5, 0},
      {1e300, 0},
      {-1e300, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GetTableValueByInteger(c.x), c.expected) << c.x;
  EXPECT_EQ(GetTableValueByInteger(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
