// The balanced-load, nominal-strength, reduction-factor, axial and moment
// check and wall shear sections of the text sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"
#include "tests/column/sheet_test_util.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using namespace column_sheet_test;

std::vector<std::string> LinesOf(CConcBasic& r, long nForceIndex = -1) {
  CColumn c(&r, TRUE, 0, nForceIndex);
  SheetText(c);
  return SheetLines(c);
}

void Rectangle(CConcBasic& r) { column_sections::MakeRectangle(r); }
void Circle(CConcBasic& r) { column_sections::MakeCircle(r); }
void Wall(CConcBasic& r) { column_sections::MakeWall(r); }
// A rectangle with a rectangular void counts as hollow, not rectangular.
void HollowRectangle(CConcBasic& r) {
  column_sections::MakeRectangle(r);
  r.m_dHollowB = 200;
  r.m_dHollowH = 300;
}

// A solid rectangle bent about X prints its concrete force with the block's
// depth and width; every other zone (the rectangle bent about both axes,
// whose turned neutral axis cuts no a × B rectangle, a void, another
// outline) with its area, and the balanced section then joins the bar sums
// onto the same line.
TEST(CColumnSheetStrength, ConcreteForceByKind) {
  const struct {
    const char* name;
    void (*make)(CConcBasic&);
    bool bRect;
  } cases[] = {
      {"rectangle bent about X", MakeUniaxial, true},
      {"rectangle bent about both axes", Rectangle, false},
      {"circle", Circle, false},
      {"hollow rectangle", HollowRectangle, false},
      {"wall", Wall, false},
  };
  for (const auto& k : cases) {
    CConcBasic r;
    k.make(r);
    const std::vector<std::string> l = LinesOf(r);
    const int nB = FindLine(l, "   cb = ");
    const int nU = FindLine(l, " - 반복시산법을 이용하여");
    ASSERT_GE(nB, 0) << k.name;
    ASSERT_GE(nU, 0) << k.name;
    const size_t nCount = k.bRect ? 4u : 3u;  // "x" between the terms of Cc
    for (int n : {nB + 1, nU + 1}) {
      size_t x = 0;
      for (size_t p = l[n].find(" x "); p != std::string::npos; p = l[n].find(" x ", p + 1)) ++x;
      EXPECT_EQ(x, nCount - 1) << k.name << ": " << Cp949ToUtf8(l[n]);
    }
    EXPECT_EQ(l[nB + 1].find("∑Csi") != std::string::npos, !k.bRect) << k.name;
    if (k.bRect) {
      EXPECT_EQ(l[nB + 2].find("∑Csi = "), 0u) << k.name;
    }
    EXPECT_EQ(l[nU + 2].find("∑Csi = "), 0u) << k.name;
  }
}

// A wall with its plastic centroid at mid-depth skips the centroid lines.
TEST(CColumnSheetStrength, WallPlasticCentroidOnlyOffCentre) {
  CConcBasic r;
  column_sections::MakeWall(r);
  EXPECT_FALSE(HasLine(LinesOf(r), "소성중심 계산"));
  r.m_dDiaC1[0] = 13;
  const std::vector<std::string> l = LinesOf(r);
  const int n = FindLine(l, " - 소성중심 계산");
  ASSERT_GE(n, 0);
  EXPECT_EQ(l[n + 5], " - 평형상태 계산");
}

// Under the base code a small axial load raises φ toward φf; the threshold
// is the smaller of φc·Pb and 0.1·fck·Ag (here 0.1 × 240 × 3000 kgf = 72
// tonf; Pb = 249.696 + 9.93 × (3500 - 204) - 9.93 × 4000 = 242.705 tonf).
// Both values print in the record's force unit.
TEST(CColumnSheetStrength, BaseCodeLowAxialLines) {
  CConcBasic r;
  column_sections::MakeWall(r);
  std::vector<std::string> l = LinesOf(r);
  int n = FindLine(l, "    ΦPn ＜ ΦPb");
  ASSERT_GE(n, 0) << Readable(l);
  EXPECT_EQ(l[n].find("    ΦPn ＜ ΦPb (= 169.894 tonf), 0.10 x fck x Ag (= 72.000 tonf)  →  Φ = "), 0u)
      << Cp949ToUtf8(l[n]);
  EXPECT_EQ(l[n + 1].find("       Φ = 0.85 - (0.85 - 0.70) x "), 0u);
  EXPECT_NE(l[n + 1].find(" /  72.000 = "), std::string::npos);

  r.m_nTypeUnit = UNIT_SI;
  l = LinesOf(r);
  n = FindLine(l, "    ΦPn ＜ ΦPb");
  EXPECT_EQ(l[n].find("    ΦPn ＜ ΦPb (= 1698.937 kN), 0.10 x fck x Ag (= 720.000 kN)"), 0u);

  // A large axial load: no transition lines.
  r.m_dPu = 200;
  EXPECT_FALSE(HasLine(LinesOf(r), "ΦPn ＜ ΦPb"));
}

// Under the revised code with a small axial load the net tensile strain has
// a minimum: 0.004 up to fy 4000 kgf/cm², 2εy above.
TEST(CColumnSheetStrength, RevisedCodeMinimumStrain) {
  const struct {
    double fy;
    const char* line;
  } cases[] = {
      {3000, "     최소허용변형률은 fy가 400 MPa 이하이므로 0.00400를 적용한다."},
      {4000, "     최소허용변형률은 fy가 400 MPa 이하이므로 0.00400를 적용한다."},
      {5000, "     최소허용변형률은 fy가 400 MPa를 초과하므로 0.00500를 적용한다."},
  };
  for (const auto& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_nDesignCode = DESIGN_CODE_REVISED;
    r.m_dFy = k.fy;
    r.m_dPu = 10;  // far below 0.1·fck·Ag, with a deep neutral axis
    r.m_dMux = 0.1;
    r.m_dMuy = 0;
    const std::vector<std::string> l = LinesOf(r);
    const int n = FindLine(l, "  → 계수축력이 0.10*fck*Ag보다 작으므로 εt는 최소허용변형률 이상이어야 한다.");
    ASSERT_GE(n, 0) << k.fy << "\n" << Readable(l);
    EXPECT_EQ(l[n + 1], k.line) << k.fy;
  }
}

// The axial verdict: a pull must reach as far as the demand, and a column
// that buckles under its load fails whatever its section carries.
TEST(CColumnSheetStrength, AxialVerdictUnderTensionAndBuckling) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dPu = -200;  // 10 D22 yield at 154.8 tonf
  r.m_dMux = 1;
  r.m_dMuy = 0;
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  std::vector<std::string> l = SheetLines(c);
  int n = FindLine(l, "    ΦPn = ");
  ASSERT_GE(n, 0);
  EXPECT_NE(l[n].find("   ＜  Pu = -200.000 tonf   ∴  N.G"), std::string::npos) << Cp949ToUtf8(l[n]);
  EXPECT_FALSE(c.IsOkAxial());

  CConcBasic s;
  column_sections::MakeRectangle(s);
  s.m_dMux = s.m_dMuy = 0;
  s.m_dEc = 250000;
  s.m_bSlenderness = TRUE;
  s.m_dLu = 30;  // Pc = π² × 4800/900 = 52.6 tonf < Pu/0.75
  s.m_dLc = 30;
  s.m_dKBraced = 1;
  CColumnForce* f = new CColumnForce;
  f->m_dPu = 100;
  f->m_dM1ns[0] = 5;
  f->m_dM2ns[0] = 10;
  f->m_dBetaDBraced[0] = 0.5;
  s.m_arrColumnForce.Add(f);
  l = LinesOf(s, 0);
  EXPECT_TRUE(HasLine(l, "      ※ ΦPc(= 36.847 tonf) ＜ Pu(= 100.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다."))
      << Readable(l);
  n = FindLine(l, "    ΦPn = ");
  ASSERT_GE(n, 0);
  EXPECT_EQ(l[n].substr(l[n].size() - 3), "N.G") << Cp949ToUtf8(l[n]);
  EXPECT_EQ(l[n + 1].substr(l[n + 1].size() - 3), "N.G") << Cp949ToUtf8(l[n + 1]);
}

// Only a wall with a shear force has the shear section.
TEST(CColumnSheetStrength, ShearSectionOnlyForWallsWithShear) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dVu = 20;
  EXPECT_FALSE(HasLine(LinesOf(r), "전단에 대한 검토"));
  CConcBasic w;
  column_sections::MakeWall(w);
  w.m_dVu = 0;
  EXPECT_FALSE(HasLine(LinesOf(w), "전단에 대한 검토"));
  w.m_dVu = 15;
  w.m_dHaunch = 150;
  w.m_nTypeUnit = UNIT_SI;
  EXPECT_TRUE(HasLine(LinesOf(w), "㉳ 전단에 대한 검토 (d = 240.00 mm)"));
}

// φVc = 0.8 × 0.53 (1 + 7.1 × 40/3000) √240 × 100 × 24 = 17.257 tonf; in
// SI 0.8 × 0.53/√10 × (1 + 0.071 × 400 000/300 000) × √24 × 1000 × 240 N
// (0.53/√10 = 0.1676), the same 172.570 kN. Vu
// between φVc/2 and φVc asks for the minimum shear steel 3.5 b s/fy =
// 2.625 cm²; two legs of D13 (2.534 cm²) fall short, three (3.801) do not.
TEST(CColumnSheetStrength, MinimumShearSteel) {
  const struct {
    double Vu, legs;
    long nUnit;
    std::vector<std::string> lines;
  } cases[] = {
      {15,
       2,
       UNIT_KGF,
       {"     ΦVc = 0.80 x 0.53 x (1 + 0.0071 x 13.333) x √240.0 x 100.00 x 24.00 = 17.257 tonf",
        "     ΦVc/2 ＜ Vu (= 15.000 tonf) , 최소 전단철근 보강.",
        "      Av_req = 3.5 x 100.00 x 30.00 / 4000 = 2.625 cm²",
        "      Av_use = H13 - 2.0 EA = 2.534 cm²   ∴ 최소 전단철근 부족"}},
      {15,
       3,
       UNIT_SI,
       {"     ΦVc = 0.80 x 0.1676 x (1 + 0.071 x 1.333) x √24.0 x 1000.00 x 240.00 = 172.570 kN",
        "     ΦVc/2 ＜ Vu (= 150.000 kN) , 최소 전단철근 보강.",
        "      Av_req = 0.35 x 1000.00 x 300.00 / 400 = 262.500 mm²",
        "      Av_use = H13 - 3.0 EA = 380.100 mm²   ∴ O.K"}},
      {5,
       2,
       UNIT_KGF,
       {"     ΦVc = 0.80 x 0.53 x (1 + 0.0071 x 13.333) x √240.0 x 100.00 x 24.00 = 17.257 tonf",
        "     ΦVc/2 ≥ Vu (= 5.000 tonf) , 전단보강 불필요."}},
  };
  for (const auto& k : cases) {
    CConcBasic w(k.nUnit);
    column_sections::MakeWall(w);
    w.m_dVu = k.Vu;
    w.m_dEaStirrup = k.legs;
    w.m_bCheckMinShear = TRUE;
    const std::vector<std::string> l = LinesOf(w);
    const int n = FindLine(l, "전단에 대한 검토");
    ASSERT_GE(n, 0);
    ASSERT_EQ(l.size(), n + 1 + k.lines.size()) << Readable(l);
    for (size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(l[n + 1 + i], k.lines[i]) << k.Vu << " " << i;
  }
}

// A wall without shear bars: where the concrete does not carry Vu, the
// area needed per unit of spacing ((60 − 17.257)·1000/(4000·24·0.8) =
// 0.557 cm²/cm; in SI (600 − 172.570)·1000/(400·240·0.8) = 5.565 mm²/mm,
// with Vc = 0.53·(1 + 284/3000)·√240·2400 kgf = 215.712 kN), a line that
// says no bars are placed and fails, Vs = 0 and no spacing verdict; where
// the concrete carries Vu but the minimum is asked for (Vu 10 > φVc/2), the
// minimum per unit of spacing 3.5·100/4000 = 0.0875 cm²/cm (printed from the
// double just below it) and no bars.
TEST(CColumnSheetStrength, ShearWithoutShearBars) {
  const struct {
    double Vu;
    long nUnit;
    std::vector<std::string> lines;
  } cases[] = {
      {60,
       UNIT_KGF,
       {"     ΦVc = 0.80 x 0.53 x (1 + 0.0071 x 13.333) x √240.0 x 100.00 x 24.00 = 17.257 tonf",
        "         ＜  Vu (= 60.000 tonf) , 전단보강 필요.",
        "     Req Av/s =  (60.000 - 17.257) x 1000 / (4000.0 x 24.00 x 0.80) = 0.557 cm²/cm",
        "     Use Av =  전단철근 없음   ∴ N.G", "         Vs =  0.000 tonf",
        "     Vs Max =  2.12 x √240.0 x 100.00 x  24.00 =  78.823 tonf ≥   0.000 tonf    ∴ O.K",
        "       ΦVn =  0.80 x ( 21.571 +   0.000)      =   17.257 tonf ＜   60.000 tonf   ∴ N.G"}},
      {60,
       UNIT_SI,
       {"     ΦVc = 0.80 x 0.1676 x (1 + 0.071 x 1.333) x √24.0 x 1000.00 x 240.00 = 172.570 kN",
        "         ＜  Vu (= 600.000 kN) , 전단보강 필요.",
        "     Req Av/s =  (600.000 - 172.570) x 1000 / (400.0 x 240.00 x 0.80) = 5.565 mm²/mm",
        "     Use Av =  전단철근 없음   ∴ N.G", "         Vs =  0.000 kN",
        "     Vs Max =  0.6704 x √24.0 x 1000.00 x 240.00 = 788.230 kN ≥   0.000 kN    ∴ O.K",
        "       ΦVn =  0.80 x (215.712 +   0.000)      =  172.570 kN ＜  600.000 kN    ∴ N.G"}},
      {10,
       UNIT_KGF,
       {"     ΦVc = 0.80 x 0.53 x (1 + 0.0071 x 13.333) x √240.0 x 100.00 x 24.00 = 17.257 tonf",
        "     ΦVc/2 ＜ Vu (= 10.000 tonf) , 최소 전단철근 보강.", "      Av_req/s = 3.5 x 100.00 / 4000 = 0.087 cm²/cm",
        "      Av_use = 전단철근 없음   ∴ 최소 전단철근 부족"}},
  };
  for (const auto& k : cases) {
    CConcBasic w(k.nUnit);
    column_sections::MakeWall(w);
    w.m_dVu = k.Vu;
    w.m_dDiaStirrup = w.m_dEaStirrup = w.m_dCtcStirrup = 0;
    w.m_bCheckMinShear = TRUE;
    CColumn c(&w, TRUE, 0, -1);
    const std::string sheet = SheetText(c);
    const std::vector<std::string> l = SheetLines(c);
    const int n = FindLine(l, "전단에 대한 검토");
    ASSERT_GE(n, 0);
    ASSERT_EQ(l.size(), n + 1 + k.lines.size()) << Readable(l);
    for (size_t i = 0; i < k.lines.size(); ++i) EXPECT_EQ(l[n + 1 + i], k.lines[i]) << k.Vu << " " << i;
    const sheet_arithmetic::Report report = sheet_arithmetic::Check(sheet);
    EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << sheet_arithmetic::Describe(report);
  }
}

// Heavy stirrups: Vs above 1.06 √fck b d halves the spacing limit (d/4
// forms, 30 cm) and above 2.12 √fck b d exceeds its maximum.
TEST(CColumnSheetStrength, ShearSpacingHalvedAndVsOverItsMaximum) {
  CConcBasic w(UNIT_SI);
  column_sections::MakeWall(w);
  w.m_dVu = 20;
  w.m_dDiaStirrup = 22;
  w.m_dEaStirrup = 4;
  w.m_dCtcStirrup = 100;
  const std::vector<std::string> l = LinesOf(w);
  // Vs = 15.484 × 24 × 4000/10 = 148.646 tonf against 2.12 √240 × 100 × 24
  // = 78.823 tonf; in SI 2.12/√10 = 0.6704 on √24 × 1000 × 240 N.
  EXPECT_TRUE(HasLine(l, "     Vs Max =  0.6704 x √24.0 x 1000.00 x 240.00 = 788.230 kN ＜ 1486.464 kN    ∴ N.G"))
      << Readable(l);
  // s,max = min(d/2, 60 cm)/2 = 6 cm.
  EXPECT_TRUE(HasLine(l, "          s =   100.000 ＞ 60.000 (d/4, 300 mm 콘.설 7.3.4)                   ∴ N.G"));
}

// A record without any size cannot be calculated: its sheet is the title
// and the one line that names the first size missing, with no infinity or
// NaN anywhere.
TEST(CColumnSheetStrength, EmptyRecordPrintsOnlyNumbers) {
  for (long nType : {MEMBER_COLUMN_RECT, MEMBER_COLUMN_CIRCLE, MEMBER_WALL, MEMBER_COLUMN_ROUND}) {
    CConcBasic r(UNIT_KGF, DESIGN_CODE_REVISED);
    r.m_nTypeMember = nType;
    r.m_dVu = 1;
    r.m_bSlenderness = TRUE;
    r.m_arrColumnForce.Add(new CColumnForce);
    r.m_arrColumnForce.GetAt(0)->m_dM2ns[0] = 1;
    CColumn c(&r, TRUE, 1, 0);
    const std::string text = SheetText(c);
    ASSERT_EQ(c.m_arrOutput.GetSize(), 2) << nType;
    EXPECT_EQ(std::string(c.m_arrOutput.GetAt(0)), std::string(c.GetRecordCheck().GetSheetLine())) << nType;
    EXPECT_NE(std::string(c.GetRecordCheck().GetReason()).find("부재 종류"), std::string::npos) << nType;
    for (const char* bad : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(text.find(bad), std::string::npos) << nType << bad;
  }
}

}  // namespace
