// CColumn: moment magnification of slender columns for the selected load
// case, in both bending directions.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "util/Rounding.h"

using column_detail::Quotient;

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
  const double Ec = pData->m_dEc, fck = pData->m_dFck;
  const double Lu = pData->m_dLu, Lc = pData->m_dLc;

  for (int d = 0; d < 2; ++d) {
    ClearLoadCaseResults(*f, d);
    const double M1 = RoundOff(f->m_dM1ns[d] + f->m_dM1s[d], 3);
    const double M2 = RoundOff(f->m_dM2ns[d] + f->m_dM2s[d], 3);
    const double Pu = f->m_dPu;
    double h = d == 0 ? 2 * pData->m_dR + m_dSectionH : 2 * pData->m_dR + m_dSectionB;  // mm
    if (pData->m_dR == 0) {
      if (d == 0 && pData->m_dChamferH > 0) h = 2 * pData->m_dChamferH + m_dSectionH;
      if (d == 1 && pData->m_dChamferB > 0) h = 2 * pData->m_dChamferB + m_dSectionB;
    }
    const double Ig = d == 0 ? I33 : I22;
    const double r = d == 0 ? r33 : r22;
    if (M1 == 0 && M2 == 0) continue;
    // End-moment ratio; a zero larger moment counts as single curvature.
    const double ratio = M2 != 0 ? M1 / M2 : 1.0;

    const double delta = f->m_dDeltaStorey[d];
    const double Vu = f->m_dVuStorey[d];
    double Q = 0;
    if (RoundOff(delta, 7) != 0 && RoundOff(Vu, 7) != 0 && Lc != 0) Q = RoundOff(std::fabs(Pu * delta / (Lc * Vu)), 3);
    f->m_dQ[d] = Q;

    BOOL bBraced = Q <= 0.05;
    if (pData->m_nTypeSway == SWAY_UNBRACED) bBraced = FALSE;
    if (pData->m_nTypeSway == SWAY_BRACED) bBraced = TRUE;
    f->m_bBraced[d] = bBraced;

    double k = bBraced ? pData->m_dKBraced : pData->m_dKSway;
    const double n = pData->m_dColumnCount;
    const double L = pData->m_dSpanBeam;
    if (pData->m_bKByPsi == 1 && n > 1.0 && !bBraced && pData->m_dInertiaBeam > 0 && pData->m_dInertiaFooting > 0 &&
        L > 0 && Lc > 0 && Ec > 0) {
      const double S = n * Ec * Ig / Lc;
      const double psiA = S / ((n - 1) * Ec * pData->m_dInertiaBeam / L);
      const double psiB = S / ((n - 1) * Ec * pData->m_dInertiaFooting / L);
      const double psiM = (psiA + psiB) * 0.5;
      k = psiM < 2.0 ? (20 - psiM) * std::sqrt(1 + psiM) * 0.05 : 0.9 * std::sqrt(1 + psiM);
      f->m_bKByPsi[d] = TRUE;
    }
    f->m_dK[d] = k;

    const double betaD = bBraced ? f->m_dBetaDBraced[d] : f->m_dBetaDSway[d];
    const double EI = Quotient(4.0 * Ec * Ig, 1 + betaD);
    f->m_dEI[d] = EI;
    const double kLu = k * Lu;
    const double Pc = Quotient(kPi * kPi * EI, std::pow(kLu, 2));
    f->m_dPc[d] = Pc;
    const double dSlender = Quotient(kLu, r);
    f->m_dSlenderness[d] = dSlender;

    // A column of no length cannot buckle; one without stiffness buckles at
    // any compression.
    double D = 1;
    if (Pu != 0 && kLu != 0) D = Pc > 0 ? 1 - std::fabs(Pu / (0.75 * Pc)) : 0;
    const BOOL bUnstable = Pu > 0 && D <= 0;
    // δ = Cm/D or 1/D grows without bound as D reaches 0.
    const double dOverD = D > 0 ? 1 / D : 1.0;

    f->m_dCm[d] = pData->m_bCmOne != 0 ? 1.0 : Larger(M2 != 0 ? 0.6 + 0.4 * M1 / M2 : 1.0, 0.4);
    const double Cm = f->m_dCm[d];
    const double dCmOverD = D > 0 ? Larger(Cm / D, 1.0) : 1.0;

    if (bBraced) {
      const BOOL bSlender = 34 - 12 * Larger(ratio, -0.5) < dSlender;
      f->m_bSlender[d] = bSlender;
      f->m_dDeltaNs[d] = bSlender ? dCmOverD : 1.0;
      f->m_dDeltaS[d] = f->m_dDeltaNs[d];
      f->m_dEMin[d] = (15 + 0.03 * h) * 0.001;
      f->m_dMc[d] = bSlender ? f->m_dDeltaNs[d] * Larger(M2, Pu * f->m_dEMin[d]) : M2;
    } else {
      f->m_bOkStability[d] = Q <= 0.6;
      const BOOL bSlender = dSlender >= 22;
      f->m_bSlender[d] = bSlender;
      // 1/(1 - Q) grows without bound as Q reaches 1.
      const double dByQ = 1 - std::fabs(Q) > 0 ? Larger(1 / (1 - std::fabs(Q)), 1.0) : 0;
      double deltaS = f->m_dDeltaS[d];
      BOOL bQUnstable = FALSE;
      switch (pData->m_nTypeDeltaS) {
        case DELTAS_Q_THEN_PC:
          deltaS = dByQ;
          if (dByQ == 0 || deltaS > 1.5) {
            f->m_bDeltaSOver[d] = TRUE;
            deltaS = Larger(dOverD, 1.0);
            f->m_bOkStability[d] = deltaS <= 2.5;
          }
          break;
        case DELTAS_BY_Q:
          bQUnstable = dByQ == 0;
          deltaS = bQUnstable ? 1.0 : dByQ;
          f->m_bOkStability[d] = Q <= 0.6;
          break;
        case DELTAS_BY_PC:
          deltaS = Larger(dOverD, 1.0);
          f->m_bOkStability[d] = deltaS <= 2.5;
          break;
        default:
          break;
      }
      f->m_dDeltaS[d] = bSlender ? deltaS : 1.0;
      f->m_dMc[d] = f->m_dDeltaS[d] * f->m_dM2s[d] + f->m_dM2ns[d];
      const double x = Quotient(Pu * 1000, fck * Ag * 10000);
      if (x > 0 && Quotient(Lu, r) > 35 / std::sqrt(x)) {
        f->m_dDeltaNs[d] = bSlender ? dCmOverD : 1.0;
        f->m_dMc[d] = f->m_dDeltaNs[d] * f->m_dMc[d];
      }
      if (bQUnstable && Pu > 0) {
        f->m_bOkStability[d] = FALSE;
        m_bUnstable = TRUE;
      }
    }
    if (bUnstable) {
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
