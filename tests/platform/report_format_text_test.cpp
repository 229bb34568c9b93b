// The report library's flowing-text writer and its markup.
#include <gtest/gtest.h>

#include <set>

#include "platform/report/XLFormatText.h"

// The calls of the column check's flowing worksheet at row 3 with a title,
// a design-conditions table of two fields and three sheet lines.
TEST(CXLFormatText, ColumnSheetLaysOutLineByLine) {
  CXLControl xl;
  CXLFormatText text(&xl);
  text.GoPosition(-1, 2);
  text.AddFormatText("%s$n", "【 기둥 : C1 】$n");
  text.GoPosition(-1, 3);
  text.AddFormatText("%s", "㉮ 설계조건 및 단면가정$n");
  text.GoPosition(-1, 4);
  text.AddFormatText("%s$n", "fck=24MPa, fy=400MPa, k1=0.85, Φc=0.70");
  text.AddTable(1, 5, 1, 0);
  for (const char* caption : {"B(mm)", "R(mm)"}) {
    text.AddMergeFormatText(0, 2, "$c%s", caption);
    text.AddFormatText("$m+0%d", 3);
  }
  text.AddText("$n$h", -1);
  for (const char* value : {"'500.000", "50.000"}) {
    text.AddMergeFormatText(0, 2, "$c%s", value);
    text.AddFormatText("$m+0%d", 3);
  }
  text.AddText("$n", -1);
  text.AddText("$n", -1);
  text.GoPosition(-1, 3);  // the sheet lines go on below the table
  text.AddFormatText("$s+30$h%s", "㉯ 철근비 검토");
  for (const char* entry : {"$n", "   ρ = 0.0120", "$n", "$n", "   ∴ O.K", "$n"}) text.AddFormatText("$h%s", entry);

  // The title's own line end and the one after it leave row 3 empty; the
  // heading follows at row 4 although it was sent to row 3.
  const struct {
    long row, col;
    const char* text;
  } lines[] = {
      {2, 0, "【 기둥 : C1 】"},
      {4, 0, "㉮ 설계조건 및 단면가정"},
      {5, 0, "fck=24MPa, fy=400MPa, k1=0.85, Φc=0.70"},
      {6, 0, "B(mm)"},
      {6, 3, "R(mm)"},
      {7, 0, "500.000"},
      {9, 0, "㉯ 철근비 검토"},
      {10, 0, "   ρ = 0.0120"},
      {12, 0, "   ∴ O.K"},
  };
  for (const auto& l : lines) EXPECT_EQ(xl.GetActiveSheet()->GetText(l.row, l.col), l.text) << l.row;
  for (long row : {0, 1, 3, 8, 11}) EXPECT_TRUE(xl.GetActiveSheet()->At(row, 0).IsEmpty()) << row;
  EXPECT_TRUE(xl.GetActiveSheet()->At(7, 3).IsNumber());  // the corner radius is sent without the apostrophe
  EXPECT_EQ(xl.GetActiveSheet()->At(7, 3).dNumber, 50.0);
  EXPECT_EQ(text.GetRow(), 13);
  EXPECT_TRUE(xl.GetActiveSheet()->GetPageBreaks().empty());

  const CXLSheet& sheet = *xl.GetActiveSheet();
  ASSERT_EQ(sheet.GetMerges().size(), 4u);
  EXPECT_EQ(*sheet.FindMerge(7, 5), CXLRange(7, 3, 7, 5));
  for (long c = 0; c < 6; ++c) {
    EXPECT_EQ(xl.GetActiveSheet()->At(6, c).format.nFillColor, XL_COLOR_CAPTION);
    EXPECT_EQ(xl.GetActiveSheet()->At(7, c).format.nFillColor, 0);
    EXPECT_EQ(xl.GetActiveSheet()->At(6, c).format.border[XL_EDGE_TOP].nWeight, XL_WEIGHT_THIN);
    EXPECT_EQ(xl.GetActiveSheet()->At(7, c).format.border[XL_EDGE_BOTTOM].nWeight, XL_WEIGHT_THIN);
    EXPECT_EQ(xl.GetActiveSheet()->At(7, c).format.border[XL_EDGE_RIGHT].nWeight, XL_WEIGHT_THIN);
  }
  for (long c : {0, 3}) {
    EXPECT_EQ(xl.GetActiveSheet()->At(6, c).format.nHoriAlign, XL_ALIGN_CENTER);
    EXPECT_EQ(xl.GetActiveSheet()->At(7, c).format.nHoriAlign, XL_ALIGN_CENTER);
  }
  EXPECT_EQ(xl.GetActiveSheet()->At(9, 0).format.nHoriAlign, XL_ALIGN_GENERAL);
}

TEST(CXLFormatText, MarkupInsideACell) {
  const struct {
    const char* text;
    CXLCell::Kind kind;
    double number;
    const char* shown;
    const char* format;
  } cases[] = {
      {"$f312.000", CXLCell::kindNumber, 12.0, "", "0.000"},
      {"$f112.345", CXLCell::kindNumber, 12.345, "", "0.0"},
      {"$f0-3", CXLCell::kindNumber, -3.0, "", "0"},
      {"$f3'1.5", CXLCell::kindText, 0.0, "1.5", "0.000"},
      {"US$ 5", CXLCell::kindText, 0.0, "US$ 5", ""},
      {"$x$", CXLCell::kindText, 0.0, "$x$", ""},
      {"$m+", CXLCell::kindText, 0.0, "$m+", ""},
      {"$s-3", CXLCell::kindText, 0.0, "$s-3", ""},
      {"$fx", CXLCell::kindText, 0.0, "$fx", ""},
      {"철$근", CXLCell::kindText, 0.0, "철$근", ""},
  };
  CXLControl xl;
  CXLFormatText text(&xl);
  long row = 0;
  for (const auto& c : cases) {
    text.AddFormatText("%s$n", c.text);
    const CXLCell& cell = xl.GetActiveSheet()->At(row, 0);
    EXPECT_EQ(cell.nKind, c.kind) << c.text;
    EXPECT_EQ(cell.dNumber, c.number) << c.text;
    EXPECT_EQ(cell.strText, c.shown) << c.text;
    EXPECT_EQ(cell.format.strNumberFormat, c.format) << c.text;
    ++row;
  }
  EXPECT_EQ(text.GetRow(), row);
}

TEST(CXLFormatText, WritingFlowsDownAndALineGrowsInItsCell) {
  CXLControl xl;
  CXLFormatText text(&xl);
  text.GoPosition(2, 5);
  text.AddFormatText("$h%s", "1");
  text.AddFormatText("$h%s", ".5");  // one line sent in two parts
  EXPECT_EQ(xl.GetActiveSheet()->At(5, 2).dNumber, 1.5);
  text.GoPosition(2, 0);      // above the current row: the line goes on
  text.AddText("가나다", 3);  // three bytes hold one and a half characters
  text.AddText("xyz", 0);
  EXPECT_EQ(xl.GetActiveSheet()->At(5, 2).strText, "1.5가");
  text.AddText("$n라", -1);
  EXPECT_EQ(xl.GetActiveSheet()->At(6, 2).strText, "라");
  text.AddFormatText("$m+%02d마", 12);
  EXPECT_EQ(xl.GetActiveSheet()->At(6, 14).strText, "마");
  text.GoPosition(-1, 9);
  text.AddFormatText("바");
  EXPECT_EQ(xl.GetActiveSheet()->At(9, 0).strText, "바");
  EXPECT_EQ(text.GetRow(), 9);
  EXPECT_EQ(text.GetCol(), 0);

  // A writer on a workbook without sheets, or on none, writes nothing.
  xl.QuitXL();
  text.AddFormatText("$h%s$n", "x");
  CXLFormatText none(nullptr);
  none.AddTable(1, 2, 1, 0);
  none.AddMergeFormatText(0, 2, "$c%s", "x");
  EXPECT_EQ(none.GetRow(), 0);
}

// "$s+N" keeps N lines on one page of 46 rows; pages are counted from the
// first row and from every page break.
TEST(CXLFormatText, KeepingLinesTogetherBreaksThePageBeforeThem) {
  const struct {
    long row, lines;
    std::set<long> breaks;
  } steps[] = {
      {0, 100, {}},          // at the top of the first page
      {20, 26, {}},          // rows 20 to 45 fit
      {20, 27, {20}},        // row 46 would be on the next page
      {60, 6, {20}},         // the page after the break holds rows 20 to 65
      {60, 7, {20, 60}},     //
      {106, 100, {20, 60}},  // the top of the page after 60
      {110, 0, {20, 60}},    // nothing to keep
  };
  CXLControl xl;
  CXLFormatText text(&xl);
  for (const auto& s : steps) {
    text.GoPosition(-1, static_cast<int>(s.row));
    text.AddFormatText("$s+%02ld$h", s.lines);
    EXPECT_EQ(xl.GetActiveSheet()->GetPageBreaks(), s.breaks) << s.row << " " << s.lines;
  }
}
