// The sample sections of the older column family on the older record
// (CConcData; cm, tonf, tonf·m), one record maker each, paired with a
// material of samples/older_materials.h: the older column and wall tests
// (which work them by hand), the benchmarks and the demo host use these.
#pragma once

#include "model/ConcData.h"
#include "model/Factor.h"
#include "samples/older_materials.h"

namespace older_column_sections {

// --- the sections of the tests and the benchmark, with MakeFck240

// 40 × 50 tied column: 4 D22 on each face at 6 cm (the tension slot) and
// 2 D22 on each side face (the compression slot), Pu 100 tonf, Mu 15
// tonf·m; no slenderness data.
inline void MakeRectColumn(CConcData& r) {
  r.m_strTitle = "C1";
  r.m_nTypeMember = DATA_COLUMN_RECT;
  r.m_dB = 40;
  r.m_dH = 50;
  r.m_dDiaT[0] = 22;
  r.m_dDistT[0] = 6;
  r.m_dEaT[0] = 4;
  r.m_dDiaC[0] = 22;
  r.m_dDistC[0] = 6;
  r.m_dEaC[0] = 2;
  r.m_dPu = 100;
  r.m_dMu = 15;
}

// A column braced in a frame: length lu (m), k 1.0, M1 10 and M2 15
// tonf·m, βd 0.5.
inline void SetBracedSlenderness(CConcData& r, double lu) {
  r.m_dLu = lu;
  r.m_dK = 1.0;
  r.m_dM1 = 10;
  r.m_dM2 = 15;
  r.m_dBetaD = 0.5;
  r.m_bBraced = TRUE;
}

// The rectangle braced in a frame with lu 6 m.
inline void MakeSlenderRectColumn(CConcData& r) {
  MakeRectColumn(r);
  SetBracedSlenderness(r, 6);
}

// Circle of diameter 60 cm with 12 D22 at 7 cm on one ring, Pu 150 tonf,
// Mu 20 tonf·m.
inline void MakeCirColumn(CConcData& r) {
  r.m_strTitle = "P1";
  r.m_nTypeMember = DATA_COLUMN_CIRCLE;
  r.m_dB = 0;
  r.m_dH = 60;
  r.m_dDiaT[0] = 22;
  r.m_dDistT[0] = 7;
  r.m_dEaT[0] = 12;
  r.m_dPu = 150;
  r.m_dMu = 20;
}

// One metre of a 30 cm wall: 5 D16 on the tension face and 5 D13 on the
// other at 6 cm, Pu 40 tonf, Mu 8 tonf·m, Vu 20 tonf, stirrups D13 × 2 at
// 10 cm.
inline void MakeWall(CConcData& r) {
  r.m_strTitle = "W1";
  r.m_nTypeMember = DATA_WALL;
  r.m_dB = 100;
  r.m_dH = 30;
  r.m_dDiaT[0] = 16;
  r.m_dDistT[0] = 6;
  r.m_dEaT[0] = 5;
  r.m_dDiaC[0] = 13;
  r.m_dDistC[0] = 6;
  r.m_dEaC[0] = 5;
  r.m_dPu = 40;
  r.m_dMu = 8;
  r.m_dVu = 20;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 10;
}

// A record pair: the section of Make with the material of
// older_materials::MakeFck240.
template <void (*Make)(CConcData&)>
struct Pair {
  CConcData r;
  CFactor f;
  Pair() {
    Make(r);
    older_materials::MakeFck240(f);
  }
};

// --- the demo host's sections, with MakeFck270

// 50 × 60 tied column, 5 D25 on each face at 7 cm, 2 D25 on each side
// face, braced over 7 m; shown in kgf units under the revised code.
inline void MakeRectColumn50x60(CConcData& r) {
  r.m_strTitle = "C-old (rectangular)";
  r.m_nTypeMember = DATA_COLUMN_RECT;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 50;
  r.m_dH = 60;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 7;
  r.m_dEaT[0] = 5;
  r.m_dDiaC[0] = 25;
  r.m_dDistC[0] = 7;
  r.m_dEaC[0] = 2;
  r.m_dPu = 180;
  r.m_dMu = 30;
  r.m_dLu = 7;
  r.m_dK = 1.0;
  r.m_dM1 = 20;
  r.m_dM2 = 30;
  r.m_dBetaD = 0.6;
  r.m_bBraced = TRUE;
}

// Circular column of diameter 80 cm with 16 D25 at 8 cm (m_dB 0 marks the
// circle for the slenderness check); shown in SI.
inline void MakeCirColumn80(CConcData& r) {
  r.m_strTitle = "P-old (circular)";
  r.m_nTypeMember = DATA_COLUMN_CIRCLE;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 0;
  r.m_dH = 80;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 8;
  r.m_dEaT[0] = 16;
  r.m_dPu = 300;
  r.m_dMu = 45;
}

// One metre of a 40 cm wall with a haunch of 30 cm, 5 D22 and 5 D16 at
// 7 cm, stirrups D13 × 2 at 15 cm; shown in kgf units.
inline void MakeHaunchedWall(CConcData& r) {
  r.m_strTitle = "W-old (wall)";
  r.m_nTypeMember = DATA_WALL;
  r.m_dB = 100;
  r.m_dH = 40;
  r.m_dHaunch = 30;
  r.m_dDiaT[0] = 22;
  r.m_dDistT[0] = 7;
  r.m_dEaT[0] = 5;
  r.m_dDiaC[0] = 16;
  r.m_dDistC[0] = 7;
  r.m_dEaC[0] = 5;
  r.m_dPu = 60;
  r.m_dMu = 18;
  r.m_dVu = 30;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 15;
  r.m_bCheckMinShear = TRUE;
}

}  // namespace older_column_sections
