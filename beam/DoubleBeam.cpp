// CDoubleBeam: the neutral axis of the section with its compression bars,
// the ratios that count them, the two moment couples and the verdicts.
// Lengths cm, areas cm², stresses kgf/cm², forces kgf, moments tonf·m.
#include "beam/DoubleBeam.h"

#include <cmath>

#include "beam/BeamFormulas.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcData.h"

using rectbeam_detail::kEpsCu;
using rectbeam_detail::kMaxIteration_cDist;
using rectbeam_detail::kTolerance_cDist;
using rectbeam_detail::Quotient;

CDoubleBeam::CDoubleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption)
    : CSingleBeam(pData, pFactor, pSelect, nTypeUnit, bCheckTempRebar, nOption) {
  m_dcDist = m_dRhoMaxDouble = m_dRhoBalanceDouble = m_dRhoTension = m_dRhoComp = 0;
  m_dMn1 = m_dMn2 = 0;
  m_dFsc = IsAccepted() ? m_dFy : 0;
  m_nCountIteration_cDist = 0;
  m_bToleranceMet_cDist = TRUE;
  if (IsAccepted()) CalculateAll();
}

CDoubleBeam::~CDoubleBeam() = default;

void CDoubleBeam::CalculateAll() { Calclate_cDist(); }

// Bisection on the force balance T = C with the compression steel at its
// strain-compatible stress fs' (capped at fy). Three cases by where the
// compression bars lie: at or below the neutral axis (they pull and are
// counted as tension steel), between the axis and the block, inside the
// block (less the concrete they displace). ρmax keeps the factor 0.75 under
// every code. The search stops after kMaxIteration_cDist iterations with the
// values of its last one, as the newer beam check does.
void CDoubleBeam::Calclate_cDist() {
  const CConcData& r = *m_pData;
  const double dComp = r.GetDistCompression();  // d'
  const double d = GetDepth();
  const double b = r.m_dB;
  const double As = r.GetUsedAreaTension();
  const double AsC = r.GetUsedAreaCompression();
  const double fy = m_dFy;
  const double fck = m_dFck;
  m_dRhoTension = As / (b * d);
  m_dRhoComp = AsC / (b * d);

  double lo = 0;
  double hi = d;
  double c = 0.1 * d;
  m_bToleranceMet_cDist = FALSE;
  for (m_nCountIteration_cDist = 1;; ++m_nCountIteration_cDist) {
    const double a = m_dK1 * c;
    double fs, T, C;
    if (dComp >= c) {
      fs = kEpsCu * m_dEs * (dComp - c) / c;
      if (fs > fy) fs = fy;
      T = As * fy + AsC * fs;
      C = 0.85 * fck * a * b;
      m_dRhoBalanceDouble = m_dRhoBalance;
      m_dRhoMaxDouble = 0.75 * m_dRhoBalance;
      m_dMn2 = 0;
      m_dMn1 = beam_formulas::GetMomentSingly(As, fy, fck, b, d);
    } else {
      fs = kEpsCu * m_dEs * (c - dComp) / c;
      if (fs > fy) fs = fy;
      // Inside the block the bars displace concrete stressed at 0.85·fck.
      const double fsNet = dComp < a ? fs - 0.85 * fck : fs;
      T = As * fy;
      C = 0.85 * fck * a * b + AsC * fsNet;
      m_dRhoBalanceDouble = m_dRhoBalance + m_dRhoComp * fs / fy;
      m_dRhoMaxDouble = 0.75 * m_dRhoBalance + m_dRhoComp * fs / fy;
      m_dMn1 = 0.85 * fck * a * b * (d - a / 2) * 1e-5;
      m_dMn2 = AsC * fsNet * (d - dComp) * 1e-5;
    }
    m_dFsc = fs;
    m_dcDist = c;
    if (std::fabs(T - C) < kTolerance_cDist) {
      m_bToleranceMet_cDist = TRUE;
      return;
    }
    if (m_nCountIteration_cDist >= kMaxIteration_cDist) return;
    if (T <= C) {
      hi = c;
      c = c - std::fabs(lo - c) / 2;
    } else {
      lo = c;
      c = c + std::fabs(hi - c) / 2;
    }
  }
}

long CDoubleBeam::CheckRebarRate() const {
  if (!IsAccepted()) return 3;
  if (m_dRhoTension > m_dRhoMaxDouble) return 2;
  if (m_dRhoTension >= m_dRhoMin) return 0;
  if (m_dPiF * (m_dMn1 + m_dMn2) >= 4.0 / 3.0 * m_pData->m_dMu) return 1;
  return 3;
}

int CDoubleBeam::IsOkMoment() const {
  if (!IsAccepted()) return 0;
  return m_dPiF * (m_dMn1 + m_dMn2) >= m_pData->m_dMu ? 1 : 0;
}

double CDoubleBeam::GetSafeFactorMoment() const {
  if (!IsAccepted()) return 0;
  return Quotient(m_dPiF * m_dMn, m_pData->m_dMu);
}
