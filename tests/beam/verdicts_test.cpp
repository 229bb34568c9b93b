// Verdicts and the check summary of CRectBeam, with the faults a check must
// not have: a safety factor that divides by a zero demand, an As,req that is
// not a number, a neutral-axis search that does not end. The judgement of
// the record is in rect_beam_record_check_test.cpp.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"
#include "tests/support/SheetArithmetic.h"
#include "util/SheetFormat.h"

namespace {

using namespace beam_sections;

TEST(RectBeamVerdicts, RebarRatioCodes) {
  struct Case {
    const char* what;
    double dia, count;  // tension bars of MakeSingly, one layer at 60
    double Mu;
    BOOL bRateCheck, bTemp;
    long code;
  };
  // ρmin = 0.0035, ρmax = 0.019508, ρtemp = 0.002; b·d = 40 × 64.
  //   2 D19: ρ = 5.73/2560 = 0.00224; Mu 5: As,req = 2.319, 4/3 of it 3.09
  //   ≤ 5.73; Mu 12: As,req = 5.65, 4/3 of it 7.5 > 5.73.
  //   2 D16: ρ = 0.00155 < ρtemp; Mu 2: As,req = 0.92.
  //   8 D29: ρ = 51.392/2560 = 0.0201 > ρmax.
  const Case cases[] = {
      {"within", 25, 4, 30, 1, 0, 0},
      {"below ρmin, four-thirds rule holds", 19, 2, 5, 1, 0, 1},
      {"below ρmin, four-thirds rule fails", 19, 2, 12, 1, 0, 3},
      {"check off", 19, 2, 12, 0, 0, 0},
      {"below ρtemp with that check", 16, 2, 2, 1, 1, 3},
      {"below ρtemp without that check", 16, 2, 2, 1, 0, 1},
      {"above ρmax", 29, 8, 30, 1, 0, 2},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_dDiaT1[0] = k.dia;
    r.m_dEaT1[0] = k.count;
    r.m_dMu = k.Mu;
    r.m_bCheckRebarRate = k.bRateCheck;
    CRectBeam beam(&r, k.bTemp);
    EXPECT_EQ(beam.GetCheckRebarRate(), k.code) << k.what;
  }
}

// For a doubly reinforced section the four-thirds rule compares φ(Mn1 + Mn2)
// with 4/3·Mu, not areas: 2 D16 (3.972 cm²) against As,req(5.3) = 2.96 cm²
// passes by area (3.972 ≥ 3.95), but φMn = 0.85·15888·(53.5 − 1.298) =
// 7.050 < 4/3·5.3 = 7.067 (the compression bars lie below the neutral axis,
// so Mn1 + Mn2 is the singly reinforced Mn).
TEST(RectBeamVerdicts, FourThirdsRuleOfADoublyReinforcedSectionComparesMoments) {
  CConcBasic r;
  MakeDoubleElastic(r);
  r.m_dDiaT1[0] = 16;
  r.m_dEaT1[0] = 2;
  r.m_dMu = 5.3;
  CRectBeam dbl(&r, FALSE);
  ASSERT_TRUE(r.IsDoubleBeam());
  EXPECT_EQ(dbl.m_dMn2, 0);
  EXPECT_NEAR(dbl.m_dMn1, dbl.m_dMn, 1e-12);
  EXPECT_GE(dbl.m_dAsUse, 4.0 / 3.0 * dbl.m_dAsReq);
  EXPECT_EQ(dbl.GetCheckRebarRate(), 3);
  r.m_nTypeMember = MEMBER_BEAM_SINGLE;
  CRectBeam single(&r, FALSE);
  EXPECT_EQ(single.GetCheckRebarRate(), 1);
}

// The record's IsDoubleBeam lets each of its three tests be met by either
// bar set of layer 0: a diameter in set 1 with a count in set 2 counts as
// doubly reinforced though no compression bar has an area. The search is
// then skipped (d' = 0), Mn1 + Mn2 stays 0 and the four-thirds rule, which
// compares moments, fails where the area rule of a singly reinforced section
// holds.
TEST(RectBeamVerdicts, DoubleBeamByMixedCompressionSets) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dDiaT1[0] = 19;
  r.m_dEaT1[0] = 2;
  r.m_dMu = 5;
  r.m_dDiaC1[0] = 16;
  r.m_dDistC1[0] = 60;
  r.m_dEaC2[0] = 2;
  CRectBeam beam(&r, FALSE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted());
  EXPECT_TRUE(r.IsDoubleBeam());
  EXPECT_EQ(r.GetRebarAreaCompression(-1), 0);
  EXPECT_EQ(beam.m_dcDist, 0);
  EXPECT_EQ(beam.m_dMn1 + beam.m_dMn2, 0);
  EXPECT_EQ(beam.GetCheckRebarRate(), 3);
  r.m_dEaC2[0] = 0;  // no compression set at all
  CRectBeam single(&r, FALSE);
  EXPECT_EQ(single.GetCheckRebarRate(), 1);
}

TEST(RectBeamVerdicts, SafetyFactorsWithoutDemand) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 0;
  r.m_dVu = 0;
  CRectBeam beam(&r, FALSE);
  EXPECT_EQ(beam.GetSafeFactorMoment(), 0);
  EXPECT_EQ(beam.GetSafeFactorShear(), 0);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_EQ(beam.GetRebarAreaRequired(), 0);
  CStringArray lines;
  beam.MakeCheckOutput(&lines);
  EXPECT_STREQ(lines[4], "                              ∴ O.K [0.000]");
}

// A moment beyond B²/(4A) = 0.425·fck·b·d² = 0.425·240·40·64²·1e-5 =
// 167.1 tonf·m of Mu/φ, that is Mu = 142.0, has no As,req.
TEST(RectBeamVerdicts, MomentBeyondTheSectionFailsWithoutNaN) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 200;
  r.m_dDiaT1[0] = 19;
  r.m_dEaT1[0] = 2;  // below ρmin: only the four-thirds rule could save it
  CRectBeam beam(&r, FALSE);
  EXPECT_FALSE(beam.IsFoundRebarRequired());
  EXPECT_EQ(beam.GetRebarAreaRequired(), 0);
  EXPECT_EQ(beam.GetCheckRebarRate(), 3);
  EXPECT_EQ(beam.IsOkMoment(), 0);
  r.m_dMu = 140;  // 140/0.85 = 164.7 < 167.1
  CRectBeam within(&r, FALSE);
  EXPECT_TRUE(within.IsFoundRebarRequired());
  EXPECT_GT(within.GetRebarAreaRequired(), 0);
}

// Three layers of 5 D51 at 65, 130 and 195 (As = 15 × 20.268 = 304.02 cm²,
// T = 1216 tonf, d = 47 cm) in the 300 × 600 section: the concrete and the
// compression bars balance T at no depth c in [0, d] (at c = d, C = 0.85 ×
// 240 × 0.85·47 × 30 + 5.73 × (4000 − 204) = 266 tonf), so the search stops
// at its cap with its last iterate and says so.
TEST(RectBeamVerdicts, NeutralAxisSearchEndsAtItsCap) {
  CConcBasic r;
  MakeDoubleYield(r);
  for (int i = 0; i < 3; ++i) {
    r.m_dDiaT1[i] = 51;
    r.m_dEaT1[i] = 5;
    r.m_dDistT1[i] = 65 + 65 * i;
  }
  CRectBeam beam(&r, FALSE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted());
  EXPECT_FALSE(beam.IsToleranceMet_cDist());
  EXPECT_EQ(beam.GetCountIteration_cDist(), 200);
  EXPECT_TRUE(std::isfinite(beam.m_dcDist));
  EXPECT_GT(beam.m_dcDist, 0);
  EXPECT_TRUE(std::isfinite(beam.m_dMn1 + beam.m_dMn2));
  // An ordinary section balances in a few dozen iterations.
  CConcBasic plain;
  MakeDoubleYield(plain);
  CRectBeam ok(&plain, FALSE);
  EXPECT_TRUE(ok.IsToleranceMet_cDist());
  EXPECT_LT(ok.GetCountIteration_cDist(), 60);
}

TEST(RectBeamVerdicts, SummaryLines) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam beam(&r, TRUE);
  CStringArray lines;
  lines.Add("left over");
  beam.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  // ρmax = 0.75·0.02601, ρuse = 20.268/2560; φMn = 40.680, φVn = 42.764.
  const char* const expected[] = {
      "  Pmin = 0.00350, Pmax = 0.01951, Puse = 0.00792",
      "  Pmax ≥ Puse ≥ Pmin,   ∴ O.K",
      "",
      "  ΦMn =   40.680 tonf.m ≥ Mu =   30.000 tonf.m",
      "                              ∴ O.K [1.356]",
      "",
      "  ΦVn =   42.764 tonf   ≥ Vu =   20.000 tonf",
      "                              ∴ O.K [2.138]",
  };
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(lines[i], expected[i]) << i;

  // Failing moment and shear in SI.
  r.m_nTypeUnit = UNIT_SI;
  r.m_dMu = 50;
  r.m_dVu = 60;
  r.m_dCtcStirrup = 300;
  CRectBeam si(&r, TRUE);
  si.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  EXPECT_STREQ(lines[3], "  ΦMn =  406.799 kN.m ＜ Mu =  500.000 kN.m");
  EXPECT_STREQ(lines[4], "                              ∴ N.G [0.814]");
  // φVn = 0.8·(20.902 + 2.534·4000·64/30·0.001) = 34.018 tonf < Vu: code 5.
  EXPECT_EQ(si.GetCheckShearForce(), 5);
  EXPECT_EQ(CString(lines[6]).Left(9), CString("  ΦVn = "));
  EXPECT_NE(CString(lines[6]).Find("＜ Vu =  600.000 kN"), -1);
  EXPECT_STREQ(lines[7], SheetFormat("                       →N.G [%.3f]", si.GetSafeFactorShear()).GetString());
}

TEST(RectBeamVerdicts, SummaryOfADeepBeam) {
  CConcBasic r;
  MakeDeep(r);
  CRectBeam beam(&r, TRUE);
  CStringArray lines;
  beam.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  EXPECT_STREQ(lines[6], SheetFormat("  ΦVn = %8.3f tonf   ＜ Vu =  150.000 tonf", 0.8 * beam.m_dVn).GetString());
  EXPECT_STREQ(lines[7], SheetFormat("                       →N.G  [%.3f]", beam.GetSafeFactorShear()).GetString());
}

// A failing shear code prints the relation its numbers hold and then its
// reason: a spacing beyond s,max, Vs beyond its maximum, may fail with
// ΦVn ≥ Vu. Beam A (MakeSingly): Vc = 0.53·√240·40·64 = 21.019 tonf, φVc =
// 16.816 tonf, s,max = d/2 = 32 cm.
//  - D13 × 2 at 40 cm: Vs = 2.534·4000·64/40 = 16.218 tonf, φVn =
//    0.8·37.237 = 29.790 tonf; Vu 20 (> φVc) or Vu 15 (< φVc, the minimum
//    and its spacing asked for: Av,min = 3.5·40·40/4000 = 1.4 ≤ 2.534) both
//    fail on the spacing (code 4);
//  - D22 × 4 at 10 cm: Vs = 15.484·4000·64/10 = 396.390 > 2.12·√240·40·64 =
//    84.076 tonf, φVn = 0.8·417.410 = 333.928 tonf ≥ Vu 20 (code 3);
//  - Vu 60 against the 29.790 at 40 cm: "＜" as before.
// The deep beam (MakeDeep) with its stirrups at 30 cm beyond s,max = d/5 =
// 28.4 cm fails on that spacing (code 5) while ΦVn ≥ Vu = 60 tonf.
TEST(RectBeamVerdicts, FailingShearCodesPrintTheRelationTheirNumbersHold) {
  const struct Case {
    const char* what;
    void (*make)(CConcBasic&);
    double Vu, dia, legs, ctc;
    BOOL bMinShear;
    long code;
    const char* first;  // NULL: the deep beam's, built from its ΦVn below
    const char* second;
  } cases[] = {
      {"spacing", MakeSingly, 20, 13, 2, 400, FALSE, 4, "  ΦVn =   29.790 tonf   ≥ Vu =   20.000 tonf",
       "                       →N.G : 전단철근간격 초과"},
      {"spacing of the minimum", MakeSingly, 15, 13, 2, 400, TRUE, 4, "  ΦVn =   29.790 tonf   ≥ Vu =   15.000 tonf",
       "                       →N.G : 전단철근간격 초과"},
      {"Vs beyond its maximum", MakeSingly, 20, 22, 4, 100, FALSE, 3, "  ΦVn =  333.928 tonf   ≥ Vu =   20.000 tonf",
       "                       →N.G : 최대전단강도 초과"},
      {"spacing, ΦVn short", MakeSingly, 60, 13, 2, 400, FALSE, 4, "  ΦVn =   29.790 tonf   ＜ Vu =   60.000 tonf",
       "                       →N.G : 전단철근간격 초과"},
      {"deep, vertical spacing", MakeDeep, 60, 13, 2, 300, FALSE, 5, NULL,
       "                       →N.G : 수직전단철근 간격"},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    r.m_dVu = k.Vu;
    r.m_dDiaStirrup = k.dia;
    r.m_dEaStirrup = k.legs;
    r.m_dCtcStirrup = k.ctc;
    r.m_bCheckMinShear = r.m_bCheckSpacingMinShear = k.bMinShear;
    CRectBeam beam(&r, TRUE);
    ASSERT_EQ(beam.GetCheckShearForce(), k.code) << k.what;
    CStringArray lines;
    beam.MakeCheckOutput(&lines);
    ASSERT_EQ(lines.GetSize(), 8) << k.what;
    if (k.first) {
      EXPECT_STREQ(lines[6], k.first) << k.what;
    } else {
      ASSERT_GE(0.8 * beam.m_dVn, k.Vu) << k.what;
      EXPECT_STREQ(lines[6], SheetFormat("  ΦVn = %8.3f tonf   ≥ Vu =   60.000 tonf", 0.8 * beam.m_dVn).GetString())
          << k.what;
    }
    EXPECT_STREQ(lines[7], k.second) << k.what;
  }
}

// The summaries state values, no formula: nothing for the arithmetic to
// disagree with, nothing it cannot read.
TEST(RectBeamVerdicts, SummaryArithmetic) {
  void (*const makers[])(CConcBasic&) = {MakeSingly, MakeSinglySI,      MakeDoubleYield,   MakeDoubleElastic,
                                         MakeDeep,   MakeDeepRevisedSI, MakeCrackSpacingSI};
  for (auto make : makers) {
    CConcBasic r;
    make(r);
    CRectBeam beam(&r, TRUE);
    CStringArray lines;
    beam.MakeCheckOutput(&lines);
    std::vector<std::string> text;
    for (int i = 0; i < lines.GetSize(); ++i) text.push_back(lines[i].GetString());
    const sheet_arithmetic::Report report = sheet_arithmetic::Check(text);
    EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << sheet_arithmetic::Describe(report);
  }
}

TEST(RectBeamVerdicts, BarIndex) {
  EXPECT_EQ(CRectBeam::GetIdxDia(10), 0);
  EXPECT_EQ(CRectBeam::GetIdxDia(22), 4);
  EXPECT_EQ(CRectBeam::GetIdxDia(51), 11);
  EXPECT_EQ(CRectBeam::GetIdxDia(20), -1);
  EXPECT_EQ(CRectBeam::GetIdxDia(6), -1);
}

}  // namespace
