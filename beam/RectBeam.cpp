// CRectBeam: construction, the order of the calculation, the compaction of
// the tension bars and the derived lengths. The judgement of the record is
// in RectBeamRecordCheck.cpp.
#include "beam/RectBeam.h"

#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "design/CodeRules.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/ConcreteValues.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using namespace rectbeam_detail;

CRectBeam::CRectBeam(CConcBasic* pConc, int bCheckTempRebar) : m_pConcBasic(new CConcBasic), m_pOlderRecord(NULL) {
  if (pConc) *m_pConcBasic = *pConc;
  m_bCheckTempRebar = bCheckTempRebar;
  m_cRebarMark = design::BarMark(m_pConcBasic->m_dFy);
  m_nCountTrial = 0;
  InitializeVariables();
  CalulateAll();
  // The empty record is refused on its member kind; name the real cause.
  if (!pConc) RefuseMissingRecord("단면 자료가 없음");
}

CRectBeam::CRectBeam(CConcData* pData, CFactor* pFactor, int bCheckTempRebar)
    : m_pConcBasic(new CConcBasic), m_pOlderRecord(NULL) {
  // The conversion leaves the unit word and the design code at their
  // defaults: such a check always runs in kgf units under design code 0.
  if (pData && pFactor) {
    m_pConcBasic->ConvertConcDataToBasic(pData, pFactor);
    m_pOlderRecord = pData;  // judged in its own units, during construction only
  }
  m_bCheckTempRebar = bCheckTempRebar;
  m_cRebarMark = design::BarMark(m_pConcBasic->m_dFy);
  m_nCountTrial = 0;
  InitializeVariables();
  CalulateAll();
  m_pOlderRecord = NULL;
  if (!pData || !pFactor) RefuseMissingRecord("단면 자료 또는 재료 자료가 없음");
}

CRectBeam::~CRectBeam() { delete m_pConcBasic; }

void CRectBeam::RefuseMissingRecord(const char* pszReason) {
  m_RecordCheck.Reset();
  m_RecordCheck.Fail(pszReason);
  RefuseRecord();
}

// A refused record has no results: every field 0 and every status flag
// FALSE, as if nothing had been found.
void CRectBeam::RefuseRecord() {
  InitializeVariables();
  m_bAsReqFound = FALSE;
  m_bToleranceMet_cDist = FALSE;
}

void CRectBeam::InitializeVariables() {
  m_dVs = m_dVc = m_dVn = 0;
  m_dAsReq = m_dAsUse = 0;
  m_dMn = 0;
  m_dRhoMaxFactor = m_dRhoMax = m_dRhoMin = m_dRhoBalance = 0;
  m_dcDist = 0;
  m_dRhoUse = m_dRhoComp = 0;
  m_dFs = 0;
  m_dMn1 = m_dMn2 = 0;
  m_dMinAv = m_dAvReq = m_dAvUse = m_dVsMax = m_dsMax = 0;
  m_dPiFApply = 0;
  m_dEpsY = m_dEpsT = 0;
  m_dEpsTLimit = 0;
  m_dMaxVn = m_dshMax = m_dsMaxDeep = m_dMinAh = m_dLn = 0;
  m_dK1 = m_dCoefVc = 0;
  m_dFsa = m_dWa = m_dW = m_dModularRatio = m_dDepthNeutral = m_dRatioR = m_dTc = 0;
  m_dSa = m_dSa1 = m_dSa2 = m_dS = 0;
  m_dRhoMin1 = m_dRhoMin2 = m_dRhoTemp = 0;
  m_bHalfsMax = FALSE;
  m_dRhoBalanceSingle = 0;
  m_dFsc = 0;
  m_bAsReqFound = TRUE;
  m_nCountIteration_cDist = 0;
  m_bToleranceMet_cDist = TRUE;
}

void CRectBeam::CalulateAll() {
  CConcBasic& r = *m_pConcBasic;
  r.SetStringUnitType();
  // The record is judged as the host gave it, each value in its own field,
  // and the bars again where the check places them: compacted, every bar
  // set at a distance.
  JudgeRecord();
  CheckConcData();
  FillSetTwoDistances();
  if (IsAccepted()) JudgeRecordAsPlaced();
  if (!IsAccepted()) {
    RefuseRecord();
    return;
  }
  m_dK1 = GetValueK1(r.m_dFck);
  m_dCoefVc = r.m_bVcCoefHigh != 0 ? 0.8 : 0.53;
  m_dPiFApply = r.m_dPiF;
  m_dEpsTLimit = design::GetEpsTLimit(r.m_dFy);
  CalculateRebarRate();
  CalculatePiValue();
  CalculateRebarRequired();
  CalculateMomentMn();
  if (r.IsDoubleBeam()) Calculate_cDist();
  CalculateShearDesign();
  if (r.IsDeepBeam()) CalculateShearDesignDeepBeam();
  if (r.m_dMomentService > 0) CalculateCrackDesign();
  // The ranges keep the arithmetic finite but for divisors close to 0 that
  // no range bounds below (a bar count of 1e-300): such a record is refused
  // like any other the check cannot compute, naming the input.
  if (!IsResultFinite()) RefuseOverflow();
}

BOOL CRectBeam::IsResultFinite() const {
  // The fields, and the getters that scale them by the display units, φ
  // and the demands.
  // clang-format off
  const double values[] = {
      m_dVs, m_dVc, m_dVn, m_dAsReq, m_dAsUse, m_dMn, m_dRhoMaxFactor, m_dRhoMax, m_dRhoMin, m_dRhoBalance,
      m_dcDist, m_dRhoUse, m_dRhoComp, m_dFs, m_dMn1, m_dMn2, m_dMinAv, m_dAvReq, m_dAvUse, m_dVsMax, m_dsMax,
      m_dPiFApply, m_dEpsY, m_dEpsT, m_dMaxVn, m_dshMax, m_dsMaxDeep, m_dMinAh, m_dLn, m_dK1, m_dCoefVc, m_dFsa,
      m_dWa, m_dW, m_dModularRatio, m_dDepthNeutral, m_dRatioR, m_dTc, m_dSa, m_dSa1, m_dSa2, m_dS, m_dRhoMin1,
      m_dRhoMin2, m_dRhoTemp, m_dRhoBalanceSingle, m_dFsc,
      GetSafeFactorMoment(), GetSafeFactorShear(), GetRebarAreaRequired(), GetRebarAreaUse(), GetPiMn(), GetMu(),
      GetVu(), GetVn(), GetPiVn(), GetVc(), GetVs(), GetVsMax(), GetAvReq(), GetAvUse(), GetMinAv(), GetMinAh(),
      GetsMax(), GetFs(), GetFsa()};
  // clang-format on
  for (double v : values) {
    if (!std::isfinite(v)) return FALSE;
  }
  return TRUE;
}

// --- bar distances and compaction of the tension bars -----------------------------

// The two sets of a layer lie in one row. The record's archive form does not
// keep the distance of tension set 2, so a set 2 with bars and the distance 0
// lies at the distance of set 1 of its layer, never at the face of the
// concrete.
void CRectBeam::FillSetTwoDistances() {
  CConcBasic& r = *m_pConcBasic;
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDistT2[i] == 0 && r.m_dDiaT2[i] > 0 && r.m_dEaT2[i] > 0) r.m_dDistT2[i] = r.m_dDistT1[i];
    if (r.m_dDistC2[i] == 0 && r.m_dDiaC2[i] > 0 && r.m_dEaC2[i] > 0) r.m_dDistC2[i] = r.m_dDistC1[i];
  }
}

void CRectBeam::CheckConcData() {
  CConcBasic& r = *m_pConcBasic;
  BOOL bFilled[3];
  for (int i = 0; i < 3; ++i) {
    const BOOL bSet1 = r.m_dDiaT1[i] > 0 && r.m_dEaT1[i] > 0;
    const BOOL bSet2 = r.m_dDiaT2[i] > 0 && r.m_dEaT2[i] > 0;
    bFilled[i] = bSet1 || bSet2;
    if (bSet1 || !bSet2) continue;
    // Set 2 alone: it becomes set 1 of the layer, with its own distance
    // (without one it stays in the row of set 1).
    r.m_dDiaT1[i] = r.m_dDiaT2[i];
    r.m_dEaT1[i] = r.m_dEaT2[i];
    if (r.m_dDistT2[i] != 0) r.m_dDistT1[i] = r.m_dDistT2[i];
    r.m_dDiaT2[i] = r.m_dEaT2[i] = r.m_dDistT2[i] = 0;
  }
  // A filled layer 2 over an empty layer 1 moves down; each layer keeps its
  // own distances (a layer 1 without one takes those of layer 2, where the
  // bars are), and nothing moves into an empty layer 0.
  if (!bFilled[1] && bFilled[2]) {
    if (r.m_dDistT1[1] == 0) r.m_dDistT1[1] = r.m_dDistT1[2];
    if (r.m_dDistT2[1] == 0) r.m_dDistT2[1] = r.m_dDistT2[2];
    r.m_dDiaT1[1] = r.m_dDiaT1[2];
    r.m_dEaT1[1] = r.m_dEaT1[2];
    r.m_dDiaT2[1] = r.m_dDiaT2[2];
    r.m_dEaT2[1] = r.m_dEaT2[2];
    r.m_dDiaT1[2] = r.m_dEaT1[2] = r.m_dDiaT2[2] = r.m_dEaT2[2] = 0;
  }
}

// --- derived lengths, cm ---------------------------------------------------------

double CRectBeam::GetWidth() const { return 0.1 * m_pConcBasic->m_dB; }

double CRectBeam::GetHeight() const { return 0.1 * m_pConcBasic->m_dH + m_pConcBasic->m_dHaunch / 30; }

double CRectBeam::GetDepth() const { return GetHeight() - 0.1 * m_pConcBasic->GetRebarDistTension(); }

int CRectBeam::GetOutermostTensionLayer() const {
  const CConcBasic& r = *m_pConcBasic;
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT1[i] > 0 && r.m_dEaT1[i] > 0) return i;
  }
  return 0;
}

double CRectBeam::GetDepthOutermost() const {
  return GetHeight() - 0.1 * m_pConcBasic->m_dDistT1[GetOutermostTensionLayer()];
}

BOOL CRectBeam::IsCrackSpacingRule() const {
  return m_pConcBasic->IsSI() && m_pConcBasic->m_nDesignCode == DESIGN_CODE_REVISED;
}

// --- display units ----------------------------------------------------------------

double CRectBeam::ToForce(double tonf) const { return sheet::CDisplayUnits(*m_pConcBasic).Ft(tonf); }
double CRectBeam::ToArea(double cm2) const { return sheet::CDisplayUnits(*m_pConcBasic).A(cm2); }
double CRectBeam::ToLength(double cm) const { return sheet::CDisplayUnits(*m_pConcBasic).L(cm); }
double CRectBeam::ToStress(double kgfcm2) const { return sheet::CDisplayUnits(*m_pConcBasic).S(kgfcm2); }
