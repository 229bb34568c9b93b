#include "model/RecordCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/text/Cp949.h"

namespace {

TEST(RecordCheck, KeepsTheFirstFailureOnly) {
  CRecordCheck c;
  EXPECT_TRUE(c.IsAccepted());
  EXPECT_TRUE(c.GetSheetLine().IsEmpty());
  EXPECT_TRUE(c.Positive(400, "B", "mm"));
  EXPECT_FALSE(c.Positive(0, "H", "mm"));
  EXPECT_FALSE(c.Finite(std::nan(""), "fck"));
  EXPECT_FALSE(c.IsAccepted());
  EXPECT_EQ(std::string(c.GetReason()), std::string("H = 0.000 mm : 0보다 커야 함"));
  EXPECT_NE(std::string(c.GetSheetLine()).find("N.G"), std::string::npos);
  c.Reset();
  EXPECT_TRUE(c.IsAccepted());
}

TEST(RecordCheck, RulesByValue) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    BOOL bPositive, bNotNegative, bFactor;
  } cases[] = {
      {1.0, TRUE, TRUE, TRUE},        {0.5, TRUE, TRUE, TRUE},
      {0.0, FALSE, TRUE, FALSE},      {-1.0, FALSE, FALSE, FALSE},
      {1.0000001, TRUE, TRUE, FALSE}, {inf, FALSE, FALSE, FALSE},
      {-inf, FALSE, FALSE, FALSE},    {std::nan(""), FALSE, FALSE, FALSE},
  };
  for (const Case& k : cases) {
    CRecordCheck a, b, f;
    EXPECT_EQ(a.Positive(k.v, "x"), k.bPositive) << k.v;
    EXPECT_EQ(b.NotNegative(k.v, "x"), k.bNotNegative) << k.v;
    EXPECT_EQ(f.InOpenClosed(k.v, 0, 1, "phi"), k.bFactor) << k.v;
  }
}

TEST(RecordCheck, BarCountsAndCodeWords) {
  CRecordCheck c;
  EXPECT_TRUE(c.BarCount(0, 10, "n"));
  EXPECT_TRUE(c.BarCount(10, 10, "n"));
  EXPECT_FALSE(CRecordCheck().BarCount(11, 10, "n"));
  EXPECT_FALSE(CRecordCheck().BarCount(2.5, 10, "n"));
  EXPECT_FALSE(CRecordCheck().BarCount(-1, 10, "n"));
  EXPECT_FALSE(CRecordCheck().BarCount(1e300, 10, "n"));
  EXPECT_TRUE(c.CodeWord(1, 0, 1, "unit"));
  EXPECT_FALSE(c.CodeWord(2, 0, 1, "unit"));
  EXPECT_EQ(std::string(c.GetReason()), std::string("unit = 2 : 알 수 없는 값"));
}

TEST(RecordCheck, RangesMagnitudesAndBars) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(CRecordCheck().InRange(1, 1, 10, "fck"));
  EXPECT_FALSE(CRecordCheck().InRange(0.5, 1, 10, "fck"));
  EXPECT_FALSE(CRecordCheck().InRange(inf, 1, 10, "fck"));
  EXPECT_TRUE(CRecordCheck().Magnitude(-1e9, 1e9, "Pu"));
  EXPECT_FALSE(CRecordCheck().Magnitude(-1.5e9, 1e9, "Pu"));
  CDPointArray none;
  EXPECT_TRUE(CRecordCheck().KnownBar(22, 3, none, "dia"));   // D22 of the built-in table
  EXPECT_FALSE(CRecordCheck().KnownBar(23, 3, none, "dia"));  // no D23
  EXPECT_TRUE(CRecordCheck().KnownBar(23, 0, none, "dia"));   // no bars, no diameter asked
  EXPECT_FALSE(CRecordCheck().KnownBar(std::nan(""), 0, none, "dia"));
  CDPointArray user;
  user.Add(CDPoint(23, std::nan("")));
  user.Add(CDPoint(24, 4.5));
  EXPECT_FALSE(CRecordCheck().KnownBar(23, 1, user, "dia"));  // an area that is no number
  EXPECT_TRUE(CRecordCheck().KnownBar(24, 1, user, "dia"));
  EXPECT_FALSE(CRecordCheck().KnownBar(22, 1, user, "dia"));  // the user table alone is searched
  CRecordCheck c;
  EXPECT_FALSE(c.Require(FALSE, 5, "cover", "mm", "bar outside"));
  EXPECT_EQ(std::string(c.GetReason()), "cover = 5.000 mm : bar outside");
}

TEST(RecordOutline, DepthOfEveryOutline) {
  const double r2 = std::sqrt(2.0);
  struct Case {
    const char* name;
    double B, H, R, Ch, Cb;
    double x, y, depth;
  } cases[] = {
      {"rectangle centre", 400, 600, 0, 0, 0, 0, 0, 200},
      {"rectangle near the right edge", 400, 600, 0, 0, 0, 190, 0, 10},
      {"rectangle beyond the right edge", 400, 600, 0, 0, 0, 250, 0, -50},
      {"rectangle beyond a corner", 400, 600, 0, 0, 0, 250, 350, -50 * r2},
      {"circle centre", 0, 0, 300, 0, 0, 0, 0, 300},
      {"circle, 500 from the centre", 0, 0, 300, 0, 0, 300, 400, -200},
      {"rounded centre", 200, 400, 100, 0, 0, 0, 0, 200},
      {"rounded corner", 200, 400, 100, 0, 0, 150, 250, 100 - 50 * r2},
      // Octagon 500 + 2·100: the chamfer lies on x + y = 600.
      {"chamfered centre", 500, 500, 0, 100, 100, 0, 0, 350},
      {"on the chamfer", 500, 500, 0, 100, 100, 300, 300, 0},
      {"beyond the chamfer", 500, 500, 0, 100, 100, 310, 310, -10 * r2},
      {"inside by the chamfer", 500, 500, 0, 100, 100, 290, 290, 10 * r2},
      {"a chamfer leg alone: a rectangle", 400, 600, 0, 50, 0, 190, 0, 10},
  };
  for (const Case& k : cases) {
    const CRecordOutline o(k.B, k.H, k.R, k.Ch, k.Cb);
    EXPECT_TRUE(o.HasArea()) << k.name;
    EXPECT_NEAR(o.Depth(CDPoint(k.x, k.y)), k.depth, 1e-9) << k.name;
    EXPECT_NEAR(o.Depth(CDPoint(-k.x, -k.y)), k.depth, 1e-9) << k.name;
  }
  EXPECT_TRUE(CRecordOutline().IsEmpty());
  EXPECT_TRUE(CRecordOutline(0, 0, 0, 0, 0).IsEmpty());
  EXPECT_FALSE(CRecordOutline(400, 0, 0, 0, 0).HasArea());
}

TEST(RecordOutline, ClearanceOfAVoid) {
  // A 200 square void in the 400 × 600 rectangle: 100 at the sides.
  EXPECT_NEAR(CRecordOutline(400, 600, 0, 0, 0).Clearance(CRecordOutline(200, 200, 0, 0, 0)), 100, 1e-9);
  // Outline 600 square rounded by 200 (1000 wide), sharp void 900: the
  // straight thickness is 50, but the void's corner (450, 450) lies
  // √2·150 - 200 outside the arc about (300, 300).
  const CRecordOutline rounded(600, 600, 200, 0, 0);
  EXPECT_NEAR(rounded.Clearance(CRecordOutline(900, 900, 0, 0, 0)), 200 - 150 * std::sqrt(2.0), 1e-9);
  // The same void rounded by 50 (straight 800): its arc centre (400, 400) is
  // √2·100 from the outline's, 200 - 141.42 - 50 = 8.58 inside.
  EXPECT_NEAR(rounded.Clearance(CRecordOutline(800, 800, 50, 0, 0)), 200 - 100 * std::sqrt(2.0) - 50, 1e-9);
  // A circular void of radius 250 in a circle of 300.
  EXPECT_NEAR(CRecordOutline(0, 0, 300, 0, 0).Clearance(CRecordOutline(0, 0, 250, 0, 0)), 50, 1e-9);
}

}  // namespace

// A reason names a value with three decimals, or in exponent form beyond
// 10⁶ and below 10⁻⁶, so that 1e300 is not printed with 301 digits.
TEST(CRecordCheckValueText, ExponentFormOutsideTheMillionRange) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{0, "0.000"},           {12.5, "12.500"},         {-3, "-3.000"},         {1e6, "1000000.000"},
               {1e6 + 1, "1.0e+06"},   {1e300, "1.0e+300"},      {-2e6, "-2.0e+06"},     {1e-6, "0.000"},
               {9e-7, "9.0e-07"},      {1e-300, "1.0e-300"},     {5e-324, "4.9e-324"}};
  for (const auto& k : cases) EXPECT_STREQ(FormatRecordValue(k.v), k.text) << k.v;
  CRecordCheck c;
  c.Positive(1e-300, "B", "mm");
  EXPECT_TRUE(c.IsAccepted());
  c.SizeMm(1e-300, "B");
  EXPECT_STREQ(c.GetReason(), "B = 1.0e-300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖");
}

// The ranges every check shares, in stored units, each bound itself inside.
TEST(CRecordCheckRanges, BoundsOfEachQuantity) {
  struct Case {
    const char* what;
    std::function<BOOL(CRecordCheck&, double)> rule;
    double lo, hi;  // the range; values just outside fail
    bool bOpenLo;
  };
  const Case cases[] = {
      {"fck", [](CRecordCheck& c, double v) { return c.Fck(v); }, 1, 1e4, false},
      {"fy", [](CRecordCheck& c, double v) { return c.Fy(v); }, 1, 1e5, false},
      {"Es", [](CRecordCheck& c, double v) { return c.Modulus(v, "Es"); }, 1, 1e8, false},
      {"phi", [](CRecordCheck& c, double v) { return c.Phi(v, "Φ"); }, 0, 1, true},
      {"size mm", [](CRecordCheck& c, double v) { return c.SizeMm(v, "B"); }, 1, 1e5, false},
      {"length mm", [](CRecordCheck& c, double v) { return c.LengthMm(v, "cover"); }, 0, 1e5, false},
      {"size cm", [](CRecordCheck& c, double v) { return c.SizeCm(v, "B"); }, 0.1, 1e4, false},
      {"length cm", [](CRecordCheck& c, double v) { return c.LengthCm(v, "cover"); }, 0, 1e4, false},
      {"count", [](CRecordCheck& c, double v) { return c.Count(v, "n"); }, 0, 1000, false},
      {"force", [](CRecordCheck& c, double v) { return c.Force(v, "Pu", "tonf"); }, -1e9, 1e9, false},
      {"length m", [](CRecordCheck& c, double v) { return c.LengthM(v, "span"); }, 0, 100, false},
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const Case& k : cases) {
    auto accepts = [&](double v) {
      CRecordCheck c;
      const BOOL b = k.rule(c, v);
      EXPECT_EQ(b, c.IsAccepted()) << k.what << " " << v;
      if (!b) {
        EXPECT_GT(c.GetReason().GetLength(), 0) << k.what;
      }
      return b == TRUE;
    };
    EXPECT_EQ(accepts(k.lo), !k.bOpenLo) << k.what;
    EXPECT_TRUE(accepts(k.hi)) << k.what;
    EXPECT_FALSE(accepts(k.hi * (1 + 1e-9) + 1e-9)) << k.what;
    EXPECT_FALSE(accepts(k.lo - std::fabs(k.lo) * 1e-9 - 1e-9)) << k.what;
    EXPECT_FALSE(accepts(nan)) << k.what;
    EXPECT_FALSE(accepts(inf)) << k.what;
    EXPECT_FALSE(accepts(-inf)) << k.what;
  }
}

// A user bar table's entry is judged where a bar of its diameter is placed:
// an area that is not finite, not above 0 or beyond 1000 cm² is named with
// the area, not reported as a diameter missing from the table.
TEST(CRecordCheckUserBarTable, NamesTheAreaOfTheEntry) {
  CDPointArray table;
  table.Add(CDPoint(22, 3.871));
  table.Add(CDPoint(25, 1e9));
  table.Add(CDPoint(29, std::numeric_limits<double>::infinity()));
  table.Add(CDPoint(32, -1));
  {
    CRecordCheck c;
    EXPECT_TRUE(c.KnownBar(22, 4, table, "철근 지름"));
    EXPECT_TRUE(c.KnownBar(25, 0, table, "철근 지름"));  // no bar of it placed
  }
  const struct {
    double dia;
    const char* reason;
  } cases[] = {
      {25, "사용자 철근표 지름 25.000 mm의 단면적 = 1.0e+09 cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {29, "사용자 철근표 지름 29.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {32, "사용자 철근표 지름 32.000 mm의 단면적 = -1.000 cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {19, "철근 지름 = 19.000 mm : 철근표에 없는 지름"},
  };
  for (const auto& k : cases) {
    CRecordCheck c;
    EXPECT_FALSE(c.KnownBar(k.dia, 2, table, "철근 지름"));
    EXPECT_STREQ(c.GetReason(), k.reason) << k.dia;
  }
}

// A result that overflowed names the input farthest from 1 in order of
// magnitude: 10⁻³⁰⁰ lies 300 orders away, Es = 2·10⁶ only 6.3.
TEST(CRecordCheckNotFinite, NamesTheMostExtremeInput) {
  const std::vector<RecordInput> inputs = {
      {2e6, "Es", "kgf/cm²"}, {0, "haunch", "cm"}, {1e-300, "φv", NULL}, {1e9, "Vu", "tonf"}};
  CRecordCheck c;
  EXPECT_FALSE(c.FailNotFinite(inputs));
  EXPECT_STREQ(c.GetReason(), "φv = 1.0e-300 : 계산 결과가 유한하지 않게 되는 값");
  CRecordCheck none;
  none.FailNotFinite({{0, "B", "cm"}});
  EXPECT_STREQ(none.GetReason(), "계산 결과가 유한하지 않음");
}
