// Verdicts, the check summary and the judgement of the record of CRectBeam,
// with the faults a check must not have: a safety factor that divides by a
// zero demand, an As,req that is not a number, a neutral-axis search that
// does not end, and any non-finite value reaching a getter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "tests/beam/beam_sections.h"
#include "tests/support/SheetArithmetic.h"
#include "util/DPoint.h"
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
  // A moment of the other sense needs no tension steel on this face: the
  // smaller root (B − √(B² + 4A·|C|))/2A would be negative.
  r.m_dMu = -30;
  CRectBeam reverse(&r, FALSE);
  EXPECT_TRUE(reverse.IsFoundRebarRequired());
  EXPECT_EQ(reverse.GetRebarAreaRequired(), 0);
}

// With bar areas so large that |T − C| cannot come below 0.5 kgf in double
// arithmetic, the search stops at its cap with its last iterate and says so.
TEST(RectBeamVerdicts, NeutralAxisSearchEndsAtItsCap) {
  CConcBasic r;
  MakeDoubleYield(r);
  r.m_arrDiaArea.Add(CDPoint(25, 1e13));
  r.m_arrDiaArea.Add(CDPoint(19, 1e12));
  r.m_arrDiaArea.Add(CDPoint(13, 1.267));  // the stirrups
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

// --- judgement of the record --------------------------------------------------

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// A refused record: every verdict fails, every getter is 0 and the summary
// is the one refusal line.
void ExpectRefused(const CRectBeam& beam) {
  EXPECT_FALSE(beam.GetRecordCheck().IsAccepted());
  EXPECT_EQ(beam.IsOkMoment(), 0);
  EXPECT_EQ(beam.IsOkShear(), 0);
  EXPECT_EQ(beam.IsOkShearForce(), 0);
  EXPECT_EQ(beam.IsOKMaxVn(), 0);
  EXPECT_EQ(beam.GetCheckRebarRate(), 3);
  EXPECT_NE(beam.GetCheckShearForce(), 0);
  EXPECT_EQ(beam.GetRebarAreaRequired(), 0);
  EXPECT_EQ(beam.GetPiMn(), 0);
  EXPECT_EQ(beam.GetMu(), 0);
  EXPECT_EQ(beam.GetVu(), 0);
  EXPECT_EQ(beam.GetPiVn(), 0);
  EXPECT_EQ(beam.GetW(), 0);
  EXPECT_EQ(beam.GetSafeFactorMoment(), 0);
  EXPECT_EQ(beam.GetSafeFactorShear(), 0);
  CStringArray lines;
  beam.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 1);
  EXPECT_STREQ(lines[0], beam.GetRecordCheck().GetSheetLine());
  EXPECT_NE(CString(lines[0]).Find("N.G"), -1);
}

TEST(RectBeamRecordCheck, RefusedRecordsNameTheirFirstFault) {
  struct Case {
    void (*spoil)(CConcBasic&);
    const char* reason;
  };
  const Case cases[] = {
      {[](CConcBasic& r) { r.m_dB = 0; }, "보 폭 B = 0.000 mm : 0보다 커야 함"},
      {[](CConcBasic& r) { r.m_dH = -700; }, "보 높이 H = -700.000 mm : 0보다 커야 함"},
      {[](CConcBasic& r) { r.m_dFck = NaN(); }, "fck = NaN kgf/cm² : 유한한 값이 아님"},
      {[](CConcBasic& r) { r.m_dPiF = 0; }, "Φf = 0.000 : 허용 범위 밖"},
      {[](CConcBasic& r) { r.m_dMu = HUGE_VAL; }, "Mu = +∞ tonf.m : 유한한 값이 아님"},
      {[](CConcBasic& r) { r.m_nDesignCode = 2; }, "설계기준 = 2 : 알 수 없는 값"},
      {[](CConcBasic& r) { r.m_nTypeMember = MEMBER_COLUMN_RECT; }, "부재 종류 = 4 : 보 단면이 아님"},
      {[](CConcBasic& r) { r.m_dDistT1[0] = 695; },
       "철근 위치 (인장측 1단 철근1) = 695.000 mm : 철근이 단면 밖에 있음"},
      {[](CConcBasic& r) { r.m_dDiaT1[0] = 24; }, "철근 지름 (인장측 1단 철근1) = 24 mm : 알 수 없는 지름"},
      {[](CConcBasic& r) { r.m_dEaT1[0] = 20; }, "철근 (인장측 1단) = 500.000 mm : 폭 400.000 mm 에 들어가지 않음"},
      {[](CConcBasic& r) { r.m_dEaT1[0] = 0; }, "인장철근 단면적 = 0.000 cm² : 0보다 커야 함"},
      {[](CConcBasic& r) { r.m_dCtcStirrup = 0; }, "스터럽 간격 = 0.000 mm : 0보다 커야 함"},
      {[](CConcBasic& r) {
         r.m_dDiaC1[0] = 22;
         r.m_dEaC1[0] = 2;
         r.m_dDistC1[0] = 5;
       },
       "철근 위치 (압축측 1단 철근1) = 5.000 mm : 철근이 단면 밖에 있음"},
      {[](CConcBasic& r) { r.m_nTypeCrackEnv = 9; }, "균열 환경 = 9 : 알 수 없는 값"},
      {[](CConcBasic& r) { r.m_dEc = 0; }, "Ec = 0.000 kgf/cm² : 0보다 커야 함"},
      {[](CConcBasic& r) {
         r.m_dLength = 3000;
         r.m_dDiaWebH = 13;
         r.m_dEaWebH = 2;
       },
       "수평 전단철근 간격 = 0.000 mm : 0보다 커야 함"},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    k.spoil(r);
    CRectBeam beam(&r, TRUE);
    const CRecordCheck& c = beam.GetRecordCheck();
    EXPECT_FALSE(c.IsAccepted()) << k.reason;
    EXPECT_STREQ(c.GetReason(), k.reason);
    ExpectRefused(beam);
  }
  // The bars of a single-beam kind's compression side are never read.
  CConcBasic r;
  MakeSingly(r);
  r.m_nTypeMember = MEMBER_BEAM_SINGLE;
  r.m_dDiaC1[0] = 24;
  r.m_dEaC1[0] = 2;
  EXPECT_TRUE(CRectBeam(&r, TRUE).GetRecordCheck().IsAccepted());
}

// No record, or no material record, is the reason itself.
TEST(RectBeamRecordCheck, MissingRecordsAreNamed) {
  CConcData data;
  CFactor factor;
  CRectBeam noBasic(static_cast<CConcBasic*>(nullptr), TRUE);
  CRectBeam noData(nullptr, &factor, TRUE);
  CRectBeam noFactor(&data, nullptr, TRUE);
  EXPECT_STREQ(noBasic.GetRecordCheck().GetReason(), "단면 자료가 없음");
  EXPECT_STREQ(noData.GetRecordCheck().GetReason(), "단면 자료 또는 재료 자료가 없음");
  EXPECT_STREQ(noFactor.GetRecordCheck().GetReason(), "단면 자료 또는 재료 자료가 없음");
  for (const CRectBeam* b : {&noBasic, &noData, &noFactor}) ExpectRefused(*b);
  // Nor does a summary into nothing fail.
  noBasic.MakeCheckOutput(static_cast<CStringArray*>(nullptr));
  noBasic.MakeCheckOutput(static_cast<CStdioFile*>(nullptr));
}

// Finite values beyond what the arithmetic carries: fy = 1e300 makes fy²
// infinite, fy = 1e-300 or a bar count of 1e-300 divides by nearly 0
// (As,req, the service stress), a demand of 1e-310 makes φMn/Mu infinite.
// Each is refused like a record the check cannot compute.
TEST(RectBeamRecordCheck, FiniteInputsBeyondTheArithmeticAreRefused) {
  void (*const spoils[])(CConcBasic&) = {
      [](CConcBasic& r) { r.m_dFy = 1e300; },
      [](CConcBasic& r) { r.m_dFy = 1e-300; },
      [](CConcBasic& r) { r.m_dEaT1[0] = 1e-300; },
      [](CConcBasic& r) { r.m_dMu = 1e-310; },
  };
  for (auto spoil : spoils) {
    CConcBasic r;
    MakeSingly(r);
    spoil(r);
    CRectBeam beam(&r, TRUE);
    EXPECT_STREQ(beam.GetRecordCheck().GetReason(), "입력 값이 너무 커서 계산 결과가 유한하지 않음");
    ExpectRefused(beam);
  }
}

// No NaN or infinity reaches a getter, a safety factor or the summary over
// degenerate inputs, accepted or refused.
TEST(RectBeamRecordCheck, DegenerateInputsGiveFiniteResults) {
  typedef double (CRectBeam::*Getter)() const;
  const Getter getters[] = {
      &CRectBeam::GetRebarAreaRequired,
      &CRectBeam::GetRebarAreaUse,
      &CRectBeam::GetMinRebarRate,
      &CRectBeam::GetMaxRebarRate,
      &CRectBeam::GetEquRebarRate,
      &CRectBeam::GetUseRebarRate,
      &CRectBeam::GetPiMn,
      &CRectBeam::GetMu,
      &CRectBeam::GetVu,
      &CRectBeam::GetVn,
      &CRectBeam::GetPiVn,
      &CRectBeam::GetVc,
      &CRectBeam::GetVs,
      &CRectBeam::GetVsMax,
      &CRectBeam::GetAvReq,
      &CRectBeam::GetAvUse,
      &CRectBeam::GetMinAv,
      &CRectBeam::GetMinAh,
      &CRectBeam::GetsMax,
      &CRectBeam::GetFs,
      &CRectBeam::GetFsa,
      &CRectBeam::GetW,
      &CRectBeam::GetWa,
      &CRectBeam::GetS,
      &CRectBeam::GetSa,
      &CRectBeam::GetSafeFactorMoment,
      &CRectBeam::GetSafeFactorShear,
  };
  const double widths[] = {0, 400}, heights[] = {0, 700}, fcks[] = {0, 240}, fys[] = {0, 4000};
  const double bars[] = {0, 4}, spacings[] = {0, 200}, forces[] = {-10, 0, 30};
  int nAccepted = 0;
  for (double B : widths)
    for (double H : heights)
      for (double fck : fcks)
        for (double fy : fys)
          for (double n : bars)
            for (double ctc : spacings)
              for (double Mu : forces)
                for (double Vu : forces)
                  for (double Ms : forces)
                    for (long code = 0; code < 2; ++code) {
                      CConcBasic r;
                      MakeSingly(r);
                      r.m_nTypeUnit = code;  // SI with the revised code, kgf with the base code
                      r.m_nDesignCode = code;
                      r.m_dLength = Mu > 0 ? 2000 : 0;  // some deep beams
                      r.m_dDiaWebH = 13;
                      r.m_dEaWebH = 2;
                      r.m_dCtcWebH = 250;
                      r.m_dB = B;
                      r.m_dH = H;
                      r.m_dFck = fck;
                      r.m_dFy = fy;
                      r.m_dEaT1[0] = n;
                      r.m_dCtcStirrup = ctc;
                      r.m_dMu = Mu;
                      r.m_dVu = Vu;
                      r.m_dMomentService = Ms;
                      CRectBeam beam(&r, TRUE);
                      nAccepted += beam.GetRecordCheck().IsAccepted();
                      for (Getter g : getters) ASSERT_TRUE(std::isfinite((beam.*g)()));
                      CStringArray lines;
                      beam.MakeCheckOutput(&lines);
                      ASSERT_TRUE(lines.GetSize() == 8 || lines.GetSize() == 1);
                    }
  // Only the complete section with stirrup spacing is computed.
  EXPECT_EQ(nAccepted, 27 * 2);
}

}  // namespace
