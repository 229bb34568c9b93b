// Loads the older checks have no rule for are refused, never passed: an
// axial tension or a negative moment or shear on the wall, no compression
// or a negative moment on the columns, and a slender column that buckles
// (the slender-column check's own lines for it are in long_column_test.cpp).
// Each of these printed "∴ O.K" for a comparison that did not hold (or did
// not mean what it said) before it was refused.
#include <gtest/gtest.h>

#include <string>

#include "column/CirColumn.h"
#include "column/LongColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "platform/report/XLControl.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"

namespace {

using namespace older_column_sections;
using older_test::CCaptureFile;
using older_test::Readable;

// What one check made of a record: its judgement, every output it wrote
// (sheet, summary and worksheet cells as one text) and its strength
// getters.
struct Outcome {
  BOOL bAccepted;
  std::string reason, sheetLine, text;
  std::vector<double> getters;
};

// The sheet, the summary and the worksheet of one check, as one text.
template <class Check>
Outcome Outputs(Check& c, void (Check::*sheet)(CStdioFile*), void (Check::*summary)(CStdioFile*)) {
  CCaptureFile file;
  (c.*sheet)(&file);
  (c.*summary)(&file);
  CXLControl xl;
  c.MakeOutputXls(&xl, 0, 0);
  Outcome o;
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.reason = c.GetRecordCheck().GetReason().str();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  o.text = file.m_text;
  for (const auto& cell : older_test::ColumnCells(xl, 0)) o.text += cell.second + "\n";
  return o;
}

Outcome RunWall(CConcData& r, CFactor& f) {
  CWall c(&r, &f, UNIT_KGF);
  Outcome o = Outputs(c, &CWall::MakeOutputWall, &CWall::SummaryOutWall);
  o.getters = {c.GetValuePiPn(), c.GetValuePiMn(),       c.GetValuePiVc(),
               c.GetValuePiVn(), c.GetSafeFactorShear(), static_cast<double>(c.GetRebarRateCheck())};
  return o;
}

Outcome RunRect(CConcData& r, CFactor& f) {
  CRectColumn c(&r, &f, 0, UNIT_KGF);
  Outcome o = Outputs(c, &CRectColumn::MakeOutputPost, &CRectColumn::SummaryOutPost);
  o.getters = {c.GetValuePiPn(), c.GetValuePiMn(), c.GetValuePb(), c.GetRebarRate(),
               static_cast<double>(c.GetRebarRateCheck())};
  return o;
}

Outcome RunCir(CConcData& r, CFactor& f) {
  CCirColumn c(&r, &f, 0, UNIT_KGF);
  Outcome o = Outputs(c, &CCirColumn::MakeOutputColumn, &CCirColumn::SummaryOutColumn);
  o.getters = {c.GetValuePiPn(), c.GetValuePiMn(), c.GetValuePn(), c.GetRebarRate(),
               static_cast<double>(c.GetRebarRateCheck())};
  return o;
}

Outcome RunLong(CConcData& r, CFactor& f) {
  CLongColumn c(&r, &f);
  CStringArray arr;
  c.MakeOutput(&arr);
  Outcome o;
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.reason = c.GetRecordCheck().GetReason().str();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  for (int i = 0; i < arr.GetSize(); ++i) o.text += arr.GetAt(i).str();
  o.getters = {static_cast<double>(c.IsLongColumn()), c.GetDeltaS(), c.GetDistPyunSim()};
  return o;
}

// lu 15 m (SetBracedSlenderness): the 40 × 50 rectangle has k·lu/r =
// 15/0.15 = 100 and Pc = π²·2777.778/225 = 121.847 tonf, so Φc·Pc = 85.29 <
// Pu = 100; the circle of 60 cm (r = 0.15 m, Ig = π·0.6⁴/64 = 0.0063617 m⁴,
// EI2 = 4·250 000·Ig/1.5 = 4241.15 tonf·m²) has Pc = π²·4241.15/225 =
// 186.04 tonf and Φc·Pc = 130.2 < Pu = 150.
void MakeTallBraced(CConcData& r) { SetBracedSlenderness(r, 15); }

TEST(OlderChecks, LoadsWithoutARuleAreRefusedNeverPassed) {
  const struct Case {
    const char* what;
    void (*make)(CConcData&);
    void (*spoil)(CConcData&, CFactor&);
    Outcome (*run)(CConcData&, CFactor&);
    const char* reason;
  } cases[] = {
      // The wall's ΦPn = 0.70 x Pn ≥ Pu = -50 passed, as did ΦMn = ΦPn·e
      // (e = -16 cm) ≥ Mu.
      {"wall, tension", MakeWall, [](CConcData& r, CFactor&) { r.m_dPu = -50; }, RunWall, "축방향 인장"},
      {"wall, slight tension", MakeWall, [](CConcData& r, CFactor&) { r.m_dPu = -0.001; }, RunWall, "축방향 인장"},
      // e = -20 cm: ΦMn = ΦPn·e is negative and "≥ Mu = -8" whenever ΦPn ≤ Pu.
      {"wall, negative moment", MakeWall, [](CConcData& r, CFactor&) { r.m_dMu = -8; }, RunWall, "계수모멘트 Mu"},
      // ΦVc = 17.257 ≥ Vu = -100: "전단보강 불필요" for a shear six times ΦVc.
      {"wall, negative shear", MakeWall, [](CConcData& r, CFactor&) { r.m_dVu = -100; }, RunWall, "계수전단력 Vu"},
      {"rectangle, no axial force", MakeRectColumn, [](CConcData& r, CFactor&) { r.m_dPu = 0; }, RunRect,
       "계수축력 Pu"},
      {"rectangle, tension", MakeRectColumn, [](CConcData& r, CFactor&) { r.m_dPu = -50; }, RunRect, "계수축력 Pu"},
      {"rectangle, negative moment", MakeRectColumn, [](CConcData& r, CFactor&) { r.m_dMu = -15; }, RunRect,
       "계수모멘트 Mu"},
      // ΦPn ≥ Pu and ΦMn ≥ Mu passed below "ΦPc ＜ Pu ... N.G".
      {"rectangle, buckling", MakeRectColumn, [](CConcData& r, CFactor&) { MakeTallBraced(r); }, RunRect, "좌굴"},
      {"circle, no axial force", MakeCirColumn, [](CConcData& r, CFactor&) { r.m_dPu = 0; }, RunCir, "계수축력 Pu"},
      {"circle, tension", MakeCirColumn, [](CConcData& r, CFactor&) { r.m_dPu = -50; }, RunCir, "계수축력 Pu"},
      {"circle, negative moment", MakeCirColumn, [](CConcData& r, CFactor&) { r.m_dMu = -20; }, RunCir,
       "계수모멘트 Mu"},
      {"circle, buckling", MakeCirColumn, [](CConcData& r, CFactor&) { MakeTallBraced(r); }, RunCir, "좌굴"},
      // Their slender-column check keeps its facts (long_column_test.cpp),
      // but no strength may rest on a magnifier that does not apply: k·lu/r
      // = 20/0.15 = 133 with a finite δ = 2.40 (Pu 30, M1 = M2 = 0), and Pu
      // = 600 between 0.75·Pc = 571.158 and Φc·Pc = 647.312 (Φc 0.85).
      {"rectangle, k·lu/r above 100", MakeRectColumn,
       [](CConcData& r, CFactor&) {
         SetBracedSlenderness(r, 20);
         r.m_dM1 = r.m_dM2 = 0;
         r.m_dPu = 30;
       },
       RunRect, "세장비 k·lu/r = 133.333"},
      {"circle, k·lu/r above 100", MakeCirColumn, [](CConcData& r, CFactor&) { SetBracedSlenderness(r, 20); },
       RunCir, "세장비 k·lu/r = 133.333"},
      {"rectangle, between 0.75 Pc and Φc Pc", MakeRectColumn,
       [](CConcData& r, CFactor& f) {
         SetBracedSlenderness(r, 6);
         r.m_dPu = 600;
         f.m_dPiC = 0.85;
       },
       RunRect, "0.75 Pc (= 571.158 tonf) 이상, 좌굴"},
      {"slender, no axial force", MakeSlenderRectColumn, [](CConcData& r, CFactor&) { r.m_dPu = 0; }, RunLong,
       "계수축력 Pu"},
      {"slender, tension", MakeSlenderRectColumn, [](CConcData& r, CFactor&) { r.m_dPu = -50; }, RunLong,
       "계수축력 Pu"},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    k.make(r);
    older_materials::MakeFck240(f);
    k.spoil(r, f);
    const Outcome o = k.run(r, f);
    ASSERT_FALSE(o.bAccepted) << k.what;
    EXPECT_NE(o.reason.find(k.reason), std::string::npos) << k.what << ": " << Readable(o.reason);
    EXPECT_NE(o.text.find(o.sheetLine), std::string::npos) << k.what;
    EXPECT_EQ(o.text.find("O.K"), std::string::npos) << k.what << ":\n" << Readable(o.text);
    for (double v : o.getters) EXPECT_EQ(v, 0) << k.what;
  }
}

// The bounds themselves: a wall without axial force or shear, and a
// slender column just inside both buckling bounds, are checked.
TEST(OlderChecks, BoundsOfTheRefusedLoadsAreChecked) {
  {
    Pair<MakeWall> s;
    s.r.m_dPu = 0;
    s.r.m_dVu = 0;
    CWall w(&s.r, &s.f, UNIT_KGF);
    EXPECT_TRUE(w.GetRecordCheck().IsAccepted());
  }
  // Φc = 0.85, Pu = 571 < 0.75·Pc = 571.158: δns = 0.86667/(1 -
  // 571/571.158) = 3132.4, finite and applied.
  CConcData r;
  CFactor f;
  MakeSlenderRectColumn(r);
  older_materials::MakeFck240(f);
  f.m_dPiC = 0.85;
  r.m_dPu = 571;
  CLongColumn c(&r, &f);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted()) << Readable(c.GetRecordCheck().GetReason().str());
  EXPECT_NEAR(c.GetDeltaS(), (0.6 + 0.4 * 10 / 15) / (1 - 571 / (0.75 * 761.5435494667714)), 1e-3);
}

}  // namespace
