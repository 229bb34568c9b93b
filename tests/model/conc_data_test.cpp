/*
 * Checks the older design record through its public members: defaults, unit labels, the validity
 * rules of each member kind, bar areas and centroids, the deep beam test, spacing conversion and
 * the two ways of copying. Most tests build a fresh record, set a few fields and read a result.
 * MakeBeam supplies the smallest record that passes without forces, and Fill builds on it to give
 * the copy tests a source that differs from a default record. CFactor and CDesignSelect are
 * checked only for defaults, and CFactor also for assignment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ByteFixture.h"
#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"

namespace {

// The defaults that are not zero matter most here: member kind and m_nSpare start at -1, the crack
// environment at 1, and the stirrup spacing check starts switched on.
TEST(CConcData, Defaults) {
  const CConcData r;
  EXPECT_EQ(r.m_nTypeMember, -1);
  EXPECT_EQ(r.m_nTypeUnit, 0);
  EXPECT_EQ(r.m_nDesignCode, 0);
  EXPECT_EQ(r.m_nTypeCrackEnv, 1);
  EXPECT_EQ(r.m_nSpare, -1);
  EXPECT_EQ(r.m_bCheckStirrupSpacing, 1);
  // A braced list in a range-for needs a single element type, so the BOOL members are cast to
  // match m_bVcCoefHigh, which is a long already.
  for (long v :
       {static_cast<long>(r.m_bSpiral), r.m_bVcCoefHigh, static_cast<long>(r.m_bCheckSpacingMinShear),
        static_cast<long>(r.m_bCheckMinShear), static_cast<long>(r.m_bBraced), static_cast<long>(r.m_bCmOne)}) {
    EXPECT_EQ(v, 0);
  }
  for (double v : {r.m_dB,         r.m_dH,          r.m_dHaunch,  r.m_dLength, r.m_dOuterDepth,    r.m_dSpare1,
                   r.m_dSpare2,    r.m_dMu,         r.m_dVu,      r.m_dPu,     r.m_dMomentService, r.m_dShearService,
                   r.m_dM1,        r.m_dM2,         r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH,       r.m_dDiaStirrup,
                   r.m_dEaStirrup, r.m_dCtcStirrup, r.m_dDiaTie,  r.m_dEaTie,  r.m_dLayerTie,      r.m_dLu,
                   r.m_dK,         r.m_dBetaD,      r.m_dDelta0}) {
    EXPECT_EQ(v, 0);
  }
  for (int i = 0; i < 10; ++i) {
    for (double v : {r.m_dDiaT[i], r.m_dDistT[i], r.m_dEaT[i], r.m_dDiaC[i], r.m_dDistC[i], r.m_dEaC[i],
                     r.m_dArrExtra1[i], r.m_dArrExtra2[i]}) {
      EXPECT_EQ(v, 0) << "slot " << i;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (double v : {r.m_dLayerExtra1[i], r.m_dLayerExtra2[i], r.m_dLayerExtra3[i], r.m_dLayerExtra4[i]}) {
      EXPECT_EQ(v, 0);
    }
  }
  EXPECT_TRUE(r.m_strTitle.IsEmpty());
  EXPECT_TRUE(r.m_strUnitForce.IsEmpty());
  EXPECT_TRUE(r.m_strUnitDensity2.IsEmpty());
  EXPECT_EQ(r.m_arrDiaArea.GetSize(), 0);
  EXPECT_EQ(r.m_arrDiaArea.GetGrowBy(), 16);

  const CFactor f;
  for (double v : {f.m_dFy, f.m_dFck, f.m_dPiF, f.m_dPiC, f.m_dPiV, f.m_dEs, f.m_dEc, f.m_dSpare3}) EXPECT_EQ(v, 0);
  EXPECT_EQ(f.m_nSpare1, 0);
  EXPECT_EQ(f.m_nSpare2, 1);

  const CDesignSelect s;
  EXPECT_EQ(s.m_nSelect1, 1);
  EXPECT_EQ(s.m_nSelect2, 0);
  EXPECT_EQ(s.m_nSelect3, 0);
  EXPECT_EQ(s.m_dSelect4, 0.5);
}

// IsSI follows m_nTypeUnit at once, but the label strings are a cached set that only changes when
// SetStringUnitType runs. Code that changes the unit must call it again, or the labels stay empty
// or keep the previous unit.
TEST(CConcData, UnitLabelsWaitForSetStringUnitType) {
  CConcData r;
  r.m_nTypeUnit = UNIT_SI;
  EXPECT_TRUE(r.m_strUnitStress.IsEmpty());
  EXPECT_TRUE(r.IsSI());
  r.SetStringUnitType();
  EXPECT_STREQ(r.m_strUnitForceSmall, "N");
  EXPECT_STREQ(r.m_strUnitForce, "kN");
  EXPECT_STREQ(r.m_strUnitMoment, "kN.m");
  EXPECT_STREQ(r.m_strUnitLength, "mm");
  EXPECT_STREQ(r.m_strUnitArea, "mm²");
  EXPECT_STREQ(r.m_strUnitStress, "MPa");
  EXPECT_STREQ(r.m_strUnitSurfaceLoad, "kN/m²");
  EXPECT_STREQ(r.m_strUnitDensity2, "kN/m³");
  r.m_nTypeUnit = UNIT_KGF;
  r.SetStringUnitType();
  EXPECT_STREQ(r.m_strUnitArea, "cm²");
  EXPECT_STREQ(r.m_strUnitStress, "kgf/cm²");
  EXPECT_STREQ(r.m_strUnitPressure, "kgf/m²");
}

// A beam with title, outline and the first tension slot; no forces.
void MakeBeam(CConcData& r) {
  r.m_nTypeMember = DATA_BEAM_2;
  r.m_strTitle = "B1";
  r.m_dB = 40, r.m_dH = 60;
  // Diameter, distance and count of slot 0 belong together: the validity cases below fail when the
  // distance or the count of this slot is 0.
  r.m_dDiaT[0] = 22, r.m_dDistT[0] = 6, r.m_dEaT[0] = 4;
}

// IsValidData(0) judges title, outline and bars; IsValidData(1) also asks for the forces the
// member kind needs. The frame corner is the exception: its haunch and m_dMomentService are
// required in both modes.
TEST(CConcData, Validity) {
  struct Case {
    const char* what;
    std::function<void(CConcData&)> change;
    BOOL bWithoutForce;
    BOOL bWithForce;
  };
  // Each change is applied on top of MakeBeam's record, so a case states only its difference.
  // Sizes and forces are tested against zero, not for sign: a height of -60 with a moment of -3
  // passes. Bars in slot 1 do not stand in for an empty slot 0.
  const Case cases[] = {
      {"beam without moment", [](CConcData&) {}, TRUE, FALSE},
      {"beam with moment", [](CConcData& r) { r.m_dMu = 10; }, TRUE, TRUE},
      {"negative sizes pass", [](CConcData& r) { r.m_dH = -60, r.m_dB = -1, r.m_dMu = -3; }, TRUE, TRUE},
      {"no title", [](CConcData& r) { r.m_strTitle.Empty(), r.m_dMu = 10; }, FALSE, FALSE},
      {"no height", [](CConcData& r) { r.m_dH = 0, r.m_dMu = 10; }, FALSE, FALSE},
      {"no width", [](CConcData& r) { r.m_dB = 0, r.m_dMu = 10; }, FALSE, FALSE},
      {"no tension distance", [](CConcData& r) { r.m_dDistT[0] = 0, r.m_dMu = 10; }, FALSE, FALSE},
      {"second slot only", [](CConcData& r) { r.m_dEaT[0] = 0, r.m_dEaT[1] = 4, r.m_dMu = 10; }, FALSE, FALSE},
      {"circular column needs no width",
       [](CConcData& r) { r.m_nTypeMember = DATA_COLUMN_CIRCLE, r.m_dB = 0, r.m_dPu = 100; }, TRUE, TRUE},
      {"rectangular column without axial force", [](CConcData& r) { r.m_nTypeMember = DATA_COLUMN_RECT; }, TRUE, FALSE},
      {"wall needs moment and axial force", [](CConcData& r) { r.m_nTypeMember = DATA_WALL, r.m_dPu = 100; }, TRUE,
       FALSE},
      {"corbel needs shear", [](CConcData& r) { r.m_nTypeMember = DATA_CORBEL; }, TRUE, FALSE},
      {"corbel with shear", [](CConcData& r) { r.m_nTypeMember = DATA_CORBEL, r.m_dVu = 30; }, TRUE, TRUE},
      {"frame corner without bars",
       [](CConcData& r) {
         // A corner passes with a height of 0 and no bars, both of which fail a beam.
         r.m_nTypeMember = DATA_CORNER, r.m_dH = 0, r.m_dHaunch = 50, r.m_dMomentService = 20;
         r.m_dEaT[0] = 0;
       },
       TRUE, TRUE},
      {"frame corner without haunch", [](CConcData& r) { r.m_nTypeMember = DATA_CORNER, r.m_dMomentService = 20; },
       FALSE, FALSE},
      {"frame corner without corner moment", [](CConcData& r) { r.m_nTypeMember = DATA_CORNER, r.m_dHaunch = 50; },
       FALSE, FALSE},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps one case's change from leaking into the next.
    CConcData r;
    MakeBeam(r);
    c.change(r);
    EXPECT_EQ(r.IsValidData(0), c.bWithoutForce) << c.what;
    EXPECT_EQ(r.IsValidData(1), c.bWithForce) << c.what;
  }
}

// Areas are count times the table area of the diameter, summed over the slots; the distance is the
// area-weighted mean. Here 4 bars at 6 and 2 bars at 12 give (24 + 24) / 6 = 8. With no bars both
// results are 0.
TEST(CConcData, BarAreasAndCentroids) {
  CConcData r;
  r.m_dDiaT[0] = 22, r.m_dEaT[0] = 4, r.m_dDistT[0] = 6;
  // Slot 9 is the last one, so a loop that stops early would miss these two bars.
  r.m_dDiaT[9] = 22, r.m_dEaT[9] = 2, r.m_dDistT[9] = 12;
  EXPECT_DOUBLE_EQ(r.GetUsedAreaTension(), 6 * 3.871);
  EXPECT_DOUBLE_EQ(r.GetDistTension(), 8);
  EXPECT_EQ(r.GetUsedAreaCompression(), 0);
  EXPECT_EQ(r.GetDistCompression(), 0);

  r.m_dDiaC[3] = 13, r.m_dEaC[3] = 3, r.m_dDistC[3] = 5;
  EXPECT_DOUBLE_EQ(r.GetUsedAreaCompression(), 3 * 1.267);
  EXPECT_DOUBLE_EQ(r.GetDistCompression(), 5);
  EXPECT_TRUE(r.IsDouble() == FALSE);  // slot 0 only
  r.m_dDiaC[0] = 13, r.m_dEaC[0] = 2, r.m_dDistC[0] = 5;
  EXPECT_TRUE(r.IsDouble());
  // Count and diameter in slot 0 are not enough for IsDouble; a zero distance makes the section
  // singly reinforced again.
  r.m_dDistC[0] = 0;
  EXPECT_FALSE(r.IsDouble());

  // The user table replaces the built-in one, as in the newer record.
  CDPointArray user;
  // The user table knows diameter 22 only: tension becomes 6 · 4 = 24, while the 13 mm compression
  // bars are not found and add 0 instead of falling back to the built-in area.
  user.Add(CDPoint(22, 4));
  r.SetDiaArea(user);
  EXPECT_EQ(r.GetUsedAreaTension(), 24);
  EXPECT_EQ(r.GetUsedAreaCompression(), 0);

  // Counts of opposite sign cancel the area but not the moment: 0, not a
  // division by zero.
  CConcData odd;
  // The counts 2 and -2 sum to no area, yet the moment is 2·6 - 2·12 = -12 times the bar area, so
  // the division needs its guard on the area.
  odd.m_dDiaT[0] = 22, odd.m_dEaT[0] = 2, odd.m_dDistT[0] = 6;
  odd.m_dDiaT[1] = 22, odd.m_dEaT[1] = -2, odd.m_dDistT[1] = 12;
  EXPECT_EQ(odd.GetUsedAreaTension(), 0);
  EXPECT_EQ(odd.GetDistTension(), 0);
}

// The ratio is span over effective depth, and the limit depends on the design code: 4.5 is deep
// under code 0 but not under code 1, where 1.5 m / 0.5 m = 3 still is. A ratio of exactly 5 is not
// deep under code 0, and neither is a span of 0.
TEST(CConcData, DeepBeamBySpanOverDepth) {
  // H = 60 cm, bars at 10 cm: d = 50 cm; span 2.25 m gives 4.5.
  const struct {
    double dSpan;  // m
    long nCode;
    BOOL bDeep;
  } cases[] = {{2.25, 0, TRUE}, {2.25, 1, FALSE}, {1.5, 1, TRUE}, {2.5, 0, FALSE}, {0, 0, FALSE}};
  for (const auto& c : cases) {
    // The stored span is in metres and the depth in centimetres under both unit settings, so the
    // answer must not change with the unit.
    for (long nUnit : {0L, 1L}) {
      CConcData r;
      r.m_nDesignCode = c.nCode;
      r.m_nTypeUnit = nUnit;
      r.m_dH = 60;
      r.m_dDiaT[0] = 22, r.m_dEaT[0] = 4, r.m_dDistT[0] = 10;
      r.m_dLength = c.dSpan;
      EXPECT_EQ(r.IsDeepBeam(), c.bDeep) << c.dSpan << " m, code " << c.nCode << ", unit " << nUnit;
    }
  }
  // Bars at 10 in a height of 10 leave d = 0, which must answer FALSE rather than divide.
  CConcData flat;  // no depth left
  flat.m_dH = 10;
  flat.m_dDiaT[0] = 22, flat.m_dEaT[0] = 4, flat.m_dDistT[0] = 10;
  flat.m_dLength = 2;
  EXPECT_FALSE(flat.IsDeepBeam());
}

// Spacing and count convert through one metre in millimetres: 8 bars give 1000 / 8 = 125, and a
// spacing of 250 gives 4 bars. Zero maps to zero in both directions. The last argument selects
// tension (1) or compression (0), and setting one leaves the other alone.
TEST(CConcData, SpacingAndCountPerMetre) {
  CConcData r;
  r.m_dEaT[0] = 8;
  r.m_dEaC[2] = 5;
  EXPECT_EQ(r.GetRebarCTC(0, 1), 125);
  EXPECT_EQ(r.GetRebarCTC(2, 0), 200);
  EXPECT_EQ(r.GetRebarCTC(1, 1), 0);
  r.SetRebarEa(0, 250, 1);
  EXPECT_EQ(r.m_dEaT[0], 4);
  r.SetRebarEa(2, 125, 0);
  EXPECT_EQ(r.m_dEaC[2], 8);
  r.SetRebarEa(0, 0, 1);
  EXPECT_EQ(r.m_dEaT[0], 0);
  EXPECT_EQ(r.m_dEaC[2], 8);
}

// Every member that the archive form or operator= knows, with a value other
// than its default.
void Fill(CConcData& r) {
  // The running number gives the 80 bar slots 100 to 179 and the 12 layer slots 180 to 191, so
  // arrays copied into each other's place would show up. Some slots are overwritten further down.
  double v = 100;
  for (double* a : {r.m_dDiaT, r.m_dDistT, r.m_dEaT, r.m_dDiaC, r.m_dDistC, r.m_dEaC, r.m_dArrExtra1, r.m_dArrExtra2}) {
    for (int i = 0; i < 10; ++i) a[i] = v++;
  }
  for (double* a : {r.m_dLayerExtra1, r.m_dLayerExtra2, r.m_dLayerExtra3, r.m_dLayerExtra4}) {
    for (int i = 0; i < 3; ++i) a[i] = v++;
  }
  // Must follow the loops, which would otherwise overwrite the first tension slot.
  MakeBeam(r);
  r.m_nTypeUnit = UNIT_SI, r.m_nDesignCode = 1, r.m_bSpiral = 1, r.m_bVcCoefHigh = 1;
  r.m_bCheckStirrupSpacing = 0, r.m_bCheckSpacingMinShear = 1;
  r.m_dHaunch = 5, r.m_dLength = 6, r.m_dOuterDepth = 7, r.m_dSpare1 = 8, r.m_dSpare2 = 9;
  r.m_dMu = 10, r.m_dVu = 11, r.m_dPu = 12, r.m_dMomentService = 13, r.m_dShearService = 14;
  r.m_dM1 = 15, r.m_dM2 = 16;
  r.m_dDiaC[4] = 19, r.m_dEaC[4] = 3, r.m_dDistC[4] = 5;
  r.m_dDiaWebH = 13, r.m_dEaWebH = 2, r.m_dCtcWebH = 200;
  r.m_dDiaStirrup = 10, r.m_dEaStirrup = 2, r.m_dCtcStirrup = 150;
  r.m_dDiaTie = 13, r.m_dEaTie = 3, r.m_dLayerTie = 2;
  r.m_bCheckMinShear = 1, r.m_dLu = 4.5, r.m_dK = 1.2, r.m_dBetaD = 0.6, r.m_dDelta0 = 0.01;
  r.m_bBraced = 1, r.m_bCmOne = 1;
  r.m_dArrExtra1[9] = 91, r.m_dArrExtra2[0] = 20;
  r.m_nTypeCrackEnv = 3, r.m_nSpare = 4;
  r.m_dLayerExtra1[2] = 1.5, r.m_dLayerExtra2[0] = 2.5, r.m_dLayerExtra3[1] = 3.5, r.m_dLayerExtra4[2] = 4.5;
  CDPointArray user;
  user.Add(CDPoint(22, 3.9));
  r.SetDiaArea(user);
}

TEST(CConcData, AssignmentCopiesAllButTheTwoSparesAndTheLabels) {
  CConcData src;
  Fill(src);
  CConcData dst;
  CDPointArray own;
  // The target starts with two entries, one for the same diameter as the source's. Ending with a
  // single entry of area 3.9 shows that the table is replaced, not merged.
  own.Add(CDPoint(22, 3.5));
  own.Add(CDPoint(25, 5));
  dst.SetDiaArea(own);
  // These values differ from both the default 0 and the source's 8 and 9, so either kind of
  // overwrite is noticed.
  dst.m_dSpare1 = -1, dst.m_dSpare2 = -2;
  dst = src;
  // Not stored: the user bar table is replaced, the labels left.
  ASSERT_EQ(dst.m_arrDiaArea.GetSize(), 1);
  EXPECT_EQ(dst.m_arrDiaArea.GetAt(0).y, 3.9);
  EXPECT_TRUE(dst.m_strUnitForce.IsEmpty());
  // Stored, but the target's.
  EXPECT_EQ(dst.m_dSpare1, -1);
  EXPECT_EQ(dst.m_dSpare2, -2);
  // Every other stored member at once: the target started with its default
  // in each, other than the source's value, so a member left out shows here.
  dst.m_dSpare1 = src.m_dSpare1, dst.m_dSpare2 = src.m_dSpare2;
  EXPECT_EQ(StoreBytes(dst), StoreBytes(src));

  // Self-assignment: an operator that emptied its own table before reading the source would leave
  // 0 entries here.
  CConcData& same = dst;
  dst = same;
  EXPECT_EQ(dst.m_arrDiaArea.GetSize(), 1);
}

// CopyObject carries over less than operator=: the target also keeps its unit, design code,
// m_bVcCoefHigh, extra arrays and user bar table.
TEST(CConcData, CopyObjectLeavesUnitsCodeSpacingFlagsAndReserves) {
  CConcData src;
  Fill(src);
  CConcData dst;
  CDPointArray own;
  own.Add(CDPoint(25, 5));
  dst.SetDiaArea(own);
  dst.CopyObject(&src);
  EXPECT_EQ(dst.m_nTypeMember, DATA_BEAM_2);
  EXPECT_STREQ(dst.m_strTitle, "B1");
  EXPECT_EQ(dst.m_dHaunch, 5);
  EXPECT_EQ(dst.m_bSpiral, 1);
  EXPECT_EQ(dst.m_dShearService, 14);
  EXPECT_EQ(dst.m_dDiaT[0], 22);
  EXPECT_EQ(dst.m_dCtcStirrup, 150);
  EXPECT_EQ(dst.m_dEaTie, 3);
  EXPECT_EQ(dst.m_bCheckMinShear, 1);
  EXPECT_EQ(dst.m_dBetaD, 0.6);
  EXPECT_EQ(dst.m_bBraced, 1);
  EXPECT_EQ(dst.m_nTypeCrackEnv, 3);
  EXPECT_EQ(dst.m_nSpare, 4);
  // Left as they were.
  EXPECT_EQ(dst.m_nTypeUnit, 0);
  // The source holds other values in these members, such as 1 for the code and 91 in
  // m_dArrExtra1[9], so finding the defaults proves they were skipped.
  EXPECT_EQ(dst.m_nDesignCode, 0);
  EXPECT_EQ(dst.m_bVcCoefHigh, 0);
  EXPECT_EQ(dst.m_bCheckStirrupSpacing, 1);
  EXPECT_EQ(dst.m_bCheckSpacingMinShear, 0);
  EXPECT_EQ(dst.m_dSpare1, 0);
  EXPECT_EQ(dst.m_dArrExtra1[9], 0);
  EXPECT_EQ(dst.m_dLayerExtra4[2], 0);
  ASSERT_EQ(dst.m_arrDiaArea.GetSize(), 1);
  EXPECT_EQ(dst.m_arrDiaArea.GetAt(0).x, 25);
}

// Unlike CConcData, whose two spares stay with the target, CFactor's spares are copied along with
// the strengths and factors.
TEST(CFactor, AssignmentCopiesEveryMember) {
  CFactor src;
  src.m_dFy = 4000, src.m_dFck = 270, src.m_dPiF = 0.85, src.m_dPiC = 0.7, src.m_dPiV = 0.8;
  src.m_dEs = 2e6, src.m_dEc = 2.5e5, src.m_nSpare1 = 3, src.m_nSpare2 = 4, src.m_dSpare3 = 5;
  CFactor dst;
  dst = src;
  EXPECT_EQ(dst.m_dFy, 4000);
  EXPECT_EQ(dst.m_dPiC, 0.7);
  EXPECT_EQ(dst.m_dEc, 2.5e5);
  EXPECT_EQ(dst.m_nSpare1, 3);
  EXPECT_EQ(dst.m_nSpare2, 4);
  EXPECT_EQ(dst.m_dSpare3, 5);
}

}  // namespace
