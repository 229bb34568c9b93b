// Flexure of CRectBeam against hand calculation: the Whitney block of the
// singly reinforced section, the neutral axis of doubly reinforced sections
// solved from equilibrium, ρb, ρmin and ρmax, the strength reduction factor
// and the compaction of the tension bars.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "samples/beams.h"

namespace {

using namespace beam_sections;

TEST(RectBeamFlexure, SinglyReinforcedByTheWhitneyBlock) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam beam(&r, FALSE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted());
  const double As = 4 * 5.067, fy = 4000, fck = 240, b = 40, d = 64;
  const double a = As * fy / (0.85 * fck * b);
  EXPECT_NEAR(beam.m_dMn, As * fy * (d - a / 2) * 1e-5, 1e-9);
  EXPECT_NEAR(beam.m_dMn, 47.8587, 1e-4);
  EXPECT_NEAR(beam.GetPiMn(), 0.85 * 47.8587, 1e-4);
  EXPECT_DOUBLE_EQ(beam.GetRebarAreaUse(), As);
  // The smaller root of Mu/φ = As·fy·(d − As·fy/(1.7·fck·b)).
  EXPECT_NEAR(beam.GetRebarAreaRequired(), 14.6035, 1e-4);
  const double AsReq = beam.GetRebarAreaRequired();
  EXPECT_NEAR(AsReq * fy * (d - AsReq * fy / (1.7 * fck * b)) * 1e-5, 30 / 0.85, 1e-9);

  EXPECT_NEAR(beam.GetEquRebarRate(), 0.85 * 0.85 * (fck / fy) * 6000 / (6000 + fy), 1e-12);
  EXPECT_NEAR(beam.GetMaxRebarRate(), 0.75 * 0.02601, 1e-12);
  EXPECT_DOUBLE_EQ(beam.GetMinRebarRate(), 14 / fy);  // above 0.8·√240/4000 = 0.0030984
  EXPECT_NEAR(beam.m_dRhoMin2, 0.8 * std::sqrt(fck) / fy, 1e-15);
  EXPECT_NEAR(beam.GetUseRebarRate(), As / (b * d), 1e-12);
  EXPECT_EQ(beam.GetCheckRebarRate(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_NEAR(beam.GetSafeFactorMoment(), 0.85 * 47.8587 / 30, 1e-5);
  EXPECT_EQ(beam.m_cRebarMark, 'H');
}

TEST(RectBeamFlexure, SIGettersConvertOnlyTheDisplay) {
  CConcBasic kgf, si;
  MakeSingly(kgf);
  MakeSinglySI(si);
  CRectBeam a(&kgf, FALSE), b(&si, FALSE);
  EXPECT_NEAR(b.GetRebarAreaUse(), 100 * a.GetRebarAreaUse(), 1e-9);
  EXPECT_NEAR(b.GetRebarAreaRequired(), 100 * a.GetRebarAreaRequired(), 1e-9);
  EXPECT_NEAR(b.GetPiMn(), 10 * a.GetPiMn(), 1e-9);
  EXPECT_NEAR(b.GetMu(), 300, 1e-12);
  EXPECT_NEAR(b.GetVu(), 200, 1e-12);
  EXPECT_NEAR(b.GetsMax(), 10 * a.GetsMax(), 1e-9);
  EXPECT_NEAR(b.GetFs(), 0.1 * a.GetFs(), 1e-9);
  // Ratios stay; the SI minimum 0.25·√fck/fy (MPa) is below 14/fy here.
  EXPECT_NEAR(b.m_dRhoMin2, 0.25 * std::sqrt(24.0) / 400, 1e-15);
  EXPECT_DOUBLE_EQ(b.GetMinRebarRate(), a.GetMinRebarRate());
  EXPECT_DOUBLE_EQ(b.GetUseRebarRate(), a.GetUseRebarRate());
}

// Equilibrium of the doubly reinforced section solved by hand, the
// compression steel inside the block: 0.85·fck·k1·c·b + As'·(fs' − 0.85·fck)
// = As·fy.
TEST(RectBeamFlexure, DoublyReinforcedNeutralAxis) {
  struct Case {
    void (*make)(CConcBasic&);
    double c;   // cm, by hand
    double fs;  // kgf/cm²
  };
  const double b = 30, d = 53.5, fy = 4000;
  // Yielding: c = (As·fy − As'·(fy − 0.85·fck))/(0.85·fck·k1·b).
  const double cYield = (30.402 * fy - 5.73 * (fy - 204)) / (204 * 0.85 * b);
  // Elastic: 5202·c² − (As·fy − As'·(6000 − 204))·c − As'·6000·d' = 0.
  const double A2 = 204 * 0.85 * b, B2 = 20.268 * fy - 3.972 * (6000 - 204), C2 = 3.972 * 6000 * 6;
  const double cElastic = (B2 + std::sqrt(B2 * B2 + 4 * A2 * C2)) / (2 * A2);
  const Case cases[] = {{MakeDoubleYield, cYield, fy}, {MakeDoubleElastic, cElastic, 6000 * (cElastic - 6) / cElastic}};
  EXPECT_NEAR(cYield, 19.1959, 1e-4);
  EXPECT_NEAR(cElastic, 13.2360, 1e-4);
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    CRectBeam beam(&r, FALSE);
    ASSERT_TRUE(r.IsDoubleBeam());
    EXPECT_TRUE(beam.IsToleranceMet_cDist());
    EXPECT_LE(beam.GetCountIteration_cDist(), 200);
    // |T − C| < 0.5 kgf: c within 0.5/(0.85·fck·k1·b) of the balance, plus
    // the change of As'·fs' with c.
    EXPECT_NEAR(beam.m_dcDist, k.c, 2e-4);
    EXPECT_NEAR(beam.m_dFsc, k.fs, 0.1);
    const double a = 0.85 * beam.m_dcDist;
    const double dComp = r.GetRebarDistCompression() / 10;
    EXPECT_NEAR(beam.m_dMn1, 204 * a * b * (d - a / 2) * 1e-5, 1e-9);
    EXPECT_NEAR(beam.m_dMn2, r.GetRebarAreaCompression(-1) * (beam.m_dFsc - 204) * (d - dComp) * 1e-5, 1e-9);
    // ρb grows by ρ'·fs'/fy; ρb of the singly reinforced section stays.
    EXPECT_NEAR(beam.m_dRhoBalance, beam.m_dRhoBalanceSingle + beam.m_dRhoComp * beam.m_dFsc / fy, 1e-12);
    EXPECT_NEAR(beam.m_dRhoBalanceSingle, 0.02601, 1e-12);
    // No service moment: fs' stays in m_dFs.
    EXPECT_DOUBLE_EQ(beam.m_dFs, beam.m_dFsc);
  }
}

// The moment verdict takes the singly reinforced Mn also for a doubly
// reinforced section; the doubly reinforced sheet judges φ(Mn1 + Mn2).
TEST(RectBeamFlexure, MomentVerdictOfADoublyReinforcedSectionUsesTheSinglyReinforcedMn) {
  CConcBasic r;
  MakeDoubleYield(r);
  CRectBeam beam(&r, FALSE);
  EXPECT_NEAR(beam.m_dMn, 52.9782, 1e-4);
  EXPECT_NEAR(beam.m_dMn1 + beam.m_dMn2, 45.2769 + 10.5493, 2e-3);
  EXPECT_LT(0.85 * beam.m_dMn, r.m_dMu);
  EXPECT_GE(0.85 * (beam.m_dMn1 + beam.m_dMn2), r.m_dMu);
  EXPECT_EQ(beam.IsOkMoment(), 0);
}

TEST(RectBeamFlexure, RhoMaxFactorByCodeAndGrade) {
  struct Case {
    long code;
    double fy;
    double f;
  };
  const Case cases[] = {
      {0, 3000, 0.75},  {0, 5000, 0.75},           {1, 2400, 0.643}, {1, 3000, 0.643}, {1, 3500, 0.679},
      {1, 4000, 0.714}, {1, 3200, 0.643 + 0.0142}, {1, 4500, 0.701}, {1, 5000, 0.688}, {1, 6000, 0.688},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_nDesignCode = k.code;
    r.m_dFy = k.fy;
    CRectBeam beam(&r, FALSE);
    EXPECT_NEAR(beam.m_dRhoMaxFactor, k.f, 1e-12) << k.code << " " << k.fy;
    EXPECT_NEAR(beam.m_dRhoTemp, k.fy <= 4000 ? 0.002 : 8 / k.fy, 1e-15);
    EXPECT_DOUBLE_EQ(beam.m_dEpsTLimit, k.fy < 5000 ? 0.005 : 0.00625);
    EXPECT_EQ(beam.m_cRebarMark, k.fy > 3000 ? 'H' : 'D');
  }
}

// Under the revised code φ follows the net tensile strain of the outermost
// bars: c = As·fy/(0.85·fck·b)/k1, εt = 0.003·(dt − c)/c.
TEST(RectBeamFlexure, StrengthReductionFactorByNetTensileStrain) {
  struct Case {
    double nBars;  // D25 in one layer at 60 of a 1000 × 700 section
    double phi;
  };
  // c = n·5.067·4000/(0.85·240·100)/0.85 = 1.16886·n, dt = 64:
  // 4 bars: c = 4.675, εt = 0.0381 → 0.85.
  // 28 bars: c = 32.728, εt = 0.002866 → 0.70 + 0.15·0.000866/0.003.
  // 36 bars: c = 42.079, εt = 0.001563 < εy → 0.70.
  const Case cases[] = {{4, 0.85}, {28, 0}, {36, 0.70}};
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_dB = 1000;  // room for 36 bars
    r.m_nDesignCode = DESIGN_CODE_REVISED;
    r.m_dEaT1[0] = k.nBars;
    CRectBeam beam(&r, FALSE);
    const double c = k.nBars * 5.067 * 4000 / (0.85 * 240 * 100) / 0.85;
    const double epsT = 0.003 * (64 - c) / c;
    EXPECT_NEAR(beam.m_dEpsT, epsT, 1e-12);
    const double phi = k.phi != 0 ? k.phi : 0.70 + 0.15 * (epsT - 0.002) / 0.003;
    EXPECT_NEAR(beam.m_dPiFApply, phi, 1e-12) << k.nBars;
  }
}

TEST(RectBeamFlexure, CompactionOfTheTensionBarsOnTheCopyOnly) {
  CConcBasic r;
  MakeSingly(r);
  // Layer 0: set 2 alone; layer 1 empty; layer 2 filled.
  r.m_dDiaT1[0] = 0;
  r.m_dEaT1[0] = 0;
  r.m_dDiaT2[0] = 25;
  r.m_dEaT2[0] = 4;
  r.m_dDistT2[0] = 55;
  r.m_dDiaT1[2] = 22;
  r.m_dEaT1[2] = 2;
  r.m_dDistT1[1] = 120;
  r.m_dDistT1[2] = 180;
  CRectBeam beam(&r, FALSE);
  const CConcBasic& c = *beam.m_pConcBasic;
  EXPECT_EQ(c.m_dDiaT1[0], 25);
  EXPECT_EQ(c.m_dEaT1[0], 4);
  EXPECT_EQ(c.m_dDistT1[0], 55);
  EXPECT_EQ(c.m_dDiaT2[0], 0);
  EXPECT_EQ(c.m_dEaT2[0], 0);
  EXPECT_EQ(c.m_dDistT2[0], 0);
  // Layer 2 moves down to layer 1 at layer 1's own distance.
  EXPECT_EQ(c.m_dDiaT1[1], 22);
  EXPECT_EQ(c.m_dEaT1[1], 2);
  EXPECT_EQ(c.m_dDistT1[1], 120);
  EXPECT_EQ(c.m_dDiaT1[2], 0);
  EXPECT_EQ(c.m_dEaT1[2], 0);
  // The host's record keeps its layout.
  EXPECT_EQ(r.m_dDiaT1[0], 0);
  EXPECT_EQ(r.m_dDiaT2[0], 25);
  EXPECT_EQ(r.m_dDiaT1[2], 22);
  // d from the centroid: (4·5.067·55 + 2·3.871·120)/(20.268 + 7.742) mm.
  const double dist = (20.268 * 55 + 7.742 * 120) / (20.268 + 7.742);
  EXPECT_NEAR(beam.GetRebarAreaUse(), 28.01, 1e-9);
  EXPECT_NEAR(beam.GetUseRebarRate(), 28.01 / (400 * (700 - dist) * 0.01), 1e-12);
}

// Bars the compaction moves never land at a distance of 0: set 2 alone
// without a distance stays in the row of set 1, and layer 2 moving into a
// layer 1 without a distance keeps its own.
TEST(RectBeamFlexure, CompactionKeepsBarsWhereTheyAre) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dDiaT1[0] = r.m_dEaT1[0] = 0;
  r.m_dDiaT2[0] = 25;
  r.m_dEaT2[0] = 4;  // m_dDistT2[0] = 0, m_dDistT1[0] = 60
  r.m_dDiaT1[2] = 22;
  r.m_dEaT1[2] = 2;
  r.m_dDistT1[2] = 180;  // m_dDistT1[1] = 0
  CRectBeam beam(&r, FALSE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted()) << (const char*)beam.GetRecordCheck().GetSheetLine();
  const CConcBasic& c = *beam.m_pConcBasic;
  EXPECT_EQ(c.m_dDistT1[0], 60);
  EXPECT_EQ(c.m_dDiaT1[1], 22);
  EXPECT_EQ(c.m_dDistT1[1], 180);
  EXPECT_NEAR(c.GetRebarDistTension(), (20.268 * 60 + 7.742 * 180) / 28.01, 1e-9);
}

// The archive form does not keep the distance of tension set 2: a set 2
// without a distance lies in the row of set 1, not at the tension face.
TEST(RectBeamFlexure, SetTwoWithoutDistanceLiesWithSetOne) {
  CConcBasic zero, given;
  MakeDoubleYield(zero);
  zero.m_dDiaT2[0] = 22;
  zero.m_dEaT2[0] = 2;
  zero.m_dDiaC2[0] = 16;
  zero.m_dEaC2[0] = 2;
  given = zero;
  given.m_dDistT2[0] = 65;
  given.m_dDistC2[0] = 50;
  CRectBeam a(&zero, FALSE), b(&given, FALSE);
  ASSERT_TRUE(a.GetRecordCheck().IsAccepted());
  EXPECT_EQ(a.m_pConcBasic->m_dDistT2[0], 65);
  EXPECT_EQ(a.m_pConcBasic->m_dDistC2[0], 50);
  EXPECT_EQ(zero.m_dDistT2[0], 0);  // the host's record as it was
  EXPECT_EQ(a.m_dMn, b.m_dMn);
  EXPECT_EQ(a.m_dcDist, b.m_dcDist);
  // d = 60 − 6.5 cm for all tension bars.
  const double As = 30.402 + 7.742, a0 = As * 4000 / (0.85 * 240 * 30);
  EXPECT_NEAR(a.m_dMn, As * 4000 * (53.5 - a0 / 2) * 1e-5, 1e-9);
}

TEST(RectBeamFlexure, RecordFromTheOlderGenerationRunsInKgfUnderCodeZero) {
  CConcData old;
  CFactor factor;
  old.m_nTypeMember = 1;
  old.m_nTypeUnit = UNIT_SI;
  old.m_nDesignCode = 1;
  old.m_dB = 40;
  old.m_dH = 70;
  old.m_dDiaT[0] = 25;
  old.m_dDistT[0] = 6;
  old.m_dEaT[0] = 4;
  old.m_dMu = 30;
  factor.m_dFck = 240;
  factor.m_dFy = 4000;
  factor.m_dEs = 2000000;
  factor.m_dEc = 250000;
  factor.m_dPiF = 0.85;
  factor.m_dPiC = 0.70;
  factor.m_dPiV = 0.80;
  CRectBeam beam(&old, &factor, FALSE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted()) << (const char*)beam.GetRecordCheck().GetReason();
  EXPECT_EQ(beam.m_pConcBasic->m_nTypeUnit, UNIT_KGF);
  EXPECT_EQ(beam.m_pConcBasic->m_nDesignCode, DESIGN_CODE_BASE);
  EXPECT_DOUBLE_EQ(beam.m_dRhoMaxFactor, 0.75);
  EXPECT_NEAR(beam.m_dMn, 47.8587, 1e-4);
  EXPECT_NEAR(beam.GetPiMn(), beam.m_dPiFApply * 47.8587, 1e-4);
}

}  // namespace
