#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// What the conversion writes for one kind of older record: fields, rows of
// three slots whose slot i holds first + step·i, single slots, and the
// number of load cases it adds.
struct Field {
  const char* name;
  double CConcBasic::*p;
  double value;
};
struct Row {
  const char* name;
  double (CConcBasic::*p)[3];
  double first, step;
};
struct Slot {
  const char* name;
  double (CConcBasic::*p)[3];
  int i;
  double value;
};
struct KindCase {
  const char* name;
  long nKind;
  void (*adjust)(CConcData&);  // the values the kind reads apart from FillCommon's
  long nMember;
  std::vector<Field> fields;
  std::vector<Row> rows;
  std::vector<Slot> slots;
  int nForces;
};

void Unchanged(CConcData&) {}

#define FIELD(f, v) {#f, &CConcBasic::f, v}
#define ROW(r, first, step) {#r, &CConcBasic::r, first, step}
#define SLOT(r, i, v) {#r, &CConcBasic::r, i, v}

const KindCase kKinds[] = {
    // A beam's ten slots become sets of three layers: slots 0, 2, 4 the
    // first set, 1, 3, 5 the second. The beam checks read the spacings in mm
    // already.
    {"BeamSlotsBecomeSetsOfThreeLayers",
     DATA_BEAM_1,
     Unchanged,
     MEMBER_BEAM_1,
     {FIELD(m_dCtcStirrup, 15), FIELD(m_dCtcWebH, 20)},
     {ROW(m_dDiaT1, 100, 2), ROW(m_dDistT1, 1100, 20), ROW(m_dEaT1, 120, 2), ROW(m_dDiaT2, 101, 2),
      ROW(m_dDistT2, 1110, 20), ROW(m_dEaT2, 121, 2), ROW(m_dDiaC1, 130, 2), ROW(m_dDistC1, 1400, 20),
      ROW(m_dEaC1, 150, 2), ROW(m_dDiaC2, 131, 2), ROW(m_dDistC2, 1410, 20), ROW(m_dEaC2, 151, 2),
      ROW(m_dEaOuterSide, 0, 0), ROW(m_dEaOuterArc, 0, 0)},
     {},
     0},
    // The diameter 60 cm becomes the radius; the column length goes from m
    // to mm; the bars of the first slots lie on the outer ring.
    {"CircularColumn",
     DATA_COLUMN_CIRCLE,
     Unchanged,
     MEMBER_COLUMN_CIRCLE,
     {FIELD(m_dR, 300), FIELD(m_dB, 0), FIELD(m_dH, 0), FIELD(m_dLength, 4500), FIELD(m_dLu, 4.5),
      FIELD(m_dLc, 4.5)},
     {ROW(m_dDiaT1, 100, 1), ROW(m_dDistT1, 1100, 10), ROW(m_dEaOuterArc, 120, 1), ROW(m_dEaT1, 0, 0),
      ROW(m_dEaOuterSide, 0, 0), ROW(m_dDiaC1, 0, 0), ROW(m_dDiaT2, 0, 0)},
     {},
     1},
    // The compression slots count the bars of a side face with the corner
    // bars: 3 + 2, and none where the slot holds none or a negative count.
    {"RectangularColumnCountsTheCornerBarsOnTheSides",
     DATA_COLUMN_RECT,
     [](CConcData& old) { old.m_dEaC[0] = 3, old.m_dEaC[1] = 0, old.m_dEaC[2] = -1; },
     MEMBER_COLUMN_RECT,
     {FIELD(m_dB, 500), FIELD(m_dH, 600), FIELD(m_dR, 0), FIELD(m_dLength, 4500)},
     {ROW(m_dDiaT1, 100, 1), ROW(m_dDistT1, 1100, 10), ROW(m_dEaT1, 120, 1), ROW(m_dEaOuterArc, 0, 0),
      ROW(m_dDiaC1, 0, 0)},
     {SLOT(m_dEaOuterSide, 0, 5), SLOT(m_dEaOuterSide, 1, 0), SLOT(m_dEaOuterSide, 2, 0)},
     1},
    // The shear span (35 cm) and the depth of the outer end go to mm; the
    // moment moves to Mux; the ties stay.
    {"CorbelIsRenumberedAndKeepsItsTies",
     DATA_CORBEL,
     [](CConcData& old) { old.m_dLength = 35; },
     MEMBER_CORBEL,
     {FIELD(m_dMu, 0), FIELD(m_dMux, 25), FIELD(m_dLength, 350), FIELD(m_dHollowH, 300), FIELD(m_dDiaTie, 13),
      FIELD(m_dEaTie, 3), FIELD(m_dLayerTie, 2)},
     {},
     {SLOT(m_dDiaT1, 1, 102), SLOT(m_dEaT2, 2, 125)},
     0},
    // The thicknesses a (m_dB) and b (m_dHaunch) and the haunch legs Ha
    // (m_dOuterDepth) and Hb (m_dH), cm to mm; the corner bars are the
    // compression slots.
    {"FrameCornerTakesThicknessesAndHaunchLegs",
     DATA_CORNER,
     [](CConcData& old) { old.m_dB = 80, old.m_dHaunch = 90, old.m_dOuterDepth = 30, old.m_dH = 40; },
     MEMBER_CORNER,
     {FIELD(m_dB, 800), FIELD(m_dH, 900), FIELD(m_dChamferH, 300), FIELD(m_dChamferB, 400), FIELD(m_dHaunch, 900),
      FIELD(m_dHollowH, 300), FIELD(m_dMu, 25), FIELD(m_dLength, 6000)},
     {},
     {SLOT(m_dDiaC1, 0, 130)},
     0},
};

#undef FIELD
#undef ROW
#undef SLOT

void Convert(const KindCase& k, CConcBasic& r) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = k.nKind;
  k.adjust(old);
  CFactor factor = MakeFactor();
  r.ConvertConcDataToBasic(&old, &factor);
}

void PrintTo(const KindCase& k, std::ostream* os) { *os << k.name; }

class ConvertConcDataToBasicKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(ConvertConcDataToBasicKind, WritesTheFieldsOfTheKind) {
  const KindCase& k = GetParam();
  CConcBasic r;
  Convert(k, r);
  EXPECT_EQ(r.m_nTypeMember, k.nMember);
  for (const Field& f : k.fields) EXPECT_EQ(r.*f.p, f.value) << f.name;
  for (const Row& row : k.rows) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ((r.*row.p)[i], row.first + row.step * i) << row.name << "[" << i << "]";
  }
  for (const Slot& s : k.slots) EXPECT_EQ((r.*s.p)[s.i], s.value) << s.name << "[" << s.i << "]";
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), k.nForces);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConvertConcDataToBasicKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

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

// A column's load case: Pu, and Mu as M2 about the first axis with Vu as the
// storey shear; the older record's M1 is not read.
TEST(ConvertConcDataToBasic, AColumnCarriesItsLoadAsOneCase) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_COLUMN_CIRCLE;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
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

// Converting into a record that already holds a case appends one.
TEST(ConvertConcDataToBasic, ConvertingAColumnAgainAppendsACase) {
  CConcData old;
  FillCommon(old);
  old.m_nTypeMember = DATA_COLUMN_RECT;
  old.m_dEaC[0] = 3, old.m_dEaC[1] = 0, old.m_dEaC[2] = -1;
  CFactor factor = MakeFactor();
  CConcBasic r;
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 1);
  r.ConvertConcDataToBasic(&old, &factor);
  EXPECT_EQ(r.m_arrColumnForce.GetSize(), 2);
}

}  // namespace
