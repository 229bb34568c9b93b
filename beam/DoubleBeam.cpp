// CDoubleBeam: the neutral axis of the section with its compression bars,
// the ratios that count them, the two moment couples and the verdicts.
// Lengths cm, areas cm², stresses kgf/cm², forces kgf, moments tonf·m.
#include "beam/DoubleBeam.h"

#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "design/Quotient.h"
#include "model/ConcData.h"

using design::Quotient;

CDoubleBeam::CDoubleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption)
    : CDoubleBeam(pData, pFactor, pSelect, nTypeUnit, bCheckTempRebar, nOption, 0) {}

CDoubleBeam::CDoubleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption, int nReads)
    : CSingleBeam(pData, pFactor, pSelect, nTypeUnit, bCheckTempRebar, nOption, nReads | kReadsCompression) {
  ClearDoubleResults();
  if (!IsAccepted()) return;
  m_dFsc = m_dFy;
  CalculateAll();
  // clang-format off
  const double results[] = {
      m_dcDist, m_dRhoMaxDouble, m_dRhoBalanceDouble, m_dRhoTension, m_dRhoComp, m_dFsc, m_dMn1, m_dMn2,
      GetSafeFactorMoment(), Quotient(m_dPiF * (m_dMn1 + m_dMn2), m_pData->m_dMu)};  // the sheet's factor
  // clang-format on
  if (!AcceptResults(results, sizeof results / sizeof results[0])) ClearDoubleResults();
}

void CDoubleBeam::ClearDoubleResults() {
  m_dcDist = m_dRhoMaxDouble = m_dRhoBalanceDouble = m_dRhoTension = m_dRhoComp = 0;
  m_dFsc = m_dMn1 = m_dMn2 = 0;
  m_nCountIteration_cDist = 0;
  m_bToleranceMet_cDist = FALSE;
}

CDoubleBeam::~CDoubleBeam() = default;

void CDoubleBeam::CalculateAll() { Calclate_cDist(); }

// The neutral-axis search of the doubly reinforced section
// (beam_formulas::SearchNeutralAxisDoubly, shared with the newer beam
// check); ρmax keeps the factor 0.75 under every code.
void CDoubleBeam::Calclate_cDist() {
  const CConcData& r = *m_pData;
  beam_formulas::DoublyInput in;
  in.b = r.m_dB;
  in.d = GetDepth();
  in.dComp = r.GetDistCompression();
  in.As = r.GetUsedAreaTension();
  in.AsC = r.GetUsedAreaCompression();
  in.fy = m_dFy;
  in.fck = m_dFck;
  in.Es = m_dEs;
  in.k1 = m_dK1;
  in.rhoB = m_dRhoBalance;
  in.dRhoMaxFactor = 0.75;
  m_dRhoTension = in.As / (in.b * in.d);
  m_dRhoComp = in.AsC / (in.b * in.d);
  const beam_formulas::DoublyResult res = beam_formulas::SearchNeutralAxisDoubly(in);
  m_dcDist = res.c;
  m_dFsc = res.fs;
  m_dMn1 = res.Mn1;
  m_dMn2 = res.Mn2;
  m_dRhoBalanceDouble = res.rhoB;
  m_dRhoMaxDouble = res.rhoMax;
  m_nCountIteration_cDist = res.nIteration;
  m_bToleranceMet_cDist = res.bToleranceMet;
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
