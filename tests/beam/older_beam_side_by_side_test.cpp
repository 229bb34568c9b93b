// The same sections checked by the newer CRectBeam (kgf, base code: its
// constructor from the older records) and by the older family. Where both
// compute the same thing they must agree; where the rules differ on
// purpose, the test says how:
// - the doubly reinforced ρmax: the older CDoubleBeam keeps 0.75·ρb under
//   every code, CRectBeam the code's factor (the same 0.75 under the base
//   code used here);
// - the doubly reinforced moment verdict: CDoubleBeam judges φf·(Mn1 + Mn2),
//   CRectBeam the singly reinforced φ·Mn (both print the singly reinforced
//   safety factor);
// - the crack width: the older family takes the coefficient from its host
//   (1.08 here), CRectBeam always 1.08; CRectBeam also knows the fixed
//   widths of environments 4 to 8 and a spread width for the spacing rule;
// - the SI Vc coefficient: the older family needs m_bVcCoefHigh exactly 1.
#include <gtest/gtest.h>

#include "beam/DeepBeam.h"
#include "beam/RectBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"

namespace {

using older_beam_test::Sample;

TEST(OlderBeamSideBySide, SinglyReinforcedFlexureShearAndCrack) {
  Sample s(older_beam_sections::MakeSingle);
  CRectBeam rect(&s.data, &s.factor, 0);
  CSingleBeam older(&s.data, &s.factor, &s.select, 0, 0, 0);
  older.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
  ASSERT_TRUE(rect.GetRecordCheck().IsAccepted());
  EXPECT_DOUBLE_EQ(rect.GetEquRebarRate(), older.GetEquRebarRate());
  EXPECT_DOUBLE_EQ(rect.GetMaxRebarRate(), older.GetMaxRebarRate());
  EXPECT_DOUBLE_EQ(rect.GetMinRebarRate(), older.GetMinRebarRate());
  EXPECT_DOUBLE_EQ(rect.GetUseRebarRate(), older.GetUseRebarRate());
  EXPECT_DOUBLE_EQ(rect.GetRebarAreaRequired(), older.GetRebarAreaReq());
  EXPECT_DOUBLE_EQ(rect.GetRebarAreaUse(), older.GetRebarAreaUse());
  EXPECT_DOUBLE_EQ(rect.GetPiMn(), older.GetMomentMn() * older.GetPiFApply());
  EXPECT_EQ(rect.GetCheckRebarRate(), older.CheckRebarRate());
  EXPECT_EQ(rect.IsOkMoment(), older.IsOkMoment());
  EXPECT_DOUBLE_EQ(rect.GetSafeFactorMoment(), older.GetSafeFactorMoment());
  EXPECT_NEAR(rect.GetVc(), older.GetShearVc(), 1e-12);
  EXPECT_NEAR(rect.GetVs(), older.GetShearVs(), 1e-12);
  EXPECT_NEAR(rect.GetVn(), older.GetShearVn(), 1e-12);
  EXPECT_NEAR(rect.GetVsMax(), older.GetShearVsMax(), 1e-12);
  EXPECT_NEAR(rect.GetAvReq(), older.GetShearAvReq(), 1e-12);
  EXPECT_NEAR(rect.GetMinAv(), older.GetShearMinAv(), 1e-12);
  EXPECT_DOUBLE_EQ(rect.GetsMax(), older.GetShearsMax());
  EXPECT_EQ(rect.GetCheckShearForce(), older.CheckShearForce());
  EXPECT_NEAR(rect.GetFs(), older.m_dFs, 1e-9);
  EXPECT_NEAR(rect.GetW(), older.m_dW, 1e-12);
  EXPECT_NEAR(rect.GetWa(), older.m_dWa, 1e-12);
}

TEST(OlderBeamSideBySide, DoublyReinforcedNeutralAxis) {
  Sample s(older_beam_sections::MakeDouble);
  CRectBeam rect(&s.data, &s.factor, 0);
  CDoubleBeam older(&s.data, &s.factor, &s.select, 0, 0, 0);
  EXPECT_DOUBLE_EQ(rect.m_dcDist, older.m_dcDist);
  EXPECT_DOUBLE_EQ(rect.m_dMn1, older.m_dMn1);
  EXPECT_DOUBLE_EQ(rect.m_dMn2, older.m_dMn2);
  EXPECT_DOUBLE_EQ(rect.m_dFsc, older.m_dFsc);
  EXPECT_DOUBLE_EQ(rect.GetMaxRebarRate(), older.GetMaxRebarRate());
  EXPECT_DOUBLE_EQ(rect.GetEquRebarRate(), older.m_dRhoBalanceDouble);
  EXPECT_DOUBLE_EQ(rect.GetSafeFactorMoment(), older.GetSafeFactorMoment());
  EXPECT_NEAR(rect.GetVn(), older.GetShearVn(), 1e-12);
}

TEST(OlderBeamSideBySide, DeepBeamShear) {
  Sample s(older_beam_sections::MakeDeep);
  CRectBeam rect(&s.data, &s.factor, 0);
  CDeepBeam older(&s.data, &s.factor, &s.select, 0, 0, 0);
  ASSERT_TRUE(older.IsDeepSection());
  EXPECT_NEAR(rect.m_dMaxVn, older.m_dMaxVn, 1e-9);
  EXPECT_NEAR(rect.GetVs(), older.GetShearVs(), 1e-9);
  EXPECT_NEAR(rect.GetVn(), older.GetShearVn(), 1e-9);
  EXPECT_DOUBLE_EQ(rect.m_dsMaxDeep, older.m_dsMaxDeep);
  EXPECT_DOUBLE_EQ(rect.m_dshMax, older.m_dshMax);
  EXPECT_NEAR(rect.GetMinAh(), older.m_dMinAh, 1e-12);
  EXPECT_EQ(rect.GetCheckShearForceDeepBeam(), older.CheckShearForce());
}

}  // namespace
