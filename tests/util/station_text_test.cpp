/*
 * Checks how chainages, levels and elevations become text. A station is split into whole
 * kilometres and a remainder in the manner SplitStation is tested for, and the text functions
 * differ in how they show the sign, pad the metres and join the two parts. A negative decimal
 * count selects a preset format, whose number of decimals can depend on the function and its
 * flags.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "util/StationText.h"

namespace {

struct StationCase {
  double v;  // mm, or thousandths of a mm with bDivide1000
  // Negative values are presets: in GetStationText, -1 prints one decimal, or four with
  // bDivide1000, and -3 prints none.
  int nDec;
  BOOL bPrefix;
  BOOL bDivide1000;
  const char* expected;
};

// 1234567.8 mm is 1 km and 234.5678 m, printed as 1K+234.6. Without the prefix the parts are
// joined with no separator, so 1 km and 5 m becomes 15 without decimals and 1005.0 with one.
TEST(GetStationText, KilometresAndPaddedMetres) {
  const StationCase cases[] = {
      {1005000, 0, TRUE, FALSE, "STA. 1K+5"},  // no padding without a decimal point
      {-1005000, 0, TRUE, FALSE, "STA.-1K+5"},
      {1005000, 1, TRUE, FALSE, "STA. 1K+005.0"},
      {1234567.8, 1, TRUE, FALSE, "STA. 1K+234.6"},
      {5000, 3, TRUE, TRUE, "STA. 0K+000.005"},
      {999999.96, 1, TRUE, FALSE, "STA. 0K+1000.0"},  // rounds up, stays in kilometre 0
      {1005000, -1, TRUE, FALSE, "STA. 1K+005.0"},
      {1005000, -1, TRUE, TRUE, "STA. 0K+001.0050"},
      {1005000, -3, TRUE, FALSE, "STA. 1K+5"},
      {1005000, 0, FALSE, FALSE, "15"},
      {5000, 0, FALSE, FALSE, "05"},
      {1025500, 2, FALSE, FALSE, "1025.50"},
      {1005000, 1, FALSE, FALSE, "1005.0"},
      {-1005000, 1, FALSE, FALSE, "-1-5.0"},  // a negative metre part is never padded
      {-5000, 1, FALSE, FALSE, "0-5.0"},
  };
  for (const StationCase& c : cases) {
    EXPECT_EQ(GetStationText(c.v, c.nDec, c.bPrefix, c.bDivide1000), c.expected) << c.v << " " << c.nDec;
  }
}

// Without the prefix, the sign between the parts comes from the value and the metres print without
// their own. At -5000 mm the kilometres are a plain 0, so only that middle sign tells the station
// from +5 m. With the prefix, the sign stands before the kilometres and the plus stays.
TEST(GetStationTextSigned, SignBetweenTheParts) {
  const StationCase cases[] = {
      {1005000, 0, FALSE, FALSE, "  1+5"},      {-1005000, 0, FALSE, FALSE, " -1-5"},
      {1005000, 1, FALSE, FALSE, "  1+005.0"},  {-5000, 1, FALSE, FALSE, "  0-005.0"},
      {-5000, -1, FALSE, TRUE, "  0-000.0050"}, {12345678, -2, FALSE, FALSE, " 12+346"},
      {-1005000, 0, TRUE, FALSE, "STA.-1K+5"},  {1005000, 1, TRUE, FALSE, "STA. 1K+005.0"},
  };
  for (const StationCase& c : cases) {
    EXPECT_EQ(GetStationTextSigned(c.v, c.nDec, c.bPrefix, c.bDivide1000), c.expected) << c.v << " " << c.nDec;
  }
}

// The value is in metres here, and the prefix flag comes before the decimals, unlike in
// GetStationText. Preset -1 prints no decimals with the prefix and one without it; zero without
// the prefix gives an empty text.
TEST(GetStationTextFromMetres, MetresToTheKilometre) {
  EXPECT_EQ(GetStationTextFromMetres(1005, TRUE, 0), "STA. 1K+5");
  EXPECT_EQ(GetStationTextFromMetres(-1005.25, TRUE, 2), "STA.-1K+005.25");
  EXPECT_EQ(GetStationTextFromMetres(0, TRUE, 1), "STA. 0K+000.0");
  EXPECT_EQ(GetStationTextFromMetres(1005, TRUE, -1), "STA. 1K+5");
  EXPECT_EQ(GetStationTextFromMetres(0, FALSE, 2), "");
  EXPECT_EQ(GetStationTextFromMetres(12.5, FALSE, 2), "12.50");
  EXPECT_EQ(GetStationTextFromMetres(-2.94, FALSE, -1), "-2.9");
}

// The quotient is cut toward zero, so both parts carry the sign of the value. The remainder is
// divided by 1000 whatever the unit: 5000 gives 5, and 500 gives 0.5.
TEST(SplitStation, KilometresAndMetres) {
  const struct {
    double v, dUnitPerKm;
    int nKm;
    double dRest;
  } cases[] = {
      {1005000, 1000000, 1, 5},
      {-1005000, 1000000, -1, -5},
      {2500, 1000, 2, 0.5},
      {999, 1000, 0, 0.999},
  };
  for (const auto& c : cases) {
    // Both outputs start at 99, which no case expects, so one left unwritten fails the check.
    int k = 99;
    double rest = 99;
    SplitStation(k, rest, c.v, c.dUnitPerKm);
    EXPECT_EQ(k, c.nKm) << c.v;
    EXPECT_DOUBLE_EQ(rest, c.dRest) << c.v;
  }
  // Kilometres beyond the range of int saturate instead of overflowing.
  int k;
  double rest;
  SplitStation(k, rest, 1e300, 1);
  EXPECT_EQ(k, INT_MAX);
  SplitStation(k, rest, -1e300, 1);
  EXPECT_EQ(k, INT_MIN);
  // Converting NaN to int is undefined in C++, and comparisons with range limits do not catch it,
  // so its result of 0 is checked separately.
  SplitStation(k, rest, std::numeric_limits<double>::quiet_NaN(), 1);
  EXPECT_EQ(k, 0);
}

TEST(GetStationNoText, NumberedChainage) {
  EXPECT_EQ(GetStationNoText(1005000, 1000000, 0, FALSE, TRUE), "STA NO.1+5");
  EXPECT_EQ(GetStationNoText(1005000, 1000000, -1, TRUE, FALSE), "1+5.0000");
  EXPECT_EQ(GetStationNoText(1005000, 1000000, -1, FALSE, TRUE), "STA NO.1+5.0");
  EXPECT_EQ(GetStationNoText(1005000, 1000000, -4, FALSE, TRUE), "STA NO.1+5");
  // The plus is fixed and the remainder keeps its own sign, hence +- for a negative station.
  EXPECT_EQ(GetStationNoText(-2500, 1000, 2, FALSE, FALSE), "-2+-0.50");
}

TEST(LevelAndElevationText, DecimalsAndPrefixes) {
  // With the division by 1000, -1 means four decimals; without it, one.
  EXPECT_EQ(GetLevelText(12500, -1, TRUE), "12.5000");
  EXPECT_EQ(GetLevelText(1.24, -1, FALSE), "1.2");
  EXPECT_EQ(GetLevelText(1.24, 3, FALSE), "1.240");
  EXPECT_EQ(GetLevelText(1.24, -2, FALSE), "1");

  EXPECT_EQ(GetElevationText(1.5, 2, FALSE, TRUE, 0), "EL. 1.50");
  EXPECT_EQ(GetElevationText(1.5, 2, FALSE, TRUE, 1), "EL.: 1.50");
  // The last argument picks the punctuation after EL and has no effect once the prefix is off.
  EXPECT_EQ(GetElevationText(1.5, 2, FALSE, TRUE, 7), "EL.= 1.50");
  EXPECT_EQ(GetElevationText(1.5, 2, FALSE, FALSE, 1), "1.50");
  EXPECT_EQ(GetElevationText(12500, -1, TRUE, TRUE, 0), "EL. 12.5000");

  // Zero leaves the number out but keeps the prefix, if asked for.
  EXPECT_EQ(GetElevationTextBlankZero(0, TRUE), "EL. ");
  EXPECT_EQ(GetElevationTextBlankZero(0, FALSE), "");
  EXPECT_EQ(GetElevationTextBlankZero(-1.5, TRUE), "EL. -1.5000");
}

}  // namespace
