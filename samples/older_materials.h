// The material records (CFactor, kgf/cm²) of the older sample sections: the
// older columns, walls and beams pair their CConcData with one of these.
#pragma once

#include "model/Factor.h"

namespace older_materials {

// fck 240 and fy 4000 kgf/cm² (24 and 400 MPa), Es 2,000,000 and Ec 250,000
// kgf/cm² (n = 8), Φc 0.70, Φf 0.85, Φv 0.80: the material of the older
// column and beam sections, worked by hand in their tests, and of the demo's
// older beams.
inline void MakeFck240(CFactor& f) {
  f.m_dFck = 240;
  f.m_dFy = 4000;
  f.m_dEs = 2000000;
  f.m_dEc = 250000;
  f.m_dPiC = 0.70;
  f.m_dPiF = 0.85;
  f.m_dPiV = 0.80;
}

// fck 270 kgf/cm² with Ec 260,000, the rest as MakeFck240: the material of
// the demo's older columns and wall.
inline void MakeFck270(CFactor& f) {
  MakeFck240(f);
  f.m_dFck = 270;
  f.m_dEc = 260000;
}

}  // namespace older_materials
