// Section records of the column tests and the benchmark: one of each outline
// kind the check knows.
#pragma once

#include "model/ConcBasic.h"

namespace column_sections {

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

}  // namespace column_sections
