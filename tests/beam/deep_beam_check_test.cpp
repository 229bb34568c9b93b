// CDeepBeam on the sample "T1" (b = 40, H = 150 cm, 8 D25 at 10 cm, d =
// 140, Ln = 500 cm, r = Ln/d = 3.5714; fck 240, fy 4000; Vu = 150 tonf;
// stirrups D16 × 2 = 3.972 cm² and web bars D13 × 2 = 2.534 cm², both at
// 200 mm), worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/DeepBeam.h"
#include "platform/report/XLControl.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"

namespace {

using older_beam_sections::MakeDeep;
using older_beam_test::Sample;

const double kSqrt240 = std::sqrt(240.0);

// Max Vn = 0.18·(10 + r)·√240·40·140·0.001 = 211.930; Vc = 0.53·√240·5600
// ·0.001 = 45.980; Vs = [3.972/20·(r + 1)/12 + 2.534/20·(11 − r)/12]·4000·
// 140·0.001 = 86.290; Vn = 132.270 < Max Vn; φv·Vn = 105.82 < 150: code 7.
TEST(DeepBeamShear, HandValuesOfTheSample) {
  Sample s(MakeDeep);
  CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  ASSERT_TRUE(beam.IsDeepSection());
  const double r = 500.0 / 140;
  EXPECT_DOUBLE_EQ(beam.m_dLn, 500);
  EXPECT_NEAR(beam.m_dMaxVn, 0.18 * (10 + r) * kSqrt240 * 5600 * 0.001, 1e-9);
  EXPECT_NEAR(beam.m_dMaxVn, 211.930, 1e-3);
  EXPECT_NEAR(beam.GetShearVc(), 45.980, 1e-3);
  EXPECT_NEAR(beam.GetShearVs(), 86.290, 1e-3);
  EXPECT_NEAR(beam.GetShearVn(), 132.270, 1e-3);
  EXPECT_DOUBLE_EQ(beam.m_dMinAvDeep, 1.2);  // 200·40·0.0015·0.1
  EXPECT_DOUBLE_EQ(beam.m_dMinAh, 2.0);      // 200·0.0025·40·0.1
  EXPECT_DOUBLE_EQ(beam.m_dsMaxDeep, 28);    // 0.2·140
  EXPECT_DOUBLE_EQ(beam.m_dshMax, 40);       // 140/3 capped
  EXPECT_EQ(beam.IsOKMaxVn(), 1);
  EXPECT_EQ(beam.CheckShearForce(), 7);
  EXPECT_NEAR(beam.GetSafeFactorShear(), 0.8 * 132.270 / 150, 1e-5);
}

struct DeepCase {
  const char* what;
  double Vu, ctc, ctcH, span;
  int nOption;
  long nCode;
};

TEST(DeepBeamShear, ShearCodes) {
  const DeepCase cases[] = {
      {"design strength sufficient", 100, 200, 200, 5, 0, 0},
      {"no web bars needed", 15, 200, 200, 5, 0, 3},
      {"minimum web bars met", 30, 200, 200, 5, 0, 2},
      // Av,min = 2000·40·0.0015·0.1 = 12 cm² > 3.972
      {"minimum web bars not met", 30, 2000, 200, 5, 0, 1},
      {"Max Vn exceeded", 200, 200, 200, 5, 0, 4},
      {"vertical spacing above 28 cm", 100, 300, 200, 5, 0, 5},
      {"horizontal spacing above 40 cm", 100, 200, 450, 5, 0, 6},
      // nOption: Av,min = 200·40·0.0025·0.1 = 2.0 ≤ 3.972; Avh,min = 1.2
      {"the other minimum ratios", 100, 200, 200, 5, 1, 0},
  };
  for (const DeepCase& c : cases) {
    Sample s(MakeDeep);
    s.data.m_dVu = c.Vu;
    s.data.m_dCtcStirrup = c.ctc;
    s.data.m_dCtcWebH = c.ctcH;
    s.data.m_dLength = c.span;
    CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, c.nOption);
    EXPECT_EQ(beam.CheckShearForce(), c.nCode) << c.what;
  }
}

// Ln/d exactly 2 takes the (10 + r) form: 0.18·12 = 2.16, not 2.12.
TEST(DeepBeamShear, RatioTwoTakesTheLongForm) {
  Sample s(MakeDeep);
  s.data.m_dLength = 2.8;
  CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.m_dMaxVn, 2.16 * kSqrt240 * 5600 * 0.001, 1e-9);
}

// The revised code in SI: Max Vn = (5/6)·√24·bw·d for every r, both
// spacing limits 0.2·d capped at 30 cm, ratios 0.0025 and 0.0015.
TEST(DeepBeamShear, RevisedSI) {
  Sample s(MakeDeep);
  s.data.m_nDesignCode = 1;
  CDeepBeam beam(&s.data, &s.factor, &s.select, 1, 0, 0);
  EXPECT_NEAR(beam.m_dMaxVn, std::sqrt(24.0) * 40 * 140 / 120, 1e-9);
  EXPECT_DOUBLE_EQ(beam.m_dsMaxDeep, 28);
  EXPECT_DOUBLE_EQ(beam.m_dshMax, 28);
  EXPECT_EQ(beam.m_dRatioMinAv, 0.0025);
}

// A section that is not deep (Ln/d = 800/140 ≥ 5) keeps the ordinary
// stirrup design: it never reports "Max Vn exceeded" for a Max Vn that
// does not apply, and its code tells the ordinary verdict.
TEST(DeepBeamShear, ASectionThatIsNotDeepKeepsTheOrdinaryVerdict) {
  Sample s(MakeDeep);
  s.data.m_dLength = 8;
  s.data.m_dVu = 100;
  CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_FALSE(beam.IsDeepSection());
  EXPECT_EQ(beam.m_dMaxVn, 0);
  EXPECT_EQ(beam.IsOKMaxVn(), 1);
  // Ordinary Vs = 3.972·4000·140/20·0.001 = 111.216; φv·Vn = 125.757.
  EXPECT_NEAR(beam.GetShearVn(), 45.980 + 111.216, 1e-3);
  EXPECT_EQ(beam.CheckShearForce(), 0);
  s.data.m_dVu = 150;
  CDeepBeam weak(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(weak.CheckShearForce(), 7);
  s.data.m_dVu = 15;
  CDeepBeam light(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(light.CheckShearForce(), 3);  // below φv·Vc/2
}

// L/d = 4.5 is deep under design code 0 and not under design code 1.
TEST(DeepBeamShear, TheDeepBeamTestFollowsTheCode) {
  Sample s(MakeDeep);
  s.data.m_dLength = 6.3;
  CDeepBeam base(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_TRUE(base.IsDeepSection());
  s.data.m_nDesignCode = 1;
  CDeepBeam revised(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_FALSE(revised.IsDeepSection());
}

TEST(DeepBeamShear, NoShearGivesFiniteFactors) {
  Sample s(MakeDeep);
  s.data.m_dVu = 0;
  s.data.m_dMu = 0;
  CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.GetSafeFactorShear(), 0);
  EXPECT_EQ(beam.GetSafeFactorMoment(), 0);
  EXPECT_EQ(beam.CheckShearForce(), 3);
}

// Given column 0 the worksheet's lines go to column 0, not to −1 (where
// the report library would drop them).
TEST(DeepBeamWorksheet, ColumnZeroKeepsTheLines) {
  Sample s(MakeDeep);
  CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl;
  const long nNext = beam.MakeOutputXls(&xl, 0, 0);
  const CXLSheet* sheet = xl.GetActiveSheet();
  EXPECT_STREQ(sheet->GetText(0, 0).GetString(), "＊ 단면제원 및 설계가정");
  EXPECT_STREQ(sheet->GetText(1, 3).GetString(), "Ln(cm)");
  EXPECT_STREQ(sheet->GetText(2, 12).GetString(), "240.0");  // entered as text
  EXPECT_STREQ(sheet->GetText(4, 0).GetString(), "   ＊ 최대전단강도 검토");
  EXPECT_GT(nNext, 20);
  CXLControl xl2;
  beam.MakeOutputXls(&xl2, 10, 3);
  EXPECT_STREQ(xl2.GetActiveSheet()->GetText(14, 2).GetString(), "   ＊ 최대전단강도 검토");
}

}  // namespace
