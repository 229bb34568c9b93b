// CRectBeam: construction, the order of the calculation, the judgement of
// the record, the compaction of the tension bars and the derived lengths.
#include "beam/RectBeam.h"

#include <cmath>

#include "beam/BeamFormulas.h"
#include "beam/RectBeamInternal.h"
#include "column/ColumnSheetInternal.h"
#include "model/ConcBasic.h"
#include "util/ConcreteValues.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using namespace rectbeam_detail;

CRectBeam::CRectBeam(CConcBasic* pConc, int bCheckTempRebar) : m_pConcBasic(new CConcBasic) {
  if (pConc) *m_pConcBasic = *pConc;
  m_bCheckTempRebar = bCheckTempRebar;
  m_cRebarMark = column_sheet::BarMark(*m_pConcBasic);
  m_nCountTrial = 0;
  InitializeVariables();
  CalulateAll();
  // The empty record is refused on its member kind; name the real cause.
  if (!pConc) RefuseMissingRecord("단면 자료가 없음");
}

CRectBeam::CRectBeam(CConcData* pData, CFactor* pFactor, int bCheckTempRebar) : m_pConcBasic(new CConcBasic) {
  // The conversion leaves the unit word and the design code at their
  // defaults: such a check always runs in kgf units under design code 0.
  if (pData && pFactor) m_pConcBasic->ConvertConcDataToBasic(pData, pFactor);
  m_bCheckTempRebar = bCheckTempRebar;
  m_cRebarMark = column_sheet::BarMark(*m_pConcBasic);
  m_nCountTrial = 0;
  InitializeVariables();
  CalulateAll();
  if (!pData || !pFactor) RefuseMissingRecord("단면 자료 또는 재료 자료가 없음");
}

CRectBeam::~CRectBeam() { delete m_pConcBasic; }

void CRectBeam::RefuseMissingRecord(const char* pszReason) {
  m_RecordCheck.Reset();
  m_RecordCheck.Fail(pszReason);
  InitializeVariables();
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
  // The record is judged as the check will read it: bars compacted and every
  // bar set at a distance.
  CheckConcData();
  FillSetTwoDistances();
  JudgeRecord();
  if (!IsAccepted()) return;  // every result stays 0
  m_dK1 = GetValueK1(r.m_dFck);
  m_dCoefVc = r.m_bVcCoefHigh != 0 ? 0.8 : 0.53;
  m_dPiFApply = r.m_dPiF;
  m_dEpsTLimit = older_check::GetEpsTLimit(r.m_dFy);
  CalculateRebarRate();
  CalculatePiValue();
  CalculateRebarRequired();
  CalculateMomentMn();
  if (r.IsDoubleBeam()) Calculate_cDist();
  CalculateShearDesign();
  if (r.IsDeepBeam()) CalculateShearDesignDeepBeam();
  if (r.m_dMomentService > 0) CalculateCrackDesign();
  // Finite inputs too large or too small for the arithmetic (fy = 1e300,
  // a bar count of 1e-300) overflow somewhere: such a record is refused
  // like any other the check cannot compute.
  if (!IsResultFinite()) {
    m_RecordCheck.Fail("입력 값이 너무 커서 계산 결과가 유한하지 않음");
    InitializeVariables();
  }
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

// --- judgement of the record ----------------------------------------------------
//
// Besides the limits of each value, a beam needs: width and height above 0,
// a tension bar area, every bar of a known diameter whose centre lies at
// least half a diameter inside the faces of the height H + haunch/3, the
// bars of one layer side by side within the width (counts may be averages
// over the width such as b/ctc, so they need not be whole), a stirrup
// spacing above 0 when stirrups are given, and, for the checks that run,
// the horizontal web-bar spacing of a deep beam, Ec and the crack
// environment.

namespace {

const char* const kFaceName[2] = {"인장측", "압축측"};

// The name of one value of bar set nSet (1 or 2) of layer nLayer of a face,
// built only for a reason: judging an accepted record formats nothing.
CString BarSetField(const char* pszWhat, int nFace, int nLayer, int nSet) {
  return SheetFormat("%s (%s %d단 철근%d)", pszWhat, kFaceName[nFace], nLayer + 1, nSet);
}

BOOL IsNotNegative(double v) { return std::isfinite(v) && v >= 0; }

// Judges bar set nSet of layer nLayer of one face.
void JudgeBarSet(CRecordCheck& c, const CConcBasic& r, int nFace, int nLayer, int nSet, double dia, double dist,
                 double ea) {
  if (!IsNotNegative(dia)) {
    c.NotNegative(dia, BarSetField("철근 지름", nFace, nLayer, nSet), "mm");
    return;
  }
  if (!IsNotNegative(ea)) {
    c.NotNegative(ea, BarSetField("철근 개수", nFace, nLayer, nSet));
    return;
  }
  if (!std::isfinite(dist)) {
    c.Finite(dist, BarSetField("철근 위치", nFace, nLayer, nSet), "mm");
    return;
  }
  if (dia == 0 || ea == 0) return;
  const double dArea = r.GetAreaRebar(dia, 1);
  if (!(std::isfinite(dArea) && dArea > 0)) {
    c.Fail(
        SheetFormat("%s = %.0f mm : 알 수 없는 지름", (const char*)BarSetField("철근 지름", nFace, nLayer, nSet), dia));
    return;
  }
  const double dHeight = r.m_dH + r.m_dHaunch / 3;  // mm
  if (dist < dia / 2 || dist > dHeight - dia / 2)
    c.Fail(SheetFormat("%s = %.3f mm : 철근이 단면 밖에 있음",
                       (const char*)BarSetField("철근 위치", nFace, nLayer, nSet), dist));
}

// Judges the six rows of one face, layer by layer.
void JudgeFace(CRecordCheck& c, const CConcBasic& r, int nFace, const double* dia1, const double* dist1,
               const double* ea1, const double* dia2, const double* dist2, const double* ea2) {
  for (int i = 0; i < 3 && c.IsAccepted(); ++i) {
    JudgeBarSet(c, r, nFace, i, 1, dia1[i], dist1[i], ea1[i]);
    if (c.IsAccepted()) JudgeBarSet(c, r, nFace, i, 2, dia2[i], dist2[i], ea2[i]);
    if (!c.IsAccepted()) return;
    const double dRow = dia1[i] * ea1[i] + dia2[i] * ea2[i];  // mm of bars side by side
    if (dRow > r.m_dB)
      c.Fail(
          SheetFormat("철근 (%s %d단) = %.3f mm : 폭 %.3f mm 에 들어가지 않음", kFaceName[nFace], i + 1, dRow, r.m_dB));
  }
}

// Bars of one kind given by diameter and count: a known diameter and a
// spacing above 0.
void JudgeSpacedBars(CRecordCheck& c, const CConcBasic& r, double dia, double ea, double ctc, const char* pszName) {
  if (!IsNotNegative(dia)) {
    c.NotNegative(dia, SheetFormat("%s 지름", pszName), "mm");
    return;
  }
  if (!IsNotNegative(ea)) {
    c.NotNegative(ea, SheetFormat("%s 개수", pszName));
    return;
  }
  if (!IsNotNegative(ctc)) {
    c.NotNegative(ctc, SheetFormat("%s 간격", pszName), "mm");
    return;
  }
  if (dia == 0 || ea == 0) return;
  const double dArea = r.GetAreaRebar(dia, 1);
  if (!(std::isfinite(dArea) && dArea > 0)) {
    c.Fail(SheetFormat("%s 지름 = %.0f mm : 알 수 없는 지름", pszName, dia));
    return;
  }
  if (ctc <= 0) c.Positive(ctc, SheetFormat("%s 간격", pszName), "mm");
}

}  // namespace

void CRectBeam::JudgeRecord() {
  CRecordCheck& c = m_RecordCheck;
  const CConcBasic& r = *m_pConcBasic;
  c.Reset();
  // A beam, or the section of a corbel that the deep-beam sheet checks.
  if (!r.IsBeamBuje() && r.m_nTypeMember != MEMBER_CORBEL)
    c.Fail(SheetFormat("부재 종류 = %ld : 보 단면이 아님", r.m_nTypeMember));
  c.CodeWord(r.m_nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  c.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
  c.Positive(r.m_dFck, "fck", "kgf/cm²");
  c.Positive(r.m_dFy, "fy", "kgf/cm²");
  c.Positive(r.m_dEs, "Es", "kgf/cm²");
  c.InOpenClosed(r.m_dPiC, 0, 1, "Φc");
  c.InOpenClosed(r.m_dPiF, 0, 1, "Φf");
  c.InOpenClosed(r.m_dPiV, 0, 1, "Φv");
  c.Positive(r.m_dB, "보 폭 B", "mm");
  c.Positive(r.m_dH, "보 높이 H", "mm");
  c.NotNegative(r.m_dHaunch, "헌치", "mm");
  c.NotNegative(r.m_dLength, "순경간 Ln", "mm");
  c.NotNegative(r.m_dHollowB, "인장철근 배치 폭", "mm");
  c.Finite(r.m_dMu, "Mu", "tonf.m");
  c.Finite(r.m_dVu, "Vu", "tonf");
  c.Finite(r.m_dMomentService, "Ms", "tonf.m");
  if (!c.IsAccepted()) return;

  JudgeFace(c, r, 0, r.m_dDiaT1, r.m_dDistT1, r.m_dEaT1, r.m_dDiaT2, r.m_dDistT2, r.m_dEaT2);
  // The single-beam kind never uses compression bars.
  if (r.m_nTypeMember != MEMBER_BEAM_SINGLE)
    JudgeFace(c, r, 1, r.m_dDiaC1, r.m_dDistC1, r.m_dEaC1, r.m_dDiaC2, r.m_dDistC2, r.m_dEaC2);
  c.Positive(r.GetRebarAreaTension(-1), "인장철근 단면적", "cm²");
  JudgeSpacedBars(c, r, r.m_dDiaStirrup, r.m_dEaStirrup, r.m_dCtcStirrup, "스터럽");
  if (!c.IsAccepted()) return;

  if (r.IsDeepBeam()) JudgeSpacedBars(c, r, r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH, "수평 전단철근");
  if (r.m_dMomentService > 0 && r.m_bCheckCrack) {
    c.Positive(r.m_dEc, "Ec", "kgf/cm²");
    c.CodeWord(r.m_nTypeCrackEnv, CRACK_ENV_DRY, CRACK_ENV_WATER_TANK, "균열 환경");
  }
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

double CRectBeam::ToForce(double tonf) const {
  return ConvertUnitValue(tonf, "tonf", m_pConcBasic->m_strUnitForce, kGravityBase);
}

double CRectBeam::ToArea(double cm2) const {
  return ConvertUnitValue(cm2, "cm²", m_pConcBasic->m_strUnitArea, kGravityBase);
}

double CRectBeam::ToLength(double cm) const {
  return ConvertUnitValue(cm, "cm", m_pConcBasic->m_strUnitLength, kGravityBase);
}

double CRectBeam::ToStress(double kgfcm2) const {
  return ConvertUnitValue(kgfcm2, "kgf/cm²", m_pConcBasic->m_strUnitStress, kGravityBase);
}
