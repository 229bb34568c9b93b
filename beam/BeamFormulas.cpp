#include "beam/BeamFormulas.h"

#include <cmath>

#include "util/Rounding.h"

namespace beam_formulas {

namespace {
const double kEpsCu = 0.003;  // ultimate concrete strain
}

double GetWhitneyDepth(double As, double fy, double fck, double b) { return As * fy / (0.85 * fck * b); }

double GetMomentSingly(double As, double fy, double fck, double b, double d) {
  const double a = GetWhitneyDepth(As, fy, fck, b);
  return As * fy * (d - a / 2) * 1e-5;
}

BOOL GetRebarAreaRequired(double dMuOverPhi, double fy, double fck, double b, double d, double* pAs) {
  const double A = fy * fy / (2 * 0.85 * fck * b);
  const double B = fy * d;
  const double dDisc = B * B - 4 * A * dMuOverPhi;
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
  if (fy == 3500) return 0.679;
  if (fy == 4000) return 0.714;
  if (fy <= 3000) return 0.643;
  if (fy <= 4000) return 0.643 + (fy - 3000) * (0.714 - 0.643) / 1000;
  if (fy < 5000) return 0.714 - (fy - 4000) * (0.714 - 0.688) / 1000;
  return 0.688;
}

double GetEpsTLimit(double fy) { return fy < 5000 ? 0.005 : 0.00625; }

double GetPiByStrain(double dEpsT, double dEpsY, double dEpsTLimit, double dPiF, double dPiC) {
  if (dEpsT >= dEpsTLimit) return dPiF;
  if (dEpsT > dEpsY) return dPiC + (dEpsT - dEpsY) * (dPiF - dPiC) / (dEpsTLimit - dEpsY);
  return dPiC;
}

double GetShearVcKgf(double dCoef, double fck, double b, double d) { return dCoef * std::sqrt(fck) * d * b * 0.001; }

double GetShearVcSIKn(double fckMPa, double bMm, double dMm, BOOL bCoefHigh) {
  return std::sqrt(fckMPa) * dMm * bMm / (bCoefHigh ? 4 : 6) / 1000;
}

double GetShearVs(double Av, double fy, double d, double s) { return Av * fy * d / s * 0.001; }

double GetShearVsMaxKgf(double fck, double b, double d) { return 2.12 * std::sqrt(fck) * d * b * 0.001; }

double GetShearVsMaxSIKn(double fckMPa, double bMm, double dMm) { return std::sqrt(fckMPa) * dMm * bMm / 1500; }

double GetModularRatio(double Es, double Ec) {
  const double n = RoundOff(Es / Ec, 0);
  return n < 6 ? 6 : n;
}

double GetCrackNeutralAxis(double n, double As, double b, double d) {
  return (n * As / b) * (std::sqrt(1 + 2 * b * d / (n * As)) - 1);
}

double GetAllowableSteelStress(double fy) {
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
