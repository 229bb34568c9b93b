// The older rectangular column check: the balanced point and the maximum
// axial strength by hand and beside CColumn, the search past d, the
// diagram, Φ, the rebar-ratio modes, refusals and a grid of degenerate
// sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/CirColumn.h"
#include "column/Column.h"
#include "column/RectColumn.h"
#include "model/ConcBasic.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Sheet;

using Rect = Pair<MakeRectColumn>;

// 40 × 50, d' = 6, d = 44, L = 38; As = 4 × 3.871 = 15.484 cm² on each
// face, Ass = 2 × 2 × 3.871 = 15.484 cm²; k1 = 0.85, 0.85·fck = 204.
// cb = 44·6000/10 000 = 26.4, ab = 22.44: Cc = 204·40·22.44 = 183 110.4;
// top bars yield: Cs = (4000 - 204)·15.484 = 58 777.264; bottom bars at
// εy: Ts = 4000·15.484 = 61 936. Band: y = 0.002·26.4/0.003 = 17.6, Lyc =
// 26.4 - 17.6 - 6 = 2.8, Lec = 17.6, mean (4000·2.8 + 2000·17.6)/20.4 =
// 2274.510, yc = (35 200·11.6 + 11 200·1.4)/46 400 = 9.137931; tension side
// elastic over 17.6 with mean 2000 and yt = 8.8. Css = 15.484·20.4/38·
// (2274.510 - 204) = 17 211.036, Tss = 15.484·17.6/38·2000 = 14 343.074.
// Pb = 182 819.627 kgf; Mn' = Cc·(44 - 11.22) + Cs·38 + Css·(44 - 9.138 -
// 6) - Tss·8.8, Mb = Mn' - Pb·19 = 5 132 849.1 kgf·cm.
TEST(CRectColumn, BalancedPointByHand) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted());
  EXPECT_NEAR(c.GetValuePb(), 182.819627, 1e-6);
  EXPECT_NEAR(c.GetValueMb(), 51.328491, 1e-6);
  EXPECT_NEAR(c.GetValue_eb(), 5132849.1081 / 182819.6268, 1e-6);
  EXPECT_DOUBLE_EQ(c.GetValue_eDist(), 15);
  EXPECT_NEAR(c.GetAreaRebarUsed(), 46.452, 1e-9);
  EXPECT_NEAR(c.GetRebarRate(), 46.452 / 2000, 1e-12);
}

// Pn,max = 0.80·(0.85·240·(2000 - 46.452) + 4000·46.452) = 467 465.4 kgf:
// the same as CColumn on the record converted from the same pair, whose
// twelve bars (4 per face, 2 more per side) make the same Ast.
TEST(CRectColumn, MaximumAxialStrengthBesideCColumn) {
  Rect s;
  CRectColumn old(&s.r, &s.f, 0, UNIT_KGF);
  CColumn col(&s.r, &s.f, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  CDPoint pts[50];
  old.GetPointPM(pts);
  EXPECT_NEAR(pts[0].y, 467.4654, 1e-4);
  EXPECT_NEAR(col.GetMaxPn() * 0.001, pts[0].y, 1e-9);
}

// A large axial force at e = 0.5 cm drives c past d: the tension-face
// bars are compressed and no side bar is in tension.
TEST(CRectColumn, SearchPastTheTensionFace) {
  Rect s;
  s.r.m_dPu = 400;
  s.r.m_dMu = 2;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  const std::string sheet = Sheet(c);
  const size_t nNominal = sheet.find("공칭강도 산정");
  ASSERT_NE(nNominal, std::string::npos);
  const std::string nominal = sheet.substr(nNominal, sheet.find("축방향력") - nNominal);
  EXPECT_EQ(nominal.find("Tss ="), std::string::npos) << older_test::Readable(nominal);
  const size_t nPn = nominal.find("     Pn  =");
  ASSERT_NE(nPn, std::string::npos);
  const std::string pn = nominal.substr(nPn, nominal.find('\n', nPn) - nPn);
  EXPECT_EQ(older_test::Count(pn, " + "), 3) << older_test::Readable(pn);  // four terms, all compression
  EXPECT_EQ(older_test::Count(pn, " - "), 0) << older_test::Readable(pn);
  // Pn exceeds Pn,max, which then governs ΦPn.
  EXPECT_NEAR(c.GetValuePiPn(), 0.70 * 467.4654, 1e-4);
  EXPECT_NE(sheet.find("＜ Pn ="), std::string::npos);
}

// 50 points from Pn,max down to pure bending; the one at k = 26 is the
// balanced point and the last one has no axial force.
TEST(CRectColumn, InteractionDiagram) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  CDPoint pts[50];
  c.GetPointPM(pts);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_NEAR(pts[1].y, pts[0].y, 0.001 + 1e-9);  // the depth of Pn,max, within 1 kgf
  for (int k = 2; k < 50; ++k) EXPECT_LT(pts[k].y, pts[k - 1].y) << k;
  EXPECT_NEAR(pts[26].y, c.GetValuePb(), 1e-6);
  EXPECT_NEAR(pts[26].x, c.GetValueMb(), 1e-6);
  EXPECT_NEAR(pts[49].y, 0, 0.001);
}

// Design code 1, Pu 40 tonf below 0.1·fck·Ag = 48 tonf at e = 5 cm: the
// computed εt is below the floor, which governs: 0.004 at fy 4000, 2εy =
// 0.005 at fy 5000 (limit 0.00625); both give Φ = 0.70 + 0.15·2/3 = 0.80.
TEST(CRectColumn, StrainFloorOfASmallAxialLoad) {
  struct Case {
    double fy;
    const char* floor;
  } cases[] = {{4000, "400 MPa 이하이므로 εt = 0.00400를"}, {5000, "400 MPa를 초과하므로 εt = 0.00500를"}};
  for (const Case& k : cases) {
    Rect s;
    s.r.m_nDesignCode = DESIGN_CODE_REVISED;
    s.r.m_dPu = 40;
    s.r.m_dMu = 2;
    s.f.m_dFy = k.fy;
    CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
    const std::string sheet = Sheet(c);
    EXPECT_NE(sheet.find(k.floor), std::string::npos) << older_test::Readable(sheet);
    EXPECT_NE(sheet.find("변화구간단면이며, Φ = 0.80"), std::string::npos);
    EXPECT_NE(sheet.find("ΦPn = 0.80 x"), std::string::npos);
    EXPECT_EQ(c.GetPiValue(10), 0.70);  // design code 1: Φc
  }
}

// Design code 0 below the axial bound: Φ runs from Φf at no axial force to
// Φc at min(Φc·Pb, 0.1·fck·Ag) = min(127.97, 48) = 48 tonf.
TEST(CRectColumn, ReductionFactorOfTheDiagram) {
  Rect s;
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  EXPECT_DOUBLE_EQ(c.GetPiValue(0), 0.85);
  EXPECT_DOUBLE_EQ(c.GetPiValue(24), 0.85 - 0.15 * 0.5);
  EXPECT_DOUBLE_EQ(c.GetPiValue(48), 0.70);
  EXPECT_DOUBLE_EQ(c.GetPiValue(400), 0.70);
  EXPECT_DOUBLE_EQ(c.GetPiValue(-5), 0.85);
}

// Mode 1 with a small Pu: Aeff = Ag/2 and ρmin = RoundOff(0.005, 3); the
// ratio still divides by B·H. Other modes keep 0.01. Over 0.08 fails (0),
// under ρmin fails (-1).
TEST(CRectColumn, RebarRatioModesAndVerdicts) {
  Rect s;
  s.r.m_dPu = 10;
  CRectColumn m1(&s.r, &s.f, 1, UNIT_KGF);
  EXPECT_DOUBLE_EQ(m1.GetValueAeff(), 1000);
  EXPECT_DOUBLE_EQ(m1.GetValuePmin(), 0.005);
  EXPECT_NEAR(m1.GetRebarRate(), 46.452 / 2000, 1e-12);
  CRectColumn m2(&s.r, &s.f, 2, UNIT_KGF);
  EXPECT_DOUBLE_EQ(m2.GetValuePmin(), 0.01);
  EXPECT_DOUBLE_EQ(m2.GetValueAeff(), 2000);
  EXPECT_EQ(m2.GetRebarRateCheck(), 1);

  Rect over;
  over.r.m_dEaT[0] = 12;   // ρ = 2·(46.452 + 7.742)/2000 = 0.0542; more:
  over.r.m_dDiaT[0] = 29;  // 12 D29 = 77.076 cm² a face: ρ = 0.0848
  CRectColumn cOver(&over.r, &over.f, 0, UNIT_KGF);
  EXPECT_EQ(cOver.GetRebarRateCheck(), 0);
  Rect under;
  under.r.m_dDiaT[0] = 13;
  under.r.m_dEaT[0] = 2;
  under.r.m_dEaC[0] = 0;  // ρ = 2·2.534/2000 = 0.0025
  CRectColumn cUnder(&under.r, &under.f, 0, UNIT_KGF);
  EXPECT_EQ(cUnder.GetRebarRateCheck(), -1);
}

// Records the check cannot compute are refused with the first value found
// wrong: nothing is written into the record, every verdict fails, every
// getter gives 0, and the outputs carry the refusal line. Pu = 0 (an
// infinite eccentricity) is one of them.
TEST(CRectColumn, RefusedRecords) {
  const struct {
    void (*spoil)(CConcData&, CFactor&);
    const char* reason;
  } cases[] = {
      {[](CConcData& r, CFactor&) { r.m_dPu = 0; }, "계수축력 Pu"},
      {[](CConcData& r, CFactor&) { r.m_nTypeMember = DATA_COLUMN_CIRCLE; }, "부재 종류"},
      {[](CConcData& r, CFactor&) { r.m_dB = 0; }, "단면 폭 B"},
      {[](CConcData& r, CFactor&) { r.m_dDistT[0] = 25; }, "철근이 단면 밖에 있음"},  // H = 2d': no band
      {[](CConcData& r, CFactor&) { r.m_dEaC[0] = -2; }, "철근 개수"},
      {[](CConcData& r, CFactor&) { r.m_dDiaT[0] = 23; }, "철근표에 없는 지름"},
      {[](CConcData&, CFactor& f) { f.m_dFck = NAN; }, "fck"},
      {[](CConcData&, CFactor& f) { f.m_dPiC = 0; }, "Φc"},
      {[](CConcData&, CFactor& f) { f.m_dEs = 1e300; }, "Es = 1.0e+300 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖"},
  };
  for (const auto& k : cases) {
    Rect s;
    s.r.m_nTypeUnit = UNIT_KGF;
    k.spoil(s.r, s.f);
    CRectColumn c(&s.r, &s.f, 0, UNIT_SI);
    const CRecordCheck& check = c.GetRecordCheck();
    ASSERT_FALSE(check.IsAccepted()) << k.reason;
    EXPECT_NE(check.GetReason().Find(k.reason), -1) << older_test::Readable(check.GetReason().str());
    EXPECT_EQ(s.r.m_nTypeUnit, UNIT_KGF);  // the unit word was not written
    EXPECT_EQ(c.GetRebarRateCheck(), 0);
    older_test::ExpectFinite({c.GetValuePb(), c.GetValueMb(), c.GetValue_eb(), c.GetValue_eDist(), c.GetRebarRate(),
                              c.GetValuePiPn(), c.GetValuePiMn(), c.GetPiValue(10)},
                             k.reason);
    EXPECT_EQ(c.GetValuePiPn(), 0);
    EXPECT_EQ(c.GetValuePiMn(), 0);
    const std::string sheet = Sheet(c);
    EXPECT_NE(sheet.find(check.GetSheetLine().str()), std::string::npos);
    EXPECT_EQ(sheet.find("O.K"), std::string::npos);
  }
}

// Over a grid of thin, empty and extreme sections no getter, diagram point
// or printed value is NaN or infinite, and a refused record prints its
// reason.
TEST(CRectColumn, DegenerateSectionsStayFinite) {
  const double widths[] = {0, 5, 40, 1e250};
  const double heights[] = {0.5, 13, 50, 5000};
  const double loads[] = {0, 1e-9, 100, 1e6, 1e300};
  const double moments[] = {0, 15, 1e6};
  const double covers[] = {0, 6, 12.9};
  const double sideCounts[] = {0, 2};
  int nAccepted = 0;
  for (double B : widths)
    for (double H : heights)
      for (double Pu : loads)
        for (double Mu : moments)
          for (double cover : covers)
            for (double side : sideCounts) {
              Rect s;
              s.r.m_dB = B;
              s.r.m_dH = H;
              s.r.m_dPu = Pu;
              s.r.m_dMu = Mu;
              s.r.m_dDistT[0] = cover;
              s.r.m_dEaC[0] = side;
              s.r.m_nDesignCode = cover == 6 ? DESIGN_CODE_REVISED : DESIGN_CODE_BASE;
              CRectColumn c(&s.r, &s.f, side == 0 ? 1 : 0, UNIT_KGF);
              const std::string where =
                  SheetFormat("B %g H %g Pu %g Mu %g cover %g side %g", B, H, Pu, Mu, cover, side).str();
              older_test::ExpectFinite({c.GetValuePb(), c.GetValueMb(), c.GetValue_eb(), c.GetValue_eDist(),
                                        c.GetValuePmin(), c.GetValueAeff(), c.GetAreaRebarUsed(), c.GetRebarRate(),
                                        c.GetValuePiPn(), c.GetValuePiMn(), c.GetPiValue(Pu)},
                                       where);
              CDPoint pts[50];
              c.GetPointPM(pts);
              for (const CDPoint& p : pts) older_test::ExpectFinite({p.x, p.y}, where + " diagram");
              CCaptureFile file;
              c.MakeOutputPost(&file);
              c.SummaryOutPost(&file);
              CXLControl xl;
              c.MakeOutputXls(&xl, 0, 0);
              EXPECT_FALSE(older_test::PrintsNonFinite(file.m_text)) << where;
              if (c.GetRecordCheck().IsAccepted())
                ++nAccepted;
              else
                EXPECT_NE(file.m_text.find(c.GetRecordCheck().GetSheetLine().str()), std::string::npos) << where;
            }
  EXPECT_GT(nAccepted, 0);
}

}  // namespace

namespace {

// The rebar-ratio modes of the column check, 0 to 3, are known to both
// older columns (2 and 3 act as 0 for the rectangle, 3 for the circle); any
// other is refused with its value named.
TEST(OlderColumns, UnknownRebarRatioModesAreRefused) {
  for (long nMode : {-1L, 0L, 1L, 2L, 3L, 4L, 99L, 1000000000L}) {
    const BOOL bKnown = nMode >= 0 && nMode <= 3;
    const std::string reason = SheetFormat("철근비 검토 방법 = %ld : 알 수 없는 값", nMode).str();
    older_column_sections::Pair<older_column_sections::MakeRectColumn> rect;
    CRectColumn r(&rect.r, &rect.f, nMode, UNIT_KGF);
    EXPECT_EQ(r.GetRecordCheck().IsAccepted(), bKnown) << nMode;
    EXPECT_EQ(std::string(r.GetRecordCheck().GetReason().str()), bKnown ? "" : reason);
    older_column_sections::Pair<older_column_sections::MakeCirColumn> cir;
    CCirColumn c(&cir.r, &cir.f, nMode, UNIT_KGF);
    EXPECT_EQ(c.GetRecordCheck().IsAccepted(), bKnown) << nMode;
    EXPECT_EQ(std::string(c.GetRecordCheck().GetReason().str()), bKnown ? "" : reason);
  }
}

}  // namespace
