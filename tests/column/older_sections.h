// Older record pairs (CConcData with CFactor; cm, tonf, tonf·m) of the
// older column and wall tests and the benchmark: one section of each older
// check, worked by hand in the tests.
#pragma once

#include "model/ConcData.h"
#include "model/Factor.h"

namespace older_sections {

// fck 240, fy 4000, Es 2 000 000 kgf/cm², Ec 250 000, Φc 0.70, Φf 0.85,
// Φv 0.80.
inline void MakeFactor(CFactor& f) {
  f.m_dFck = 240;
  f.m_dFy = 4000;
  f.m_dEs = 2000000;
  f.m_dEc = 250000;
  f.m_dPiC = 0.70;
  f.m_dPiF = 0.85;
  f.m_dPiV = 0.80;
}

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

// A record pair: the section of make with the material of MakeFactor.
template <void (*Make)(CConcData&)>
struct Pair {
  CConcData r;
  CFactor f;
  Pair() {
    Make(r);
    MakeFactor(f);
  }
};

}  // namespace older_sections
