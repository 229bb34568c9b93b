// Shear of CRectBeam: Vc = 0.53·√fck·b·d with the stirrup Vs = Av·fy·d/s
// and the SI forms, the spacing and Vs limits, the verdict codes of the
// ordinary beam and those of the deep beam.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"

namespace {

using namespace beam_sections;

// The expected values are rebuilt in cm and kgf, and the factor 0.001 turns them into tonf. The
// rounded figures beside some formulas pin the result a second time: Vc = 21.0195 and Vs =
// 2.534·4000·64/20·0.001 = 32.4352 add up to Vn = 53.4547.
TEST(RectBeamShear, StrengthsByHand) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam beam(&r, FALSE);
  const double b = 40, d = 64, s = 20, Av = 2 * 1.267;
  EXPECT_NEAR(beam.GetVc(), 0.53 * std::sqrt(240.0) * b * d * 0.001, 1e-12);
  EXPECT_NEAR(beam.GetVc(), 21.0195, 1e-4);
  EXPECT_NEAR(beam.GetAvUse(), Av, 1e-12);
  EXPECT_NEAR(beam.GetVs(), Av * 4000 * d / s * 0.001, 1e-12);
  EXPECT_NEAR(beam.GetVsMax(), 2.12 * std::sqrt(240.0) * b * d * 0.001, 1e-12);
  EXPECT_NEAR(beam.GetsMax(), 32, 1e-12);
  // The limit stays at d/2 = 32 cm because Vs = 32.44 tonf is below Vs,max/2 = 42.04.
  EXPECT_EQ(beam.m_bHalfsMax, FALSE);
  EXPECT_NEAR(beam.GetMinAv(), 3.5 * b * s / 4000, 1e-12);
  // Only the part of Vu above φv·Vc needs stirrups: 20 − 16.816 = 3.184 tonf, which gives about
  // 0.311 cm² for a spacing of 20 cm.
  EXPECT_NEAR(beam.GetAvReq(), (20 - 0.8 * beam.GetVc()) * s * 1000 / (4000 * d * 0.8), 1e-12);
  EXPECT_NEAR(beam.GetVn(), 53.4547, 1e-4);
  EXPECT_NEAR(beam.GetPiVn(), 0.8 * beam.GetVn(), 1e-12);
  // Code 0 needs Vu above φv·Vc = 16.816 and at most φv·Vn = 42.76; here Vu is 20.
  EXPECT_EQ(beam.GetCheckShearForce(), 0);
  EXPECT_EQ(beam.IsOkShear(), 1);
  EXPECT_EQ(beam.IsOkShearForce(), 1);
  EXPECT_NEAR(beam.GetSafeFactorShear(), 0.8 * 53.45466 / 20, 1e-5);

  // The high coefficient 0.8·√fck.
  r.m_bVcCoefHigh = TRUE;
  // The results are worked out when the beam is constructed, so a changed record needs a new
  // CRectBeam.
  CRectBeam high(&r, FALSE);
  EXPECT_NEAR(high.GetVc(), 0.8 * std::sqrt(240.0) * b * d * 0.001, 1e-12);
}

TEST(RectBeamShear, SIForms) {
  CConcBasic r;
  MakeSinglySI(r);
  CRectBeam beam(&r, FALSE);
  // √24·400·640/6 N = 209.02 kN; the getters show kN.
  EXPECT_NEAR(beam.GetVc(), std::sqrt(24.0) * 400 * 640 / 6 / 1000, 1e-9);
  // The field stays in tonf even in SI: 20.9023 here against 209.02 kN from GetVc(), a factor of
  // 10. Mixing fields and getters in one formula would lose that factor.
  EXPECT_NEAR(beam.m_dVc, 20.9023, 1e-4);
  EXPECT_NEAR(beam.GetVsMax(), 2.0 / 3.0 * std::sqrt(24.0) * 400 * 640 / 1000, 1e-9);
  EXPECT_NEAR(beam.GetsMax(), 320, 1e-9);
  r.m_bVcCoefHigh = TRUE;
  CRectBeam high(&r, FALSE);
  EXPECT_NEAR(high.GetVc(), std::sqrt(24.0) * 400 * 640 / 4 / 1000, 1e-9);

  // Av,min: the revised code in SI also asks 0.0625·√fck·s·b/fy (mm²), here
  // 0.0625·√24·200·400/400 = 61.24 mm² against 3.5·b·s/fy = 70 mm².
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dFck = 600;  // √60 raises it: 96.82 mm²
  CRectBeam revised(&r, FALSE);
  EXPECT_NEAR(revised.GetMinAv(), 0.0625 * std::sqrt(60.0) * 200 * 400 / 400, 1e-9);
  r.m_dFck = 240;
  CRectBeam low(&r, FALSE);
  EXPECT_NEAR(low.GetMinAv(), 70, 1e-9);
}

// The codes of the ordinary beam, from the section's own φv·Vc.
TEST(RectBeamShear, VerdictCodes) {
  CConcBasic base;
  MakeSingly(base);
  // The force is taken from the class's own Vc, not typed in as 16.816, so the two "exactly" cases
  // land on the limit itself. A rounded figure would fall to one side and no longer test which
  // side the equality belongs to.
  const double phiVc = 0.8 * CRectBeam(&base, FALSE).m_dVc;  // 16.816 tonf
  struct Case {
    const char* what;
    // Vu is in tonf, while the stirrup diameter and spacing are in mm: 200 here is the s = 20 cm
    // of the formulas.
    double Vu;
    double dia, legs, ctc;  // stirrups
    BOOL bMin, bSpacing, bSpacingMin;
    long code;
    int ok;  // IsOkShearForce
  };
  // With φv·Vc = 16.816, forces up to 8.408 need no stirrups, those up to 16.816 follow the
  // minimum rules and larger ones need a strength check. At 400 mm the spacing of 40 cm exceeds 32
  // cm, but φv·Vn is still 29.8, so Vu = 20 passes once the spacing check is off and Vu = 60 gives
  // code 5. In the minimum range the spacing counts only with both spacing flags set.
  const Case cases[] = {
      {"enough", 20, 13, 2, 200, 1, 0, 0, 0, 1},
      {"Vs above Vs,max", 20, 22, 4, 50, 1, 1, 0, 3, 0},
      {"spacing above s,max", 20, 13, 2, 400, 1, 1, 0, 4, 0},
      {"spacing not checked", 20, 13, 2, 400, 1, 0, 0, 0, 1},
      {"too weak", 60, 13, 2, 400, 1, 0, 0, 5, 0},
      {"no stirrups, minimum rule", 12, 0, 0, 0, 1, 0, 0, 1, 0},
      {"minimum rule off", 12, 0, 0, 0, 0, 0, 0, 6, 1},
      {"below half of φVc", 8, 0, 0, 0, 1, 0, 0, 6, 1},
      {"exactly half of φVc", phiVc / 2, 0, 0, 0, 1, 0, 0, 6, 1},
      {"exactly φVc: the minimum rules", phiVc, 0, 0, 0, 1, 0, 0, 1, 0},
      {"minimum met", 12, 13, 2, 200, 1, 0, 0, 2, 1},
      {"minimum met, spacing exceeded", 12, 13, 2, 400, 1, 1, 1, 4, 0},
      {"minimum met, spacing rule of the minimum off", 12, 13, 2, 400, 1, 1, 0, 2, 1},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_dVu = k.Vu;
    r.m_dDiaStirrup = k.dia;
    r.m_dEaStirrup = k.legs;
    r.m_dCtcStirrup = k.ctc;
    r.m_bCheckMinShear = k.bMin;
    r.m_bCheckStirrupSpacing = k.bSpacing;
    r.m_bCheckSpacingMinShear = k.bSpacingMin;
    CRectBeam beam(&r, FALSE);
    EXPECT_EQ(beam.GetCheckShearForce(), k.code) << k.what;
    EXPECT_EQ(beam.IsOkShearForce(), k.ok) << k.what;
  }
}

TEST(RectBeamShear, SpacingLimitCappedAndHalved) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dH = 1560;  // d = 150 cm: d/2 = 75 is capped at 60
  r.m_dDiaStirrup = 16;
  r.m_dEaStirrup = 4;
  r.m_dCtcStirrup = 100;
  CRectBeam beam(&r, FALSE);
  // Vs = 7.944·4000·150/10 = 476.6 > Vs,max/2 = 2.12·√240·40·150/2000 = 98.5.
  EXPECT_GT(beam.m_dVs, beam.m_dVsMax / 2);
  // The cap comes before the halving: min(75, 60)/2 = 30. Halving first would give 37.5, which the
  // cap would leave alone.
  EXPECT_NEAR(beam.m_dsMax, 30, 1e-12);
  EXPECT_EQ(beam.m_bHalfsMax, TRUE);
  // Without stirrups Vs is 0, so the capped limit is not halved.
  r.m_dDiaStirrup = 0;
  CRectBeam plain(&r, FALSE);
  EXPECT_NEAR(plain.m_dsMax, 60, 1e-12);
}

TEST(RectBeamShear, SafetyFactorWithoutShearForce) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dVu = 0;
  CRectBeam beam(&r, FALSE);
  // With Vu = 0 the ratio φv·Vn/Vu has no value, and 0 stands for it. A low factor alone therefore
  // does not mean failure; IsOkShear still passes.
  EXPECT_EQ(beam.GetSafeFactorShear(), 0);
  EXPECT_EQ(beam.IsOkShear(), 1);  // φv·Vn ≥ 0
  EXPECT_EQ(beam.GetCheckShearForce(), 6);
}

TEST(RectBeamDeepShear, KgfSectionByHand) {
  CConcBasic r;
  MakeDeep(r);
  ASSERT_TRUE(r.IsDeepBeam());
  CRectBeam beam(&r, FALSE);
  const double b = 40, d = 142, ratio = 300 / d, fck = 270;
  EXPECT_NEAR(beam.m_dLn, 300, 1e-12);
  EXPECT_NEAR(beam.m_dMaxVn, 0.18 * (10 + ratio) * std::sqrt(fck) * b * d * 0.001, 1e-9);
  EXPECT_NEAR(beam.m_dMaxVn, 203.490, 1e-3);
  // Vertical bars, 20 cm apart, are weighted by (1 + r)/12 and horizontal ones, 25 cm apart, by
  // (11 − r)/12. With r = 2.113 the horizontal bars give the larger share, and Vs comes to 61.3
  // tonf.
  const double Vs = (2.534 / 20 * (1 + ratio) / 12 + 2.534 / 25 * (11 - ratio) / 12) * 4000 * d * 0.001;
  EXPECT_NEAR(beam.GetVs(), Vs, 1e-9);
  EXPECT_NEAR(beam.GetVn(), beam.GetVc() + Vs, 1e-9);
  EXPECT_NEAR(beam.GetMinAv(), 0.0015 * b * 20, 1e-12);
  EXPECT_NEAR(beam.GetMinAh(), 0.0025 * b * 25, 1e-12);
  EXPECT_NEAR(beam.m_dsMaxDeep, d / 5, 1e-12);
  EXPECT_NEAR(beam.m_dshMax, 40, 1e-12);  // d/3 = 47.3 capped
  EXPECT_EQ(beam.GetCheckShearForce(), 7);
  EXPECT_EQ(beam.IsOKMaxVn(), 1);
}

TEST(RectBeamDeepShear, RevisedCodeInSI) {
  CConcBasic r;
  MakeDeepRevisedSI(r);
  ASSERT_TRUE(r.IsDeepBeam());
  CRectBeam beam(&r, FALSE);
  EXPECT_NEAR(beam.m_dMaxVn * 10, 5.0 / 6.0 * std::sqrt(27.0) * 400 * 1420 / 1000, 1e-9);
  // The two minimum ratios change places against the kgf section above: 0.0025 now goes with the
  // vertical bars and 0.0015 with the horizontal ones.
  EXPECT_NEAR(beam.m_dMinAv, 0.0025 * 40 * 20, 1e-12);
  EXPECT_NEAR(beam.m_dMinAh, 0.0015 * 40 * 25, 1e-12);
  EXPECT_NEAR(beam.m_dsMaxDeep, 28.4, 1e-12);
  EXPECT_NEAR(beam.m_dshMax, 28.4, 1e-12);
  EXPECT_NEAR(beam.GetMinAh(), 150, 1e-9);  // mm²
}

TEST(RectBeamDeepShear, SpanToDepthLimits) {
  struct Case {
    double Ln;  // mm, d = 142 cm
    long code, unit, haunch;
    BOOL bDeep;
  };
  // 4.5·d = 6390 mm: deep below 5, not below 4 (revised code in SI only).
  const Case cases[] = {
      {6390, 0, UNIT_KGF, 0, TRUE}, {6390, 1, UNIT_KGF, 0, TRUE}, {6390, 1, UNIT_SI, 0, FALSE},
      {6390, 0, UNIT_SI, 0, TRUE},  {0, 0, UNIT_KGF, 0, FALSE},   {7200, 0, UNIT_KGF, 0, FALSE},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeDeep(r);
    r.m_dLength = k.Ln;
    r.m_nDesignCode = k.code;
    r.m_nTypeUnit = k.unit;
    CRectBeam beam(&r, FALSE);
    EXPECT_EQ(r.IsDeepBeam(), k.bDeep) << k.Ln << " " << k.code << " " << k.unit;
    // The clear span is kept in cm, and only for a deep beam; otherwise it stays 0, even when the
    // record holds a length.
    EXPECT_EQ(beam.m_dLn, k.bDeep ? k.Ln / 10 : 0);
  }
  // r exactly 2 takes the (10 + r) form: 0.18·12 = 2.16, not 2.12.
  CConcBasic r;
  MakeDeep(r);
  r.m_dLength = 2840;
  CRectBeam two(&r, FALSE);
  EXPECT_NEAR(two.m_dMaxVn, 0.18 * 12 * std::sqrt(270.0) * 40 * 142 * 0.001, 1e-9);
  // A haunch counts in the calculation with a third of it, not in the test.
  r.m_dHaunch = 300;  // d = 152: r = 284/152 = 1.87 < 2
  CRectBeam haunched(&r, FALSE);
  EXPECT_NEAR(haunched.m_dMaxVn, 2.12 * std::sqrt(270.0) * 40 * 152 * 0.001, 1e-9);
}

TEST(RectBeamDeepShear, VerdictCodes) {
  struct Case {
    const char* what;
    double Vu;
    double ctc, ctcWeb;
    double diaWeb;
    BOOL bMin;
    // The numbers differ in meaning from the ordinary beam's codes: 3 passes here but fails there.
    long code;
    int ok;
  };
  // φVc = 39.573, φVn = 88.62 with both web bars, φ·Max Vn = 162.79.
  const Case cases[] = {
      {"no web bars needed", 15, 200, 250, 13, 1, 3, 1},
      {"minimum rule off", 30, 200, 250, 13, 0, 3, 1},
      {"minimum met", 30, 200, 250, 13, 1, 2, 1},
      {"minimum of vertical bars not met", 30, 500, 250, 13, 1, 1, 0},
      {"beyond Max Vn", 170, 200, 250, 13, 1, 4, 0},
      {"vertical spacing", 60, 300, 250, 13, 1, 5, 0},
      {"horizontal spacing", 60, 200, 450, 13, 1, 6, 0},
      {"insufficient", 150, 200, 250, 13, 1, 7, 0},
      {"enough", 80, 200, 250, 13, 1, 0, 1},
      {"horizontal bars below minimum", 60, 200, 250, 10, 1, 9, 0},
  };
  // Several cases break two rules, which fixes the order of the checks. Vu = 170 exceeds φVn as
  // well but reports 4, and horizontal bars at 450 mm also miss their minimum of 4.5 cm² but
  // report 6. Vertical bars at 500 mm report 1, not 5, because Vu = 30 lies in the minimum range.
  for (const Case& k : cases) {
    CConcBasic r;
    MakeDeep(r);
    r.m_dVu = k.Vu;
    r.m_dCtcStirrup = k.ctc;
    r.m_dCtcWebH = k.ctcWeb;
    r.m_dDiaWebH = k.diaWeb;
    r.m_bCheckMinShear = k.bMin;
    CRectBeam beam(&r, FALSE);
    EXPECT_EQ(beam.GetCheckShearForce(), k.code) << k.what;
    // The general getter must hand on the deep-beam verdict unchanged when the section is deep.
    EXPECT_EQ(beam.GetCheckShearForceDeepBeam(), k.code) << k.what;
    EXPECT_EQ(beam.IsOkShearForce(), k.ok) << k.what;
  }
}

}  // namespace
