// The corbel check against hand calculation: forces, shear-friction,
// flexural and direct-tension steel, the main steel required and minimum,
// the ties; the two record forms; the verdicts at their limits, the
// corbels that fail as brackets and the records it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beam/Cobel.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"

namespace {

using corbel_corner_test::CCaptureFile;
using corbel_corner_test::Lines;
using corbel_corner_sections::MakeCorbel;

// Corbel BR1: b = 40, h = 60, a = 25, dist = 5 (so d = 55) cm, Vu = 60
// tonf, fck 270, fy 4000, φv 0.80, φf 0.85.
//   Nuc = 0.2·60 = 12 tonf
//   Mu  = (Vu·a + Nuc·dist)·0.01 = (1500 + 60)·0.01 = 15.6 tonf·m
//   Vn,max = min(0.2·270·40·55, 56·40·55)·0.001 = min(118.8, 123.2) = 118.8 tonf
//   Avf = Vu·1000/(fy·φv·1.4) = 60000/4480 = 13.392857 cm²
//   Af: A = fy²/(1.7·fck·b) = 16e6/18360 = 871.459695; Mu/φf = 1560000/0.85
//       = 1835294.12 kgf·cm; Af = (fy·d − √((fy·d)² − 4·A·Mu/φf))/(2·A)
//       = (220000 − √4.2002461e10)/1742.919 = (220000 − 204944.99)/1742.919
//       = 8.637796 cm²
//   An = Nuc·1000/(0.8·fy) = 12000/3200 = 3.75 cm²
//   As,req = larger of Af + An = 12.387796 and 2/3·Avf + An = 12.678571
//   As,min = 0.04·(270/4000)·40·55 = 5.94 cm²
//   As,use = 4·5.067 = 20.268; Ah,req = 0.5·(12.678571 − 3.75) = 4.464286
//   Ah,use = 1.267·2·3 = 7.602 cm²
// With a given moment Mu' = 25 tonf·m the span leaves Mu:
//   Mu = 25 + 12·5·0.01 = 25.6; Mu/φf = 3011764.71; √(4.84e10 − 4·871.4597·3011764.71)
//   = √3.7901474e10 = 194683.01; Af = (220000 − 194683.01)/1742.919 = 14.525624
//   As,req = Af + An = 18.275624 (flexure governs); Ah,req = 0.5·14.525624 = 7.262812
struct WorkedCase {
  const char* name;
  double MuGiven;
  double Mu, Avf, Af, An, AsReq, AhReq;
};
const WorkedCase kWorked[] = {
    {"shear friction governs", 0, 15.6, 13.392857, 8.637796, 3.75, 12.678571, 4.464286},
    {"given moment, flexure governs", 25, 25.6, 13.392857, 14.525624, 3.75, 18.275624, 7.262812},
    {"a negative given moment is none", -5, 15.6, 13.392857, 8.637796, 3.75, 12.678571, 4.464286},
};

TEST(CCobelCheck, WorkedCorbelByHand) {
  for (const WorkedCase& w : kWorked) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    d.m_dMu = w.MuGiven;
    CCobel c(&d, &f, UNIT_KGF, 0);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << w.name;
    EXPECT_NEAR(c.m_dNuc, 12, 1e-12) << w.name;
    EXPECT_NEAR(c.GetValueMu(), w.Mu, 1e-12) << w.name;
    EXPECT_NEAR(c.m_dVnMax, 118.8, 1e-9) << w.name;
    EXPECT_NEAR(c.m_dAvf, w.Avf, 5e-7) << w.name;
    EXPECT_NEAR(c.m_dAf, w.Af, 5e-7) << w.name;
    EXPECT_NEAR(c.m_dAn, w.An, 1e-12) << w.name;
    EXPECT_NEAR(c.GetValueAsReq(), w.AsReq, 5e-7) << w.name;
    EXPECT_NEAR(c.GetValueAsMin(), 5.94, 1e-9) << w.name;
    EXPECT_NEAR(c.GetValueAsUse(), 20.268, 1e-9) << w.name;
    EXPECT_NEAR(c.GetValueAhReq(), w.AhReq, 5e-7) << w.name;
    EXPECT_NEAR(c.GetValueAhUse(), 7.602, 1e-9) << w.name;
    EXPECT_EQ(c.IsOkMainRebar(), 1) << w.name;
    EXPECT_EQ(c.IsOkStirrupRebar(), 1) << w.name;
  }
}

// Both record forms give one calculation; the unit word changes no stored
// result; neither caller's record is changed.
TEST(CCobelCheck, RecordFormsAndUnitWordGiveOneResult) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  CCobel older(&d, &f, UNIT_SI, 1);
  EXPECT_EQ(d.m_nTypeUnit, UNIT_KGF);
  EXPECT_EQ(older.m_pConcData->m_nTypeUnit, UNIT_SI);
  CCobel kgf(&d, &f, UNIT_KGF, 0);
  CConcBasic b;
  MakeCorbel(b);
  CCobel newer(&b, 0);
  EXPECT_EQ(b.m_dB, 400);
  for (const CCobel* c : {&older, &newer}) {
    EXPECT_NEAR(c->GetValueMu(), kgf.GetValueMu(), 1e-12);
    EXPECT_NEAR(c->GetValueAsReq(), kgf.GetValueAsReq(), 1e-9);
    EXPECT_NEAR(c->GetValueAsMin(), kgf.GetValueAsMin(), 1e-9);
    EXPECT_NEAR(c->GetValueAsUse(), kgf.GetValueAsUse(), 1e-12);
    EXPECT_NEAR(c->GetValueAhReq(), kgf.GetValueAhReq(), 1e-9);
    EXPECT_NEAR(c->GetValueAhUse(), kgf.GetValueAhUse(), 1e-12);
    EXPECT_NEAR(c->m_dVnMax, kgf.m_dVnMax, 1e-9);
  }
  EXPECT_EQ(newer.m_pConcData->m_nTypeMember, DATA_CORBEL);
  EXPECT_EQ(newer.m_pConcData->m_dOuterDepth, 35);
}

// Vn,max: 0.2·fck·b·d below fck 280, 56·b·d above; equal at 280
// (0.2·280 = 56): 123.2 tonf for b = 40, d = 55; fck 300 keeps 123.2.
TEST(CCobelCheck, UpperLimitOfShearFriction) {
  const struct { double fck, VnMax; } cases[] = {{240, 105.6}, {270, 118.8}, {280, 123.2}, {300, 123.2}};
  for (const auto& k : cases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    f.m_dFck = k.fck;
    CCobel c(&d, &f, UNIT_KGF, 0);
    EXPECT_NEAR(c.m_dVnMax, k.VnMax, 1e-9) << k.fck;
  }
}

// A user bar table makes the areas provided exactly the areas required:
// the verdicts pass at equality. As,req of BR1 comes from the shear
// friction, which does not depend on the bars.
TEST(CCobelCheck, VerdictsPassAtEquality) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  CCobel first(&d, &f, UNIT_KGF, 0);
  CDPointArray table;
  table.Add(CDPoint(25, first.GetValueAsReq() / 4));
  table.Add(CDPoint(13, first.GetValueAhReq()));
  d.SetDiaArea(table);
  d.m_dEaTie = 1;
  d.m_dLayerTie = 1;
  CCobel c(&d, &f, UNIT_KGF, 0);
  ASSERT_EQ(c.GetValueAsReq(), first.GetValueAsReq());
  EXPECT_EQ(c.GetValueAsUse(), c.GetValueAsReq());
  EXPECT_EQ(c.GetValueAhUse(), c.GetValueAhReq());
  EXPECT_EQ(c.IsOkMainRebar(), 1);
  EXPECT_EQ(c.IsOkStirrupRebar(), 1);
}

// Vu = 10 tonf: As,req = 2/3·2.232143 + 0.625 = 2.113095, below As,min =
// 5.94; one D25 (5.067 cm²) meets As,req but not As,min.
TEST(CCobelCheck, MinimumSteelAloneFailsTheMainBars) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dVu = 10;
  d.m_dEaT[0] = 1;
  CCobel c(&d, &f, UNIT_KGF, 0);
  EXPECT_NEAR(c.GetValueAsReq(), 2.113095, 5e-7);
  EXPECT_EQ(c.IsOkMainRebar(), 0);
  EXPECT_EQ(c.IsOkStirrupRebar(), 1);
  CStringArray arr;
  c.MakeCheckOutput(&arr);
  EXPECT_EQ(arr.GetAt(2), "   As Use =    5.067 cm² ＜    5.940 cm²");
}

// A corbel that fails as a bracket fails both bar verdicts, however many
// bars it has, and its sheet and summary say so.
TEST(CCobelCheck, FailingBracketFailsEveryVerdict) {
  const struct {
    const char* name;
    void (*spoil)(CConcData&);
    const char* summary;  // the summary line that names the failure
  } cases[] = {
      {"φv·Vn,max below Vu", [](CConcData& d) { d.m_dVu = 100; }, "   ΦVn_max =   95.040 tonf ＜ Vu =  100.000 tonf"},
      {"a / d above 1", [](CConcData& d) { d.m_dLength = 60; }, "   a / d  =    1.091 ＞ 1 (Bracket조건 불만족)"},
      {"outer end too shallow", [](CConcData& d) { d.m_dOuterDepth = 20; },
       "   외단깊이 =   20.000 cm ＜ 0.5d =   27.500 cm"},
      {"no root for Af", [](CConcData& d) { d.m_dMu = 200; }, "   Af : d² ＜ 4 x Mu / (1.7 x fck x b x Φ) (단면 부족)"},
  };
  for (const auto& k : cases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    d.m_dEaT[0] = 12;  // 60.8 cm², ample
    d.m_dLayerTie = 12;
    k.spoil(d);
    CCobel c(&d, &f, UNIT_KGF, 0);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.name;
    EXPECT_EQ(c.IsOkMainRebar(), 0) << k.name;
    EXPECT_EQ(c.IsOkStirrupRebar(), 0) << k.name;
    EXPECT_TRUE(std::isfinite(c.GetValueAsReq()) && std::isfinite(c.GetValueAhReq())) << k.name;

    CStringArray arr;
    c.MakeCheckOutput(&arr);
    const std::vector<std::string> lines = Lines(arr);
    EXPECT_EQ(lines[0], " * 브래킷 검토") << k.name;
    EXPECT_EQ(lines[1], k.summary) << k.name;
    EXPECT_EQ(corbel_corner_test::Find(lines, "O.K"), -1) << corbel_corner_test::Readable(lines);

    CCaptureFile file;
    c.MakeOutputCobel(&file, TRUE);
    const std::vector<std::string> sheet = Lines(c.m_arrOutput);
    const int nAs = corbel_corner_test::Find(sheet, "       Use As ", corbel_corner_test::Find(sheet, "Use As  =") + 1);
    const int nAh = corbel_corner_test::Find(sheet, "     ▶ 사용철근량");
    ASSERT_GE(nAs, 0);
    ASSERT_GE(nAh, 0);
    EXPECT_NE(sheet[nAs].find("∴ N.G"), std::string::npos) << k.name;
    EXPECT_NE(sheet[nAh].find("∴ N.G"), std::string::npos) << k.name;
  }
}

// a / d exactly 1 and an outer end of exactly 0.5·d still pass.
TEST(CCobelCheck, BracketLimitsPassAtEquality) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dLength = 55;
  d.m_dOuterDepth = 27.5;
  d.m_dEaT[0] = 12;
  CCobel c(&d, &f, UNIT_KGF, 0);
  EXPECT_EQ(c.IsOkMainRebar(), 1);
  CCaptureFile file;
  c.MakeOutputCobel(&file, FALSE);
  EXPECT_NE(file.m_text.find("    a / d (= 1.000) ≤ 1"), std::string::npos);
  EXPECT_NE(file.m_text.find("    지압면의 외단깊이  ≥ 0.5d , 27.500 cm ≥ 0.5 x 55.000 cm  ∴ O.K\n\n\n"),
            std::string::npos);
}

// Bars in layers 4 and 5 of an older record (slots 6 to 9) count in
// As,use and in the centroid: 4 D25 at 5 and 2 D25 at 15 give
// dist = (4·5 + 2·15)/6 = 8.333333 cm and As,use = 6·5.067 = 30.402 cm².
TEST(CCobelCheck, OlderRecordCountsEveryLayer) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dDiaT[8] = 25;
  d.m_dDistT[8] = 15;
  d.m_dEaT[8] = 2;
  CCobel c(&d, &f, UNIT_KGF, 0);
  EXPECT_NEAR(c.GetValueAsUse(), 30.402, 1e-9);
  EXPECT_NEAR(c.GetValueAsMin(), 0.04 * 0.0675 * 40 * (60 - 25.0 / 3), 1e-9);
}

// Degenerate but computable corbels: no tension bars (dist 0, d = h,
// As,use 0), no force. Nothing is NaN or infinite.
TEST(CCobelCheck, DegenerateCorbelsStayFinite) {
  const struct {
    const char* name;
    void (*change)(CConcData&);
    int okMain;
  } cases[] = {
      {"no tension bars", [](CConcData& d) { d.m_dEaT[0] = d.m_dDiaT[0] = d.m_dDistT[0] = 0; }, 0},
      {"no force", [](CConcData& d) { d.m_dVu = 0; }, 1},
      {"no ties", [](CConcData& d) { d.m_dDiaTie = d.m_dEaTie = d.m_dLayerTie = 0; }, 1},
  };
  for (const auto& k : cases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    k.change(d);
    CCobel c(&d, &f, UNIT_KGF, 0);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.name;
    for (double v : {c.GetValueMu(), c.GetValueAsReq(), c.GetValueAsMin(), c.GetValueAsUse(), c.GetValueAhReq(),
                     c.GetValueAhUse(), c.m_dAvf, c.m_dAf, c.m_dAn, c.m_dVnMax})
      EXPECT_TRUE(std::isfinite(v)) << k.name;
    EXPECT_EQ(c.IsOkMainRebar(), k.okMain) << k.name;
    CCaptureFile file;
    c.MakeOutputCobel(&file, TRUE);
    EXPECT_EQ(file.m_text.find("nan"), std::string::npos) << k.name;
    EXPECT_EQ(file.m_text.find("inf"), std::string::npos) << k.name;
  }
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dEaT[0] = 0;
  CCobel c(&d, &f, UNIT_KGF, 0);
  EXPECT_NEAR(c.GetValueAsMin(), 0.04 * 0.0675 * 40 * 60, 1e-9);  // d = h
}

// Records the corbel cannot compute are refused: every result 0, both
// verdicts 0, the summary one refusal line.
TEST(CCobelCheck, RefusedRecords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    void (*spoil)(CConcData&, CFactor&, double);
  } cases[] = {
      {"width 0", [](CConcData& d, CFactor&, double) { d.m_dB = 0; }},
      {"depth 0", [](CConcData& d, CFactor&, double) { d.m_dH = 0; }},
      {"bar at the depth", [](CConcData& d, CFactor&, double) { d.m_dDistT[0] = 60; }},
      {"bar without a distance", [](CConcData& d, CFactor&, double) { d.m_dDistT[0] = 0; }},
      {"fy 0", [](CConcData&, CFactor& f, double) { f.m_dFy = 0; }},
      {"fck NaN", [](CConcData&, CFactor& f, double n) { f.m_dFck = n; }},
      {"φv 0", [](CConcData&, CFactor& f, double) { f.m_dPiV = 0; }},
      {"φf above 1", [](CConcData&, CFactor& f, double) { f.m_dPiF = 1.2; }},
      {"Vu negative", [](CConcData& d, CFactor&, double) { d.m_dVu = -1; }},
      {"Vu NaN", [](CConcData& d, CFactor&, double n) { d.m_dVu = n; }},
      {"Mu' NaN", [](CConcData& d, CFactor&, double n) { d.m_dMu = n; }},
      {"Vu too large for the arithmetic", [](CConcData& d, CFactor&, double) { d.m_dVu = 1e306; }},
      {"tie of unknown diameter", [](CConcData& d, CFactor&, double) { d.m_dDiaTie = 14; }},
      {"bar missing from the user table",
       [](CConcData& d, CFactor&, double) {
         CDPointArray t;
         t.Add(CDPoint(13, 1.267));
         d.SetDiaArea(t);
       }},
  };
  for (const auto& k : cases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    k.spoil(d, f, nan);
    CCobel c(&d, &f, UNIT_KGF, 0);
    ASSERT_FALSE(c.GetRecordCheck().IsAccepted()) << k.name;
    for (double v :
         {c.GetValueMu(), c.GetValueAsReq(), c.GetValueAsMin(), c.GetValueAsUse(), c.GetValueAhReq(), c.GetValueAhUse(),
          c.m_dAvf, c.m_dAf, c.m_dAn, c.m_dVnMax, c.m_dK1, c.m_dFy, c.m_dFck, c.m_dPiV, c.m_dPiF})
      EXPECT_EQ(v, 0) << k.name;
    EXPECT_EQ(c.IsOkMainRebar(), 0) << k.name;
    EXPECT_EQ(c.IsOkStirrupRebar(), 0) << k.name;
    CStringArray arr;
    c.MakeCheckOutput(&arr);
    ASSERT_EQ(arr.GetSize(), 1) << k.name;
    EXPECT_EQ(arr.GetAt(0), c.GetRecordCheck().GetSheetLine()) << k.name;
  }
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  EXPECT_FALSE(CCobel(&d, &f, 3, 0).GetRecordCheck().IsAccepted());
  EXPECT_FALSE(CCobel(nullptr, &f, 0, 0).GetRecordCheck().IsAccepted());
  EXPECT_FALSE(CCobel(static_cast<CConcBasic*>(nullptr), 0).GetRecordCheck().IsAccepted());
}

// The ranges every check shares, each case with the reason it now gives
// (values beyond 10⁶ or below 10⁻⁶ in exponent form) and, in its comment,
// what it gave before: "passed" (accepted, both verdicts O.K), "accepted"
// (finite but meaningless results), "unnamed" (refused by a reason that
// named no field) or "kept" (the same refusal).
struct RangeCase {
  const char* name;
  void (*spoil)(CConcData&, CFactor&);
  const char* reason;
};
const RangeCase kOlderRangeCases[] = {
    // accepted, the ties O.K
    {"width 1e300 cm", [](CConcData& d, CFactor&) { d.m_dB = 1e300; },
     "브래킷 폭 b = 1.0e+300 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
    // passed
    {"fy 1e9", [](CConcData&, CFactor& f) { f.m_dFy = 1e9; },
     "철근 항복강도 fy = 1.0e+09 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // passed
    {"1e9 bars", [](CConcData& d, CFactor&) { d.m_dEaT[0] = 1e9; },
     "인장철근 (1단 1열) 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
    // passed
    {"1e9 tie legs", [](CConcData& d, CFactor&) { d.m_dEaTie = 1e9; },
     "폐쇄 스터럽,띠철근 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
    // passed
    {"1e9 tie layers", [](CConcData& d, CFactor&) { d.m_dLayerTie = 1e9; },
     "폐쇄 스터럽,띠철근 단수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
    // accepted, N.G
    {"fck 1e-300", [](CConcData&, CFactor& f) { f.m_dFck = 1e-300; },
     "콘크리트 설계강도 fck = 1.0e-300 kgf/cm² : 계산할 수 있는 범위(1 ~ 10000) 밖"},
    // accepted, N.G
    {"shear span 1e5 cm", [](CConcData& d, CFactor&) { d.m_dLength = 1e5; },
     "전단경간 a = 100000.000 cm : 계산할 수 있는 범위(0 ~ 10000) 밖"},
    // unnamed
    {"Vu 1e306", [](CConcData& d, CFactor&) { d.m_dVu = 1e306; }, "수직력 Vu = 1.0e+306 tonf : 크기가 1e+09를 넘음"},
    // passed
    {"Mu' -2e9", [](CConcData& d, CFactor&) { d.m_dMu = -2e9; },
     "계수 모멘트 Mu' = -2.0e+09 tonf.m : 크기가 1e+09를 넘음"},
    // passed
    {"bar diameter 1e300 in an empty slot", [](CConcData& d, CFactor&) { d.m_dDiaT[3] = 1e300; },
     "인장철근 (2단 2열) 지름 = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
    // unnamed
    {"distance NaN in an empty slot", [](CConcData& d, CFactor&) { d.m_dDistT[1] = std::nan(""); },
     "인장철근 (1단 2열) 위치 = NaN cm : 유한한 값이 아님"},
    // kept
    {"bars at the depth", [](CConcData& d, CFactor&) { d.m_dDistT[0] = 60; },
     "인장철근 (1단 1열) 위치 = 60.000 cm : 철근이 단면 밖에 있음"},
    // unnamed
    {"user table area +∞ for the bars",
     [](CConcData& d, CFactor&) {
       CDPointArray t;
       t.Add(CDPoint(25, std::numeric_limits<double>::infinity()));
       t.Add(CDPoint(13, 1.267));
       d.SetDiaArea(t);
     },
     "사용자 철근표 지름 25.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
    // unnamed: an empty slot still looks its diameter up, and ∞·0 made
    // As,use NaN
    {"user table area +∞ for an empty slot",
     [](CConcData& d, CFactor&) {
       CDPointArray t;
       t.Add(CDPoint(25, 5.067));
       t.Add(CDPoint(13, 1.267));
       t.Add(CDPoint(22, std::numeric_limits<double>::infinity()));
       d.SetDiaArea(t);
       d.m_dDiaT[1] = 22;
     },
     "사용자 철근표 지름 22.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
    // passed
    {"user table area 2000 cm² for the ties",
     [](CConcData& d, CFactor&) {
       CDPointArray t;
       t.Add(CDPoint(25, 5.067));
       t.Add(CDPoint(13, 2000));
       d.SetDiaArea(t);
     },
     "사용자 철근표 지름 13.000 mm의 단면적 = 2000.000 cm² : 허용 범위(0 초과 1000 이하) 밖"},
    // accepted before: Avf = 60·1000/(4000·1e-310·1.4) = 1.07e311 ran past
    // the largest double; below 0.01 no factor is computed with
    {"φv 1e-310", [](CConcData&, CFactor& f) { f.m_dPiV = 1e-310; },
     "강도감소계수 Φv = 1.0e-310 : 계산할 수 있는 범위(0.01 ~ 1) 밖"},
    {"φv 0.009", [](CConcData&, CFactor& f) { f.m_dPiV = 0.009; },
     "강도감소계수 Φv = 0.009 : 계산할 수 있는 범위(0.01 ~ 1) 밖"},
    // kept: the bracket carries a downward force
    {"Vu -200", [](CConcData& d, CFactor&) { d.m_dVu = -200; }, "수직력 Vu = -200.000 tonf : 음수일 수 없음"},
};

// The newer record is judged in its own mm, before the copy turns them
// into cm.
struct BasicRangeCase {
  const char* name;
  void (*spoil)(CConcBasic&);
  const char* reason;
};
const BasicRangeCase kNewerRangeCases[] = {
    // accepted, the ties O.K
    {"width 1e300 mm", [](CConcBasic& r) { r.m_dB = 1e300; },
     "브래킷 폭 b = 1.0e+300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // refused for the bars at 5 cm, beyond the depth
    {"depth 0.5 mm", [](CConcBasic& r) { r.m_dH = 0.5; },
     "전면 높이 h = 0.500 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // passed
    {"outer-end depth 2e5 mm", [](CConcBasic& r) { r.m_dHollowH = 2e5; },
     "지압면의 외단깊이 = 200000.000 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
    // the same reason with the copy's 60.000 cm
    {"set 2 of layer 3 at the depth",
     [](CConcBasic& r) {
       r.m_dDiaT2[2] = 25;
       r.m_dEaT2[2] = 1;
       r.m_dDistT2[2] = 600;
     },
     "인장철근 (3단 2열) 위치 = 600.000 mm : 철근이 단면 밖에 있음"},
    // passed
    {"fy 1e9", [](CConcBasic& r) { r.m_dFy = 1e9; },
     "철근 항복강도 fy = 1.0e+09 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
};

void ExpectRefusedWith(const CCobel& c, const char* name, const char* reason) {
  ASSERT_FALSE(c.GetRecordCheck().IsAccepted()) << name;
  EXPECT_EQ(c.GetRecordCheck().GetReason().str(), reason)
      << name << ": " << Cp949ToUtf8(c.GetRecordCheck().GetReason().str()) << " | " << Cp949ToUtf8(reason);
  EXPECT_EQ(c.IsOkMainRebar(), 0) << name;
  EXPECT_EQ(c.IsOkStirrupRebar(), 0) << name;
  for (double v : {c.GetValueMu(), c.GetValueAsReq(), c.GetValueAsUse(), c.GetValueAhReq(), c.GetValueAhUse(), c.m_dAvf,
                   c.m_dFy, c.m_dPiV})
    EXPECT_EQ(v, 0) << name;
}

TEST(CCobelCheck, RangesNameTheValue) {
  for (const RangeCase& k : kOlderRangeCases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    k.spoil(d, f);
    ExpectRefusedWith(CCobel(&d, &f, UNIT_KGF, 0), k.name, k.reason);
  }
  for (const BasicRangeCase& k : kNewerRangeCases) {
    CConcBasic b;
    MakeCorbel(b);
    k.spoil(b);
    ExpectRefusedWith(CCobel(&b, 0), k.name, k.reason);
  }
}

// The limits themselves are accepted: BR1 with 1000 ties in 1000 layers, a
// shear span of 0, an empty slot at 10⁴ cm, Vu of 10⁹ tonf (which fails
// φv·Vn,max = 95.04 tonf, N.G) and the least φv, 0.01.
TEST(CCobelCheck, RangeLimitsAreAccepted) {
  const struct {
    const char* name;
    void (*change)(CConcData&, CFactor&);
    int okMain;
  } cases[] = {
      {"1000 ties in 1000 layers", [](CConcData& d, CFactor&) { d.m_dEaTie = d.m_dLayerTie = 1000; }, 1},
      {"shear span 0", [](CConcData& d, CFactor&) { d.m_dLength = 0; }, 1},
      {"empty slot at 1e4 cm", [](CConcData& d, CFactor&) { d.m_dDistT[1] = 1e4; }, 1},
      {"Vu 1e9 tonf", [](CConcData& d, CFactor&) { d.m_dVu = 1e9; }, 0},
      {"φv 0.01", [](CConcData&, CFactor& f) { f.m_dPiV = 0.01; }, 0},
  };
  for (const auto& k : cases) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    k.change(d, f);
    CCobel c(&d, &f, UNIT_KGF, 0);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.name << ": " << Cp949ToUtf8(c.GetRecordCheck().GetReason().str());
    EXPECT_EQ(c.IsOkMainRebar(), k.okMain) << k.name;
    for (double v : {c.GetValueAsReq(), c.GetValueAhReq(), c.GetValueAhUse(), c.m_dAvf})
      EXPECT_TRUE(std::isfinite(v)) << k.name;
  }
}

}  // namespace
