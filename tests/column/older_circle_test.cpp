// The older circular column check: the squash load and a point of the
// diagram by the circular-segment formulas, beside CColumn, the ring of
// bars, the rebar-ratio modes, refusals and a grid of degenerate sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/CirColumn.h"
#include "column/Column.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Readable;

const double kPi = 3.141592653589793;

using Circle = Pair<MakeCirColumn>;

// The value row of the worksheet's section table: D, dc, d, Pu, Mu, e.
double TableValue(CCirColumn& c, int nField) {
  CXLControl xl;
  c.MakeOutputXls(&xl, 0, 0);
  const CXLCell& v = xl.GetActiveSheet()->At(3, 1 + 3 * nField);
  return v.IsNumber() ? v.dNumber : std::atof(v.strText);
}

// D = 60 cm: Ag = π·30² = 2827.433 cm², Ast = 12 × 3.871 = 46.452 cm²;
// P0 = 0.85·240·(2827.433 - 46.452) + 4000·46.452 = 753 128.2 kgf and
// Pn,max = 0.80·P0 = 602.5026 tonf, as CColumn gives it on the record
// converted from the same pair.
TEST(CCirColumn, SquashLoadByHandAndBesideCColumn) {
  Circle s;
  CCirColumn old(&s.r, &s.f, 0, UNIT_KGF);
  ASSERT_TRUE(old.GetRecordCheck().IsAccepted());
  const double Ag = kPi * 30 * 30, Ast = 12 * 3.871;
  const double P0 = 0.85 * 240 * (Ag - Ast) + 4000 * Ast;
  EXPECT_NEAR(P0, 753128.2032, 1e-3);
  CDPoint pts[50];
  old.GetPointPM(pts);
  EXPECT_NEAR(pts[0].y, 0.80 * P0 * 0.001, 1e-9);
  CColumn col(&s.r, &s.f, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  EXPECT_NEAR(col.GetMaxPn() * 0.001, pts[0].y, 1e-6);
}

// The balanced point. 12 bars (a multiple of 4): dc = 7, d = 53, R = 23;
// cb = 53·6000/10 000 = 31.8, a = 0.85·31.8 = 27.03. Segment: α =
// acos((30 - 27.03)/30) = 1.471634 rad, Ac = 60²·(α - sin α cos α)/4 =
// 1235.808 cm², Qc = 60³·sin³α/12 = 17 736.02 cm³, Cc = 204·Ac =
// 252 104.9 kgf. Bar pairs (2 × 3.871 cm² each) at 15°, 45°, … 165° from
// the compression side, depths y = 30 - 23 cos θ: 7.784, 13.737, 24.047
// (compressed: 4000, 3408.2, 1462.8 kgf/cm², less 204), 35.953, 46.263,
// 52.216 (tension: 783.6, 2729.0, 3852.1). ΣCs = 63 941.2, ΣTs = 57 017.0:
// Pb = 252 104.9 + 63 941.2 - 57 017.0 = 259 029.0 kgf; Mb = Cc·Qc/Ac +
// Σ(fs - 204)·(30 - y)·A2 + Σ fs·(y - 30)·A2 = 5 774 795.0 kgf·cm.
TEST(CCirColumn, BalancedPointBySegmentFormulas) {
  Circle s;
  CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
  EXPECT_NEAR(c.GetValuePb(), 259.029008, 1e-6);
  EXPECT_NEAR(c.GetValueMb(), 57.747950, 1e-6);
  CDPoint pts[50];
  c.GetPointPM(pts);
  EXPECT_NEAR(pts[26].y, c.GetValuePb(), 1e-6);  // the diagram passes the balanced point
  EXPECT_NEAR(pts[26].x, c.GetValueMb(), 1e-6);
  EXPECT_NEAR(pts[49].y, 0, 0.001);
  CCaptureFile file;
  c.MakeOutputColumn(&file);
  EXPECT_NE(file.m_text.find("α  =  acos{(D/2 - a) / (D/2)} = 1.472 rad (84.32도)"), std::string::npos);
  EXPECT_NE(file.m_text.find("Ac  =  D² x (α - sinα*cosα) / 4          =     1235.808 cm²"), std::string::npos)
      << Readable(file.m_text);
}

// The ring: one ring of n bars (an odd count raised by one, 7.9 taken as
// 7); n a multiple of 4 puts a bar on the axis (dc = cover), otherwise
// the deepest bar lies Rs·(1 - cos(π/2n)) higher. More than one ring is
// spread over 100 bars at the area-weighted cover.
TEST(CCirColumn, RingOfBars) {
  struct Case {
    double count;
    double dc;
  } cases[] = {
      {12, 7},
      {7.9, 7},                                       // 8 bars
      {10, 7 + 23 * (1 - std::cos(kPi / 10 * 0.5))},  // 7.283 cm
      {6, 7 + 23 * (1 - std::cos(kPi / 6 * 0.5))},    // 7.784 cm
  };
  for (const Case& k : cases) {
    Circle s;
    s.r.m_dEaT[0] = k.count;
    CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
    EXPECT_NEAR(TableValue(c, 1), k.dc, 0.0005) << k.count;
  }
  Circle two;
  two.r.m_dDiaT[1] = 22;
  two.r.m_dDistT[1] = 13;
  two.r.m_dEaT[1] = 12;  // weighted cover (7 + 13)/2 = 10
  CCirColumn c(&two.r, &two.f, 0, UNIT_KGF);
  EXPECT_NEAR(TableValue(c, 1), 10, 0.0005);
}

// Mode 1 with a small Pu: Aeff = Ag/2, ρmin = 0.005; mode 2: 0.004 and
// 0.06; a ratio over ρmax fails with 0.
TEST(CCirColumn, RebarRatioModes) {
  Circle s;
  s.r.m_dPu = 5;
  CCirColumn m1(&s.r, &s.f, 1, UNIT_KGF);
  EXPECT_NEAR(m1.GetValueAeff(), kPi * 900 / 2, 1e-9);
  EXPECT_DOUBLE_EQ(m1.GetValuePmin(), 0.005);
  EXPECT_NEAR(m1.GetRebarRate(), 46.452 / (kPi * 900), 1e-12);
  Circle dense;
  dense.r.m_dDiaT[0] = 35;  // 24 D35 = 229.6 cm²: ρ = 0.081
  dense.r.m_dEaT[0] = 24;
  CCirColumn m2(&dense.r, &dense.f, 2, UNIT_KGF);
  EXPECT_DOUBLE_EQ(m2.GetValuePmin(), 0.004);
  EXPECT_EQ(m2.GetRebarRateCheck(), 0);
  CCirColumn m0(&s.r, &s.f, 0, UNIT_KGF);
  EXPECT_EQ(m0.GetRebarRateCheck(), 1);
}

// Refused: no axial force (an infinite eccentricity), no bars, a ring
// outside the circle, another member kind.
TEST(CCirColumn, RefusedRecords) {
  const struct {
    void (*spoil)(CConcData&);
    const char* reason;
  } cases[] = {
      {[](CConcData& r) { r.m_dPu = 0; }, "계수축력 Pu"},
      {[](CConcData& r) { r.m_dEaT[0] = 0; }, "주철근 단면적"},
      {[](CConcData& r) { r.m_dEaT[0] = 0.5; }, "원주 배치에 철근이 없음"},
      {[](CConcData& r) { r.m_dDistT[0] = 30; }, "철근이 단면 밖에 있음"},
      {[](CConcData& r) { r.m_nTypeMember = DATA_COLUMN_RECT; }, "부재 종류"},
  };
  for (const auto& k : cases) {
    Circle s;
    k.spoil(s.r);
    CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
    const CRecordCheck& check = c.GetRecordCheck();
    ASSERT_FALSE(check.IsAccepted()) << k.reason;
    EXPECT_NE(check.GetReason().Find(k.reason), -1) << Readable(check.GetReason().str());
    EXPECT_EQ(c.GetRebarRateCheck(), 0);
    EXPECT_EQ(c.GetValuePiPn(), 0);
    EXPECT_EQ(c.GetValue_eb(), 0);
    CCaptureFile file;
    c.MakeOutputColumn(&file);
    c.SummaryOutColumn(&file);
    EXPECT_EQ(older_test::Count(file.m_text, check.GetSheetLine().str()), 3) << Readable(file.m_text);
    EXPECT_EQ(file.m_text.find("O.K"), std::string::npos);
  }
}

TEST(CCirColumn, DegenerateSectionsStayFinite) {
  const double diameters[] = {0.1, 15, 60, 3000, 1e250};
  const double loads[] = {0, 1e-9, 150, 1e6, 1e300};
  const double moments[] = {0, 20, 1e6};
  const double covers[] = {0, 7, 7.4};
  const double counts[] = {0, 1, 3, 12};
  int nAccepted = 0;
  for (double D : diameters)
    for (double Pu : loads)
      for (double Mu : moments)
        for (double cover : covers)
          for (double n : counts) {
            Circle s;
            s.r.m_dH = D;
            s.r.m_dPu = Pu;
            s.r.m_dMu = Mu;
            s.r.m_dDistT[0] = cover;
            s.r.m_dEaT[0] = n;
            s.r.m_nDesignCode = n == 3 ? DESIGN_CODE_REVISED : DESIGN_CODE_BASE;
            CCirColumn c(&s.r, &s.f, n == 1 ? 1 : 0, UNIT_SI);
            const std::string where = SheetFormat("D %g Pu %g Mu %g cover %g n %g", D, Pu, Mu, cover, n).str();
            older_test::ExpectFinite({c.GetValuePb(), c.GetValueMb(), c.GetValue_eb(), c.GetValue_eDist(),
                                      c.GetValuePmin(), c.GetValueAeff(), c.GetRebarRate(), c.GetValuePn(),
                                      c.GetValuePiPn(), c.GetValuePiMn(), c.GetPiValue(Pu)},
                                     where);
            CDPoint pts[50];
            c.GetPointPM(pts);
            for (const CDPoint& p : pts) older_test::ExpectFinite({p.x, p.y}, where + " diagram");
            CCaptureFile file;
            c.MakeOutputColumn(&file);
            c.SummaryOutColumn(&file);
            CXLControl xl;
            c.MakeOutputXls(&xl, 0, 0);
            EXPECT_FALSE(older_test::PrintsNonFinite(file.m_text)) << where;
            nAccepted += c.GetRecordCheck().IsAccepted();
          }
  EXPECT_GT(nAccepted, 0);
}

}  // namespace
