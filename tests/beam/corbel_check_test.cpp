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
#include "tests/beam/corbel_corner_samples.h"

namespace {

using corbel_corner_test::CCaptureFile;
using corbel_corner_test::Lines;
using corbel_corner_test::MakeCorbel;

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
    for (double v : {c.GetValueMu(), c.GetValueAsReq(), c.GetValueAsMin(), c.GetValueAsUse(), c.GetValueAhReq(),
                     c.GetValueAhUse(), c.m_dAvf, c.m_dAf, c.m_dAn, c.m_dVnMax, c.m_dK1})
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

}  // namespace
