#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

const double kD22 = 3.871;

std::string Line(const CStringArray& arr, int i) { return arr.GetAt(i).GetString(); }

// The rectangle under Pu 300 tonf at e = √(3² + 1²)/300 m = 1.054 cm: Pn at
// that eccentricity exceeds the maximum axial strength, so
// ΦPn = 0.70 × 0.80 × (0.85 × 270 × (2400 − 38.71) + 4000 × 38.71) kgf
//     = 0.70 × 557404.844 kgf = 390.183 tonf (factor 390.183/300 = 1.301),
// ΦMn = ΦPn·e = 390.183 × 3.162/300 = 4.113 tonf·m.
TEST(CColumnSummary, LinesOfARectangularColumn) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dPu = 300;
  r.m_dMux = 3;
  r.m_dMuy = 1;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  CStringArray lines;
  lines.Add("old");
  col.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  // ρ = 10·3.871/2400.
  EXPECT_EQ(Line(lines, 0), "  Pmin = 0.01000, Pmax = 0.08000, Puse = 0.01613");
  EXPECT_EQ(Line(lines, 1), "  Pmax ≥ Puse ≥ Pmin,   ∴ O.K");
  EXPECT_EQ(Line(lines, 2), "");
  EXPECT_EQ(Line(lines, 3), "  ΦPn =  390.183 tonf ≥ Pu = 300.000 tonf");
  EXPECT_EQ(Line(lines, 4), "                              ∴ O.K [1.301]");
  EXPECT_EQ(Line(lines, 5), "");
  EXPECT_EQ(Line(lines, 6), "  ΦMn =    4.113 tonf.m ≥ Mu =   3.162 tonf.m");
  EXPECT_EQ(Line(lines, 7), "                              ∴ O.K [1.301]");
  EXPECT_EQ(col.GetSafeFactorAxial(), 1.301);

  // In SI the forces show in kN, ten times the tonf.
  r.m_nTypeUnit = UNIT_SI;
  col.CalculateAll(FALSE);
  col.MakeCheckOutput(&lines);
  EXPECT_EQ(Line(lines, 3), "  ΦPn = 3901.834 kN ≥ Pu =3000.000 kN");
}

TEST(CColumnSummary, RebarRatioOutsideItsLimits) {
  struct Case {
    double dia, nB;
    long code;
    const char* line;
  } cases[] = {
      {22, 0, -1, "  Pmin ＞ Puse  ∴ N.G"},  // no bars
      {51, 6, 0, "  Pmax ＜ Puse  ∴ N.G"},   // 2·6 + 2·(10 - 2) = 28 bars D51: 562/2400 = 0.234
  };
  for (const Case& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_dDiaT1[0] = k.dia;
    // As many D51 as the bar lines 300 and 500 long hold at one diameter apart.
    r.m_dEaT1[0] = k.nB;
    r.m_dEaOuterSide[0] = k.nB == 0 ? 0 : 10;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_EQ(col.GetCheckRebarRate(), k.code);
    EXPECT_EQ(col.GetCheckRebarUsedRate(), k.code);
    EXPECT_FALSE(col.IsOK_RebarRate());
    CStringArray lines;
    col.MakeCheckOutput(&lines);
    EXPECT_EQ(Line(lines, 1), k.line);
  }
}

TEST(CColumnSummary, MomentLineCarriesItsOwnVerdictUnderAZeroAxialForce) {
  // Pu = 0: the eccentricity is taken as 0 and ΦMn = φ·Pn·0 = 0 < Mu.
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dPu = 0;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_TRUE(col.IsOkAxial());
  EXPECT_EQ(col.GetSafeFactorAxial(), 0);  // no demand, no finite factor
  CStringArray lines;
  col.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  EXPECT_EQ(Line(lines, 4), "                              ∴ O.K [0.000]");
  EXPECT_EQ(Line(lines, 6), "  ΦMn =    0.000 tonf.m ＜ Mu =  31.623 tonf.m");
  EXPECT_EQ(Line(lines, 7), "                              ∴ N.G [0.000]");

  // No moment: the summary ends after the axial verdict.
  r.m_dPu = 150;
  r.m_dMux = r.m_dMuy = 0;
  col.CalculateAll(FALSE);
  col.MakeCheckOutput(&lines);
  EXPECT_EQ(lines.GetSize(), 5);
}

// A slender column that buckles (Pu ≥ 0.75·Pc) fails both checks, while
// its lines keep the relation their numbers hold. 400 × 400, 3 D22 on each
// face at 6 cm, braced, Lu 12 m, βd 0.6: EI = 4·Ec·(0.4⁴/12)/1.6 = 1270.965
// tonf·m², Pc = π²·EI/144 = 87.111 tonf, 0.75·Pc = 65.333 < 150. Mu stays
// M2 = 15 tonf·m, e = 10 cm; at the depth c = 28.656 cm the search finds,
// a = 24.357 cm: Cc = 0.85·270·24.357·40 = 223.602 tonf, the top bars yield
// (4000 − 229.5)·11.613 = 43.787 tonf, the bottom ones carry 2e6·0.003·(34 −
// 28.656)/28.656·11.613 = 12.995 tonf: Pn = 254.394 tonf, Mn = 223.602·
// (20 − 12.179) + (43.787 + 12.995)·14 = 2543.8 tonf·cm (e = 10.0 cm), so
// ΦPn = 0.70·254.394 = 178.076 tonf and ΦMn = 17.808 tonf·m, 1.187 times
// the load.
TEST(CColumnSummary, ABucklingColumnPrintsTheRelationItsNumbersHold) {
  CConcBasic r;
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_dB = r.m_dH = 400;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 3;
  r.m_dEaOuterSide[0] = 1;
  r.m_bSlenderness = TRUE;
  r.m_dLu = r.m_dLc = 12;
  r.m_nTypeSway = SWAY_BRACED;
  r.m_dKBraced = 1;
  CColumnForce* f = new CColumnForce;
  f->m_dPu = 150;
  f->m_dM1ns[0] = 10;
  f->m_dM2ns[0] = 15;
  f->m_dBetaDBraced[0] = 0.6;
  r.m_arrColumnForce.Add(f);
  CColumn col(&r, TRUE, 0, 0);
  col.CalculateAll(FALSE);
  ASSERT_TRUE(col.GetRecordCheck().IsAccepted());
  EXPECT_FALSE(col.IsOkAxial());
  CStringArray lines;
  col.MakeCheckOutput(&lines);
  ASSERT_EQ(lines.GetSize(), 8);
  const char* const expected[] = {
      "  ΦPn =  178.076 tonf ≥ Pu = 150.000 tonf",     "                              ∴ N.G [1.187]", "",
      "  ΦMn =   17.808 tonf.m ≥ Mu =  15.000 tonf.m", "                              ∴ N.G [1.187]",
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Line(lines, 3 + i), expected[i]) << i;
}

TEST(CColumnSummary, AxialTensionIsCheckedAgainstTheTensionStrength) {
  // 10 bars D22 yield in tension at 4000·38.71 = 154.84 tonf; under a small
  // eccentricity nearly all of it counts, at φf = 0.85.
  const double T0 = 4000 * 10 * kD22 * 0.001;
  struct Case {
    double Pu, Mux;
    BOOL bOk;
  } cases[] = {{-50, 5, TRUE}, {-120, 0, TRUE}, {-140, 0, FALSE}, {-200, 5, FALSE}};
  for (const Case& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_dPu = k.Pu;
    r.m_dMux = k.Mux;
    r.m_dMuy = 0;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_LT(col.m_dPn, 0) << k.Pu;
    EXPECT_EQ(col.m_dPi, 0.85) << k.Pu;
    EXPECT_GE(col.GetPiPn(), -0.85 * T0 - 1e-9) << k.Pu;
    EXPECT_GE(col.GetPiMn(), 0) << k.Pu;
    EXPECT_EQ(col.IsOkAxial(), k.bOk) << k.Pu;
    CStringArray lines;
    col.MakeCheckOutput(&lines);
    EXPECT_NE(Line(lines, 4).find(k.bOk ? "O.K" : "N.G"), std::string::npos) << k.Pu;
    if (k.Mux > 0) {
      EXPECT_NE(Line(lines, 7).find(k.bOk ? "O.K" : "N.G"), std::string::npos) << k.Pu;
    }
  }
  // Pure tension: all bars yield, Pn = -T0.
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dPu = -100;
  r.m_dMux = r.m_dMuy = 0;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_NEAR(col.GetPiPn(), -0.85 * T0, 0.01 * T0);
}

// The wall of the fixture: b = 100 cm, h = 30 cm, d = 24 cm, fck 240,
// fy 4000, Pu 40 tonf, stirrups 2 × D13 (2.534 cm²), φv 0.80:
//   Vc = 0.53 (1 + 7.1 × 40/3000) √240 × 100 × 24 / 1000 = 21.5712 tonf,
//   Vs = 2.534 × 24 × 4000 / s / 1000 = 8.1088 (s 30), 9.7306 (s 25) and
//   24.3264 tonf (s 10); safety factor 0.80 (Vc + Vs) / Vu.
TEST(CColumnWallShear, CodesByHand) {
  struct Case {
    double Vu, ctc;
    BOOL bMin;
    long code;
    double Vs, sf;
    const char* last;
  } cases[] = {
      {15, 300, FALSE, 7, 8.1088, 1.583, "                       ∴ O.K : 전단보강 불필요"},
      {15, 300, TRUE, 5, 8.1088, 1.583, "                       →N.G : 최소 전단 보강"},  // 2.534 < 3.5·100·30/4000
      {15, 250, TRUE, 6, 9.73056, 1.669, "                       ∴  O.K : 최소 전단 보강"},   // 2.534 ≥ 2.1875
      {30, 300, FALSE, 2, 8.1088, 0.791, "                       →N.G : 전단철근간격 초과"},  // s 30 > d/2 = 12
      {30, 100, FALSE, 4, 24.3264, 1.224, "                              ∴ O.K [1.224]"},
      {45, 100, FALSE, 3, 24.3264, 0.816, "                              ∴ N.G [0.816]"},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    column_sections::MakeWall(r);
    r.m_dVu = k.Vu;
    r.m_dCtcStirrup = k.ctc;
    r.m_bCheckMinShear = k.bMin;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_NEAR(col.m_dVc, 21.5712, 1e-4);
    EXPECT_NEAR(col.m_dVs, k.Vs, 1e-9);
    EXPECT_EQ(col.m_dsMax, 12);
    EXPECT_EQ(col.GetCheckShearForce(), k.code) << k.Vu << " " << k.ctc;
    EXPECT_EQ(col.GetSafeFactorShear(), k.sf) << k.Vu << " " << k.ctc;
    CStringArray lines;
    col.MakeCheckOutput(&lines);
    ASSERT_EQ(lines.GetSize(), 8);  // ratio, axial, shear: no moment lines for a wall
    EXPECT_EQ(Line(lines, 7), k.last);
  }
  // Without a shear force: ratio lines, a blank and the axial lines only.
  CConcBasic r;
  column_sections::MakeWall(r);
  r.m_dVu = 0;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  CStringArray lines;
  col.MakeCheckOutput(&lines);
  EXPECT_EQ(lines.GetSize(), 5);
  EXPECT_EQ(col.GetSafeFactorShear(), 0);
}

TEST(CColumnWallShear, ArchRibNeedsSixSquareCentimetresOnEachFace) {
  CConcBasic r;
  column_sections::MakeWall(r);
  r.m_dEaT1[0] = 3;  // 5.958 cm²
  r.m_dEaC1[0] = 8;
  CColumn mode0(&r, TRUE, 0, -1);
  mode0.CalculateAll(FALSE);
  EXPECT_TRUE(mode0.IsOK_RebarRate());
  CColumn mode3(&r, TRUE, 3, -1);
  mode3.CalculateAll(FALSE);
  EXPECT_FALSE(mode3.IsOK_RebarRate());
}

// Thin or bad data must never show a NaN or an infinity.
TEST(CColumnVerdicts, EveryValueStaysFiniteOnDegenerateData) {
  auto none = [](CConcBasic&) {};
  auto noBars = [](CConcBasic& r) {
    column_sections::MakeRectangle(r);
    r.m_dEaT1[0] = r.m_dEaOuterSide[0] = 0;
  };
  auto noSize = [](CConcBasic& r) {
    column_sections::MakeRectangle(r);
    r.m_dB = r.m_dH = 0;
  };
  auto noMaterial = [](CConcBasic& r) {
    column_sections::MakeCircle(r);
    r.m_dFck = r.m_dFy = r.m_dEs = 0;
  };
  auto noPhi = [](CConcBasic& r) {
    column_sections::MakeWall(r);
    r.m_dPiC = r.m_dPiF = r.m_dPiV = 0;
    r.m_dFy = 0;
    r.m_dCtcStirrup = 0;
  };
  auto coverZero = [](CConcBasic& r) {
    column_sections::MakeHollowRounded(r);
    r.m_dDistT1[0] = 0;
    r.m_dDistC1[0] = 0;
  };
  auto loneBars = [](CConcBasic& r) {
    column_sections::MakeChamfered(r);
    r.m_dEaT1[0] = 1;
    r.m_dEaOuterSide[0] = 1;
  };
  auto zeroAxial = [](CConcBasic& r) {
    column_sections::MakeCircle(r);
    r.m_dPu = 0;
  };
  void (*makers[])(CConcBasic&) = {none, noBars, noSize, noMaterial, noPhi, coverZero, loneBars, zeroAxial};
  for (long nCode = 0; nCode <= 1; ++nCode) {
    int nCase = 0;
    for (auto make : makers) {
      CConcBasic r;
      make(r);
      r.m_nDesignCode = nCode;
      CColumn col(&r, TRUE, 1, -1);
      col.CalculateAll(TRUE);
      const double values[] = {col.GetValuePmin(),
                               col.GetValuePmax(),
                               col.GetValueAeff(),
                               col.GetValue_eDist(),
                               col.GetValue_eb(),
                               col.GetDistRebarTension(),
                               col.GetAngleAxisNeutral(),
                               col.GetAreaColumn(),
                               col.GetValue_SectionHeight(),
                               col.GetValue_MinPiPn(),
                               col.GetValue_Pb(),
                               col.GetValue_Mb(),
                               col.GetMaxPn(),
                               col.GetPiPn(),
                               col.GetPiMn(),
                               col.GetMomentByAxialOnPiPmCurver(r.m_dPu),
                               col.GetValue_Pten(),
                               col.GetValue_Mten(),
                               col.GetValue_PI_C(0),
                               col.GetRebarUsedRate(),
                               col.GetSafeFactorAxial(),
                               col.GetSafeFactorShear(),
                               col.GetVn(),
                               col.GetVs(),
                               col.GetAvReq(),
                               col.GetMinAv(),
                               col.GetsMax(),
                               col.m_dXp,
                               col.m_dCentroidOuter,
                               col.m_dcDist,
                               col.m_dPi,
                               col.m_dEpsT,
                               col.m_dcDistPno,
                               col.m_dcDistMnx,
                               col.m_dcDistPmin};
      for (double v : values) EXPECT_TRUE(std::isfinite(v)) << "case " << nCase << " code " << nCode;
      for (int i = 0; i < col.m_arrPointPM.GetSize(); ++i) {
        EXPECT_TRUE(std::isfinite(col.m_arrPointPM.GetAt(i).x) && std::isfinite(col.m_arrPointPM.GetAt(i).y))
            << "case " << nCase;
      }
      CStringArray lines;
      col.MakeCheckOutput(&lines);
      for (int i = 0; i < lines.GetSize(); ++i) {
        EXPECT_EQ(Line(lines, i).find("nan"), std::string::npos) << Line(lines, i);
        EXPECT_EQ(Line(lines, i).find("inf"), std::string::npos) << Line(lines, i);
      }
      ++nCase;
    }
  }
}

}  // namespace
