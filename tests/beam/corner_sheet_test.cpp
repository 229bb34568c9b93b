// The frame-corner sheet, its worksheet forms and its summary: the sketch
// by position, the verdict at the allowable stress, the rows each entry
// takes, the main-bar list, and the agreement of sheet and summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/Corner.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"

namespace {

using corbel_corner_test::CCaptureFile;
using corbel_corner_test::Find;
using corbel_corner_test::Lines;
using corbel_corner_sections::MakeCorner;
using corbel_corner_test::Readable;

std::string SheetOf(CConcBasic& r) {
  CCorner k(&r);
  CCaptureFile f;
  k.MakeOutputCornerCheck(&f);
  return f.m_text;
}

TEST(CCornerSheet, SketchByPosition) {
  std::string sheets[8];
  for (long pos : {0L, 1L, 2L, 3L, 7L}) {
    for (BOOL bHaunch : {TRUE, FALSE}) {
      CConcBasic r;
      MakeCorner(r);
      r.m_nTypeCornerPos = pos;
      if (!bHaunch) r.m_dChamferH = r.m_dChamferB = 0;
      const std::string s = SheetOf(r);
      if (bHaunch) sheets[pos] = s;
      // Both sketches of a form print R with its formula.
      const char* formula = bHaunch ? "    R = √2 × (Ha*Hb + Hb*a + Ha*b) ÷ (Ha + Hb)" : "    R = √(a²+ b²)";
      EXPECT_EQ(s.find(formula) != std::string::npos, pos != 7) << pos << bHaunch;
      EXPECT_EQ(s.find("사용하중 모멘트 Mo") != std::string::npos, pos != 7) << pos << bHaunch;
    }
  }
  EXPECT_EQ(sheets[1], sheets[0]);
  EXPECT_EQ(sheets[3], sheets[2]);
  EXPECT_NE(sheets[2], sheets[0]);
  // Without a sketch the result follows the conditions directly.
  EXPECT_NE(sheets[7].find("= 3.873 kgf/cm²\n   ＊ 최대 인장 응력 (ftmax)\n\n"), std::string::npos);
}

// fck 400: υca = 0.25·√400 = 5 exactly; a = 30, b = 40 cm, no haunch: R = 50;
// Mo = 2.5 tonf·m: ftmax = 2.5·500000/(100·2500) = 5 exactly, not above υca.
TEST(CCornerSheet, StressAtTheAllowableNeedsNoBars) {
  CConcBasic r;
  MakeCorner(r);
  r.m_dFck = 400;
  r.m_dH = 300;
  r.m_dB = 400;
  r.m_dChamferH = r.m_dChamferB = 0;
  r.m_dMomentService = 2.5;
  CCorner k(&r);
  ASSERT_EQ(k.m_dFtMax, k.m_dVca);
  CCaptureFile f;
  k.MakeOutputCornerCheck(&f);
  const std::vector<std::string> lines = Lines(k.m_arrOutput);
  EXPECT_EQ(lines.back(), "              ≤ τca (= 5.000 kgf/cm²)      ∴ 보강 철근 불필요\n\n\n") << Readable(lines);
  EXPECT_NE(f.m_text.find("                 5.0 Mo        5.0 x   2.50 x 100000 \n"
                          "       ftmax = ─────  = ────────────  = 5.000 kgf/cm²\n"
                          "                   R²W            50.000²x 100.0\n\n"),
            std::string::npos);
}

// The formula lines of the SI sheet under the revised code: k = 0.5 per
// mm, F = 10⁷, W = 1000 mm; fta in force. K1: Mo = 200 kN·m, R = 961.665
// mm, ftmax = 0.5·200·10⁷/(961.665²·1000) = 1.081 MPa; fta = 0.13·√24 =
// 0.637 MPa; Ag = 200·200·10000/(961.665·180) = 2310.806 mm².
TEST(CCornerSheet, SIRevisedCodeLines) {
  CConcBasic r(UNIT_SI, DESIGN_CODE_REVISED);
  MakeCorner(r);
  const std::string s = SheetOf(r);
  for (const char* line : {
           "  콘크리트 허용휨인장응력 fta = 0.13√fck  철근 허용인장응력 fsa = 180.0 MPa\n",
           "                              = 0.637 MPa\n",
           "                 0.5 Mo        0.5 x 200.00 x 10000000 \n",
           "       ftmax = ─────  = ────────────  = 1.081 MPa\n",
           "                   R²W           961.665²x 1000.0\n\n",
           "              ＞ fta (= 0.637 MPa)      ∴ 보강 철근 필요\n\n\n",
           "              200 Mo       200 x 200.00 x 10000 \n",
           "       Ag  = ─────  = ────────────   =  2310.806 mm²\n",
           "               R fsa         961.665 x 180.0\n\n\n",
       })
    EXPECT_NE(s.find(line), std::string::npos) << Cp949ToUtf8(line);
}

// Cell by cell: the title takes two rows (it ends in "\n\n"), the verdict
// on the stress three ("\n\n\n"), every other line one.
TEST(CCornerSheet, WorksheetRowsFollowTheBlankLines) {
  CConcBasic r;
  MakeCorner(r);
  CCorner k(&r);
  CXLControl xl;
  k.MakeOutputXls(&xl);
  const CXLSheet& sheet = *xl.GetActiveSheet();
  EXPECT_EQ(sheet.GetText(0, 0), "【 우각부 보강설계 : K1 】");
  EXPECT_TRUE(sheet.GetCell(1, 0) == nullptr);
  EXPECT_EQ(sheet.GetText(2, 0).Find("  콘크리트 설계강도"), 0);
  long nVerdict = -1;
  for (long row = 0; row < 80; ++row) {
    if (sheet.GetText(row, 0).Find("보강 철근 필요") >= 0) nVerdict = row;
  }
  ASSERT_GT(nVerdict, 0);
  EXPECT_TRUE(sheet.GetCell(nVerdict + 1, 0) == nullptr);
  EXPECT_TRUE(sheet.GetCell(nVerdict + 2, 0) == nullptr);
  EXPECT_EQ(sheet.GetText(nVerdict + 3, 0), "   ＊ 보강 철근량 산정 ");

  // Flowing text: every entry a line from the given row on.
  CXLControl xl2;
  CXLFormatText text(&xl2);
  k.MakeOutputXls(&text, 4);
  EXPECT_EQ(xl2.GetActiveSheet()->GetText(4, 0), "【 우각부 보강설계 : K1 】");
  EXPECT_EQ(xl2.GetActiveSheet()->GetText(6, 0).Find("  콘크리트 설계강도"), 0);
}

// Half of the main bars: three layers of main bars list as rows 1 to 3;
// a second set joins its layer's row. Areas: corner 27.950 cm²; main
// 4·5.067 + 2·3.871 = 28.010, 3·3.871 = 11.613, 2·2.865 = 5.730, together
// 45.353; As = 27.950 + 45.353/2 = 50.6265 cm².
TEST(CCornerSheet, HalfOfTheMainBarsListedByLayer) {
  CConcBasic r;
  MakeCorner(r);
  corbel_corner_sections::AddHalfMainBars(r);
  r.m_dDiaT1[2] = 19;
  r.m_dEaT1[2] = 2;
  CCorner k(&r);
  CCaptureFile f;
  k.MakeOutputCornerCheck(&f);
  const std::vector<std::string> lines = Lines(k.m_arrOutput);
  const int n = Find(lines, "▶ 주철근 사용량");
  ASSERT_GE(n, 0) << Readable(lines);
  EXPECT_EQ(lines[n], "          ▶ 주철근 사용량 ( = 45.353 ㎠)\n");
  EXPECT_EQ(lines[n + 1], "\t\t     1단 : H25 -  4.0 EA + H22 -  2.0 EA (=  28.010 cm²)\n");
  EXPECT_EQ(lines[n + 2], "\t\t     2단 : H22 -  3.0 EA (=  11.613 cm²)\n");
  EXPECT_EQ(lines[n + 3], "\t\t     3단 : H19 -  2.0 EA (=  5.730 cm²)\n");
  EXPECT_EQ(n + 4, static_cast<int>(lines.size()));
  EXPECT_NE(f.m_text.find("       As  =   27.950 +  45.353 / 2 =   50.627 cm²  ≥  23.108 cm²    ∴ O.K\n"),
            std::string::npos);

  CStringArray arr;
  k.MakeCheckOutput(&arr);
  EXPECT_EQ(Lines(arr), (std::vector<std::string>{"", " * 보강 철근량 검토", "   As Req = 23.108 cm²",
                                                  "   As Use = 27.950 + 22.677", "          = 50.627 cm² ≥ 23.108 cm²",
                                                  "                              ∴ O.K"}));
}

// The sheet and the summary give one verdict: one H13 (1.267 cm² against
// Ag 23.108) fails in both, twenty (25.340 cm²) pass in both.
TEST(CCornerSheet, SheetAndSummaryAgree) {
  for (double ea : {1.0, 20.0}) {
    CConcBasic r;
    MakeCorner(r);
    r.m_dDiaC1[0] = 13;
    r.m_dEaC1[0] = ea;
    r.m_dDiaC1[1] = r.m_dEaC1[1] = 0;
    CCorner k(&r);
    CCaptureFile f;
    k.MakeOutputCornerCheck(&f);
    CStringArray arr;
    k.MakeCheckOutput(&arr);
    const BOOL bOk = ea * 1.267 >= 23.108;
    EXPECT_EQ(f.m_text.find("    ∴ N.G\n") != std::string::npos, !bOk) << ea;
    EXPECT_EQ(arr.GetAt(arr.GetSize() - 1),
              bOk ? "                              ∴ O.K" : "                              ∴ N.G");
    EXPECT_EQ(arr.GetAt(3), ea == 1.0 ? "   As Use = 1.267 cm² ＜ 23.108 cm²" : "   As Use = 25.340 cm² ≥ 23.108 cm²");
    // The file form: each line with its line end, no end mark.
    CCaptureFile g;
    k.MakeCheckOutput(&g);
    std::string joined;
    for (int i = 0; i < arr.GetSize(); ++i) joined += arr.GetAt(i).str() + "\n";
    EXPECT_EQ(g.m_text, joined);
  }
}

}  // namespace
