#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/SheetFormat.h"

namespace {

// Values exactly halfway at the printed precision round away from zero on
// every platform; everything else is the C library's text.
TEST(SheetFormat, ExactHalvesRoundAwayFromZero) {
  const struct {
    const char* format;
    double v;
    const char* expected;
  } cases[] = {
      {"%.0f", 12.5, "13"},
      {"%.0f", 0.5, "1"},
      {"%.0f", -2.5, "-3"},
      {"%.0f", 13.5, "14"},
      {"%.2f", 0.125, "0.13"},
      {"%.2f", -0.125, "-0.13"},
      {"%.2f", 0.375, "0.38"},
      {"%.1f", 0.25, "0.3"},
      {"%.3f", 1.0625, "1.063"},
      {"%8.3f", 2.0625, "   2.063"},
      {"%-7.1f|", 0.25, "0.3    |"},
      {"%+.0f", 4.5, "+5"},
      {"%.4f", 0.03125, "0.0313"},
      // 2.675, 1.005 and 0.35 are stored below the half: no exact halves.
      {"%.2f", 2.675, "2.67"},
      {"%.2f", 1.005, "1.00"},
      {"%.1f", 0.35, "0.3"},
      {"%.0f", 2.4999999999999996, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(SheetFormat(c.format, c.v), c.expected) << c.format << " of " << c.v;
}

TEST(SheetFormat, IsExactHalf) {
  EXPECT_TRUE(IsExactHalf(0.125, 2));
  EXPECT_TRUE(IsExactHalf(-12.5, 0));
  EXPECT_TRUE(IsExactHalf(0.0005, 3) == FALSE);  // 0.0005 is no binary fraction
  EXPECT_FALSE(IsExactHalf(0.125, 3));           // exact at three decimals
  EXPECT_FALSE(IsExactHalf(12.0, 0));
  EXPECT_FALSE(IsExactHalf(9007199254740993.0, 0));
  EXPECT_FALSE(IsExactHalf(std::numeric_limits<double>::infinity(), 2));
  EXPECT_FALSE(IsExactHalf(0.5, -1));
}

// Every conversion the sheets use, together and in order.
TEST(SheetFormat, OtherConversionsAsTheCLibrary) {
  const char* s = "kN";
  EXPECT_EQ(SheetFormat("%s %d/%d", "C1", 2, 3), "C1 2/3");
  EXPECT_EQ(SheetFormat("%c%.0f-%4.1fEA, %s", 'H', 22.0, 5.0, s), "H22- 5.0EA, kN");
  EXPECT_EQ(SheetFormat("%ld|%5d|%-4d|%x|%%|%lu", 7L, 42, 3, 255, 9UL), "7|   42|3   |ff|%|9");
  EXPECT_EQ(SheetFormat("%*.*f|%-*d|", 8, 2, 3.14159, 4, 5), "    3.14|5   |");
  EXPECT_EQ(SheetFormat("%.3e %g", 12345.678, 0.5), "1.235e+04 0.5");
  EXPECT_EQ(SheetFormat("[%6.2f ┃%10.3f]", 40.0, -1.0), "[ 40.00 ┃    -1.000]");
  // Longer than any fixed buffer.
  const std::string big(1000, 'x');
  EXPECT_EQ(SheetFormat("%s%.1f", big.c_str(), 0.25).str(), big + "0.3");
}

TEST(SheetFormat, NoInfinityOrNanReachesTheText) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(SheetFormat("%8.3f|%.2f|%.0f", inf, -inf, std::nan("")), "   0.000|0.00|0");
}

}  // namespace
