/*
 * Computes flexure, shear and crack-control quantities for reinforced sections from the arguments
 * alone, with no state kept between calls. The stress-block depth feeds the singly reinforced
 * moment, which the neutral-axis search uses in turn while the compression bars lie in the tension
 * zone. Divisors such as fck, b and fy are not checked, so a caller must pass them above 0.
 */
#include "beam/BeamFormulasInternal.h"

#include <cmath>

#include "beam/RectBeamInternal.h"
#include "design/Bisection.h"
#include "design/CodeRules.h"
#include "sheet/DisplayUnits.h"
#include "util/Rounding.h"
#include "util/Units.h"

namespace beam_formulas {

using design::kEpsCu;
using sheet::kGravityBase;

double GetWhitneyDepth(double As, double fy, double fck, double b) { return As * fy / (0.85 * fck * b); }

double GetMomentSingly(double As, double fy, double fck, double b, double d) {
  const double a = GetWhitneyDepth(As, fy, fck, b);
  // The factor 1e-5 turns kgf·cm into tonf·m (1000 kgf by 100 cm).
  return As * fy * (d - a / 2) * 1e-5;
}

BOOL GetRebarAreaRequired(double dMuOverPhi, double fy, double fck, double b, double d, double* pAs) {
  const double A = fy * fy / (2 * 0.85 * fck * b);
  const double B = fy * d;
  const double dDisc = B * B - 4 * A * dMuOverPhi;
  // Written as a negated test so that a NaN discriminant is refused too. The roots lie either side
  // of the steel area whose block depth a equals d, so only the smaller one keeps the block within
  // d.
  if (!(dDisc >= 0)) {
    *pAs = 0;
    return FALSE;
  }
  *pAs = (B - std::sqrt(dDisc)) / (2 * A);
  return TRUE;
}

double GetRhoBalance(double k1, double fck, double fy, double Es) {
  return 0.85 * k1 * (fck / fy) * (kEpsCu * Es / (kEpsCu * Es + fy));
}

double GetRhoMaxFactorRevised(double fy) {
  // The exact table values come before the lines: 3500 returns 0.679, while 3250 gives 0.643 +
  // 250·0.000071 = 0.66075.
  if (fy == 3500) return 0.679;
  if (fy == 4000) return 0.714;
  if (fy <= 3000) return 0.643;
  if (fy <= 4000) return 0.643 + (fy - 3000) * (0.714 - 0.643) / 1000;
  if (fy < 5000) return 0.714 - (fy - 4000) * (0.714 - 0.688) / 1000;
  return 0.688;
}

double GetPiByStrain(double dEpsT, double dEpsY, double dEpsTLimit, double dPiF, double dPiC) {
  if (dEpsT >= dEpsTLimit) return dPiF;
  // Reached only when εy < εt < limit, so the divisor is positive. With φc 0.65, φf 0.85, εy 0.002
  // and a limit of 0.005, εt 0.0035 gives 0.75.
  if (dEpsT > dEpsY) return dPiC + (dEpsT - dEpsY) * (dPiF - dPiC) / (dEpsTLimit - dEpsY);
  return dPiC;
}

DoublyResult SearchNeutralAxisDoubly(const DoublyInput& in) {
  DoublyResult r{};
  double lo = 0;
  double hi = in.d;
  double c = 0.1 * in.d;
  for (r.nIteration = 1;; ++r.nIteration) {
    const double a = in.k1 * c;
    double fs, T, C;
    if (in.dComp >= c) {
      fs = kEpsCu * in.Es * (in.dComp - c) / c;
      if (fs > in.fy) fs = in.fy;
      T = in.As * in.fy + in.AsC * fs;
      C = 0.85 * in.fck * a * in.b;
      r.rhoB = in.rhoB;
      // Bars in tension add nothing to either ratio here, though their force fs joins T.
      r.rhoMax = in.dRhoMaxFactor * in.rhoB;
      r.Mn1 = GetMomentSingly(in.As, in.fy, in.fck, in.b, in.d);
      r.Mn2 = 0;
    } else {
      fs = kEpsCu * in.Es * (c - in.dComp) / c;
      if (fs > in.fy) fs = in.fy;
      const double fsNet = in.dComp < a ? fs - 0.85 * in.fck : fs;
      const double rhoC = in.AsC / (in.b * in.d);
      T = in.As * in.fy;
      C = 0.85 * in.fck * a * in.b + in.AsC * fsNet;
      r.rhoB = in.rhoB + rhoC * fs / in.fy;
      // The factor scales only the singly reinforced part; the share of the compression bars is
      // added in full.
      r.rhoMax = in.dRhoMaxFactor * in.rhoB + rhoC * fs / in.fy;
      r.Mn1 = 0.85 * in.fck * a * in.b * (in.d - a / 2) * 1e-5;
      r.Mn2 = in.AsC * fsNet * (in.d - in.dComp) * 1e-5;
    }
    r.fs = fs;
    r.c = c;
    if (std::fabs(T - C) < kDoublyTolerance) {
      r.bToleranceMet = TRUE;
      return r;
    }
    // Where C jumps as d' passes into the block no depth may balance.
    if (r.nIteration >= design::kMaxSearchIterations) return r;
    // A surplus of compression means the block is too deep, so c moves up towards lo. With d = 60
    // the search tries 6, then 33 if T > C, then 19.5 if C is larger there.
    if (T <= C) {
      hi = c;
      c = c - std::fabs(lo - c) / 2;
    } else {
      lo = c;
      c = c + std::fabs(hi - c) / 2;
    }
  }
}

double GetRhoMinSecond(double fck, double fy, BOOL bSI, const char* pszStress) {
  if (!bSI) return 0.8 * std::sqrt(fck) / fy;
  const double fckM = ConvertUnitValue(fck, "kgf/cm²", pszStress, kGravityBase);
  const double fyM = ConvertUnitValue(fy, "kgf/cm²", pszStress, kGravityBase);
  return 0.25 * std::sqrt(fckM) / fyM;
}

double GetShearVcKgf(double dCoef, double fck, double b, double d) { return dCoef * std::sqrt(fck) * d * b * 0.001; }

double GetShearVcSIKn(double fckMPa, double bMm, double dMm, BOOL bCoefHigh) {
  return std::sqrt(fckMPa) * dMm * bMm / (bCoefHigh ? 4 : 6) / 1000;
}

double GetShearVs(double Av, double fy, double d, double s) { return Av * fy * d / s * 0.001; }

double GetShearVsMaxKgf(double fck, double b, double d) { return 2.12 * std::sqrt(fck) * d * b * 0.001; }

double GetShearVsMaxSIKn(double fckMPa, double bMm, double dMm) { return std::sqrt(fckMPa) * dMm * bMm / 1500; }

double GetDeepMaxVnKgf(double fck, double b, double d, double ratio) {
  if (ratio < 2) return 2.12 * std::sqrt(fck) * b * d * 0.001;
  return 0.18 * (10 + ratio) * std::sqrt(fck) * b * d * 0.001;
}

double GetDeepShearVs(double Av, double s, double Avh, double sh, double ratio, double fy, double d) {
  double dTerm = 0;
  // The area is tested first because a web without bars may have a spacing of 0 to divide by.
  if (Av > 0) dTerm += Av / s * (ratio + 1) / 12;
  if (Avh > 0) dTerm += Avh / sh * (11 - ratio) / 12;
  return dTerm * fy * d * 0.001;
}

double GetModularRatio(double Es, double Ec) {
  const double n = RoundOff(Es / Ec, 0);
  return n < 6 ? 6 : n;
}

double GetCrackNeutralAxis(double n, double As, double b, double d) {
  // Positive root of b·x²/2 = n·As·(d − x). As must be above 0, since 0 yields NaN.
  return (n * As / b) * (std::sqrt(1 + 2 * b * d / (n * As)) - 1);
}

double GetAllowableSteelStress(double fy) {
  // Only exact grades take the table: 4000 gives 1800, not 0.6·4000 = 2400.
  if (fy == 3000) return 1500;
  if (fy == 3500) return 1750;
  if (fy == 4000) return 1800;
  return 0.6 * fy;
}

double GetCrackWidth(double dCoef, double R, double fs, double dc, double A) {
  return std::cbrt(A * dc) * fs * R * dCoef * 1e-5;
}

double GetCrackSpacingSa1(double fsMPa, double dCcMm) { return 375 * (210 / fsMPa) - 2.5 * dCcMm; }

double GetCrackSpacingSa2(double fsMPa) { return 300 * (210 / fsMPa); }

}  // namespace beam_formulas
