#include <gtest/gtest.h>

#include <cmath>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

TEST(CColumnDiagram, FromMaximumAxialStrengthDownToPureBending) {
  for (long nCode = 0; nCode <= 1; ++nCode) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_nDesignCode = nCode;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(TRUE);
    const CDPointArray& pm = col.m_arrPointPM;
    const CDoubleArray& cd = col.m_arrCDistPM;
    const int n = pm.GetSize();
    ASSERT_TRUE(n == 100 || n == 101) << n;
    // Design code 0 gives the transition point no depth of its own.
    EXPECT_EQ(cd.GetSize(), nCode == 0 ? 100 : n);
    EXPECT_NEAR(pm.GetAt(0).y, col.GetMaxPn() * 0.001, 0.001);  // the search stops within 1 kgf
    EXPECT_NEAR(pm.GetAt(n - 1).y, 0, 0.001);
    EXPECT_EQ(cd.GetAt(0), col.m_dcDistPno);
    EXPECT_EQ(cd.GetAt(cd.GetSize() - 1), col.m_dcDistMnx);
    for (int i = 1; i < cd.GetSize(); ++i) EXPECT_LT(cd.GetAt(i), cd.GetAt(i - 1));
    // Depth 51 is the balanced one (to the last bit of c0 - (c0 - cb)).
    EXPECT_NEAR(cd.GetAt(50), col.m_dcDistBalanced, 1e-9);
    // The transition: design code 0 at φc·Pn = the threshold, design code 1
    // at the tension-control depth.
    const double target = nCode == 0 ? col.GetValue_MinPiPn() / 0.7 * 0.001 : col.GetValue_Pten() * 0.001;
    int nHit = 0;
    for (int i = 0; i < n; ++i) nHit += std::fabs(pm.GetAt(i).y - target) < 0.001 ? 1 : 0;
    EXPECT_EQ(nHit, n == 101 ? 1 : 0) << nCode;
  }
}

TEST(CColumnDiagram, CalculationWithoutDiagramKeepsTheLastOne) {
  CConcBasic r;
  column_sections::MakeCircle(r);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_EQ(col.m_arrPointPM.GetSize(), 0);
  EXPECT_EQ(col.m_arrPointLoad.GetSize(), 0);
  col.CalculateAll(TRUE);
  const int n = col.m_arrPointPM.GetSize();
  const CDPoint first = col.m_arrPointPM.GetAt(0);
  ASSERT_EQ(col.m_arrPointLoad.GetSize(), 1);
  r.m_dPu = 100;
  col.CalculateAll(FALSE);
  EXPECT_EQ(col.m_arrPointPM.GetSize(), n);
  EXPECT_EQ(col.m_arrPointPM.GetAt(0).y, first.y);
  EXPECT_EQ(col.m_arrPointLoad.GetAt(0).y, 300);  // the copy of the last full calculation
  EXPECT_EQ(col.m_dcDistPno, 0);
  EXPECT_EQ(col.m_dcDistMnx, 0);
  EXPECT_EQ(col.m_dcDistPmin, 0);
  EXPECT_EQ(col.m_dcDistEt0005, 0);
}

TEST(CColumnDiagram, DesignMomentAtAnAxialForceLiesOnTheDesignCurve) {
  for (long nCode = 0; nCode <= 1; ++nCode) {
    CConcBasic r;
    column_sections::MakeHollowRounded(r);
    r.m_nDesignCode = nCode;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(TRUE);
    // Design points φ·(Mn, Pn) of the diagram, φ by the code's rule.
    for (int i : {20, 60, 90}) {
      const CDPoint p = col.m_arrPointPM.GetAt(i);
      const double phi =
          nCode == 0 ? col.GetValue_PI_C(0.7 * p.y * 1000) : col.GetValue_PI_C(col.m_arrCDistPM.GetAt(i));
      if (nCode == 0 && phi != 0.7) continue;  // code 0 takes φ of the force, not of the point
      const double M = col.GetMomentByAxialOnPiPmCurver(phi * p.y);
      // The search stops within 0.1 tonf of the force; the moment moves
      // with the slope of the curve there.
      EXPECT_NEAR(M, phi * p.x, 0.02 * phi * p.x + 0.5) << nCode << " point " << i;
    }
  }
}

// The rectangle's design curve tops out at φc·MaxPn = 0.70 × 0.80 × (0.85 ×
// 270 × (2400 − 38.71) + 4000 × 38.71) kgf = 390.184 tonf and ends at pure
// bending, P = 0. Beyond either end there is no design moment; at the ends
// the moment is the diagram's, φ times its first and its last point.
TEST(CColumnDiagram, NoDesignMomentOutsideTheDesignCurve) {
  for (long nCode = 0; nCode <= 1; ++nCode) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_nDesignCode = nCode;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(TRUE);
    const CDPointArray& pm = col.m_arrPointPM;
    const CDPoint top = pm.GetAt(0), bottom = pm.GetAt(pm.GetSize() - 1);
    for (double P : {390.19, 391.0, 600.0, 1000.0, 5000.0, -0.01, -50.0})
      EXPECT_EQ(col.GetMomentByAxialOnPiPmCurver(P), 0) << nCode << " P " << P;
    // Just inside the top the moment is that of the first point; the search
    // stops within 0.1 tonf of the force.
    const double Mtop = col.GetMomentByAxialOnPiPmCurver(390.1);
    EXPECT_NEAR(Mtop, 0.7 * top.x, 0.02 * 0.7 * top.x + 0.5) << nCode;
    EXPECT_GT(Mtop, 0) << nCode;
    // Pure bending: the tension-controlled factor 0.85 on the last point.
    EXPECT_NEAR(col.GetMomentByAxialOnPiPmCurver(0), 0.85 * bottom.x, 0.02 * bottom.x) << nCode;
  }
}

}  // namespace
