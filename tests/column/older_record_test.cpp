// CColumn on the older record pair: the converted record it owns, its
// independence from the host's pair afterwards, and the same results as on
// a record built directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/Column.h"
#include "platform/text/Cp949.h"
#include "model/ConcBasic.h"
#include "samples/older_columns.h"

namespace {

using namespace older_column_sections;

// The rectangle's record written directly in the newer form: lengths in
// mm, 4 bars per face and 4 per side with the corners (2 + 2).
void MakeDirect(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_dB = 400;
  r.m_dH = 500;
  r.m_dFck = 240;
  r.m_dFy = 4000;
  r.m_dEs = 2000000;
  r.m_dPiC = 0.70;
  r.m_dPiF = 0.85;
  r.m_dPiV = 0.80;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 4;
  r.m_dEaOuterSide[0] = 4;
  r.m_dPu = 100;
  r.m_dMux = 15;
}

TEST(CColumnOnOlderRecords, ConvertsOnceAndOwnsTheRecord) {
  CConcData r;
  CFactor f;
  MakeRectColumn(r);
  older_materials::MakeFck240(f);
  CColumn* pCol = new CColumn(&r, &f, TRUE, 0, -1);
  CColumn& col = *pCol;
  ASSERT_NE(col.m_pConcBasic, nullptr);
  EXPECT_EQ(col.m_pConcBasic->m_nTypeMember, MEMBER_COLUMN_RECT);
  EXPECT_EQ(col.m_pConcBasic->m_dH, 500);
  EXPECT_EQ(col.m_pConcBasic->m_dDistT1[0], 60);
  EXPECT_EQ(col.m_pConcBasic->m_dEaT1[0], 4);
  EXPECT_EQ(col.m_pConcBasic->m_dEaOuterSide[0], 4);  // the two side bars and the corners
  EXPECT_EQ(col.m_pConcBasic->m_nDesignCode, DESIGN_CODE_BASE);
  EXPECT_EQ(col.m_pConcBasic->m_nTypeUnit, UNIT_KGF);
  EXPECT_TRUE(col.m_bMirrorRebar);
  col.CalculateAll(TRUE);
  const double Pn = col.m_dPn, Pb = col.GetValue_Pb(), MaxPn = col.GetMaxPn();

  // Later changes of the host's pair do not reach the check, and the check
  // writes its forces into its own record, not into the host's.
  r.m_dPu = 500;
  r.m_dH = 80;
  f.m_dFck = 400;
  col.CalculateAll(TRUE);
  EXPECT_EQ(col.m_dPn, Pn);
  EXPECT_EQ(col.GetValue_Pb(), Pb);
  EXPECT_EQ(r.m_dPu, 500);

  // The same results as on the record built directly.
  CConcBasic direct;
  MakeDirect(direct);
  CColumn ref(&direct, TRUE, 0, -1);
  ref.CalculateAll(TRUE);
  EXPECT_DOUBLE_EQ(ref.GetMaxPn(), MaxPn);
  EXPECT_DOUBLE_EQ(ref.GetValue_Pb(), Pb);
  EXPECT_DOUBLE_EQ(ref.m_dPn, Pn);
  delete pCol;  // frees the converted record (the leak check of the sanitizer build sees it)
}

// What the conversion cannot carry over is refused before it, with the
// older field named in cm: a side-bar count it would drop (the rectangle's
// 4 + 4 face bars and 2 × 3 side bars are 14 bars; a count of -1, NaN or
// -∞ became 0 side bars and left 8), and lengths beyond the shared ranges.
// Every CalculateAll refuses the record, whatever the host does to the
// converted one.
TEST(CColumnOnOlderRecords, RefusesWhatTheConversionCannotCarry) {
  const struct Case {
    void (*spoil)(CConcData&);
    const char* reason;
  } cases[] = {
      {[](CConcData& r) { r.m_dEaC[0] = -1; }, "측면 철근 개수 (압축측 1단) = -1.000 : 음수일 수 없음"},
      {[](CConcData& r) { r.m_dEaC[0] = NAN; }, "측면 철근 개수 (압축측 1단) = NaN : 유한한 값이 아님"},
      {[](CConcData& r) { r.m_dEaC[0] = -INFINITY; }, "측면 철근 개수 (압축측 1단) = -∞ : 유한한 값이 아님"},
      {[](CConcData& r) { r.m_dEaC[1] = 2.5; }, "측면 철근 개수 (압축측 2단) = 2.500 : 정수가 아님"},
      {[](CConcData& r) { r.m_dEaC[2] = 999; },
       "측면 철근 개수 (압축측 3단) = 999.000 : 배치할 수 있는 개수를 넘음"},
      {[](CConcData& r) { r.m_dB = 1e300; }, "단면 폭 B = 1.0e+300 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
      {[](CConcData& r) { r.m_dDistT[0] = INFINITY; }, "피복 두께 (인장측 1단) = +∞ cm : 유한한 값이 아님"},
      {[](CConcData& r) { r.m_dOuterDepth = 1e-300; },
       "중공 H = 1.0e-300 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
  };
  for (const Case& k : cases) {
    CConcData r;
    CFactor f;
    MakeRectColumn(r);
    older_materials::MakeFck240(f);
    r.m_dEaC[0] = 3;
    k.spoil(r);
    CColumn col(&r, &f, TRUE, 0, -1);
    col.CalculateAll(TRUE);
    EXPECT_FALSE(col.GetRecordCheck().IsAccepted()) << k.reason;
    EXPECT_EQ(Cp949ToUtf8(col.GetRecordCheck().GetReason().str()), Cp949ToUtf8(k.reason));
    EXPECT_FALSE(col.IsOkAxial()) << k.reason;
    EXPECT_EQ(col.GetPiPn(), 0) << k.reason;
    col.m_pConcBasic->m_dEaOuterSide[0] = 5;  // the host mends the converted record
    col.CalculateAll(TRUE);
    EXPECT_FALSE(col.GetRecordCheck().IsAccepted()) << k.reason;
  }
  // The sound record: 3 side bars become 5 on the H edge, corners included.
  CConcData r;
  CFactor f;
  MakeRectColumn(r);
  older_materials::MakeFck240(f);
  r.m_dEaC[0] = 3;
  CColumn col(&r, &f, TRUE, 0, -1);
  col.CalculateAll(TRUE);
  EXPECT_TRUE(col.GetRecordCheck().IsAccepted());
  EXPECT_EQ(col.m_pConcBasic->m_dEaOuterSide[0], 5);
}

}  // namespace
