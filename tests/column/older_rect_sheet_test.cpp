// The sheet, summary and worksheet of the older rectangular column beyond
// its golden sheet (older_sheet_golden_test.cpp): what the summary and the
// worksheet show after two sheets, the worksheet rows, the summary lines
// and the variants of the sections.
#include <gtest/gtest.h>

#include <string>

#include "column/RectColumn.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Sheet;
using older_test::Count;
using older_test::Readable;

using Rect = Pair<MakeSlenderRectColumn>;

// Nothing empties the buffer (older_sheet_buffer_test.cpp: a second sheet
// repeats the first): after two sheets the summary and the worksheet carry
// both sheets' lines, the summary its own table once.
TEST(CRectColumnSheet, SummaryAndWorksheetCarryTheBuffer) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  Sheet(c);
  Sheet(c);
  CCaptureFile summary;
  c.SummaryOutPost(&summary);
  EXPECT_EQ(Count(summary.m_text, " ＊ 철근비 검토"), 2);
  EXPECT_EQ(Count(summary.m_text, "  B =   40.00 cm"), 1);
  CXLControl xl;
  c.MakeOutputXls(&xl, 0, 0);
  int nHeadings = 0;
  for (const auto& cell : older_test::ColumnCells(xl, 0)) nHeadings += cell.second == " ＊ 철근비 검토";
  EXPECT_EQ(nHeadings, 3);
}

// The worksheet: the table at (nRow, nCol) with six fields from nCol + 1,
// then each entry's first line a row, an entry ending a section ("\n\n\n")
// two rows; no slenderness lines.
TEST(CRectColumnSheet, WorksheetRows) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  CXLControl xl;
  const long nRow = 3, nCol = 1;
  const long nNext = c.MakeOutputXls(&xl, nRow, nCol);
  const CXLSheet& sh = *xl.GetActiveSheet();
  EXPECT_EQ(sh.GetText(nRow, nCol), " ＊ 단면제원 및 설계가정");
  EXPECT_EQ(sh.GetText(nRow + 1, nCol + 1), "fck=240kgf/cm², fy=4000kgf/cm², k1=0.85, Φc=0.70");
  const char* captions[] = {"B(cm)", "H(cm)", "d(cm)", "Pu(tonf)", "Mu(tonf.m)", "e(cm)"};
  // e is the slender column's design eccentricity, 15 × 1.05061 = 15.759 cm
  // (golden/README.md).
  const double values[] = {40, 50, 44, 100, 15, 15.759};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(sh.GetText(nRow + 2, nCol + 1 + 3 * i), captions[i]);
    const CXLCell& v = sh.At(nRow + 3, nCol + 1 + 3 * i);
    EXPECT_TRUE(v.IsNumber() ? v.dNumber == values[i] : v.strText == SheetFormat("%.3f", values[i])) << i;
  }
  EXPECT_EQ(sh.GetText(nRow + 4, nCol), " ＊ 철근비 검토");
  EXPECT_EQ(sh.GetText(nRow + 5, nCol).Find("    As = As' ="), 0);
  EXPECT_EQ(sh.GetText(nRow + 6, nCol).Find("       - 1단 :"), 0);
  EXPECT_EQ(sh.GetText(nRow + 7, nCol).Find("    ρmin (= 0.01)"), 0);
  EXPECT_EQ(sh.GetText(nRow + 9, nCol), " ＊ 평형하중 산정");  // the verdict ends its section
  for (const auto& cell : older_test::ColumnCells(xl, nCol)) EXPECT_EQ(cell.second.find("장주영향"), std::string::npos);
  EXPECT_GT(nNext, nRow + 30);
  EXPECT_EQ(sh.GetText(nNext - 1, nCol).Find("       ΦMn = ΦPn x"), 0);
}

// Summary: B and H lines with the bar texts of slots 0 and 1, ΦMn and ΦPn
// with their verdicts, the demands and their safety factors; the
// worksheet summary from row 0, column 0.
TEST(CRectColumnSheet, Summary) {
  Rect s;
  s.r.m_dDiaT[1] = 19;
  s.r.m_dDistT[1] = 12;
  s.r.m_dEaT[1] = 2;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  CCaptureFile file;
  c.SummaryOutPost(&file);
  const std::string& t = file.m_text;
  EXPECT_EQ(t.find(SheetFormat("  B =   40.00 cm    H22- 4.0EA   H22- 2.0EA     %8.3f  O.K", c.GetValuePiMn()).str()),
            0u)
      << Readable(t);
  // Slot 1 holds tension bars only: eleven blanks for the side bars. The
  // demand is the magnified moment δns·Mu = 15 × 1.050611 = 15.759 tonf·m
  // (golden/README.md).
  const double Mu = 15 * 1.050611;
  const std::string h = "  H =   50.00 cm    H19- 2.0EA " + std::string(2 + 11 + 4, ' ') +
                        SheetFormat("%8.3f  %4.2f", Mu, c.GetValuePiMn() / Mu).str();
  EXPECT_NE(t.find(h), std::string::npos) << Readable(t);
  EXPECT_EQ(Count(t, "\n"), 2);
  CXLControl xl;
  CRectColumn fresh(&s.r, &s.f, 0, UNIT_KGF);
  fresh.MakeOutputXlsSummary(&xl);
  EXPECT_EQ(xl.GetActiveSheet()->GetText(0, 0).Find("  B ="), 0);
  EXPECT_EQ(xl.GetActiveSheet()->GetText(1, 0).Find("  H ="), 0);
  EXPECT_EQ(xl.GetActiveSheet()->GetCell(2, 0), nullptr);
}

// Without a moment the summary has no ratio to print for it, and passes.
TEST(CRectColumnSheet, SummaryWithoutMoment) {
  Rect s;
  s.r.m_dMu = 0;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  CCaptureFile file;
  c.SummaryOutPost(&file);
  EXPECT_NE(file.m_text.find("     0.000     -"), std::string::npos) << Readable(file.m_text);
  EXPECT_EQ(Count(file.m_text, "N.G"), 0);
  EXPECT_FALSE(older_test::PrintsNonFinite(file.m_text));
}

// In SI every length is printed in mm, forces in kN, stresses in MPa.
TEST(CRectColumnSheet, SIUnits) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_SI);
  EXPECT_EQ(s.r.m_nTypeUnit, UNIT_SI);
  const std::string t = Sheet(c);
  EXPECT_NE(t.find("cb  =  600 / (600 + 400) x d  = 264.000 mm,   ab = k1 x cb = 224.400 mm"), std::string::npos)
      << Readable(t);
  EXPECT_NE(t.find("Cc  =  0.85 x 24.0 x 224.400 x 400.000                      =  1831.104 kN"), std::string::npos);
  EXPECT_NE(t.find("Mb  =  1831.104 x (440.00 - 224.40/2) + 587.773 x (440.00 - 60.00)"), std::string::npos);
  EXPECT_NE(t.find("=  513.285 kN.m"), std::string::npos);
  // The slenderness lines keep their own units.
  EXPECT_NE(t.find("Pc = π²x    2777.778 / (1.00 x  6.000)²   =      761.544 tonf"), std::string::npos);
}

// Mode 1 writes the verdict and the ρmin rule as two entries; design code
// 0 has no Φ section and a "\n" entry after the maximum strength, with the
// interpolated Φ lines below the axial bound.
TEST(CRectColumnSheet, SectionVariants) {
  Rect s;
  s.r.m_dPu = 10;  // at e = 150 cm Pn lies below 0.1·fck·Ag/Φc = 68.6 tonf and Pb
  s.r.m_dMu = 15;
  CRectColumn c(&s.r, &s.f, 1, UNIT_KGF);
  const std::string t = Sheet(c);
  EXPECT_NE(t.find("  ∴ O.K\n    ρmin = 0.010 x Aeff / Ag , Aeff = Pu / {Ψ0.8(0.85*fck+0.01*fy)} ≥ ½Ag\n\n\n"),
            std::string::npos)
      << Readable(t);
  EXPECT_EQ(t.find("강도감소계수(Φ) 산정"), std::string::npos);
  EXPECT_NE(t.find("       ΦPn ＜ ΦPb (= 127.974 tonf), 0.10 x fck x Ag (= 48.000 tonf)  →  Φ = "), std::string::npos);
  EXPECT_NE(t.find("\n       ΦPn = "), std::string::npos);

  // A second layer whose tension count is 0 ends the list of layers.
  Rect two;
  two.r.m_dDiaT[1] = 19;
  two.r.m_dDistT[1] = 12;
  CRectColumn c2(&two.r, &two.f, 0, UNIT_KGF);
  const std::string t2 = Sheet(c2);
  EXPECT_EQ(Count(t2, "단 : H"), 1);
}

}  // namespace

namespace {

// Every formula line gives its printed result from its printed operands,
// in both unit systems and codes, with the slender lines, the search past
// d and the interpolated Φ of a small axial load.
TEST(CRectColumnSheet, ArithmeticHolds) {
  struct Case {
    double Pu, Mu;
    BOOL bBraced;
  } loads[] = {{100, 15, TRUE}, {400, 2, TRUE}, {10, 15, FALSE}};
  for (const Case& k : loads)
    for (long unit : {UNIT_KGF, UNIT_SI})
      for (long code : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED}) {
        Rect s;
        s.r.m_dPu = k.Pu;
        s.r.m_dMu = k.Mu;
        s.r.m_bBraced = k.bBraced;
        s.r.m_dVu = 8;
        s.r.m_dDelta0 = 0.01;
        s.r.m_nDesignCode = code;
        CRectColumn c(&s.r, &s.f, 1, unit);
        CCaptureFile file;
        c.MakeOutputPost(&file);
        c.SummaryOutPost(&file);
        older_test::ExpectArithmeticHolds(file.m_text, SheetFormat("Pu %g unit %ld code %ld", k.Pu, unit, code).str(),
                                          20);
      }
}

}  // namespace

namespace {

// Without slenderness data the sheet starts with the rebar ratio, whatever
// the side bars' distances (which no older check reads).
TEST(CRectColumnSheet, NoSlendernessData) {
  older_column_sections::Pair<older_column_sections::MakeRectColumn> s;
  s.r.m_dDistC[0] = 0;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted());
  EXPECT_EQ(Sheet(c).find(" ＊ 철근비 검토"), 0u);
}

}  // namespace
