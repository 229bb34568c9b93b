// The code words that both generations of section record hold as longs.
#pragma once

// m_nTypeUnit. Stored values keep the kgf system either way; the unit word
// picks the labels of printed values and the SI forms of the code formulas.
enum UnitType {
  UNIT_KGF = 0,  // kgf, tonf, cm, kgf/cm²
  UNIT_SI = 1    // N, kN, mm, MPa
};

// m_nDesignCode. The checks test only == 1 or != 0.
enum DesignCode { DESIGN_CODE_BASE = 0, DESIGN_CODE_REVISED = 1 };

// m_nTypeCrackEnv. For 0 to 3 the allowable crack width is a factor times
// the minimum cover tc; 4 to 8 have fixed widths that only the beam check
// knows.
enum CrackEnvType {
  CRACK_ENV_DRY = 0,        // 0.006 tc
  CRACK_ENV_WET = 1,        // 0.005 tc
  CRACK_ENV_CORROSIVE = 2,  // 0.004 tc
  CRACK_ENV_SEVERE = 3,     // 0.0035 tc
  CRACK_ENV_DRY_AIR = 4,
  CRACK_ENV_HUMID = 5,
  CRACK_ENV_DEICING = 6,
  CRACK_ENV_SEAWATER = 7,
  CRACK_ENV_WATER_TANK = 8
};
