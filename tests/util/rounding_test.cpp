#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "util/Rounding.h"

namespace {

struct RoundCase {
  double v;
  int n;
  double expected;
};

TEST(RoundOff, HalfUpTowardPlusInfinity) {
  const RoundCase cases[] = {
      {2.5, 0, 3},
      {-2.5, 0, -2},
      {-0.5, 0, 0},
      {1.25, 1, 1.3},
      {-1.25, 1, -1.2},
      {125, -1, 130},
      {124, -1, 120},
      {0.35, 1, 0.3},
      {2.4999, 0, 2},
      {0, 3, 0},
      // 1e306 · 10³ overflows: the value is whole already and stays.
      {1e306, 3, 1e306},
      {-1e306, 3, -1e306},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(RoundOff(c.v, c.n), c.expected) << c.v << " at " << c.n;
}

// The rounded value is compared exactly by callers: it must be the written
// steps bit for bit, never floor(v * p + 0.5) / p.
TEST(RoundOff, BitForBitTheWrittenSteps) {
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> dist(-1e5, 1e5);
  for (int i = 0; i < 20000; ++i) {
    const double v = dist(rng);
    // Decimals inside and outside the kept powers of ten (-20 to 20).
    const int n = i % 2 == 0 ? static_cast<int>(rng() % 7) - 1 : static_cast<int>(rng() % 51) - 25;
    const double p = std::pow(10.0, n);
    const double h = std::pow(10.0, -(n + 1)) * 5.0;
    const double s = v + h;
    const double expected = std::floor(s * p) / p;
    const double got = RoundOff(v, n);
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << v << " at " << n;
  }
  EXPECT_NE(RoundOff(0.35, 1), std::floor(0.35 * 10 + 0.5) / 10);
}

TEST(RoundUpDown, CeilAndFloorAtDecimals) {
  EXPECT_DOUBLE_EQ(RoundUp(-2.35, 1), -2.3);
  EXPECT_DOUBLE_EQ(RoundDown(-2.35, 1), -2.4);
  EXPECT_EQ(RoundUp(121, -1), 130);
  EXPECT_EQ(RoundDown(129, -1), 120);
}

}  // namespace
