// The older slender-column check: slenderness limits, the braced and
// unbraced magnifiers worked by hand, its sheet lines and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "column/LongColumn.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;

std::string Lines(CLongColumn& c) {
  CStringArray arr;
  c.MakeOutput(&arr);
  std::string s;
  for (int i = 0; i < arr.GetSize(); ++i) s += arr.GetAt(i).str();
  return s;
}

// 40 × 50 braced, k·lu = 6 m, r = 0.3 × 0.5 = 0.15 m: k·lu/r = 40 ≥
// 34 - 12·10/15 = 26, slender. Ig = 0.5³·0.4/12 = 0.0041667 m⁴; the tension
// bars 4 D22 = 15.484 cm² in a tube along the bar rectangle 0.28 × 0.38:
// t = 0.0015484/(2·0.66) = 0.00117303 m, Ise = ((0.38 + t)³(t + 0.28) -
// (0.38 - t)³(0.28 - t))/12 = 3.44421e-5 m⁴. EI1 = (2·250 000·Ig +
// 10·2e6·Ise)/1.5 = 1848.117, EI2 = 4·250 000·Ig/1.5 = 2777.778 tonf·m²;
// Pc = π²·2777.778/36 = 761.544 tonf. Cm = 0.6 + 0.4·10/15 = 0.86667,
// δns = 0.86667/(1 - 100/(0.75·761.544)) = 1.050611, e = 15·δ/100·100 =
// 15.759 cm.
TEST(CLongColumn, BracedMagnifierByHand) {
  CConcData r;
  CFactor f;
  MakeSlenderRectColumn(r);
  older_materials::MakeFck240(f);
  CLongColumn c(&r, &f);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted());
  EXPECT_EQ(c.IsLongColumn(), 1);
  EXPECT_NEAR(c.GetDeltaS(), 1.050611, 1e-6);
  EXPECT_NEAR(c.GetDistPyunSim(), 15.759161, 1e-6);
  const std::string s = Lines(c);
  EXPECT_NE(s.find("k·lu / r ＝ 1.00 x 6.000 / 0.150 = 40.000"), std::string::npos) << older_test::Readable(s);
  EXPECT_NE(s.find("≥  34 - 12 x 10.000 / 15.000 = 26.000   ∴ 장주로 설계"), std::string::npos);
  EXPECT_NE(s.find("EI1 = (Ec*Ig/5 + Es*Ise) / (1+βd)            =     1848.117 tonf.m²"), std::string::npos);
  EXPECT_NE(s.find("Pc = π²x    2777.778 / (1.00 x  6.000)²   =      761.544 tonf"), std::string::npos);
  EXPECT_NE(s.find("δns = 0.867 / {1.0 - 100.000 / (0.75 x 761.544)} = 1.051 (≥ 1.0)"), std::string::npos);
  EXPECT_NE(s.find("e =    15.759 /  100.000 x 100 =    15.759 cm\n\n\n"), std::string::npos);
}

// The braced limit 34 - 12·M1/M2, M1 and M2 of 0 or less taken as 0.0001;
// the limit's line prints the moments it was computed from, so that its
// printed operands give its printed result (a double-curvature M1 of -3 is
// printed as the 0.000 the limit used, not as -3.000).
TEST(CLongColumn, BracedLimit) {
  struct Case {
    double M1, M2, lu, limit;
    int slender;
    const char* operands;  // the limit's line as printed, by hand
  } cases[] = {
      {0, 0, 6, 22, 1, "34 - 12 x 0.000 / 0.000 = 22.000"},    // both 0.0001
      {5, 10, 6, 28, 1, "34 - 12 x 5.000 / 10.000 = 28.000"},  // M1 = M2/2
      {-3, 10, 6, 34 - 12 * 0.0001 / 10, 1, "34 - 12 x 0.000 / 10.000 = 34.000"},
      {-3, 10, 3, 34 - 12 * 0.0001 / 10, 0, "34 - 12 x 0.000 / 10.000 = 34.000"},  // 20 < 34
      {5, 10, 4.2, 28, 1, "34 - 12 x 5.000 / 10.000 = 28.000"},  // k·lu/r = 4.2/0.15 = 28: equality is slender
      {5, 10, 4.1, 28, 0, "34 - 12 x 5.000 / 10.000 = 28.000"},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    MakeSlenderRectColumn(r);
    older_materials::MakeFck240(f);
    r.m_dM1 = k.M1;
    r.m_dM2 = k.M2;
    r.m_dLu = k.lu;
    CLongColumn c(&r, &f);
    EXPECT_EQ(c.IsLongColumn(), k.slender) << k.M1 << " " << k.lu;
    const std::string s = Lines(c);
    EXPECT_NE(s.find(SheetFormat("= %.3f   ∴ %s", k.limit, k.slender ? "장주로 설계" : "단주로 설계").str()),
              std::string::npos)
        << older_test::Readable(s);
    EXPECT_NE(s.find(k.operands), std::string::npos) << older_test::Readable(s);
  }
}

// A short column writes three entries (braced) or two (unbraced) and is not
// magnified; e is at least the minimum 1.5 + 0.03·H = 3 cm.
TEST(CLongColumn, ShortColumnAndMinimumEccentricity) {
  for (BOOL bBraced : {TRUE, FALSE}) {
    CConcData r;
    CFactor f;
    MakeSlenderRectColumn(r);
    older_materials::MakeFck240(f);
    r.m_bBraced = bBraced;
    r.m_dLu = 2;  // k·lu/r = 13.3
    r.m_dMu = 1;  // e = 1 cm
    CLongColumn c(&r, &f);
    CStringArray arr;
    c.MakeOutput(&arr);
    EXPECT_EQ(arr.GetSize(), bBraced ? 3 : 2);
    EXPECT_EQ(c.GetDeltaS(), 1.0);
    EXPECT_DOUBLE_EQ(c.GetDistPyunSim(), 3.0);
  }
}

// Unbraced: Q = Pu·Δ0/(Vu·lu) = 100·0.48/(10·6) = 0.8 is capped at 0.6, so
// 1/(1 - Q) = 2.5 > 1.5 and δs comes from Pc: k = 1.0 keeps Pc = 761.544,
// δs = 1/(1 - 100/571.158) = 1.212206. k·lu/r = 40 ≥ 22.
TEST(CLongColumn, UnbracedMagnifierRecomputedFromPc) {
  CConcData r;
  CFactor f;
  MakeSlenderRectColumn(r);
  older_materials::MakeFck240(f);
  r.m_bBraced = FALSE;
  r.m_dVu = 10;
  r.m_dDelta0 = 0.48;
  CLongColumn c(&r, &f);
  EXPECT_NEAR(c.GetDeltaS(), 1 / (1 - 100 / (0.75 * 761.5435494667714)), 1e-9);
  const std::string s = Lines(c);
  EXPECT_NE(s.find("δs = 1 / (1 - Q) = 1 / (1.0 - 0.600) = 2.500 (≥ 1.0)"), std::string::npos)
      << older_test::Readable(s);
  EXPECT_NE(s.find("δs가 1.5를 초과하므로 Pc를 계산하여"), std::string::npos);
  EXPECT_NE(s.find("δs = 1.000 / {1.0 - 100.000 / (0.75 x 761.544)} = 1.212 (≥ 1.0)"), std::string::npos);
}

// A magnifier or a stability index beyond its bound prints the value its
// operands give and then the bound the check takes, in one form. The
// braced column of BracedMagnifierByHand and the unbraced one above:
//  - braced, Pu 10: δns = 0.86667/(1 - 10/571.158) = 0.882, taken as 1.0;
//    e = 15/10·100 = 150 cm;
//  - unbraced, Δ0 0.48: Q = 100·0.48/(10·6) = 0.800, capped at 0.6;
//  - unbraced without a storey shear (taken as 0.001 tonf), Δ0 0.001:
//    Q = 100·0.001/(0.001·6) = 16.667, capped at 0.6;
//  - unbraced, Δ0 −0.06: Q = 100·(−0.06)/60 = −0.100, 1/(1 + 0.1) = 0.909,
//    taken as 1.0 (no recomputation from Pc): Mu stays 15 tonf·m.
TEST(CLongColumn, ValuesBeyondTheirBoundPrintWhatTheOperandsGive) {
  const struct Case {
    const char* what;
    BOOL bBraced;
    double Pu, Vu, delta0;
    double delta;                       // GetDeltaS, by hand
    std::vector<std::string> expected;  // entries of the sheet, in order
  } cases[] = {
      {"δns below 1",
       TRUE,
       10,
       0,
       0,
       1.0,
       {"      δns = 0.867 / {1.0 - 10.000 / (0.75 x 761.544)} = 0.882 ＜ 1.0  ∴ δns = 1.000\n",
        "        Mu =    15.000 x 1.000      =    15.000 tonf.m\n",
        "         e =    15.000 /   10.000 x 100 =   150.000 cm\n\n\n"}},
      {"Q beyond 0.6",
       FALSE,
       100,
       10,
       0.48,
       1 / (1 - 100 / (0.75 * 761.5435494667714)),
       {"       δs = 1 / (1 - Q) = 1 / (1.0 - 0.600) = 2.500 (≥ 1.0)\n", "         Q = (Pu x Δ0) / (Vu x Lc)\n",
        "           = (100.000 x 0.480) / (10.000 x 6.000)\n", "           = 0.800 ＞ 0.6  ∴ Q = 0.600\n\n"}},
      {"Q without a storey shear",
       FALSE,
       100,
       0,
       0.001,
       1 / (1 - 100 / (0.75 * 761.5435494667714)),
       {"           = (100.000 x 0.001) / (0.001 x 6.000)\n", "           = 16.667 ＞ 0.6  ∴ Q = 0.600\n\n"}},
      {"δs below 1",
       FALSE,
       100,
       10,
       -0.06,
       1.0,
       {"       δs = 1 / (1 - Q) = 1 / (1.0 - -0.100) = 0.909 ＜ 1.0  ∴ δs = 1.000\n",
        "           = (100.000 x -0.060) / (10.000 x 6.000)\n", "           = -0.100\n\n",
        "        Mu =    15.000 x 1.000      =    15.000 tonf.m\n"}},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    MakeSlenderRectColumn(r);
    older_materials::MakeFck240(f);
    r.m_bBraced = k.bBraced;
    r.m_dPu = k.Pu;
    r.m_dVu = k.Vu;
    r.m_dDelta0 = k.delta0;
    CLongColumn c(&r, &f);
    ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << k.what;
    EXPECT_NEAR(c.GetDeltaS(), k.delta, 1e-9) << k.what;
    CStringArray arr;
    c.MakeOutput(&arr);
    std::vector<std::string> entries;
    std::string s;
    for (int i = 0; i < arr.GetSize(); ++i) {
      entries.push_back(arr.GetAt(i).str());
      s += entries.back();
    }
    size_t at = 0;
    for (const std::string& e : k.expected) {
      const auto it = std::find(entries.begin() + at, entries.end(), e);
      ASSERT_NE(it, entries.end()) << k.what << ": " << older_test::Readable(e) << "\n" << older_test::Readable(s);
      at = static_cast<size_t>(it - entries.begin()) + 1;
    }
    older_test::ExpectArithmeticHolds(s, k.what, 3);
  }
}

// Where the magnifier does not apply the column keeps its facts: slender,
// the magnifier of the formula (1.0 where its denominator is not positive),
// the design eccentricity (at least 1.5 + 0.03·50 = 3 cm); its sheet ends
// in the line that says why, and its judgement tells that the magnifier
// does not apply.
//
// The 40 × 50 rectangle braced with k = 1 and βd = 0.5: r = 0.15 m,
// EI = EI2 = 4·250 000·0.0041667/1.5 = 2777.778 tonf·m², Pc = π²·EI/lu².
//  - lu 20 m, M1 = M2 = 0 (limit 34 - 12 = 22, Cm = 1): k·lu/r = 133.333 >
//    100; Pc = 68.539, 0.75·Pc = 51.404. Pu 100: 1 - 100/51.404 < 0, δ =
//    1.0, e = 15/100·100 = 15 cm. Pu 30: δ = 1/(1 - 30/51.404) = 2.401595,
//    e = 15·2.401595/30·100 = 120.080 cm.
//  - lu 12 m, M1 = M2 = 0, Pu 150: k·lu/r = 80; Pc = 190.386, Φc·Pc =
//    133.270 < Pu (and 0.75·Pc = 142.789 < Pu): δ = 1.0, e = 10 cm.
//  - lu 6 m, M1 10, M2 15 (limit 26), Φc 0.85, Pu 600: Pc = 761.544,
//    0.75·Pc = 571.158 ≤ Pu ≤ Φc·Pc = 647.312: no N.G of ΦPc, but no
//    positive denominator; δ = 1.0, e = 2.5 < 3, so 3 cm.
//  - unbraced, lu 6 m, Vu 10, Δ0 1, Pu 560: Q = 9.33 taken as 0.6, 1/(1 -
//    Q) = 2.5 > 1.5 so Pc: Φc·Pc = 533.080 < Pu < 0.75·Pc: δ = 1/(1 -
//    560/571.158) = 51.18973, e = 15·δ/560·100 = 137.115 cm.
TEST(CLongColumn, MagnifierThatDoesNotApplyKeepsTheFacts) {
  const struct Case {
    const char* what;
    double lu, Pu, M1, M2, phiC;
    BOOL bBraced;
    double delta, e;
    const char* last;    // the sheet's last lines
    const char* reason;  // a part of GetRecordCheck's reason
  } cases[] = {
      {"k·lu/r 133, buckling", 20, 100, 0, 0, 0.70, TRUE, 1.0, 15.0,
       "≥  34 - 12 x 0.000 / 0.000 = 22.000   ∴ 장주로 설계\n\n"
       "      세장비가 100을 초과함. ~~~~~ 시방서 66페이지에 따라 해석.\n"
       "      ☞ 이하의 계산과정은 無效....\n\n",
       "세장비 k·lu/r = 133.333"},
      {"k·lu/r 133, finite magnifier", 20, 30, 0, 0, 0.70, TRUE, 1 / (1 - 30 / (0.75 * 68.53891945200944)),
       15 * (1 / (1 - 30 / (0.75 * 68.53891945200944))) / 30 * 100,
       "      세장비가 100을 초과함. ~~~~~ 시방서 66페이지에 따라 해석.\n"
       "      ☞ 이하의 계산과정은 無效....\n\n",
       "세장비 k·lu/r = 133.333"},
      {"Φc·Pc < Pu", 12, 150, 0, 0, 0.70, TRUE, 1.0, 10.0,
       "        Pc = π²x    2777.778 / (1.00 x 12.000)²   =      190.386 tonf\n\n"
       "      ΦPc ＜ Pu  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~\n"
       "        ☞ 이하의 계산과정은 無效....\n\n",
       "ΦPc (= 133.270 tonf)"},
      {"0.75·Pc ≤ Pu ≤ Φc·Pc", 6, 600, 10, 15, 0.85, TRUE, 1.0, 3.0,
       "=      761.544 tonf\n\n"
       "      Pu ≥ 0.75 x Pc (= 571.158 tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~\n"
       "        ☞ 이하의 계산과정은 無效....\n\n",
       "0.75 Pc (= 571.158 tonf) 이상, 좌굴"},
      {"unbraced, Φc·Pc < Pu", 6, 560, 10, 15, 0.70, FALSE, 1 / (1 - 560 / (0.75 * 761.5435494667714)),
       15 * (1 / (1 - 560 / (0.75 * 761.5435494667714))) / 560 * 100,
       "      ΦPc ＜ Pu  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~\n"
       "        ☞ 이하의 계산과정은 無效....\n\n",
       "ΦPc (= 533.080 tonf)"},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    MakeSlenderRectColumn(r);
    older_materials::MakeFck240(f);
    r.m_dLu = k.lu;
    r.m_dPu = k.Pu;
    r.m_dM1 = k.M1;
    r.m_dM2 = k.M2;
    r.m_bBraced = k.bBraced;
    r.m_dVu = 10;
    r.m_dDelta0 = 1;
    f.m_dPiC = k.phiC;
    CLongColumn c(&r, &f);
    EXPECT_EQ(c.IsLongColumn(), 1) << k.what;
    EXPECT_NEAR(c.GetDeltaS(), k.delta, 1e-9) << k.what;
    EXPECT_NEAR(c.GetDistPyunSim(), k.e, 1e-9) << k.what;
    EXPECT_FALSE(c.GetRecordCheck().IsAccepted()) << k.what;
    EXPECT_NE(std::string(c.GetRecordCheck().GetReason()).find(k.reason), std::string::npos)
        << k.what << ": " << older_test::Readable(c.GetRecordCheck().GetReason().str());
    const std::string s = Lines(c);
    const std::string last = k.last;
    ASSERT_GE(s.size(), last.size()) << k.what;
    EXPECT_EQ(s.substr(s.size() - last.size()), last) << k.what << ":\n" << older_test::Readable(s);
    EXPECT_EQ(s.find("※"), std::string::npos) << k.what;  // no refusal line: the record was computed
    // Nothing rests on the magnifier: no δ after Pc, no magnified moment.
    EXPECT_EQ(s.find("모멘트 확대계수의 재산정"), std::string::npos) << k.what;
    EXPECT_EQ(s.find("δns ="), std::string::npos) << k.what;
    EXPECT_EQ(s.find("        Mu = "), std::string::npos) << k.what;
  }
}

// At k·lu/r = 100 the magnifier still applies: Pc = π²·2777.778/225 =
// 121.847 tonf, Φc·Pc = 85.293 > Pu = 50, δns = 0.86667/(1 - 50/91.385) =
// 1.913727.
TEST(CLongColumn, MagnifierAppliesUpToSlenderness100) {
  CConcData r;
  CFactor f;
  MakeSlenderRectColumn(r);
  older_materials::MakeFck240(f);
  r.m_dLu = 15;
  r.m_dPu = 50;
  CLongColumn c(&r, &f);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << older_test::Readable(c.GetRecordCheck().GetReason().str());
  EXPECT_NEAR(c.GetDeltaS(), (0.6 + 0.4 * 10 / 15) / (1 - 50 / (0.75 * 9.869604401089358 * 2777.777777777778 / 225)),
              1e-9);
  const std::string s = Lines(c);
  EXPECT_EQ(s.find("세장비가 100을 초과함"), std::string::npos);
  EXPECT_NE(s.find("δns = 0.867 / {1.0 - 50.000 / (0.75 x 121.847)} = 1.914 (≥ 1.0)"), std::string::npos)
      << older_test::Readable(s);
}

// Circle of diameter 1 m (b = 0), d' = 5 cm, 100 cm² of bars: Ds = 0.9,
// t = 0.01/(0.9π), r = 0.25; the sheet's Ast is the tension area alone.
TEST(CLongColumn, CircularSection) {
  CConcData r;
  CFactor f;
  older_materials::MakeFck240(f);
  MakeCirColumn(r);
  r.m_dH = 100;
  r.m_dDiaT[0] = 25;  // 5.067 cm² each
  r.m_dDistT[0] = 5;
  r.m_dEaT[0] = 100 / 5.067;
  r.m_dLu = 12;
  r.m_dK = 1.0;
  r.m_dM1 = 10;
  r.m_dM2 = 20;
  r.m_bBraced = TRUE;
  CLongColumn c(&r, &f);
  const std::string s = Lines(c);
  // k·lu/r = 12/0.25 = 48; Ise = ((0.9 + t)⁴ - (0.9 - t)⁴)·π/64.
  EXPECT_NE(s.find("k·lu / r ＝ 1.00 x 12.000 / 0.250 = 48.000"), std::string::npos) << older_test::Readable(s);
  const double t = 0.01 / (0.9 * 3.141592653589793);
  const double Ise = (std::pow(0.9 + t, 4) - std::pow(0.9 - t, 4)) * 3.141592653589793 / 64;
  EXPECT_NE(s.find(SheetFormat("Ise = %10.6f m⁴", Ise).str()), std::string::npos);
  EXPECT_NE(s.find("; Ast =   0.010000 m²"), std::string::npos);
}

// Without lu or k nothing is written; a record it cannot compute is
// refused with its reason, and its getters give 0.
TEST(CLongColumn, NoLengthAndRefusals) {
  CConcData r;
  CFactor f;
  MakeSlenderRectColumn(r);
  older_materials::MakeFck240(f);
  r.m_dK = 0;
  CLongColumn none(&r, &f);
  EXPECT_EQ(Lines(none), "");
  EXPECT_EQ(none.GetDeltaS(), 1.0);

  const struct {
    void (*spoil)(CConcData&);
    const char* reason;
  } cases[] = {
      {[](CConcData& x) { x.m_dPu = 0; }, "계수축력 Pu"},
      {[](CConcData& x) { x.m_dH = 0; }, "단면 높이 H"},
      {[](CConcData& x) { x.m_dBetaD = -1; }, "지속하중계수"},
      {[](CConcData& x) { x.m_dDistT[0] = 20; }, "철근이 단면 밖에 있음"},  // d' = B/2
      {[](CConcData& x) { x.m_dLu = NAN; }, "기둥 길이 lu"},
  };
  for (const auto& k : cases) {
    CConcData x;
    MakeSlenderRectColumn(x);
    k.spoil(x);
    CLongColumn c(&x, &f);
    EXPECT_FALSE(c.GetRecordCheck().IsAccepted()) << k.reason;
    EXPECT_NE(c.GetRecordCheck().GetReason().Find(k.reason), -1)
        << older_test::Readable(c.GetRecordCheck().GetReason().str());
    EXPECT_EQ(c.IsLongColumn(), 0);
    EXPECT_EQ(c.GetDeltaS(), 0);
    EXPECT_EQ(c.GetDistPyunSim(), 0);
    EXPECT_EQ(Lines(c), c.GetRecordCheck().GetSheetLine().str() + "\n\n\n");
  }
}

// Over a grid of degenerate records no getter or printed value is NaN or
// infinite.
TEST(CLongColumn, DegenerateRecordsStayFinite) {
  int nAccepted = 0;
  for (double b : {-5.0, 0.0, 40.0})
    for (double lu : {0.0, 6.0, 1e300})
      for (double k : {0.0, 1.0})
        for (double betaD : {-1.0, 0.0, 0.5})
          for (double Ec : {0.0, 250000.0})
            for (double Pu : {0.0, 100.0, 1e6})
              for (double Vu : {0.0, 10.0})
                for (BOOL bBraced : {TRUE, FALSE}) {
                  CConcData r;
                  CFactor f;
                  MakeSlenderRectColumn(r);
                  older_materials::MakeFck240(f);
                  r.m_dB = b;
                  r.m_dLu = lu;
                  r.m_dK = k;
                  r.m_dBetaD = betaD;
                  f.m_dEc = Ec;
                  r.m_dPu = Pu;
                  r.m_dVu = Vu;
                  r.m_dDelta0 = 0.05;
                  r.m_bBraced = bBraced;
                  CLongColumn c(&r, &f);
                  const std::string where =
                      SheetFormat("b %g lu %g k %g betaD %g Ec %g Pu %g Vu %g", b, lu, k, betaD, Ec, Pu, Vu).str();
                  older_test::ExpectFinite({c.GetDeltaS(), c.GetDistPyunSim()}, where);
                  EXPECT_FALSE(older_test::PrintsNonFinite(Lines(c))) << where;
                  nAccepted += c.GetRecordCheck().IsAccepted();
                }
  EXPECT_GT(nAccepted, 0);
}

}  // namespace
