// The report library's cell writer on its in-memory workbook.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/report/XLControl.h"

namespace {

CXLBorder Line(long nStyle, long nWeight) {
  CXLBorder b;
  b.nLineStyle = nStyle;
  b.nWeight = nStyle == XL_LINE_CONTINUOUS ? nWeight : 0;
  b.nColorIndex = XL_COLOR_BLACK;
  return b;
}

}  // namespace

TEST(CXLSheet, TextIsTypedInAsAPersonTypesIt) {
  const struct {
    const char* text;
    CXLCell::Kind kind;
    double number;
    const char* shown;
  } cases[] = {
      {"12.345", CXLCell::kindNumber, 12.345, ""},
      {"-0.500", CXLCell::kindNumber, -0.5, ""},
      {"+3", CXLCell::kindNumber, 3.0, ""},
      {"1e3", CXLCell::kindNumber, 1000.0, ""},
      {".5", CXLCell::kindNumber, 0.5, ""},
      {"7.", CXLCell::kindNumber, 7.0, ""},
      {"'12.000", CXLCell::kindText, 0.0, "12.000"},
      {"''a", CXLCell::kindText, 0.0, "'a"},
      {" 1.0", CXLCell::kindText, 0.0, " 1.0"},
      {"1.0\n", CXLCell::kindText, 0.0, "1.0\n"},
      {"1,234", CXLCell::kindText, 0.0, "1,234"},
      {"nan", CXLCell::kindText, 0.0, "nan"},
      {"inf", CXLCell::kindText, 0.0, "inf"},
      {"1e999", CXLCell::kindText, 0.0, "1e999"},
      {"0x10", CXLCell::kindText, 0.0, "0x10"},
      {"-", CXLCell::kindText, 0.0, "-"},
      {"e5", CXLCell::kindText, 0.0, "e5"},
      {"1e", CXLCell::kindText, 0.0, "1e"},
      {"   ① 철근비 검토", CXLCell::kindText, 0.0, "   ① 철근비 검토"},
  };
  CXLSheet sheet("Sheet1");
  for (const auto& c : cases) {
    sheet.SetInput(0, 0, c.text);
    const CXLCell* p = sheet.GetCell(0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nKind, c.kind) << c.text;
    EXPECT_EQ(p->dNumber, c.number) << c.text;
    EXPECT_EQ(p->strText, c.shown) << c.text;
  }
  sheet.SetInput(0, 0, "-0.000");
  EXPECT_FALSE(std::signbit(sheet.GetCell(0, 0)->dNumber));

  // An empty text empties the cell and leaves its format.
  sheet.SetNumberFormat(CXLRange(0, 0, 0, 0), "0.000");
  sheet.SetInput(0, 0, "");
  EXPECT_TRUE(sheet.GetCell(0, 0)->IsEmpty());
  EXPECT_EQ(sheet.GetCell(0, 0)->format.strNumberFormat, "0.000");
}

// The section-data table of the older circular column with two fields at
// (0, 0): caption and value rows 2 and 3 over columns 1 to 6, in the order
// the column writes them.
TEST(CXLControl, SectionTableOfTheOlderColumnCheck) {
  CXLControl xl(0);
  xl.SetXL(0, 0, " ＊ 단면제원 및 설계가정", 0);
  xl.SetXL(1, 1, "fck=24MPa, fy=400MPa, k1=0.85, Φc=0.70", 0);
  const char* captions[] = {"D(mm)", "피복(mm)"};
  const char* values[] = {"600.000", "75.000"};
  for (long i = 0; i < 2; ++i) {
    xl.SetXL(2, 1 + 3 * i, captions[i], 0);
    xl.SetMergeCell(2, 1 + 3 * i, 2, 3 + 3 * i);
  }
  for (long i = 0; i < 2; ++i) {
    xl.SetXL(3, 1 + 3 * i, values[i], 0);
    xl.SetMergeCell(3, 1 + 3 * i, 3, 3 + 3 * i);
  }
  xl.SetCellColor(2, 1, 2, 6, 34);
  xl.CellOutLineAll(2, 1, 3, 6, 1, 1, 2);
  xl.SetHoriAlign(2, 1, 3, 6, 6);
  xl.SetNumberFormat(2, 1, 3, 6, "0.000");
  xl.CellOutLine(2, 1, 2, 6, -4119, 1, 2);
  xl.CellOutLine(2, 1, 3, 6, 1, 1, 3);

  EXPECT_EQ(xl.GetActiveSheet()->At(0, 0).strText, " ＊ 단면제원 및 설계가정");
  EXPECT_EQ(xl.GetActiveSheet()->At(2, 4).strText, "피복(mm)");
  EXPECT_TRUE(xl.GetActiveSheet()->At(3, 1).IsNumber());
  EXPECT_EQ(xl.GetActiveSheet()->At(3, 1).dNumber, 600.0);
  EXPECT_EQ(xl.GetActiveSheet()->At(3, 4).dNumber, 75.0);
  ASSERT_EQ(xl.GetActiveSheet()->GetMerges().size(), 4u);
  EXPECT_EQ(*xl.GetActiveSheet()->FindMerge(3, 6), CXLRange(3, 4, 3, 6));

  for (long c = 1; c <= 6; ++c) {
    EXPECT_EQ(xl.GetActiveSheet()->At(2, c).format.nFillColor, 34) << c;
    EXPECT_EQ(xl.GetActiveSheet()->At(3, c).format.nFillColor, 0) << c;
    for (long r = 2; r <= 3; ++r) {
      EXPECT_EQ(xl.GetActiveSheet()->At(r, c).format.nHoriAlign, XL_ALIGN_CENTER_ACROSS);
      EXPECT_EQ(xl.GetActiveSheet()->At(r, c).format.strNumberFormat, "0.000");
    }
    // The medium outline replaced the top, the double line under the
    // caption row is shared by the value row.
    EXPECT_EQ(xl.GetActiveSheet()->At(2, c).format.border[XL_EDGE_TOP], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM))
        << c;
    EXPECT_EQ(xl.GetActiveSheet()->At(2, c).format.border[XL_EDGE_BOTTOM], Line(XL_LINE_DOUBLE, 0)) << c;
    EXPECT_EQ(xl.GetActiveSheet()->At(3, c).format.border[XL_EDGE_TOP], Line(XL_LINE_DOUBLE, 0)) << c;
    EXPECT_EQ(xl.GetActiveSheet()->At(3, c).format.border[XL_EDGE_BOTTOM], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM))
        << c;
    // The line over the table is also the bottom edge of the row above.
    EXPECT_EQ(xl.GetActiveSheet()->At(1, c).format.border[XL_EDGE_BOTTOM], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM))
        << c;
  }
  for (long r = 2; r <= 3; ++r) {
    EXPECT_EQ(xl.GetActiveSheet()->At(r, 1).format.border[XL_EDGE_LEFT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM));
    EXPECT_EQ(xl.GetActiveSheet()->At(r, 6).format.border[XL_EDGE_RIGHT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM));
    EXPECT_EQ(xl.GetActiveSheet()->At(r, 7).format.border[XL_EDGE_LEFT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_MEDIUM));
    EXPECT_EQ(xl.GetActiveSheet()->At(r, 3).format.border[XL_EDGE_RIGHT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_THIN));
    EXPECT_EQ(xl.GetActiveSheet()->At(r, 4).format.border[XL_EDGE_LEFT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_THIN));
  }
}

TEST(CXLControl, MergingUndoesOverlappedMergesAndKeepsTheTopLeftValue) {
  CXLControl xl;
  xl.SetXL(0, 0, "a", 0);
  xl.SetXL(0, 1, "b", 0);
  xl.SetXL(1, 2, "c", 0);
  xl.SetMergeCell(0, 0, 0, 2);
  EXPECT_EQ(xl.GetActiveSheet()->At(0, 0).strText, "a");
  EXPECT_TRUE(xl.GetActiveSheet()->At(0, 1).IsEmpty());
  EXPECT_EQ(xl.GetActiveSheet()->At(1, 2).strText, "c");

  xl.SetMergeCell(1, 2, 0, 1);  // corners in any order; overlaps the first merge
  const CXLSheet& sheet = *xl.GetActiveSheet();
  ASSERT_EQ(sheet.GetMerges().size(), 1u);
  EXPECT_EQ(sheet.GetMerges()[0], CXLRange(0, 1, 1, 2));
  EXPECT_TRUE(xl.GetActiveSheet()->At(1, 2).IsEmpty());
  EXPECT_EQ(sheet.FindMerge(0, 0), nullptr);

  xl.SetMergeCell(5, 5, 5, 5);  // one cell merges nothing
  EXPECT_EQ(sheet.GetMerges().size(), 1u);
}

TEST(CXLControl, CodesItDoesNotKnowAndCellsOutsideTheSheetChangeNothing) {
  CXLControl xl;
  xl.SetXL(-1, 0, "x", 0);
  xl.SetXL(0, CXLSheet::kMaxCols, "x", 0);
  xl.SetXL(CXLSheet::kMaxRows, 0, "x", 0);
  xl.SetXL(0, 0, nullptr, 0);
  xl.SetMergeCell(-1, 0, 0, 2);
  xl.SetCellColor(0, 0, 1, 1, 57);
  xl.SetCellColor(0, 0, 1, 1, 34 - 100);
  xl.SetCellColor(-1, 0, 1, 1, 34);
  xl.SetHoriAlign(0, 0, 1, 1, 8);
  xl.SetHoriAlign(0, 0, 1, 1, -4108);
  xl.CellOutLineAll(0, 0, 1, 1, 2, 1, 2);   // no such line style
  xl.CellOutLineAll(0, 0, 1, 1, 1, 1, 5);   // no such weight
  xl.CellOutLine(0, 0, 1, 1, -4142, 1, 2);  // no line on a blank sheet
  const CXLSheet& sheet = *xl.GetActiveSheet();
  EXPECT_TRUE(sheet.GetCell(0, 0)->IsEmpty());  // the NULL text emptied it
  EXPECT_TRUE(sheet.GetCell(0, 0)->format.IsDefault());
  EXPECT_EQ(sheet.GetCells().size(), 1u);
  EXPECT_TRUE(sheet.GetMerges().empty());

  // The codes that take formats off again.
  xl.SetCellColor(0, 0, 0, 1, 34);
  xl.SetCellColor(0, 1, 0, 1, -4142);
  xl.SetCellColor(0, 0, 0, 0, 0);
  xl.CellOutLineAll(0, 0, 0, 1, 1, 1, 2);
  xl.CellOutLine(0, 0, 0, 1, -4142, 1, 2);
  EXPECT_TRUE(sheet.GetCell(0, 0)->format.border[XL_EDGE_LEFT].IsNone());
  EXPECT_TRUE(sheet.GetCell(0, 0)->format.border[XL_EDGE_TOP].IsNone());
  EXPECT_EQ(sheet.GetCell(0, 0)->format.border[XL_EDGE_RIGHT], Line(XL_LINE_CONTINUOUS, XL_WEIGHT_THIN));
  EXPECT_EQ(sheet.GetCell(0, 0)->format.nFillColor, 0);
  EXPECT_EQ(sheet.GetCell(0, 1)->format.nFillColor, 0);
  // A colour outside the palette draws the line in the automatic colour.
  xl.CellOutLine(4, 4, 4, 4, 1, 99, 2);
  EXPECT_EQ(sheet.GetCell(4, 4)->format.border[XL_EDGE_TOP].nColorIndex, 0);
}

TEST(CXLControl, CellsAreNamedInA1Notation) {
  const struct {
    long row, col;
    const char* name;
  } cases[] = {
      {0, 0, "A1"},
      {4, 2, "C5"},
      {0, 25, "Z1"},
      {0, 26, "AA1"},
      {9, 701, "ZZ10"},
      {0, 702, "AAA1"},
      {CXLSheet::kMaxRows - 1, CXLSheet::kMaxCols - 1, "XFD1048576"},
  };
  CXLControl xl;
  for (const auto& c : cases) {
    EXPECT_EQ(xl.GetCellStr(c.row, c.col), c.name);
    long row = -1, col = -1;
    EXPECT_TRUE(CXLControl::ParseCellStr(c.name, &row, &col)) << c.name;
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.col);
  }
  EXPECT_EQ(xl.GetCellStr(-1, 0), "");
  EXPECT_EQ(xl.GetCellStr(0, CXLSheet::kMaxCols), "");

  long row = -1, col = -1;
  EXPECT_TRUE(CXLControl::ParseCellStr("$c$5", &row, &col));
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 2);
  for (const char* bad : {"", "C", "5", "C0", "C5x", "XFE1", "A1048577", "ABCD1", "A99999999", "$$A1", "가1"})
    EXPECT_FALSE(CXLControl::ParseCellStr(bad, &row, &col)) << bad;
}

TEST(CXLControl, SheetsAreFoundByNameAndWritingGoesToTheActiveOne) {
  CXLControl xl;
  EXPECT_GE(xl.GetVersion(), 12.0);  // the version from which no heading is moved to a 46-row block
  ASSERT_EQ(xl.GetSheetCount(), 1);
  EXPECT_EQ(xl.GetSheet(0)->GetName(), "Sheet1");
  EXPECT_TRUE(xl.AddSheet("단면검토"));
  CString korean31;
  for (int i = 0; i < 31; ++i) korean31 += "가";
  EXPECT_TRUE(xl.AddSheet(korean31));  // 31 characters in 62 bytes
  ASSERT_EQ(xl.GetSheetCount(), 3);

  EXPECT_TRUE(xl.SetActiveSheet("단면검토"));
  xl.SetXL(0, 0, "b", 0);
  EXPECT_FALSE(xl.SetActiveSheet("Pic1"));
  EXPECT_EQ(xl.GetActiveSheetIndex(), 1);
  EXPECT_TRUE(xl.SetActiveSheet("sheet1"));
  xl.SetXL(0, 0, "a", 0);
  EXPECT_EQ(xl.GetSheet(0)->GetText(0, 0), "a");
  EXPECT_EQ(xl.GetSheet(1)->GetText(0, 0), "b");

  xl.QuitXL();
  EXPECT_EQ(xl.GetSheetCount(), 0);
  EXPECT_EQ(xl.GetActiveSheet(), nullptr);
  xl.SetXL(0, 0, "c", 0);
  xl.SetCellColor(0, 0, 0, 0, 34);
  EXPECT_FALSE(xl.SetActiveSheet("Sheet1"));
}

// Whatever name a host gives (a member's title, say), the sheet gets one the
// saved file can hold, by one rule.
TEST(CXLControl, ASheetNameIsCleanedAndCutByOneRule) {
  CString korean31, korean40;
  for (int i = 0; i < 31; ++i) korean31 += "가";
  for (int i = 0; i < 40; ++i) korean40 += "가";
  const CString x30('x', 30);
  const struct {
    CString given;
    CString name;
  } cases[] = {
      {"단면검토", "단면검토"},
      {"C1 (biaxial)", "C1 (biaxial)"},
      {"a/b:c\\d?e*f[g]h", "a_b_c_d_e_f_g_h"},
      {"'quoted'", "quoted"},
      {"it's", "it's"},
      {"''", "Sheet"},
      {"", "Sheet"},
      {"tab\there\x01", "tab_here_"},
      {CString('x', 32), CString('x', 31)},
      {CString('x', 100000), CString('x', 31)},
      {korean40, korean31},      // 31 double-byte characters, none cut in half
      {x30 + "가나", x30 + "가"},  // the 31st character is double-byte
      {x30 + "'y", x30},         // an apostrophe left at the end by the cut goes
      // Bytes that are no code-page-949 character: a lead byte at the end, a
      // lead byte before a forbidden sign, a byte that leads nothing.
      {"ab\xB0", "ab_"},
      {"\xB0[", "__"},
      {"\x80가", "_가"},
  };
  for (const auto& c : cases) {
    const CString name = CXLControl::MakeSheetName(c.given);
    EXPECT_EQ(name, c.name) << c.given.Left(40).GetString();
    EXPECT_TRUE(CXLControl::IsValidSheetName(name)) << name.GetString();
    EXPECT_EQ(CXLControl::IsValidSheetName(c.given) != FALSE, c.given == c.name) << c.given.Left(40).GetString();
  }
}

TEST(CXLControl, ATakenSheetNameIsNumberedAndTheHostLearnsTheName) {
  CXLControl xl;
  const CString x31('x', 31);
  const struct {
    CString given;
    CString name;
  } cases[] = {
      {"SHEET1", "SHEET1 (2)"},  // taken by "Sheet1", ASCII case aside
      {"Sheet1", "Sheet1 (3)"},
      {"", "Sheet"},
      {"'", "Sheet (2)"},
      {x31, x31},
      {x31 + "y", CString('x', 27) + " (2)"},  // cut to keep within 31 characters
  };
  for (const auto& c : cases) {
    CString name;
    EXPECT_TRUE(xl.AddSheet(c.given, &name));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(xl.GetSheet(xl.GetSheetCount() - 1)->GetName(), c.name);
  }
  // The host writes into the sheet by the name it was given.
  CString name;
  xl.AddSheet("G1/G2", &name);
  ASSERT_TRUE(xl.SetActiveSheet(name));
  xl.SetXL(0, 0, "G1", 0);
  EXPECT_EQ(xl.GetSheet(xl.GetSheetCount() - 1)->GetText(0, 0), "G1");
}
