// The sheet, summary and worksheet of the older circular column beyond its
// golden sheet (older_sheet_golden_test.cpp): the summary after two sheets,
// the page break of a slender column, the SI first moment, the worksheet
// rows and the summary.
#include <gtest/gtest.h>

#include <string>

#include "column/CirColumn.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Sheet;
using older_test::Count;
using older_test::Readable;

using Circle = Pair<MakeCirColumn>;

// After two sheets the summary carries both sheets' lines
// (older_sheet_buffer_test.cpp: a second sheet repeats the first).
TEST(CCirColumnSheet, SummaryCarriesTheBuffer) {
  Circle s;
  CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
  Sheet(c);
  Sheet(c);
  CCaptureFile summary;
  c.SummaryOutColumn(&summary);
  EXPECT_EQ(Count(summary.m_text, " ＊ 공칭강도 산정"), 2);
  EXPECT_EQ(summary.m_text.back(), '\n');  // no end mark
}

// A slender column puts a page break after the balanced-load verdict, a
// short one two line ends.
TEST(CCirColumnSheet, SlenderColumnBreaksThePage) {
  Circle s;
  s.r.m_dLu = 8;
  s.r.m_dK = 1.0;
  s.r.m_dM1 = 10;
  s.r.m_dM2 = 20;
  s.r.m_dBetaD = 0.5;
  s.r.m_bBraced = TRUE;  // k·lu/r = 8/0.15 = 53.3 ≥ 28
  CCirColumn slender(&s.r, &s.f, 0, UNIT_KGF);
  const std::string t = Sheet(slender);
  EXPECT_EQ(t.find(" ＊ 장주영향에 대한 검토 : 횡구속"), 0u);
  // The design eccentricity of the magnified moment: Pc = 654.039 tonf,
  // δns = 0.8/(1 - 150/490.529) = 1.15239, e = 20 × 1.15239/150 = 15.365 cm.
  EXPECT_NE(t.find("e = Mu/Pu = 15.365)\n\f\n"), std::string::npos) << Readable(t);
  Circle shortColumn;
  CCirColumn c(&shortColumn.r, &shortColumn.f, 0, UNIT_KGF);
  EXPECT_NE(Sheet(c).find("e = Mu/Pu = 13.333)\n\n\n"), std::string::npos);
}

// In SI the first moment is printed in mm³ (1000 times cm³) and Xc in mm,
// the printed Qc over the printed Ac.
TEST(CCirColumnSheet, FirstMomentInSI) {
  Circle s;
  CCirColumn c(&s.r, &s.f, 0, UNIT_SI);
  const std::string t = Sheet(c);
  EXPECT_NE(t.find("Qc  =  D³ x sinα³ / 12                    = 17736022.465 mm³"), std::string::npos) << Readable(t);
  EXPECT_NE(t.find("Xc  =  Qc / Ac = 17736022.465 / 123580.821    =      143.518 mm"), std::string::npos);
  EXPECT_NEAR(17736022.465 / 123580.821, 143.518, 0.0005);
}

// Design code 0: no Φ section; the check carries "\n" after the maximum
// strength line.
TEST(CCirColumnSheet, BaseCode) {
  Circle s;
  CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
  const std::string t = Sheet(c);
  EXPECT_EQ(t.find("강도감소계수"), std::string::npos);
  EXPECT_NE(t.find("≥ Pn =  391.982 tonf\n\n       ΦPn = 0.70 x"), std::string::npos) << Readable(t);
}

// The worksheet: the table (six fields, both outlines) then the sections
// row by row; the summary from row 0.
TEST(CCirColumnSheet, Worksheets) {
  Circle s;
  s.r.m_dDiaT[1] = 19;
  s.r.m_dDistT[1] = 12;
  s.r.m_dEaT[1] = 6;
  CCirColumn c(&s.r, &s.f, 1, UNIT_KGF);
  CXLControl xl;
  const long nNext = c.MakeOutputXls(&xl, 0, 0);
  const CXLSheet& sh = *xl.GetActiveSheet();
  EXPECT_EQ(sh.GetText(0, 0), " ＊ 단면제원 및 설계가정");
  EXPECT_EQ(sh.GetText(2, 1), "D(cm)");
  EXPECT_EQ(sh.GetText(2, 16), "e(cm)");
  EXPECT_EQ(sh.GetText(4, 0), " ＊ 철근비 검토");
  EXPECT_EQ(sh.GetText(5, 0).Find("    Ast = "), 0);
  EXPECT_EQ(sh.GetText(6, 0).Find("     - 1단 : H22 - 12EA"), 0);
  EXPECT_EQ(sh.GetText(7, 0).Find("     - 2단 : H19 - 6EA"), 0);
  // Mode 1: the verdict takes one row, the Aeff rule two.
  EXPECT_EQ(sh.GetText(8, 0).Find("    ρmin (= 0.005)"), 0);
  EXPECT_EQ(sh.GetText(9, 0).Find("    ρmin = 0.010 x Aeff"), 0);
  EXPECT_EQ(sh.GetText(11, 0), " ＊ 평형하중 산정");
  EXPECT_GT(nNext, 30);

  CXLControl xs;
  CCirColumn fresh(&s.r, &s.f, 0, UNIT_KGF);
  fresh.MakeOutputXlsSummary(&xs);
  EXPECT_EQ(xs.GetActiveSheet()->GetText(0, 0).Find("  B =    0.00 cm    H22-12.0EA"), 0);
  EXPECT_EQ(xs.GetActiveSheet()->GetText(1, 0).Find("  H =   60.00 cm    H19- 6.0EA"), 0);
  EXPECT_EQ(xs.GetActiveSheet()->GetCell(2, 0), nullptr);
}

}  // namespace

namespace {

// Every formula line gives its printed result from its printed operands.
TEST(CCirColumnSheet, ArithmeticHolds) {
  const double loads[][2] = {{150, 20}, {600, 1}, {5, 30}};
  for (const auto& k : loads)
    for (long unit : {UNIT_KGF, UNIT_SI})
      for (long code : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED}) {
        Circle s;
        s.r.m_dPu = k[0];
        s.r.m_dMu = k[1];
        s.r.m_nDesignCode = code;
        CCirColumn c(&s.r, &s.f, 0, unit);
        CCaptureFile file;
        c.MakeOutputColumn(&file);
        c.SummaryOutColumn(&file);
        older_test::ExpectArithmeticHolds(file.m_text, SheetFormat("Pu %g unit %ld code %ld", k[0], unit, code).str(),
                                          8);
      }
}

}  // namespace
