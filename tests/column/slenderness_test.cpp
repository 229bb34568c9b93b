#include <gtest/gtest.h>

#include <cmath>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"
#include "tests/column/sheet_test_util.h"
#include "tests/model/ByteFixture.h"

namespace {

const double kPi = 3.141592653589793;

// The 400 × 600 rectangle, 6 m long, with one load case bent about X:
// Ig = 0.4·0.6³/12 = 0.0072 m⁴, Ag = 0.24 m², r = √0.03 m.
CColumnForce* MakeSlender(CConcBasic& r, double Pu, double M1, double M2) {
  column_sections::MakeRectangle(r);
  r.m_dMux = r.m_dMuy = 0;
  r.m_bSlenderness = TRUE;
  r.m_dLu = 6;
  r.m_dLc = 6;
  r.m_dKBraced = 1.0;
  r.m_dKSway = 1.5;
  CColumnForce* f = new CColumnForce;
  f->m_dPu = Pu;
  f->m_dM1ns[0] = M1;
  f->m_dM2ns[0] = M2;
  f->m_dBetaDBraced[0] = 0.5;
  f->m_dBetaDSway[0] = 0.2;
  r.m_arrColumnForce.Add(f);
  return f;
}

TEST(CColumnSlenderness, BracedSlenderColumnMagnifiesTheLargerEndMoment) {
  CConcBasic r;
  CColumnForce* f = MakeSlender(r, 150, 10, 20);
  r.m_nTypeSway = SWAY_BRACED;
  CColumn col(&r, TRUE, 0, 0);
  col.CalculateAll(FALSE);

  const double EI = 4.0 * r.m_dEc * 0.0072 / 1.5;
  const double Pc = kPi * kPi * EI / 36;
  const double D = 1 - 150 / (0.75 * Pc);
  const double delta = std::fmax(0.8 / D, 1.0);  // Cm = 0.6 + 0.4·0.5
  EXPECT_TRUE(f->m_bBraced[0]);
  EXPECT_NEAR(f->m_dSlenderness[0], 6 / std::sqrt(0.03), 1e-12);
  EXPECT_TRUE(f->m_bSlender[0]);  // 34.6 > 34 - 12·0.5
  EXPECT_NEAR(f->m_dEI[0], EI, 1e-9 * EI);
  EXPECT_NEAR(f->m_dPc[0], Pc, 1e-9 * Pc);
  EXPECT_NEAR(f->m_dCm[0], 0.8, 1e-15);
  EXPECT_NEAR(f->m_dDeltaNs[0], delta, 1e-12);
  EXPECT_NEAR(f->m_dEMin[0], 0.033, 1e-15);  // (15 + 0.03·600) mm
  EXPECT_NEAR(f->m_dMc[0], delta * 20, 1e-12);
  EXPECT_EQ(f->m_dMc[1], 0);
  EXPECT_NEAR(r.m_dMux, delta * 20, 1e-12);
  EXPECT_EQ(r.m_dMuy, 0);
  EXPECT_EQ(r.m_dPu, 150);
  EXPECT_TRUE(col.IsOkAxial());

  // M1/M2 = -0.8 leaves the limit at 34 + 6 = 40: no longer slender.
  f->m_dM1ns[0] = -16;
  col.CalculateAll(FALSE);
  EXPECT_FALSE(f->m_bSlender[0]);
  EXPECT_EQ(r.m_dMux, 20);
}

TEST(CColumnSlenderness, StabilityIndexDecidesBracingAndTheSwayMagnifier) {
  struct Case {
    double drift;
    long nSway, nMethod;
    BOOL bBraced, bOver;
  } cases[] = {
      {0.00000004, SWAY_BY_Q, DELTAS_Q_THEN_PC, TRUE, FALSE},  // drift rounds to 0: Q = 0
      {0.002, SWAY_BY_Q, DELTAS_Q_THEN_PC, TRUE, FALSE},       // Q = 0.05 exactly
      {0.016, SWAY_BY_Q, DELTAS_Q_THEN_PC, FALSE, TRUE},       // Q = 0.4: 1/0.6 > 1.5, from Pc
      {0.016, SWAY_BY_Q, DELTAS_BY_Q, FALSE, FALSE},          {0.002, SWAY_UNBRACED, DELTAS_BY_PC, FALSE, FALSE},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    CColumnForce* f = MakeSlender(r, 150, 10, 20);
    f->m_dVuStorey[0] = 1;
    f->m_dDeltaStorey[0] = k.drift;  // Q = 150·Δ/(6·1)
    f->m_dM2s[0] = 5;
    r.m_nTypeSway = k.nSway;
    r.m_nTypeDeltaS = k.nMethod;
    CColumn col(&r, TRUE, 0, 0);
    col.CalculateAll(FALSE);
    EXPECT_EQ(f->m_bBraced[0], k.bBraced) << k.drift;
    EXPECT_EQ(f->m_bDeltaSOver[0], k.bOver) << k.drift;
    if (k.bBraced) continue;
    const double Q = f->m_dQ[0];
    EXPECT_NEAR(Q, 150 * k.drift / 6, 1e-12);
    const double EI = 4.0 * r.m_dEc * 0.0072 / 1.2;
    const double Pc = kPi * kPi * EI / std::pow(1.5 * 6, 2);
    const double D = 1 - 150 / (0.75 * Pc);
    double ds = k.nMethod == DELTAS_BY_Q || (k.nMethod == DELTAS_Q_THEN_PC && 1 / (1 - Q) <= 1.5) ? 1 / (1 - Q) : 1 / D;
    ds = std::fmax(ds, 1.0);
    EXPECT_TRUE(f->m_bSlender[0]);  // 1.5·6/0.173 = 52 ≥ 22
    EXPECT_NEAR(f->m_dDeltaS[0], ds, 1e-12) << k.drift;
    EXPECT_NEAR(f->m_dMc[0], ds * 5 + 20, 1e-9) << k.drift;  // Lu/r = 34.6 is below 35/√(Pu/(fck·Ag))
  }
}

TEST(CColumnSlenderness, ALoadAtThreeQuartersOfTheCriticalLoadIsUnstable) {
  // 18 m: Pc = π²·EI/18² falls to about 180 tonf, and 150 > 0.75·Pc.
  for (long nSway : {SWAY_BRACED, SWAY_UNBRACED}) {
    CConcBasic r;
    CColumnForce* f = MakeSlender(r, 150, 10, 20);
    r.m_dLu = 18;
    r.m_nTypeSway = nSway;
    r.m_nTypeDeltaS = DELTAS_BY_PC;
    CColumn col(&r, TRUE, 0, 0);
    col.CalculateAll(FALSE);
    EXPECT_GT(150, 0.75 * f->m_dPc[0]);
    EXPECT_FALSE(f->m_bOkStability[0]) << nSway;
    EXPECT_TRUE(std::isfinite(f->m_dDeltaNs[0]) && std::isfinite(f->m_dDeltaS[0]) && std::isfinite(f->m_dMc[0]));
    EXPECT_FALSE(col.IsOkAxial()) << nSway;
    CStringArray lines;
    col.MakeCheckOutput(&lines);
    EXPECT_NE(lines.GetAt(4).Find("N.G"), -1) << nSway;
  }
}

TEST(CColumnSlenderness, UserMomentAndLoadCaseOutsideTheList) {
  CConcBasic r;
  CColumnForce* f = MakeSlender(r, 150, 10, 20);
  f->m_dM2ns[1] = 4;
  f->m_bUserMoment[1] = TRUE;
  f->m_dMuUser[1] = 12.5;
  CColumn col(&r, TRUE, 0, 0);
  col.CalculateAll(FALSE);
  EXPECT_EQ(r.m_dMuy, 12.5);

  CConcBasic q;
  MakeSlender(q, 150, 10, 20);
  q.m_dPu = 77;
  q.m_dMux = 3;
  CColumn outside(&q, TRUE, 0, 1);  // index = number of cases
  outside.CalculateAll(FALSE);
  EXPECT_EQ(q.m_dPu, 77);
  EXPECT_EQ(q.m_dMux, 3);
}

// A recalculation after the inputs change gives what a fresh check of the
// new inputs gives: the record written back, every stored result of the load
// case, the slenderness ratios and the sheet. Each change turns a flag the
// first calculation set: k from the ψ factors off, a column 18 m long that
// buckles (m_bOkStability false) shortened to 6 m, a drift that made δs by Q
// exceed 1.5 (m_bDeltaSOver) dropped so that the storey counts as braced,
// and the end moments removed.
TEST(CColumnSlenderness, RecalculationGivesWhatAFreshCheckGives) {
  struct Change {
    const char* name;
    void (*first)(CConcBasic&, CColumnForce&);
    void (*then)(CConcBasic&, CColumnForce&);
    bool (*flag)(const CColumnForce&);  // set by the first inputs, not by the changed ones
  };
  const Change changes[] = {
      {"k by psi off", [](CConcBasic& r, CColumnForce&) { column_sheet_test::SetKByPsi(r); },
       [](CConcBasic& r, CColumnForce&) { r.m_bKByPsi = FALSE; },
       [](const CColumnForce& f) { return f.m_bKByPsi[0] != 0; }},
      {"shortened",
       [](CConcBasic& r, CColumnForce&) {
         r.m_nTypeSway = SWAY_BRACED;
         r.m_dLu = 18;
       },
       [](CConcBasic& r, CColumnForce&) { r.m_dLu = 6; },
       [](const CColumnForce& f) { return f.m_bOkStability[0] == 0; }},
      {"drift dropped",
       [](CConcBasic& r, CColumnForce& f) {
         r.m_nTypeSway = SWAY_BY_Q;
         r.m_nTypeDeltaS = DELTAS_Q_THEN_PC;
         f.m_dVuStorey[0] = 1;
         f.m_dDeltaStorey[0] = 0.016;  // Q = 0.4
         f.m_dM2s[0] = 5;
       },
       [](CConcBasic&, CColumnForce& f) { f.m_dDeltaStorey[0] = 0.001; },
       [](const CColumnForce& f) { return f.m_bDeltaSOver[0] != 0 && f.m_bBraced[0] == 0; }},
      {"moments removed", [](CConcBasic& r, CColumnForce&) { r.m_nTypeSway = SWAY_BRACED; },
       [](CConcBasic&, CColumnForce& f) { f.m_dM1ns[0] = f.m_dM2ns[0] = 0; },
       [](const CColumnForce& f) { return f.m_bSlender[0] != 0 && f.m_dMc[0] > 0; }},
  };
  for (const Change& k : changes) {
    CConcBasic r;
    CColumnForce* f = MakeSlender(r, 150, 10, 20);
    k.first(r, *f);
    CColumn col(&r, TRUE, 0, 0);
    col.CalculateAll(FALSE);
    ASSERT_TRUE(k.flag(*f)) << k.name;
    k.then(r, *f);
    const std::string sheet = column_sheet_test::SheetText(col);  // recalculates

    CConcBasic fresh;
    CColumnForce* g = MakeSlender(fresh, 150, 10, 20);
    k.first(fresh, *g);
    k.then(fresh, *g);
    CColumn colFresh(&fresh, TRUE, 0, 0);
    EXPECT_EQ(column_sheet_test::SheetText(colFresh), sheet) << k.name;
    EXPECT_FALSE(k.flag(*f)) << k.name;
    EXPECT_EQ(StoreBytes(*f), StoreBytes(*g)) << k.name;
    EXPECT_EQ(StoreBytes(r), StoreBytes(fresh)) << k.name;
    for (int d = 0; d < 2; ++d) EXPECT_EQ(f->m_dSlenderness[d], g->m_dSlenderness[d]) << k.name;
    EXPECT_EQ(col.IsOkAxial(), colFresh.IsOkAxial()) << k.name;
  }
}

}  // namespace
