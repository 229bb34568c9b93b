// Crack control of the older beam family on the sample "G1" (b = 40, H =
// 70, 5 D25 at 6 cm, As = 25.335 cm², d = 64, Ms = 16 tonf·m, Es/Ec = 8,
// wet environment), worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/DeepBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "util/SheetFormat.h"

namespace {

using older_beam_sections::MakeSingle;
using older_beam_test::Sample;

// x = (8·25.335/40)·(√(1 + 5120/202.68) − 1) = 20.8994 cm;
// fs = 16e5/((64 − x/3)·25.335) = 1107.31 kgf/cm²;
// R = (70 − x)/(70 − x − 6) = 1.13921; A = 2·6·40/5 = 96 cm²;
// W = 1.08·R·fs·∛(6·96)·1e-5 = 0.11335 mm; Wa = 0.005·(60 − 25/2) = 0.2375.
TEST(OlderCrack, WidthRuleOfTheSample) {
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.IsOkCrack(), 1);  // before the check runs
  beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
  EXPECT_NEAR(beam.m_dFs, 1107.31, 1e-2);
  EXPECT_NEAR(beam.m_dW, 0.11335, 1e-5);
  EXPECT_DOUBLE_EQ(beam.m_dWa, 0.2375);
  EXPECT_EQ(beam.m_dFsa, 1800);
  EXPECT_EQ(beam.IsOkCrack(), 1);
  EXPECT_EQ(beam.m_arrOutput.GetSize(), 0);  // no sheet asked
  // A coefficient that pushes W over Wa fails.
  beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 2.5);
  EXPECT_NEAR(beam.m_dW, 0.11335 / 1.08 * 2.5, 1e-5);
  EXPECT_EQ(beam.IsOkCrack(), 0);
}

// Under the revised code in the kgf system the width rule applies, as in
// the newer beam check: the check is never passed on values not computed.
TEST(OlderCrack, TheRevisedCodeInKgfTakesTheWidthRule) {
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  s.data.m_dMomentService = 40;  // fs = 2768.3 kgf/cm², W = 0.2834 > 0.2375
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  beam.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
  EXPECT_NEAR(beam.m_dW, 0.11335 * 40 / 16, 1e-5);
  EXPECT_EQ(beam.IsOkCrack(), 0);
  EXPECT_EQ(beam.m_dSa, 0);
  EXPECT_NE(beam.m_arrOutput.GetAt(beam.m_arrOutput.GetSize() - 1).Find("N.G"), -1);
}

// SI under the revised code: fs = 110.731 MPa, tc = 47.5 mm;
// Sa1 = 375·210/fs − 2.5·47.5 = 592.43, Sa2 = 300·210/fs = 568.95;
// S = 400/5 = 80 mm.
TEST(OlderCrack, SpacingRuleInSI) {
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 1, 0, 0);
  beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
  const double fs = 110.731;
  EXPECT_NEAR(beam.m_dSa1, 375 * 210 / fs - 118.75, 1e-2);
  EXPECT_NEAR(beam.m_dSa2, 300 * 210 / fs, 1e-2);
  EXPECT_EQ(beam.m_dSa, beam.m_dSa2);
  EXPECT_DOUBLE_EQ(beam.m_dS, 80);
  EXPECT_EQ(beam.m_dWa, beam.m_dSa);
  EXPECT_EQ(beam.m_dW, beam.m_dS);
  EXPECT_EQ(beam.IsOkCrack(), 1);
}

// No service moment: fs = 0 passes under both rules and nothing infinite
// reaches a value or the sheet.
TEST(OlderCrack, NoServiceMoment) {
  for (int nUnit = 0; nUnit < 2; ++nUnit) {
    Sample s(MakeSingle);
    s.data.m_nDesignCode = 1;
    s.data.m_dMomentService = 0;
    CSingleBeam beam(&s.data, &s.factor, &s.select, nUnit, 0, 0);
    beam.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
    EXPECT_EQ(beam.IsOkCrack(), 1) << nUnit;
    for (double v : {beam.m_dW, beam.m_dWa, beam.m_dSa, beam.m_dSa1, beam.m_dSa2, beam.m_dS})
      EXPECT_TRUE(std::isfinite(v)) << nUnit;
    for (int i = 0; i < beam.m_arrOutput.GetSize(); ++i) EXPECT_EQ(beam.m_arrOutput.GetAt(i).Find("inf"), -1) << nUnit;
  }
}

TEST(OlderCrack, ModularRatioAllowableStressAndEnvironment) {
  const struct { double Ec, n; } ratios[] = {{2000000 / 7.4, 7}, {2000000 / 5.2, 6}, {2000000 / 8.5, 9}};
  for (const auto& c : ratios) {
    Sample s(MakeSingle);
    s.factor.m_dEc = c.Ec;
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    beam.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
    EXPECT_NE(beam.m_arrOutput.GetAt(4).Find(SheetFormat("-%.0fx", c.n)), -1) << c.n;
  }
  const struct { double fy, fsa; } stresses[] = {{3000, 1500}, {3500, 1750}, {4000, 1800}, {4200, 2520}};
  for (const auto& c : stresses) {
    Sample s(MakeSingle);
    s.factor.m_dFy = c.fy;
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
    EXPECT_DOUBLE_EQ(beam.m_dFsa, c.fsa) << c.fy;
  }
  const struct {
    long env;
    double k;
  } envs[] = {{0, 0.006}, {1, 0.005}, {2, 0.004}, {3, 0.0035}, {4, 0.005}, {-1, 0.005}};
  for (const auto& c : envs) {
    Sample s(MakeSingle);
    s.data.m_nTypeCrackEnv = c.env;
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
    EXPECT_DOUBLE_EQ(beam.m_dWa, c.k * 47.5) << c.env;
  }
}

// Kinds of axial members are skipped: nothing computed, nothing written.
TEST(OlderCrack, AxialMemberKindsAreSkipped) {
  Sample s(MakeSingle);
  s.data.m_nTypeMember = DATA_COLUMN_RECT;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  older_beam_test::CCaptureFile file;
  beam.MakeOutputCrackDesign(&file, 1, 1, 0, 1.08);
  EXPECT_EQ(beam.m_dFs, 0);
  EXPECT_TRUE(file.m_text.empty());
  EXPECT_EQ(beam.m_arrOutput.GetSize(), 0);
}

// The outermost layer left empty: the cover and the spacing are those of
// the bars that are there (layer 1 at 12 cm), and the bar count holds
// every slot.
TEST(OlderCrack, AnEmptyOutermostLayer) {
  Sample s(MakeSingle);
  s.data.m_dDiaT[0] = s.data.m_dEaT[0] = s.data.m_dDistT[0] = 0;
  s.data.m_dDiaT[2] = 25;
  s.data.m_dEaT[2] = 5;
  s.data.m_dDistT[2] = 12;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
  EXPECT_DOUBLE_EQ(beam.m_dWa, 0.005 * (120 - 12.5));
  EXPECT_GT(beam.m_dW, 0);
}

// The host's crack-width coefficient must be a number above 0 (1.08 for
// the Gergely–Lutz form): 0 or a negative one would give a width of 0 or
// below and pass any section. The width rule then fails, W is 0, and the
// sheet carries one line naming the coefficient in place of its numbers.
TEST(OlderCrack, AnUnusableCoefficientFails) {
  const double coefs[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -1.08, 0, 1e300};
  for (double w : coefs) {
    Sample s(MakeSingle);
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    older_beam_test::CCaptureFile file;
    beam.MakeOutputCrackDesign(&file, 1, 0, 0, w);
    EXPECT_EQ(beam.IsOkCrack(), 0) << w;
    EXPECT_EQ(beam.m_dW, 0) << w;
    EXPECT_NE(file.m_text.find("균열폭 계수"), std::string::npos) << w;
    EXPECT_NE(file.m_text.find("N.G"), std::string::npos) << w;
    EXPECT_EQ(file.m_text.find("O.K"), std::string::npos) << w;
    // The same object with a usable coefficient passes again.
    beam.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
    EXPECT_EQ(beam.IsOkCrack(), 1) << w;
  }
  // The spacing rule (SI under the revised code) takes no coefficient.
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  CSingleBeam si(&s.data, &s.factor, &s.select, 1, 0, 0);
  si.MakeOutputCrackDesign(NULL, 0, 0, 0, std::nan(""));
  EXPECT_EQ(si.IsOkCrack(), 1);
}

}  // namespace
