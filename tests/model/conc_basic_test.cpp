/*
 * Checks the concrete member record CConcBasic: its defaults, unit labels, bar areas and
 * centroids, steel stress, member classification, layer clearing, factor transfer and assignment.
 * Each test builds records of its own, writes their public members directly and then asks one or a
 * few methods for a result, so the tests share nothing but the constant label tables and two
 * helpers. The results build on each other: a bar area lookup feeds the layer sums, these give the
 * centroid and the validity check, and the tension centroid gives the effective depth of the deep
 * beam test. Labels and the bar table are derived state with setters of their own. The assignment
 * test compares stored bytes, so it also relies on the archive form of the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "ByteFixture.h"
#include "model/ConcBasic.h"
#include "model/Factor.h"

namespace {

// Both tables below fill this struct by position, so a label added or moved here must be added or
// moved in each of them as well. All members are plain strings, and the compiler would accept a
// wrong order.
struct Labels {
  const char* forceSmall;
  const char* force;
  const char* momentSmall;
  const char* moment;
  const char* length;
  const char* area;
  const char* stress;
  const char* pressure;
  const char* density;
  const char* lineLoad;
  const char* surfaceLoad;
  const char* density2;
};

// Density and density2 carry the same text within each table, here "kgf/m³" twice, though the
// record keeps them as two separate strings.
const Labels kKgfLabels = {"kgf",     "tonf",   "kgf.m",  "tonf.m", "cm",      "cm²",
                           "kgf/cm²", "kgf/m²", "kgf/m³", "tonf/m", "tonf/m²", "kgf/m³"};
const Labels kSILabels = {"N", "kN", "N.m", "kN.m", "mm", "mm²", "MPa", "N/m²", "kN/m³", "kN/m", "kN/m²", "kN/m³"};

// Compares text, not pointers, and uses EXPECT so that one wrong label does not hide the others.
// Failures are reported at the lines in here; the test name tells which test made the call.
void ExpectLabels(const CConcBasic& r, const Labels& l) {
  EXPECT_STREQ(r.m_strUnitForceSmall, l.forceSmall);
  EXPECT_STREQ(r.m_strUnitForce, l.force);
  EXPECT_STREQ(r.m_strUnitMomentSmall, l.momentSmall);
  EXPECT_STREQ(r.m_strUnitMoment, l.moment);
  EXPECT_STREQ(r.m_strUnitLength, l.length);
  EXPECT_STREQ(r.m_strUnitArea, l.area);
  EXPECT_STREQ(r.m_strUnitStress, l.stress);
  EXPECT_STREQ(r.m_strUnitPressure, l.pressure);
  EXPECT_STREQ(r.m_strUnitDensity, l.density);
  EXPECT_STREQ(r.m_strUnitLineLoad, l.lineLoad);
  EXPECT_STREQ(r.m_strUnitSurfaceLoad, l.surfaceLoad);
  EXPECT_STREQ(r.m_strUnitDensity2, l.density2);
}

// The record is const and comes straight from the default constructor, so exact comparison of
// doubles is right: no arithmetic lies between the stored defaults and the literals.
TEST(CConcBasic, Defaults) {
  const CConcBasic r;
  EXPECT_EQ(r.m_nDesignCode, 0);
  EXPECT_EQ(r.m_nTypeUnit, 0);
  // -1 is no member kind: with it each of the kind predicates answers no, and the record is not
  // valid until a kind is set.
  EXPECT_EQ(r.m_nTypeMember, -1);
  EXPECT_EQ(r.m_bNativeData, 1);
  EXPECT_TRUE(r.m_strTitle.IsEmpty());
  EXPECT_EQ(r.m_dFy, 3000);
  EXPECT_EQ(r.m_dFck, 240);
  EXPECT_EQ(r.m_dEs, 2000000);
  // 4270 x 2.35^1.5 x sqrt(240) = 238306.17 kgf/cm², rounded to a whole number.
  EXPECT_EQ(r.m_dEc, 238306);
  EXPECT_EQ(r.m_dWc, 2.35);
  EXPECT_EQ(r.m_dPiC, 0.70);
  EXPECT_EQ(r.m_dPiF, 0.85);
  EXPECT_EQ(r.m_dPiV, 0.80);
  for (double v : {r.m_dB,
                   r.m_dH,
                   r.m_dR,
                   r.m_dChamferH,
                   r.m_dChamferB,
                   r.m_dHollowB,
                   r.m_dHollowH,
                   r.m_dHollowR,
                   r.m_dHollowChamferH,
                   r.m_dHollowChamferB,
                   r.m_dHaunch,
                   r.m_dLength,
                   r.m_dMu,
                   r.m_dMomentService,
                   r.m_dMux,
                   r.m_dMuy,
                   r.m_dPu,
                   r.m_dVu,
                   r.m_dShearService,
                   r.m_dDiaWebH,
                   r.m_dEaWebH,
                   r.m_dCtcWebH,
                   r.m_dDiaStirrup,
                   r.m_dEaStirrup,
                   r.m_dCtcStirrup,
                   r.m_dDiaTie,
                   r.m_dEaTie,
                   r.m_dLayerTie,
                   r.m_dLu,
                   r.m_dLc,
                   r.m_dKBraced,
                   r.m_dKSway,
                   r.m_dInertiaBeam,
                   r.m_dInertiaFooting,
                   r.m_dColumnCount,
                   r.m_dSpanBeam,
                   r.m_dSpare}) {
    EXPECT_EQ(v, 0);
  }
  for (int i = 0; i < 3; ++i) {
    // Twenty rows of three layers, sixty values in all. The same twenty rows return in the layer
    // clearing test and in FillCopiedMembers, so a new per-layer row belongs in all three lists.
    for (double v :
         {r.m_dDiaT1[i], r.m_dDistT1[i],      r.m_dEaT1[i],        r.m_dEaOuterSide[i], r.m_dEaOuterArc[i],
          r.m_dDiaC1[i], r.m_dDistC1[i],      r.m_dEaC1[i],        r.m_dEaInnerSide[i], r.m_dEaInnerArc[i],
          r.m_dDiaT2[i], r.m_dDistT2[i],      r.m_dEaT2[i],        r.m_dDiaC2[i],       r.m_dDistC2[i],
          r.m_dEaC2[i],  r.m_dLayerExtra1[i], r.m_dLayerExtra2[i], r.m_dLayerExtra3[i], r.m_dLayerExtra4[i]}) {
      EXPECT_EQ(v, 0) << "layer " << i;
    }
  }
  // These four switches start on, which is why they are kept out of the zero list that follows.
  EXPECT_EQ(r.m_bCheckStirrupSpacing, 1);
  EXPECT_EQ(r.m_bCheckCrack, 1);
  EXPECT_EQ(r.m_bKByPsi, 1);
  EXPECT_EQ(r.m_bCheckRebarRate, 1);
  // A braced list in a range-for needs a single element type, so the members that are not long are
  // cast to it.
  for (long v : {static_cast<long>(r.m_nTypeRebarCentroid), static_cast<long>(r.m_bCheckMinShear),
                 static_cast<long>(r.m_bCheckSpacingMinShear), static_cast<long>(r.m_bVcCoefHigh),
                 static_cast<long>(r.m_bSpiral), r.m_nTypeCrackEnv, static_cast<long>(r.m_bCornerHalfMain),
                 r.m_nTypeCornerPos, r.m_nTypeSway, r.m_nTypeDeltaS, static_cast<long>(r.m_bCmOne),
                 static_cast<long>(r.m_bSlenderness), r.m_nSpare}) {
    EXPECT_EQ(v, 0);
  }
  // An empty m_arrDiaArea has a meaning of its own: area lookups then use the built-in bar table.
  // Both point arrays must also keep their growth step of 16.
  EXPECT_EQ(r.m_arrPointLoad.GetSize(), 0);
  EXPECT_EQ(r.m_arrPointLoad.GetGrowBy(), 16);
  EXPECT_EQ(r.m_arrDiaArea.GetSize(), 0);
  EXPECT_EQ(r.m_arrDiaArea.GetGrowBy(), 16);
  EXPECT_EQ(r.m_arrStrUser.GetSize(), 0);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 0);
  ExpectLabels(r, kKgfLabels);
  EXPECT_FALSE(r.IsSI());
}

TEST(CConcBasic, UnitLabelsFollowTheUnitWord) {
  // "kgf/cm²" ends in the double-byte superscript two, A9 F7.
  EXPECT_EQ(std::string(CConcBasic().m_strUnitStress), std::string("kgf/cm\xA9\xF7"));

  // The unit comes first and the design code second. Giving the unit alone leaves the code at 0.
  const CConcBasic si(UNIT_SI);
  EXPECT_EQ(si.m_nTypeUnit, 1);
  EXPECT_EQ(si.m_nDesignCode, 0);
  EXPECT_TRUE(si.IsSI());
  ExpectLabels(si, kSILabels);

  // The labels depend on the unit only; the revised design code must not change any of them.
  const CConcBasic revised(UNIT_SI, DESIGN_CODE_REVISED);
  EXPECT_EQ(revised.m_nDesignCode, 1);
  ExpectLabels(revised, kSILabels);

  CConcBasic r;
  // Writing the unit member directly changes what IsSI and the formulas see, but not the twelve
  // strings. Whoever sets it this way has to call SetStringUnitType afterwards, in either
  // direction.
  r.m_nTypeUnit = UNIT_SI;
  ExpectLabels(r, kKgfLabels);  // until they are rebuilt
  r.SetStringUnitType();
  ExpectLabels(r, kSILabels);
  r.m_nTypeUnit = UNIT_KGF;
  r.SetStringUnitType();
  ExpectLabels(r, kKgfLabels);
}

TEST(CConcBasic, BuiltInBarAreaTable) {
  // The expected areas are in cm² per bar, keyed by nominal diameter in mm. The lookup multiplies
  // the table value by the count, so four D25 bars give 4 x 5.067 = 20.268, and a count of zero
  // gives 0.
  const struct {
    double dDia;
    double dArea;
  } table[] = {{6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
               {29, 6.424}, {32, 7.942},  {35, 9.566}, {38, 11.40}, {41, 13.40}, {51, 20.07}};
  const CConcBasic r;
  for (const auto& b : table) {
    EXPECT_EQ(r.GetAreaRebar(b.dDia, 1), b.dArea) << "D" << b.dDia;
    EXPECT_EQ(r.GetAreaRebar(b.dDia, 4), b.dArea * 4) << "D" << b.dDia;
    EXPECT_EQ(r.GetAreaRebar(b.dDia, 0), 0);
  }
  // Only a listed diameter matches. There is no interpolation (24 lies between 22 and 25), no
  // rounding (25.000001 fails) and no use of the sign, and a miss is reported as area 0, not as an
  // error.
  for (double dDia : {0.0, 8.0, 24.0, 25.4, 25.000001, 57.0, -25.0}) EXPECT_EQ(r.GetAreaRebar(dDia, 4), 0) << dDia;
}

TEST(CConcBasic, UserBarTableReplacesTheBuiltInOne) {
  CConcBasic r;
  CDPointArray user;
  // The lookup takes the first entry that matches, so two D25 bars give 2 x 5.0 = 10.0 and the 9.9
  // stays unused.
  user.Add(CDPoint(25, 5.0));
  user.Add(CDPoint(29, 6.5));
  user.Add(CDPoint(25, 9.9));  // a later duplicate is never reached
  r.SetDiaArea(user);
  EXPECT_EQ(r.GetAreaRebar(25, 2), 10.0);
  EXPECT_EQ(r.GetAreaRebar(29, 1), 6.5);
  EXPECT_EQ(r.GetAreaRebar(22, 2), 0);  // in the built-in table only

  // A second call replaces the whole user table. D25, known to the first user table and to the
  // built-in one, now gives 0, because a user table that has entries is not completed from either.
  CDPointArray one;
  one.Add(CDPoint(22, 3.9));
  r.SetDiaArea(one);
  ASSERT_EQ(r.m_arrDiaArea.GetSize(), 1);
  EXPECT_EQ(r.GetAreaRebar(25, 1), 0);
  EXPECT_EQ(r.GetAreaRebar(22, 1), 3.9);
  one.GetPtr(0)->y = 1;  // the record holds its own copy
  EXPECT_EQ(r.GetAreaRebar(22, 1), 3.9);

  // Passing an empty array is the way back to the built-in table, so D22 has its 3.871 again in
  // place of the user's 3.9.
  r.SetDiaArea(CDPointArray());
  EXPECT_EQ(r.GetAreaRebar(22, 1), 3.871);
}

// Index -1 sums all three layers and 0 to 2 pick one. Within a layer, set 1 and set 2 are added.
// The centroid is the sum of area times distance divided by the total area, over all layers.
TEST(CConcBasic, LayerAreasAndCentroids) {
  CConcBasic r;
  r.m_dDiaT1[0] = 25, r.m_dEaT1[0] = 4, r.m_dDistT1[0] = 60;
  r.m_dDiaT2[0] = 22, r.m_dEaT2[0] = 2, r.m_dDistT2[0] = 120;
  // The column groups and the extra rows do not enter the sums.
  r.m_dEaOuterSide[0] = 7, r.m_dEaOuterArc[0] = 7, r.m_dEaInnerSide[1] = 7, r.m_dEaInnerArc[1] = 7;
  // If an outer group were counted at the D25 of its layer, its 7 bars would add 35.469 cm² to
  // this sum.
  EXPECT_DOUBLE_EQ(r.GetRebarAreaTension(-1), 28.01);  // 4 x 5.067 + 2 x 3.871
  EXPECT_DOUBLE_EQ(r.GetRebarAreaTension(0), 28.01);
  EXPECT_EQ(r.GetRebarAreaTension(1), 0);
  EXPECT_EQ(r.GetRebarAreaTension(2), 0);
  // (20.268 x 60 + 7.742 x 120) / 28.01
  EXPECT_NEAR(r.GetRebarDistTension(), 76.584077115, 1e-9);
  // With no compression bars the centroid is 0; the division by a total area of zero has to be
  // avoided.
  EXPECT_EQ(r.GetRebarAreaCompression(-1), 0);
  EXPECT_EQ(r.GetRebarDistCompression(), 0);

  // The two sets sit in different layers, so the total has to cross both. The areas are 5.958 and
  // 2.534, together 8.492, and the centroid is 576.64 / 8.492, about 67.9 mm.
  r.m_dDiaC1[0] = 16, r.m_dEaC1[0] = 3, r.m_dDistC1[0] = 50;
  r.m_dDiaC2[2] = 13, r.m_dEaC2[2] = 2, r.m_dDistC2[2] = 110;
  EXPECT_DOUBLE_EQ(r.GetRebarAreaCompression(-1), 3 * 1.986 + 2 * 1.267);
  EXPECT_DOUBLE_EQ(r.GetRebarAreaCompression(2), 2 * 1.267);
  EXPECT_EQ(r.GetRebarAreaCompression(1), 0);
  EXPECT_NEAR(r.GetRebarDistCompression(), (5.958 * 50 + 2.534 * 110) / 8.492, 1e-9);

  // A diameter in no table leaves its bars out of both the area and the centroid.
  r.m_dDiaT1[1] = 24, r.m_dEaT1[1] = 10, r.m_dDistT1[1] = 500;
  EXPECT_DOUBLE_EQ(r.GetRebarAreaTension(-1), 28.01);
  EXPECT_NEAR(r.GetRebarDistTension(), 76.584077115, 1e-9);
}

// The expected stress is Es x 0.003 x |d - c| / c, limited to the yield stress. For c = 110 and d
// = 100 the bar lies on the other side of the neutral axis: 6000 x 10 / 110 = 545.45, returned
// without a sign. A neutral axis depth of 0 would divide by zero and gives the yield stress
// instead.
TEST(CConcBasic, SteelStressIsAMagnitudeCappedAtFy) {
  const struct {
    double dC, dD, fs;
  } cases[] = {
      {100, 300, 3000},  // 2e6 x 0.003 x 200 / 100 = 12000, capped
      {100, 110, 600},  {110, 100, 6000.0 / 11},
      {100, 100, 0},    {100, 150, 3000},  // 3000 exactly
      {0, 50, 3000},    {0, 0, 3000},
  };
  const CConcBasic r;
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(r.GetFs(c.dC, c.dD), c.fs) << c.dC << ", " << c.dD;

  // The limit follows the record's own m_dFy: the uncapped 12000 now stops at 4000 and not at the
  // default 3000. The result for c = 0 moves with it.
  CConcBasic high;
  high.m_dFy = 4000;
  EXPECT_EQ(high.GetFs(100, 300), 4000);
  EXPECT_EQ(high.GetFs(0, 0), 4000);
}

// A beam is deep while span / d stays below the limit, which is 5 except for the revised code in
// SI, where it is 4. At 4500 mm the ratio is exactly 5.0 and the answer is already no. A span of 0
// also gives no, although its ratio would be below either limit.
TEST(CConcBasic, DeepBeamByClearSpanOverEffectiveDepth) {
  // H = 1000 mm, tension bars at 100 mm: d = 90 cm; the haunch does not count.
  const struct {
    double dLength;  // mm
    long nCode;
    long nUnit;
    BOOL bDeep;
  } cases[] = {
      {3000, 0, 0, TRUE},  {3000, 1, 1, TRUE},                        // Ln/d = 3.3
      {4410, 0, 0, TRUE},  {4410, 0, 1, TRUE},  {4410, 1, 0, TRUE},   // 4.9
      {4410, 1, 1, FALSE},                                            // revised code in SI: limit 4
      {4500, 0, 0, FALSE}, {4770, 0, 0, FALSE}, {4770, 1, 0, FALSE},  // 5.0 and 5.3
      {0, 0, 0, FALSE},
  };
  for (const auto& c : cases) {
    // The table lists code before unit, while the constructor takes unit before code. Both are
    // long, so a swap would compile and exchange the cases (0, 1) and (1, 0).
    CConcBasic r(c.nUnit, c.nCode);
    r.m_nTypeMember = MEMBER_BEAM_2;
    r.m_dH = 1000;
    // If the haunch were added to the height, d would be 180 cm and the 4770 mm span would have a
    // ratio of 2.65, which would count as deep.
    r.m_dHaunch = 900;
    r.m_dDiaT1[0] = 25, r.m_dEaT1[0] = 4, r.m_dDistT1[0] = 100;
    r.m_dLength = c.dLength;
    EXPECT_EQ(r.IsDeepBeam(), c.bDeep) << c.dLength << " code " << c.nCode << " unit " << c.nUnit;
  }

  // No effective depth left: not a deep beam, whatever the span.
  CConcBasic flat;
  flat.m_dH = 100;
  flat.m_dDiaT1[0] = 25, flat.m_dEaT1[0] = 4, flat.m_dDistT1[0] = 100;
  flat.m_dLength = 3000;
  EXPECT_FALSE(flat.IsDeepBeam());
}

TEST(CConcBasic, DoublyReinforcedBeamLooksAtLayerZero) {
  // Set 1 and set 2 of one layer, each as diameter, distance and count. Diameter, distance and
  // count must each be positive in at least one set, not all in the same one: in the third case
  // set 1 brings the diameter and set 2 the other two. Kind 0 fails even with both sets complete;
  // kinds 1 and 2 can pass.
  struct Case {
    long nKind;
    double dia1, dist1, ea1, dia2, dist2, ea2;
    BOOL bDouble;
  };
  const Case cases[] = {
      {2, 22, 50, 3, 0, 0, 0, TRUE},    {1, 0, 0, 0, 22, 50, 3, TRUE},
      {2, 22, 0, 0, 0, 50, 3, TRUE},  // each test met by either set
      {0, 22, 50, 3, 22, 50, 3, FALSE}, {2, 0, 50, 3, 0, 50, 3, FALSE},
      {2, 22, 0, 3, 22, 0, 3, FALSE},   {2, 22, 50, 0, 22, 50, 0, FALSE},
  };
  for (const Case& c : cases) {
    CConcBasic r;
    r.m_nTypeMember = c.nKind;
    r.m_dDiaC1[0] = c.dia1, r.m_dDistC1[0] = c.dist1, r.m_dEaC1[0] = c.ea1;
    r.m_dDiaC2[0] = c.dia2, r.m_dDistC2[0] = c.dist2, r.m_dEaC2[0] = c.ea2;
    EXPECT_EQ(r.IsDoubleBeam(), c.bDouble) << "kind " << c.nKind << " set 1 " << c.dia1 << "/" << c.dist1 << "/"
                                           << c.ea1 << " set 2 " << c.dia2 << "/" << c.dist2 << "/" << c.ea2;
  }
  // A complete set in layer 1 does not help, since only layer 0 is looked at.
  CConcBasic deeper;
  deeper.m_nTypeMember = MEMBER_BEAM_2;
  deeper.m_dDiaC1[1] = 22, deeper.m_dDistC1[1] = 50, deeper.m_dEaC1[1] = 3;
  EXPECT_FALSE(deeper.IsDoubleBeam());
}

TEST(CConcBasic, MemberKindPredicates) {
  // Kinds 0 to 2 are beams and 3 is the wall, which also counts as an axial member together with 4
  // to 6 and 9 to 11. Validity is narrower than the axial test: it ends at kind 8, so 9 to 11 are
  // axial and still not valid.
  const struct {
    long nKind;
    BOOL bBeam, bWall, bAxial, bValid;
  } cases[] = {
      {-1, 0, 0, 0, 0}, {0, 1, 0, 0, 1},  {1, 1, 0, 0, 1},  {2, 1, 0, 0, 1},  {3, 0, 1, 1, 1},
      {4, 0, 0, 1, 1},  {5, 0, 0, 1, 1},  {6, 0, 0, 1, 1},  {7, 0, 0, 0, 1},  {8, 0, 0, 0, 1},
      {9, 0, 0, 1, 0},  {10, 0, 0, 1, 0}, {11, 0, 0, 1, 0}, {12, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CConcBasic r;
    r.m_nTypeMember = c.nKind;
    // One D13 bar in the last layer of set 2 is enough, which shows that validity looks at the
    // tension area of all layers and both sets, not just at layer 0.
    r.m_dDiaT2[2] = 13, r.m_dEaT2[2] = 1;
    EXPECT_EQ(r.IsBeamBuje(), c.bBeam) << c.nKind;
    EXPECT_EQ(r.IsWall(), c.bWall) << c.nKind;
    EXPECT_EQ(r.IsAxialBuje(), c.bAxial) << c.nKind;
    EXPECT_EQ(r.IsValidData(), c.bValid) << c.nKind;
    // Taking that bar away brings the tension area to 0, and then no kind is valid.
    r.m_dEaT2[2] = 0;
    EXPECT_FALSE(r.IsValidData()) << c.nKind << " without tension bars";
  }
  CConcBasic outerOnly;  // the column's outer group is no tension area
  outerOnly.m_nTypeMember = MEMBER_COLUMN_RECT;
  outerOnly.m_dDiaT1[0] = 25, outerOnly.m_dEaOuterSide[0] = 4, outerOnly.m_dEaOuterArc[0] = 4;
  EXPECT_FALSE(outerOnly.IsValidData());
}

TEST(CConcBasic, HollowSection) {
  // There are three ways to be hollow: width and height both positive, a positive radius, or both
  // chamfers positive. Half of a pair is not enough, and negative sizes count as absent.
  const struct {
    double b, h, r, ch, cb;
    BOOL bHollow;
  } cases[] = {
      {0, 0, 0, 0, 0, FALSE}, {300, 200, 0, 0, 0, TRUE}, {300, 0, 0, 0, 0, FALSE}, {0, 200, 0, 0, 0, FALSE},
      {0, 0, 50, 0, 0, TRUE}, {0, 0, 0, 40, 40, TRUE},   {0, 0, 0, 40, 0, FALSE},  {-300, -200, -1, -4, -4, FALSE},
  };
  for (const auto& c : cases) {
    CConcBasic r;
    r.m_dHollowB = c.b, r.m_dHollowH = c.h, r.m_dHollowR = c.r, r.m_dHollowChamferH = c.ch, r.m_dHollowChamferB = c.cb;
    EXPECT_EQ(r.IsHollow(), c.bHollow) << c.b << " " << c.h << " " << c.r << " " << c.ch << " " << c.cb;
  }
}

TEST(CConcBasic, CrackEnvironmentFactorAndLabel) {
  // Codes 0 to 3 have a factor and a label. Others, negative ones included, give factor 0 and an
  // empty label without falling back to a neighbour. The label repeats the factor as text, so
  // changing a factor means changing both.
  const struct {
    long nEnv;
    double dFactor;
    const char* label;
  } cases[] = {
      {0, 0.006, "0.006tc (건조 환경)"},
      {1, 0.005, "0.005tc (습윤 환경)"},
      {2, 0.004, "0.004tc (부식성 환경)"},
      {3, 0.0035, "0.0035tc (고부식성 환경)"},
      {4, 0, ""},
      {5, 0, ""},
      {8, 0, ""},
      {-1, 0, ""},
      {99, 0, ""},
  };
  for (const auto& c : cases) {
    CConcBasic r;
    r.m_nTypeCrackEnv = c.nEnv;
    EXPECT_EQ(r.GetFactorCrackEnv(), c.dFactor) << c.nEnv;
    EXPECT_STREQ(r.GetStringCrackEnv(), c.label) << c.nEnv;
  }
}

TEST(CConcBasic, ClearRebarLayerZeroesOneLayerOfEveryRow) {
  CConcBasic r;
  double* rows[] = {r.m_dDiaT1, r.m_dDistT1,      r.m_dEaT1,        r.m_dEaOuterSide, r.m_dEaOuterArc,
                    r.m_dDiaC1, r.m_dDistC1,      r.m_dEaC1,        r.m_dEaInnerSide, r.m_dEaInnerArc,
                    r.m_dDiaT2, r.m_dDistT2,      r.m_dEaT2,        r.m_dDiaC2,       r.m_dDistC2,
                    r.m_dEaC2,  r.m_dLayerExtra1, r.m_dLayerExtra2, r.m_dLayerExtra3, r.m_dLayerExtra4};
  // Three different values per row tell clearing from removing: if the layers above moved down,
  // row[1] would become 3 instead of 0.
  for (double* row : rows) row[0] = 1, row[1] = 2, row[2] = 3;
  // The stirrup diameter is a single value for the member, not one per layer, so it has to survive
  // the clearing.
  r.m_dDiaStirrup = 13;
  r.ClearRebarLayer(1);
  for (double* row : rows) {
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row[1], 0);
    EXPECT_EQ(row[2], 3);
  }
  EXPECT_EQ(r.m_dDiaStirrup, 13);
}

TEST(CConcBasic, SetFactorTakesMaterialsAndFactorsOnly) {
  CFactor f;
  // Each value differs from the record's default, so a member that is not taken over shows up. The
  // elastic modulus is copied as given: computed from the new strength of 270 it would be about
  // 252762, not 250000.
  f.m_dFy = 4000, f.m_dFck = 270, f.m_dEs = 2040000, f.m_dEc = 250000;
  f.m_dPiC = 0.65, f.m_dPiF = 0.9, f.m_dPiV = 0.75;
  CConcBasic r;
  r.SetFactor(&f);
  EXPECT_EQ(r.m_dFy, 4000);
  EXPECT_EQ(r.m_dFck, 270);
  EXPECT_EQ(r.m_dEs, 2040000);
  EXPECT_EQ(r.m_dEc, 250000);
  EXPECT_EQ(r.m_dPiC, 0.65);
  EXPECT_EQ(r.m_dPiF, 0.9);
  EXPECT_EQ(r.m_dPiV, 0.75);
  EXPECT_EQ(r.m_dWc, 2.35);
}

// Fills every member that operator= copies with a value of its own.
void FillCopiedMembers(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_BEAM_2;
  r.m_bNativeData = 0;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_strTitle = "G1 보";
  // The three tie members and m_dSpare are left out on purpose, because operator= does not copy
  // them. A new scalar that is copied should be added here, or the assignment test cannot notice
  // when it is missed.
  double* doubles[] = {&r.m_dFy,
                       &r.m_dFck,
                       &r.m_dEs,
                       &r.m_dEc,
                       &r.m_dWc,
                       &r.m_dPiC,
                       &r.m_dPiF,
                       &r.m_dPiV,
                       &r.m_dB,
                       &r.m_dH,
                       &r.m_dR,
                       &r.m_dChamferH,
                       &r.m_dChamferB,
                       &r.m_dHollowB,
                       &r.m_dHollowH,
                       &r.m_dHollowR,
                       &r.m_dHollowChamferH,
                       &r.m_dHollowChamferB,
                       &r.m_dHaunch,
                       &r.m_dLength,
                       &r.m_dMu,
                       &r.m_dMomentService,
                       &r.m_dMux,
                       &r.m_dMuy,
                       &r.m_dPu,
                       &r.m_dVu,
                       &r.m_dShearService,
                       &r.m_dDiaWebH,
                       &r.m_dEaWebH,
                       &r.m_dCtcWebH,
                       &r.m_dDiaStirrup,
                       &r.m_dEaStirrup,
                       &r.m_dCtcStirrup,
                       &r.m_dLu,
                       &r.m_dLc,
                       &r.m_dKBraced,
                       &r.m_dKSway,
                       &r.m_dInertiaBeam,
                       &r.m_dInertiaFooting,
                       &r.m_dColumnCount,
                       &r.m_dSpanBeam};
  // One counter runs through both lists: the 41 scalars get 1 to 41 and the layer rows 42 to 101.
  // No two doubles are equal, so a copy from the wrong member is found as well as a missing one.
  double v = 1;
  for (double* d : doubles) *d = v++;
  double* rows[] = {r.m_dDiaT1, r.m_dDistT1,      r.m_dEaT1,        r.m_dEaOuterSide, r.m_dEaOuterArc,
                    r.m_dDiaC1, r.m_dDistC1,      r.m_dEaC1,        r.m_dEaInnerSide, r.m_dEaInnerArc,
                    r.m_dDiaT2, r.m_dDistT2,      r.m_dEaT2,        r.m_dDiaC2,       r.m_dDistC2,
                    r.m_dEaC2,  r.m_dLayerExtra1, r.m_dLayerExtra2, r.m_dLayerExtra3, r.m_dLayerExtra4};
  for (double* row : rows) {
    for (int i = 0; i < 3; ++i) row[i] = v++;
  }
  // The on/off switches are set against their defaults, those that start on to 0 and the others to
  // 1, so that in a freshly built target an uncopied one stands out.
  r.m_bCheckMinShear = 1, r.m_nTypeCrackEnv = 2, r.m_bCheckCrack = 0, r.m_bCheckStirrupSpacing = 0;
  r.m_bCheckSpacingMinShear = 1, r.m_bVcCoefHigh = 1, r.m_bSpiral = 1, r.m_bCheckRebarRate = 0;
  r.m_nTypeSway = SWAY_BRACED, r.m_bCmOne = 1, r.m_bSlenderness = 1, r.m_bKByPsi = 0;
  r.m_nTypeRebarCentroid = 1;
  r.m_arrPointLoad.Add(CDPoint(12, 340));
  r.m_arrPointLoad.Add(CDPoint(-5, 60));
  r.m_arrStrUser.Add("메모");
  CDPointArray user;
  user.Add(CDPoint(25, 5.0));
  r.SetDiaArea(user);
}

TEST(CConcBasic, AssignmentCopiesTheRecordButNotTiesDeltaSCornerAndSpares) {
  CConcBasic src;
  FillCopiedMembers(src);
  // The list holds pointers, so the copied cases can be checked by address as well as by value.
  for (int k = 0; k < 2; ++k) {
    CColumnForce* f = new CColumnForce();
    f->m_dPu = 100 + k;
    f->m_dSlenderness[0] = 30 + k;
    src.m_arrColumnForce.Add(f);
  }
  src.m_dDiaTie = 13, src.m_dEaTie = 4, src.m_dLayerTie = 3;
  src.m_nTypeDeltaS = DELTAS_BY_PC, src.m_bCornerHalfMain = 1, src.m_nTypeCornerPos = CORNER_RIGHT_BOTTOM;
  src.m_nSpare = 7, src.m_dSpare = 7.5;

  // The target gets other values than the source in the members that must stay, and longer lists:
  // three points against two, three load cases against two and two bar areas against one.
  // Assignment therefore has to shrink each of them.
  CConcBasic dst;
  dst.m_dDiaTie = 10, dst.m_dEaTie = 2, dst.m_dLayerTie = 1;
  dst.m_nTypeDeltaS = DELTAS_BY_Q, dst.m_bCornerHalfMain = 0, dst.m_nTypeCornerPos = CORNER_LEFT_BOTTOM;
  dst.m_nSpare = -3, dst.m_dSpare = -3.5;
  dst.m_arrPointLoad.Add(CDPoint(1, 1));
  dst.m_arrPointLoad.Add(CDPoint(2, 2));
  dst.m_arrPointLoad.Add(CDPoint(3, 3));
  dst.m_arrStrUser.Add("old");
  for (int k = 0; k < 3; ++k) dst.m_arrColumnForce.Add(new CColumnForce());
  // Taken before the assignment, so that the reuse of the first load case can be proved by its
  // address.
  CColumnForce* const kept = dst.m_arrColumnForce[0];
  CDPointArray own;
  own.Add(CDPoint(25, 4.9));
  own.Add(CDPoint(29, 6.5));
  dst.SetDiaArea(own);

  dst = src;

  // Members that are not stored: the bottom covers are copied, the user bar
  // table replaced (not appended), the labels left; the target's load cases
  // are reused in place, the point list copied deep.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dst.m_dDistT2[i], src.m_dDistT2[i]) << i;
  ASSERT_EQ(dst.m_arrDiaArea.GetSize(), 1);
  EXPECT_EQ(dst.m_arrDiaArea.GetAt(0).y, 5.0);
  ExpectLabels(dst, kKgfLabels);
  // After the copy the target's unit word says SI while its labels still read kgf, so the caller
  // has to rebuild them after an assignment.
  dst.SetStringUnitType();
  ExpectLabels(dst, kSILabels);
  ASSERT_EQ(dst.m_arrColumnForce.GetSize(), 2);
  EXPECT_EQ(dst.m_arrColumnForce[0], kept);
  // Equal addresses would mean that both records hold the same load case and that a change in one
  // shows in the other.
  EXPECT_NE(dst.m_arrColumnForce[1], src.m_arrColumnForce[1]);
  EXPECT_NE(dst.m_arrPointLoad.GetPtr(0), src.m_arrPointLoad.GetPtr(0));

  // Stored members that operator= leaves as the target's.
  EXPECT_EQ(dst.m_dDiaTie, 10);
  EXPECT_EQ(dst.m_dEaTie, 2);
  EXPECT_EQ(dst.m_dLayerTie, 1);
  EXPECT_EQ(dst.m_nTypeDeltaS, DELTAS_BY_Q);
  EXPECT_EQ(dst.m_bCornerHalfMain, 0);
  EXPECT_EQ(dst.m_nTypeCornerPos, CORNER_LEFT_BOTTOM);
  EXPECT_EQ(dst.m_nSpare, -3);
  EXPECT_EQ(dst.m_dSpare, -3.5);

  // Every other stored member at once: with those few set alike, the copy
  // stores the bytes of its source. The target started with a value other
  // than the source's in each of them, so a member left out shows here.
  dst.m_dDiaTie = src.m_dDiaTie, dst.m_dEaTie = src.m_dEaTie, dst.m_dLayerTie = src.m_dLayerTie;
  dst.m_nTypeDeltaS = src.m_nTypeDeltaS, dst.m_bCornerHalfMain = src.m_bCornerHalfMain;
  dst.m_nTypeCornerPos = src.m_nTypeCornerPos, dst.m_nSpare = src.m_nSpare, dst.m_dSpare = src.m_dSpare;
  EXPECT_EQ(StoreBytes(dst), StoreBytes(src));

  // A shorter source list: new cases are appended at the end.
  CConcBasic grow;
  grow.m_arrColumnForce.Add(new CColumnForce());
  CColumnForce* const first = grow.m_arrColumnForce[0];
  grow = src;
  ASSERT_EQ(grow.m_arrColumnForce.GetSize(), 2);
  EXPECT_EQ(grow.m_arrColumnForce[0], first);
  // The case that was already there keeps its address but takes the source's values, 100 + 0 for
  // the first one.
  EXPECT_EQ(grow.m_arrColumnForce[0]->m_dPu, 100);
}

TEST(CConcBasic, SelfAssignmentChangesNothing) {
  CConcBasic r;
  FillCopiedMembers(r);
  r.m_arrColumnForce.Add(new CColumnForce());
  r.m_arrColumnForce[0]->m_dPu = 55;
  // Assigning through a reference reaches the same object without the literal r = r, which some
  // compilers warn about. A copy that emptied its lists before reading the source would lose the
  // points, texts, cases and bar table here.
  CConcBasic& same = r;
  r = same;
  EXPECT_EQ(r.m_arrPointLoad.GetSize(), 2);
  EXPECT_EQ(r.m_arrStrUser.GetSize(), 1);
  ASSERT_EQ(r.m_arrColumnForce.GetSize(), 1);
  EXPECT_EQ(r.m_arrColumnForce[0]->m_dPu, 55);
  ASSERT_EQ(r.m_arrDiaArea.GetSize(), 1);
  // FillCopiedMembers numbers the doubles from 1 and begins with this one.
  EXPECT_EQ(r.m_dFy, 1);
}

}  // namespace
