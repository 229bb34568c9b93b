// CColumn: moment magnification of slender columns for the selected load
// case, in both bending directions.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/Quotient.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "util/Rounding.h"

using design::Quotient;

namespace {

double Larger(double a, double b) { return a > b ? a : b; }

// The results of direction d as a new load case holds them. Each calculation
// starts from these, so that what it writes depends on its own inputs alone
// and a recalculation on changed inputs gives what a fresh load case gives.
void ClearLoadCaseResults(CColumnForce& f, int d) {
  f.m_bBraced[d] = FALSE;
  f.m_bOkStability[d] = TRUE;
  f.m_bSlender[d] = FALSE;
  f.m_bDeltaSOver[d] = FALSE;
  f.m_bKByPsi[d] = FALSE;
  for (double* v : {&f.m_dSlenderness[d], &f.m_dEMin[d], &f.m_dDeltaNs[d], &f.m_dDeltaS[d], &f.m_dCm[d], &f.m_dK[d],
                    &f.m_dQ[d], &f.m_dEI[d], &f.m_dPc[d], &f.m_dMc[d]})
    *v = 0;
}

// The section of one bending direction as the magnifiers read it.
struct DirectionSection {
  double Ag;  // m²
  double Ig;  // m⁴, net of the void
  double r;   // radius of gyration, m
  double h;   // outline depth across the bending, mm
};

// The outline depth across direction d (mm): the straight part and two
// corner radii, or two chamfer legs where there is no radius.
double OutlineDepth(const CConcBasic& c, int d, double B, double H) {
  double h = d == 0 ? 2 * c.m_dR + H : 2 * c.m_dR + B;
  if (c.m_dR == 0) {
    if (d == 0 && c.m_dChamferH > 0) h = 2 * c.m_dChamferH + H;
    if (d == 1 && c.m_dChamferB > 0) h = 2 * c.m_dChamferB + B;
  }
  return h;
}

// The stability index Q = |Pu·Δo / (Lc·Vus)| of the storey, 0 where the
// record gives no storey drift, storey shear or height.
double StabilityIndex(const CColumnForce& f, int d, double Lc) {
  const double delta = f.m_dDeltaStorey[d];
  const double Vu = f.m_dVuStorey[d];
  if (RoundOff(delta, 7) != 0 && RoundOff(Vu, 7) != 0 && Lc != 0)
    return RoundOff(std::fabs(f.m_dPu * delta / (Lc * Vu)), 3);
  return 0;
}

// Braced where Q ≤ 0.05, unless the record names the frame braced or sway.
BOOL IsBraced(const CConcBasic& c, double Q) {
  if (c.m_nTypeSway == SWAY_UNBRACED) return FALSE;
  if (c.m_nTypeSway == SWAY_BRACED) return TRUE;
  return Q <= 0.05;
}

// The ψ factors of the column's ends, the stiffness of the n columns
// against that of the n - 1 beam spans (ψA) and of the footing (ψB), and
// the sway k from their mean ψm.
double KByPsi(const CConcBasic& c, double Ig) {
  const double n = c.m_dColumnCount, L = c.m_dSpanBeam, Ec = c.m_dEc;
  const double S = n * Ec * Ig / c.m_dLc;
  const double psiA = S / ((n - 1) * Ec * c.m_dInertiaBeam / L);
  const double psiB = S / ((n - 1) * Ec * c.m_dInertiaFooting / L);
  const double psiM = (psiA + psiB) * 0.5;
  return psiM < 2.0 ? (20 - psiM) * std::sqrt(1 + psiM) * 0.05 : 0.9 * std::sqrt(1 + psiM);
}

// The effective-length factor k: the record's braced or sway value, or in a
// sway frame the one of the ψ factors where the record asks for it and gives
// what they read.
double EffectiveLengthFactor(const CConcBasic& c, CColumnForce& f, int d, double Ig, BOOL bBraced) {
  if (c.m_bKByPsi == 1 && c.m_dColumnCount > 1.0 && !bBraced && c.m_dInertiaBeam > 0 && c.m_dInertiaFooting > 0 &&
      c.m_dSpanBeam > 0 && c.m_dLc > 0 && c.m_dEc > 0) {
    f.m_bKByPsi[d] = TRUE;
    return KByPsi(c, Ig);
  }
  return bBraced ? c.m_dKBraced : c.m_dKSway;
}

// EI, the critical load Pc and the slenderness k·lu/r of direction d, into
// the load case; returns the magnifier denominator D = 1 - |Pu/(0.75·Pc)|.
// A column of no length cannot buckle (D = 1); one without stiffness
// buckles at any compression (D = 0).
double CriticalLoadDenominator(const CConcBasic& c, CColumnForce& f, int d, const DirectionSection& s, BOOL bBraced) {
  const double betaD = bBraced ? f.m_dBetaDBraced[d] : f.m_dBetaDSway[d];
  const double EI = Quotient(4.0 * c.m_dEc * s.Ig, 1 + betaD);
  f.m_dEI[d] = EI;
  const double kLu = f.m_dK[d] * c.m_dLu;
  const double Pc = Quotient(kPi * kPi * EI, std::pow(kLu, 2));
  f.m_dPc[d] = Pc;
  f.m_dSlenderness[d] = Quotient(kLu, s.r);
  const double Pu = f.m_dPu;
  if (Pu != 0 && kLu != 0) return Pc > 0 ? 1 - std::fabs(Pu / (0.75 * Pc)) : 0;
  return 1;
}

// The moment factor Cm = 0.6 + 0.4·M1/M2 ≥ 0.4, or 1 where the record fixes
// it.
double MomentFactor(const CConcBasic& c, double M1, double M2) {
  return c.m_bCmOne != 0 ? 1.0 : Larger(M2 != 0 ? 0.6 + 0.4 * M1 / M2 : 1.0, 0.4);
}

// The braced magnifier: a column slender for its end-moment ratio carries
// δns = Cm/D ≥ 1 on the larger of M2 and Pu·emin.
void MagnifyBraced(CColumnForce& f, int d, double M1, double M2, double h, double dCmOverD) {
  // A zero larger moment counts as single curvature.
  const double ratio = M2 != 0 ? M1 / M2 : 1.0;
  const BOOL bSlender = 34 - 12 * Larger(ratio, -0.5) < f.m_dSlenderness[d];
  f.m_bSlender[d] = bSlender;
  f.m_dDeltaNs[d] = bSlender ? dCmOverD : 1.0;
  f.m_dDeltaS[d] = f.m_dDeltaNs[d];
  f.m_dEMin[d] = (15 + 0.03 * h) * 0.001;
  f.m_dMc[d] = bSlender ? f.m_dDeltaNs[d] * Larger(M2, f.m_dPu * f.m_dEMin[d]) : M2;
}

// δs by the record's method: 1/(1 - Q), from Pc where that exceeds 1.5, or
// either alone; sets the stability verdict the method gives. bQUnstable:
// the method reads Q alone and 1/(1 - Q) has no finite value.
double SwayDeltaS(const CConcBasic& c, CColumnForce& f, int d, double dOverD, BOOL& bQUnstable) {
  const double Q = f.m_dQ[d];
  // 1/(1 - Q) grows without bound as Q reaches 1.
  const double dByQ = 1 - std::fabs(Q) > 0 ? Larger(1 / (1 - std::fabs(Q)), 1.0) : 0;
  double deltaS = f.m_dDeltaS[d];
  bQUnstable = FALSE;
  switch (c.m_nTypeDeltaS) {
    case DELTAS_Q_THEN_PC:
      deltaS = dByQ;
      if (dByQ == 0 || deltaS > 1.5) {
        f.m_bDeltaSOver[d] = TRUE;
        deltaS = Larger(dOverD, 1.0);
        f.m_bOkStability[d] = deltaS <= 2.5;
      }
      break;
    case DELTAS_BY_Q:
      bQUnstable = dByQ == 0;
      deltaS = bQUnstable ? 1.0 : dByQ;
      f.m_bOkStability[d] = Q <= 0.6;
      break;
    case DELTAS_BY_PC:
      deltaS = Larger(dOverD, 1.0);
      f.m_bOkStability[d] = deltaS <= 2.5;
      break;
    default:
      break;
  }
  return deltaS;
}

// The sway magnifier: a slender column carries δs on its sway moment M2s,
// and δns = Cm/D ≥ 1 on the whole where lu/r exceeds 35/√(Pu/(fck·Ag)).
// Returns TRUE where δs of Q has no finite value under compression.
BOOL MagnifySway(const CConcBasic& c, CColumnForce& f, int d, const DirectionSection& s, double dOverD,
                 double dCmOverD) {
  f.m_bOkStability[d] = f.m_dQ[d] <= 0.6;
  const BOOL bSlender = f.m_dSlenderness[d] >= 22;
  f.m_bSlender[d] = bSlender;
  BOOL bQUnstable = FALSE;
  const double deltaS = SwayDeltaS(c, f, d, dOverD, bQUnstable);
  f.m_dDeltaS[d] = bSlender ? deltaS : 1.0;
  f.m_dMc[d] = f.m_dDeltaS[d] * f.m_dM2s[d] + f.m_dM2ns[d];
  const double x = Quotient(f.m_dPu * 1000, c.m_dFck * s.Ag * 10000);
  if (x > 0 && Quotient(c.m_dLu, s.r) > 35 / std::sqrt(x)) {
    f.m_dDeltaNs[d] = bSlender ? dCmOverD : 1.0;
    f.m_dMc[d] = f.m_dDeltaNs[d] * f.m_dMc[d];
  }
  return bQUnstable && f.m_dPu > 0;
}

// The magnified moment of direction d into the load case. Returns TRUE
// where the column cannot carry its axial force: D reached 0 or less under
// compression, or 1 - Q did where δs reads Q alone.
BOOL MagnifyDirection(const CConcBasic& c, CColumnForce& f, int d, const DirectionSection& s) {
  const double M1 = RoundOff(f.m_dM1ns[d] + f.m_dM1s[d], 3);
  const double M2 = RoundOff(f.m_dM2ns[d] + f.m_dM2s[d], 3);
  if (M1 == 0 && M2 == 0) return FALSE;
  f.m_dQ[d] = StabilityIndex(f, d, c.m_dLc);
  const BOOL bBraced = IsBraced(c, f.m_dQ[d]);
  f.m_bBraced[d] = bBraced;
  f.m_dK[d] = EffectiveLengthFactor(c, f, d, s.Ig, bBraced);
  const double D = CriticalLoadDenominator(c, f, d, s, bBraced);
  const BOOL bUnstable = f.m_dPu > 0 && D <= 0;
  // δ = Cm/D or 1/D grows without bound as D reaches 0.
  const double dOverD = D > 0 ? 1 / D : 1.0;
  f.m_dCm[d] = MomentFactor(c, M1, M2);
  const double dCmOverD = D > 0 ? Larger(f.m_dCm[d] / D, 1.0) : 1.0;
  if (bBraced) {
    MagnifyBraced(f, d, M1, M2, s.h, dCmOverD);
    return bUnstable;
  }
  return MagnifySway(c, f, d, s, dOverD, dCmOverD) || bUnstable;
}

}  // namespace

// Lengths Lu, Lc and spans in m, second moments in m⁴, Ec in kgf/cm² (the
// factor 4.0 of EI turns it into tonf·m² with the 0.4 of the code), forces in
// tonf, moments in tonf·m.
void CColumn::CalculateExtMoment() {
  CConcBasic* pData = m_pConcBasic;
  if (pData->m_bSlenderness == 0) return;
  if (m_nForceIndex < 0 || m_nForceIndex >= pData->m_arrColumnForce.GetSize()) return;
  CColumnForce* f = pData->m_arrColumnForce.GetAt(static_cast<int>(m_nForceIndex));

  const double Ag = GetAreaColumn() * 1e-6;  // m²
  const double I33 = GetValue_I33(TRUE) - GetValue_I33(FALSE);
  const double I22 = GetValue_I22(TRUE) - GetValue_I22(FALSE);
  // A section without area has no radius of gyration.
  const double r33 = Ag > 0 && I33 > 0 ? std::sqrt(I33 / Ag) : 0;
  const double r22 = Ag > 0 && I22 > 0 ? std::sqrt(I22 / Ag) : 0;
  for (int d = 0; d < 2; ++d) {
    ClearLoadCaseResults(*f, d);
    const DirectionSection s = {Ag, d == 0 ? I33 : I22, d == 0 ? r33 : r22,
                                OutlineDepth(*pData, d, m_dSectionB, m_dSectionH)};
    if (MagnifyDirection(*pData, *f, d, s)) {
      f->m_bOkStability[d] = FALSE;
      m_bUnstable = TRUE;
    }
  }

  pData->m_dPu = f->m_dPu;
  pData->m_dMux = f->m_dMc[0];
  pData->m_dMuy = f->m_dMc[1];
  if (f->m_bUserMoment[0] != 0) pData->m_dMux = f->m_dMuUser[0];
  if (f->m_bUserMoment[1] != 0) pData->m_dMuy = f->m_dMuUser[1];
}
