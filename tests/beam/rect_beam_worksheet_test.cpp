// The worksheet forms of the beam sheets: the cell form of the design sheet
// with its two-row section table, the flowing-text form with the shear
// heading kept on one page, the deep-beam and crack worksheets, the shear
// sections on the text sheet's rule, and a saved workbook read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/ZipReader.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_sheet_test_util.h"

namespace {

using namespace beam_sections;
using namespace rect_beam_sheet_test;

long RowOf(const CXLSheet& sheet, long nCol, const char* text) {
  for (const auto& [key, cell] : sheet.GetCells())
    if (key.second == nCol && cell.IsText() && cell.strText.Find(text) >= 0) return key.first;
  return -1;
}

// The cell form at (3, 1) with the title: title row 3, the table from row
// 4 (heading, material line, captions, values), the sheet lines from row 8.
TEST(RectBeamWorksheet, CellFormOfASinglyReinforcedBeam) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  const long next = b.MakeOutputDesignExcelFile(&xl, 3, 1, TRUE, TRUE);
  const CXLSheet& s = *xl.GetActiveSheet();
  EXPECT_EQ(s.GetText(3, 1), "【 단철근보 : G1 】");
  EXPECT_EQ(s.GetText(4, 1), "   ＊ 단면제원 및 설계가정");
  EXPECT_EQ(s.GetText(5, 2), "fck  = 240 kgf/cm², fy  = 4000 kgf/cm²,   k1 = 0.85, Φf = 0.85, Φv = 0.80");
  const char* captions[6] = {"B (cm)", "H (cm)", "d (cm)", "피복 (cm)", "Mu(tonf.m)", "Vu(tonf)"};
  const double values[6] = {40, 70, 64, 6, 30, 20};
  for (int j = 0; j < 6; ++j) {
    const long col = 2 + 3 * j;
    EXPECT_EQ(s.GetText(6, col), captions[j]) << j;
    EXPECT_EQ(s.At(7, col).dNumber, values[j]) << j;
    ASSERT_NE(s.FindMerge(7, col), nullptr) << j;
    EXPECT_EQ(s.FindMerge(7, col)->nCol2, col + 2) << j;
    EXPECT_EQ(s.At(6, col).format.nFillColor, 34) << j;
    EXPECT_EQ(s.At(7, col).format.strNumberFormat, "0.000") << j;
  }
  EXPECT_EQ(s.GetText(8, 1), "   ＊ 필요철근량 산정");
  // A string-table text that ends in "\n" stands in its cell with it; its
  // "\n" entry still moves one row on.
  const long row10 = RowOf(s, 1, "2 x 0.85 x fck  x b");
  ASSERT_GT(row10, 8);
  EXPECT_EQ(s.GetText(row10, 1).Right(1), "\n");
  EXPECT_EQ(s.GetText(row10 + 1, 1).Find("＊ 사용철근량"), 3);
  // Each text line and its "\n" entry fill one row.
  long nLines = 0;
  for (int i = 0; i < b.m_arrOutput.GetSize(); ++i)
    if (b.m_arrOutput[i].GetLength() < 2) ++nLines;
  EXPECT_EQ(next, 8 + nLines);

  CXLControl plain;
  EXPECT_EQ(b.MakeOutputDesignExcelFile(&plain, 3, 1, TRUE, FALSE), next - 1);
  EXPECT_EQ(plain.GetActiveSheet()->GetText(3, 1), "   ＊ 단면제원 및 설계가정");
}

TEST(RectBeamWorksheet, NothingForAMemberThatIsNotABeamOrHasNoMoment) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 0;
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  EXPECT_EQ(b.MakeOutputDesignExcelFile(&xl, 5, 0, TRUE, TRUE), 5);
  CXLFormatText text(&xl);
  b.MakeOutputDesignExcelFile(&text, 5, TRUE, TRUE);
  EXPECT_TRUE(xl.GetActiveSheet()->GetCells().empty());
}

// Both forms print the shear sections only for Vu > 0 on a beam that is
// not deep: the cell form had printed the ordinary formulas for a deep beam
// and for Vu = 0 as well.
TEST(RectBeamWorksheet, ShearSectionsOnTheRuleOfTheTextSheet) {
  struct Case {
    const char* what;
    void (*make)(CConcBasic&);
    double Vu;
    bool shear;
  };
  const Case cases[] = {
      {"beam", MakeSingly, 20, true},
      {"Vu = 0", MakeSingly, 0, false},
      {"deep beam", MakeDeep, 150, false},
      {"doubly reinforced", MakeDoubleYield, 15, true},
  };
  for (const Case& c : cases) {
    CConcBasic r;
    c.make(r);
    r.m_dVu = c.Vu;
    CRectBeam b(&r, TRUE);
    CXLControl xl;
    b.MakeOutputDesignExcelFile(&xl, 0, 0, TRUE, TRUE);
    EXPECT_EQ(RowOf(*xl.GetActiveSheet(), 0, "전단에 대한 검토") >= 0, c.shear) << c.what;
    CXLControl xl2;
    CXLFormatText text(&xl2);
    b.MakeOutputDesignExcelFile(&text, 1, TRUE, TRUE);
    EXPECT_EQ(RowOf(*xl2.GetActiveSheet(), 0, "전단에 대한 검토") >= 0, c.shear) << c.what;
  }
}

// The flowing text: title, the table in merged cells with the "$f" decimals
// (3 in kgf units), the sheet lines, and the shear heading kept with the
// lines after it on one page (46 rows a page): started at row 9, the
// heading would begin on row 40, six rows before the end of the first page,
// and its twelve lines would run over it.
TEST(RectBeamWorksheet, FlowingTextKeepsTheShearHeadingWithItsLines) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  CXLFormatText text(&xl);
  text.GoPosition(-1, 8);
  b.MakeOutputDesignExcelFile(&text, 9, TRUE, TRUE);
  const CXLSheet& s = *xl.GetActiveSheet();
  EXPECT_EQ(s.GetText(8, 0), "【 단철근보 : G1 】");
  const long table = RowOf(s, 0, "B(cm)");
  ASSERT_GT(table, 8);
  EXPECT_EQ(s.At(table + 1, 0).dNumber, 40.0);
  EXPECT_EQ(s.At(table + 1, 0).format.strNumberFormat, "0.000");
  const long heading = RowOf(s, 0, "전단에 대한 검토 (");
  const long last = RowOf(s, 0, "ΦVn =");
  ASSERT_GT(heading, table);
  ASSERT_GT(last, heading);
  // Pages run 46 rows from the top and from every page break.
  long base = 0;
  for (long brk : s.GetPageBreaks())
    if (brk <= heading) base = brk;
  const long pageTop = base + (heading - base) / CXLFormatText::kRowsPerPage * CXLFormatText::kRowsPerPage;
  EXPECT_LT(last, pageTop + CXLFormatText::kRowsPerPage) << "heading at " << heading << ", page from " << pageTop;
  EXPECT_EQ(heading, 40);
  EXPECT_EQ(s.GetPageBreaks().count(heading), 1u);
}

// A doubly reinforced beam has no table: its title is a sheet line.
TEST(RectBeamWorksheet, DoublyReinforcedBeamWritesTextLinesOnly) {
  CConcBasic r;
  MakeDoubleYield(r);
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  const long next = b.MakeOutputDesignExcelFile(&xl, 0, 0, FALSE, TRUE);
  const CXLSheet& s = *xl.GetActiveSheet();
  EXPECT_EQ(s.GetText(0, 0), "【 복철근보 : G2 】");
  EXPECT_TRUE(s.GetMerges().empty());
  EXPECT_GT(next, 30);
}

// SI: one decimal ("$f1") in the tables of the design and deep-beam sheets.
TEST(RectBeamWorksheet, DeepBeamAndCrackWorksheets) {
  CConcBasic r;
  MakeDeepRevisedSI(r);
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  CXLFormatText text(&xl);
  b.MakeOutputDeepBeamExcelFile(&text, 1, 0);
  const CXLSheet& s = *xl.GetActiveSheet();
  EXPECT_EQ(s.GetText(1, 0), "   ＊ 단면제원 및 설계가정");
  EXPECT_EQ(s.GetText(2, 0), "B(mm)");
  EXPECT_EQ(s.At(3, 0).dNumber, 400.0);
  EXPECT_EQ(s.At(3, 0).format.strNumberFormat, "0.0");
  EXPECT_EQ(s.At(3, 15).dNumber, 400.0);  // fy in MPa
  EXPECT_GE(RowOf(s, 0, "최대전단강도 검토"), 4);

  // Not deep: nothing.
  CConcBasic g;
  MakeSingly(g);
  CRectBeam single(&g, TRUE);
  CXLControl empty;
  CXLFormatText emptyText(&empty);
  single.MakeOutputDeepBeamExcelFile(&emptyText, 1, 0);
  EXPECT_TRUE(empty.GetActiveSheet()->GetCells().empty());

  // The crack sheet in cells: each "\n" entry moves a row on.
  CXLControl cells;
  const long next = single.MakeOutputCrackExcelFile(&cells, 2, 0, TRUE);
  long nNewlines = 0;
  for (int i = 0; i < single.m_arrOutputCrack.GetSize(); ++i)
    if (single.m_arrOutputCrack[i] == "\n") ++nNewlines;
  EXPECT_EQ(next, 2 + nNewlines);
  EXPECT_EQ(cells.GetActiveSheet()->GetText(2, 0), "【 균열검토 : G1 】\n");
  g.m_bCheckCrack = 0;
  CRectBeam off(&g, TRUE);
  EXPECT_EQ(off.MakeOutputCrackExcelFile(&cells, 7, 0, TRUE), 7);

  CXLControl flowing;
  CXLFormatText crackText(&flowing);
  single.MakeOutputCrackExcelFile(&crackText, 0, FALSE);
  EXPECT_EQ(flowing.GetActiveSheet()->GetText(0, 0), "   ① 응력 산정");
}

// A workbook of the beam's worksheets saves as .xlsx: the sheet XML holds
// the lines (through the shared strings), the merged table and the A4 page.
TEST(RectBeamWorksheet, SavedWorkbookHoldsTheSheet) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  CXLControl xl;
  b.MakeOutputDesignExcelFile(&xl, 0, 0, TRUE, TRUE);
  const std::string path = ::testing::TempDir() + "rcdesign_beam_worksheet.xlsx";
  ASSERT_TRUE(xl.SaveXL(path.c_str()));
  CZipReader zip;
  ASSERT_TRUE(zip.OpenFile(path.c_str()));
  std::string sheet, strings;
  ASSERT_TRUE(zip.ReadEntry("xl/worksheets/sheet1.xml", &sheet));
  ASSERT_TRUE(zip.ReadEntry("xl/sharedStrings.xml", &strings));
  EXPECT_NE(strings.find(u8"<t>【 단철근보 : G1 】</t>"), std::string::npos);
  EXPECT_NE(strings.find(u8"＊ 휨에 대한 검토"), std::string::npos);
  EXPECT_NE(sheet.find("<mergeCell ref=\"B4:D4\"/>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<v>40</v>"), std::string::npos);
  EXPECT_NE(sheet.find("paperSize=\"9\""), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
