// Crack control of CRectBeam: the cracked elastic section under Ms, the
// Gergely–Lutz width w = 1.08e-5·R·fs·∛(dc·A) against the allowable width
// of each environment, and the bar spacing of the revised code in SI.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"

namespace {

using namespace beam_sections;

// The cracked section of MakeSingly by hand (cm, kgf/cm²).
struct Cracked {
  double x, R, fs;
};

Cracked CrackedSingly(double n) {
  const double As = 20.268, b = 40, d = 64, h = 70, dist = 6;
  Cracked c;
  c.x = (n * As / b) * (std::sqrt(1 + 2 * b * d / (n * As)) - 1);
  c.R = (h - c.x) / (h - c.x - dist);
  c.fs = 20e5 / ((d - c.x / 3) * As);
  return c;
}

TEST(RectBeamCrack, WidthRuleByHand) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam beam(&r, FALSE);
  const Cracked c = CrackedSingly(8);
  EXPECT_EQ(beam.m_dModularRatio, 8);
  EXPECT_NEAR(beam.m_dDepthNeutral, c.x, 1e-12);
  EXPECT_NEAR(beam.m_dDepthNeutral, 19.0828, 1e-4);
  EXPECT_NEAR(beam.m_dRatioR, c.R, 1e-12);
  EXPECT_NEAR(beam.m_dFs, c.fs, 1e-9);
  EXPECT_NEAR(beam.GetFs(), 1711.99, 1e-2);
  EXPECT_EQ(beam.m_dTc, 47.5);
  EXPECT_EQ(beam.GetFsa(), 1800);  // fy 4000
  // A = 2·dist·b/N = 2·6·40/4 = 120 cm², dc = 6 cm.
  const double w = 1.08e-5 * c.R * c.fs * std::cbrt(6 * 120.0);
  EXPECT_NEAR(beam.GetW(), w, 1e-12);
  EXPECT_NEAR(beam.GetW(), 0.18785, 1e-5);
  EXPECT_NEAR(beam.GetWa(), 0.005 * 47.5, 1e-15);
  EXPECT_EQ(beam.GetS(), 0);
  EXPECT_EQ(beam.GetSa(), 0);
}

TEST(RectBeamCrack, AllowableWidthOfEachEnvironment) {
  const double wa[] = {0.006 * 47.5, 0.005 * 47.5, 0.004 * 47.5, 0.0035 * 47.5, 0.41, 0.30, 0.18, 0.15, 0.10};
  for (long env = 0; env < 9; ++env) {
    CConcBasic r;
    MakeSingly(r);
    r.m_nTypeCrackEnv = env;
    CRectBeam beam(&r, FALSE);
    EXPECT_NEAR(beam.GetWa(), wa[env], 1e-15) << env;
    EXPECT_NEAR(beam.GetW(), 0.18785, 1e-5) << env;
  }
}

TEST(RectBeamCrack, SpacingRuleOfTheRevisedCodeInSI) {
  CConcBasic r;
  MakeCrackSpacingSI(r);
  CRectBeam beam(&r, FALSE);
  const double fsM = CrackedSingly(8).fs / 10;
  EXPECT_NEAR(beam.m_dSa1, 375 * (210 / fsM) - 2.5 * 47.5, 1e-9);
  EXPECT_NEAR(beam.m_dSa2, 300 * (210 / fsM), 1e-9);
  EXPECT_NEAR(beam.GetSa(), 341.240, 1e-3);
  EXPECT_NEAR(beam.GetWa(), beam.GetSa(), 0);
  EXPECT_EQ(beam.GetS(), 100);  // 400 mm over 4 bars
  EXPECT_EQ(beam.GetW(), 100);
  EXPECT_EQ(beam.m_dW, 0);
  EXPECT_EQ(beam.m_dWa, 0);
  // Spread over the width the host gives, and counted over both sets.
  r.m_dHollowB = 300;
  r.m_dDiaT2[0] = 22;
  r.m_dDistT2[0] = 60;
  r.m_dEaT2[0] = 2;
  CRectBeam spread(&r, FALSE);
  EXPECT_EQ(spread.GetS(), 50);
  // The same record in kgf display takes the width rule.
  r.m_nTypeUnit = UNIT_KGF;
  CRectBeam kgf(&r, FALSE);
  EXPECT_EQ(kgf.GetS(), 0);
  EXPECT_GT(kgf.GetW(), 0);
  EXPECT_EQ(kgf.GetW(), kgf.m_dW);
}

TEST(RectBeamCrack, ModularRatioAndAllowableStress) {
  struct Case {
    double Ec, fy;
    double n, fsa;
  };
  // Es/Ec = 5.4 rounds to 5 and is raised to 6; 8.6 rounds to 9.
  const Case cases[] = {{2e6 / 5.4, 3000, 6, 1500}, {2e6 / 8.6, 3500, 9, 1750}, {250000, 4100, 8, 2460}};
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_dEc = k.Ec;
    r.m_dFy = k.fy;
    CRectBeam beam(&r, FALSE);
    EXPECT_EQ(beam.m_dModularRatio, k.n);
    EXPECT_NEAR(beam.m_dFsa, k.fsa, 1e-9);
    EXPECT_NEAR(beam.m_dDepthNeutral, CrackedSingly(k.n).x, 1e-12);
  }
}

TEST(RectBeamCrack, NotRunWithoutServiceMomentOrFlag) {
  struct Case {
    double Ms;
    BOOL bCrack;
  };
  // A negative Ms is refused with the check on (rect_beam_record_check_test.cpp)
  // and not read with it off.
  const Case cases[] = {{0, TRUE}, {-5, FALSE}, {20, FALSE}};
  for (const Case& k : cases) {
    CConcBasic r;
    MakeDoubleYield(r);
    r.m_dEc = 250000;
    r.m_dMomentService = k.Ms;
    r.m_bCheckCrack = k.bCrack;
    CRectBeam beam(&r, FALSE);
    EXPECT_EQ(beam.m_dModularRatio, 0);
    EXPECT_EQ(beam.m_dFsa, 0);
    EXPECT_EQ(beam.GetW(), 0);
    EXPECT_EQ(beam.GetWa(), 0);
    // fs' of the doubly reinforced section stays in m_dFs.
    EXPECT_EQ(beam.m_dFs, 4000);
  }
  // With the check run, m_dFs holds the service stress and m_dFsc keeps fs'.
  CConcBasic r;
  MakeDoubleYield(r);
  r.m_dEc = 250000;
  r.m_dMomentService = 20;
  CRectBeam beam(&r, FALSE);
  EXPECT_EQ(beam.m_dFsc, 4000);
  EXPECT_NE(beam.m_dFs, 4000);
  EXPECT_DOUBLE_EQ(beam.GetFs(), beam.m_dFs);
}

TEST(RectBeamCrack, SetWithoutDiameterHoldsNoBars) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dEaT2[0] = 3;  // no diameter: no bars in N
  CRectBeam beam(&r, FALSE);
  EXPECT_NEAR(beam.GetW(), 0.18785, 1e-5);
}

// Bars only from layer 1 on: cover, dc and the spacing come from layer 1,
// the outermost layer that holds bars, never from the empty layer 0.
TEST(RectBeamCrack, EmptyLayerZeroTakesTheOutermostFilledLayer) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dDiaT1[0] = r.m_dEaT1[0] = 0;
  r.m_dDistT1[0] = 0;
  r.m_dDiaT1[1] = 25;
  r.m_dEaT1[1] = 4;
  r.m_dDistT1[1] = 60;
  CRectBeam beam(&r, FALSE);
  EXPECT_EQ(beam.m_dTc, 47.5);
  EXPECT_NEAR(beam.GetW(), 0.18785, 1e-5);  // as the same bars in layer 0
  EXPECT_NEAR(beam.m_dEpsT, 0, 0);          // code 0: no strain
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  CRectBeam spacing(&r, FALSE);
  EXPECT_EQ(spacing.GetS(), 100);
  EXPECT_NEAR(spacing.GetSa(), 341.240, 1e-3);
  // Under the revised code dt reaches the same outermost bars.
  EXPECT_NEAR(spacing.m_dEpsT,
              0.003 * (64 - 20.268 * 4000 / (0.85 * 240 * 40) / 0.85) / (20.268 * 4000 / (0.85 * 240 * 40) / 0.85),
              1e-12);
}

}  // namespace
