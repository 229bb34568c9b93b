/*
 * Runs whole CColumn calculations on the sample records and checks what they leave behind, both in
 * the column and in the host record it was built on. Each test fills a record, changes a few
 * fields, constructs the column with a rebar mode and a load-case index, and reads results only
 * after CalculateAll. Because the column writes design forces and load points back into the
 * record, later checks on one record depend on earlier calculations.
 */
#include <gtest/gtest.h>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

TEST(CColumnDriver, LoadCaseWritesTheDesignForcesIntoTheRecord) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  CColumnForce* f = new CColumnForce;
  f->m_dPu = 200;
  f->m_dM2ns[0] = 12;
  f->m_dM2s[0] = 3;
  f->m_dM2ns[1] = 4;
  r.m_arrColumnForce.Add(f);
  CColumn col(&r, TRUE, 0, 0);
  EXPECT_EQ(col.m_bCalculated, 0);
  col.CalculateAll(FALSE);
  EXPECT_EQ(col.m_bCalculated, 1);
  EXPECT_EQ(r.m_dPu, 200);
  EXPECT_EQ(r.m_dMux, 15);
  EXPECT_EQ(r.m_dMuy, 4);
  EXPECT_NEAR(r.m_dMu, 15.524175, 1e-6);  // √(15² + 4²) = √241
  ASSERT_EQ(r.m_arrPointLoad.GetSize(), 1);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).x, r.m_dMu);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).y, 200);

  // An index past the list leaves the host's forces.
  CColumn other(&r, TRUE, 0, 1);
  // Differs from the load case's 200, so a wrongly applied case would show; the 15 below is left
  // from the first calculation.
  r.m_dPu = 90;
  other.CalculateAll(FALSE);
  EXPECT_EQ(r.m_dPu, 90);
  EXPECT_EQ(r.m_dMux, 15);
}

TEST(CColumnDriver, LoadPointsAreReplacedOrExtended) {
  // With none or one point stored the result is a single point; from two on, a new point is
  // appended unless an equal one is there.
  struct Case {
    int nBefore;
    BOOL bEqual;
    int nAfter;
  } cases[] = {{0, FALSE, 1}, {1, FALSE, 1}, {2, TRUE, 2}, {2, FALSE, 3}};
  for (const Case& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    const double Mu = 31.6227766;  // √(30² + 10²)
    for (int i = 0; i < k.nBefore; ++i) r.m_arrPointLoad.Add(CDPoint(i, 5 * i));
    // Both offsets are half the tolerance, which leaves room for the rounded Mu.
    if (k.bEqual) *r.m_arrPointLoad.GetPtr(1) = CDPoint(Mu + 5e-6, 150 - 5e-6);  // equal within 1e-5
    CColumn col(&r, TRUE, 0, -1);
    // The diagram must be requested: without it the column's own copy of the points is not
    // refreshed.
    col.CalculateAll(TRUE);
    ASSERT_EQ(r.m_arrPointLoad.GetSize(), k.nAfter) << k.nBefore;
    const CDPoint last = r.m_arrPointLoad.GetAt(k.nAfter - 1);
    // In the equal case the stored point may stay, with y just under 150.
    if (!k.bEqual) {
      EXPECT_EQ(last.y, 150);
    }
    // The column keeps a copy for the diagram.
    EXPECT_EQ(col.m_arrPointLoad.GetSize(), k.nAfter);
  }
}

TEST(CColumnDriver, RebarRatioLimitsByModeAndMember) {
  struct Case {
    const char* name;
    void (*make)(CConcBasic&);
    long nMode;
    // aeff is 0 except for columns in mode 1, where it scales the minimum: 0.01 × 1200/2400 =
    // 0.005.
    double fy, Pu, pmin, pmax, aeff;
  } cases[] = {
      {"column", column_sections::MakeRectangle, 0, 4000, 150, 0.01, 0.08, 0},
      // Aeff = max(Pu·1000/(0.7·(0.85·270 + 40)·0.80), 1200) = 1200 cm²
      {"oversized column", column_sections::MakeRectangle, 1, 4000, 150, 0.005, 0.08, 1200},
      // Aeff = 600000/(0.7 × 269.5 × 0.80) = 600000/150.92 = 3975.616 cm²,
      // ρmin = 0.01 × 3975.616/2400 = 0.01657, to three places 0.017.
      {"heavily loaded", column_sections::MakeRectangle, 1, 4000, 600, 0.017, 0.08, 3975.616},
      {"mode 2", column_sections::MakeRectangle, 2, 4000, 150, 0.004, 0.06, 0},
      {"wall", column_sections::MakeWall, 0, 3000, 40, 0.0015, 0.08, 0},
      {"wall, mode 1 ignored", column_sections::MakeWall, 1, 3000, 40, 0.0015, 0.08, 0},
      {"wall, mode 2", column_sections::MakeWall, 2, 3000, 40, 0.004, 0.06, 0},
      // fy 4000, 40 tonf ≤ 0.4·240·3000 kgf and 19.86 ≤ 30 cm²: bars ≤ D16.
      {"lightly loaded wall", column_sections::MakeWall, 2, 4000, 40, 0.0012, 0.06, 0},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    r.m_dFy = k.fy;
    r.m_dPu = k.Pu;
    CColumn col(&r, TRUE, k.nMode, -1);
    col.CalculateAll(FALSE);
    // Exact comparison works because the minimum is rounded to three places; Aeff is not, hence
    // its tolerance.
    EXPECT_EQ(col.GetValuePmin(), k.pmin) << k.name;
    EXPECT_EQ(col.GetValuePmax(), k.pmax) << k.name;
    EXPECT_NEAR(col.GetValueAeff(), k.aeff, 5e-4) << k.name;
  }
  CConcBasic r;
  column_sections::MakeWall(r);
  // A D19 diameter in the second layer, even with no bar count set here, keeps the minimum at
  // 0.0015 despite fy 4000.
  r.m_dDiaT2[1] = 19;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_EQ(col.GetValuePmin(), 0.0015);
}

TEST(CColumnDriver, TensionControlLimitAndHaunchOfWalls) {
  CConcBasic r;
  column_sections::MakeWall(r);
  r.m_dHaunch = 150;
  r.m_dFy = 5000;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  // 0.00625 = 2.5 × 5000/2 000 000; just below fy 5000 the limit is the fixed 0.005.
  EXPECT_EQ(col.m_dEpsTLimit, 0.00625);
  // The 150 haunch adds a third of itself: 300 + 50 = 350, which the area uses too.
  EXPECT_EQ(col.m_dSectionH, 350);
  EXPECT_EQ(col.GetAreaColumn(), 350000);
  r.m_dFy = 4999;
  col.CalculateAll(FALSE);
  EXPECT_EQ(col.m_dEpsTLimit, 0.005);
  EXPECT_EQ(col.m_nNumberSection, 1);
  EXPECT_EQ(col.m_nNumberSubSection, 1);
}

}  // namespace
