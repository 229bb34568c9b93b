// CDeepBeam: Max Vn, the web-bar minima and spacing limits, the strength of
// the vertical and horizontal web bars, and the deep-beam shear verdicts.
// b and d in cm (d without the haunch), Ln in cm, spacings s and sh of the
// record in mm, areas cm², forces tonf.
#include "beam/DeepBeam.h"

#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "design/Quotient.h"
#include "model/ConcData.h"

using design::Quotient;

CDeepBeam::CDeepBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
                     int nOption)
    : CDoubleBeam(pData, pFactor, pSelect, nTypeUnit, bCheckTempRebar, nOption, kReadsSpan) {
  ClearDeepResults();
  if (!IsAccepted()) return;
  m_dLn = m_pData->m_dLength * 100;
  m_bDeep = m_pData->IsDeepBeam();
  if (!m_bDeep) return;
  CalculateAll();
  // clang-format off
  const double results[] = {
      m_dMaxVn, m_dshMax, m_dsMaxDeep, m_dMinAvDeep, m_dMinAh, m_dLn, m_dRatioMinAv, m_dRatioMinAh, m_dVs, m_dVn,
      GetSafeFactorShear()};
  // clang-format on
  if (AcceptResults(results, sizeof results / sizeof results[0])) return;
  ClearDoubleResults();
  ClearDeepResults();
}

void CDeepBeam::ClearDeepResults() {
  m_dMaxVn = m_dshMax = m_dsMaxDeep = m_dMinAvDeep = m_dMinAh = m_dLn = 0;
  m_dRatioMinAv = m_dRatioMinAh = 0;
  m_bDeep = FALSE;
}

CDeepBeam::~CDeepBeam() = default;

BOOL CDeepBeam::IsRevisedSI() const { return m_pData->m_nDesignCode == DESIGN_CODE_REVISED && m_pData->IsSI(); }

void CDeepBeam::CalculateAll() {
  CConcData& r = *m_pData;
  r.SetStringUnitType();
  const double b = r.m_dB;
  const double d = GetDepthShear();
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  const double ratio = m_dLn / d;
  const BOOL bRevisedSI = IsRevisedSI();

  if (r.IsSI()) {
    const double f = std::sqrt(0.1 * m_dFck);  // √fck, fck in MPa
    if (ratio < 2)
      m_dMaxVn = f * b * d / 150;  // (2/3)·√fck·bw·d
    else
      m_dMaxVn = (10 + ratio) * f * b * d / 1800;                            // (10 + Ln/d)/18·√fck·bw·d
    if (r.m_nDesignCode == DESIGN_CODE_REVISED) m_dMaxVn = f * b * d / 120;  // (5/6)·√fck·bw·d
  } else {
    m_dMaxVn = beam_formulas::GetDeepMaxVnKgf(m_dFck, b, d, ratio);
  }

  const BOOL bVertHigh = bRevisedSI || m_nOption != 0;
  m_dRatioMinAv = bVertHigh ? 0.0025 : 0.0015;
  m_dRatioMinAh = bVertHigh ? 0.0015 : 0.0025;
  m_dMinAvDeep = r.m_dCtcStirrup * b * m_dRatioMinAv * 0.1;
  m_dMinAh = r.m_dCtcWebH * m_dRatioMinAh * b * 0.1;
  if (bRevisedSI) {
    m_dsMaxDeep = m_dshMax = 0.2 * d < 30 ? 0.2 * d : 30;
  } else {
    m_dsMaxDeep = 0.2 * d < 40 ? 0.2 * d : 40;
    m_dshMax = d / 3 < 40 ? d / 3 : 40;
  }

  // Without web bars Vs of the ordinary stirrup design stands.
  if (Av > 0 || Avh > 0)
    m_dVs = beam_formulas::GetDeepShearVs(Av, 0.1 * r.m_dCtcStirrup, Avh, 0.1 * r.m_dCtcWebH, ratio, m_dFy, d);
  m_dVn = m_dVc + m_dVs < m_dMaxVn ? m_dVc + m_dVs : m_dMaxVn;
}

long CDeepBeam::CheckShearForce() const {
  if (!IsAccepted()) return 7;
  if (m_bDeep) return CheckShearForceDeep();
  // The ordinary stirrup verdict in this class's codes.
  switch (CSingleBeam::CheckShearForce()) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 5;
    case 6:
      return 3;
    default:  // 3 (Vs above its limit) and 5: the strength does not suffice
      return 7;
  }
}

long CDeepBeam::CheckShearForceDeep() const {
  const CConcData& r = *m_pData;
  const double phiVc = m_dPiV * m_dVc;
  const double Vu = r.m_dVu;
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  if (phiVc >= Vu) {
    if (r.m_bCheckMinShear == 0 || Vu <= phiVc / 2) return 3;
    if (Av < m_dMinAvDeep || Av <= 0) return 1;
    return 2;
  }
  if (!IsOKMaxVn()) return 4;
  if (0.1 * r.m_dCtcStirrup > m_dsMaxDeep) return 5;
  if (0.1 * r.m_dCtcWebH > m_dshMax) return 6;
  if (m_dPiV * m_dVn < Vu) return 7;
  // Web bars that are not there do not meet their minimum, whatever the
  // spacing given for them (the minimum of a spacing of 0 is 0).
  if (Av < m_dMinAvDeep || Av <= 0) return 8;
  if (Avh < m_dMinAh || Avh <= 0) return 9;
  return 0;
}

int CDeepBeam::IsOKMaxVn() const {
  if (!IsAccepted()) return 0;
  if (!m_bDeep) return 1;
  return m_dPiV * m_dMaxVn >= m_pData->m_dVu ? 1 : 0;
}

double CDeepBeam::GetSafeFactorMoment() const {
  if (m_pData && m_pData->IsDouble()) return CDoubleBeam::GetSafeFactorMoment();
  return CSingleBeam::GetSafeFactorMoment();
}

double CDeepBeam::GetSafeFactorShear() const {
  if (!IsAccepted()) return 0;
  return Quotient(m_dPiV * m_dVn, m_pData->m_dVu);
}
