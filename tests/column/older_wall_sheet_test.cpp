// The sheet, summary and worksheet of the older wall beyond its golden
// sheet (older_sheet_golden_test.cpp): the summary after two sheets, the
// page break before the shear, the bar layers, the summary lines, the
// worksheet rows and the arithmetic of every formula.
#include <gtest/gtest.h>

#include <string>

#include "column/Wall.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Sheet;
using older_test::Count;
using older_test::Readable;

using Wall = Pair<MakeWall>;

std::string Summary(CWall& c) {
  CCaptureFile file;
  c.SummaryOutWall(&file);
  return file.m_text;
}

// The summary follows whatever the buffer holds: after two sheets
// (older_sheet_buffer_test.cpp: a second sheet repeats the first), both
// sheets' lines and its own table once.
TEST(CWallSheet, SummaryFollowsTheBuffer) {
  Wall s;
  CWall c(&s.r, &s.f, UNIT_KGF);
  Sheet(c);
  Sheet(c);
  const std::string summary = Summary(c);
  EXPECT_EQ(Count(summary, "【 벽 체 : W1 】"), 2);
  EXPECT_EQ(Count(summary, "  B =  100.00 cm"), 1);
}

// Vu > 0 ends the nominal-strength section with a form feed; without a
// shear force there is none, and the shear needs no reinforcement.
TEST(CWallSheet, PageBreakBeforeTheShear) {
  Wall s;
  CWall c(&s.r, &s.f, UNIT_KGF);
  EXPECT_NE(Sheet(c).find("28.809 cm)\n\n\n\f ＊ 축방향력"), std::string::npos);
  Wall none;
  none.r.m_dVu = 0;
  CWall c0(&none.r, &none.f, UNIT_KGF);
  const std::string t = Sheet(c0);
  EXPECT_EQ(Count(t, "\f"), 1) << Readable(t);  // only the end mark
  EXPECT_NE(t.find("≥ Vu (= 0.000 tonf) , 전단보강 불필요.\n\f\n"), std::string::npos) << Readable(t);
}

// Layers of two sets: a second set turns layer 1 into the "+" form; layer
// 2 starts with an indentation entry of its own.
TEST(CWallSheet, BarLayers) {
  Wall s;
  s.r.m_dDiaT[1] = 13;
  s.r.m_dDistT[1] = 6;
  s.r.m_dEaT[1] = 5;
  s.r.m_dDiaT[2] = 16;
  s.r.m_dDistT[2] = 12;
  s.r.m_dEaT[2] = 5;
  CWall c(&s.r, &s.f, UNIT_KGF);
  const std::string t = Sheet(c);
  EXPECT_NE(t.find(" 1단 : H16- 5.0EA + H13- 5.0EA  , d1 =  6.00 cm\n" + std::string(45, ' ') +
                   " 2단 : H16- 5.0EA  , d2 = 12.00 cm\n"),
            std::string::npos)
      << Readable(t);
}

// Summary lines: the second set of layer 1 marked "*", or layer 2 of one
// side when the other has none there; later slots on lines of their own.
TEST(CWallSheet, SummaryLines) {
  Wall a;
  a.r.m_dDiaT[1] = 13;
  a.r.m_dDistT[1] = 6;
  a.r.m_dEaT[1] = 5;
  CWall ca(&a.r, &a.f, UNIT_KGF);
  const std::string ta = Summary(ca);
  EXPECT_NE(ta.find("  H =   30.00 cm    H13- 5.0EA*  " + std::string(11, ' ') + "    "), std::string::npos)
      << Readable(ta);
  EXPECT_EQ(Count(ta, "\n"), 2);

  Wall b;
  b.r.m_dDiaT[2] = 19;
  b.r.m_dDistT[2] = 12;
  b.r.m_dEaT[2] = 5;
  b.r.m_dDiaT[3] = 10;
  b.r.m_dDistT[3] = 12;
  b.r.m_dEaT[3] = 5;
  CWall cb(&b.r, &b.f, UNIT_KGF);
  const std::string tb = Summary(cb);
  EXPECT_NE(tb.find("  H =   30.00 cm    H19- 5.0EA   " + std::string(11, ' ')), std::string::npos) << Readable(tb);
  EXPECT_NE(tb.find("\n                    H10- 5.0EA*      \n"), std::string::npos) << Readable(tb);
  EXPECT_EQ(Count(tb, "H19- 5.0EA"), 1);
}

// The worksheet: the table of seven fields, then the sections without the
// title; an entry ending a section takes three rows, an indentation entry
// a row of its own; one row more is returned. The summary from row 0.
TEST(CWallSheet, Worksheets) {
  Wall s;
  CWall c(&s.r, &s.f, UNIT_KGF);
  CXLControl xl;
  const long nNext = c.MakeOutputXls(&xl, 0, 0);
  const CXLSheet& sh = *xl.GetActiveSheet();
  EXPECT_EQ(sh.GetText(1, 1), "fck=240kgf/cm², fy=4000kgf/cm², k1=0.85, Φc=0.70, Φf=0.85, Φv=0.80");
  EXPECT_EQ(sh.GetText(2, 1), "B (cm)");
  EXPECT_EQ(sh.GetText(2, 16), "Vu(tonf)");
  EXPECT_EQ(sh.GetText(4, 0), " ＊ 철근비 검토");
  // The As text has no line end of its own: its row stays empty and the
  // bars of layer 1 follow on the next.
  EXPECT_EQ(sh.GetText(5, 0), "");
  EXPECT_EQ(sh.GetText(6, 0).Find(" 1단 : H16"), 0);
  EXPECT_EQ(sh.GetText(8, 0).Find(" 1단 : H13"), 0);
  EXPECT_EQ(sh.GetText(10, 0).Find("    Pmin"), 0);
  EXPECT_EQ(sh.GetText(13, 0), " ＊ 평형하중 산정");  // after three rows
  for (const auto& cell : older_test::ColumnCells(xl, 0)) EXPECT_EQ(cell.second.find("벽 체"), std::string::npos);
  EXPECT_GT(nNext, 50);

  CXLControl xs;
  CWall fresh(&s.r, &s.f, UNIT_KGF);
  fresh.MakeOutputXlsSummary(&xs);
  EXPECT_EQ(xs.GetActiveSheet()->GetText(0, 0).Find("  B =  100.00 cm"), 0);
  EXPECT_EQ(xs.GetActiveSheet()->GetText(1, 0).Find("  H =   30.00 cm"), 0);
}

// A wall whose concrete does not carry Vu and that has no shear bars: the
// area needed per unit of spacing where no spacing is given (at a spacing
// where it is), a line that says no bars are placed and fails, Vs = 0 with
// no formula and no spacing verdict. φVc = 0.8·0.53·(1 + 7.1·40/3000)·√240·
// 100·24 = 17.257 tonf; Av/s = (30 − 17.257)·1000/(0.8·4000·24) = 0.166
// cm²/cm (1.659 cm² at 10 cm); the minimum 3.5·100/4000 = 0.0875 cm²/cm
// (printed from the double just below it), 0.875 cm² at 10 cm. In SI φVc =
// 0.8·(1 + 400 000/(14·1000·300))·√24·1000·240/6 N = 171.698 kN, Av/s =
// 128 302/76 800 = 1.671 mm²/mm, Vs,max = 2/3·√24·1000·240 N = 783.837 kN.
TEST(CWallSheet, ShearWithoutShearBars) {
  const std::string kgfHead =
      " ＊ 전단에 대한 검토 (d = 24.00 cm)\n\n"
      "      ΦVc = 0.80 x 0.53 x (1 + 0.0071 Pu/Ag) x √240.0 x 100.00 x 24.00 = 17.257 tonf\n"
      "          ＜  Vu (= 30.000 tonf) , 전단보강 필요.\n\n";
  const std::string kgfNoBars =
      "      Use Av =  전단철근 없음   ∴ N.G\n"
      "          Vs =  0.000 tonf\n\n"
      "      Vs Max =  2.12 x √240.0 x 100.00 x  24.00 =  78.823 tonf  ≥   0.000 tonf    ∴ O.K\n"
      "        ΦVn =  0.80 x ( 21.571 +   0.000)      =   17.257 tonf ＜   30.000 tonf   ∴ N.G\n";
  const std::string kgfMin = "      ΦVc/2 ＜ Vu (= 30.000 tonf) , 최소 전단철근 보강.\n\n";
  const struct Case {
    const char* what;
    long nUnit;
    double s;  // stirrup spacing, cm
    BOOL bMinShear;
    std::string shear;  // the shear section, by hand
  } cases[] = {
      {"no spacing", UNIT_KGF, 0, FALSE,
       kgfHead + "      Req Av/s =  (30.000 - 17.257) / (4000.0 x 24.00 x Φ) = 0.166 cm²/cm\n" + kgfNoBars},
      {"no spacing, minimum", UNIT_KGF, 0, TRUE,
       kgfHead + "      Req Av/s =  (30.000 - 17.257) / (4000.0 x 24.00 x Φ) = 0.166 cm²/cm\n" + kgfNoBars + kgfMin +
           "       Av_req/s = 3.50 x 100.00 / 4000 = 0.087 cm²/cm\n"
           "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n"},
      {"a spacing, minimum", UNIT_KGF, 10, TRUE,
       kgfHead + "      Req Av =  (30.000 - 17.257) x 10.00 / (4000.0 x 24.00 x Φ) = 1.659 cm²\n" + kgfNoBars + kgfMin +
           "       Av_req = 3.50 x 100.00 x 10.00 / 4000 = 0.875 cm²\n"
           "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n"},
      {"SI, no spacing, minimum", UNIT_SI, 0, TRUE,
       " ＊ 전단에 대한 검토 (d = 240.00 mm)\n\n"
       "      ΦVc = 0.80 x 1/6 x (1 + 1/14 Pu/Ag) x √24.0 x 1000.00 x 240.00 = 171.698 kN\n"
       "          ＜  Vu (= 300.000 kN) , 전단보강 필요.\n\n"
       "      Req Av/s =  (300.000 - 171.698) / (400.0 x 240.00 x Φ) = 1.671 mm²/mm\n"
       "      Use Av =  전단철근 없음   ∴ N.G\n"
       "          Vs =  0.000 kN\n\n"
       "      Vs Max =  2 x √24.0 / 3 x 1000.00 x 240.00 = 783.837 kN  ≥   0.000 kN    ∴ O.K\n"
       "        ΦVn =  0.80 x (214.622 +   0.000)      =  171.698 kN ＜  300.000 kN   ∴ N.G\n"
       "      ΦVc/2 ＜ Vu (= 300.000 kN) , 최소 전단철근 보강.\n\n"
       "       Av_req/s = 0.35 x 1000.00 / 400 = 0.875 mm²/mm\n"
       "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n"},
  };
  for (const Case& k : cases) {
    Wall w;
    w.r.m_dVu = 30;
    w.r.m_dDiaStirrup = w.r.m_dEaStirrup = 0;
    w.r.m_dCtcStirrup = k.s;
    w.r.m_bCheckMinShear = k.bMinShear;
    if (k.nUnit == UNIT_SI) w.r.m_nTypeUnit = UNIT_SI;
    CWall c(&w.r, &w.f, k.nUnit);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.what;
    EXPECT_EQ(c.GetCheckShearForce(), 3) << k.what;
    const std::string sheet = Sheet(c);
    const size_t n = sheet.find(" ＊ 전단에 대한 검토");
    ASSERT_NE(n, std::string::npos) << k.what;
    EXPECT_EQ(sheet.substr(n), k.shear + "\f\n") << k.what << ":\n" << Readable(sheet.substr(n));
    older_test::ExpectArithmeticHolds(sheet, k.what, 10);
  }
}

// Every formula line gives its printed result from its printed operands.
TEST(CWallSheet, ArithmeticHolds) {
  const double loads[][3] = {{40, 8, 20}, {400, 1, 60}, {2, 12, 8}, {0, 8, 0}};
  for (const auto& k : loads)
    for (long unit : {UNIT_KGF, UNIT_SI})
      for (long code : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED}) {
        Wall s;
        s.r.m_dPu = k[0];
        s.r.m_dMu = k[1];
        s.r.m_dVu = k[2];
        s.r.m_dHaunch = 15;
        s.r.m_bCheckMinShear = code == DESIGN_CODE_REVISED;
        s.r.m_nDesignCode = code;
        CWall c(&s.r, &s.f, unit);
        CCaptureFile file;
        c.MakeOutputWall(&file);
        c.SummaryOutWall(&file);
        older_test::ExpectArithmeticHolds(file.m_text, SheetFormat("Pu %g unit %ld code %ld", k[0], unit, code).str(),
                                          15);
      }
}

}  // namespace
