#include "model/RecordCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
      {1.0, TRUE, TRUE, TRUE},      {0.5, TRUE, TRUE, TRUE},       {0.0, FALSE, TRUE, FALSE},
      {-1.0, FALSE, FALSE, FALSE},  {1.0000001, TRUE, TRUE, FALSE}, {inf, FALSE, FALSE, FALSE},
      {-inf, FALSE, FALSE, FALSE},  {std::nan(""), FALSE, FALSE, FALSE},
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

}  // namespace
