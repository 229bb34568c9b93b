#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/ConcreteValues.h"

namespace {

// k1 = 0.85 − 0.007 n for n whole 10 kgf/cm² steps above 280, not below
// 0.65, as double arithmetic gives it: 350 kgf/cm² (n = 7) gives
// 0.8009999999999999, not 0.801; 570 (n = 29) gives 0.647, below the floor.
TEST(GetValueK1, StepsOfSevenThousandthsDownToTheFloor) {
  const struct {
    double fck, k1;
  } cases[] = {
      {-100, 0.85},
      {0, 0.85},
      {280, 0.85},
      {289.999, 0.85},
      {290, 0.843},
      {299.999, 0.843},
      {350, 0.8009999999999999},
      {560, 0.6539999999999999},
      {569.999, 0.6539999999999999},
      {570, 0.65},
      {900, 0.65},
      {1e300, 0.65},
  };
  for (const auto& c : cases) EXPECT_EQ(GetValueK1(c.fck), c.k1) << c.fck;
  EXPECT_EQ(GetValueK1(std::numeric_limits<double>::quiet_NaN()), 0.85);
}

// Normal weight (2.3 tf/m³, within 0.00001): 15000 √fck, above 300 kgf/cm²
// 10500 √fck + 70000; other weights 4270 wc^1.5 √fck, above 300
// 3000 wc^1.5 √fck + 70000.
TEST(GetConcreteEc, KgfForms) {
  const struct {
    double fck, wc;
    BOOL bCubeRoot;
    double Ec;
  } cases[] = {
      {240, 2.3, FALSE, 232379.0008},      // 15000 × 15.49193
      {240, 2.300001, TRUE, 232379.0008},  // normal weight; no cube-root form in kgf
      {300, 2.3, FALSE, 259807.6211},      // 300 is not above 300: 15000 × 17.32051
      {400, 2.3, FALSE, 280000},           // 10500 × 20 + 70000
      {240, 2.4, FALSE, 245952},           // 4270 × √(2.4³ × 240) = 4270 × 57.6
      {400, 2.4, FALSE, 293083.8407},      // 3000 × 3.718064 × 20 + 70000
      {240, 2.30002, FALSE, 230744.2644},  // not normal: 4270 × 3.488168 × 15.49193
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(GetConcreteEc(c.fck, c.wc, FALSE, c.bCubeRoot), c.Ec, 1e-3) << c.fck << " " << c.wc;
  }
}

// The SI forms work in MPa (fck / 10) and kg/m³ and return kgf/cm² (MPa × 10).
TEST(GetConcreteEc, MPaForms) {
  const struct {
    double fck, wc;
    BOOL bCubeRoot;
    double Ec;
  } cases[] = {
      {240, 2.3, FALSE, 230252.0358},  // 4700 √24 = 23025.20 MPa
      {400, 2.3, FALSE, 285710.3256},  // 3300 √40 + 7700
      {240, 2.4, FALSE, 247680},       // 0.043 √(2400³ × 24) = 0.043 × 576000
      {400, 2.4, FALSE, 300083.8407},  // 0.03 × 117575.5 × 6.324555 + 7700
      {240, 2.3, TRUE, 269858.1788},   // 8500 ∛(24 + 8) = 8500 × 3.174802
      {400, 2.4, TRUE, 329019.2693},   // 0.077 × 117575.5 × ∛(40 + 8)
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(GetConcreteEc(c.fck, c.wc, TRUE, c.bCubeRoot), c.Ec, 1e-3) << c.fck << " " << c.wc;
  }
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
