// CRectBeam crack control under the service moment Ms: the stresses of the
// cracked elastic section, then either the spacing of the outermost tension
// bars (SI under the revised code) or the Gergely–Lutz crack width against
// the allowable width of the exposure environment.
#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"
#include "util/Units.h"

using namespace rectbeam_detail;

namespace {

// Fixed allowable crack widths (mm) of environments 4 to 8; 0 for the
// environments whose width is a factor of tc.
double GetFixedCrackWidth(long nEnv) {
  switch (nEnv) {
    case CRACK_ENV_DRY_AIR:
      return 0.41;
    case CRACK_ENV_HUMID:
      return 0.30;
    case CRACK_ENV_DEICING:
      return 0.18;
    case CRACK_ENV_SEAWATER:
      return 0.15;
    case CRACK_ENV_WATER_TANK:
      return 0.10;
    default:
      return 0;
  }
}

}  // namespace

void CRectBeam::CalculateCrackDesign() {
  const CConcBasic& r = *m_pConcBasic;
  const double Ms = r.m_dMomentService;
  if (r.m_bCheckCrack == 0 || Ms == 0) return;

  const double b = 0.1 * r.m_dB;
  const double h = 0.1 * r.m_dH + r.m_dHaunch / 30;
  const double As = r.GetRebarAreaTension(-1);
  const double dist = 0.1 * r.GetRebarDistTension();
  const double d = h - dist;

  m_dModularRatio = beam_formulas::GetModularRatio(r.m_dEs, r.m_dEc);
  const double x = beam_formulas::GetCrackNeutralAxis(m_dModularRatio, As, b, d);
  m_dDepthNeutral = x;
  m_dRatioR = (h - x) / (h - x - dist);

  // The outermost layer that holds bars: layer 0, unless the host left it
  // empty and began in layer 1 (an empty layer would give a cover of 0 and
  // a crack check passing on zeros).
  const int k = GetOutermostTensionLayer();
  const double dMaxDia = r.m_dDiaT1[k] > r.m_dDiaT2[k] ? r.m_dDiaT1[k] : r.m_dDiaT2[k];
  m_dTc = r.m_dDistT1[k] - dMaxDia / 2;  // mm
  m_dFsa = beam_formulas::GetAllowableSteelStress(r.m_dFy);
  m_dFs = Ms * kTonfMToKgfCm / ((d - x / 3) * As);

  if (IsCrackSpacingRule()) {
    const double fsM = ConvertUnitValue(m_dFs, "kgf/cm²", r.m_strUnitStress, kGravityBase);
    m_dSa1 = beam_formulas::GetCrackSpacingSa1(fsM, m_dTc);
    m_dSa2 = beam_formulas::GetCrackSpacingSa2(fsM);
    m_dSa = m_dSa1 < m_dSa2 ? m_dSa1 : m_dSa2;
    const double dWidth = r.m_dHollowB > 0 ? r.m_dHollowB : r.m_dB;
    m_dS = dWidth / (r.m_dEaT1[k] + r.m_dEaT2[k]);
    return;
  }

  double N = 0;  // tension bars; a set without a diameter holds none
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT1[i] != 0) N += r.m_dEaT1[i];
    if (r.m_dDiaT2[i] != 0) N += r.m_dEaT2[i];
  }
  const double A = 2 * dist * b / N;  // cm², concrete around one bar
  m_dWa = r.GetFactorCrackEnv() * m_dTc;
  if (r.m_nTypeCrackEnv >= CRACK_ENV_DRY_AIR) m_dWa = GetFixedCrackWidth(r.m_nTypeCrackEnv);
  const double dc = 0.1 * r.m_dDistT1[k];  // cm, to the bar centre
  // The rule of beam_formulas::GetCrackWidth, multiplied in the other order
  // (1.08e-5 first, ∛(dc·A) last), which rounds differently.
  m_dW = 1.08e-5 * m_dRatioR * m_dFs * std::cbrt(dc * A);
}
