// Rules of the code that both beam families compute the same way: the
// Whitney stress block and the singly reinforced moment, the balanced ratio
// and the revised code's factor of ρmax, φ by the net tensile strain, the
// stirrup shear strengths and the cracked elastic section of the crack check.
// Units: lengths cm, areas cm², stresses kgf/cm², forces kgf inside and tonf
// in the results, moments kgf·cm inside and tonf·m in the results, unless a
// name says otherwise (…Mm, …MPa, …Kn).
#pragma once

#include "platform/afx/WinTypes.h"

namespace beam_formulas {

// Depth a of the equivalent rectangular stress block that balances As·fy.
double GetWhitneyDepth(double As, double fy, double fck, double b);
// Nominal moment of the singly reinforced section, tonf·m: As·fy·(d − a/2).
double GetMomentSingly(double As, double fy, double fck, double b, double d);
// As,req (cm²) from Mu/φ (kgf·cm) = As·fy·(d − a/2): the smaller root of
// fy²/(1.7·fck·b)·As² − fy·d·As + Mu/φ = 0. FALSE, with *pAs = 0, when no
// tension steel of the section carries the moment (no real root).
BOOL GetRebarAreaRequired(double dMuOverPhi, double fy, double fck, double b, double d, double* pAs);

// Balanced ratio ρb = 0.85·k1·(fck/fy)·(0.003·Es/(0.003·Es + fy)).
double GetRhoBalance(double k1, double fck, double fy, double Es);
// Factor f of ρmax = f·ρb under the revised code, by fy: 0.643 up to 3000,
// straight lines through 0.714 at 4000 to 0.688 at 5000 and above; the
// code's table gives 0.679 at 3500, which the line would put at 0.6785.
double GetRhoMaxFactorRevised(double fy);
// φ of flexure by the net tensile strain: φf at or beyond the limit, φc at
// or below εy, a straight line between.
double GetPiByStrain(double dEpsT, double dEpsY, double dEpsTLimit, double dPiF, double dPiC);

// The doubly reinforced section: the neutral-axis depth c found by halving
// [0, d] on the force balance T = C, the compression steel at its
// strain-compatible stress fs' (capped at fy). Three cases by where the
// compression bars lie: at or below the neutral axis (they pull and count
// as tension steel), between the axis and the block, inside the block (less
// the concrete they displace). The search starts at 0.1·d and stops when
// |T − C| < dTolerance (kgf) or after design::kMaxSearchIterations
// iterations, with the values of its last iteration.
// Force balance |T − C| the search aims at, kgf.
const double kDoublyTolerance = 0.5;
struct DoublyInput {
  double b, d, dComp;  // cm; dComp = d', the compression bars from the compression face
  double As, AsC;      // cm², tension and compression steel
  double fy, fck, Es;  // kgf/cm²
  double k1;
  double rhoB;           // ρb of the singly reinforced section
  double dRhoMaxFactor;  // f of ρmax = f·ρb
};
struct DoublyResult {
  double c;             // cm
  double fs;            // kgf/cm², fs'
  double Mn1, Mn2;      // tonf·m: concrete (or tension steel alone) and compression-steel couples
  double rhoB, rhoMax;  // counting the compression bars
  int nIteration;
  BOOL bToleranceMet;
};
DoublyResult SearchNeutralAxisDoubly(const DoublyInput& in);

// Second minimum rebar ratio: 0.8·√fck/fy, or in SI 0.25·√fck/fy with fck
// and fy in MPa (strStress the record's stress label).
double GetRhoMinSecond(double fck, double fy, BOOL bSI, const char* pszStress);

// Concrete shear strength, tonf: kgf form dCoef·√fck·b·d (b, d cm); SI form
// √fck·bw·d/6 (or /4 with the high coefficient) in kN (fck MPa, bw, d mm).
double GetShearVcKgf(double dCoef, double fck, double b, double d);
double GetShearVcSIKn(double fckMPa, double bMm, double dMm, BOOL bCoefHigh);
// Strength of stirrups Av spaced s (cm), tonf: Av·fy·d/s.
double GetShearVs(double Av, double fy, double d, double s);
// Upper limit of Vs: kgf 2.12·√fck·b·d (tonf); SI (2/3)·√fck·bw·d (kN).
double GetShearVsMaxKgf(double fck, double b, double d);
double GetShearVsMaxSIKn(double fckMPa, double bMm, double dMm);

// Deep beam, kgf form: Max Vn (tonf) by the span-to-depth ratio r = Ln/d,
// 2.12·√fck·b·d below 2, else 0.18·(10 + r)·√fck·b·d; the strength of the
// web bars (tonf): [Av/s·(1 + r)/12 + Avh/sh·(11 − r)/12]·fy·d, each term
// only where its bars are (s, sh cm).
double GetDeepMaxVnKgf(double fck, double b, double d, double ratio);
double GetDeepShearVs(double Av, double s, double Avh, double sh, double ratio, double fy, double d);

// Modular ratio of the cracked section: Es/Ec rounded, not below 6.
double GetModularRatio(double Es, double Ec);
// Neutral-axis depth of the cracked elastic section, cm.
double GetCrackNeutralAxis(double n, double As, double b, double d);
// Allowable steel stress, kgf/cm²: 0.6·fy, with the code's rounded values
// 1500, 1750 and 1800 for fy 3000, 3500 and 4000.
double GetAllowableSteelStress(double fy);
// Gergely–Lutz crack width, mm: coef·R·fs·∛(dc·A)·1e-5 (fs kgf/cm², dc cm,
// A cm² of concrete around one bar).
double GetCrackWidth(double dCoef, double R, double fs, double dc, double A);
// Bar spacing limits of the revised code, mm (fs MPa, cover Cc mm):
// 375·(210/fs) − 2.5·Cc and 300·(210/fs).
double GetCrackSpacingSa1(double fsMPa, double dCcMm);
double GetCrackSpacingSa2(double fsMPa);

}  // namespace beam_formulas
