// The sample corbel and frame corner, one record maker each: the demo host
// checks them, and the beam tests work them by hand and keep their sheets as
// golden files (tests/beam/golden/README.md).
#pragma once

#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"

namespace corbel_corner_sections {

// Frame corner "K1", kgf units, left top: a = 600 (vertical member), b =
// 500 (horizontal member), haunch legs Hb = 300 and Ha = 200 (mm), Mo = 20
// tonf·m opening the corner, fck 240, fy 4000; corner bars H22 × 5 and
// H19 × 3 in layers 1 and 2.
inline void MakeCorner(CConcBasic& r) {
  r.m_strTitle = "K1";
  r.m_nTypeMember = MEMBER_CORNER;
  r.m_dH = 600;
  r.m_dB = 500;
  r.m_dChamferH = 300;
  r.m_dChamferB = 200;
  r.m_dMomentService = 20;
  r.m_dFck = 240;
  r.m_dFy = 4000;
  r.m_dDiaC1[0] = 22;
  r.m_dEaC1[0] = 5;
  r.m_dDiaC1[1] = 19;
  r.m_dEaC1[1] = 3;
  r.m_nTypeCornerPos = CORNER_LEFT_TOP;
}

// Main bars of K1 of which half count toward the corner bars: H25 × 4 and
// H22 × 2 in layer 1, H22 × 3 in layer 2.
inline void AddHalfMainBars(CConcBasic& r) {
  r.m_bCornerHalfMain = TRUE;
  r.m_dDiaT1[0] = 25;
  r.m_dEaT1[0] = 4;
  r.m_dDiaT2[0] = 22;
  r.m_dEaT2[0] = 2;
  r.m_dDiaT1[1] = 22;
  r.m_dEaT1[1] = 3;
}

// Corbel "BR1" as an older record (cm, tonf): b = 40, h = 60 at the face,
// shear span a = 25, outer-end depth 35, Vu = 60 tonf, no given moment;
// 4 D25 at 5 cm from the tension face; closed ties D13 × 2 in 3 layers.
inline void MakeCorbel(CConcData& r, CFactor& f) {
  r.m_strTitle = "BR1";
  r.m_nTypeMember = DATA_CORBEL;
  r.m_dB = 40;
  r.m_dH = 60;
  r.m_dLength = 25;
  r.m_dOuterDepth = 35;
  r.m_dVu = 60;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 5;
  r.m_dEaT[0] = 4;
  r.m_dDiaTie = 13;
  r.m_dEaTie = 2;
  r.m_dLayerTie = 3;
  f.m_dFck = 270;
  f.m_dFy = 4000;
  f.m_dPiV = 0.80;
  f.m_dPiF = 0.85;
}

// The same corbel as a newer record (mm).
inline void MakeCorbel(CConcBasic& r) {
  r.m_strTitle = "BR1";
  r.m_nTypeMember = MEMBER_CORBEL;
  r.m_dB = 400;
  r.m_dH = 600;
  r.m_dLength = 250;
  r.m_dHollowH = 350;
  r.m_dVu = 60;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 50;
  r.m_dEaT1[0] = 4;
  r.m_dDiaTie = 13;
  r.m_dEaTie = 2;
  r.m_dLayerTie = 3;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dPiV = 0.80;
  r.m_dPiF = 0.85;
}

}  // namespace corbel_corner_sections
