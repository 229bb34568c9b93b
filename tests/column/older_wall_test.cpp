// The older wall check: shear, the plastic centroid and the balanced point
// by hand and beside CColumn, the minimum ratio, the shear verdict codes,
// loads of zero, refusals and a grid of degenerate sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/Column.h"
#include "column/Wall.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Sheet;
using older_test::Readable;

using Wall = Pair<MakeWall>;

// b = 100, H = 30, ds = 30 - 6 = 24 cm, Nu = 40 000 kgf:
// Vc = 0.53·(1 + 0.0071·40 000/3000)·√240·100·24·0.001 = 21.5712 tonf
// (ΦVc = 17.2570); Av = 2 × 1.267 = 2.534 cm², Vs = 2.534·4000·24/10 =
// 24.3264 tonf; Vs,max = 2.12·√240·100·24·0.001 = 78.8230 tonf, s,max =
// min(12, 60) = 12 cm (Vs below Vs,max/2); Av,min = 3.5·100·10/4000 =
// 0.875 cm²; Av,req = (20 - 17.2570)·1000·10/(0.8·4000·24) = 0.357 cm².
// CColumn on the record converted from the same pair gives the same Vc, Vs
// and Vs,max.
TEST(CWall, ShearByHandAndBesideCColumn) {
  Wall s;
  CWall w(&s.r, &s.f, UNIT_KGF);
  ASSERT_TRUE(w.GetRecordCheck().IsAccepted());
  EXPECT_NEAR(w.GetValuePiVc(), 17.256973, 1e-6);
  EXPECT_NEAR(w.GetShearVs(), 24.3264, 1e-9);
  EXPECT_NEAR(w.GetShearVsMax(), 78.822957, 1e-6);
  EXPECT_DOUBLE_EQ(w.GetShearsMax(), 12);
  EXPECT_DOUBLE_EQ(w.GetShearMinAv(), 0.875);
  EXPECT_NEAR(w.GetShearAvReq(), (20 - 17.256973) * 1000 * 10 / (0.8 * 4000 * 24), 1e-6);
  EXPECT_NEAR(w.GetValuePiVn(), 0.8 * (21.571216 + 24.3264), 1e-6);
  EXPECT_NEAR(w.GetSafeFactorShear(), w.GetValuePiVn() / 20, 1e-12);
  EXPECT_EQ(w.GetCheckShearForce(), 4);

  CColumn col(&s.r, &s.f, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  EXPECT_NEAR(col.m_dVc, w.GetValuePiVc() / 0.8, 1e-6);
  EXPECT_NEAR(col.m_dVs, w.GetShearVs(), 1e-6);
  EXPECT_NEAR(col.m_dVsMax, w.GetShearVsMax(), 1e-6);
}

// Plastic centroid from the tension face: Cc0 = 204·100·30 = 612 000, T0 =
// 9.930·4000 = 39 720, Cs0 = 6.335·4000 = 25 340 kgf; Xp = (612 000·15 +
// 39 720·6 + 25 340·24)/677 060 = 14.80869 cm. Balanced: cb = 24·0.6 =
// 14.4, ab = 12.24; fs' = 6000·8.4/14.4 = 3500; Ccb = 204·100·12.24 =
// 249 696, Csb = (3500 - 204)·6.335 = 20 880.2, Tb = 39 720; Pb =
// 230 856.2 kgf; Mb = 249 696·(24 - 6.12) + 20 880.2·18 - 230 856.2·
// (14.80869 - 6) = 2 806 830 kgf·cm, as CColumn gives them.
TEST(CWall, BalancedPointByHandAndBesideCColumn) {
  Wall s;
  CWall w(&s.r, &s.f, UNIT_KGF);
  const double Xp = (612000.0 * 15 + 39720.0 * 6 + 25340.0 * 24) / 677060.0;
  const double Pb = 249696 + (3500 - 204) * 6.335 - 39720;
  const double Mb = 249696 * (24 - 6.12) + (3500 - 204) * 6.335 * 18 - Pb * (Xp - 6);
  EXPECT_NEAR(w.GetValue_eb(), Mb / Pb, 1e-6);
  const std::string t = Sheet(w);
  EXPECT_NE(t.find(SheetFormat("         =  %.3f cm\n\n", Xp).str()), std::string::npos) << Readable(t);
  EXPECT_NE(t.find(SheetFormat("= %9.3f tonf\n", Pb * 0.001).str()), std::string::npos);
  CColumn col(&s.r, &s.f, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  EXPECT_NEAR(col.GetValue_Pb(), Pb, 1e-3);
  EXPECT_NEAR(col.GetValue_Mb(), Mb, 1e-1);
}

// The minimum ratio: 0.0012 for fy ≥ 4000 with no tension bar above D16,
// else 0.0015.
TEST(CWall, MinimumRebarRatio) {
  struct Case {
    double fy, dia;
    const char* text;
  } cases[] = {{4000, 16, "Pmin (= 0.0012)"}, {4000, 19, "Pmin (= 0.0015)"}, {3500, 16, "Pmin (= 0.0015)"}};
  for (const Case& k : cases) {
    Wall s;
    s.f.m_dFy = k.fy;
    s.r.m_dDiaT[0] = k.dia;
    CWall w(&s.r, &s.f, UNIT_KGF);
    EXPECT_NE(Sheet(w).find(k.text), std::string::npos) << k.fy << " " << k.dia;
  }
}

// The shear verdict codes in their order of tests (ΦVc = 17.257 tonf).
TEST(CWall, ShearVerdictCodes) {
  struct Case {
    double Vu, dia, legs, s;
    BOOL bMinShear, bSpacing;
    long code;
  } cases[] = {
      {5, 13, 2, 10, FALSE, TRUE, 7},    // ΦVc ≥ Vu
      {10, 0, 0, 10, FALSE, TRUE, 7},    // without the minimum check, no stirrups needed
      {5, 0, 0, 10, TRUE, TRUE, 7},      // ΦVc/2 ≥ Vu
      {10, 0, 0, 10, TRUE, TRUE, 5},     // minimum lacking
      {10, 13, 2, 10, TRUE, TRUE, 6},    // minimum present
      {20, 25, 4, 5, FALSE, TRUE, 1},    // Vs = 389 tonf above Vs,max
      {20, 13, 2, 15, FALSE, TRUE, 2},   // s = 15 above s,max = 12
      {20, 13, 2, 15, FALSE, FALSE, 4},  // the spacing not checked
      {40, 13, 2, 10, FALSE, TRUE, 3},   // ΦVn = 36.7 short of 40
      {20, 13, 2, 10, FALSE, TRUE, 4},
  };
  for (const Case& k : cases) {
    Wall s;
    s.r.m_dVu = k.Vu;
    s.r.m_dDiaStirrup = k.dia;
    s.r.m_dEaStirrup = k.legs;
    s.r.m_dCtcStirrup = k.s;
    s.r.m_bCheckMinShear = k.bMinShear;
    s.r.m_bCheckStirrupSpacing = k.bSpacing;
    CWall w(&s.r, &s.f, UNIT_KGF);
    EXPECT_EQ(w.GetCheckShearForce(), k.code) << k.Vu << " " << k.dia << " " << k.s;
  }
}

// Loads of zero: e = 0 without Pu, and no quotient of the summary or the
// safety factor divides by a zero demand.
TEST(CWall, ZeroLoads) {
  Wall s;
  s.r.m_dPu = 0;
  s.r.m_dVu = 0;
  s.r.m_dMu = 0;
  CWall w(&s.r, &s.f, UNIT_KGF);
  EXPECT_EQ(w.GetValue_eDist(), 0);
  EXPECT_EQ(w.GetValuePiMn(), 0);
  EXPECT_EQ(w.GetSafeFactorShear(), 0);
  EXPECT_EQ(w.GetCheckShearForce(), 7);
  CCaptureFile file;
  w.MakeOutputWall(&file);
  w.SummaryOutWall(&file);
  EXPECT_FALSE(older_test::PrintsNonFinite(file.m_text));
  const std::string& t = file.m_text;
  const std::string summary = t.substr(t.find("  B =  100.00 cm"));
  EXPECT_EQ(summary.find("N.G"), std::string::npos) << Readable(summary);
  EXPECT_EQ(older_test::Count(summary, "    -"), 3) << Readable(summary);
}

TEST(CWall, RefusedRecords) {
  const struct {
    void (*spoil)(CConcData&, CFactor&);
    const char* reason;
  } cases[] = {
      {[](CConcData& r, CFactor&) { r.m_dB = 0; }, "벽체 폭 B"},
      {[](CConcData& r, CFactor&) { r.m_dCtcStirrup = 0; }, "전단철근 간격"},
      {[](CConcData& r, CFactor&) { r.m_dDistT[0] = 30; }, "철근이 단면 밖에 있음"},
      {[](CConcData& r, CFactor&) { r.m_dVu = INFINITY; }, "계수전단력 Vu"},
      {[](CConcData&, CFactor& f) { f.m_dPiV = 0; }, "Φv"},
  };
  for (const auto& k : cases) {
    Wall s;
    k.spoil(s.r, s.f);
    CWall w(&s.r, &s.f, UNIT_SI);
    const CRecordCheck& check = w.GetRecordCheck();
    ASSERT_FALSE(check.IsAccepted()) << k.reason;
    EXPECT_NE(check.GetReason().Find(k.reason), -1) << Readable(check.GetReason().str());
    EXPECT_EQ(s.r.m_nTypeUnit, UNIT_KGF);
    EXPECT_EQ(w.GetRebarRateCheck(), 0);
    EXPECT_EQ(w.GetCheckShearForce(), 3);
    EXPECT_EQ(w.GetValuePiPn(), 0);
    CCaptureFile file;
    w.MakeOutputWall(&file);
    w.SummaryOutWall(&file);
    EXPECT_NE(file.m_text.find(check.GetSheetLine().str()), std::string::npos);
    EXPECT_EQ(file.m_text.find("O.K"), std::string::npos);
  }
}

TEST(CWall, DegenerateSectionsStayFinite) {
  const double thicknesses[] = {0.2, 12, 30, 1e250};
  const double haunches[] = {0, 60};
  const double axial[] = {-1e5, 0, 40, 1e6, -1e300};
  const double shears[] = {0, 20, 1e5};
  const double covers[] = {6, 11.9};
  const double spacings[] = {0, 10};
  int nAccepted = 0;
  for (double H : thicknesses)
    for (double haunch : haunches)
      for (double Pu : axial)
        for (double Vu : shears)
          for (double cover : covers)
            for (double s : spacings)
              for (long unit : {UNIT_KGF, UNIT_SI}) {
                Wall w0;
                w0.r.m_dH = H;
                w0.r.m_dHaunch = haunch;
                w0.r.m_dPu = Pu;
                w0.r.m_dVu = Vu;
                w0.r.m_dDistT[0] = cover;
                w0.r.m_dCtcStirrup = s;
                w0.r.m_bCheckMinShear = s == 0;
                w0.r.m_nDesignCode = unit == UNIT_SI ? DESIGN_CODE_REVISED : DESIGN_CODE_BASE;
                CWall w(&w0.r, &w0.f, unit);
                const std::string where =
                    SheetFormat("H %g haunch %g Pu %g Vu %g cover %g s %g unit %ld", H, haunch, Pu, Vu, cover, s, unit)
                        .str();
                older_test::ExpectFinite(
                    {w.GetRebarRate(), w.GetValuePiPn(), w.GetValuePiMn(), w.GetValue_eDist(), w.GetValue_eb(),
                     w.GetValuePiVc(), w.GetValuePiVn(), w.GetShearVs(), w.GetShearVsMax(), w.GetShearsMax(),
                     w.GetShearMinAv(), w.GetShearAvReq(), w.GetShearAvUse(), w.GetSafeFactorShear()},
                    where);
                CCaptureFile file;
                w.MakeOutputWall(&file);
                w.SummaryOutWall(&file);
                CXLControl xl;
                w.MakeOutputXls(&xl, 0, 0);
                EXPECT_FALSE(older_test::PrintsNonFinite(file.m_text)) << where;
                nAccepted += w.GetRecordCheck().IsAccepted();
              }
  EXPECT_GT(nAccepted, 0);
}

}  // namespace
