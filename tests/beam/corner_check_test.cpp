// The frame-corner check against hand calculation: the diagonal R across
// the corner, the largest tensile stress, the required diagonal bars, the
// allowable stresses and the bars counted, and the records it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beam/Corner.h"
#include "model/ConcBasic.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"

namespace {

using corbel_corner_sections::AddHalfMainBars;
using corbel_corner_sections::MakeCorner;

// Corner K1 (a = 60, b = 50, Hb = 30, Ha = 20 cm; fy 4000: fsa = 1800).
//   haunched: R = √2·(Ha·Hb + Hb·a + Ha·b)/(Ha + Hb)
//               = √2·(600 + 1800 + 1000)/50 = 68·√2 = 96.166522 cm
//     ftmax = Mo·500000/(100·R²) = 20·500000/(100·9248) = 10.813149 kgf/cm²
//     Ag = Mo·200000/(R·fsa) = 4000000/(96.166522·1800) = 23.108065 cm²
//   plain: R = √(60² + 50²) = √6100 = 78.102497 cm
//     ftmax = 10000000/(100·6100) = 16.393443; Ag = 4000000/(78.102497·1800) = 28.452640
struct DiagonalCase {
  const char* name;
  double Hb, Ha, Mo;  // mm, mm, tonf·m
  double R, ftmax, Ag;
};
const DiagonalCase kDiagonalCases[] = {
    {"haunched, opening", 300, 200, 20, 96.166522, 10.813149, 23.108065},
    {"haunched, closing", 300, 200, -20, 96.166522, -10.813149, -23.108065},
    {"plain, opening", 0, 0, 20, 78.102497, 16.393443, 28.452640},
    {"plain, closing", 0, 0, -20, 78.102497, -16.393443, -28.452640},
    {"one haunch leg only counts as none", 300, 0, 20, 78.102497, 16.393443, 28.452640},
    {"the other leg only", 0, 200, 20, 78.102497, 16.393443, 28.452640},
};

TEST(CCornerCheck, DiagonalStressAndBarsByHand) {
  for (const DiagonalCase& c : kDiagonalCases) {
    CConcBasic r;
    MakeCorner(r);
    r.m_dChamferH = c.Hb;
    r.m_dChamferB = c.Ha;
    r.m_dMomentService = c.Mo;
    CCorner k(&r);
    EXPECT_TRUE(k.GetRecordCheck().IsAccepted()) << c.name;
    EXPECT_NEAR(k.m_dR, c.R, 5e-7) << c.name;
    EXPECT_NEAR(k.m_dFtMax, c.ftmax, 5e-7) << c.name;
    EXPECT_NEAR(k.m_dAg, c.Ag, 5e-7) << c.name;
  }
}

// A closing moment puts no tension on the inner corner: no diagonal bars
// are needed, and the bars provided pass whatever they are. The sign of Mo
// has its meaning (it opens or closes the corner), so ftmax and Ag keep
// it: the summary prints Ag = -20·200000/(96.166522·1800) = -23.108 cm².
TEST(CCornerCheck, ClosingMomentNeedsNoDiagonalBars) {
  CConcBasic r;
  MakeCorner(r);
  r.m_dMomentService = -20;
  r.m_dEaC1[0] = r.m_dEaC1[1] = 0;
  CCorner k(&r);
  corbel_corner_test::CCaptureFile f;
  k.MakeOutputCornerCheck(&f);
  EXPECT_NE(f.m_text.find("       ftmax = ─────  = ────────────  = -10.813 kgf/cm²\n"), std::string::npos);
  EXPECT_NE(f.m_text.find("보강 철근 불필요"), std::string::npos);
  EXPECT_EQ(f.m_text.find("보강 철근량 산정"), std::string::npos);
  CStringArray arr;
  k.MakeCheckOutput(&arr);
  ASSERT_EQ(arr.GetSize(), 5);
  EXPECT_EQ(arr.GetAt(2), "   As Req = -23.108 cm²");
  EXPECT_EQ(arr.GetAt(3), "   As Use = 0.000 cm² ≥ -23.108 cm²");
  EXPECT_EQ(arr.GetAt(4), "                              ∴ O.K");
}

// fsa: 1500 from fy 3000, 1750 from 3500, 1800 from 4000 (kgf/cm²); the
// mark is 'H' only above 3000.
TEST(CCornerCheck, AllowableSteelStressAndMarkByYieldStrength) {
  const struct {
    double fy, fsa;
    char mark;
  } cases[] = {{3000, 1500, 'D'}, {3499, 1500, 'H'}, {3500, 1750, 'H'},
               {3600, 1750, 'H'}, {4000, 1800, 'H'}, {5000, 1800, 'H'}};
  for (const auto& c : cases) {
    CConcBasic r;
    MakeCorner(r);
    r.m_dFy = c.fy;
    CCorner k(&r);
    EXPECT_EQ(k.m_dFsa, c.fsa) << c.fy;
    EXPECT_EQ(k.m_cRebarMark, c.mark) << c.fy;
  }
}

// fck 240: kgf υca = 0.25·√240 = 3.872983; SI υca = 0.8·√24 = 3.919184
// (0.08·√24 MPa); SI, revised code: fta = 0.13·√24 MPa = 0.636867 MPa =
// 6.368673 kgf/cm². kgf display keeps fta 0 under either code.
TEST(CCornerCheck, AllowableConcreteStressByUnitAndCode) {
  const struct {
    long unit, code;
    double vca, fta;
  } cases[] = {{UNIT_KGF, DESIGN_CODE_BASE, 3.872983, 0},
               {UNIT_KGF, DESIGN_CODE_REVISED, 3.872983, 0},
               {UNIT_SI, DESIGN_CODE_BASE, 3.919184, 0},
               {UNIT_SI, DESIGN_CODE_REVISED, 3.919184, 6.368673}};
  for (const auto& c : cases) {
    CConcBasic r(c.unit, c.code);
    MakeCorner(r);
    CCorner k(&r);
    EXPECT_NEAR(k.m_dVca, c.vca, 5e-7) << c.unit << c.code;
    EXPECT_NEAR(k.m_dFta, c.fta, 5e-7) << c.unit << c.code;
  }
}

// Corner bars 5 H22 + 3 H19 = 5·3.871 + 3·2.865 = 27.950 cm². Main bars
// H25 × 4 (set 1) and H22 × 2 (set 2) in all three layers:
// 3·(4·5.067 + 2·3.871) = 3·(20.268 + 7.742) = 84.030 cm², counted only
// with the half-main flag; slots 6 to 9 stay empty.
TEST(CCornerCheck, CornerAndMainBarAreas) {
  for (BOOL bHalf : {FALSE, TRUE}) {
    CConcBasic r;
    MakeCorner(r);
    r.m_bCornerHalfMain = bHalf;
    for (int i = 0; i < 3; ++i) {
      r.m_dDiaT1[i] = 25;
      r.m_dEaT1[i] = 4;
      r.m_dDiaT2[i] = 22;
      r.m_dEaT2[i] = 2;
    }
    CCorner k(&r);
    EXPECT_NEAR(k.m_dAsCorner, 27.950, 1e-9);
    EXPECT_NEAR(k.m_dAsMain, bHalf ? 84.030 : 0, 1e-9);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(k.m_dDiaMain[i], i % 2 ? 22 : 25);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(k.m_dDiaMain[i] + k.m_dEaMain[i], 0);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(k.m_dDiaCorner[i] + k.m_dEaCorner[i], 0);
  }
}

// Records the corner cannot compute: member heights of 0 (R = 0 divided
// Mo), fy below 3000 (no allowable steel stress), values not finite,
// unknown bars, an unknown unit word. Every result is 0, the summary holds
// the refusal line alone and the sheet the title and that line.
TEST(CCornerCheck, RefusedRecords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    void (*spoil)(CConcBasic&, double, double);
  } cases[] = {
      {"both heights 0", [](CConcBasic& r, double, double) { r.m_dH = r.m_dB = 0; }},
      {"height a 0", [](CConcBasic& r, double, double) { r.m_dH = 0; }},
      // kept
      {"fy 2400", [](CConcBasic& r, double, double) { r.m_dFy = 2400; }},
      {"fy 2999.9", [](CConcBasic& r, double, double) { r.m_dFy = 2999.9; }},
      {"fck NaN", [](CConcBasic& r, double n, double) { r.m_dFck = n; }},
      {"Mo infinite", [](CConcBasic& r, double, double i) { r.m_dMomentService = i; }},
      {"haunch negative", [](CConcBasic& r, double, double) { r.m_dChamferB = -10; }},
      {"corner bar of unknown diameter", [](CConcBasic& r, double, double) { r.m_dDiaC1[1] = 23; }},
      {"corner bars without a diameter", [](CConcBasic& r, double, double) { r.m_dDiaC1[1] = 0; }},
      {"unit word 2", [](CConcBasic& r, double, double) { r.m_nTypeUnit = 2; }},
      {"Mo too large for the arithmetic", [](CConcBasic& r, double, double) { r.m_dMomentService = 1e305; }},
      {"corner bars too many for the arithmetic", [](CConcBasic& r, double, double) { r.m_dEaC1[0] = 1e308; }},
  };
  for (const auto& c : cases) {
    CConcBasic r;
    MakeCorner(r);
    c.spoil(r, nan, inf);
    CCorner k(&r);
    ASSERT_FALSE(k.GetRecordCheck().IsAccepted()) << c.name;
    for (double v :
         {k.m_dFy, k.m_dFck, k.m_dVca, k.m_dFsa, k.m_dFta, k.m_dFtMax, k.m_dR, k.m_dAg, k.m_dAsCorner, k.m_dAsMain})
      EXPECT_EQ(v, 0) << c.name;

    CStringArray arr;
    arr.Add("earlier");
    k.MakeCheckOutput(&arr);
    ASSERT_EQ(arr.GetSize(), 1) << c.name;
    EXPECT_EQ(arr.GetAt(0), k.GetRecordCheck().GetSheetLine()) << c.name;
    EXPECT_NE(arr.GetAt(0).Find("N.G"), -1) << c.name;

    corbel_corner_test::CCaptureFile f;
    k.MakeOutputCornerCheck(&f);
    EXPECT_EQ(f.m_text, "【 우각부 보강설계 : K1 】\n\n" + k.GetRecordCheck().GetSheetLine().str() + "\n\n\f\n")
        << c.name;
  }
}

TEST(CCornerCheck, NoRecord) {
  CCorner k(nullptr);
  EXPECT_FALSE(k.GetRecordCheck().IsAccepted());
  CStringArray arr;
  k.MakeCheckOutput(&arr);
  ASSERT_EQ(arr.GetSize(), 1);
  corbel_corner_test::CCaptureFile f;
  k.MakeOutputCornerCheck(&f);
  EXPECT_NE(f.m_text.find("N.G"), std::string::npos);
}

// The results are those of the record the constructor read: a record
// changed afterwards changes neither the results nor the printed operands.
TEST(CCornerCheck, SheetPrintsWhatTheCheckUsed) {
  CConcBasic r;
  MakeCorner(r);
  CCorner k(&r);
  corbel_corner_test::CCaptureFile before, after;
  k.MakeOutputCornerCheck(&before);
  r.m_dH = 900;
  r.m_dMomentService = 5;
  r.m_bCornerHalfMain = TRUE;
  k.MakeOutputCornerCheck(&after);
  EXPECT_EQ(before.m_text, after.m_text);
}

// The ranges every check shares, each case with the reason it now gives
// and, in its comment, what it gave before: "passed" (accepted, summary
// O.K), "unnamed" (refused by a reason that named no field) or "kept".
struct CornerRangeCase {
  const char* name;
  void (*spoil)(CConcBasic&);
  const char* reason;
};
const CornerRangeCase kCornerRangeCases[] = {
    // passed: R = 5.7e298 cm, ftmax 0, a sheet without a verdict line
    {"b 1e300 mm", [](CConcBasic& r) { r.m_dB = 1e300; },
     "수평부재의 높이 b = 1.0e+300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // passed, as b
    {"a 1e300 mm", [](CConcBasic& r) { r.m_dH = 1e300; },
     "연직부재의 높이 a = 1.0e+300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // passed
    {"haunch Hb 1e300 mm", [](CConcBasic& r) { r.m_dChamferH = 1e300; },
     "연직방향의 헌치 Hb = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
    // passed
    {"fck 1e-300", [](CConcBasic& r) { r.m_dFck = 1e-300; },
     "콘크리트 설계강도 fck = 1.0e-300 kgf/cm² : 계산할 수 있는 범위(1 ~ 10000) 밖"},
    // passed
    {"1e9 corner bars", [](CConcBasic& r) { r.m_dEaC1[0] = 1e9; },
     "우각부 철근 (1단) 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
    // passed
    {"1e9 main bars counted by half",
     [](CConcBasic& r) {
       AddHalfMainBars(r);
       r.m_dEaT2[0] = 1e9;
     },
     "주철근 (1단 2열) 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
    // passed; a haunch leg is none (0) or a size of at least 1 mm, as the
    // column's chamfer legs in the same two fields
    {"haunch Ha 0.5 mm", [](CConcBasic& r) { r.m_dChamferB = 0.5; },
     "수평방향의 헌치 Ha = 0.500 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // unnamed
    {"Mo 1e305", [](CConcBasic& r) { r.m_dMomentService = 1e305; },
     "사용하중 모멘트 Mo = 1.0e+305 tonf.m : 크기가 1e+09를 넘음"},
    // passed
    {"fy 1e9", [](CConcBasic& r) { r.m_dFy = 1e9; },
     "철근 항복강도 fy = 1.0e+09 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
    // kept
    {"fy 2400", [](CConcBasic& r) { r.m_dFy = 2400; },
     "철근 항복강도 fy = 2400.000 kgf/cm² : 허용인장응력 fsa는 fy ≥ 3000 kgf/cm²에서만 정해짐"},
    // passed
    {"corner bar diameter 1e300 in an empty layer", [](CConcBasic& r) { r.m_dDiaC1[2] = 1e300; },
     "우각부 철근 (3단) 지름 = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
    // unnamed: an empty layer still looks its diameter up, and ∞·0 made
    // the area NaN
    {"user table area +∞ for an empty layer",
     [](CConcBasic& r) {
       CDPointArray t;
       t.Add(CDPoint(22, 3.871));
       t.Add(CDPoint(19, 2.865));
       t.Add(CDPoint(16, std::numeric_limits<double>::infinity()));
       r.SetDiaArea(t);
       r.m_dDiaC1[2] = 16;
     },
     "사용자 철근표 지름 16.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
    // passed, by the base code's υca; the code picks the allowable stress
    // in SI, and only 0 and 1 are codes
    {"SI, design code 2",
     [](CConcBasic& r) {
       r.m_nTypeUnit = UNIT_SI;
       r.m_nDesignCode = 2;
     },
     "설계기준 = 2 : 알 수 없는 값"},
};

TEST(CCornerCheck, RangesNameTheValue) {
  for (const CornerRangeCase& c : kCornerRangeCases) {
    CConcBasic r;
    MakeCorner(r);
    c.spoil(r);
    CCorner k(&r);
    ASSERT_FALSE(k.GetRecordCheck().IsAccepted()) << c.name;
    EXPECT_EQ(k.GetRecordCheck().GetReason().str(), c.reason)
        << c.name << ": " << Cp949ToUtf8(k.GetRecordCheck().GetReason().str()) << " | " << Cp949ToUtf8(c.reason);
    for (double v : {k.m_dFtMax, k.m_dR, k.m_dAg, k.m_dAsCorner, k.m_dAsMain}) EXPECT_EQ(v, 0) << c.name;
    CStringArray arr;
    k.MakeCheckOutput(&arr);
    ASSERT_EQ(arr.GetSize(), 1) << c.name;
    EXPECT_EQ(arr.GetAt(0), k.GetRecordCheck().GetSheetLine()) << c.name;
  }
}

// The limits are accepted: member heights of 1 mm and 10⁵ mm, haunch legs
// of 1 mm, Mo of ±10⁹ tonf·m, 1000 bars. The design code is not read in
// the kgf system, so a code 2 there gives the results of code 0.
TEST(CCornerCheck, RangeLimitsAreAccepted) {
  const struct {
    const char* name;
    void (*change)(CConcBasic&);
  } cases[] = {
      {"a 1 mm, b 1e5 mm", [](CConcBasic& r) { r.m_dH = 1, r.m_dB = 1e5; }},
      {"haunch legs 1 mm", [](CConcBasic& r) { r.m_dChamferH = r.m_dChamferB = 1; }},
      {"Mo 1e9", [](CConcBasic& r) { r.m_dMomentService = 1e9; }},
      {"Mo -1e9", [](CConcBasic& r) { r.m_dMomentService = -1e9; }},
      {"1000 corner bars", [](CConcBasic& r) { r.m_dEaC1[0] = 1000; }},
      {"main bars unread without the flag", [](CConcBasic& r) { r.m_dEaT1[0] = 1e9; }},
  };
  for (const auto& c : cases) {
    CConcBasic r;
    MakeCorner(r);
    c.change(r);
    CCorner k(&r);
    ASSERT_TRUE(k.GetRecordCheck().IsAccepted()) << c.name << ": " << Cp949ToUtf8(k.GetRecordCheck().GetReason().str());
    for (double v : {k.m_dFtMax, k.m_dR, k.m_dAg, k.m_dAsCorner, k.m_dAsMain}) EXPECT_TRUE(std::isfinite(v)) << c.name;
  }
  CConcBasic base, code2;
  MakeCorner(base);
  MakeCorner(code2);
  code2.m_nDesignCode = 2;
  CCorner k0(&base), k2(&code2);
  ASSERT_TRUE(k2.GetRecordCheck().IsAccepted());
  EXPECT_EQ(k2.m_dVca, k0.m_dVca);
  EXPECT_EQ(k2.m_dFta, 0);
  EXPECT_EQ(k2.m_dAg, k0.m_dAg);
}

}  // namespace
