/*
 * Checks CColumnForce in memory: the values of a new case, the slenderness limit and assignment.
 * Per-direction members are arrays of two, and the tests go through both indices so that a mix-up
 * between directions shows.
 */
#include <gtest/gtest.h>

#include "model/ColumnForce.h"

namespace {

TEST(CColumnForce, NewCaseIsZeroWithBothStabilityFlagsSatisfied) {
  const CColumnForce f;
  EXPECT_EQ(f.m_dPu, 0);
  EXPECT_EQ(f.m_dSpare, 0);
  for (int d = 0; d < 2; ++d) {
    for (double v :
         {f.m_dM1ns[d], f.m_dM1s[d], f.m_dM2ns[d], f.m_dM2s[d], f.m_dBetaDBraced[d], f.m_dBetaDSway[d],
          f.m_dVuStorey[d], f.m_dDeltaStorey[d], f.m_dSlenderness[d], f.m_dEMin[d], f.m_dDeltaNs[d], f.m_dDeltaS[d],
          f.m_dCm[d], f.m_dK[d], f.m_dQ[d], f.m_dEI[d], f.m_dPc[d], f.m_dMc[d], f.m_dMuUser[d]}) {
      EXPECT_EQ(v, 0) << "direction " << d;
    }
    for (long b : {f.m_bBraced[d], f.m_bSlender[d], f.m_bDeltaSOver[d], f.m_bKByPsi[d], f.m_bUserMoment[d]}) {
      EXPECT_EQ(b, 0) << "direction " << d;
    }
    EXPECT_EQ(f.m_bOkStability[d], 1);
    EXPECT_FALSE(f.IsNeedCalcPdelta(d));
  }
}

TEST(CColumnForce, SecondOrderAnalysisNeededAboveSlendernessHundred) {
  const struct {
    double dRatio;
    BOOL bNeed;
  } cases[] = {{0, FALSE}, {99.9, FALSE}, {100, FALSE}, {100.000001, TRUE}, {250, TRUE}, {-300, FALSE}};
  // The limit is strict and the sign counts: 100 asks for no analysis, 100.000001 does, and -300
  // does not.
  for (const auto& c : cases) {
    for (int d = 0; d < 2; ++d) {
      CColumnForce f;
      f.m_dSlenderness[d] = c.dRatio;
      EXPECT_EQ(f.IsNeedCalcPdelta(d), c.bNeed) << c.dRatio << " direction " << d;
      // The other direction still has its initial ratio of 0, so it must not react to the value
      // just set.
      EXPECT_FALSE(f.IsNeedCalcPdelta(1 - d)) << "the other direction";
    }
  }
}

TEST(CColumnForce, AssignmentCarriesTheLastResults) {
  CColumnForce src;
  src.m_dPu = 120;
  src.m_dM2ns[1] = 14;
  src.m_bBraced[0] = 1;
  src.m_bOkStability[1] = 0;
  src.m_bUserMoment[1] = 1;
  src.m_dSlenderness[0] = 42.5;
  src.m_dDeltaS[1] = 1.3;
  src.m_dMc[0] = 17.25;
  src.m_dMuUser[1] = 9;
  src.m_dSpare = -4;

  CColumnForce dst;
  // src has 0 here. The 777 must be gone after the assignment, which shows that zeros are copied
  // too and not just the members that were set.
  dst.m_dPc[0] = 777;
  dst = src;
  EXPECT_EQ(dst.m_dPu, 120);
  EXPECT_EQ(dst.m_dM2ns[1], 14);
  EXPECT_EQ(dst.m_bBraced[0], 1);
  EXPECT_EQ(dst.m_bOkStability[1], 0);
  EXPECT_EQ(dst.m_bUserMoment[1], 1);
  EXPECT_EQ(dst.m_dSlenderness[0], 42.5);
  EXPECT_EQ(dst.m_dDeltaS[1], 1.3);
  EXPECT_EQ(dst.m_dMc[0], 17.25);
  EXPECT_EQ(dst.m_dMuUser[1], 9);
  EXPECT_EQ(dst.m_dSpare, -4);
  EXPECT_EQ(dst.m_dPc[0], 0);
}

}  // namespace
