// The sample sections of the older beam family on the older record
// (CConcData; cm, tonf, tonf·m), one record maker each, with the material
// older_materials::MakeFck240: the demo host checks them, the benchmarks
// time them, and the beam tests work them by hand and keep their sheets as
// golden files (tests/beam/golden/README.md).
#pragma once

#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"
#include "samples/older_materials.h"

namespace older_beam_sections {

// Singly reinforced beam "G1": b = 40, H = 70 cm, span 8 m, Mu = 25 tonf·m,
// Vu = 20 tonf, Ms = 16 tonf·m; 5 D25 at 6 cm; stirrups D13 of 2 legs at
// 200 mm, with the minimum-shear and spacing checks on.
inline void MakeSingle(CConcData& r) {
  r.m_strTitle = "G1";
  r.m_nTypeMember = DATA_BEAM_SINGLE;
  r.m_dB = 40;
  r.m_dH = 70;
  r.m_dLength = 8;
  r.m_dMu = 25;
  r.m_dVu = 20;
  r.m_dMomentService = 16;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 6;
  r.m_dEaT[0] = 5;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 200;
  r.m_bCheckMinShear = 1;
  r.m_bCheckStirrupSpacing = 1;
  r.m_nTypeCrackEnv = CRACK_ENV_WET;
}

// Doubly reinforced beam "D1": b = 30, H = 60 cm, span 7 m, Mu = 35
// tonf·m, Vu = 15 tonf, Ms = 22 tonf·m; tension 4 D25 at 6 cm and 2 D25 at
// 12 cm (layers 1 and 2), compression 2 D22 at 5 cm; stirrups D13 × 2 at
// 250 mm.
inline void MakeDouble(CConcData& r) {
  r.m_strTitle = "D1";
  r.m_nTypeMember = DATA_BEAM_1;
  r.m_dB = 30;
  r.m_dH = 60;
  r.m_dLength = 7;
  r.m_dMu = 35;
  r.m_dVu = 15;
  r.m_dMomentService = 22;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 6;
  r.m_dEaT[0] = 4;
  r.m_dDiaT[2] = 25;
  r.m_dDistT[2] = 12;
  r.m_dEaT[2] = 2;
  r.m_dDiaC[0] = 22;
  r.m_dDistC[0] = 5;
  r.m_dEaC[0] = 2;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 250;
  r.m_bCheckMinShear = 1;
  r.m_bCheckStirrupSpacing = 1;
  r.m_nTypeCrackEnv = CRACK_ENV_WET;
}

// Deep beam "T1": b = 40, H = 150 cm, span 5 m (Ln/d = 500/140 < 5),
// Mu = 120 tonf·m, Vu = 150 tonf; 8 D25 at 10 cm; stirrups D16 × 2 at 200
// mm, horizontal web bars D13 × 2 at 200 mm.
inline void MakeDeep(CConcData& r) {
  r.m_strTitle = "T1";
  r.m_nTypeMember = DATA_BEAM_2;
  r.m_dB = 40;
  r.m_dH = 150;
  r.m_dLength = 5;
  r.m_dMu = 120;
  r.m_dVu = 150;
  r.m_dMomentService = 80;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 10;
  r.m_dEaT[0] = 8;
  r.m_dDiaStirrup = 16;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 200;
  r.m_dDiaWebH = 13;
  r.m_dEaWebH = 2;
  r.m_dCtcWebH = 200;
  r.m_bCheckMinShear = 1;
  r.m_bCheckStirrupSpacing = 1;
  r.m_nTypeCrackEnv = CRACK_ENV_WET;
}

// Beam A of the newer beam's tests on the older record: the sample G1 with
// 4 D25 (20.268 cm²) at 6 cm, Mu 30 and Ms 20 tonf·m.
inline void MakeBeamA(CConcData& r) {
  MakeSingle(r);
  r.m_strTitle = "A";
  r.m_dEaT[0] = 4;
  r.m_dMu = 30;
  r.m_dMomentService = 20;
}

}  // namespace older_beam_sections
