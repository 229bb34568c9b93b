// The frame of the text sheet and its design-conditions section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"
#include "tests/column/sheet_test_util.h"

namespace {

using namespace column_sheet_test;

TEST(CColumnSheet, FrameTitleBlanksAndFormFeed) {
  CConcBasic r;
  MakeUniaxial(r);
  CColumn c(&r, TRUE, 0, -1);
  const std::string text = SheetText(c);
  const std::string title = "【 기둥 : C1 】\n\n";
  ASSERT_EQ(text.substr(0, title.size()), title);
  // Text lines reach the file as three blanks, text, three blanks; blank
  // lines as three blanks.
  const std::string first = "   ㉮ 설계조건 및 단면가정   \n       fck  = ";
  EXPECT_EQ(text.substr(title.size(), first.size()), first);
  EXPECT_NE(text.find("\n   \n   ㉯ 철근비 검토   \n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\f\n");
  // The buffer holds the entries without the blanks: every text line is
  // followed by its own "\n" entry.
  for (int i = 0; i + 1 < c.m_arrOutput.GetSize(); ++i) {
    if (c.m_arrOutput.GetAt(i) != "\n") {
      EXPECT_EQ(c.m_arrOutput.GetAt(i + 1), "\n") << i;
    }
  }
  // A second sheet recalculates and numbers from 1 again.
  EXPECT_EQ(SheetText(c), text);
}

TEST(CColumnSheet, TitleNamesTheLoadCaseAndTheWall) {
  CConcBasic r;
  MakeUniaxial(r);
  for (int i = 0; i < 3; ++i) {
    CColumnForce* f = new CColumnForce;
    f->m_dPu = 100.0 + 50 * i;
    f->m_dM2ns[0] = 20;
    r.m_arrColumnForce.Add(f);
  }
  CColumn c(&r, TRUE, 0, 1);
  const std::string title = "【 기둥 : C1 2/3 】\n\n   ㉮";
  EXPECT_EQ(SheetText(c).substr(0, title.size()), title);
  EXPECT_EQ(r.m_dPu, 150.0);  // the sheet used the second case

  CConcBasic w;
  column_sections::MakeWall(w);
  w.m_strTitle = "W1";
  CColumn cw(&w, TRUE, 0, -1);
  const std::string wallTitle = "【 벽체 : W1 】\n\n   ㉮";
  EXPECT_EQ(SheetText(cw).substr(0, wallTitle.size()), wallTitle);
}

// Headings are numbered ㉮, ㉯, ... in sheet order; the reduction-factor
// section is there only under the revised code.
TEST(CColumnSheet, SectionsInOrderAndNumbered) {
  CConcBasic r;
  MakeUniaxial(r);
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  const char* headings[] = {"㉮ 설계조건 및 단면가정", "㉯ 철근비 검토",          "㉰ 평형하중 산정",
                            "㉱ 공칭강도 산정",        "㉲ 강도감소계수(Φ) 산정", "㉳ 축방향력 및 휨에대한 검토"};
  const std::vector<std::string> lines = SheetLines(c);
  int nAt = -1;
  for (const char* h : headings) {
    const int n = FindLine(lines, h);
    EXPECT_GT(n, nAt) << h << "\n" << Readable(lines);
    nAt = n;
  }
  r.m_nDesignCode = DESIGN_CODE_BASE;
  SheetText(c);
  EXPECT_FALSE(HasLine(SheetLines(c), "강도감소계수"));
  EXPECT_TRUE(HasLine(SheetLines(c), "㉲ 축방향력 및 휨에대한 검토"));
}

struct ConditionCase {
  const char* name;
  void (*make)(CConcBasic&);
  long nUnit;
  const char* material;
  const char* caption;
  const char* values;
  const char* resultant;  // NULL: no resultant-moment line
};

void Circle(CConcBasic& r) { column_sections::MakeCircle(r); }
// The circle bent about X only.
void CircleUniaxial(CConcBasic& r) {
  column_sections::MakeCircle(r);
  r.m_dMuy = 0;
}
// The rectangle bent about Y only: θ = 90°, the depth across the axis is B.
void RectangleAboutY(CConcBasic& r) {
  column_sections::MakeRectangle(r);
  r.m_dMux = 0;
}
// The rectangle with moments of opposite signs: θ < 0.
void RectangleNegativeAngle(CConcBasic& r) {
  column_sections::MakeRectangle(r);
  r.m_dMuy = -10;
}
void ChamferedUniaxial(CConcBasic& r) {
  column_sections::MakeChamfered(r);
  r.m_dMuy = 0;
}
// 300 × 500 straight with radius 100, bars at cover 50, bent about X.
void Rounded(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_ROUND;
  r.m_dB = 300;
  r.m_dH = 500;
  r.m_dR = 100;
  r.m_dFy = 4000;
  r.m_dFck = 270;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 50;
  r.m_dEaT1[0] = 2;
  r.m_dEaOuterSide[0] = 2;
  r.m_dEaOuterArc[0] = 1;
  r.m_dPu = 100;
  r.m_dMux = 20;
}
// The wall of the column tests with a haunch of 150: H counts 300 + 50.
void WallWithHaunch(CConcBasic& r) {
  column_sections::MakeWall(r);
  r.m_dHaunch = 150;
}

// Each member kind has its own table; lengths print with two decimals in cm
// and one in mm, e with one decimal in cm and two in mm; θ only when
// positive; the resultant moment by the kind's rule.
TEST(CColumnSheet, ConditionTableOfEachKind) {
  const ConditionCase cases[] = {
      {"circle kgf", Circle, UNIT_KGF,
       "    fck = 270 kgf/cm², fy = 4000 kgf/cm², k1 = 0.85, Φc = 0.70, e = 16.7 cm, θ = 36.870 도",
       "   ┃   D (cm)   ┃   d (cm)   ┃  피복(cm)  ┃   Pu (tonf)  ┃  Mu (tonf.m) ┃",
       "   ┃    80.00   ┃    74.00   ┃     6.00   ┃    300.000   ┃     50.000   ┃",
       "   Mu  = √(40.000²+ 30.000²) = 50.000 tonf.m"},
      {"circle SI", Circle, UNIT_SI,
       "    fck = 27 MPa, fy = 400 MPa, k1 = 0.85, Φc = 0.70, e = 166.67 mm, θ = 36.870 도",
       "   ┃   D (mm)   ┃   d (mm)   ┃  피복(mm)  ┃    Pu (kN)   ┃   Mu (kN.m)  ┃",
       "   ┃    800.0   ┃    740.0   ┃     60.0   ┃   3000.000   ┃    500.000   ┃",
       "   Mu  = √(400.000²+ 300.000²) = 500.000 kN.m"},
      {"circle about X", CircleUniaxial, UNIT_KGF,
       "    fck = 270 kgf/cm², fy = 4000 kgf/cm², k1 = 0.85, Φc = 0.70, e = 13.3 cm",
       "   ┃   D (cm)   ┃   d (cm)   ┃  피복(cm)  ┃   Pu (tonf)  ┃  Mu (tonf.m) ┃",
       "   ┃    80.00   ┃    74.00   ┃     6.00   ┃    300.000   ┃     40.000   ┃", nullptr},
      {"rectangle about Y", RectangleAboutY, UNIT_KGF,
       "    fck  = 270 kgf/cm², fy  = 4000 kgf/cm²,   k1 = 0.85, Φc = 0.70, e = 6.7 cm, θ = 90.000 도",
       "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ 피복(cm) ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
       "   ┃   40.00  ┃   60.00  ┃   35.00  ┃    5.00  ┃   150.000  ┃    10.000  ┃",
       "   Mu  = √(0.000²+ 10.000²) = 10.000 tonf.m"},
      {"rectangle with negative angle", RectangleNegativeAngle, UNIT_SI,
       "    fck  = 27 MPa, fy  = 400 MPa,   k1 = 0.85, Φc = 0.70, e = 210.82 mm",
       "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃ 피복(mm) ┃   Pu (kN)  ┃  Mu (kN.m) ┃", nullptr, nullptr},
      {"chamfered SI", ChamferedUniaxial, UNIT_SI,
       "    fck  = 24 MPa, fy  = 400 MPa,   k1 = 0.85, Φc = 0.70, e = 200.00 mm",
       "   ┃  B (mm)  ┃  H (mm)  ┃  Hc x Hb ┃  d (mm)  ┃   Pu (kN)  ┃  Mu (kN.m) ┃",
       "   ┃   500.0  ┃   500.0  ┃  100x 100┃   640.0  ┃  2500.000  ┃   500.000  ┃", nullptr},
      {"chamfered kgf", ChamferedUniaxial, UNIT_KGF,
       "    fck  = 240 kgf/cm², fy  = 4000 kgf/cm²,   k1 = 0.85, Φc = 0.70, e = 20.0 cm",
       "   ┃  B (cm)  ┃  H (cm)  ┃  Hc x Hb ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
       "   ┃   50.00  ┃   50.00  ┃   10x  10┃   64.00  ┃   250.000  ┃    50.000  ┃", nullptr},
      {"rounded", Rounded, UNIT_KGF, "    fck  = 270 kgf/cm², fy  = 4000 kgf/cm²,   k1 = 0.85, Φc = 0.70, e = 20.0 cm",
       "   ┃  B (cm)  ┃  H (cm)  ┃  R (cm)  ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
       "   ┃   30.00  ┃   50.00  ┃   10.00  ┃   65.00  ┃   100.000  ┃    20.000  ┃", nullptr},
      {"wall", WallWithHaunch, UNIT_KGF,
       "    fck = 240 kgf/cm², fy = 4000 kgf/cm², k1 = 0.85, Φc = 0.70, Φf = 0.85, Φv = 0.80",
       "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃ Vu (tonf)┃ e (cm) ┃",
       "   ┃  100.00  ┃   35.00  ┃   29.00  ┃     40.000 ┃      8.000 ┃   15.000 ┃  20.00 ┃", nullptr},
  };
  for (const ConditionCase& k : cases) {
    CConcBasic r(k.nUnit);
    k.make(r);
    CColumn c(&r, TRUE, 0, -1);
    SheetText(c);
    const std::vector<std::string> lines = SheetLines(c);
    ASSERT_GE(lines.size(), 8u) << k.name;
    EXPECT_EQ(lines[0], "㉮ 설계조건 및 단면가정") << k.name;
    EXPECT_EQ(lines[1], k.material) << k.name << "\n" << Readable(lines);
    EXPECT_EQ(lines[3], k.caption) << k.name;
    if (k.values) {
      EXPECT_EQ(lines[5], k.values) << k.name << "\n" << Readable(lines);
    }
    // Borders and rows are of one byte width.
    EXPECT_EQ(lines[2].size(), lines[3].size()) << k.name;
    EXPECT_EQ(lines[4].size(), lines[5].size()) << k.name;
    EXPECT_EQ(lines[6].size(), lines[5].size()) << k.name;
    if (k.resultant)
      EXPECT_EQ(lines[7], k.resultant) << k.name;
    else
      EXPECT_NE(lines[7].find("철근비 검토"), std::string::npos) << k.name << "\n" << Readable(lines);
  }
}

// Values exactly halfway at the printed decimals round away from zero, the
// sheets' rule on every platform: fck 205 kgf/cm² is 20.5 MPa and B 612.25 mm,
// both binary fractions, printed "21" and "612.3".
TEST(CColumnSheet, ExactHalvesRoundAwayFromZero) {
  CConcBasic r(UNIT_SI);
  MakeUniaxial(r);
  r.m_dFck = 205;
  r.m_dB = 612.25;
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  const std::vector<std::string> lines = SheetLines(c);
  EXPECT_EQ(lines[1].find("    fck  = 21 MPa, fy  = 400 MPa,"), 0u) << Readable(lines);
  EXPECT_EQ(lines[5].find("   ┃   612.3  ┃   600.0  ┃"), 0u) << Readable(lines);
}

// Without a file or report object nothing is written and nothing breaks;
// the text sheet still fills the line buffer.
TEST(CColumnSheet, NoFileOrReportObject) {
  CConcBasic r;
  MakeUniaxial(r);
  CColumn c(&r, TRUE, 0, -1);
  c.MakeOutputText(nullptr);
  EXPECT_EQ(c.m_arrOutput.GetAt(0), "㉮ 설계조건 및 단면가정");
  EXPECT_EQ(c.MakeOutputExcel(static_cast<CXLControl*>(nullptr), 7, 0), 7);
  c.MakeOutputExcel(static_cast<CXLFormatText*>(nullptr), 7, TRUE);
  c.MakeOutputExcelExtendMoment(nullptr, 7, TRUE, TRUE);
  c.MakeCheckOutput(static_cast<CStdioFile*>(nullptr));
}

// Another axial member gets the numbered heading and nothing else.
TEST(CColumnSheet, OtherKindGetsTheHeadingAlone) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_nTypeMember = MEMBER_AXIAL_OTHER;
  CColumn c(&r, TRUE, 0, -1);
  SheetText(c);
  ASSERT_GE(c.m_arrOutput.GetSize(), 3);
  EXPECT_EQ(c.m_arrOutput.GetAt(0), "㉮ 설계조건 및 단면가정");
  EXPECT_EQ(c.m_arrOutput.GetAt(1), "\n");
  EXPECT_EQ(c.m_arrOutput.GetAt(2), "㉯ 철근비 검토");
}

}  // namespace
