// The rebar-ratio and slender-column sections of the text sheet.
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

// The buffer entries from the rebar-ratio heading to the blank line that
// closes the section.
std::vector<std::string> RebarEntries(const CColumn& c) {
  std::vector<std::string> out;
  bool bIn = false;
  for (int i = 0; i < c.m_arrOutput.GetSize(); ++i) {
    const std::string s = c.m_arrOutput.GetAt(i).str();
    if (s.find("철근비 검토") != std::string::npos) bIn = true;
    if (!bIn) continue;
    if (s.find("평형하중 산정") != std::string::npos) break;
    out.push_back(s);
  }
  return out;
}

// A wall's bar layers are one entry each with its own line end: two bar
// sets joined by " + ", later layers under the first behind 45 blanks, the
// list ending at the first layer without bars.
TEST(CColumnSheetRebar, WallBarLayers) {
  CConcBasic r;
  column_sections::MakeWall(r);
  r.m_dFy = 3000;  // 'D' bars
  r.m_dDiaT2[0] = 13;
  r.m_dDistT2[0] = 60;
  r.m_dEaT2[0] = 3;
  r.m_dDiaT1[1] = 16;
  r.m_dDistT1[1] = 120;
  r.m_dEaT1[1] = 4;
  r.m_dDiaT1[2] = 16;  // no count: the list stops here
  r.m_dDistT1[2] = 180;
  r.m_dDiaC1[0] = 13;
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  const std::vector<std::string> e = RebarEntries(c);
  ASSERT_GE(e.size(), 7u) << Readable(e);
  EXPECT_EQ(e[0], "㉯ 철근비 검토");
  EXPECT_EQ(e[1], "\n");
  // As over all layers: 5 D16 + 3 D13 + 4 D16 = 21.675 cm², centroid
  // (13.731 × 60 + 7.944 × 120) / 21.675 = 82.0 mm.
  EXPECT_EQ(e[2], "    As  =  21.675 cm² (인장중심 =  8.20 cm), 1단 : D16- 5.0EA + D13- 3.0EA, d1 =  6.00 cm\n");
  EXPECT_EQ(e[3], std::string(45, ' ') + " 2단 : D16- 4.0EA, d1 = 12.00 cm\n");
  EXPECT_EQ(e[4], "    Asf =   6.335 cm² (압축중심 =  6.00 cm), 1단 : D13- 5.0EA, d1 =  6.00 cm\n");
  EXPECT_EQ(e[5].find("    ρmin (= 0.0015)"), 0u);
  EXPECT_EQ(e[6], "\n");
}

// With inner bars the area is outer + inner and the layers carry the ring's
// name; without them neither.
TEST(CColumnSheetRebar, ColumnRingsAndAreas) {
  CConcBasic r;
  column_sections::MakeHollowRounded(r);
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  std::vector<std::string> lines = SheetLines(c);
  int n = FindLine(lines, "철근비 검토");
  ASSERT_GE(n, 0);
  // Outer ring 2 × 4 + 2 × 6 + 4 × 2 = 28 H25, inner 2 × 3 + 2 × 5 + 4 = 20
  // H19; net area of the hollow rounded section 7742.478 cm².
  EXPECT_EQ(lines[n + 1], "    Ag = 7742.478 cm², Ast = 141.876 +  57.300 = 199.176 cm²,  Puse = 0.02573");
  EXPECT_EQ(lines[n + 2], "     - 외측1단 : H25 - 28EA (As= 141.876 cm²),  d1  =  7.000 cm");
  EXPECT_EQ(lines[n + 3], "     - 내측1단 : H19 - 20EA (As=  57.300 cm²),  d1' =  6.000 cm");
  EXPECT_EQ(lines[n + 4], "    ρmin (= 0.0100) ≤ ρuse (= 0.0257) ≤ ρmax (= 0.0800)  ∴ O.K");

  r.m_nTypeUnit = UNIT_SI;
  SheetText(c);
  lines = SheetLines(c);
  n = FindLine(lines, "철근비 검토");
  EXPECT_EQ(lines[n + 1], "    Ag = 774247.78 mm², Ast = 14187.60 + 5730.00 = 19917.60 mm²,  Puse = 0.02573");
  EXPECT_EQ(lines[n + 3], "     - 내측1단 : H19 - 20EA (As=5730.000 mm²),  d1' = 60.000 mm");
}

// A 100 × 200 section with bars of exactly 2 cm² (user bar table): 8 bars
// give ρ = 16/200, exactly the maximum 0.08, which passes; 10 bars exceed
// it; 4 bars in the 400 × 600 section fall below the minimum.
TEST(CColumnSheetRebar, RatioVerdictAtItsLimits) {
  struct RatioCase {
    double B, H, nSide;
    const char* verdict;
  } cases[] = {
      {100, 200, 3, "    ρmin (= 0.0100) ≤ ρuse (= 0.0800) ≤ ρmax (= 0.0800)  ∴ O.K"},
      {100, 200, 4, "    ρuse (= 0.1000) ＞ ρmax (= 0.0800) → 최대철근비 초과  ∴ N.G"},
      {400, 600, 2, "    ρuse (= 0.0033) ＜ ρmin (= 0.0100) → 최소철근비 미달  ∴ N.G"},
  };
  for (const RatioCase& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_dB = k.B;
    r.m_dH = k.H;
    r.m_dDistT1[0] = 25;  // D22 25 mm apart on the 50 mm bar line of the 100 edge
    r.m_dEaT1[0] = k.nSide == 2 ? 2 : 3;
    r.m_dEaOuterSide[0] = k.nSide;
    r.m_dPu = 10;
    r.m_dMux = 1;
    r.m_dMuy = 0;
    CDPointArray table;
    table.Add(CDPoint(22, 2.0));
    r.SetDiaArea(table);
    CColumn c(&r, TRUE, 0, -1);
    SheetText(c);
    EXPECT_TRUE(HasLine(SheetLines(c), k.verdict)) << Readable(RebarEntries(c));
  }
}

TEST(CColumnSheetRebar, ModeLines) {
  // Mode 1: ρmin from the effective area, here Ag/2 = 1200 cm².
  CConcBasic r;
  column_sections::MakeRectangle(r);
  CColumn c1(&r, TRUE, 1, -1);
  SheetText(c1);
  EXPECT_TRUE(HasLine(SheetLines(c1),
                      "    ρmin = 0.010 x Aeff / Ag , Aeff = Pu / {Ψ0.80(0.85*fck+0.01*fy)} = 1200.000 cm² ≥ ½Ag"));
  EXPECT_FALSE(HasLine(SheetLines(c1), "아치리브"));

  // Mode 3 on a wall: at least 6 cm² on each face; 5 D16 (9.93 cm²) pass,
  // 4 D13 (5.068 cm²) do not.
  CConcBasic w;
  column_sections::MakeWall(w);
  CColumn c3(&w, TRUE, 3, -1);
  SheetText(c3);
  EXPECT_TRUE(
      HasLine(SheetLines(c3), "    아치리브 : 각각의 아치리브 폭당 6cm² 이상  ∴ O.K 『도로교설계기준 4.13.5,(1)』"));
  EXPECT_FALSE(HasLine(SheetLines(c3), "Aeff"));
  w.m_dDiaC1[0] = 13;
  w.m_dEaC1[0] = 4;
  SheetText(c3);
  EXPECT_TRUE(
      HasLine(SheetLines(c3), "    아치리브 : 각각의 아치리브 폭당 6cm² 이상  ∴ N.G 『도로교설계기준 4.13.5,(1)』"));
}

// --- slender columns ---------------------------------------------------------

// A slender case: the fixture (MakeSlender) as the setup leaves it, and the
// blocks of sheet lines it prints in order, each found by its first line.
struct SlenderCase {
  const char* name;
  void (*setup)(CConcBasic&, CColumnForce&);
  std::vector<std::vector<std::string>> blocks;
  BOOL bStops;     // the rebar heading follows the last block
  BOOL bUnstable;  // the column cannot stand: its axial check and ΦPn line fail
};

// The case's sheet holds its blocks; every formula line of it gives its
// printed result from its printed operands.
void ExpectSlenderSheet(const SlenderCase& k) {
  CConcBasic r;
  CColumnForce* f = MakeSlender(r);
  k.setup(r, *f);
  CColumn c(&r, TRUE, 0, 0);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.name;
  const std::string sheet = SheetText(c);
  const std::vector<std::string> l = SheetLines(c);
  int n = 0;
  for (const std::vector<std::string>& block : k.blocks) {
    n = FindLine(l, block[0].c_str(), n);
    ASSERT_GE(n, 0) << k.name << ": " << Cp949ToUtf8(block[0]) << "\n" << Readable(l);
    for (const std::string& line : block) {
      ASSERT_LT(n, static_cast<int>(l.size())) << k.name;
      EXPECT_EQ(l[n], line) << k.name << "\n" << Readable(l);
      ++n;
    }
  }
  if (k.bStops) {
    ASSERT_LT(n, static_cast<int>(l.size())) << k.name;
    EXPECT_NE(l[n].find("철근비 검토"), std::string::npos) << k.name << "\n" << Readable(l);
  }
  if (k.bUnstable) {
    EXPECT_FALSE(c.IsOkAxial()) << k.name;
    const int nAxial = FindLine(l, "    ΦPn = ");
    ASSERT_GE(nAxial, 0) << k.name;
    EXPECT_NE(l[nAxial].find("∴  N.G"), std::string::npos) << k.name;
  }
  const sheet_arithmetic::Report report = sheet_arithmetic::Check(sheet);
  EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << k.name << "\n"
                                                                     << sheet_arithmetic::Describe(report);
}

// The braced, slender X direction worked out by hand: r = 0.6/√12 =
// 0.173 m, λ = 6/0.1732 = 34.641 > 34 - 12 × 0.5 = 28; EI = 4 × 250000 ×
// 0.0072/1.5 = 4800, Pc = π² × 4800/36 = 1315.947 tonf; Cm = 0.8, δns =
// 0.8/(1 - 400/(0.75 × 1315.947)) = 1.345; Pu·emin = 400 × 0.033 = 13.2 <
// M2 = 20, so Mc = 1.345 × 20 = 26.904 tonf·m.
TEST(CColumnSheetSlender, BracedDirectionByHand) {
  CConcBasic r;
  MakeSlender(r);
  CColumn c(&r, TRUE, 0, 0);
  SheetText(c);
  const std::vector<std::string> l = SheetLines(c);
  const int n = FindLine(l, "압축부재의 장주효과");
  ASSERT_EQ(n, FindLine(l, "㉯ 압축부재의 장주효과")) << Readable(l);
  EXPECT_EQ(l[n], "㉯ 압축부재의 장주효과");  // one direction: no suffix
  const char* expected[] = {
      "  ㉠ 층 안정지수 산정",
      "      Q = ∑Pu*Δ / (Vu*Lc)",
      "        층전단력(Vu)이 없으므로 Q = 0 으로 한다.",
      "        = 0.000  ≤ 0.05 : 횡구속 구조물",
      "      여기서, ∑Pu : 층전체의 수직하중",
      "                Δ : 층상단의 상대변위",
      "                Vu : 층전단력",
      "                Lc : 절점을 중심으로 측정된 기둥의 길이(= 6.500 m)",
      "  ㉡ 세장비 검토",
      "      횡구속된 압축부재이므로, k = 1.00",
      "      세장비 λ = k × Lu/r ≤ 34 - 12 (M1/M2)",
      "                = 1.000 × 6.000 / 0.173",
      "                = 34.641 ＞ 28.000  ∴ 장주",
      "      여기서,  M1,M2 : 기둥 양끝단 모멘트 (M1=10.000 , M2=20.000)",
      "               M1/M2의 값이 단일곡률일 때(+), 이중곡률일 때(-)",
      "               M1/M2 ≥ -0.5 = 0.500",
      "               r = √(I/A) = 0.173 : 부재단면의 최소회전반경",
      "               Lu : 압축부재의 비지지길이(= 6.000 m)",
      "  ㉢ 임계하중(Pc) 산정",
      "      Pc = π²EI / (k×Lu)²",
      "         = π²× 4800.000 / (1.000 × 6.000)²",
      "         = 1315.947 tonf",
      "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 4800.000 tonf·m²",
      "              βd = 최대장기지속계수축력 / 전체계수축력 = 200.000 / 400.000 = 0.500",
      "               Ec = 250000.00 kgf/cm²",
      "               Ig = 0.007200 m⁴, k : 유효길이계수",
      "  ㉣ 모멘트 확대계수 산정",
      "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0",
      "           = 0.800 / {1 - 400.000/(0.75 x 1315.947)}",
      "           = 1.345",
      "        Cm = 0.6 + 0.4(M1/M2) ≥ 0.4, 기둥양단사이에 횡하중이 있는 경우 Cm = 1.0",
      "  ㉤ 확대 모멘트 산정",
      "      Mc = δns x M2 = 1.345 x 20.000 = 26.904 tonf.m",
      "      M2min = Pu x (1.5 + 0.03h) = 13.200 tonf.m ≤ 20.000 tonf.m",
  };
  for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
    ASSERT_LT(n + 1 + i, l.size());
    EXPECT_EQ(l[n + 1 + i], expected[i]) << i;
  }
  // The section closes with a blank line; the load case keeps its flag.
  const int nNext = FindLine(l, "철근비 검토");
  EXPECT_EQ(nNext, n + 35);
  EXPECT_EQ(r.m_arrColumnForce.GetAt(0)->m_bSlender[0], 1);
}

// Both directions: two numbered sections with their direction, each with
// sub-numbers from ㉠; a braced direction that is not slender ends with its
// short-column verdict and no blank line.
TEST(CColumnSheetSlender, BothDirectionsNumberedApart) {
  CConcBasic r;
  CColumnForce* f = MakeSlender(r);
  f->m_dM1ns[1] = 1;
  f->m_dM2ns[1] = 2;
  r.m_dLu = 3;  // λ about X 17.3 (short); about Y 3/0.1155 = 26.0 (short)
  CColumn c(&r, TRUE, 0, 0);
  SheetText(c);
  const std::vector<std::string> l = SheetLines(c);
  const int nX = FindLine(l, "㉯ 압축부재의 장주효과 : X 방향");
  const int nY = FindLine(l, "㉰ 압축부재의 장주효과 : Y 방향");
  ASSERT_GE(nX, 0) << Readable(l);
  ASSERT_GT(nY, nX);
  EXPECT_EQ(l[nX + 1], "  ㉠ 층 안정지수 산정");
  EXPECT_EQ(l[nY + 1], "  ㉠ 층 안정지수 산정");
  EXPECT_EQ(l[nY - 1], "               Lu : 압축부재의 비지지길이(= 3.000 m)");
  EXPECT_TRUE(HasLine(l, "                = 17.321 ≤ 28.000  ∴ 단주"));
  // The buffer: the last slenderness line of X is followed by its "\n"
  // entry and then directly by the Y heading.
  for (int i = 0; i + 2 < c.m_arrOutput.GetSize(); ++i) {
    if (c.m_arrOutput.GetAt(i + 2) == "㉰ 압축부재의 장주효과 : Y 방향") {
      EXPECT_EQ(c.m_arrOutput.GetAt(i + 1), "\n");
      EXPECT_NE(c.m_arrOutput.GetAt(i), "\n");
    }
  }
  // The sections only print: a second sheet is the same.
  const std::string first = SheetText(c);
  EXPECT_EQ(SheetText(c), first);

  // Moments about Y of the other sign: the same two sections, each still
  // named by its direction.
  f->m_dM1ns[1] = -1;
  f->m_dM2ns[1] = -2;
  SheetText(c);
  const std::vector<std::string> lNegative = SheetLines(c);
  EXPECT_LT(r.m_dMuy, 0);
  EXPECT_GE(FindLine(lNegative, "㉯ 압축부재의 장주효과 : X 방향"), 0) << Readable(lNegative);
  EXPECT_GE(FindLine(lNegative, "㉰ 압축부재의 장주효과 : Y 방향"), 0) << Readable(lNegative);
}

// An unbraced direction with k from the stiffness ratios gets the
// effective-length subsection; without them the next subsection takes its
// number. δs by Pc prints the Pc subsection without its heading.
TEST(CColumnSheetSlender, UnbracedDirection) {
  CConcBasic r;
  MakeSlender(r);
  SetKByPsi(r);
  CColumn c(&r, TRUE, 0, 0);
  SheetText(c);
  std::vector<std::string> l = SheetLines(c);
  const int n = FindLine(l, "㉯ 압축부재의 장주효과");
  ASSERT_GE(n, 0);
  // Method 2 has no Q subsection.
  EXPECT_EQ(l[n + 1], "  ㉠ 유효길이 계수");
  // ∑(EI/L)column = 250000 × 0.0072/6.5 × 3 = 830.769; beam 250000 × 0.01/8
  // × 2 = 625; footing 1250; Ψt 1.329, Ψb 0.665, Ψm 0.997 < 2:
  // k = (20 - 0.997)/20 × √1.997 = 1.343.
  EXPECT_EQ(l[n + 3], "      ∑(EI/L)column = 250000.000 x 0.007 / 6.500 x 3EA = 830.769");
  EXPECT_EQ(l[n + 4], "      ∑(EI/L)beam   = 250000.000 x 0.010 / 8.000 x 2EA = 625.000");
  EXPECT_EQ(l[n + 5], "      ∑(EI/L)foot   = 250000.000 x 0.020 / 8.000 x 2EA = 1250.000");
  EXPECT_EQ(l[n + 6], "      상단의 강성도비 Ψt = ∑(EI/L)column / ∑(EI/L)beam = 1.329");
  EXPECT_EQ(l[n + 7], "      하단의 강성도비 Ψb = ∑(EI/L)column / ∑(EI/L)foot = 0.665");
  EXPECT_EQ(l[n + 8], "      평균   강성도비 Ψm = 1/2 (Ψt + Ψb)               = 0.997");
  EXPECT_EQ(l[n + 9], "      Ψm＜2 에 대하여,");
  EXPECT_EQ(l[n + 10], "       k = (20 - Ψm) / 20 x √(1 + Ψm) = 1.343");
  EXPECT_EQ(l[n + 11], "  ㉡ 세장비 검토");
  EXPECT_EQ(l[n + 12], "      횡구속이 없는 일단고정,타단자유의 압축부재이므로, k = 1.343");
  const int nDelta = FindLine(l, "  ㉢ 모멘트 확대계수 산정");
  ASSERT_GT(nDelta, n);
  EXPECT_EQ(l[nDelta + 1], "      만일, δs > 1.5 이면 δs = 1 / (1-Pu/0.75Pc) ≥ 1.0");
  EXPECT_EQ(l[nDelta + 2], "      δs = 1 / (1-Pu/0.75Pc) ≥ 1.0");
  const int nPc = FindLine(l, "      Pc = π²EI / (k×Lu)²");
  EXPECT_GT(nPc, nDelta);
  EXPECT_FALSE(HasLine(l, "임계하중(Pc) 산정"));
  EXPECT_TRUE(HasLine(l, "              βd = 최대계수 지속전단력 / 전체 계수전단력 = 0.500"));
  EXPECT_TRUE(HasLine(l, "  ㉣ 확대 모멘트 산정"));

  // k not from the ratios: the recalculation clears the load case's flag and
  // the slenderness check is subsection ㉠.
  ASSERT_TRUE(r.m_arrColumnForce.GetAt(0)->m_bKByPsi[0]);
  r.m_bKByPsi = FALSE;
  SheetText(c);
  EXPECT_FALSE(r.m_arrColumnForce.GetAt(0)->m_bKByPsi[0]);
  l = SheetLines(c);
  EXPECT_EQ(l[FindLine(l, "㉯ 압축부재의 장주효과") + 1], "  ㉠ 세장비 검토");
  EXPECT_FALSE(HasLine(l, "유효길이 계수"));
}

// A magnifier line prints the value its operands give; where that lies
// below 1.0 the floor follows it, and where the denominator is not positive
// under compression (Pu ≥ 0.75·Pc, or Q ≥ 1 where δs reads Q alone) an N.G
// names the bound and the section stops: no magnified moment exists. The
// fixture's X direction, by hand (Ig 0.0072 m⁴, r = 0.1732 m, EI = 4·Ec·Ig/1.5):
// A braced, Pu 100: Pc = π²·4800/36 = 1315.947, Cm/D = 0.8/(1 - 100/986.960)
//   = 0.890;
// B braced, Lu 18: Pc = π²·4800/324 = 146.216, 0.75·Pc = 109.662 < 400;
// C sway, δs by Q, Pu 200, Δ 0.4, Vu 10: Q = 200·0.4/(6.5·10) = 1.231;
// D the same by Q then Pc: k 2, Pc = π²·4800/144 = 328.987, δs = 1/(1 -
//   200/246.740) = 5.279;
// E sway, δs by Pc, Pu 400 > 0.75·328.987 = 246.740;
// F sway, δs by Q (Q = 400·0.01/65 = 0.062, δs = 1/0.938 = 1.066), Pu 400 >
//   246.740, lu/r = 34.641 below 35/√(400/648) = 44.546: no δns, yet the
//   column buckles;
// G sway, δs by Q, k 1, Lu 10, Ec 400 000, Pu 300, M1 −10: Cm = 0.4, Pc =
//   π²·7680/100 = 757.986, lu/r = 57.735 > 35/√(300/648) = 51.439, δns =
//   0.4/(1 - 300/568.489) = 0.847; Q = 300·0.001/65 = 0.005, δs = 1.005.
TEST(CColumnSheetSlender, MagnifierLinesGiveTheirValueOrTheirFailure) {
  const char* const kPcSway[] = {
      "      Pc = π²EI / (k×Lu)²",
      "         = π²× 4800.000 / (2.000 × 6.000)²",
      "         = 328.987 tonf",
  };
  const SlenderCase cases[] = {
      {"A braced floor",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeDeltaS = DELTAS_BY_PC;
         f.m_dPu = 100;
       },
       {{"  ㉢ 모멘트 확대계수 산정", "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0",
         "           = 0.800 / {1 - 100.000/(0.75 x 1315.947)}", "           = 0.890 ＜ 1.0  ∴ δns = 1.000",
         "        Cm = 0.6 + 0.4(M1/M2) ≥ 0.4, 기둥양단사이에 횡하중이 있는 경우 Cm = 1.0", "  ㉣ 확대 모멘트 산정",
         "      Mc = δns x M2 = 1.000 x 20.000 = 20.000 tonf.m",
         "      M2min = Pu x (1.5 + 0.03h) = 3.300 tonf.m ≤ 20.000 tonf.m"}},
       TRUE,
       FALSE},
      {"B braced buckles",
       [](CConcBasic& r, CColumnForce&) {
         r.m_nTypeDeltaS = DELTAS_BY_PC;
         r.m_dLu = 18;
       },
       {{"  ㉢ 모멘트 확대계수 산정", "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0",
         "           = 0.800 / {1 - 400.000/(0.75 x 146.216)}",
         "      Pu ≥ 0.75 x Pc (= 109.662 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~",
         "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"C sway Q beyond 1",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_Q;
         f.m_dPu = 200;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.4;
       },
       {{"  ㉢ 모멘트 확대계수 산정", "      δs = 1 / (1 - Q) ≥ 1.0", "          = 1 / (1 - 1.231)",
         "      Q = 1.231 ≥ 1.0  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~",
         "      ※ Q가 0.6을 초과하므로 강성을 키워야 합니다. 『콘크리트 구조설계기준』6.5.4 (6)",
         "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"D sway Q beyond 1 then Pc",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_Q_THEN_PC;
         f.m_dPu = 200;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.4;
       },
       {{"  ㉢ 모멘트 확대계수 산정", "      δs = 1 / (1 - Q) ≥ 1.0", "          = 1 / (1 - 1.231)",
         "      1 - Q ≤ 0 이므로 Pc를 계산하여 δs를 산정한다.",
         "      ※ Q가 0.6을 초과하므로 강성을 키워야 합니다. 『콘크리트 구조설계기준』6.5.4 (6)",
         "      δs = 1 / (1-Pu/0.75Pc) ≥ 1.0", "          = 1 / (1 - 200.000 / (0.75 x 328.987))", "          = 5.279",
         "      ※ δs가 2.5를 초과하므로 강성을 키워야 합니다. 『콘크리트 구조설계기준』6.5.4 (6)", kPcSway[0],
         kPcSway[1], kPcSway[2]}},
       FALSE,
       FALSE},
      {"E sway by Pc buckles",
       [](CConcBasic& r, CColumnForce&) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_PC;
       },
       {{"  ㉡ 모멘트 확대계수 산정", "      만일, δs > 1.5 이면 δs = 1 / (1-Pu/0.75Pc) ≥ 1.0",
         "      δs = 1 / (1-Pu/0.75Pc) ≥ 1.0", "          = 1 / (1 - 400.000 / (0.75 x 328.987))",
         "      Pu ≥ 0.75 x Pc (= 246.740 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~", kPcSway[0], kPcSway[1],
         kPcSway[2], "      ※ ΦPc(= 230.291 tonf) ＜ Pu(= 400.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
         "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 4800.000 tonf·m²",
         "              βd = 최대계수 지속전단력 / 전체 계수전단력 = 0.500", "               Ec = 250000.00 kgf/cm²",
         "               Ig = 0.007200 m⁴, k : 유효길이계수", "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"F sway by Q buckles",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_Q;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.01;
       },
       {{"  ㉣ 확대 모멘트 산정", "      M1 = M1ns + δs x M1s", "         = 10.000 + 1.066 x 0.000",
         "         = 10.000 tonf.m", "      M2 = M2ns + δs x M2s", "         = 20.000 + 1.066 x 0.000",
         "         = 20.000 tonf.m", kPcSway[0], kPcSway[1], kPcSway[2],
         "      ※ ΦPc(= 230.291 tonf) ＜ Pu(= 400.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
         "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 4800.000 tonf·m²",
         "              βd = 최대계수 지속전단력 / 전체 계수전단력 = 0.500", "               Ec = 250000.00 kgf/cm²",
         "               Ig = 0.007200 m⁴, k : 유효길이계수",
         "      Pu ≥ 0.75 x Pc (= 246.740 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~",
         "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"G sway delta ns floor",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_Q;
         r.m_dKSway = 1.0;
         r.m_dLu = 10;
         r.m_dEc = 400000;
         f.m_dPu = 300;
         f.m_dM1ns[0] = -10;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.001;
       },
       {{"  ㉢ 모멘트 확대계수 산정", "      δs = 1 / (1 - Q) ≥ 1.0", "          = 1 / (1 - 0.005)",
         "          = 1.005", "  ㉣ 확대 모멘트 산정", "      M1 = M1ns + δs x M1s",
         "         = -10.000 + 1.005 x 0.000", "         = -10.000 tonf.m", "      M2 = M2ns + δs x M2s",
         "         = 20.000 + 1.005 x 0.000", "         = 20.000 tonf.m",
         "      만일, lu/r ＞ 35 / √(Pu/fck/Ag) 이면 다음과 같이 계산한다.", "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0",
         "           = 0.400 / {1 - 300.000/(0.75 x 757.986)}", "           = 0.847 ＜ 1.0  ∴ δns = 1.000",
         "        Mc = δns x M2 = 1.000 x 20.000 = 20.000 tonf.m"}},
       TRUE,
       FALSE},
  };
  for (const SlenderCase& k : cases) ExpectSlenderSheet(k);
}

// The lines print what the check uses. Under axial tension the magnifiers
// and Q read the size of Pu (and Q the size of its quotient); without a
// storey shear or a column length Q is taken as 0; a short direction whose
// column cannot stand under its load names why (its N.G) and ends the
// section. The fixture's X direction by hand (EI = 4·Ec·0.0072/1.5, r =
// 0.1732 m):
// A braced, Pu −100, M1 = M2 = 20 (Cm 1.0, limit 22): Pc = π²·4800/36 =
//   1315.947, δns = 1/(1 − 100/986.960) = 1.113, Mc = 1.113·20 = 22.255;
// B the same, Pu −1000: 1 − 1000/986.960 < 0, δns taken 1.0; ΦPc =
//   0.7·1315.947 = 921.163 below |Pu|;
// C sway, δs by Pc, Pu −100: Pc = π²·4800/144 = 328.987, δs = 1/(1 −
//   100/246.740) = 1.681;
// D δs by Q, Pu −200, Δ 0.1, Vu 10: Q = |−200·0.1/(10·6.5)| = 0.308, δs =
//   1/0.692 = 1.445;
// E no column length, Vu 10, Δ 0.01: Q taken 0, braced; without an axial
//   force the braced δns = 0.8/1 = 0.800, taken 1.0;
// F braced, Ec 25 000, M1 −10 (limit 40): λ = 34.641, short; Pc =
//   π²·480/36 = 131.595, 0.75·Pc = 98.696 < Pu 100, ΦPc = 92.116;
// G sway by Q, k 1, Lu 3 (λ 17.321, short), Δ 0.2, Vu 10: Q = 400·0.2/65 =
//   1.231 ≥ 1;
// H sway by Pc, k 1, Lu 3, Ec 25 000: Pc = π²·480/9 = 526.379, 0.75·Pc =
//   394.784 < 400, ΦPc = 368.465.
TEST(CColumnSheetSlender, LinesPrintWhatTheCheckUses) {
  const char* const kQNoShear[] = {
      "      Q = ∑Pu*Δ / (Vu*Lc)",
      "        층전단력(Vu)이 없으므로 Q = 0 으로 한다.",
      "        = 0.000  ≤ 0.05 : 횡구속 구조물",
  };
  const SlenderCase cases[] = {
      {"A braced, tension",
       [](CConcBasic&, CColumnForce& f) {
         f.m_dPu = -100;
         f.m_dM1ns[0] = 20;
       },
       {{"  ㉠ 층 안정지수 산정", kQNoShear[0], kQNoShear[1], kQNoShear[2]},
        {"  ㉣ 모멘트 확대계수 산정", "      δns = Cm / {1 - |Pu|/(0.75Pc)} ≥ 1.0",
         "           = 1.000 / {1 - 100.000/(0.75 x 1315.947)}", "           = 1.113",
         "        Cm = 0.6 + 0.4(M1/M2) ≥ 0.4, 기둥양단사이에 횡하중이 있는 경우 Cm = 1.0", "  ㉤ 확대 모멘트 산정",
         "      Mc = δns x M2 = 1.113 x 20.000 = 22.255 tonf.m",
         "      M2min = Pu x (1.5 + 0.03h) = -3.300 tonf.m ≤ 20.000 tonf.m"}},
       TRUE,
       FALSE},
      {"B braced, tension beyond 0.75 Pc",
       [](CConcBasic&, CColumnForce& f) {
         f.m_dPu = -1000;
         f.m_dM1ns[0] = 20;
       },
       {{"         = 1315.947 tonf",
         "      ※ ΦPc(= 921.163 tonf) ＜ |Pu|(= 1000.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
         "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 4800.000 tonf·m²",
         "              βd = 최대장기지속계수축력 / 전체계수축력 = -500.000 / -1000.000 = 0.500",
         "               Ec = 250000.00 kgf/cm²", "               Ig = 0.007200 m⁴, k : 유효길이계수",
         "  ㉣ 모멘트 확대계수 산정", "      δns = Cm / {1 - |Pu|/(0.75Pc)} ≥ 1.0",
         "           = 1.000 / {1 - 1000.000/(0.75 x 1315.947)}", "      1 - |Pu|/(0.75Pc) ≤ 0 이므로 δns = 1.000",
         "        Cm = 0.6 + 0.4(M1/M2) ≥ 0.4, 기둥양단사이에 횡하중이 있는 경우 Cm = 1.0", "  ㉤ 확대 모멘트 산정",
         "      Mc = δns x M2 = 1.000 x 20.000 = 20.000 tonf.m"}},
       FALSE,
       FALSE},
      {"C sway by Pc, tension",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_PC;
         f.m_dPu = -100;
       },
       {{"  ㉡ 모멘트 확대계수 산정", "      만일, δs > 1.5 이면 δs = 1 / (1-Pu/0.75Pc) ≥ 1.0",
         "      δs = 1 / (1-|Pu|/0.75Pc) ≥ 1.0", "          = 1 / (1 - 100.000 / (0.75 x 328.987))",
         "          = 1.681", "      Pc = π²EI / (k×Lu)²", "         = π²× 4800.000 / (2.000 × 6.000)²",
         "         = 328.987 tonf"}},
       FALSE,
       FALSE},
      {"D sway by Q, tension",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeDeltaS = DELTAS_BY_Q;
         f.m_dPu = -200;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.1;
       },
       {{"  ㉠ 층 안정지수 산정", "      Q = |∑Pu*Δ / (Vu*Lc)|", "        = 200.000 x 0.10000 / (10.000 x 6.500)",
         "        = 0.308  ＞ 0.05 : 비횡구속 구조물"},
        {"  ㉢ 모멘트 확대계수 산정", "      δs = 1 / (1 - Q) ≥ 1.0", "          = 1 / (1 - 0.308)",
         "          = 1.445"}},
       FALSE,
       FALSE},
      {"E no column length",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_dLc = 0;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.01;
       },
       {{"  ㉠ 층 안정지수 산정", "      Q = ∑Pu*Δ / (Vu*Lc)", "        기둥의 길이(Lc)가 없으므로 Q = 0 으로 한다.",
         "        = 0.000  ≤ 0.05 : 횡구속 구조물"}},
       FALSE,
       FALSE},
      // No axial force: βd as given, with no ratio of two zeros.
      {"braced, no axial force",
       [](CConcBasic&, CColumnForce& f) { f.m_dPu = 0; },
       {{"         = 1315.947 tonf", "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 4800.000 tonf·m²",
         "              βd = 최대장기지속계수축력 / 전체계수축력 = 0.500", "               Ec = 250000.00 kgf/cm²",
         "               Ig = 0.007200 m⁴, k : 유효길이계수", "  ㉣ 모멘트 확대계수 산정",
         "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0", "           = 0.800 / {1 - 0.000/(0.75 x 1315.947)}",
         "           = 0.800 ＜ 1.0  ∴ δns = 1.000"}},
       FALSE,
       FALSE},
      {"F braced, short, buckles",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_dEc = 25000;
         f.m_dPu = 100;
         f.m_dM1ns[0] = -10;
       },
       {{"  ㉡ 세장비 검토",
         "      횡구속된 압축부재이므로, k = 1.00",
         "      세장비 λ = k × Lu/r ≤ 34 - 12 (M1/M2)",
         "                = 1.000 × 6.000 / 0.173",
         "                = 34.641 ≤ 40.000  ∴ 단주",
         "      여기서,  M1,M2 : 기둥 양끝단 모멘트 (M1=-10.000 , M2=20.000)",
         "               M1/M2의 값이 단일곡률일 때(+), 이중곡률일 때(-)",
         "               M1/M2 ≥ -0.5 = -0.500",
         "               r = √(I/A) = 0.173 : 부재단면의 최소회전반경",
         "               Lu : 압축부재의 비지지길이(= 6.000 m)",
         "  ㉢ 임계하중(Pc) 산정",
         "      Pc = π²EI / (k×Lu)²",
         "         = π²× 480.000 / (1.000 × 6.000)²",
         "         = 131.595 tonf",
         "      ※ ΦPc(= 92.116 tonf) ＜ Pu(= 100.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
         "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 480.000 tonf·m²",
         "              βd = 최대장기지속계수축력 / 전체계수축력 = 50.000 / 100.000 = 0.500",
         "               Ec = 25000.00 kgf/cm²",
         "               Ig = 0.007200 m⁴, k : 유효길이계수",
         "      Pu ≥ 0.75 x Pc (= 98.696 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~",
         "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"G sway by Q, short, Q beyond 1",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeDeltaS = DELTAS_BY_Q;
         r.m_dKSway = 1;
         r.m_dLu = 3;
         f.m_dVuStorey[0] = 10;
         f.m_dDeltaStorey[0] = 0.2;
       },
       {{"      세장비 λ = k × Lu/r ≤ 22", "                = 1.000 × 3.000 / 0.173",
         "                = 17.321 ≤ 22.000  ∴ 단주", "      여기서,  r = √(I/A) = 0.173 : 부재단면의 최소회전반경",
         "               Lu : 압축부재의 비지지길이(= 3.000 m)",
         "      Q = 1.231 ≥ 1.0  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~", "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
      {"H sway by Pc, short, buckles",
       [](CConcBasic& r, CColumnForce&) {
         r.m_nTypeSway = SWAY_UNBRACED;
         r.m_nTypeDeltaS = DELTAS_BY_PC;
         r.m_dKSway = 1;
         r.m_dLu = 3;
         r.m_dEc = 25000;
       },
       {{"                = 17.321 ≤ 22.000  ∴ 단주", "      여기서,  r = √(I/A) = 0.173 : 부재단면의 최소회전반경",
         "               Lu : 압축부재의 비지지길이(= 3.000 m)", "  ㉡ 임계하중(Pc) 산정", "      Pc = π²EI / (k×Lu)²",
         "         = π²× 480.000 / (1.000 × 3.000)²", "         = 526.379 tonf",
         "      ※ ΦPc(= 368.465 tonf) ＜ Pu(= 400.000 tonf) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
         "      여기서,  EI = 0.4*Ec*Ig/(1+βd) = 480.000 tonf·m²",
         "              βd = 최대계수 지속전단력 / 전체 계수전단력 = 0.500", "               Ec = 25000.00 kgf/cm²",
         "               Ig = 0.007200 m⁴, k : 유효길이계수",
         "      Pu ≥ 0.75 x Pc (= 394.784 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~",
         "        ☞ 이하의 계산과정은 無效...."}},
       TRUE,
       TRUE},
  };
  for (const SlenderCase& k : cases) ExpectSlenderSheet(k);
}

TEST(CColumnSheetSlender, NothingWithoutSlendernessOrLoadCase) {
  CConcBasic r;
  MakeSlender(r);
  r.m_bSlenderness = FALSE;
  r.m_dMux = 20;
  CColumn c(&r, TRUE, 0, 0);
  SheetText(c);
  EXPECT_FALSE(HasLine(SheetLines(c), "장주효과"));
  // An index past the list: nothing was magnified and nothing is printed.
  r.m_bSlenderness = TRUE;
  CColumn cOut(&r, TRUE, 0, 5);
  SheetText(cOut);
  EXPECT_FALSE(HasLine(SheetLines(cOut), "장주효과"));
}

}  // namespace
