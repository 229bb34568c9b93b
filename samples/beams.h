// The sample sections of the rectangular beam on the newer record
// (CConcBasic), each worked by hand once: the beam tests, the sheets, the
// drawings, the benchmarks and the demo host use these. Record units:
// lengths mm, stresses kgf/cm², forces tonf, moments tonf·m; the working
// below is in cm, kgf and kgf/cm² (bar areas: D13 1.267, D16 1.986, D19
// 2.865, D22 3.871, D25 5.067 cm²). Printed values are rounded; the tests
// evaluate the same textbook formulas in full precision.
#pragma once

#include "model/ConcBasic.h"

namespace beam_sections {

// Singly reinforced 400 × 700, 4 D25 at 60, fck 240, fy 4000, Es 2.0e6,
// Ec 2.5e5, design code 0, kgf display. Mu 30, Vu 20, Ms 20; stirrups D13
// (2 legs) at 200; wet environment (0.005 tc).
//   b = 40, h = 70, d = 64, As = 20.268, k1 = 0.85
//   a  = As·fy/(0.85·fck·b) = 81072/8160 = 9.9353
//   Mn = As·fy·(d − a/2) = 81072 × 59.0324 = 47.859 tonf·m; φMn = 40.680
//   ρb = 0.85·0.85·(240/4000)·6000/10000 = 0.026010; ρmax = 0.75 ρb = 0.019508
//   ρmin = max(14/4000, 0.8·√240/4000) = max(0.0035, 0.0030984) = 0.0035
//   ρuse = 20.268/(40 × 64) = 0.0079172
//   As,req: 980.39·As² − 256000·As + 30e5/0.85 = 0 → As = 14.603
//   Vc = 0.53·√240·40·64·0.001 = 21.019 tonf; φVc = 16.816 < Vu
//   Vs = 2.534·4000·64/20·0.001 = 32.435; Vs,max = 2.12·√240·2560e-3 = 84.079
//   s,max = 32 (Vs < Vs,max/2); Vn = 53.455, φVn = 42.764 → code 0
//   crack: n = 8, x = 4.0536·(√(1 + 5120/162.144) − 1) = 19.083,
//   R = 50.917/44.917 = 1.1336, tc = 60 − 12.5 = 47.5 mm,
//   fs = 20e5/((64 − 6.361)·20.268) = 1712.0, A = 2·6·40/4 = 120,
//   w = 1.08e-5·R·fs·∛(6·120) = 0.1879 mm ≤ wa = 0.005·47.5 = 0.2375 mm
inline void MakeSingly(CConcBasic& r) {
  r.m_strTitle = "G1";
  r.m_nTypeMember = MEMBER_BEAM_1;
  r.m_dB = 400;
  r.m_dH = 700;
  r.m_dFck = 240;
  r.m_dFy = 4000;
  r.m_dEs = 2000000;
  r.m_dEc = 250000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 4;
  r.m_dMu = 30;
  r.m_dVu = 20;
  r.m_dMomentService = 20;
  r.m_nTypeCrackEnv = CRACK_ENV_WET;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 200;
}

// The singly reinforced section shown in SI (its stored values the same).
//   ρmin2 = 0.25·√24/400 = 0.0030619 (MPa), so ρmin stays 14/4000;
//   Vc = √24·400·640/6/1000 = 209.02 kN = 20.902 tonf;
//   Vs,max = (2/3)·√24·400·640/1000 = 836.10 kN = 83.610 tonf.
inline void MakeSinglySI(CConcBasic& r) {
  MakeSingly(r);
  r.m_strTitle = "G1 (SI)";
  r.m_nTypeUnit = UNIT_SI;
}

// Doubly reinforced 300 × 600 whose compression steel yields: 6 D25 at 65
// (As 30.402), 2 D19 at 50 (As' 5.730), fck 240, fy 4000, kind 2, Mu 46;
// stirrups D13 (2 legs) at 120 (s,max halved to 13.4), Vu 15.
//   b = 30, d = 53.5, d' = 5, k1 = 0.85
//   with fs' = fy inside the block: 0.85·240·0.85·30·c + 5.73·(4000 − 204)
//   = 30.402·4000 → 5202·c = 99856.9 → c = 19.196, a = 16.317 (> d')
//   εs' = 0.003·(19.196 − 5)/19.196 = 0.00222 > εy = 0.002: yields
//   Mn1 = 204·16.317·30·(53.5 − 8.158) = 45.277, Mn2 = 5.73·3796·48.5 = 10.549
//   singly: a0 = 121608/6120 = 19.871, Mn = 121608·43.565 = 52.978;
//   φMn = 45.031 < Mu = 46 ≤ φ(Mn1 + Mn2) = 47.454
inline void MakeDoubleYield(CConcBasic& r) {
  r.m_strTitle = "G2";
  r.m_nTypeMember = MEMBER_BEAM_2;
  r.m_dB = 300;
  r.m_dH = 600;
  r.m_dFck = 240;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 65;
  r.m_dEaT1[0] = 6;
  r.m_dDiaC1[0] = 19;
  r.m_dDistC1[0] = 50;
  r.m_dEaC1[0] = 2;
  r.m_dMu = 46;
  r.m_dVu = 15;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 120;
}

// Doubly reinforced 300 × 600 whose compression steel stays elastic: 4 D25 at
// 65 (As 20.268), 2 D16 at 60 (As' 3.972), fck 240, fy 4000, Mu 30; the
// stirrups of MakeDoubleYield, Vu 12.
//   b = 30, d = 53.5, d' = 6; inside the block (d' < a):
//   5202·c + 3.972·(6000·(c − 6)/c − 204) = 81072
//   → 5202·c² − 58049.7·c − 142992 = 0 → c = 13.236, a = 11.251
//   fs' = 6000·7.236/13.236 = 3280 < fy
inline void MakeDoubleElastic(CConcBasic& r) {
  MakeDoubleYield(r);
  r.m_strTitle = "G3";
  r.m_dEaT1[0] = 4;
  r.m_dDiaC1[0] = 16;
  r.m_dDistC1[0] = 60;
  r.m_dMu = 30;
  r.m_dVu = 12;
}

// Deep beam 400 × 1500, clear span 3000, 5 D25 at 80, fck 270, fy 4000,
// stirrups D13 (2 legs) at 200, horizontal web bars D13 (2) at 250, Vu 150.
//   d = 150 − 8 = 142 (no haunch), Ln/d = 300/142 = 2.1127 < 5: deep
//   Max Vn = 0.18·(10 + 2.1127)·√270·40·142·0.001 = 203.49 tonf
//   Vc = 0.53·√270·40·142·0.001 = 49.466
//   Av = Avh = 2.534; Vs = [2.534/20·3.1127/12 + 2.534/25·8.8873/12]·4000·142e-3
//   = (0.032866 + 0.075068)·568 = 61.306; Vn = 110.77 < Max Vn
//   Av,min = 0.0015·40·20 = 1.2, Ah,min = 0.0025·40·25 = 2.5 (both met), s,max = min(142/5, 40) = 28.4, sh,max =
//   min(142/3, 40) = 40 φVc = 39.573 < Vu; φVn = 88.62 < 150 → code 7
inline void MakeDeep(CConcBasic& r) {
  r.m_strTitle = "D1";
  r.m_nTypeMember = MEMBER_BEAM_1;
  r.m_dB = 400;
  r.m_dH = 1500;
  r.m_dLength = 3000;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 80;
  r.m_dEaT1[0] = 5;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 200;
  r.m_dDiaWebH = 13;
  r.m_dEaWebH = 2;
  r.m_dCtcWebH = 250;
  r.m_dMu = 80;
  r.m_dVu = 150;
}

// The deep beam in SI under the revised code (Ln/d = 2.11 < 4: still deep).
//   Max Vn = (5/6)·√27·400·1420/1000 = 2459.5 kN = 245.95 tonf
//   Av,min = 0.0025·40·20 = 2.0, Ah,min = 0.0015·40·25 = 1.5,
//   s,max = sh,max = min(28.4, 30) = 28.4
inline void MakeDeepRevisedSI(CConcBasic& r) {
  MakeDeep(r);
  r.m_strTitle = "D1 (SI)";
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
}

// The singly reinforced section in SI under the revised code: crack control
// by bar spacing.
//   fs = 1712.0 kgf/cm² = 171.20 MPa, Cc = 47.5 mm
//   Sa1 = 375·210/171.20 − 2.5·47.5 = 341.24, Sa2 = 300·210/171.20 = 367.99,
//   Sa = 341.24 mm; S = 400/4 = 100 mm
inline void MakeCrackSpacingSI(CConcBasic& r) {
  MakeSingly(r);
  r.m_strTitle = "G1 (SI, revised)";
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
}

// The sections the demo host checks and writes sheets of; the sheet tests
// check the arithmetic of those sheets.
struct DemoSample {
  const char* file;  // file name without extension; also the name the demo is asked by
  void (*make)(CConcBasic&);
};

inline const DemoSample kDemoSamples[] = {
    {"G1-singly", MakeSingly},         {"G1-singly-SI-revised", MakeCrackSpacingSI},
    {"G2-doubly", MakeDoubleYield},    {"G3-doubly-elastic", MakeDoubleElastic},
    {"D1-deep-SI", MakeDeepRevisedSI},
};

}  // namespace beam_sections
