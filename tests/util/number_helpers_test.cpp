/*
 * Pins the results of small numeric helpers: a stable sort of doubles, a curve parameter chosen by
 * type, a rounded-up root and the archive form of a double. The first three run on literal cases.
 * The archive tests store into a CMemFile and compare bytes, or load from bytes written out by
 * hand, so a changed byte order fails even where storing and loading still agree with each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/afx/Archive.h"
#include "util/DoubleArchive.h"
#include "util/NumberHelpers.h"

namespace {

TEST(SortDoubles, AscendingAndStable) {
  double a[] = {3, 1, 2};
  SortDoubles(a, 3);
  EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{1, 2, 3}));

  // Only the first n are sorted.
  double b[] = {5, 4, 3, 2, 1};
  SortDoubles(b, 3);
  EXPECT_EQ(std::vector<double>(b, b + 5), (std::vector<double>{3, 4, 5, 2, 1}));

  // 0.0 and -0.0 are equal and keep their order.
  double c[] = {0.0, -0.0, -1, 0.0};
  // Numeric comparison cannot tell 0.0 from -0.0, so the sign bits show the order: after -1 the
  // zeros stand as they came, plus, minus, plus.
  SortDoubles(c, 4);
  EXPECT_EQ(c[0], -1);
  EXPECT_FALSE(std::signbit(c[1]));
  EXPECT_TRUE(std::signbit(c[2]));
  EXPECT_FALSE(std::signbit(c[3]));

  double one[] = {7};
  SortDoubles(one, 1);
  EXPECT_EQ(one[0], 7);
  SortDoubles(nullptr, 0);
}

// The results fit (x*x + y*y) / (2*y) for type 0, y / (x*x) for type 1 and log(y) / log(x) for
// type 2: 10 / 2 = 5, 8 / 4 = 2, log 8 / log 2 = 3. A zero divisor or another type gives 0.
TEST(GetCurveParameter, CircleParabolaPower) {
  const struct {
    double x, y;
    int nType;
    double expected;
  } cases[] = {
      {3, 1, 0, 5},
      {-3, 1, 0, 5},
      {2, 8, 1, 2},
      {2, -8, 1, -2},
      {2, 8, 2, 3},
      {0.5, 0.25, 2, 2},
      {0, 5, 0, 0},
      {5, 0, 1, 0},
      {2, 8, 3, 0},
      {2, 8, -1, 0},
      // No finite parameter: log of a negative, log10(1) = 0 below the line.
      {2, -8, 2, 0},
      {-2, 8, 2, 0},
      {1, 8, 2, 0},
      {1, 1, 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(GetCurveParameter(c.x, c.y, c.nType), c.expected) << c.x << ", " << c.y << " type " << c.nType;
  }
}

TEST(GetCeilSqrtTwiceMax, WholeNumberNotBelowTheRoot) {
  // 2.0000001 doubles to just over 4, so its root is just over 2 and goes up to 3.
  const struct {
    double a, b, expected;
  } cases[] = {
      {8, 3, 4},         {3, 8, 4}, {4.5, 4.5, 3}, {2, 1, 2},
      {2.0000001, 0, 3}, {0, 0, 0}, {-1, 0, 0},    {-1, -2, 0},  // the root of a negative maximum: 0, not NaN
  };
  for (const auto& c : cases) EXPECT_EQ(GetCeilSqrtTwiceMax(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

std::vector<BYTE> Bytes(std::initializer_list<int> list) {
  std::vector<BYTE> v;
  for (int b : list) v.push_back(static_cast<BYTE>(b));
  return v;
}

double LoadDouble(const std::vector<BYTE>& bytes, double v) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  SerializeDouble(ar, v);
  return v;
}

// 0.1 is 3FB9 9999 9999 999A: low word 9999999A, then 3FB99999.
TEST(SerializeDouble, LowWordFirst) {
  const std::vector<BYTE> tenth = Bytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F});
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    double v = 0.1;
    SerializeDouble(ar, v);
    v = -2;
    SerializeDouble(ar, v);
  }
  std::vector<BYTE> expected = tenth;
  for (int b : {0, 0, 0, 0, 0, 0, 0, 0xC0}) expected.push_back(static_cast<BYTE>(b));
  EXPECT_EQ(file.GetBytes(), expected);

  EXPECT_EQ(LoadDouble(tenth, 0), 0.1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(LoadDouble(Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x7F}), 0)));
  // Starting from NaN shows that the old value takes no part in the result.
  EXPECT_EQ(LoadDouble(Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), nan), 1.0);
}

TEST(SerializeDouble, TruncatedArchiveThrowsAndKeepsTheValue) {
  // Four bytes hold the whole low word and nothing of the high one, so v may be assigned only
  // after both are read.
  for (size_t n : {0, 3, 4, 7}) {
    const std::vector<BYTE> bytes(n, 0x11);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    double v = 5;
    EXPECT_THROW(SerializeDouble(ar, v), CArchiveException) << n;
    EXPECT_EQ(v, 5) << n;
  }
}

}  // namespace
