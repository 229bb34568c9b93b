// The corbel sheet, its worksheet forms and its summary: clause labels by
// standard, the bracket conditions, the moment forms, the bar list, the
// growing line buffer, the cell layout, the page rule of older spreadsheet
// applications and the flowing-text table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/Cobel.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"

namespace {

using corbel_corner_test::CCaptureFile;
using corbel_corner_test::Count;
using corbel_corner_test::Find;
using corbel_corner_test::Lines;
using corbel_corner_sections::MakeCorbel;
using corbel_corner_test::Readable;

std::string SheetOf(CConcData& d, CFactor& f, long nUnit, long nStandard, int bTitle = TRUE) {
  CCobel c(&d, &f, nUnit, nStandard);
  CCaptureFile file;
  c.MakeOutputCobel(&file, bTitle);
  return file.m_text;
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
  return s;
}

// Standard 0 prints the road-bridge clauses; any other value the railway
// pages; nothing else changes.
TEST(CCobelSheet, ClauseLabelsByStandard) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  const std::string road = SheetOf(d, f, UNIT_KGF, 0);
  const std::string rail = SheetOf(d, f, UNIT_KGF, 1);
  EXPECT_EQ(SheetOf(d, f, UNIT_KGF, 2), rail);
  EXPECT_NE(road.find("[도로교 설계기준] 4.4.6.8\n\n"), std::string::npos);
  EXPECT_NE(road.find("[도로교 설계기준] 4.4.6.4\n\n"), std::string::npos);
  std::string s = Replaced(road, "[도로교 설계기준] 4.4.6.8", "[철도교 설계기준(철도교편) P295]");
  s = Replaced(s, "[도로교 설계기준] 4.4.6.4", "[철도교 설계기준(철도교편) P290]");
  EXPECT_EQ(s, rail);
}

// a / d above 1: one line for the bracket conditions, sections ① to ⑥ all
// the same. a = 66, d = 55: a / d = 1.2.
TEST(CCobelSheet, NotABracket) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dLength = 66;
  CCobel c(&d, &f, UNIT_KGF, 0);
  CCaptureFile file;
  c.MakeOutputCobel(&file, FALSE);
  const std::vector<std::string> lines = Lines(c.m_arrOutput);
  const int n = Find(lines, "    a / d (= 1.200) ＞ 1  →  Bracket조건 불만족. ~~~~~~~~~~\n\n");
  ASSERT_GE(n, 0) << Readable(lines);
  EXPECT_EQ(lines[n + 1], "    ① 설계 단면력 산정\n\n");
  EXPECT_EQ(Find(lines, "지압면의 외단깊이"), -1);
  EXPECT_GE(Find(lines, "    ⑥ 폐쇄 스터럽,띠철근(Ah)의 산정\n\n"), 0);
}

// A given moment Mu' prints the "Mu'" forms and never shows a; without it
// the "Vu x a" forms. Mu' = 25: Mu = 25 + 12·(0.600 − 0.550) = 25.600.
TEST(CCobelSheet, MomentForms) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  const std::string plain = SheetOf(d, f, UNIT_KGF, 0);
  EXPECT_NE(plain.find("       Mu  = Vu x a + Nuc x (h - d)\n"
                       "           = 60.000 x 0.250 + 12.000 x (0.600 - 0.550)\n"
                       "           = 15.600 tonf.m\n\n\n"),
            std::string::npos);
  d.m_dMu = 25;
  const std::string given = SheetOf(d, f, UNIT_KGF, 0);
  EXPECT_NE(given.find("       Mu  = Mu' + Nuc x (h - d)\n"
                       "           = 25.000 + 12.000 x (0.600 - 0.550)\n"
                       "           = 25.600 tonf.m\n\n\n"),
            std::string::npos);
  EXPECT_NE(given.find("       Mu  = 25.000 + 12.000 x (0.600 - 0.550) = 25.600 tonf.m\n"), std::string::npos);
  EXPECT_EQ(given.find("Vu x a"), std::string::npos);
  EXPECT_EQ(given.find("0.250"), std::string::npos);
}

// Layer 1 is always listed, with its second set when that has a diameter;
// layers 2 and 3 when their first set has one (layer 3 without layer 2).
TEST(CCobelSheet, BarListByLayer) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dDiaT[1] = 22;
  d.m_dEaT[1] = 2;
  d.m_dDistT[1] = 5;
  d.m_dDiaT[4] = 19;
  d.m_dEaT[4] = 3;
  d.m_dDistT[4] = 12;
  CCobel c(&d, &f, UNIT_KGF, 0);
  CCaptureFile file;
  c.MakeOutputCobel(&file, FALSE);
  const std::vector<std::string> lines = Lines(c.m_arrOutput);
  const int n = Find(lines, "       Use As  =");
  ASSERT_GE(n, 0);
  EXPECT_EQ(lines[n + 1], "           1단 : H25- 4.0EA + H22- 2.0EA  , d1 =  5.00 cm\n");
  EXPECT_EQ(lines[n + 2], "           3단 : H19- 3.0EA  , d3 = 12.00 cm\n");
  EXPECT_EQ(lines[n + 3].find("       Use As "), 0u);
}

// The page break before section ⑤ is an entry of its own (the sheet
// without its title and the growing buffer: older_sheet_buffer_test.cpp).
TEST(CCobelSheet, ThePageBreakEntry) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  CCobel c(&d, &f, UNIT_KGF, 0);
  CCaptureFile first;
  c.MakeOutputCobel(&first, FALSE);
  EXPECT_EQ(Count(first.m_text, "\f\n"), 2);
  EXPECT_NE(first.m_text.find("\n\n\n\f\n    ⑤ 주인장철근(As)의 산정\n\n"), std::string::npos);
}

// A spreadsheet application older than 12.0.
class CXLControlOld : public CXLControl {
 public:
  double GetVersion() const override { return 11.0; }
};

long RowOfText(const CXLSheet& sheet, const char* text) {
  for (const auto& cell : sheet.GetCells()) {
    if (cell.second.IsText() && cell.second.strText.Find(text) >= 0) return cell.first.first;
  }
  return -1;
}

// MakeOutputXls(pXL, 0, 0): row 0 empty, the heading at (1, 0), the
// materials at (2, 1), captions on row 3 and values on row 4 over columns
// 1 to 18 (six fields of three merged cells), the first sheet line at
// (5, 0). A line ending in "\n\n\n" takes two rows.
TEST(CCobelWorksheet, CellLayout) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  CCobel c(&d, &f, UNIT_KGF, 0);
  CXLControl xl;
  const long nEnd = c.MakeOutputXls(&xl, 0, 0);
  const CXLSheet& s = *xl.GetActiveSheet();
  for (long col = 0; col < 20; ++col) EXPECT_TRUE(s.GetCell(0, col) == nullptr) << col;
  EXPECT_EQ(s.GetText(1, 0), "   ＊ 단면제원 및 설계조건");
  EXPECT_EQ(s.GetText(2, 1), "fck=270kgf/cm², fy=4000kgf/cm², k1=0.85, Φf=0.85, Φv=0.80");
  EXPECT_EQ(s.GetText(3, 1), "B (cm)");
  EXPECT_EQ(s.GetText(3, 16), "Vu(tonf)");
  EXPECT_TRUE(s.At(4, 4).IsNumber());
  EXPECT_EQ(s.At(4, 4).dNumber, 60);  // H
  EXPECT_EQ(s.At(4, 7).dNumber, 55);  // d
  ASSERT_TRUE(s.FindMerge(3, 17) != nullptr);
  EXPECT_TRUE(*s.FindMerge(3, 17) == CXLRange(3, 16, 3, 18));
  EXPECT_EQ(s.At(3, 18).format.nFillColor, XL_COLOR_CAPTION);
  EXPECT_EQ(s.At(4, 18).format.strNumberFormat, "0.000");
  EXPECT_EQ(s.GetText(5, 0), "    a = 25.000 cm,  d = 55.000  cm");
  EXPECT_EQ(s.GetText(6, 0).Find("    a / d (= 0.455)"), 0);
  // The outer-depth line ends in "\n\n\n": the section ① heading two rows on.
  EXPECT_EQ(s.GetText(7, 0).Find("    지압면의 외단깊이"), 0);
  EXPECT_EQ(s.GetText(9, 0), "    ① 설계 단면력 산정");
  EXPECT_GT(nEnd, RowOfText(s, "▶ 사용철근량"));
}

// Below 12.0 the direct-tension heading begins a page of 46 rows (rows
// count from 0): a row that already begins one stays, any other moves to
// the next multiple of 46.
TEST(CCobelWorksheet, PageRuleOfOlderApplications) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  const char* heading = "    ④ 수평인장 철근(An)의 설계";
  long nAt0;  // where the heading falls from a start at row 0
  {
    CCobel c(&d, &f, UNIT_KGF, 0);
    CXLControl xl;
    c.MakeOutputXls(&xl, 0, 0);
    nAt0 = RowOfText(*xl.GetActiveSheet(), heading);
    ASSERT_GT(nAt0, 0);
    ASSERT_LT(nAt0, 46);
  }
  const struct {
    long nStart, nExpected;
  } cases[] = {{46 - nAt0, 46}, {46 - nAt0 - 1, 46}, {47 - nAt0, 92}, {92 - nAt0, 92}, {50 - nAt0, 92}};
  for (const auto& k : cases) {
    CCobel c(&d, &f, UNIT_KGF, 0);
    CXLControlOld xl;
    c.MakeOutputXls(&xl, k.nStart, 0);
    EXPECT_EQ(RowOfText(*xl.GetActiveSheet(), heading), k.nExpected) << k.nStart;
    CCobel c12(&d, &f, UNIT_KGF, 0);
    CXLControl xl12;
    c12.MakeOutputXls(&xl12, k.nStart, 0);
    EXPECT_EQ(RowOfText(*xl12.GetActiveSheet(), heading), k.nStart + nAt0) << k.nStart;
  }
}

// Flowing text: the title, the section data with its table, then every
// sheet line. Values show one decimal in SI and three in kgf units.
TEST(CCobelWorksheet, FlowingTextTable) {
  for (long unit : {UNIT_KGF, UNIT_SI}) {
    CConcData d;
    CFactor f;
    MakeCorbel(d, f);
    CCobel c(&d, &f, unit, 0);
    CXLControl xl;
    CXLFormatText text(&xl);
    text.GoPosition(-1, 2);
    c.MakeOutputXls(&text, 3, TRUE);
    const CXLSheet& s = *xl.GetActiveSheet();
    EXPECT_EQ(s.GetText(2, 0), "【 브래킷 : BR1 】");
    EXPECT_EQ(s.GetText(3, 0), "  ＊ 단면제원 및 설계가정");
    EXPECT_EQ(s.GetText(4, 0).Find("   fck="), 0);
    EXPECT_EQ(s.GetText(5, 0), unit == UNIT_SI ? "B(mm)" : "B (cm)");
    EXPECT_EQ(s.At(6, 0).dNumber, unit == UNIT_SI ? 400 : 40);
    EXPECT_EQ(s.At(6, 0).format.strNumberFormat, unit == UNIT_SI ? "0.0" : "0.000");
    EXPECT_GT(RowOfText(s, "    ① 설계 단면력 산정"), 6);
  }
}

// The summary does not depend on what ran before and empties the caller's
// array; it compares As,use with the larger of As,req and As,min.
TEST(CCobelSummary, SameLinesWhateverRanBefore) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  CCobel c(&d, &f, UNIT_KGF, 0);
  CStringArray before, after;
  before.Add("old");
  c.MakeCheckOutput(&before);
  CCaptureFile file;
  c.MakeOutputCobel(&file, TRUE);
  CXLControl xl;
  c.MakeOutputXls(&xl, 0, 0);
  c.MakeCheckOutput(&after);
  EXPECT_EQ(Lines(before), Lines(after));
  EXPECT_EQ(Lines(after),
            (std::vector<std::string>{
                "   As Req =   12.679 cm²", "   As Min =    5.940 cm²", "   As Use =   20.268 cm² ≥   12.679 cm²",
                "                              ∴ O.K", " * 폐쇄 스터럽,띠철근 검토", "   Ah Req =    4.464 cm²",
                "   Ah Use =    7.602 cm² ≥    4.464 cm²", "                              ∴ O.K"}));
}

// A refused record: the sheet, the worksheet and the summary carry the
// refusal line in place of their numbers.
TEST(CCobelSummary, RefusedRecordEverywhere) {
  CConcData d;
  CFactor f;
  MakeCorbel(d, f);
  d.m_dB = 0;
  CCobel c(&d, &f, UNIT_KGF, 0);
  const std::string line = c.GetRecordCheck().GetSheetLine().str();
  CCaptureFile file;
  c.MakeOutputCobel(&file, TRUE);
  EXPECT_EQ(file.m_text, "【 브래킷 : BR1 】\n\n" + line + "\n\n\f\n");
  CCobel c2(&d, &f, UNIT_KGF, 0);
  CXLControl xl;
  EXPECT_EQ(c2.MakeOutputXls(&xl, 0, 0), 2);
  EXPECT_EQ(xl.GetActiveSheet()->GetText(1, 0), line.c_str());
  EXPECT_EQ(xl.GetActiveSheet()->GetCells().size(), 1u);
}

}  // namespace
