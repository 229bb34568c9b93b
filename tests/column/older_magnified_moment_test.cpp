// The older rectangular and circular checks judge a slender column on its
// magnified moment: the magnifier δ of CLongColumn becomes δs, the strength
// is searched at CLongColumn's design eccentricity, and the sheet, the
// summary and ΦMn all compare with δs·Mu. A column that is not slender, or
// has no slenderness data, is checked as it stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "column/CirColumn.h"
#include "column/LongColumn.h"
#include "column/RectColumn.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Count;
using older_test::Readable;

// What the tests read of either check.
struct Result {
  BOOL bAccepted;
  double deltaS, e, phiPn, phiMn;
  std::string sheet, summary;
};

template <class Check>
Result Run(CConcData& r, CFactor& f, void (Check::*sheet)(CStdioFile*), void (Check::*summary)(CStdioFile*)) {
  Check c(&r, &f, 0, UNIT_KGF);
  Result out = {c.GetRecordCheck().IsAccepted(),
                c.GetVakueDeltaS(),
                c.GetValue_eDist(),
                c.GetValuePiPn(),
                c.GetValuePiMn(),
                "",
                ""};
  CCaptureFile file;
  (c.*sheet)(&file);
  out.sheet = file.m_text;
  Check fresh(&r, &f, 0, UNIT_KGF);
  CCaptureFile sum;
  (fresh.*summary)(&sum);
  out.summary = sum.m_text;
  return out;
}
Result RunRect(CConcData& r, CFactor& f) {
  return Run<CRectColumn>(r, f, &CRectColumn::MakeOutputPost, &CRectColumn::SummaryOutPost);
}
Result RunCircle(CConcData& r, CFactor& f) {
  return Run<CCirColumn>(r, f, &CCirColumn::MakeOutputColumn, &CCirColumn::SummaryOutColumn);
}

// The circle of the tests braced in a frame: lu (m), k 1.0, M1 10 and M2
// 20 tonf·m, βd 0.5.
void SetCircleBraced(CConcData& r, double lu) {
  SetBracedSlenderness(r, lu);
  r.m_dM2 = 20;
}

// Slender columns whose unmagnified moment the section carries and whose
// magnified moment it does not. Hand values (kgf/cm² × m⁴ × 10 = tonf·m²):
// - rectangle 40 × 50, braced, lu 6 m: r = 0.15 m, k·lu/r = 40 ≥ 34 −
//   12·10/15 = 26; Ig = 0.5³·0.4/12 = 0.0041667 m⁴, EI = EI2 = 4·250 000·Ig
//   /1.5 = 2777.778 (EI1 = 1848.1 is smaller), Pc = π²·2777.778/6² =
//   761.544 tonf; Cm = 0.6 + 0.4·10/15 = 0.86667; Pu 200: δns = 0.86667/
//   (1 − 200/571.158) = 1.33367, δ·Mu = 30 × 1.33367 = 40.010 tonf·m,
//   e = 40.010/200 = 20.005 cm;
// - the same rectangle unbraced, Vu 10 tonf, Δ0 0.006 m: 40 ≥ 22; Q =
//   200·0.006/(10·6) = 0.02, δs = 1/(1 − 0.02) = 1.020408 (not above 1.5,
//   so not from Pc), δ·Mu = 30.612 tonf·m, e = 15.306 cm;
// - circle D 60, braced, lu 8 m: r = 0.15 m, k·lu/r = 53.3 ≥ 34 − 12·10/20
//   = 28; Ig = π/64·0.6⁴ = 0.0063617 m⁴, EI2 = 4·250 000·Ig/1.5 = 4241.150
//   (EI1 = (2·250 000·Ig + 10·2 000 000·Ise)/1.5 = 3758.9 with the 12 D22 as
//   a tube t = 0.0046452/(π·0.46) on Ds = 0.46 m), Pc = π²·4241.150/8² =
//   654.039 tonf; Cm = 0.6 + 0.4·10/20 = 0.8; Pu 250: δns = 0.8/(1 −
//   250/490.529) = 1.63150, δ·Mu = 48.945 tonf·m, e = 19.578 cm.
// The same records without slenderness data pass both strength checks
// (ΦPn ≥ Pu, so ΦPn·Mu/Pu ≥ Mu): only the magnified moment fails them.
TEST(OlderMagnifiedMoment, SlenderColumnFailsOnItsMagnifiedMoment) {
  struct Case {
    const char* name;
    void (*section)(CConcData&);
    std::function<void(CConcData&)> make;
    std::function<Result(CConcData&, CFactor&)> run;
    double Pu, Mu, delta;
    const char* muLine;  // the demand of the ΦMn line, δ·Mu
  } cases[] = {
      {"rectangle braced", MakeRectColumn, [](CConcData& r) { SetBracedSlenderness(r, 6); }, RunRect, 200, 30,
       1.3336740, "＜  Mu =   40.010 tonf.m ∴  N.G\n"},
      {"rectangle unbraced", MakeRectColumn,
       [](CConcData& r) {
         SetBracedSlenderness(r, 6);
         r.m_bBraced = FALSE;
         r.m_dVu = 10;
         r.m_dDelta0 = 0.006;
       },
       RunRect, 200, 30, 1 / 0.98, "＜  Mu =   30.612 tonf.m ∴  N.G\n"},
      {"circle braced", MakeCirColumn, [](CConcData& r) { SetCircleBraced(r, 8); }, RunCircle, 250, 30, 1.6315006,
       "＜  Mu =   48.945 tonf.m ∴  N.G\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CConcData r;
    CFactor f;
    older_materials::MakeFck240(f);
    k.section(r);
    r.m_dPu = k.Pu;
    r.m_dMu = k.Mu;

    const Result plain = k.run(r, f);  // no slenderness data
    ASSERT_TRUE(plain.bAccepted);
    EXPECT_EQ(plain.deltaS, 1.0);
    EXPECT_GE(plain.phiPn, k.Pu);
    EXPECT_GE(plain.phiMn, k.Mu);

    k.make(r);
    const CLongColumn slender(&r, &f);
    ASSERT_TRUE(slender.IsLongColumn());
    const Result res = k.run(r, f);
    ASSERT_TRUE(res.bAccepted);
    EXPECT_NEAR(res.deltaS, k.delta, 1e-6);
    EXPECT_NEAR(res.e, k.Mu * k.delta / k.Pu * 100, 1e-5);
    // The magnified moment exceeds the capacity at its eccentricity.
    EXPECT_LT(res.phiMn, k.Mu * k.delta);
    EXPECT_LT(res.phiPn, k.Pu);
    EXPECT_NEAR(res.phiMn, res.phiPn * res.e * 0.01, 1e-12);
    EXPECT_NE(res.sheet.find(k.muLine), std::string::npos) << Readable(res.sheet);
    EXPECT_EQ(Count(res.sheet, "∴  O.K"), 0) << Readable(res.sheet);
    EXPECT_EQ(Count(res.summary, "N.G"), 2) << Readable(res.summary);
    EXPECT_NE(res.summary.find(SheetFormat("  %8.3f  %4.2f", k.Mu * k.delta, res.phiMn / (k.Mu * k.delta)).str()),
              std::string::npos)
        << Readable(res.summary);
    older_test::ExpectArithmeticHolds(res.sheet + res.summary, k.name, 10);
  }
}

// A slender column with a small moment is designed for the minimum
// eccentricity 1.5 + 0.03·H = 1.5 + 0.03·50 = 3.0 cm (Mu·δ/Pu = 1 ×
// 1.05061/100 = 1.05 cm is less): its strength is that of the same column
// without slenderness data at e = 3 cm (Mu 3 tonf·m on Pu 100), the ΦMn
// line prints that lever, 0.030 m, and judges δ·Mu = 1.051 tonf·m.
TEST(OlderMagnifiedMoment, MinimumEccentricityOfASlenderColumn) {
  Pair<MakeSlenderRectColumn> s;
  s.r.m_dMu = 1;
  const Result res = RunRect(s.r, s.f);
  ASSERT_TRUE(res.bAccepted);
  EXPECT_NEAR(res.deltaS, 1.0506108, 1e-6);
  EXPECT_DOUBLE_EQ(res.e, 3.0);
  Pair<MakeRectColumn> atMinimum;
  atMinimum.r.m_dMu = 3;
  const Result ref = RunRect(atMinimum.r, atMinimum.f);
  EXPECT_EQ(ref.e, 3.0);
  EXPECT_DOUBLE_EQ(res.phiPn, ref.phiPn);
  EXPECT_DOUBLE_EQ(res.phiMn, ref.phiMn);
  EXPECT_NE(
      res.sheet.find(
          SheetFormat("       ΦMn = ΦPn x    0.030 = %8.3f tonf.m ≥  Mu =    1.051 tonf.m ∴  O.K\n", res.phiMn).str()),
      std::string::npos)
      << Readable(res.sheet);
  older_test::ExpectArithmeticHolds(res.sheet + res.summary, "minimum eccentricity", 10);
}

// A column that is not slender, or whose slenderness data are incomplete
// (lu or k 0: CLongColumn writes nothing, even where end moments M1 > 2.83
// M2 drive its braced limit 34 − 12·M1/M2 below 0), gives exactly the
// results, the strength sections and the summary of the same column
// without slenderness data.
TEST(OlderMagnifiedMoment, ShortColumnOrNoDataUnchanged) {
  const std::function<void(CConcData&)> variants[] = {
      [](CConcData& r) { r.m_dLu = 2, r.m_dK = 1, r.m_dM1 = 10, r.m_dM2 = 15, r.m_bBraced = TRUE; },  // 13.3 < 26
      [](CConcData& r) { r.m_dLu = 6, r.m_dK = 0, r.m_dM1 = 100, r.m_dM2 = 10, r.m_bBraced = TRUE; },
      [](CConcData& r) { r.m_dLu = 0, r.m_dK = 1, r.m_dM1 = 100, r.m_dM2 = 10, r.m_bBraced = TRUE; },
  };
  const std::function<Result(CConcData&, CFactor&)> runs[] = {RunRect, RunCircle};
  for (int i = 0; i < 2; ++i) {
    for (const auto& variant : variants) {
      CConcData r;
      CFactor f;
      older_materials::MakeFck240(f);
      i == 0 ? MakeRectColumn(r) : MakeCirColumn(r);
      const Result plain = runs[i](r, f);
      variant(r);
      const Result res = runs[i](r, f);
      ASSERT_TRUE(res.bAccepted);
      EXPECT_EQ(res.deltaS, 1.0);
      EXPECT_EQ(res.e, r.m_dMu * 100 / r.m_dPu);
      EXPECT_EQ(res.phiPn, plain.phiPn);
      EXPECT_EQ(res.phiMn, plain.phiMn);
      const char* strength = " ＊ 공칭강도 산정";
      ASSERT_NE(res.sheet.find(strength), std::string::npos);
      EXPECT_EQ(res.sheet.substr(res.sheet.find(strength)), plain.sheet.substr(plain.sheet.find(strength)))
          << Readable(res.sheet);
      EXPECT_EQ(res.summary, plain.summary);
    }
  }
}

}  // namespace
