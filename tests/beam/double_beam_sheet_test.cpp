// CDoubleBeam sheet, worksheet and summary beyond the golden sheets.
#include <gtest/gtest.h>

#include <string>

#include "beam/DoubleBeam.h"
#include "platform/report/XLControl.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using older_beam_sections::MakeDouble;
using older_beam_test::CCaptureFile;
using older_beam_test::Sample;

bool Has(const std::string& text, const char* psz) { return text.find(psz) != std::string::npos; }

// Compression bars below the neutral axis (d' = 30 cm, 2 D25 in tension):
// the heading says they are ignored, the singly reinforced Mn and its a
// are printed, no Mn2 line, and ΦMn of Mn1 alone.
TEST(DoubleBeamSheet, IgnoredCompressionBars) {
  Sample s(MakeDouble);
  s.data.m_dEaT[0] = 2;
  s.data.m_dDiaT[2] = s.data.m_dEaT[2] = s.data.m_dDistT[2] = 0;
  s.data.m_dDistC[0] = 30;
  s.data.m_dMu = 10;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CCaptureFile file;
  beam.MakeOutputDoubleBeam(&file, 0);
  const std::string& text = file.m_text;
  EXPECT_TRUE(Has(text, " : 압축철근 무시)\n"));
  EXPECT_TRUE(Has(text, "       Mn  =  10.134 x 4000 x (54.000 - "));
  EXPECT_TRUE(Has(text, "              ; a =  10.134 x 4000 / (0.85 x 240 x 30.00) = 6.624\n\n"));
  EXPECT_FALSE(Has(text, "Mn2"));
  EXPECT_TRUE(Has(text, "      ΦMn =  0.85 x "));
  EXPECT_TRUE(Has(text, "      - ρmax =  0.75 x ρb  =  0.01951\n"));
  EXPECT_EQ(text.substr(text.size() - 3), "\n\f\n");
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(text);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, 3);
}

// The worksheet: the title in row 0, the lines from row 2; after a text
// sheet on the same object, both sheets' lines.
TEST(DoubleBeamWorksheet, RowsAndTheGrowingBuffer) {
  Sample s(MakeDouble);
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl;
  beam.MakeOutputXls(&xl, 0);
  const CXLSheet* sheet = xl.GetActiveSheet();
  EXPECT_STREQ(sheet->GetText(0, 0).GetString(), "【 복철근보 : D1 】");
  EXPECT_STREQ(sheet->GetText(2, 0).GetString(), "    ├─── b = 30.00 cm ───┤");
  // The sketch ends with "\n\n\n": two rows.
  EXPECT_STREQ(sheet->GetText(19, 0).GetString(), "    ┗━━━━━━━━━━━━━┛");
  EXPECT_STREQ(sheet->GetText(21, 0).GetString(), "   ＊ 철근비 검토 (중립축 = 17.728 cm)");

  CDoubleBeam twice(&s.data, &s.factor, &s.select, 0, 0, 0);
  twice.MakeOutputDoubleBeam(NULL, 0);
  const int n = twice.m_arrOutput.GetSize();
  CXLControl xl2;
  twice.MakeOutputXls(&xl2, 0);
  EXPECT_EQ(twice.m_arrOutput.GetSize(), 2 * n - 1);  // the worksheet's title is not appended
  EXPECT_STREQ(xl2.GetActiveSheet()->GetText(2, 0).GetString(), "【 복철근보 : D1 】");
}

// Line 2 of the summary: the tension set 2 of layer 0 with "*" and eleven
// blanks for the compression column; the list below from slot 2.
TEST(DoubleBeamSummary, BarColumns) {
  Sample s(MakeDouble);
  s.data.m_dDiaT[1] = 22;
  s.data.m_dEaT[1] = 2;
  s.data.m_dDistT[1] = 6;
  CDoubleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CCaptureFile file;
  beam.SummaryOutDouble(&file);
  EXPECT_TRUE(Has(file.m_text, "  H =   60.00 cm    H22- 2.0EA*             "));
  EXPECT_TRUE(Has(file.m_text, "\n                    H25- 2.0EA      \n"));
  // The sample itself: layer 1 of the tension bars goes on line 2 (with a
  // trailing blank) and is not repeated below.
  Sample d(MakeDouble);
  CDoubleBeam sample(&d.data, &d.factor, &d.select, 0, 0, 0);
  CCaptureFile f2;
  sample.SummaryOutDouble(&f2);
  EXPECT_TRUE(Has(f2.m_text, "  H =   60.00 cm    H25- 2.0EA                    35.000  1.24"));
  EXPECT_EQ(f2.m_text.find("H25- 2.0EA", f2.m_text.find("  H =") + 30), std::string::npos);
}

}  // namespace
