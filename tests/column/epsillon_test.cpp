// The smeared side-bar band: lengths, force measures, mean stresses and
// arms of its stretches, worked by hand.
#include <gtest/gtest.h>

#include "column/Epsillon.h"

namespace {

// fy 4000, Es 2 000 000: εy = 0.002; at c the yield distance is
// y = εy·c/0.003.
CEpsillon At(double c, double d, double dStart) {
  CEpsillon band(4000, 2000000);
  band.SetDistMember(c, d, dStart);
  band.Calculation();
  return band;
}

// d' = 5, d = 45, c = 30: y = 20. εstart = 0.003·25/30 = 0.0025 > εy: Lyc =
// 30 - 20 - 5 = 5, Lec = 20, fsStart = 4000. εend = 0.003·15/30 = 0.0015:
// Lyt = 0, Let = 15, fsEnd = 3000. Cy = 20 000, Ce = ½·4000·20 = 40 000,
// mean 60 000/25 = 2400, yc = (40 000·(10 + 5) + 20 000·2.5)/60 000 = 65/6;
// Te = ½·3000·15 = 22 500, mean 1500, yt = 7.5.
TEST(CEpsillon, PartlyCompressedBandByHand) {
  const CEpsillon b = At(30, 45, 5);
  EXPECT_DOUBLE_EQ(b.m_dLenCssYield, 5);
  EXPECT_DOUBLE_EQ(b.m_dLenCssElastic, 20);
  EXPECT_DOUBLE_EQ(b.m_dLenTssYield, 0);
  EXPECT_DOUBLE_EQ(b.m_dLenTssElastic, 15);
  EXPECT_DOUBLE_EQ(b.GetDistCss(), 25);
  EXPECT_DOUBLE_EQ(b.GetDistTss(), 15);
  EXPECT_DOUBLE_EQ(b.m_dFsStart, 4000);
  EXPECT_DOUBLE_EQ(b.m_dFsEnd, 3000);
  EXPECT_DOUBLE_EQ(b.m_dCssYield, 20000);
  EXPECT_DOUBLE_EQ(b.m_dCssElastic, 40000);
  EXPECT_DOUBLE_EQ(b.m_dFsCss, 2400);
  EXPECT_NEAR(b.m_dArmCss, 65.0 / 6, 1e-12);
  EXPECT_DOUBLE_EQ(b.m_dTssElastic, 22500);
  EXPECT_DOUBLE_EQ(b.m_dFsTss, 1500);
  EXPECT_DOUBLE_EQ(b.m_dArmTss, 7.5);
}

// c = d: no tensioned length; the tension mean stress and arm keep the
// values of the previous depth on a reused band.
TEST(CEpsillon, NeutralAxisAtTheDeepEndKeepsTheTensionSide) {
  CEpsillon band(4000, 2000000);
  band.SetDistMember(30, 45, 5);
  band.Calculation();
  band.SetDistMember(45, 45, 5);
  band.Calculation();
  EXPECT_EQ(band.GetDistTss(), 0);
  EXPECT_DOUBLE_EQ(band.m_dFsTss, 1500);
  EXPECT_DOUBLE_EQ(band.m_dArmTss, 7.5);
  // The compressed side is the whole band: y = 30, εstart = 0.003·40/45 >
  // εy, Lyc = 45 - 30 - 5 = 10, Lec = 30.
  EXPECT_DOUBLE_EQ(band.GetDistCss(), 40);
}

// Whole band compressed (c > d).
TEST(CEpsillon, FullyCompressedBand) {
  // c = 200, d' = 5, d = 45: εstart = 0.003·195/200 = 0.002925 > εy, y =
  // 133.3: the yielded stretch runs past d (Lyc = 61.67, Lec = -21.67), the
  // totals stand: mean fy, arm ½·40.
  const CEpsillon y = At(200, 45, 5);
  EXPECT_NEAR(y.m_dFsCss, 4000, 1e-9);
  EXPECT_NEAR(y.m_dArmCss, 20, 1e-9);
  EXPECT_NEAR(y.GetDistCss(), 40, 1e-12);

  // Low stresses: fy 40 000 keeps both ends elastic. c = 60: εstart =
  // 0.003·55/60 = 0.00275, fs = 5500; εend = 0.003·15/60 = 0.00075, fs = 1500;
  // mean ½(5500 + 1500) = 3500, arm ½·40 = 20.
  CEpsillon band(40000, 2000000);
  band.SetDistMember(60, 45, 5);
  band.Calculation();
  EXPECT_DOUBLE_EQ(band.m_dLenCssYield, 0);
  EXPECT_DOUBLE_EQ(band.GetDistCss(), 40);
  EXPECT_DOUBLE_EQ(band.m_dFsStart, 5500);
  EXPECT_DOUBLE_EQ(band.m_dFsEnd, 1500);
  EXPECT_DOUBLE_EQ(band.m_dFsCss, 3500);
  EXPECT_DOUBLE_EQ(band.m_dArmCss, 20);
  // The tension fields are not touched.
  EXPECT_EQ(band.GetDistTss(), 0);
  EXPECT_EQ(band.m_dFsTss, 0);
}

// A strain exactly at εy is elastic: fy 6000 gives εy = 0.003, which the
// face of the section reaches exactly (d' = 0).
TEST(CEpsillon, StrainEqualToYieldIsElastic) {
  CEpsillon band(6000, 2000000);  // εy = 0.003
  band.SetDistMember(30, 45, 0);  // εstart = 0.003·30/30 = 0.003 exactly
  band.Calculation();
  EXPECT_EQ(band.m_dLenCssYield, 0);
  EXPECT_DOUBLE_EQ(band.m_dLenCssElastic, 30);
}

TEST(CEpsillon, CopiesEveryField) {
  const CEpsillon a = At(30, 45, 5);
  CEpsillon b(1, 1);
  b = a;
  const CEpsillon c(a);
  for (const CEpsillon* x : {static_cast<const CEpsillon*>(&b), &c}) {
    EXPECT_EQ(x->m_dFy, 4000);
    EXPECT_EQ(x->m_dC, 30);
    EXPECT_EQ(x->m_dArmCss, a.m_dArmCss);
    EXPECT_EQ(x->m_dFsTss, a.m_dFsTss);
  }
}

}  // namespace
