// Automatic bar selection of CRectBeam: every layout it returns passes the
// check it was chosen by, the host's record receives exactly the bars of
// that layout, and when nothing passes the record stays as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"

namespace {

using namespace beam_sections;

// MakeSingly with the distances of every set the selection may fill.
void MakeSelectable(CConcBasic& r) {
  MakeSingly(r);
  r.m_dDistT2[0] = 60;
  r.m_dDistT1[1] = 120;
  r.m_dDistT2[1] = 120;
}

bool SameTensionRows(const CConcBasic& a, const CConcBasic& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.m_dDiaT1[i] != b.m_dDiaT1[i] || a.m_dEaT1[i] != b.m_dEaT1[i] || a.m_dDiaT2[i] != b.m_dDiaT2[i] ||
        a.m_dEaT2[i] != b.m_dEaT2[i])
      return false;
  }
  return true;
}

// The three conditions of the selection, from a fresh check.
bool Passes(CConcBasic& r, double dSafePercent) {
  CRectBeam beam(&r, FALSE);
  const long nRate = beam.GetCheckRebarRate();
  return beam.GetRecordCheck().IsAccepted() && beam.GetSafeFactorMoment() >= dSafePercent / 100 &&
         (nRate == 0 || nRate == 1) && beam.GetW() <= beam.GetWa();
}

TEST(RectBeamOptimize, EveryLayoutReturnedPasses) {
  int nFound = 0, nNone = 0;
  for (int alternate = 0; alternate < 2; ++alternate) {
    for (int addLayer = 0; addLayer < 2; ++addLayer) {
      for (double Mu = 5; Mu <= 150; Mu += 5) {
        for (double Ms = 0; Ms <= Mu; Ms += Mu / 2) {
          CConcBasic r, before;
          MakeSelectable(r);
          r.m_dMu = Mu;
          r.m_dMomentService = Ms;
          before = r;
          CRectBeam host(&r, FALSE);
          const BOOL bFound = host.OptimizeBeam(&r, 100, 110, 32, 13, addLayer, alternate, FALSE);
          if (bFound) {
            ++nFound;
            EXPECT_TRUE(Passes(r, 110)) << Mu << " " << Ms << " " << alternate << addLayer;
            // Layer 0 holds both sets at b/ctc = 4 bars; layer 2 stays empty.
            EXPECT_EQ(r.m_dEaT1[0], 4);
            EXPECT_EQ(r.m_dEaT2[0], 4);
            EXPECT_EQ(r.m_dDiaT1[2] + r.m_dEaT1[2] + r.m_dDiaT2[2] + r.m_dEaT2[2], 0);
            if (!alternate) {
              EXPECT_EQ(r.m_dDiaT1[0], r.m_dDiaT2[0]);
            }
            if (!addLayer) {
              EXPECT_EQ(r.m_dDiaT1[1] + r.m_dEaT1[1], 0);
            }
          } else {
            ++nNone;
            EXPECT_TRUE(SameTensionRows(r, before)) << Mu;
          }
          EXPECT_GT(host.GetCountTrial(), 0);
        }
      }
    }
  }
  EXPECT_GT(nFound, 100);
  EXPECT_GT(nNone, 0);
}

TEST(RectBeamOptimize, StartingLayoutThatPasses) {
  CConcBasic r;
  MakeSelectable(r);
  r.m_dMu = 5;
  r.m_dMomentService = 0;
  r.m_dEaT1[1] = 3;  // the host's second layer is cleared
  r.m_dDiaT1[1] = 22;
  CRectBeam host(&r, FALSE);
  EXPECT_TRUE(host.OptimizeBeam(&r, 125, 100, 25, 13, TRUE, FALSE, FALSE));
  EXPECT_EQ(host.GetCountTrial(), 1);
  EXPECT_EQ(r.m_dDiaT1[0], 13);
  EXPECT_EQ(r.m_dDiaT2[0], 13);
  EXPECT_EQ(r.m_dEaT1[0], 3.2);  // 400/125, not rounded
  EXPECT_EQ(r.m_dEaT2[0], 3.2);
  EXPECT_EQ(r.m_dDiaT1[1], 0);
  EXPECT_EQ(r.m_dEaT1[1], 0);
  // Distances, compression bars and everything else as the host set them.
  EXPECT_EQ(r.m_dDistT1[0], 60);
  EXPECT_EQ(r.m_dDistT1[1], 120);
}

// The first stage of the alternating order: set 1 grows first. With 4 + 4
// bars at 60 mm, φMn = 0.85·As·fy·(d − a/2): (19, 19) 45.50 tonf·m,
// (22, 19) 52.58, (22, 22) 59.39.
TEST(RectBeamOptimize, AlternatingOrderGrowsSetOneFirst) {
  CConcBasic r;
  MakeSelectable(r);
  r.m_dMomentService = 0;
  r.m_dMu = 50;
  CRectBeam host(&r, FALSE);
  ASSERT_TRUE(host.OptimizeBeam(&r, 100, 100, 32, 13, FALSE, TRUE, FALSE));
  EXPECT_EQ(r.m_dDiaT1[0], 22);
  EXPECT_EQ(r.m_dDiaT2[0], 19);
  // (13, 13), (16, 13), (16, 16), (19, 16), (19, 19), (22, 19).
  EXPECT_EQ(host.GetCountTrial(), 6);
}

// No layout passes: with bAddLayer 0 the trials are the diameters from
// dDiaMin to dDiaMax once each (the closing trial repeats the last layout),
// and the record keeps the host's bars.
TEST(RectBeamOptimize, NothingFitsLeavesTheRecord) {
  CConcBasic r, before;
  MakeSelectable(r);
  r.m_dMu = 500;
  before = r;
  CRectBeam host(&r, FALSE);
  EXPECT_FALSE(host.OptimizeBeam(&r, 100, 100, 25, 13, FALSE, FALSE, FALSE));
  EXPECT_EQ(host.GetCountTrial(), 5);  // 13, 16, 19, 22, 25
  EXPECT_TRUE(SameTensionRows(r, before));
  // With a second layer: 5 more diameters, two layouts each.
  EXPECT_FALSE(host.OptimizeBeam(&r, 100, 100, 25, 13, TRUE, FALSE, FALSE));
  EXPECT_EQ(host.GetCountTrial(), 5 + 2 * 5);
  EXPECT_TRUE(SameTensionRows(r, before));
  // A starting ratio above ρmax never passes: 8 D25 in 200 give
  // ρ = 40.536/(20·64) = 0.0317 > 0.0195.
  r.m_dMu = 30;
  r.m_dB = 200;
  EXPECT_FALSE(host.OptimizeBeam(&r, 50, 100, 25, 25, FALSE, FALSE, FALSE));
  EXPECT_EQ(host.GetCountTrial(), 1);
}

TEST(RectBeamOptimize, ArgumentsThatGiveNoSearch) {
  struct Case {
    double ctc, diaMax, diaMin;
  };
  const Case cases[] = {
      {100, 20, 13}, {100, 32, 20}, {100, 13, 32}, {0, 32, 13}, {-100, 32, 13}, {NAN, 32, 13},
  };
  for (const Case& k : cases) {
    CConcBasic r, before;
    MakeSelectable(r);
    before = r;
    CRectBeam host(&r, FALSE);
    EXPECT_FALSE(host.OptimizeBeam(&r, k.ctc, 100, k.diaMax, k.diaMin, TRUE, TRUE, FALSE));
    EXPECT_EQ(host.GetCountTrial(), 0);
    EXPECT_TRUE(SameTensionRows(r, before));
  }
  CRectBeam host(nullptr, FALSE);
  EXPECT_FALSE(host.OptimizeBeam(nullptr, 100, 100, 32, 13, TRUE, TRUE, FALSE));
}

}  // namespace
