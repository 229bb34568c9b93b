// The worksheet forms of the column sheet, read back from the in-memory
// workbook: cells through CXLControl, flowing text through CXLFormatText.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "samples/columns.h"
#include "tests/column/sheet_test_util.h"

namespace {

using namespace column_sheet_test;

// Every text of column nCol from row nFrom on, in row order.
std::vector<std::string> ColumnTexts(const CXLSheet& sheet, long nCol, long nFrom = 0) {
  std::vector<std::string> out;
  for (const auto& kv : sheet.GetCells()) {
    if (kv.first.second == nCol && kv.first.first >= nFrom && kv.second.IsText())
      out.push_back(kv.second.strText.str());
  }
  return out;
}

// The table from (nRow, nCol): captions over values, three merged cells a
// field, the caption row shaded, both rows outlined, centred across and
// shown with three decimals; the sheet lines from nRow + 5, one a row.
TEST(CColumnWorksheet, CellsOfTheSheet) {
  CConcBasic r;
  MakeSlender(r);
  CColumn c(&r, TRUE, 0, 0);
  CXLControl xl;
  const long nRow = 2, nCol = 1;
  const long nNext = c.MakeOutputExcel(&xl, nRow, nCol);
  const CXLSheet& s = *xl.GetActiveSheet();

  EXPECT_EQ(s.GetText(nRow, nCol), "㉮ 설계조건 및 단면가정");
  EXPECT_EQ(s.GetText(nRow + 1, nCol), "fck=270kgf/cm², fy=4000kgf/cm², k1=0.85, Φc=0.70");
  const char* captions[] = {"B(cm)", "H(cm)", "피복(cm)", "d(cm)", "Pu(tonf)", "Mu(tonf.m)", "e(cm)"};
  // The magnified moment of the load case; d = 60 - 5.
  const double values[] = {40, 60, 5, 55, r.m_dPu, r.m_dMu, r.m_dMu * 100 / r.m_dPu};
  const long nLast = nCol + 3 * 7 - 1;
  for (int i = 0; i < 7; ++i) {
    const long col = nCol + 3 * i;
    EXPECT_EQ(s.GetText(nRow + 2, col), captions[i]) << i;
    const CXLCell& v = s.At(nRow + 3, col);
    ASSERT_TRUE(v.IsNumber()) << i;
    EXPECT_NEAR(v.dNumber, values[i], 0.0005) << i;
    for (long row : {nRow + 2, nRow + 3}) {
      ASSERT_NE(s.FindMerge(row, col + 1), nullptr);
      EXPECT_EQ(*s.FindMerge(row, col + 1), CXLRange(row, col, row, col + 2));
    }
  }
  EXPECT_EQ(s.GetMerges().size(), 14u);
  for (long col = nCol; col <= nLast; ++col) {
    const CXLCellFormat& cap = s.At(nRow + 2, col).format;
    const CXLCellFormat& val = s.At(nRow + 3, col).format;
    EXPECT_EQ(cap.nFillColor, XL_COLOR_CAPTION) << col;
    EXPECT_EQ(val.nFillColor, 0) << col;
    for (const CXLCellFormat* f : {&cap, &val}) {
      EXPECT_EQ(f->nHoriAlign, XL_ALIGN_CENTER_ACROSS);
      EXPECT_EQ(f->strNumberFormat, "0.000");
      for (const CXLBorder& b : f->border) {
        EXPECT_EQ(b.nLineStyle, XL_LINE_CONTINUOUS);
        EXPECT_EQ(b.nWeight, XL_WEIGHT_THIN);
      }
    }
  }
  EXPECT_EQ(s.At(nRow + 2, nLast + 1).format.nFillColor, 0);

  // One empty row, then the sheet lines; no slender-column section here.
  EXPECT_TRUE(s.At(nRow + 4, nCol).IsEmpty());
  EXPECT_EQ(s.GetText(nRow + 5, nCol), "㉯ 철근비 검토");
  EXPECT_EQ(s.GetText(nRow + 6, nCol).Left(8), "    Ag =");
  EXPECT_TRUE(s.At(nRow + 8, nCol).IsText());
  EXPECT_TRUE(s.At(nRow + 9, nCol).IsEmpty());  // the blank line closing the section
  EXPECT_EQ(s.GetText(nRow + 10, nCol), "㉰ 평형하중 산정");
  for (const std::string& t : ColumnTexts(s, nCol)) EXPECT_EQ(t.find("장주효과"), std::string::npos);

  // The rows advance by the "\n" entries alone: the next free row follows
  // the last line.
  int nLineEnds = 0;
  for (int i = 0; i < c.m_arrOutput.GetSize(); ++i) nLineEnds += c.m_arrOutput.GetAt(i) == "\n";
  EXPECT_EQ(nNext, nRow + 5 + nLineEnds);
  EXPECT_TRUE(s.At(nNext - 1, nCol).IsText());
  EXPECT_EQ(s.GetText(nNext - 1, nCol).Find("ΦMn"), 4);
  for (long row = nNext; row < nNext + 3; ++row) EXPECT_TRUE(s.At(row, nCol).IsEmpty());
}

// A wall's bar layers end in their own line end: each takes its own row,
// so that all of them stay on the worksheet.
TEST(CColumnWorksheet, WallBarLayersEachOnTheirRow) {
  CConcBasic w;
  column_sections::MakeWall(w);
  w.m_dDiaT1[1] = 13;
  w.m_dDistT1[1] = 110;
  w.m_dEaT1[1] = 5;
  CColumn c(&w, TRUE, 0, -1);
  CXLControl xl;
  c.MakeOutputExcel(&xl, 0, 0);
  const CXLSheet& s = *xl.GetActiveSheet();
  EXPECT_EQ(s.GetText(5, 0), "㉯ 철근비 검토");
  EXPECT_EQ(s.GetText(6, 0).Left(17), "    As  =  16.265");  // 9.930 + 6.335 cm²
  EXPECT_EQ(s.GetText(7, 0), CString(' ', 45) + " 2단 : H13- 5.0EA, d1 = 11.00 cm");
  EXPECT_EQ(s.GetText(8, 0).Left(9), "    Asf =");
  EXPECT_EQ(s.GetText(9, 0).Find("ρmin"), 4);
  EXPECT_TRUE(s.At(10, 0).IsEmpty());
  for (long row = 6; row <= 8; ++row) EXPECT_EQ(s.GetText(row, 0).Find("\n"), -1);
}

// The fields follow the kind; the angle of the neutral axis is shown when it
// is not 0, a negative one too.
TEST(CColumnWorksheet, FieldsAndAngleOfEachKind) {
  const struct {
    const char* name;
    void (*make)(CConcBasic&);
    long nUnit;
    const char* material;
    std::vector<std::string> captions;
  } cases[] = {
      {"circle",
       [](CConcBasic& r) { column_sections::MakeCircle(r); },
       UNIT_SI,
       "fck=27MPa, fy=400MPa, k1=0.85, Φc=0.70, θ=36.870도(중립축각도)",
       {"D(mm)", "피복(mm)", "d(mm)", "Pu(kN)", "Mu(kN.m)", "e(mm)"}},
      {"negative angle",
       [](CConcBasic& r) {
         column_sections::MakeRectangle(r);
         r.m_dMuy = -10;
       },
       UNIT_KGF,
       "fck=270kgf/cm², fy=4000kgf/cm², k1=0.85, Φc=0.70, θ=-36.870도(중립축각도)",
       {"B(cm)", "H(cm)", "피복(cm)", "d(cm)", "Pu(tonf)", "Mu(tonf.m)", "e(cm)"}},
      {"rounded",
       [](CConcBasic& r) { column_sections::MakeHollowRounded(r); },
       UNIT_KGF,
       nullptr,
       {"B(cm)", "H(cm)", "R(cm)", "피복(cm)", "d(cm)", "Pu(tonf)", "Mu(tonf.m)", "e(cm)"}},
  };
  for (const auto& k : cases) {
    CConcBasic r(k.nUnit);
    k.make(r);
    CColumn c(&r, TRUE, 0, -1);
    CXLControl xl;
    c.MakeOutputExcel(&xl, 0, 0);
    const CXLSheet& s = *xl.GetActiveSheet();
    if (k.material) {
      EXPECT_EQ(s.GetText(1, 0), k.material) << k.name;
    }
    for (size_t i = 0; i < k.captions.size(); ++i) EXPECT_EQ(s.GetText(2, 3 * i), k.captions[i].c_str()) << k.name;
    const long nEnd = 3 * static_cast<long>(k.captions.size());
    EXPECT_TRUE(s.At(2, nEnd).IsEmpty()) << k.name;
    EXPECT_TRUE(s.At(3, nEnd).IsEmpty()) << k.name;
    EXPECT_TRUE(s.At(3, nEnd - 3).IsNumber()) << k.name;
  }
}

// The flowing form: title above the row given, the table with its values as
// text (the corner radius as a number), then every sheet line, the slender
// section included.
TEST(CColumnWorksheet, FlowingText) {
  CConcBasic r;
  column_sections::MakeHollowRounded(r);
  r.m_strTitle = "P2";
  CColumnForce* f = new CColumnForce;
  f->m_dPu = 500;
  f->m_dM2ns[0] = 120;
  r.m_arrColumnForce.Add(new CColumnForce(*f));
  r.m_arrColumnForce.Add(f);
  CColumn c(&r, TRUE, 0, 1);
  CXLControl xl;
  CXLFormatText text(&xl);
  c.MakeOutputExcel(&text, 3, TRUE);
  const CXLSheet& s = *xl.GetActiveSheet();

  EXPECT_EQ(s.GetText(2, 0), "【 기둥 : P2 , 2/2 】");
  const std::vector<std::string> t = ColumnTexts(s, 0);
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[1], "㉮ 설계조건 및 단면가정");
  EXPECT_EQ(t[2].find("fck=300kgf/cm², fy=4000kgf/cm², k1=0.84, Φc=0.70"), 0u);
  EXPECT_EQ(t[3], "B(cm)");
  EXPECT_EQ(t[4], "60.000");  // the apostrophe keeps it text
  EXPECT_EQ(t[5], "㉯ 철근비 검토");
  // The caption row: eight fields of three merged cells, shaded.
  long nCaptionRow = -1;
  for (const auto& kv : s.GetCells()) {
    if (kv.second.IsText() && kv.second.strText == "B(cm)") nCaptionRow = kv.first.first;
  }
  ASSERT_GE(nCaptionRow, 0);
  EXPECT_EQ(s.GetText(nCaptionRow, 6), "R(cm)");
  EXPECT_EQ(s.GetText(nCaptionRow, 21), "e(cm)");
  EXPECT_EQ(s.At(nCaptionRow, 0).format.nFillColor, XL_COLOR_CAPTION);
  EXPECT_EQ(*s.FindMerge(nCaptionRow, 22), CXLRange(nCaptionRow, 21, nCaptionRow, 23));
  EXPECT_TRUE(s.At(nCaptionRow + 1, 6).IsNumber());
  EXPECT_EQ(s.At(nCaptionRow + 1, 6).dNumber, 20.0);
  EXPECT_TRUE(s.At(nCaptionRow + 1, 3).IsText());
  // The sheet lines, one a row in the order of the buffer.
  std::vector<std::string> expected;
  for (const std::string& l : SheetLines(c)) expected.push_back(l);
  std::vector<std::string> got(t.begin() + 5, t.end());
  EXPECT_EQ(got, expected);

  // With slenderness the flowing form has the slender-column section.
  r.m_bSlenderness = TRUE;
  r.m_dEc = 250000;
  r.m_dLu = 12;
  r.m_dKBraced = 1;
  CXLControl xl2;
  CXLFormatText text2(&xl2);
  c.MakeOutputExcel(&text2, 1, FALSE);
  const std::vector<std::string> t2 = ColumnTexts(*xl2.GetActiveSheet(), 0);
  ASSERT_GE(t2.size(), 5u);
  EXPECT_EQ(t2[0], "㉮ 설계조건 및 단면가정");
  EXPECT_EQ(t2[4], "㉯ 압축부재의 장주효과");
}

TEST(CColumnWorksheet, FlowingTitleOfEachKind) {
  const struct {
    void (*make)(CConcBasic&);
    const char* title;
  } cases[] = {
      {[](CConcBasic& r) { column_sections::MakeCircle(r); }, "【 원형기둥 : X 】"},
      {[](CConcBasic& r) { column_sections::MakeRectangle(r); }, "【 사각기둥 : X 】"},
      {[](CConcBasic& r) { column_sections::MakeChamfered(r); }, "【 기둥 : X 】"},
      {[](CConcBasic& r) { column_sections::MakeWall(r); }, "【 기둥 : X 】"},  // a wall too
  };
  for (const auto& k : cases) {
    CConcBasic r;
    k.make(r);
    r.m_strTitle = "X";
    CColumn c(&r, TRUE, 0, -1);
    CXLControl xl;
    CXLFormatText text(&xl);
    c.MakeOutputExcel(&text, 1, TRUE);
    EXPECT_EQ(xl.GetActiveSheet()->GetText(0, 0), k.title);
  }
}

// The slender-column section alone, for the directions asked.
TEST(CColumnWorksheet, FlowingSlenderSectionAlone) {
  CConcBasic r;
  MakeSlender(r);
  r.m_arrColumnForce.GetAt(0)->m_dM2ns[1] = 10;
  r.m_arrColumnForce.GetAt(0)->m_dM1ns[1] = 5;
  CColumn c(&r, TRUE, 0, 0);

  CXLControl xl;
  CXLFormatText text(&xl);
  c.MakeOutputExcelExtendMoment(&text, 4, FALSE, TRUE);
  const std::vector<std::string> t = ColumnTexts(*xl.GetActiveSheet(), 0);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(xl.GetActiveSheet()->GetText(4, 0), "㉮ 압축부재의 장주효과 : Y 방향");
  EXPECT_EQ(t, SheetLines(c));
  for (const std::string& l : t) EXPECT_EQ(l.find("X 방향"), std::string::npos);

  CXLControl none;
  CXLFormatText textNone(&none);
  c.MakeOutputExcelExtendMoment(&textNone, 4, FALSE, FALSE);
  EXPECT_TRUE(none.GetActiveSheet()->GetCells().empty());
  r.m_bSlenderness = FALSE;
  c.MakeOutputExcelExtendMoment(&textNone, 4, TRUE, TRUE);
  EXPECT_TRUE(none.GetActiveSheet()->GetCells().empty());
}

}  // namespace
