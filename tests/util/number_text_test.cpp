/*
 * Pins the text that the number formatters produce, character by character, from tables of values
 * and expected strings. The formatters differ in how they round a half, what a negative count of
 * decimals means and whether zero is printed or left blank, and the tables pick values where those
 * differences show. The last test checks padding a string with blanks in place.
 */
#include <gtest/gtest.h>

#include <climits>

#include "util/NumberText.h"

namespace {

struct DecimalsCase {
  double v;
  int n;
  const char* expected;
};

// glibc rounds the exact binary value half to even: 2.5 -> "2", 0.125 -> "0.12".
TEST(FormatDouble, RuntimeFixedPoint) {
  const DecimalsCase cases[] = {
      {3.14159, 2, "3.14"}, {2.5, 0, "2"},     {3.5, 0, "4"},         {0.125, 2, "0.12"},
      {-1.5, 0, "-2"},      {-0.0, 1, "-0.0"}, {1e6, 1, "1000000.0"},
  };
  for (const DecimalsCase& c : cases) {
    // The two agree as long as the count is not negative; below zero they part, as the -2 case
    // here and the next test show.
    EXPECT_EQ(FormatDouble(c.v, c.n), c.expected) << c.v << " at " << c.n;
    EXPECT_EQ(FormatDoubleFixed(c.v, c.n), c.expected) << c.v << " at " << c.n;
  }
  // "%.*f" takes a negative precision as omitted: six decimals.
  EXPECT_EQ(FormatDouble(3.14159, -2), "3.141590");
  EXPECT_EQ(FormatLong(1234567, 2), "1234567.00");
  EXPECT_EQ(FormatLong(-42, 0), "-42");
}

// A fixed-point format built from a negative count would read "%.-2f"; every
// negative count gives 0 decimals.
TEST(FormatDoubleFixed, NegativeDecimalsGiveNone) {
  for (int n : {-1, -2, -7, INT_MIN}) {
    EXPECT_EQ(FormatDoubleFixed(3.14159, n), "3") << n;
    EXPECT_EQ(FormatDoubleTimes100(0.5, n), "50") << n;
    // For this function -1 is a count of its own, at most one decimal (2.94 gives "2.9", 2.96
    // gives "3"), so -2 stands in for it here.
    EXPECT_EQ(FormatDoubleBlankZero(-2.75, n == -1 ? -2 : n), "-3") << n;
  }
  EXPECT_EQ(FormatDoubleTimes100(0.0123, 1), "1.2");
  EXPECT_EQ(FormatDoubleTimes100(0.0125, 3), "1.250");
}

// Halves go away from zero, unlike the plain fixed-point form: 2.25 gives "2.3" and -1.25 gives
// "-1.3". A decimal that rounds to 0 is dropped, and only a true zero is blank, so -0.04 still
// gives "-0".
TEST(FormatDoubleShort, NoOrOneDecimal) {
  const struct {
    double v;
    const char* expected;
  } cases[] = {
      {0, ""},       {-0.0, ""},  {3.04, "3"},   {-2.96, "-3"},   {12.3, "12.3"},   {-0.04, "-0"},
      {0.05, "0.1"}, {2.95, "3"}, {2.25, "2.3"}, {-1.25, "-1.3"}, {1e6, "1000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDoubleShort(c.v), c.expected) << c.v;
}

TEST(FormatDoubleBlankZero, DecimalsOfTheMagnitude) {
  const DecimalsCase cases[] = {
      {0, 3, ""},          {-0.0, 2, ""},     {-1.5, 2, "-1.50"},          {2.96, -1, "3"}, {2.94, -1, "2.9"},
      {-2.94, -1, "-2.9"}, {-0.04, -1, "-0"}, {1234.5678, 4, "1234.5678"}, {7, 0, "7"},
  };
  for (const DecimalsCase& c : cases) EXPECT_EQ(FormatDoubleBlankZero(c.v, c.n), c.expected) << c.v << " at " << c.n;
}

// The two limits need a 64-bit long. LONG_MIN has no positive counterpart in a long, so its digits
// cannot come from simply negating the value.
TEST(FormatLongGrouped, GroupsOfThreeWithDots) {
  const struct {
    long v;
    const char* expected;
  } cases[] = {
      {0, ""},
      {7, "7"},
      {999, "999"},
      {1000, "1.000"},
      {12345, "12.345"},
      {1000000, "1.000.000"},
      {-1000000, "-1.000.000"},
      {-123, "-123"},
      {LONG_MAX, "9.223.372.036.854.775.807"},
      {LONG_MIN, "-9.223.372.036.854.775.808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatLongGrouped(c.v), c.expected) << c.v;
}

TEST(FormatDoubleRoundUp, AlwaysEmpty) {
  EXPECT_EQ(FormatDoubleRoundUp(2.31, 1), "");
  EXPECT_EQ(FormatDoubleRoundUp(0, 0), "");
}

TEST(PadBlanks, FrontOrBack) {
  // One string runs through all the steps: three blanks behind, then two in front; the counts 0
  // and -4 add nothing.
  CString s = "ab";
  PadBlanks(s, 3, FALSE);
  EXPECT_EQ(s, "ab   ");
  PadBlanks(s, 2, TRUE);
  EXPECT_EQ(s, "  ab   ");
  PadBlanks(s, 0, TRUE);
  PadBlanks(s, -4, FALSE);
  EXPECT_EQ(s, "  ab   ");
}

}  // namespace
