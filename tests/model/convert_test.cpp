#include <gtest/gtest.h>

#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"

namespace {

CFactor MakeFactor() {
  CFactor f;
  f.m_dFy = 4000, f.m_dFck = 270, f.m_dEs = 2040000, f.m_dEc = 250000;
  f.m_dPiC = 0.7, f.m_dPiF = 0.85, f.m_dPiV = 0.8;
  return f;
}

// Slot k of each bar array holds a value that names the array and the slot.
void FillSlots(CConcData& old) {
  for (int k = 0; k < 10; ++k) {
    old.m_dDiaT[k] = 100 + k, old.m_dDistT[k] = 110 + k, old.m_dEaT[k] = 120 + k;
    old.m_dDiaC[k] = 130 + k, old.m_dDistC[k] = 140 + k, old.m_dEaC[k] = 150 + k;
  }
}

void FillCommon(CConcData& old) {
  old.m_strTitle = "P1";
  old.m_dB = 50, old.m_dH = 60, old.m_dHaunch = 12, old.m_dOuterDepth = 30, old.m_dLength = 6;
  old.m_dMu = 25, old.m_dVu = 14, old.m_dPu = 300, old.m_dMomentService = 18, old.m_dShearService = 7;
  old.m_dM1 = 3, old.m_dM2 = 4, old.m_dBetaD = 0.5, old.m_dDelta0 = 0.02;
  old.m_dDiaWebH = 13, old.m_dEaWebH = 4, old.m_dCtcWebH = 20;
  old.m_dDiaStirrup = 10, old.m_dEaStirrup = 2, old.m_dCtcStirrup = 15;
  old.m_dDiaTie = 13, old.m_dEaTie = 3, old.m_dLayerTie = 2;
  old.m_dLu = 4.5, old.m_dK = 1.2;
  old.m_bCheckMinShear = 1, old.m_nTypeCrackEnv = 2, old.m_bCheckStirrupSpacing = 0, old.m_bCheckSpacingMinShear = 1;
  old.m_bSpiral = 1, old.m_bCmOne = 1, old.m_bVcCoefHigh = 1;
  for (int i = 0; i < 3; ++i) {
    old.m_dLayerExtra1[i] = 1 + i, old.m_dLayerExtra2[i] = 4 + i;
    old.m_dLayerExtra3[i] = 7 + i, old.m_dLayerExtra4[i] = 10 + i;
  }
  old.m_nTypeUnit = UNIT_SI, old.m_nDesignCode = 1, old.m_nSpare = 99;
  FillSlots(old);
}

TEST(ConvertConcDataToBasic, CommonMembers) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_BEAM_2;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.m_dWc = 2.5, r.m_dHollowB = 7, r.m_dHollowR = 8, r.m_dR = 9, r.m_bCheckCrack = 0, r.m_nTypeDeltaS = 2;
  r.m_bSlenderness = 1, r.m_dSpare = 4;
  r.m_arrPointLoad.Add(CDPoint(1, 1));
  r.m_arrStrUser.Add("x");
  r.ConvertConcDataToBasic(&old, &factor);

  EXPECT_EQ(r.m_nTypeMember, MEMBER_BEAM_2);
  EXPECT_EQ(r.m_bNativeData, 0);
  EXPECT_STREQ(r.m_strTitle, "P1");
  EXPECT_EQ(r.m_dB, 500);
  EXPECT_EQ(r.m_dH, 600);
  EXPECT_EQ(r.m_dChamferH, 0);
  EXPECT_EQ(r.m_dChamferB, 0);
  EXPECT_EQ(r.m_dHollowH, 300);
  EXPECT_EQ(r.m_dHaunch, 120);
  EXPECT_EQ(r.m_dLength, 6000);  // span, m to mm
  EXPECT_EQ(r.m_dFy, 4000);
  EXPECT_EQ(r.m_dFck, 270);
  EXPECT_EQ(r.m_dEs, 2040000);
  EXPECT_EQ(r.m_dEc, 250000);
  EXPECT_EQ(r.m_dPiC, 0.7);
  EXPECT_EQ(r.m_dPiF, 0.85);
  EXPECT_EQ(r.m_dPiV, 0.8);
  EXPECT_EQ(r.m_dMu, 25);
  EXPECT_EQ(r.m_dMux, 25);
  EXPECT_EQ(r.m_dMuy, 0);
  EXPECT_EQ(r.m_dPu, 300);
  EXPECT_EQ(r.m_dVu, 14);
  EXPECT_EQ(r.m_dMomentService, 18);
  EXPECT_EQ(r.m_dShearService, 7);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.m_dLayerExtra1[i], 1 + i);
    EXPECT_EQ(r.m_dLayerExtra4[i], 10 + i);
  }
  EXPECT_EQ(r.m_dDiaWebH, 13);
  EXPECT_EQ(r.m_dEaWebH, 4);
  EXPECT_EQ(r.m_dDiaStirrup, 10);
  EXPECT_EQ(r.m_dEaStirrup, 2);
  EXPECT_EQ(r.m_dDiaTie, 0);  // a corbel's only
  EXPECT_EQ(r.m_bCheckMinShear, 1);
  EXPECT_EQ(r.m_nTypeCrackEnv, 2);
  EXPECT_EQ(r.m_bCheckStirrupSpacing, 0);
  EXPECT_EQ(r.m_bCheckSpacingMinShear, 1);
  EXPECT_EQ(r.m_bSpiral, 1);
  EXPECT_EQ(r.m_bCmOne, 1);
  EXPECT_EQ(r.m_bVcCoefHigh, 1);
  EXPECT_EQ(r.m_bSlenderness, 0);
  EXPECT_EQ(r.m_dKBraced, 1.2);
  EXPECT_EQ(r.m_dKSway, 1.2);
  EXPECT_EQ(r.m_dLu, 4.5);
  EXPECT_EQ(r.m_dLc, 4.5);
  EXPECT_EQ(r.m_nTypeSway, SWAY_UNBRACED);
  EXPECT_EQ(r.m_arrPointLoad.GetSize(), 0);
  EXPECT_EQ(r.m_arrStrUser.GetSize(), 0);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 0);
  // Not written: the record's own values stay.
  EXPECT_EQ(r.m_nTypeUnit, 0);
  EXPECT_EQ(r.m_nDesignCode, 0);
  EXPECT_EQ(r.m_dWc, 2.5);
  EXPECT_EQ(r.m_dHollowB, 7);
  EXPECT_EQ(r.m_dHollowR, 8);
  EXPECT_EQ(r.m_dR, 9);
  EXPECT_EQ(r.m_bCheckCrack, 0);
  EXPECT_EQ(r.m_nTypeDeltaS, 2);
  EXPECT_EQ(r.m_dSpare, 4);
  EXPECT_EQ(r.m_nSpare, 0);
  EXPECT_STREQ(r.m_strUnitForce, "tonf");

  old.m_bBraced = 1;
  old.m_bVcCoefHigh = 2;  // only the value 1 selects the high coefficient
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_nTypeSway, SWAY_BRACED);
  EXPECT_EQ(r.m_bVcCoefHigh, 0);
}

TEST(ConvertConcDataToBasic, BeamSlotsBecomeSetsOfThreeLayers) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_BEAM_1;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.m_dDiaT1[i], 100 + 2 * i);
    EXPECT_EQ(r.m_dDistT1[i], (110 + 2 * i) * 10);
    EXPECT_EQ(r.m_dEaT1[i], 120 + 2 * i);
    EXPECT_EQ(r.m_dDiaT2[i], 101 + 2 * i);
    EXPECT_EQ(r.m_dDistT2[i], (111 + 2 * i) * 10);
    EXPECT_EQ(r.m_dEaT2[i], 121 + 2 * i);
    EXPECT_EQ(r.m_dDiaC1[i], 130 + 2 * i);
    EXPECT_EQ(r.m_dDistC1[i], (140 + 2 * i) * 10);
    EXPECT_EQ(r.m_dEaC1[i], 150 + 2 * i);
    EXPECT_EQ(r.m_dDiaC2[i], 131 + 2 * i);
    EXPECT_EQ(r.m_dDistC2[i], (141 + 2 * i) * 10);
    EXPECT_EQ(r.m_dEaC2[i], 151 + 2 * i);
    EXPECT_EQ(r.m_dEaOuterSide[i], 0);
    EXPECT_EQ(r.m_dEaOuterArc[i], 0);
  }
  // The beam checks read these spacings in mm already.
  EXPECT_EQ(r.m_dCtcStirrup, 15);
  EXPECT_EQ(r.m_dCtcWebH, 20);
}

TEST(ConvertConcDataToBasic, SpacingsOfTheOtherKindsGoFromCmToMm) {
  for (long nKind : {DATA_WALL, DATA_COLUMN_RECT, DATA_COLUMN_CIRCLE, DATA_CORBEL, DATA_OTHER_7, DATA_CORNER}) {
    CConcData old;
    FillCommon(old);
    old.m_nTypeMember = nKind;
    CFactor factor = MakeFactor();
    CConcBasic r;
    r.ConvertConcDataToBasic(&old, &factor);
    EXPECT_EQ(r.m_dCtcStirrup, 150) << nKind;
    EXPECT_EQ(r.m_dCtcWebH, 200) << nKind;
  }
}

TEST(ConvertConcDataToBasic, CircularColumn) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_COLUMN_CIRCLE;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_nTypeMember, MEMBER_COLUMN_CIRCLE);
  EXPECT_EQ(r.m_dR, 300);  // diameter 60 cm
  EXPECT_EQ(r.m_dB, 0);
  EXPECT_EQ(r.m_dH, 0);
  EXPECT_EQ(r.m_dLength, 4500);  // the column length, m to mm
  EXPECT_EQ(r.m_dLu, 4.5);
  EXPECT_EQ(r.m_dLc, 4.5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.m_dDiaT1[i], 100 + i);
    EXPECT_EQ(r.m_dDistT1[i], (110 + i) * 10);
    EXPECT_EQ(r.m_dEaOuterArc[i], 120 + i);
    EXPECT_EQ(r.m_dEaT1[i], 0);
    EXPECT_EQ(r.m_dEaOuterSide[i], 0);
    EXPECT_EQ(r.m_dDiaC1[i], 0);
    EXPECT_EQ(r.m_dDiaT2[i], 0);
  }
  ASSERT_EQ(r.m_arrColumnForce.GetSize(), 1);
  const CColumnForce& f = *r.m_arrColumnForce[0];
  EXPECT_EQ(f.m_dPu, 300);
  EXPECT_EQ(f.m_dM2ns[0], 25);
  EXPECT_EQ(f.m_dVuStorey[0], 14);
  EXPECT_EQ(f.m_dM2ns[1], 0);
  EXPECT_EQ(f.m_dM1ns[0], 0);  // M1 of the older record is not read
  EXPECT_EQ(f.m_dBetaDBraced[0], 0);
  EXPECT_EQ(f.m_bOkStability[1], 1);
}

TEST(ConvertConcDataToBasic, RectangularColumnCountsTheCornerBarsOnTheSides) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_COLUMN_RECT;
  old.m_dEaC[0] = 3, old.m_dEaC[1] = 0, old.m_dEaC[2] = -1;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_nTypeMember, MEMBER_COLUMN_RECT);
  EXPECT_EQ(r.m_dB, 500);
  EXPECT_EQ(r.m_dH, 600);
  EXPECT_EQ(r.m_dR, 0);
  EXPECT_EQ(r.m_dLength, 4500);
  EXPECT_EQ(r.m_dEaOuterSide[0], 5);
  EXPECT_EQ(r.m_dEaOuterSide[1], 0);
  EXPECT_EQ(r.m_dEaOuterSide[2], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.m_dDiaT1[i], 100 + i);
    EXPECT_EQ(r.m_dDistT1[i], (110 + i) * 10);
    EXPECT_EQ(r.m_dEaT1[i], 120 + i);
    EXPECT_EQ(r.m_dEaOuterArc[i], 0);
    EXPECT_EQ(r.m_dDiaC1[i], 0);
  }
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 1);

  // Converting into a record that already holds a case appends one.
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 2);
}

TEST(ConvertConcDataToBasic, CorbelIsRenumberedAndKeepsItsTies) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_CORBEL;
  old.m_dLength = 35;  // shear span, cm
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_nTypeMember, MEMBER_CORBEL);
  EXPECT_EQ(r.m_dMu, 0);
  EXPECT_EQ(r.m_dMux, 25);
  EXPECT_EQ(r.m_dLength, 350);
  EXPECT_EQ(r.m_dHollowH, 300);  // depth of the outer end
  EXPECT_EQ(r.m_dDiaTie, 13);
  EXPECT_EQ(r.m_dEaTie, 3);
  EXPECT_EQ(r.m_dLayerTie, 2);
  EXPECT_EQ(r.m_dDiaT1[1], 102);
  EXPECT_EQ(r.m_dEaT2[2], 125);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 0);
}

TEST(ConvertConcDataToBasic, FrameCornerTakesThicknessesAndHaunchLegs) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_CORNER;
  old.m_dB = 80;           // thickness a
  old.m_dHaunch = 90;      // thickness b
  old.m_dOuterDepth = 30;  // haunch leg Ha
  old.m_dH = 40;           // haunch leg Hb
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_nTypeMember, MEMBER_CORNER);
  EXPECT_EQ(r.m_dB, 800);
  EXPECT_EQ(r.m_dH, 900);
  EXPECT_EQ(r.m_dChamferH, 300);
  EXPECT_EQ(r.m_dChamferB, 400);
  EXPECT_EQ(r.m_dHaunch, 900);
  EXPECT_EQ(r.m_dHollowH, 300);
  EXPECT_EQ(r.m_dMu, 25);
  EXPECT_EQ(r.m_dLength, 6000);
  EXPECT_EQ(r.m_dDiaC1[0], 130);  // corner bars
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 0);
}

}  // namespace
