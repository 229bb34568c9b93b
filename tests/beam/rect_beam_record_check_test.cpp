// The judgement of the record of CRectBeam: what it refuses and how it names
// it, that it judges only what the check reads, the loads of the other sense,
// the state and every output of a refused record, the input named behind an
// overflow, the older record judged in its own units, the moment no steel
// carries, and a sweep of realistic records none of which may be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "samples/beams.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/beam/rect_beam_results.h"
#include "tests/beam/rect_beam_sheet_test_util.h"
#include "util/DPoint.h"

namespace {

using namespace beam_sections;
using namespace rect_beam_sheet_test;

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

using rect_beam_results::Getter;
using rect_beam_results::kGetters;

// The outputs a host can ask of one check, each as its text.
struct Outputs {
  std::string design, deep, crack, designCells, designFlowing, deepFlowing, crackCells, crackFlowing;
};

Outputs AllOutputs(CRectBeam& b) {
  Outputs o;
  o.design = DesignSheet(b);
  o.deep = DeepBeamSheet(b);
  o.crack = CrackSheet(b);
  o.designCells = DesignCells(b);
  o.designFlowing = DesignFlowing(b);
  CXLControl deep;
  CXLFormatText deepText(&deep);
  b.MakeOutputDeepBeamExcelFile(&deepText, 1, 0);
  o.deepFlowing = SheetTexts(deep);
  CXLControl crackCells;
  b.MakeOutputCrackExcelFile(&crackCells, 1, 1, TRUE);
  o.crackCells = SheetTexts(crackCells);
  CXLControl crack;
  CXLFormatText crackText(&crack);
  b.MakeOutputCrackExcelFile(&crackText, 1, TRUE);
  o.crackFlowing = SheetTexts(crack);
  return o;
}

// A refused record: every verdict fails, every getter is 0, every status
// flag FALSE, the summary is the one refusal line and every output carries
// it.
void ExpectRefused(CRectBeam& beam) {
  const std::string reason = beam.GetRecordCheck().GetReason().str();
  EXPECT_FALSE(beam.GetRecordCheck().IsAccepted());
  EXPECT_EQ(beam.IsOkMoment(), 0) << Utf8(reason);
  EXPECT_EQ(beam.IsOkShear(), 0);
  EXPECT_EQ(beam.IsOkShearForce(), 0);
  EXPECT_EQ(beam.IsOKMaxVn(), 0);
  EXPECT_EQ(beam.GetCheckRebarRate(), 3);
  EXPECT_EQ(beam.GetCheckShearForce(), 5);
  EXPECT_EQ(beam.GetCheckShearForceDeepBeam(), 7);
  EXPECT_FALSE(beam.IsFoundRebarRequired());
  EXPECT_FALSE(beam.IsToleranceMet_cDist());
  EXPECT_EQ(beam.GetCountIteration_cDist(), 0);
  for (Getter g : kGetters) EXPECT_EQ((beam.*g)(), 0);
  CStringArray lines;
  beam.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 1);
  const std::string line = beam.GetRecordCheck().GetSheetLine().str();
  EXPECT_EQ(lines[0].str(), line);
  EXPECT_NE(line.find("N.G"), std::string::npos);
  EXPECT_NE(line.find(reason), std::string::npos);
  const Outputs o = AllOutputs(beam);
  for (const std::string* s :
       {&o.design, &o.deep, &o.crack, &o.designCells, &o.designFlowing, &o.deepFlowing, &o.crackCells, &o.crackFlowing})
    EXPECT_NE(s->find(line), std::string::npos) << Utf8(reason) << ":\n" << Utf8(*s);
}

std::string ReasonOf(const CRectBeam& b) { return b.GetRecordCheck().GetReason().str(); }

// The reason of a check, both in code page 949, shown in UTF-8.
#define EXPECT_REASON(beam, text) EXPECT_EQ(Utf8(ReasonOf(beam)), Utf8(text))

// The record of each value that is wrong, with the reason that names it
// (fields, values in exponent form beyond 10⁶ or below 10⁻⁶, the ranges of
// model/RecordCheck.h). Beam A is MakeSingly: 400 × 700, 4 D25 at 60, D13
// × 2 at 200, crack check on with Ms 20 and Ec 250 000.
TEST(RectBeamRecordCheck, RefusedRecordsNameTheirFirstFault) {
  struct Case {
    void (*make)(CConcBasic&);
    void (*spoil)(CConcBasic&);
    const char* reason;
  };
  const Case cases[] = {
      {MakeSingly, [](CConcBasic& r) { r.m_dB = 0; }, "보 폭 B = 0.000 mm : 0보다 커야 함"},
      {MakeSingly, [](CConcBasic& r) { r.m_dH = -700; }, "보 높이 H = -700.000 mm : 0보다 커야 함"},
      {MakeSingly, [](CConcBasic& r) { r.m_dFck = NaN(); }, "fck = NaN kgf/cm² : 유한한 값이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_dPiF = 0; }, "Φf = 0.000 : 허용 범위 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dMu = HUGE_VAL; }, "Mu = +∞ tonf.m : 유한한 값이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_nDesignCode = 2; }, "설계기준 = 2 : 알 수 없는 값"},
      {MakeSingly, [](CConcBasic& r) { r.m_nTypeMember = MEMBER_COLUMN_RECT; }, "부재 종류 = 4 : 보 단면이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_dDistT1[0] = 695; },
       "철근 위치 (인장측 1단 철근1) = 695.000 mm : 철근이 단면 밖에 있음"},
      {MakeSingly, [](CConcBasic& r) { r.m_dDiaT1[0] = 24; },
       "철근 지름 (인장측 1단 철근1) = 24.000 mm : 철근표에 없는 지름"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEaT1[0] = 20; },
       "철근 (인장측 1단) = 500.000 mm : 폭 400.000 mm 에 들어가지 않음"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEaT1[0] = 0; }, "인장철근 단면적 = 0.000 cm² : 0보다 커야 함"},
      {MakeSingly, [](CConcBasic& r) { r.m_dCtcStirrup = 0; }, "스터럽 간격 = 0.000 mm : 0보다 커야 함"},
      {MakeDoubleYield, [](CConcBasic& r) { r.m_dDistC1[0] = 5; },
       "철근 위치 (압축측 1단 철근1) = 5.000 mm : 철근이 단면 밖에 있음"},
      {MakeSingly, [](CConcBasic& r) { r.m_nTypeCrackEnv = 9; }, "균열 환경 = 9 : 알 수 없는 값"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEc = 0; }, "Ec = 0.000 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖"},
      {MakeDeep, [](CConcBasic& r) { r.m_dCtcWebH = 0; }, "수평 전단철근 간격 = 0.000 mm : 0보다 커야 함"},
      // The ranges of every check, in stored units: values that gave
      // results (B = 1e300: ΦVn 4.2e298 and O.K) before.
      {MakeSingly, [](CConcBasic& r) { r.m_dB = 1e300; }, "보 폭 B = 1.0e+300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dH = 1e300; },
       "보 높이 H = 1.0e+300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dFck = 1e300; },
       "fck = 1.0e+300 kgf/cm² : 계산할 수 있는 범위(1 ~ 10000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEs = 1e300; }, "Es = 1.0e+300 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dFy = 1e9; }, "fy = 1.0e+09 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dFy = 1e-300; },
       "fy = 1.0e-300 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEaStirrup = 1e300; },
       "스터럽 개수 = 1.0e+300 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dCtcStirrup = 1e-300; },
       "스터럽 간격 = 1.0e-300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dDiaT1[0] = 1e300; },
       "철근 지름 (인장측 1단 철근1) = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dEaT2[1] = 1001; },
       "철근 개수 (인장측 2단 철근2) = 1001.000 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dDistT2[2] = NaN(); },
       "철근 위치 (인장측 3단 철근2) = NaN mm : 유한한 값이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_dPiV = 0.001; }, "Φv = 0.001 : 계산할 수 있는 범위(0.01 ~ 1) 밖"},
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_nDesignCode = DESIGN_CODE_REVISED;
         r.m_dPiC = 0;
       },
       "Φc = 0.000 : 허용 범위 밖"},
      {MakeSingly, [](CConcBasic& r) { r.m_dMu = 2e9; }, "Mu = 2.0e+09 tonf.m : 크기가 1e+09를 넘음"},
      {MakeSingly, [](CConcBasic& r) { r.m_dLength = 1e300; },
       "순경간 Ln = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
      // The user bar table: its area of a diameter in use, named with the
      // entry; an endless area also where the slot has no bars (0 × ∞ is
      // no number).
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_arrDiaArea.Add(CDPoint(25, HUGE_VAL));
         r.m_arrDiaArea.Add(CDPoint(13, 1.267));
       },
       "사용자 철근표 지름 25.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_arrDiaArea.Add(CDPoint(25, 1e9));
         r.m_arrDiaArea.Add(CDPoint(13, 1.267));
       },
       "사용자 철근표 지름 25.000 mm의 단면적 = 1.0e+09 cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_arrDiaArea.Add(CDPoint(25, 5.067));
         r.m_arrDiaArea.Add(CDPoint(13, 1.267));
         r.m_arrDiaArea.Add(CDPoint(19, NaN()));
         r.m_dDiaT2[0] = 19;  // no bars of it
       },
       "사용자 철근표 지름 19.000 mm의 단면적 = NaN cm² : 허용 범위(0 초과 1000 이하) 밖"},
      // Bars in a haunch of 600 (height 700 + 200 = 900) above H: the shear
      // depth H − 720 is negative.
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_dHaunch = 600;
         r.m_dDistT1[0] = 720;
       },
       "인장철근 도심 = 720.000 mm : 보 높이 H 밖에 있어 전단 유효깊이가 없음"},
      {MakeCrackSpacingSI, [](CConcBasic& r) { r.m_dHollowB = -1; }, "인장철근 배치 폭 = -1.000 mm : 음수일 수 없음"},
      // Bars the check moves are named where the host put them: a set 2
      // alone in its layer (it becomes set 1), and a third layer over an
      // empty second one, whose bars then lie at the second layer's
      // distance of 695.
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_dDiaT1[1] = r.m_dEaT1[1] = 0;
         r.m_dDiaT2[1] = 24;
         r.m_dEaT2[1] = 2;
         r.m_dDistT2[1] = 120;
       },
       "철근 지름 (인장측 2단 철근2) = 24.000 mm : 철근표에 없는 지름"},
      {MakeSingly,
       [](CConcBasic& r) {
         r.m_dDistT1[1] = 695;
         r.m_dDiaT1[2] = 22;
         r.m_dEaT1[2] = 3;
         r.m_dDistT1[2] = 120;
       },
       "철근 위치 (인장측 2단 철근1) = 695.000 mm : 철근이 단면 밖에 있음"},
      {MakeSingly, [](CConcBasic& r) { r.m_nTypeMember = -1; }, "부재 종류 = -1 : 보 단면이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_nTypeMember = 99; }, "부재 종류 = 99 : 보 단면이 아님"},
      {MakeSingly, [](CConcBasic& r) { r.m_nTypeMember = 1000000000; }, "부재 종류 = 1000000000 : 보 단면이 아님"},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    k.spoil(r);
    CRectBeam beam(&r, TRUE);
    EXPECT_REASON(beam, k.reason);
    ExpectRefused(beam);
  }
}

// Beam A under loads of the sense the section is not built for. The
// comparisons of the check would pass them: φMn = 40.680 ≥ Mu = −30 (IsOkMoment
// 1, safety −1.356) and φVn = 42.764 ≥ Vu = −200 (IsOkShear and
// IsOkShearForce 1). They are refused as the older family refuses them, and
// no safety factor is negative. A negative Ms is refused where the crack
// check reads it and not judged where it is off.
TEST(RectBeamRecordCheck, LoadsOfTheOtherSenseAreRefused) {
  struct Case {
    double Mu, Vu, Ms;
    const char* reason;
  };
  const Case cases[] = {
      {-30, 20, 20, "Mu = -30.000 tonf.m : 음수일 수 없음"},
      {30, -200, 20, "Vu = -200.000 tonf : 음수일 수 없음"},
      {30, 20, -5, "Ms = -5.000 tonf.m : 음수일 수 없음"},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeSingly(r);
    r.m_dMu = k.Mu;
    r.m_dVu = k.Vu;
    r.m_dMomentService = k.Ms;
    CRectBeam beam(&r, TRUE);
    EXPECT_REASON(beam, k.reason);
    ExpectRefused(beam);
  }
  CConcBasic r;
  MakeSingly(r);
  r.m_bCheckCrack = FALSE;
  r.m_dMomentService = -5;
  CRectBeam off(&r, TRUE);
  ASSERT_TRUE(off.GetRecordCheck().IsAccepted()) << Utf8(ReasonOf(off));
  EXPECT_EQ(off.GetW(), 0);
  EXPECT_NEAR(off.GetSafeFactorMoment(), 40.680 / 30, 1e-4);
}

// Values the asked calculation does not read are not judged: each of these
// records computes exactly as the record without the change.
TEST(RectBeamRecordCheck, OnlyTheValuesTheCheckReadsAreJudged) {
  struct Case {
    const char* what;
    void (*make)(CConcBasic&);
    void (*change)(CConcBasic&);
  };
  const Case cases[] = {
      {"φc under the base code", MakeSingly, [](CConcBasic& r) { r.m_dPiC = 0; }},
      {"Ms, Ec and the environment with the crack check off", MakeSingly,
       [](CConcBasic& r) {
         r.m_bCheckCrack = FALSE;
         r.m_dMomentService = NaN();
         r.m_dEc = 0;
         r.m_nTypeCrackEnv = 99;
       }},
      {"Ec and the environment without a service moment", MakeSingly,
       [](CConcBasic& r) {
         r.m_dMomentService = 0;
         r.m_dEc = NaN();
         r.m_nTypeCrackEnv = -7;
       }},
      {"the environment under the spacing rule", MakeCrackSpacingSI, [](CConcBasic& r) { r.m_nTypeCrackEnv = 99; }},
      {"the spread width under the width rule", MakeSingly, [](CConcBasic& r) { r.m_dHollowB = NaN(); }},
      {"the web bars of a beam that is not deep", MakeSingly,
       [](CConcBasic& r) {
         r.m_dDiaWebH = 24;
         r.m_dEaWebH = HUGE_VAL;
         r.m_dCtcWebH = NaN();
       }},
      {"compression bars of a single-beam kind where no bar table has their diameter", MakeSingly,
       [](CConcBasic& r) {
         r.m_nTypeMember = MEMBER_BEAM_SINGLE;
         r.m_dDiaC1[0] = 24;
         r.m_dEaC1[0] = 2;
         r.m_dDistC1[0] = -50;
       }},
      {"the distances of compression bars that form no doubly reinforced section", MakeSingly,
       [](CConcBasic& r) {
         r.m_dDiaC1[1] = 19;
         r.m_dEaC1[1] = 2;
         r.m_dDistC1[1] = NaN();  // layer 0 empty: not a doubly reinforced section
       }},
      {"a user table entry no slot names", MakeSingly,
       [](CConcBasic& r) {
         r.m_arrDiaArea.Add(CDPoint(25, 5.067));
         r.m_arrDiaArea.Add(CDPoint(13, 1.267));
         r.m_arrDiaArea.Add(CDPoint(29, HUGE_VAL));
       }},
      {"flags, titles and fields of other members", MakeSingly,
       [](CConcBasic& r) {
         r.m_dR = NaN();
         r.m_dPu = -HUGE_VAL;
         r.m_dMux = 1e300;
         r.m_dDiaTie = NaN();
         r.m_dHollowH = -1;
       }},
  };
  for (const Case& k : cases) {
    CConcBasic base;
    k.make(base);
    CConcBasic r;
    r = base;
    k.change(r);
    CRectBeam a(&base, TRUE), b(&r, TRUE);
    ASSERT_TRUE(b.GetRecordCheck().IsAccepted()) << k.what << ": " << Utf8(ReasonOf(b));
    EXPECT_EQ(b.m_dMn, a.m_dMn) << k.what;
    EXPECT_EQ(b.m_dVn, a.m_dVn) << k.what;
    EXPECT_EQ(b.m_dAsReq, a.m_dAsReq) << k.what;
    CStringArray la, lb;
    a.MakeCheckOutput(&la);
    b.MakeCheckOutput(&lb);
    ASSERT_EQ(la.GetSize(), lb.GetSize()) << k.what;
    // The crack verdicts stay what the change leaves them; the summary has
    // none.
    for (int i = 0; i < la.GetSize(); ++i) EXPECT_STREQ(lb[i], la[i]) << k.what;
  }
}

// The older record keeps only the values it has: a material record at its
// defaults (φc 0, Ec 0) does not stop flexure and shear, which read neither.
// Beam A on the older record: Mn = 20.268 × 4000 × (64 − 9.935/2) = 47.859
// tonf·m.
TEST(RectBeamRecordCheck, TheOlderRecordWithoutEcOrPhiCComputes) {
  CConcData d;
  d.m_nTypeMember = DATA_BEAM_1;
  d.m_dB = 40;
  d.m_dH = 70;
  d.m_dDiaT[0] = 25;
  d.m_dDistT[0] = 6;
  d.m_dEaT[0] = 4;
  d.m_dMu = 30;
  d.m_dVu = 20;
  d.m_dDiaStirrup = 13;
  d.m_dEaStirrup = 2;
  d.m_dCtcStirrup = 200;
  CFactor f;
  f.m_dFck = 240;
  f.m_dFy = 4000;
  f.m_dEs = 2000000;
  f.m_dPiF = 0.85;
  f.m_dPiV = 0.80;
  CRectBeam beam(&d, &f, TRUE);
  ASSERT_TRUE(beam.GetRecordCheck().IsAccepted()) << Utf8(ReasonOf(beam));
  EXPECT_NEAR(beam.m_dMn, 47.859, 5e-4);
  EXPECT_EQ(beam.IsOkMoment(), 1);
  EXPECT_EQ(beam.IsOkShear(), 1);
  // With a service moment the crack check reads Ec and asks for it.
  d.m_dMomentService = 20;
  CRectBeam crack(&d, &f, TRUE);
  EXPECT_REASON(crack, "Ec = 0.000 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖");
}

// The older record is judged in its own units before its conversion (cm, a
// beam's span in m), where the conversion would scale a value out of range
// or drop bars.
TEST(RectBeamRecordCheck, TheOlderRecordIsJudgedInItsOwnUnits) {
  struct Case {
    void (*make)(CConcData&);
    void (*spoil)(CConcData&);
    const char* reason;
  };
  const Case cases[] = {
      {older_beam_sections::MakeSingle, [](CConcData& d) { d.m_dB = 1e308; },
       "보 폭 B = 1.0e+308 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
      {older_beam_sections::MakeSingle, [](CConcData& d) { d.m_dLength = 1e306; },
       "순경간 Ln = 1.0e+306 m : 계산할 수 있는 범위(0 ~ 100) 밖"},
      {older_beam_sections::MakeSingle, [](CConcData& d) { d.m_dDistT[1] = NaN(); },
       "철근 위치 (인장측 1단 철근2) = NaN cm : 유한한 값이 아님"},
      {older_beam_sections::MakeSingle,
       [](CConcData& d) {
         d.m_dDiaT[6] = 25;
         d.m_dDistT[6] = 30;
         d.m_dEaT[6] = 2;
       },
       "철근 개수 (인장측 4단 철근1) = 2.000 : 3단 밖의 철근은 계산하지 않음"},
      {older_beam_sections::MakeDouble, [](CConcData& d) { d.m_dDistC[0] = -1e308; },
       "철근 위치 (압축측 1단 철근1) = -1.0e+308 cm : 음수일 수 없음"},
      // The conversion would number an older kind 7 as the newer corbel.
      {older_beam_sections::MakeSingle, [](CConcData& d) { d.m_nTypeMember = DATA_OTHER_7; },
       "부재 종류 = 7 : 보 단면이 아님"},
      // Values the conversion copies are named after it, in the newer names.
      {older_beam_sections::MakeSingle, [](CConcData& d) { d.m_dMu = -25; }, "Mu = -25.000 tonf.m : 음수일 수 없음"},
  };
  for (const Case& k : cases) {
    older_beam_test::Sample s(k.make);
    k.spoil(s.data);
    CRectBeam beam(&s.data, &s.factor, TRUE);
    EXPECT_REASON(beam, k.reason);
    ExpectRefused(beam);
  }
  // Slots beyond the third layer without bars are not read.
  older_beam_test::Sample s(older_beam_sections::MakeSingle);
  s.data.m_dDiaT[8] = NaN();
  s.data.m_dDistT[9] = HUGE_VAL;
  CRectBeam beam(&s.data, &s.factor, TRUE);
  EXPECT_TRUE(beam.GetRecordCheck().IsAccepted()) << Utf8(ReasonOf(beam));
}

// No record, or no material record, is the reason itself.
TEST(RectBeamRecordCheck, MissingRecordsAreNamed) {
  CConcData data;
  CFactor factor;
  CRectBeam noBasic(static_cast<CConcBasic*>(nullptr), TRUE);
  CRectBeam noData(nullptr, &factor, TRUE);
  CRectBeam noFactor(&data, nullptr, TRUE);
  EXPECT_REASON(noBasic, "단면 자료가 없음");
  EXPECT_REASON(noData, "단면 자료 또는 재료 자료가 없음");
  EXPECT_REASON(noFactor, "단면 자료 또는 재료 자료가 없음");
  for (CRectBeam* b : {&noBasic, &noData, &noFactor}) ExpectRefused(*b);
  // Nor does a summary into nothing fail.
  noBasic.MakeCheckOutput(static_cast<CStringArray*>(nullptr));
  noBasic.MakeCheckOutput(static_cast<CStdioFile*>(nullptr));
}

// A refused record writes every sheet with its title and reason, whatever
// the sheet would otherwise ask (a beam kind, a moment, a deep beam, the
// crack check with a positive Ms): kinds −1, 99 and 10⁹, and a NaN Ms.
TEST(RectBeamRecordCheck, ARefusedRecordSaysWhyInEveryOutput) {
  const long kinds[] = {-1, 99, 1000000000};
  for (long nKind : kinds) {
    CConcBasic r;
    MakeSingly(r);
    r.m_nTypeMember = nKind;
    CRectBeam b(&r, TRUE);
    const std::string line = b.GetRecordCheck().GetSheetLine().str();
    EXPECT_EQ(DesignSheet(b), "【 단철근보 : G1 】\n\n  " + line + "  \n\f\n") << nKind;
    EXPECT_EQ(DeepBeamSheet(b), "【 깊은 보 : G1 】\n\n  " + line + "  \n\f\n") << nKind;
  }
  CConcBasic r;
  MakeSingly(r);
  r.m_dMomentService = NaN();
  CRectBeam b(&r, TRUE);
  EXPECT_REASON(b, "Ms = NaN tonf.m : 유한한 값이 아님");
  const std::string line = b.GetRecordCheck().GetSheetLine().str();
  EXPECT_EQ(CrackSheet(b), "【 균열검토 : G1 】\n\n" + line + "\n\n\n\f\n");
  ExpectRefused(b);
}

// The ranges leave only divisors close to 0 that no range bounds below; a
// result they make not finite names them: a bar count of 1e-300 (the
// concrete around one bar, 2·dist·b/N), a user-table area of 1e-310 cm²
// (fs = Ms/((d − x/3)·As) = 2e6/(64 × 4e-310)). A demand too small for a
// finite safety factor has none, as the column check has it.
TEST(RectBeamRecordCheck, AnOverflowNamesTheInputBehindIt) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dEaT1[0] = 1e-300;
  CRectBeam count(&r, TRUE);
  EXPECT_REASON(count, "철근 개수 (인장측 1단 철근1) = 1.0e-300 : 계산 결과가 유한하지 않게 되는 값");
  ExpectRefused(count);

  CConcBasic t;
  MakeSingly(t);
  t.m_arrDiaArea.Add(CDPoint(25, 1e-310));
  t.m_arrDiaArea.Add(CDPoint(13, 1.267));
  CRectBeam area(&t, TRUE);
  EXPECT_REASON(area, "사용자 철근표 지름 25.000 mm의 단면적 = 1.0e-310 cm² : 계산 결과가 유한하지 않게 되는 값");
  ExpectRefused(area);

  CConcBasic m;
  MakeSingly(m);
  m.m_dMu = 1e-310;
  m.m_dVu = 1e-310;
  CRectBeam tiny(&m, TRUE);
  ASSERT_TRUE(tiny.GetRecordCheck().IsAccepted()) << Utf8(ReasonOf(tiny));
  EXPECT_EQ(tiny.IsOkMoment(), 1);
  EXPECT_EQ(tiny.GetSafeFactorMoment(), 0);
  EXPECT_EQ(tiny.GetSafeFactorShear(), 0);
}

// Beam A with Mu = 200 tonf·m: Mu/φ = 235.3 exceeds B²/(4A) = 0.425·fck·b·d²
// = 0.425 × 240 × 40 × 64² × 1e-5 = 167.1 tonf·m, so As,req has no real
// root. The required-steel part says so with its N.G and the used steel has
// no use ratio, in the text sheet and both worksheet forms, kgf and SI; it
// never prints a required area of 0.
TEST(RectBeamRecordCheck, NoRealRootIsSaidInEveryForm) {
  for (void (*make)(CConcBasic&) : {MakeSingly, MakeSinglySI}) {
    CConcBasic r;
    make(r);
    r.m_dMu = 200;
    CRectBeam b(&r, TRUE);
    ASSERT_TRUE(b.GetRecordCheck().IsAccepted());
    ASSERT_FALSE(b.IsFoundRebarRequired());
    const Outputs o = AllOutputs(b);
    for (const std::string* s : {&o.design, &o.designCells, &o.designFlowing}) {
      const std::string& text = *s;
      EXPECT_NE(text.find("────────── As² - fy  x d x As + ───  =  0 , As : 실근 없음 (단면 부족)   ∴ N.G"),
                std::string::npos)
          << Utf8(text);
      EXPECT_EQ(text.find("사용률"), std::string::npos) << Utf8(text);
      EXPECT_EQ(text.find("As =  0.000"), std::string::npos) << Utf8(text);
      EXPECT_NE(text.find("＊ 사용철근량 = "), std::string::npos) << Utf8(text);
    }
  }
  // With a root the lines stay as they were: 14.603 cm² and 20.268/14.603.
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  const std::string text = DesignSheet(b);
  EXPECT_NE(text.find("=  0 , As =  14.603 cm²"), std::string::npos) << Utf8(text);
  EXPECT_NE(text.find("(철근도심 : 6.000 cm) ,  [사용률 = 1.388]"), std::string::npos) << Utf8(text);
}

// No NaN or infinity reaches a getter, a safety factor or the summary over
// degenerate inputs, accepted or refused; no safety factor is negative.
TEST(RectBeamRecordCheck, DegenerateInputsGiveFiniteResults) {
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
                      for (Getter g : kGetters) ASSERT_TRUE(std::isfinite((beam.*g)()));
                      ASSERT_GE(beam.GetSafeFactorMoment(), 0);
                      ASSERT_GE(beam.GetSafeFactorShear(), 0);
                      CStringArray lines;
                      beam.MakeCheckOutput(&lines);
                      ASSERT_TRUE(lines.GetSize() == 8 || lines.GetSize() == 1);
                    }
  // Only the complete section with stirrup spacing and demands that are
  // not negative is computed: Mu, Vu and Ms each 0 or 30.
  EXPECT_EQ(nAccepted, 8 * 2);
}

// --- no realistic record is refused ---------------------------------------------

// The bars of the sweep: singly reinforced on one or two layers, doubly
// reinforced with yielding or elastic compression steel.
struct SweepBars {
  const char* name;
  long nKind;
  double dia[2][3], dist[2][3], ea[2][3];  // set 1 of tension, compression
  double dia2T0, ea2T0;                    // set 2 of tension layer 0
};

const SweepBars kSweepBars[] = {
    {"4 D25", MEMBER_BEAM_SINGLE, {{25, 0, 0}, {0, 0, 0}}, {{60, 0, 0}, {0, 0, 0}}, {{4, 0, 0}, {0, 0, 0}}, 0, 0},
    {"2 D22 + 2 D19, 3 D22",
     MEMBER_BEAM_1,
     {{22, 22, 0}, {0, 0, 0}},
     {{55, 115, 0}, {0, 0, 0}},
     {{2, 3, 0}, {0, 0, 0}},
     19,
     2},
    {"6 D25, 2 D19", MEMBER_BEAM_2, {{25, 0, 0}, {19, 0, 0}}, {{65, 0, 0}, {50, 0, 0}}, {{6, 0, 0}, {2, 0, 0}}, 0, 0},
    {"4 D25, 2 D16 and 2 D13",
     MEMBER_BEAM_2,
     {{25, 0, 0}, {16, 13, 0}},
     {{65, 0, 0}, {60, 110, 0}},
     {{4, 0, 0}, {2, 2, 0}},
     0,
     0},
};

// A record with only the fields its calculation reads, all others at the
// defaults of CConcBasic.
struct SweepCase {
  const SweepBars* bars;
  long nUnit, nCode;
  double B, H, dLength;  // mm; a deep section takes web bars
  long nCrack;           // -1 the crack check off, else the environment
  double fck, fy, Mu, Vu, dHaunch;
  double dDiaStirrup, dEaStirrup, dCtcStirrup;
};

void MakeSweepRecord(CConcBasic& r, const SweepCase& k) {
  const SweepBars& s = *k.bars;
  r.m_nTypeMember = s.nKind;
  r.m_nTypeUnit = k.nUnit;
  r.m_nDesignCode = k.nCode;
  r.m_dB = k.B;
  r.m_dH = k.H;
  r.m_dHaunch = k.dHaunch;
  r.m_dLength = k.dLength;
  r.m_dFck = k.fck;
  r.m_dFy = k.fy;
  r.m_dMu = k.Mu;
  r.m_dVu = k.Vu;
  for (int i = 0; i < 3; ++i) {
    r.m_dDiaT1[i] = s.dia[0][i];
    r.m_dDistT1[i] = s.dist[0][i];
    r.m_dEaT1[i] = s.ea[0][i];
    r.m_dDiaC1[i] = s.dia[1][i];
    r.m_dDistC1[i] = s.dist[1][i];
    r.m_dEaC1[i] = s.ea[1][i];
  }
  r.m_dDiaT2[0] = s.dia2T0;
  r.m_dEaT2[0] = s.ea2T0;
  r.m_dDiaStirrup = k.dDiaStirrup;
  r.m_dEaStirrup = k.dEaStirrup;
  r.m_dCtcStirrup = k.dCtcStirrup;
  if (r.IsDeepBeam()) {
    r.m_dDiaWebH = 13;
    r.m_dEaWebH = 2;
    r.m_dCtcWebH = 250;
  }
  if (k.nCrack < 0) {
    r.m_bCheckCrack = FALSE;
  } else {
    r.m_dMomentService = k.Mu > 0 ? 0.6 * k.Mu : 12;
    r.m_dEc = 15000 * std::sqrt(k.fck);
    r.m_nTypeCrackEnv = k.nCrack;
  }
}

// Realistic beams of both unit systems and design codes, singly and doubly
// reinforced, deep or not, with the crack check off or in each environment
// 0 to 8, over grades, loads (none, moderate, beyond the section), stirrups
// and haunches: none may be refused, and every safety factor is finite and
// not negative. The older record pair, with its material record holding
// only what the check reads, likewise.
TEST(RectBeamRecordCheck, NoRealisticRecordIsRefused) {
  const double geometry[][3] = {{400, 700, 0}, {300, 600, 7000}, {400, 1500, 3000}};  // B, H, Ln
  const double grades[][2] = {{210, 3000}, {240, 4000}, {270, 3500}, {350, 5000}, {400, 6000}};
  const double loads[][2] = {{0, 0}, {25, 18}, {200, 90}, {0.5, 0.3}};
  const double stirrups[][3] = {{0, 0, 0}, {0, 0, 300}, {10, 2, 150}, {13, 4, 100}};
  long nRun = 0;
  for (const SweepBars& bars : kSweepBars)
    for (long nUnit : {UNIT_KGF, UNIT_SI})
      for (long nCode : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED})
        for (const auto& g : geometry)
          for (long nCrack = -1; nCrack <= CRACK_ENV_WATER_TANK; ++nCrack)
            for (int v = 0; v < 20; ++v) {
              // Every grade with every load; the haunch and the stirrups
              // turn with the environment.
              const auto& grade = grades[v % 5];
              const auto& load = loads[v / 5];
              const auto& st = stirrups[(v + nCrack + 1) % 4];
              const double dHaunch = (v + nCrack) % 2 ? 150.0 : 0.0;
              const SweepCase k = {&bars,    nUnit,   nCode,   g[0],    g[1],  g[2],  nCrack, grade[0],
                                   grade[1], load[0], load[1], dHaunch, st[0], st[1], st[2]};
              CConcBasic r;
              MakeSweepRecord(r, k);
              CRectBeam beam(&r, TRUE);
              ++nRun;
              ASSERT_TRUE(beam.GetRecordCheck().IsAccepted())
                  << bars.name << ", unit " << nUnit << ", code " << nCode << ", B " << g[0] << ", crack " << nCrack
                  << ", variant " << v << ": " << Utf8(ReasonOf(beam));
              ASSERT_GE(beam.GetSafeFactorMoment(), 0);
              ASSERT_GE(beam.GetSafeFactorShear(), 0);
            }
  EXPECT_EQ(nRun, 4 * 2 * 2 * 3 * 10 * 20);

  // The older record: the demo's samples with the material record holding
  // only fck, fy, Es, φf and φv (and Ec where the crack check runs).
  for (void (*make)(CConcData&) :
       {older_beam_sections::MakeSingle, older_beam_sections::MakeDouble, older_beam_sections::MakeDeep}) {
    for (int bCrack = 0; bCrack < 2; ++bCrack) {
      CConcData d;
      make(d);
      if (!bCrack) d.m_dMomentService = 0;
      CFactor f;
      f.m_dFck = 240;
      f.m_dFy = 4000;
      f.m_dEs = 2000000;
      f.m_dPiF = 0.85;
      f.m_dPiV = 0.80;
      if (bCrack) f.m_dEc = 250000;
      CRectBeam beam(&d, &f, TRUE);
      EXPECT_TRUE(beam.GetRecordCheck().IsAccepted()) << d.m_strTitle.str() << ": " << Utf8(ReasonOf(beam));
    }
  }
}

}  // namespace
