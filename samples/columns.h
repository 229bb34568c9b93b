// The sample sections of the column family on the newer record (CConcBasic),
// one record maker each: the tests, the benchmarks and the demo host build
// their columns and walls from these. The record keeps lengths in mm,
// stresses in kgf/cm², forces in tonf and moments in tonf·m whatever the
// unit system; m_nTypeUnit only chooses what the sheets show (UNIT_SI: mm,
// kN, MPa; UNIT_KGF: cm, tonf, kgf/cm²).
#pragma once

#include "model/ColumnForce.h"
#include "model/ConcBasic.h"

namespace column_sections {

// --- the sections of the tests and the benchmark: one of each outline kind
// the check knows

// 400 × 600 tied rectangle, 10 bars D22 at cover 50 (3 on each 400 edge, 4 on
// each 600 edge), fy 4000, fck 270, bent about both axes.
inline void MakeRectangle(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_dB = 400;
  r.m_dH = 600;
  r.m_dFy = 4000;
  r.m_dFck = 270;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 50;
  r.m_dEaT1[0] = 3;
  r.m_dEaOuterSide[0] = 4;
  r.m_dPu = 150;
  r.m_dMux = 30;
  r.m_dMuy = 10;
}

// Circle of radius 400 with 16 bars D25 on a ring of cover 60.
inline void MakeCircle(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_dR = 400;
  r.m_dFy = 4000;
  r.m_dFck = 270;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 60;
  r.m_dEaOuterArc[0] = 16;
  r.m_dPu = 300;
  r.m_dMux = 40;
  r.m_dMuy = 30;
}

// Hollow rounded section: outline 600 × 1000 straight with radius 200, void
// 400 × 800 straight with radius 100, bars near both faces.
inline void MakeHollowRounded(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_ROUND;
  r.m_dB = 600;
  r.m_dH = 1000;
  r.m_dR = 200;
  r.m_dHollowB = 400;
  r.m_dHollowH = 800;
  r.m_dHollowR = 100;
  r.m_dFy = 4000;
  r.m_dFck = 300;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 70;
  r.m_dEaT1[0] = 4;
  r.m_dEaOuterSide[0] = 6;
  r.m_dEaOuterArc[0] = 2;
  r.m_dDiaC1[0] = 19;
  r.m_dDistC1[0] = 60;
  r.m_dEaC1[0] = 3;
  r.m_dEaInnerSide[0] = 5;
  r.m_dEaInnerArc[0] = 1;
  r.m_dPu = 500;
  r.m_dMux = 120;
  r.m_dMuy = 40;
}

// 500 × 500 straight with chamfers 100 × 100 (an octagon 700 wide), bars D22
// at cover 60: 3 per edge and 1 on each chamfer.
inline void MakeChamfered(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_CHAMFER_1;
  r.m_dB = 500;
  r.m_dH = 500;
  r.m_dChamferH = 100;
  r.m_dChamferB = 100;
  r.m_dFy = 4000;
  r.m_dFck = 240;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 3;
  r.m_dEaOuterSide[0] = 3;
  r.m_dEaOuterArc[0] = 1;
  r.m_dPu = 250;
  r.m_dMux = 50;
  r.m_dMuy = 20;
}

// One metre of a 300 wall, 5 D16 on each face at 60, with a shear force.
inline void MakeWall(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_WALL;
  r.m_dB = 1000;
  r.m_dH = 300;
  r.m_dFy = 4000;
  r.m_dFck = 240;
  r.m_dDiaT1[0] = 16;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 5;
  r.m_dDiaC1[0] = 16;
  r.m_dDistC1[0] = 60;
  r.m_dEaC1[0] = 5;
  r.m_dPu = 40;
  r.m_dMux = 8;
  r.m_dVu = 15;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 300;
}

// --- the demo host's sections

// 500 × 700 tied column bent about both axes, shown in kgf units: 12 D25 at
// cover 60 (4 on each 500 edge, 4 on each 700 edge with the corners
// counted once).
inline void MakeBiaxialRectangle(CConcBasic& r) {
  r.m_strTitle = "C1 (biaxial)";
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_nTypeUnit = UNIT_KGF;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 500;
  r.m_dH = 700;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 4;
  r.m_dEaOuterSide[0] = 4;
  r.m_dPu = 250;
  r.m_dMux = 45;
  r.m_dMuy = 20;
}

// Circular column of diameter 900 with 16 H29 around it, shown in SI.
inline void MakeCircle900(CConcBasic& r) {
  r.m_strTitle = "P1 (circular)";
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dR = 450;
  r.m_dFck = 300;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 29;
  r.m_dDistT1[0] = 80;
  r.m_dEaOuterArc[0] = 16;
  r.m_dPu = 420;
  r.m_dMux = 60;
  r.m_dMuy = 35;
}

// Hollow pier 1800 × 2400 overall: straight edges B × H = 1200 × 1800 and
// corners of R 300 (B + 2R = 1800, H + 2R = 2400), around a void of straight
// edges 800 × 1400 with R 150 (1100 × 1700 overall); bars near both faces,
// slender, with one load case.
inline void MakeHollowPier(CConcBasic& r) {
  r.m_strTitle = "Pier P2 (hollow)";
  r.m_nTypeMember = MEMBER_COLUMN_ROUND;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 1200;
  r.m_dH = 1800;
  r.m_dR = 300;
  r.m_dHollowB = 800;
  r.m_dHollowH = 1400;
  r.m_dHollowR = 150;
  r.m_dFck = 300;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 29;
  r.m_dDistT1[0] = 100;
  r.m_dEaT1[0] = 6;
  r.m_dEaOuterSide[0] = 9;
  r.m_dEaOuterArc[0] = 2;
  r.m_dDiaC1[0] = 22;
  r.m_dDistC1[0] = 80;
  r.m_dEaC1[0] = 4;
  r.m_dEaInnerSide[0] = 7;
  r.m_dEaInnerArc[0] = 1;

  // Slenderness: the check magnifies the moments of the load case.
  r.m_bSlenderness = TRUE;
  r.m_dLu = 18.0;
  r.m_dLc = 19.5;
  r.m_dKBraced = 1.0;
  r.m_dKSway = 1.2;
  r.m_nTypeSway = SWAY_BY_Q;
  r.m_nTypeDeltaS = DELTAS_Q_THEN_PC;
  CColumnForce* f = new CColumnForce;  // owned by the record from here on
  f->m_dPu = 900;
  f->m_dM1ns[0] = 80;
  f->m_dM2ns[0] = 140;
  f->m_dM1ns[1] = 30;
  f->m_dM2ns[1] = 60;
  f->m_dBetaDBraced[0] = f->m_dBetaDBraced[1] = 0.6;
  f->m_dVuStorey[0] = f->m_dVuStorey[1] = 120;
  f->m_dDeltaStorey[0] = f->m_dDeltaStorey[1] = 0.002;
  r.m_arrColumnForce.Add(f);
}

// One metre of a 400 wall with a shear force: 5 D22 on the tension face and
// 5 D16 on the other, so that the plastic centroid lies off mid-depth;
// stirrups D13 (2 legs) at 150; shown in SI.
inline void MakeWall400(CConcBasic& r) {
  r.m_strTitle = "W1 (wall)";
  r.m_nTypeMember = MEMBER_WALL;
  r.m_nTypeUnit = UNIT_SI;
  r.m_dB = 1000;
  r.m_dH = 400;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 70;
  r.m_dEaT1[0] = 5;
  r.m_dDiaC1[0] = 16;
  r.m_dDistC1[0] = 70;
  r.m_dEaC1[0] = 5;
  r.m_dPu = 60;
  r.m_dMux = 18;
  r.m_dVu = 30;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 150;
}

// The sections the demo host checks and writes sheets of; the sheet tests
// check the arithmetic of those sheets.
struct DemoSample {
  const char* file;  // file name without extension, also the worksheet name
  void (*make)(CConcBasic&);
};

inline const DemoSample kDemoSamples[] = {
    {"C1-biaxial", MakeBiaxialRectangle},
    {"P1-circular", MakeCircle900},
    {"P2-hollow", MakeHollowPier},
    {"W1-wall", MakeWall400},
};

}  // namespace column_sections
