// No realistic record is refused: grids of sound older records for each
// older check and for the column check on the older pair, with every field
// the asked calculation does not read left at its default (CFactor's Ec
// and Φv at 0 where no check reads them, Es at 0 for a column too short for
// the critical load, no slenderness data where none is asked for, empty
// compression slots of a circle). The slender columns of the grid stand by
// an independent bound: k·lu/r ≤ 100 and Pu below Φc·0.75·Pc of the
// concrete stiffness alone, 4·Ec·Ig/(1 + βd).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/CirColumn.h"
#include "column/Column.h"
#include "column/LongColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

const double kPi = 3.141592653589793;

struct Material {
  double fck, fy;
};
const Material kMaterials[] = {{210, 3000}, {240, 4000}, {270, 4000}, {350, 5000}, {500, 6000}};

// Only what the strength check of a column reads.
void SetColumnFactor(CFactor& f, const Material& m) {
  f = CFactor();
  f.m_dFck = m.fck;
  f.m_dFy = m.fy;
  f.m_dEs = 2000000;
  f.m_dPiC = 0.70;
  f.m_dPiF = 0.85;
}

// One tension slot (and the side bars of a rectangle in the compression
// slot).
void SetBars(CConcData& r, int i, double dia, double dist, double ea) {
  r.m_dDiaT[i] = dia;
  r.m_dDistT[i] = dist;
  r.m_dEaT[i] = ea;
}

// Braced slenderness of a rectangle b × h (cm) that stands by the concrete
// alone: r = 0.3h, Ig = b·h³/12, Pc ≥ π²·4·Ec·Ig/(1 + βd)/(k·lu)².
bool Stands(double b, double h, double lu, double k, double betaD, double Ec, double phiC, double Pu) {
  const double hm = h * 0.01, bm = b * 0.01;
  if (k * lu / (0.3 * hm) > 100) return false;
  const double EI = 4 * Ec * (bm * hm * hm * hm / 12) / (1 + betaD);
  const double Pc = kPi * kPi * EI / ((k * lu) * (k * lu));
  return Pu < phiC * 0.75 * Pc;
}

std::string Why(const CRecordCheck& check) { return older_test::Readable(check.GetReason().str()); }

TEST(OlderFalseRefusal, RectangularColumns) {
  int n = 0;
  for (const Material& m : kMaterials)
    for (double B : {30.0, 40.0, 80.0})
      for (double H : {30.0, 50.0, 100.0})
        for (double Pu : {10.0, 150.0, 600.0})
          for (double Mu : {0.0, 12.0, 60.0})
            for (long nCode : {0L, 1L})
              for (long nMode : {0L, 1L, 2L, 3L})
                for (double lu : {0.0, 4.0}) {
                  CConcData r;
                  CFactor f;
                  SetColumnFactor(f, m);
                  r.m_strTitle = "C";
                  r.m_nTypeMember = DATA_COLUMN_RECT;
                  r.m_nDesignCode = nCode;
                  r.m_dB = B;
                  r.m_dH = H;
                  r.m_dPu = Pu;
                  r.m_dMu = Mu;
                  SetBars(r, 0, H > 40 ? 25 : 19, 6, 4);
                  if (H > 60) SetBars(r, 1, 19, 12, 2);
                  r.m_dDiaC[0] = 19;
                  r.m_dEaC[0] = B > 40 ? 2 : 0;
                  if (lu > 0) {
                    if (!Stands(B, H, lu, 1.0, 0.5, 250000, 0.70, Pu)) continue;
                    older_column_sections::SetBracedSlenderness(r, lu);
                    f.m_dEc = 250000;
                  }
                  CRectColumn c(&r, &f, nMode, nCode == 0 ? UNIT_KGF : UNIT_SI);
                  ASSERT_TRUE(c.GetRecordCheck().IsAccepted())
                      << B << " x " << H << " Pu " << Pu << " Mu " << Mu << " lu " << lu << ": "
                      << Why(c.GetRecordCheck());
                  ++n;
                }
  EXPECT_GT(n, 1000);
}

TEST(OlderFalseRefusal, CircularColumns) {
  int n = 0;
  for (const Material& m : kMaterials)
    for (double D : {40.0, 60.0, 120.0})
      for (double ea : {6.0, 7.0, 8.0, 12.0, 16.0})
        for (double Pu : {10.0, 150.0, 800.0})
          for (double Mu : {0.0, 10.0, 80.0})
            for (long nMode : {0L, 1L, 2L, 3L})
              for (int nRings : {1, 2}) {
                CConcData r;
                CFactor f;
                SetColumnFactor(f, m);
                r.m_strTitle = "P";
                r.m_nTypeMember = DATA_COLUMN_CIRCLE;
                r.m_nDesignCode = nMode % 2;
                r.m_dH = D;
                r.m_dPu = Pu;
                r.m_dMu = Mu;
                SetBars(r, 0, D > 50 ? 25 : 19, 7, ea);
                if (nRings == 2) SetBars(r, 1, 19, 14, ea);
                CCirColumn c(&r, &f, nMode, nMode % 2 == 0 ? UNIT_KGF : UNIT_SI);
                ASSERT_TRUE(c.GetRecordCheck().IsAccepted())
                    << D << " " << ea << " Pu " << Pu << ": " << Why(c.GetRecordCheck());
                ++n;
              }
  EXPECT_GT(n, 1000);
}

// Short columns read neither the moduli nor βd, nor the storey data of an
// unbraced frame; slender ones read what their magnifier needs.
TEST(OlderFalseRefusal, SlenderColumns) {
  int n = 0;
  for (double H : {30.0, 50.0, 80.0})
    for (double lu : {1.0, 3.0, 6.0, 10.0})
      for (double k : {0.7, 1.0, 2.0})
        for (double Pu : {20.0, 100.0, 300.0})
          for (BOOL bBraced : {TRUE, FALSE}) {
            CConcData r;
            CFactor f;  // all 0: read only by a slender column
            r.m_nTypeMember = DATA_COLUMN_RECT;
            r.m_dB = 40;
            r.m_dH = H;
            r.m_dPu = Pu;
            r.m_dMu = 10;
            SetBars(r, 0, 22, 6, 4);
            r.m_dLu = lu;
            r.m_dK = k;
            r.m_bBraced = bBraced;
            if (bBraced) {
              r.m_dM1 = 5;
              r.m_dM2 = 10;
            }
            const double ratio = k * lu / (0.3 * H * 0.01);
            const double limit = bBraced ? 34 - 12 * 0.5 : 22;
            if (ratio >= limit) {
              // Slender: the moduli, βd and Φc, and the storey of a sway frame.
              if (!Stands(40, H, lu, k, 0.5, 250000, 0.70, Pu)) continue;
              f.m_dEc = 250000;
              f.m_dEs = 2000000;
              f.m_dPiC = 0.70;
              r.m_dBetaD = 0.5;
              if (!bBraced) {
                r.m_dVu = 10;
                r.m_dDelta0 = 0.01;
              }
            }
            CLongColumn c(&r, &f);
            ASSERT_TRUE(c.GetRecordCheck().IsAccepted())
                << H << " lu " << lu << " k " << k << " Pu " << Pu << " braced " << bBraced << ": "
                << Why(c.GetRecordCheck());
            EXPECT_EQ(c.IsLongColumn(), ratio >= limit ? 1 : 0);
            ++n;
          }
  EXPECT_GT(n, 150);
}

TEST(OlderFalseRefusal, Walls) {
  int n = 0;
  for (const Material& m : kMaterials)
    for (double H : {20.0, 30.0, 50.0})
      for (double haunch : {0.0, 15.0})
        for (double Pu : {0.0, 40.0, 200.0})
          for (double Mu : {0.0, 8.0, 25.0})
            for (double Vu : {0.0, 5.0, 30.0})
              for (double ctc : {0.0, 10.0, 30.0})
                for (long nCode : {0L, 1L}) {
                  CConcData r;
                  CFactor f;
                  SetColumnFactor(f, m);
                  f.m_dPiV = 0.80;
                  r.m_strTitle = "W";
                  r.m_nTypeMember = DATA_WALL;
                  r.m_nDesignCode = nCode;
                  r.m_dB = 100;
                  r.m_dH = H;
                  r.m_dHaunch = haunch;
                  r.m_dPu = Pu;
                  r.m_dMu = Mu;
                  r.m_dVu = Vu;
                  SetBars(r, 0, 16, 6, 5);
                  r.m_dDiaC[0] = 13;
                  r.m_dDistC[0] = 6;
                  r.m_dEaC[0] = 5;
                  if (ctc > 0) {
                    r.m_dDiaStirrup = 13;
                    r.m_dEaStirrup = 2;
                    r.m_dCtcStirrup = ctc;
                    r.m_bCheckMinShear = TRUE;
                  }
                  CWall c(&r, &f, nCode == 0 ? UNIT_KGF : UNIT_SI);
                  ASSERT_TRUE(c.GetRecordCheck().IsAccepted())
                      << H << " Pu " << Pu << " Vu " << Vu << " ctc " << ctc << ": " << Why(c.GetRecordCheck());
                  ++n;
                }
  EXPECT_GT(n, 1000);
}

// The column check on the older pair: a rectangle with side bars, a circle
// and a wall, the fields its conversion does not carry at their defaults.
TEST(OlderFalseRefusal, ColumnCheckOnTheOlderPair) {
  int n = 0;
  for (const Material& m : kMaterials)
    for (int kind : {DATA_COLUMN_RECT, DATA_COLUMN_CIRCLE, DATA_WALL})
      for (double Pu : {20.0, 200.0})
        for (double side : {0.0, 1.0, 3.0})
          for (long nMode : {0L, 1L, 2L, 3L}) {
            CConcData r;
            CFactor f;
            SetColumnFactor(f, m);
            f.m_dPiV = 0.80;
            r.m_strTitle = "X";
            r.m_nTypeMember = kind;
            r.m_dPu = Pu;
            r.m_dMu = 10;
            if (kind == DATA_COLUMN_CIRCLE) {
              r.m_dH = 60;
              SetBars(r, 0, 22, 7, 12);
            } else if (kind == DATA_COLUMN_RECT) {
              r.m_dB = 40;
              r.m_dH = 50;
              SetBars(r, 0, 22, 6, 4);
              r.m_dEaC[0] = side;
            } else {
              r.m_dB = 100;
              r.m_dH = 30;
              r.m_dVu = 10;
              SetBars(r, 0, 16, 6, 5);
              r.m_dDiaC[0] = 13;
              r.m_dDistC[0] = 6;
              r.m_dEaC[0] = 5;
              r.m_dDiaStirrup = 13;
              r.m_dEaStirrup = 2;
              r.m_dCtcStirrup = 10;
            }
            CColumn c(&r, &f, TRUE, nMode, -1);
            c.CalculateAll(TRUE);
            ASSERT_TRUE(c.GetRecordCheck().IsAccepted())
                << kind << " side " << side << " mode " << nMode << ": " << Why(c.GetRecordCheck());
            ++n;
          }
  EXPECT_GT(n, 300);
}

}  // namespace

namespace {

const double kNaN = std::nan("");

template <class Check>
void ExpectAccepted(const Check& c, std::initializer_list<double> results, const char* what) {
  EXPECT_TRUE(c.GetRecordCheck().IsAccepted()) << what << ": " << Why(c.GetRecordCheck());
  older_test::ExpectFinite(results, what);
}

// A value the asked calculation does not read is not judged: each record
// below holds a NaN in such a field and is checked like the sound one.
// Each was refused before its rule was narrowed to what the check reads.
TEST(OlderFalseRefusal, UnreadValuesAreNotJudged) {
  using namespace older_column_sections;
  const struct Case {
    const char* what;
    void (*make)(CConcData&);
    void (*spoil)(CConcData&, CFactor&);
    int check;  // 0 CLongColumn, 1 CRectColumn, 2 CCirColumn, 3 CWall, 4 CColumn on the pair
  } cases[] = {
      {"short column: moduli, βd, storey", MakeSlenderRectColumn,
       [](CConcData& r, CFactor& f) {
         r.m_dLu = 1;  // k·lu/r = 6.7 < 26
         f.m_dEc = f.m_dEs = kNaN;
         r.m_dBetaD = r.m_dVu = r.m_dDelta0 = kNaN;
       },
       0},
      {"braced: storey shear and drift, side-bar distances", MakeSlenderRectColumn,
       [](CConcData& r, CFactor&) { r.m_dVu = r.m_dDelta0 = r.m_dDistC[0] = r.m_dDistC[4] = kNaN; }, 0},
      {"unbraced: end moments", MakeSlenderRectColumn,
       [](CConcData& r, CFactor&) {
         r.m_bBraced = FALSE;
         r.m_dVu = 10;
         r.m_dDelta0 = 0.01;
         r.m_dM1 = r.m_dM2 = kNaN;
       },
       0},
      {"rectangle: Ec, Φv, shear and unlisted side-bar distances", MakeRectColumn,
       [](CConcData& r, CFactor& f) {
         f.m_dEc = f.m_dPiV = kNaN;
         r.m_dVu = r.m_dDiaStirrup = r.m_dHaunch = r.m_dDistC[5] = kNaN;
       },
       1},
      {"circle: the compression slots", MakeCirColumn,
       [](CConcData& r, CFactor& f) {
         f.m_dEc = kNaN;
         r.m_dDiaC[0] = r.m_dEaC[0] = r.m_dDistC[0] = kNaN;
       },
       2},
      {"wall: slenderness and Ec", MakeWall,
       [](CConcData& r, CFactor& f) {
         f.m_dEc = kNaN;
         r.m_dLu = r.m_dK = r.m_dM1 = kNaN;
       },
       3},
      {"column check: slots the conversion does not take", MakeRectColumn,
       [](CConcData& r, CFactor& f) {
         f.m_dEc = kNaN;
         r.m_dHaunch = r.m_dDistC[0] = r.m_dDiaC[0] = r.m_dEaT[7] = r.m_dLength = kNaN;
       },
       4},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    k.make(r);
    older_materials::MakeFck240(f);
    k.spoil(r, f);
    switch (k.check) {
      case 0: {
        CLongColumn c(&r, &f);
        ExpectAccepted(c, {c.GetDeltaS(), c.GetDistPyunSim()}, k.what);
        break;
      }
      case 1: {
        CRectColumn c(&r, &f, 0, UNIT_KGF);
        ExpectAccepted(c, {c.GetValuePiPn(), c.GetValuePiMn(), c.GetRebarRate()}, k.what);
        break;
      }
      case 2: {
        CCirColumn c(&r, &f, 0, UNIT_KGF);
        ExpectAccepted(c, {c.GetValuePiPn(), c.GetValuePiMn(), c.GetRebarRate()}, k.what);
        break;
      }
      case 3: {
        CWall c(&r, &f, UNIT_KGF);
        ExpectAccepted(c, {c.GetValuePiPn(), c.GetValuePiVn(), c.GetSafeFactorShear()}, k.what);
        break;
      }
      default: {
        CColumn c(&r, &f, TRUE, 0, -1);
        c.CalculateAll(TRUE);
        ExpectAccepted(c, {c.GetPiPn(), c.GetPiMn(), c.GetRebarUsedRate()}, k.what);
        break;
      }
    }
  }
}

// The same for the column check on its own record: a column's haunch, the
// record's moments under a load case, the slenderness inputs without a load
// case and the restraint inputs without m_bKByPsi.
TEST(OlderFalseRefusal, ColumnCheckReadsOnlyWhatItUses) {
  const struct Case {
    const char* what;
    void (*spoil)(CConcBasic&);
    long nForceIndex;
  } cases[] = {
      {"a column's haunch", [](CConcBasic& r) { r.m_dHaunch = kNaN; }, -1},
      {"the record's moments under a load case",
       [](CConcBasic& r) {
         CColumnForce* f = new CColumnForce;
         f->m_dPu = 150;
         f->m_dM2ns[0] = 30;
         r.m_arrColumnForce.Add(f);
         r.m_dMux = r.m_dMuy = kNaN;
       },
       0},
      {"slenderness without a load case",
       [](CConcBasic& r) {
         r.m_bSlenderness = TRUE;
         r.m_dLu = r.m_dEc = kNaN;
         r.m_nTypeSway = 99;
       },
       -1},
      {"restraints without m_bKByPsi",
       [](CConcBasic& r) {
         CColumnForce* f = column_sheet_test::MakeSlender(r);
         f->m_dBetaDBraced[0] = 0.5;
         r.m_bKByPsi = FALSE;
         r.m_dInertiaBeam = r.m_dInertiaFooting = r.m_dSpanBeam = r.m_dColumnCount = kNaN;
       },
       0},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    k.spoil(r);
    CColumn c(&r, TRUE, 0, k.nForceIndex);
    c.CalculateAll(TRUE);
    ExpectAccepted(c, {c.GetPiPn(), c.GetPiMn(), c.GetSafeFactorAxial()}, k.what);
  }
}

}  // namespace
