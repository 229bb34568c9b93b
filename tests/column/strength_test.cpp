#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

const double kPi = 3.141592653589793;
const double kD22 = 3.871, kD25 = 5.067, kD19 = 2.865, kD16 = 1.986;  // cm² per bar

struct Bar {
  double y;     // mm above the centre
  double area;  // cm²
};
struct Forces {
  double Pn, Mn;  // kgf, kgf·cm about the centre
};

// A b × h rectangle bent about its horizontal axis, worked bar by bar: the
// block 0.85·fck over a = k1·c (at most h), the bars at Es·0.003·(c - depth)/c
// within ±fy, less 0.85·fck for bars in compression inside the block.
Forces HandRectangle(double b, double h, double fck, double fy, double k1, const std::vector<Bar>& bars, double c) {
  const double Es = 2000000;
  const double top = h / 2;
  const double a = k1 * c < h ? k1 * c : h;
  const double Cc = 0.85 * fck * a * b * 0.01;
  Forces f{Cc, Cc * (top - a / 2) * 0.1};
  for (const Bar& bar : bars) {
    double fs = Es * 0.003 * (c - (top - bar.y)) / c;
    if (fs > fy) fs = fy;
    if (fs < -fy) fs = -fy;
    if (fs > 0 && bar.y > top - a) fs -= 0.85 * fck;
    f.Pn += fs * bar.area;
    f.Mn += fs * bar.area * bar.y * 0.1;
  }
  return f;
}

// The 10 bars of the rectangle fixture, bent about its x axis only.
std::vector<Bar> RectangleBars() {
  const double y1 = 250 - 500.0 / 3;
  return {{250, 3 * kD22}, {y1, 2 * kD22}, {-y1, 2 * kD22}, {-250, 3 * kD22}};
}

Forces HandRect(double c) { return HandRectangle(400, 600, 270, 4000, 0.85, RectangleBars(), c); }

void MakeUniaxialRectangle(CConcBasic& r, double Pu, double Mux) {
  column_sections::MakeRectangle(r);
  r.m_dPu = Pu;
  r.m_dMux = Mux;
  r.m_dMuy = 0;
}

TEST(CColumnStrength, SquashLoadAndMaximumAxialStrengthOfEverySection) {
  const double Ast10 = 10 * kD22;
  const double P0rect = 0.85 * 270 * (2400 - Ast10) + 4000 * Ast10;
  const double AgCircle = kPi * 400 * 400 * 0.01;
  const double P0circle = 0.85 * 270 * (AgCircle - 16 * kD25) + 4000 * 16 * kD25;
  // Octagon: 6 bars on the top and bottom edges, 3 on each side, one on each
  // chamfer.
  const double P0oct = 0.85 * 240 * (4700 - 16 * kD22) + 4000 * 16 * kD22;
  const double AgHollow = (1000.0 * 1400 - (4 - kPi) * 40000 - (600.0 * 1000 - (4 - kPi) * 10000)) * 0.01;
  // Outside 8 + 12 + 8 bars D25, inside 6 + 10 + 4 bars D19.
  const double AstHollow = 28 * kD25 + 20 * kD19;
  const double P0hollow = 0.85 * 300 * (AgHollow - AstHollow) + 4000 * AstHollow;
  struct Case {
    const char* name;
    void (*make)(CConcBasic&);
    BOOL bSpiral;
    double Ast, maxPn;
  } cases[] = {
      {"rectangle, tied", column_sections::MakeRectangle, FALSE, Ast10, 0.80 * P0rect},
      {"rectangle, spiral", column_sections::MakeRectangle, TRUE, Ast10, 0.85 * P0rect},
      {"circle", column_sections::MakeCircle, FALSE, 16 * kD25, 0.80 * P0circle},
      {"chamfered", column_sections::MakeChamfered, FALSE, 16 * kD22, 0.80 * P0oct},
      {"hollow rounded", column_sections::MakeHollowRounded, FALSE, AstHollow, 0.80 * P0hollow},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    r.m_bSpiral = k.bSpiral;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_NEAR(col.GetAreaRebarUsed(TRUE, -1) + col.GetAreaRebarUsed(FALSE, -1), k.Ast, 1e-9) << k.name;
    EXPECT_NEAR(col.GetMaxPn(), k.maxPn, 1e-6 * k.maxPn) << k.name;
    // Symmetric sections: the plastic centroid is the centre.
    EXPECT_NEAR(col.m_dXp, 0, 1e-5) << k.name;
  }
}

TEST(CColumnStrength, BalancedStateOfARectangleBarByBar) {
  CConcBasic r;
  MakeUniaxialRectangle(r, 150, 30);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  // d = 600 - 50; cb = d·6000/(6000 + fy).
  EXPECT_NEAR(col.m_dcDistBalanced, 550 * 6000.0 / 10000, 1e-9);
  const Forces f = HandRect(330);
  EXPECT_NEAR(col.GetValue_Pb(), f.Pn, 1e-6 * f.Pn);
  EXPECT_NEAR(col.GetValue_Mb(), f.Mn, 1e-6 * f.Mn);
  EXPECT_NEAR(col.GetValue_eb(), f.Mn / f.Pn, 1e-6);
  EXPECT_NEAR(col.m_dAreaCompBalanced, 400 * 0.85 * 330, 1e-6);
  // The block is 280.5 deep: the top bars (fs capped at fy) and the second
  // row (2060.6) lose 0.85·fck, the lower two rows pull.
  EXPECT_NEAR(col.m_dCsBalanced,
              3 * kD22 * (4000 - 229.5) + 2 * kD22 * (2000000 * 0.003 * (330 - 216.0 - 2.0 / 3) / 330 - 229.5), 1e-6);
}

TEST(CColumnStrength, PurePointOfBendingAgainstAHandBisection) {
  CConcBasic r;
  MakeUniaxialRectangle(r, 150, 30);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  double lo = 0, hi = 1100;
  for (int i = 0; i < 100; ++i) {
    const double c = (lo + hi) / 2;
    (HandRect(c).Pn < 0 ? lo : hi) = c;
  }
  // The search stops once |Pn| < 1 kgf; Pn grows by some 780 kgf per mm of
  // depth there, so c agrees within 1/780 mm.
  EXPECT_NEAR(col.m_dcDistMnx, lo, 2e-3);
  const CDPoint last = col.m_arrPointPM.GetAt(col.m_arrPointPM.GetSize() - 1);
  EXPECT_NEAR(last.y, 0, 1e-3);
  EXPECT_NEAR(last.x, HandRect(lo).Mn * 1e-5, 1e-4 * HandRect(lo).Mn * 1e-5);
}

struct UltimateCase {
  long nDesignCode;
  double fy, Pu, Mux;
};

TEST(CColumnStrength, UltimateLoadMeetsTheEccentricityAndPhiFollowsTheCode) {
  const UltimateCase cases[] = {
      {0, 4000, 150, 30},                     // compression controls: φc
      {0, 4000, 20, 30},                      // small axial load: φ rises towards φf
      {1, 4000, 150, 30}, {1, 4000, 20, 30},  // tension controlled
      {1, 4000, 60, 1},                       // small axial load, εt raised to 0.004
      {1, 4200, 60, 1},                       // ... to 2·fy/Es
  };
  for (const UltimateCase& k : cases) {
    CConcBasic r;
    MakeUniaxialRectangle(r, k.Pu, k.Mux);
    r.m_dFy = k.fy;
    r.m_nDesignCode = k.nDesignCode;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    const double e = k.Mux * 100 / k.Pu;
    EXPECT_EQ(col.GetValue_eDist(), e);
    const Forces f = HandRectangle(400, 600, 270, k.fy, 0.85, RectangleBars(), col.m_dcDist);
    EXPECT_NEAR(col.m_dPn, f.Pn, 1e-6 * f.Pn);
    EXPECT_NEAR(f.Mn / f.Pn, e, 2e-3);
    const double Ag = 2400;
    const double phiC = 0.7, phiF = 0.85;
    double phi = phiC;
    if (k.nDesignCode == 0) {
      const double Pb = HandRectangle(400, 600, 270, k.fy, 0.85, RectangleBars(), 550 * 6000 / (6000 + k.fy)).Pn;
      const double minPiPn = std::fmin(phiC * Pb, 0.1 * 270 * Ag);
      if (phiC * f.Pn < minPiPn) phi = phiF - (phiF - phiC) * phiC * f.Pn / minPiPn;  // Pn < 0.8·P0 here
    } else {
      const double epsY = k.fy / 2000000;
      double epsT = 0.003 * (550 - col.m_dcDist) / col.m_dcDist;
      if (0.1 * 270 * Ag * 0.001 > k.Pu) epsT = std::fmax(epsT, k.fy > 4000 ? 2 * epsY : 0.004);
      if (epsT >= 0.005)
        phi = phiF;
      else if (epsT > epsY)
        phi = phiC + (phiF - phiC) * (epsT - epsY) / (0.005 - epsY);
      EXPECT_NEAR(col.m_dEpsT, epsT, 1e-12);
    }
    EXPECT_NEAR(col.m_dPi, phi, 1e-9) << k.nDesignCode << " " << k.Pu << " " << k.fy;
    // Pn used: at most 0.80·P0.
    const double maxPn = 0.8 * (0.85 * 270 * (Ag - 10 * kD22) + k.fy * 10 * kD22);
    const double PnUse = std::fmin(f.Pn, maxPn);
    EXPECT_NEAR(col.GetPiPn(), phi * PnUse * 0.001, 1e-5 * phi * PnUse * 0.001);
  }
}

TEST(CColumnStrength, ReductionFactorOfDiagramPoints) {
  CConcBasic r;
  MakeUniaxialRectangle(r, 150, 30);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  const double minPiPn = col.GetValue_MinPiPn();
  // Design code 0: by φc·Pn against the threshold, the threshold itself φc.
  EXPECT_EQ(col.GetValue_PI_C(minPiPn), 0.7);
  EXPECT_NEAR(col.GetValue_PI_C(minPiPn / 2), 0.85 - 0.15 / 2, 1e-12);
  EXPECT_EQ(col.GetValue_PI_C(0), 0.85);

  // Design code 1: by the net tensile strain (550 - c)·0.003/c.
  r.m_nDesignCode = 1;
  col.CalculateAll(TRUE);
  EXPECT_EQ(col.m_dcDistBalanced, 330);
  EXPECT_NEAR(col.m_dcDistEt0005, 550 * 0.003 / 0.008, 1e-12);
  EXPECT_EQ(col.GetValue_PI_C(100), 0.85);                                           // εt 0.0135
  EXPECT_NEAR(col.GetValue_PI_C(275), 0.7 + 0.15 * (0.003 - 0.002) / 0.003, 1e-12);  // εt 0.003
  EXPECT_EQ(col.GetValue_PI_C(400), 0.7);                                            // εt 0.0011
  EXPECT_EQ(col.GetValue_PI_C(0), 0.7);                                              // no depth, no strain profile
  const Forces ten = HandRect(col.m_dcDistEt0005);
  EXPECT_NEAR(col.GetValue_Pten(), ten.Pn, 1e-6 * std::fabs(ten.Pn));
  EXPECT_NEAR(col.GetValue_Mten(), ten.Mn, 1e-6 * ten.Mn);
}

TEST(CColumnStrength, WallForcesAboutThePlasticCentroid) {
  CConcBasic r;
  column_sections::MakeWall(r);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  EXPECT_EQ(col.m_dXp, 0);
  EXPECT_EQ(col.GetValue_SectionHeight(), 300);
  EXPECT_NEAR(col.m_dcDistBalanced, 240 * 6000.0 / 10000, 1e-9);
  // Two bar groups of 9.93 cm² at ±90 mm from the centre, the block on a
  // 1000 mm width.
  const std::vector<Bar> bars = {{90, 5 * kD16}, {-90, 5 * kD16}};
  for (double c : {144.0, 40.0, 20.0}) {  // balanced; compression group in tension
    double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
    col.CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
    const Forces f = HandRectangle(1000, 300, 240, 4000, 0.85, bars, c);
    EXPECT_NEAR(Pn, f.Pn, 1e-9 * std::fabs(f.Pn)) << c;
    EXPECT_NEAR(Mn, f.Mn, 1e-9 * std::fabs(f.Mn)) << c;
  }
  // The maximum axial strength counts the bars of both faces: 10 bars D16.
  EXPECT_NEAR(col.GetMaxPn(), 0.8 * (0.85 * 240 * (3000 - 10 * kD16) + 4000 * 10 * kD16), 1e-6);

  // D13 on the compression face: the bars that are there, 5 D16 + 5 D13 =
  // 16.265 cm², 0.8 × (0.85 × 240 × 2983.735 + 4000 × 16.265) = 538 993.55
  // kgf, not those of the tension face twice (549 910.85 kgf).
  r.m_dDiaC1[0] = 13;
  col.CalculateAll(FALSE);
  EXPECT_NEAR(col.GetMaxPn(), 538993.55, 0.01);
  EXPECT_NEAR(col.GetRebarUsedRate(), 16.265 / 3000, 1e-12);
}

}  // namespace
