// CDoubleBeam on the sample "D1" (b = 30, H = 60 cm; tension 4 D25 at 6
// and 2 D25 at 12 cm, As = 30.402 cm² at 8 cm, d = 52; compression 2 D22 =
// 7.742 cm² at d' = 5; fck 240, fy 4000, Es 2,000,000), worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/DoubleBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"

namespace {

using older_beam_sections::MakeDouble;
using older_beam_test::Sample;

// The block passes d' (a > 5), fs' = 6000·(c − 5)/c > fy is capped at 4000:
// T = 121608 = 6120·a + 7.742·(4000 − 204) gives a = 15.0685, c = a/0.85
// = 17.7277; Mn1 = 6120·a·(52 − a/2)·1e-5 = 41.006, Mn2 = 7.742·3796·47·1e-5
// = 13.81266; ρb' = 0.02601 + 0.0049628, ρmax = 0.75·0.02601 + 0.0049628.
TEST(DoubleBeamFlexure, HandValuesOfTheSample) {
  Sample s(MakeDouble);
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted());
  EXPECT_NEAR(beam.m_dcDist, 17.7277, 2e-4);
  EXPECT_EQ(beam.m_dFsc, 4000);
  EXPECT_NEAR(beam.m_dMn1, 41.006, 2e-3);
  EXPECT_NEAR(beam.m_dMn2, 13.81266, 1e-5);
  EXPECT_NEAR(beam.m_dRhoTension, 30.402 / 1560, 1e-12);
  EXPECT_NEAR(beam.m_dRhoComp, 7.742 / 1560, 1e-12);
  EXPECT_NEAR(beam.m_dRhoBalanceDouble, 0.02601 + 7.742 / 1560, 1e-9);
  EXPECT_NEAR(beam.GetMaxRebarRate(), 0.0195075 + 7.742 / 1560, 1e-9);
  EXPECT_EQ(beam.CheckRebarRate(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_TRUE(beam.IsToleranceMet_cDist());
  // The factor uses the singly reinforced Mn = 121608·(52 − 9.9353)·1e-5.
  EXPECT_NEAR(beam.GetSafeFactorMoment(), 0.85 * 51.1543 / 35, 1e-5);
}

// The moment verdict and the safety factor use different strengths: with
// Mu = 45, φf·(Mn1 + Mn2) = 46.596 passes, φf·Mn = 43.481 gives 0.966.
TEST(DoubleBeamFlexure, VerdictAndSafetyFactorUseDifferentStrengths) {
  Sample s(MakeDouble);
  s.data.m_dMu = 45;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_LT(beam.GetSafeFactorMoment(), 1);
  // A call through the base reaches the base's verdicts.
  const CSingleBeam& base = beam;
  EXPECT_EQ(base.GetMaxRebarRate(), beam.m_dRhoMax);
}

// Without compression bars the depth is that of the singly reinforced
// block: 0.85·240·0.85·c·30 = 121608 within 0.5 kgf.
TEST(DoubleBeamFlexure, NoCompressionBarsGiveTheSinglyReinforcedDepth) {
  Sample s(MakeDouble);
  s.data.m_dDiaC[0] = s.data.m_dEaC[0] = s.data.m_dDistC[0] = 0;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.m_dcDist, 121608 / (0.85 * 240 * 0.85 * 30), 0.5 / 5202);
  EXPECT_EQ(beam.m_dMn2, 0);
  EXPECT_NEAR(beam.m_dMn1, beam.GetMomentMn(), 1e-3);
  EXPECT_NEAR(beam.GetMaxRebarRate(), 0.75 * beam.GetEquRebarRate(), 1e-6);
}

// Compression bars at or below the neutral axis pull with the tension
// steel: deep compression bars (d' = 30 cm) in a lightly reinforced beam.
TEST(DoubleBeamFlexure, CompressionBarsBelowTheAxisAreIgnored) {
  Sample s(MakeDouble);
  s.data.m_dEaT[0] = 2;
  s.data.m_dEaT[2] = 0;
  s.data.m_dDiaT[2] = 0;
  s.data.m_dDistT[2] = 0;
  s.data.m_dDistC[0] = 30;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_GE(30, beam.m_dcDist);
  EXPECT_EQ(beam.m_dMn2, 0);
  EXPECT_DOUBLE_EQ(beam.m_dMn1, beam.GetMomentMn());
  EXPECT_DOUBLE_EQ(beam.m_dRhoBalanceDouble, beam.GetEquRebarRate());
}

// 20 D51 (401.4 cm²) in 30 × 60: T = As·fy exceeds C at every depth up to
// d, so no depth balances; the search stops at its cap with finite values
// of its last iteration.
TEST(DoubleBeamFlexure, TheSearchStopsWhereNoDepthBalances) {
  Sample s(MakeDouble);
  s.data.m_dDiaT[0] = 51;
  s.data.m_dEaT[0] = 20;
  s.data.m_dDiaT[2] = s.data.m_dEaT[2] = s.data.m_dDistT[2] = 0;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_FALSE(beam.IsToleranceMet_cDist());
  EXPECT_EQ(beam.GetCountIteration_cDist(), 200);
  EXPECT_TRUE(std::isfinite(beam.m_dcDist) && beam.m_dcDist <= 54);
  EXPECT_TRUE(std::isfinite(beam.m_dMn1) && std::isfinite(beam.m_dMn2));
  EXPECT_EQ(beam.CheckRebarRate(), 2);
}

TEST(DoubleBeamFlexure, NoMomentGivesAFiniteFactor) {
  Sample s(MakeDouble);
  s.data.m_dMu = 0;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.GetSafeFactorMoment(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
}

TEST(DoubleBeamRecord, ARefusedRecordFailsEveryVerdict) {
  Sample s(MakeDouble);
  s.data.m_dDistC[0] = 0;  // compression bars without a position
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_FALSE(beam.GetRecordCheck().IsAccepted());
  EXPECT_EQ(beam.IsOkMoment(), 0);
  EXPECT_EQ(beam.CheckRebarRate(), 3);
  EXPECT_EQ(beam.m_dcDist, 0);
  EXPECT_EQ(beam.m_dFsc, 0);
  EXPECT_EQ(beam.GetCountIteration_cDist(), 0);
  EXPECT_FALSE(beam.IsToleranceMet_cDist());
  EXPECT_FALSE(beam.IsFoundRebarRequired());
}

}  // namespace
