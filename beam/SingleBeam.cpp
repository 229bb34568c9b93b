// CSingleBeam: construction, the judgement of the record and the flexure
// check. Lengths cm, areas cm², stresses kgf/cm², forces kgf, moments
// kgf·cm inside and tonf·m in the results.
#include "beam/SingleBeam.h"

#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "sheet/DisplayUnits.h"
#include "util/ConcreteValues.h"
#include "util/Units.h"

using namespace beam_formulas;
using design::Quotient;
using rectbeam_detail::kTonfMToKgfCm;

CSingleBeam::CSingleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption)
    : CSingleBeam(pData, pFactor, pSelect, nTypeUnit, bCheckTempRebar, nOption, 0) {}

CSingleBeam::CSingleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption, int nReads)
    : m_pData(pData), m_pFactor(pFactor), m_pSelect(pSelect), m_nReads(nReads) {
  ClearResults();
  if (pFactor) {
    m_dFy = pFactor->m_dFy;
    m_dFck = pFactor->m_dFck;
    m_dPiF = pFactor->m_dPiF;
    m_dPiV = pFactor->m_dPiV;
    m_dEs = pFactor->m_dEs;
    m_dEc = pFactor->m_dEc;
  }
  m_cRebarMark = design::BarMark(m_dFy);
  m_bOkCrack = TRUE;
  m_bCheckTempRebar = bCheckTempRebar;
  m_nOption = nOption;
  JudgeRecord(nTypeUnit);
  if (!IsAccepted()) {
    ClearResults();
    return;
  }
  m_unitsFound.Take(*pData);
  pData->m_nTypeUnit = nTypeUnit;
  CalculateAll();
  // With every input inside its range a result overflows only where an
  // input of extreme order of magnitude meets a quotient (1e-300 bars under
  // εt, Mu = 1e-320 under its safety factor).
  // clang-format off
  const double results[] = {
      m_dK1, m_dRhoMin1, m_dRhoMin2, m_dRhoTemp, m_dRhoMin, m_dRhoMax, m_dRhoMaxFactor, m_dRhoBalance, m_dRhoUse,
      m_dAsReq, m_dAsUse, m_dMn, m_dPiFApply, m_dEpsY, m_dEpsT, m_dEpsTLimit, m_dCoefVc, m_dVc, m_dVs, m_dVn,
      m_dVsMax, m_dMinAv, m_dAvReq, m_dAvUse, m_dsMax, GetSafeFactorMoment(), GetSafeFactorShear()};
  // clang-format on
  AcceptResults(results, sizeof results / sizeof results[0]);
}

CSingleBeam::~CSingleBeam() = default;

// Every result, the copies of the materials and the crack values 0, every
// status flag FALSE: the state of a refused check, and the start of every
// other.
void CSingleBeam::ClearResults() {
  m_dFy = m_dFck = m_dPiF = m_dPiV = m_dEs = m_dEc = 0;
  m_dVs = m_dVc = m_dVn = m_dMinAv = m_dAvReq = m_dAvUse = m_dVsMax = m_dsMax = 0;
  m_dAsReq = m_dAsUse = m_dMn = 0;
  m_dCoefVc = m_dPiFApply = m_dEpsY = m_dEpsT = m_dEpsTLimit = 0;
  m_dK1 = m_dRhoMin1 = m_dRhoMin2 = m_dRhoTemp = m_dRhoMin = 0;
  m_dRhoMax = m_dRhoMaxFactor = m_dRhoBalance = m_dRhoUse = 0;
  m_bHalfsMax = FALSE;
  m_bAsReqFound = FALSE;
  ClearCrack();
}

// Beyond 10³⁰⁰ a result is taken as overflowed: the sheets scale a value by
// up to 10³ for display and must print a number.
BOOL CSingleBeam::IsPrintableResult(double v) { return std::isfinite(v) && std::fabs(v) <= 1e300; }

BOOL CSingleBeam::AcceptResults(const double* pResults, int nResults) {
  if (!IsAccepted()) return FALSE;
  for (int i = 0; i < nResults; ++i) {
    if (IsPrintableResult(pResults[i])) continue;
    std::vector<RecordInput> inputs;
    ListInputs(inputs, FALSE, 0);
    m_RecordCheck.FailNotFinite(inputs);
    ClearResults();
    m_unitsFound.Restore(*m_pData);
    return FALSE;
  }
  return TRUE;
}

void CSingleBeam::CalculateAll() {
  m_pData->SetStringUnitType();
  m_dEpsTLimit = design::GetEpsTLimit(m_dFy);
  CalcK1Value();
  m_dCoefVc = m_pData->m_bVcCoefHigh == 0 ? 0.53 : 0.8;
  CalcMaxRebarRate();
  CalcMinRebarRate();
  CalcUseRebarRate();
  CalcRebarAreaUse();
  CalculatePiValue();
  CalcRebarAreaReq();
  CalcMomentMn();
  CalcShearDesign();
}

void CSingleBeam::CalcK1Value() { m_dK1 = GetValueK1(m_dFck); }

void CSingleBeam::CalcMaxRebarRate() {
  m_dRhoBalance = GetRhoBalance(m_dK1, m_dFck, m_dFy, m_dEs);
  m_dRhoMaxFactor = m_pData->m_nDesignCode == DESIGN_CODE_BASE ? 0.75 : GetRhoMaxFactorRevised(m_dFy);
  m_dRhoMax = m_dRhoMaxFactor * m_dRhoBalance;
}

void CSingleBeam::CalcMinRebarRate() {
  const CConcData& r = *m_pData;
  m_dRhoMin1 = 14 / m_dFy;  // kgf/cm² also in SI: a pure ratio
  m_dRhoMin2 = GetRhoMinSecond(m_dFck, m_dFy, r.m_nTypeUnit == UNIT_SI, r.m_strUnitStress);
  m_dRhoTemp = m_dFy <= 4000 ? 0.002 : 8 / m_dFy;
  m_dRhoMin = m_dRhoMin1 > m_dRhoMin2 ? m_dRhoMin1 : m_dRhoMin2;
}

void CSingleBeam::CalcUseRebarRate() { m_dRhoUse = m_pData->GetUsedAreaTension() / (m_pData->m_dB * GetDepth()); }

// Every tension slot counts, as in ρuse and Mn: a layer behind an empty one
// carries its share of the tension, and the net tensile strain (hence φ)
// depends on all of it.
void CSingleBeam::CalcRebarAreaUse() { m_dAsUse = m_pData->GetUsedAreaTension(); }

void CSingleBeam::CalculatePiValue() {
  m_dPiFApply = m_dPiF;
  if (m_pData->m_nDesignCode == DESIGN_CODE_BASE) return;
  m_dEpsY = m_dFy / m_dEs;
  m_dEpsT = GetNetTensileStrain(m_dAsUse, m_dK1);
  m_dPiFApply = GetPiByStrain(m_dEpsT, m_dEpsY, m_dEpsTLimit, m_dPiF, m_pFactor->m_dPiC);
}

void CSingleBeam::CalcRebarAreaReq() {
  m_bAsReqFound = GetRebarAreaRequired(m_pData->m_dMu * kTonfMToKgfCm / m_dPiFApply, m_dFy, m_dFck, m_pData->m_dB,
                                       GetDepth(), &m_dAsReq);
}

void CSingleBeam::CalcMomentMn() {
  m_dMn = GetMomentSingly(m_pData->GetUsedAreaTension(), m_dFy, m_dFck, m_pData->m_dB, GetDepth());
}

long CSingleBeam::CheckRebarRate() const {
  if (!IsAccepted()) return 3;
  if (m_bCheckTempRebar != 0 && m_dRhoUse < m_dRhoTemp) return 3;
  if (m_dRhoUse > m_dRhoMax) return 2;
  if (m_dRhoUse >= m_dRhoMin) return 0;
  if (m_bAsReqFound && m_dRhoUse >= 4.0 / 3.0 * m_dAsReq / (m_pData->m_dB * GetDepth())) return 1;
  return 3;
}

int CSingleBeam::IsOkMoment() const {
  if (!IsAccepted()) return 0;
  return m_pData->m_dMu <= m_dPiFApply * m_dMn ? 1 : 0;
}

double CSingleBeam::GetSafeFactorMoment() const {
  if (!IsAccepted()) return 0;
  return Quotient(m_dPiFApply * m_dMn, m_pData->m_dMu);
}

// --- derived lengths and display ------------------------------------------------------

double CSingleBeam::GetHeight() const { return m_pData->m_dH + m_pData->m_dHaunch / 3; }

double CSingleBeam::GetDepth() const { return GetHeight() - m_pData->GetDistTension(); }

int CSingleBeam::GetOutermostTensionSlot() const {
  const CConcData& r = *m_pData;
  for (int i = 0; i < 10; ++i) {
    if (r.m_dDiaT[i] > 0 && r.m_dEaT[i] > 0) return i;
  }
  return 0;
}

double CSingleBeam::GetDepthOutermost() const { return GetHeight() - m_pData->m_dDistT[GetOutermostTensionSlot()]; }

double CSingleBeam::GetDepthShear() const { return m_pData->m_dH - m_pData->GetDistTension(); }

double CSingleBeam::ToDisplay(double v, const char* pszFrom, const CString& strTo) {
  return sheet::ToDisplay(v, pszFrom, strTo);
}
