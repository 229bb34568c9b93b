// CSingleBeam flexure and shear on the sample "G1" (b = 40, H = 70 cm,
// 5 D25 at 6 cm, fck 240, fy 4000, Mu 25 tonf·m, Vu 20 tonf, D13 × 2 at
// 200 mm), worked by hand in the comments, and the rules around it.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/SingleBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"

namespace {

using older_beam_sections::MakeSingle;
using older_beam_test::Sample;

// As = 5 × 5.067 = 25.335 cm², d = 64 cm.
TEST(SingleBeamFlexure, HandValuesOfTheSample) {
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted());
  // ρb = 0.85·0.85·(240/4000)·(6000/10000) = 0.02601; ρmax = 0.75·ρb.
  EXPECT_NEAR(beam.GetEquRebarRate(), 0.02601, 1e-9);
  EXPECT_NEAR(beam.GetMaxRebarRate(), 0.0195075, 1e-9);
  // ρmin = max(14/4000, 0.8·√240/4000 = 0.0030984) = 0.0035.
  EXPECT_DOUBLE_EQ(beam.GetMinRebarRate(), 0.0035);
  EXPECT_NEAR(beam.m_dRhoMin2, 0.0030984, 1e-7);
  EXPECT_NEAR(beam.GetUseRebarRate(), 25.335 / (40 * 64), 1e-12);
  // A = 4000²/(1.7·240·40) = 980.392, B = 256000, C = 25e5/0.85:
  // As,req = (B − √(B² − 4AC))/(2A) = 12.0446 cm².
  EXPECT_NEAR(beam.GetRebarAreaReq(), 12.0446, 1e-4);
  // a = 101340/8160 = 12.419 cm; Mn = 101340·(64 − 6.2096)·1e-5.
  EXPECT_NEAR(beam.GetMomentMn(), 58.5648, 1e-4);
  EXPECT_EQ(beam.GetPiFApply(), 0.85);
  EXPECT_EQ(beam.CheckRebarRate(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_NEAR(beam.GetSafeFactorMoment(), 0.85 * 58.5648 / 25, 1e-5);
  EXPECT_EQ(beam.m_cRebarMark, 'H');
  // Design code 0 leaves the strains at 0.
  EXPECT_EQ(beam.m_dEpsY, 0);
  EXPECT_EQ(beam.m_dEpsT, 0);
}

// Vc = 0.53·√240·64·40·0.001 = 21.0195; Vs = 2.534·4000·64/20·0.001 =
// 32.4352; Vs,max = 2.12·√240·2560·0.001 = 84.0779; s,max = 64/2 = 32 cm;
// Av,min = 0.35·40·200/4000 = 0.7; Av,req = (20 − 16.8156)·20000/256000/0.8.
TEST(SingleBeamShear, HandValuesOfTheSample) {
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.GetShearVc(), 21.0195, 1e-4);
  EXPECT_NEAR(beam.GetShearVs(), 32.4352, 1e-4);
  EXPECT_NEAR(beam.GetShearVn(), 53.4547, 1e-4);
  EXPECT_NEAR(beam.GetShearVsMax(), 84.0779, 1e-4);
  EXPECT_DOUBLE_EQ(beam.GetShearsMax(), 32);
  EXPECT_DOUBLE_EQ(beam.GetShearMinAv(), 0.7);
  EXPECT_NEAR(beam.GetShearAvReq(), 0.31098, 1e-5);
  EXPECT_DOUBLE_EQ(beam.GetShearAvUse(), 2.534);
  EXPECT_EQ(beam.CheckShearForce(), 0);
  EXPECT_NEAR(beam.GetSafeFactorShear(), 0.8 * 53.4547 / 20, 1e-5);
}

// The haunch adds a third to the flexural depth and nothing to the shear
// depth: H 60, haunch 30, bars at 6 → d = 64, ds = 54.
TEST(SingleBeamShear, TheHaunchCountsForFlexureOnly) {
  Sample s(MakeSingle);
  s.data.m_dH = 60;
  s.data.m_dHaunch = 30;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.GetUseRebarRate(), 25.335 / (40 * 64), 1e-12);
  EXPECT_NEAR(beam.GetShearVc(), 0.53 * std::sqrt(240.0) * 54 * 40 * 0.001, 1e-12);
  EXPECT_DOUBLE_EQ(beam.GetShearsMax(), 27);
}

struct ShearCase {
  const char* what;
  double Vu, dia, legs, ctc;
  long bMinShear;
  long nCode;
};

// φv·Vc = 16.816 tonf for the sample's section, φv·Vc/2 = 8.408.
TEST(SingleBeamShear, ShearCodes) {
  const ShearCase cases[] = {
      {"stirrups carry it", 20, 13, 2, 200, 1, 0},
      {"no reinforcement needed below φVc/2", 5, 13, 2, 200, 1, 6},
      {"minimum stirrups given", 12, 13, 2, 200, 1, 2},
      {"minimum stirrups missing", 12, 0, 0, 0, 1, 1},
      {"minimum check off", 12, 0, 0, 0, 0, 6},
      {"strength short", 50, 13, 2, 200, 1, 5},
      {"spacing above s,max = 32 cm", 20, 13, 2, 400, 1, 4},
      // Vs = 4·1.986·4000·64/10·0.001 = 203.4 > Vs,max = 84.08.
      {"Vs above its limit", 60, 16, 4, 100, 1, 3},
  };
  for (const ShearCase& c : cases) {
    Sample s(MakeSingle);
    s.data.m_dVu = c.Vu;
    s.data.m_dDiaStirrup = c.dia;
    s.data.m_dEaStirrup = c.legs;
    s.data.m_dCtcStirrup = c.ctc;
    s.data.m_bCheckMinShear = c.bMinShear;
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    EXPECT_EQ(beam.CheckShearForce(), c.nCode) << c.what;
  }
}

// Vs above Vs,max/2 halves s,max; exactly half does not (strictly above).
TEST(SingleBeamShear, HalvedSpacingLimit) {
  Sample s(MakeSingle);
  s.data.m_dDiaStirrup = 16;
  s.data.m_dEaStirrup = 4;
  s.data.m_dCtcStirrup = 150;  // Vs = 7.944·4000·64/15·0.001 = 135.6 > 42.04
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.m_bHalfsMax, 1);
  EXPECT_DOUBLE_EQ(beam.GetShearsMax(), 16);
}

TEST(SingleBeamFlexure, RhoMaxFactorOfTheRevisedCode) {
  const struct {
    double fy, f;
  } cases[] = {{2800, 0.643}, {3000, 0.643}, {3200, 0.6572}, {3500, 0.679},
               {4000, 0.714}, {4500, 0.701}, {5000, 0.688},  {6000, 0.688}};
  for (const auto& c : cases) {
    Sample s(MakeSingle);
    s.data.m_nDesignCode = 1;
    s.factor.m_dFy = c.fy;
    CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    EXPECT_NEAR(beam.m_dRhoMaxFactor, c.f, 1e-12) << c.fy;
    EXPECT_EQ(beam.m_cRebarMark, c.fy > 3000 ? 'H' : 'D') << c.fy;
    s.data.m_nDesignCode = 0;
    CSingleBeam base(&s.data, &s.factor, &s.select, 0, 0, 0);
    EXPECT_EQ(base.m_dRhoMaxFactor, 0.75) << c.fy;
  }
}

// b = 30, H = 50, 6 D25 at 6 cm (30.402 cm²) under the revised code:
// a = 121608/6120 = 19.8706, c = 23.3772, εt = 0.003·(44 − c)/c = 0.0026466,
// between εy = 0.002 and 0.005: φ = 0.70 + 0.15·(εt − εy)/0.003.
TEST(SingleBeamFlexure, PhiInTheTransitionZone) {
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  s.data.m_dB = 30;
  s.data.m_dH = 50;
  s.data.m_dEaT[0] = 6;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.m_dEpsT, 0.0026466, 1e-7);
  EXPECT_DOUBLE_EQ(beam.m_dEpsY, 0.002);
  EXPECT_NEAR(beam.GetPiFApply(), 0.70 + 0.15 * (0.0026466 - 0.002) / 0.003, 1e-5);
  EXPECT_EQ(beam.m_dEpsTLimit, 0.005);
}

// An empty outermost layer before a filled one: every slot counts for
// As,use and with it for εt (hence φ), the strain taken at the bars that
// are there. b 40, H 70, 6 D25 at 12 cm in layer 1 (slot 2), revised code:
// a = 30.402·4000/8160 = 14.903, c = 17.533, εt = 0.003·(58 − c)/c.
TEST(SingleBeamFlexure, ALayerBehindAnEmptyOneCounts) {
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  s.data.m_dDiaT[0] = s.data.m_dEaT[0] = s.data.m_dDistT[0] = 0;
  s.data.m_dDiaT[2] = 25;
  s.data.m_dEaT[2] = 6;
  s.data.m_dDistT[2] = 12;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_NEAR(beam.GetRebarAreaUse(), 30.402, 1e-9);
  const double c = 30.402 * 4000 / 8160 / 0.85;
  EXPECT_NEAR(beam.m_dEpsT, 0.003 * (58 - c) / c, 1e-12);
  EXPECT_EQ(beam.GetPiFApply(), 0.85);
}

TEST(SingleBeamFlexure, NoMomentPasses) {
  Sample s(MakeSingle);
  s.data.m_dMu = 0;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_EQ(beam.GetRebarAreaReq(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_EQ(beam.GetSafeFactorMoment(), 0);
}

// One D13 (1.267 cm²) under Mu = 500 tonf·m: no tension steel of the
// section carries it, As,req is 0 (never NaN) and the four-thirds rule
// fails: code 3.
TEST(SingleBeamFlexure, AMomentBeyondTheSectionHasNoRequiredSteel) {
  Sample s(MakeSingle);
  s.data.m_dDiaT[0] = 13;
  s.data.m_dEaT[0] = 1;
  s.data.m_dMu = 500;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_FALSE(beam.IsFoundRebarRequired());
  EXPECT_EQ(beam.GetRebarAreaReq(), 0);
  EXPECT_EQ(beam.CheckRebarRate(), 3);
  EXPECT_EQ(beam.IsOkMoment(), 0);
}

// Below ρmin but with four thirds of the required steel: code 1; with the
// shrinkage-temperature check on and ρuse below 0.002: code 3.
TEST(SingleBeamFlexure, RebarRateCodesBelowTheMinimum) {
  Sample s(MakeSingle);
  s.data.m_dEaT[0] = 2;  // ρ = 10.134/2560 = 0.00396 ≥ ρmin: code 0
  s.data.m_dDiaT[0] = 22;
  s.data.m_dMu = 5;  // ρ = 7.742/2560 = 0.00302 < 0.0035; As,req ≈ 2.2 cm²
  CSingleBeam low(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_LT(low.GetUseRebarRate(), low.GetMinRebarRate());
  EXPECT_EQ(low.CheckRebarRate(), 1);
  s.data.m_dEaT[0] = 1;  // ρ = 0.00151 < 0.002
  CSingleBeam temp(&s.data, &s.factor, &s.select, 0, 1, 0);
  EXPECT_EQ(temp.CheckRebarRate(), 3);
}

// In SI the second minimum is 0.25·√24/400 (MPa) while 14/fy stays.
TEST(SingleBeamFlexure, SIMinimumRatio) {
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 1, 0, 0);
  EXPECT_NEAR(beam.m_dRhoMin2, 0.25 * std::sqrt(24.0) / 400, 1e-12);
  EXPECT_DOUBLE_EQ(beam.m_dRhoMin1, 0.0035);
}

// The constructor writes its unit word and the labels into the record and
// nothing else of it.
TEST(SingleBeamRecord, ConstructionWritesTheUnitWord) {
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 1, 0, 0);
  EXPECT_EQ(s.data.m_nTypeUnit, 1);
  EXPECT_STREQ(s.data.m_strUnitForce.GetString(), "kN");
  EXPECT_EQ(s.data.m_dMu, 25);
}

// An empty slot's distance weighs nothing in the centroid, so any finite
// value a host left there is accepted and changes no result.
TEST(SingleBeamRecord, AnEmptySlotMayHoldAnyFiniteDistance) {
  Sample plain(MakeSingle), left(MakeSingle);
  left.data.m_dDistT[1] = 1e300;
  left.data.m_dDistT[2] = -99999;
  CSingleBeam a(&plain.data, &plain.factor, &plain.select, 0, 0, 0);
  CSingleBeam b(&left.data, &left.factor, &left.select, 0, 0, 0);
  EXPECT_TRUE(b.GetRecordCheck().IsAccepted());
  EXPECT_EQ(b.GetMomentMn(), a.GetMomentMn());
  EXPECT_EQ(b.GetShearVn(), a.GetShearVn());
}

struct BadRecord {
  const char* what;
  void (*spoil)(Sample&);
  long nTypeUnit;
};

// Records the check cannot compute are refused: every verdict fails,
// every getter is 0, the record is left as it was and the sheet, summary
// and crack sheet carry the refusal line.
TEST(SingleBeamRecord, RefusedRecords) {
  const BadRecord cases[] = {
      {"no width", [](Sample& s) { s.data.m_dB = 0; }, 0},
      {"fck not a number", [](Sample& s) { s.factor.m_dFck = std::nan(""); }, 0},
      {"a width of 1e-300 cm", [](Sample& s) { s.data.m_dB = 1e-300; }, 0},
      {"φv above 1", [](Sample& s) { s.factor.m_dPiV = 1.2; }, 0},
      {"negative moment", [](Sample& s) { s.data.m_dMu = -1; }, 0},
      {"no tension bars", [](Sample& s) { s.data.m_dEaT[0] = 0; }, 0},
      {"bars outside the section", [](Sample& s) { s.data.m_dDistT[0] = 70; }, 0},
      {"unknown diameter", [](Sample& s) { s.data.m_dDiaT[0] = 24; }, 0},
      {"stirrups without a spacing", [](Sample& s) { s.data.m_dCtcStirrup = 0; }, 0},
      {"a diameter of 1e300 mm in a set without bars", [](Sample& s) { s.data.m_dDiaT[1] = 1e300; }, 0},
      {"unit word 2", [](Sample&) {}, 2},
      // An empty slot's distance still enters the centroid of the tension
      // bars (0 × ∞ is not a number), and values beyond any beam overflow.
      {"distance of an empty slot not a number", [](Sample& s) { s.data.m_dDistT[1] = std::nan(""); }, 0},
      {"infinite distance of an empty layer", [](Sample& s) { s.data.m_dDistT[2] = -HUGE_VAL; }, 0},
      {"1e300 bars", [](Sample& s) { s.data.m_dEaT[0] = 1e300; }, 0},
      {"a height of 1e300 cm", [](Sample& s) { s.data.m_dH = 1e300; }, 0},
      {"a haunch of 1e300 cm", [](Sample& s) { s.data.m_dHaunch = 1e300; }, 0},
      {"fy 1e300", [](Sample& s) { s.factor.m_dFy = 1e300; }, 0},
      {"fy 1e-300", [](Sample& s) { s.factor.m_dFy = 1e-300; }, 0},
      {"fck 1e-300", [](Sample& s) { s.factor.m_dFck = 1e-300; }, 0},
      {"a moment of 1e300 tonf.m", [](Sample& s) { s.data.m_dMu = 1e300; }, 1},
  };
  for (const BadRecord& c : cases) {
    Sample s(MakeSingle);
    c.spoil(s);
    CSingleBeam beam(&s.data, &s.factor, &s.select, c.nTypeUnit, 0, 0);
    const CRecordCheck& rc = beam.GetRecordCheck();
    EXPECT_FALSE(rc.IsAccepted()) << c.what;
    EXPECT_EQ(beam.IsOkMoment(), 0) << c.what;
    EXPECT_EQ(beam.IsOkShear(), 0) << c.what;
    EXPECT_EQ(beam.IsOkCrack(), 0) << c.what;
    EXPECT_NE(beam.CheckRebarRate(), 0) << c.what;
    EXPECT_EQ(beam.CheckShearForce(), 5) << c.what;
    EXPECT_EQ(beam.GetMomentMn(), 0) << c.what;
    EXPECT_EQ(beam.GetShearVn(), 0) << c.what;
    EXPECT_EQ(beam.GetSafeFactorMoment(), 0) << c.what;
    EXPECT_EQ(beam.GetSafeFactorShear(), 0) << c.what;
    EXPECT_FALSE(beam.IsFoundRebarRequired()) << c.what;
    EXPECT_EQ(beam.m_dFck + beam.m_dFy + beam.m_dEs + beam.m_dPiV, 0) << c.what;
    EXPECT_EQ(s.data.m_nTypeUnit, 0) << c.what;
    EXPECT_TRUE(s.data.m_strUnitForce.IsEmpty()) << c.what;
    older_beam_test::CCaptureFile file;
    beam.MakeOutputSingleBeam(&file, 1);
    beam.SummaryOutSingle(NULL);
    beam.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
    EXPECT_NE(file.m_text.find(rc.GetSheetLine().GetString()), std::string::npos) << c.what;
    EXPECT_EQ(file.m_text.find("O.K"), std::string::npos) << c.what;
    for (int i = 1; i < beam.m_arrOutput.GetSize(); ++i)
      EXPECT_EQ(beam.m_arrOutput.GetAt(i).Find(rc.GetSheetLine()), 0) << c.what;
  }
  CSingleBeam none(NULL, NULL, NULL, 0, 0, 0);
  EXPECT_FALSE(none.GetRecordCheck().IsAccepted());
  none.MakeOutputSingleBeam(NULL, 1);
  EXPECT_EQ(none.IsOkMoment(), 0);
}

}  // namespace
