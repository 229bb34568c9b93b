// CSingleBeam: construction, the judgement of the record and the flexure
// check. Lengths cm, areas cm², stresses kgf/cm², forces kgf, moments
// kgf·cm inside and tonf·m in the results.
#include "beam/SingleBeam.h"

#include <cmath>

#include "beam/BarRecordCheckInternal.h"
#include "beam/BeamFormulas.h"
#include "beam/RectBeamInternal.h"
#include "column/OlderCheck.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/ConcreteValues.h"
#include "util/Units.h"

using namespace beam_formulas;
using rectbeam_detail::kGravityBase;
using rectbeam_detail::kTonfMToKgfCm;
using rectbeam_detail::Quotient;

CSingleBeam::CSingleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit,
                         int bCheckTempRebar, int nOption)
    : m_pData(pData), m_pFactor(pFactor), m_pSelect(pSelect) {
  m_dFy = m_dFck = m_dPiF = m_dPiV = m_dEs = m_dEc = 0;
  if (pFactor) {
    m_dFy = pFactor->m_dFy;
    m_dFck = pFactor->m_dFck;
    m_dPiF = pFactor->m_dPiF;
    m_dPiV = pFactor->m_dPiV;
    m_dEs = pFactor->m_dEs;
    m_dEc = pFactor->m_dEc;
  }
  m_cRebarMark = older_check::BarMark(m_dFy);
  m_dVs = m_dVc = m_dVn = m_dMinAv = m_dAvReq = m_dAvUse = m_dVsMax = m_dsMax = 0;
  m_dFs = m_dFsa = m_dW = m_dWa = m_dSa = m_dS = m_dSa1 = m_dSa2 = 0;
  m_dAsReq = m_dAsUse = m_dMn = 0;
  m_dCoefVc = m_dPiFApply = m_dEpsY = m_dEpsT = m_dEpsTLimit = 0;
  m_dK1 = m_dRhoMin1 = m_dRhoMin2 = m_dRhoTemp = m_dRhoMin = 0;
  m_dRhoMax = m_dRhoMaxFactor = m_dRhoBalance = m_dRhoUse = 0;
  m_bHalfsMax = FALSE;
  m_bOkCrack = TRUE;
  m_bAsReqFound = TRUE;
  m_bCheckTempRebar = bCheckTempRebar;
  m_nOption = nOption;
  JudgeRecord(nTypeUnit);
  if (!IsAccepted()) {
    m_bOkCrack = FALSE;
    return;
  }
  pData->m_nTypeUnit = nTypeUnit;
  CalculateAll();
}

CSingleBeam::~CSingleBeam() = default;

namespace {

// Upper limits of what the family can compute: every product of its
// formulas stays finite below them, and no real beam comes near them.
const double kMaxLength = 10000;    // cm (100 m): sizes and haunch; m: span
const double kMaxSpacing = 100000;  // mm: stirrup and web-bar spacings
const double kMaxBars = 1000;       // bars of one slot, legs of one stirrup set
const double kMaxForce = 1e9;       // tonf, tonf·m

// A bar slot that passes every rule of JudgeRecord: a diameter and a count
// not negative, a distance that is finite even where the slot is empty (it
// still enters the centroid of the bars, 0 × ∞ being no number), and bars,
// where there are any, of a known diameter with their centre inside the
// height.
BOOL IsSoundBarSlot(const CConcData& r, double dia, double dist, double ea) {
  if (!(dia >= 0 && ea >= 0 && ea <= kMaxBars && std::isfinite(dia) && std::isfinite(dist))) return FALSE;
  if (ea == 0) return TRUE;
  return r.GetAreaRebar(dia, 1) > 0 && dist > 0 && dist < r.m_dH;
}

}  // namespace

// What the family computes with: finite materials and factors, a section of
// positive size, forces that are magnitudes, known bars whose centres lie
// inside the height, tension bars, and a spacing wherever shear bars are
// given (each divides a formula).
void CSingleBeam::JudgeRecord(long nTypeUnit) {
  CRecordCheck& rc = m_RecordCheck;
  if (!m_pData || !m_pFactor) {
    rc.Fail("단면 자료 또는 재료 자료가 없음");
    return;
  }
  const CConcData& r = *m_pData;
  rc.CodeWord(nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  // The materials within the ranges of the column check.
  if (rc.Positive(m_dFck, "콘크리트 설계강도 fck", "kgf/cm²"))
    rc.InRange(m_dFck, 1, 1e4, "콘크리트 설계강도 fck", "kgf/cm²");
  if (rc.Positive(m_dFy, "철근 항복강도 fy", "kgf/cm²")) rc.InRange(m_dFy, 1, 1e5, "철근 항복강도 fy", "kgf/cm²");
  if (rc.Positive(m_dEs, "철근 탄성계수 Es", "kgf/cm²")) rc.InRange(m_dEs, 1, 1e8, "철근 탄성계수 Es", "kgf/cm²");
  if (rc.Positive(m_dEc, "콘크리트 탄성계수 Ec", "kgf/cm²"))
    rc.InRange(m_dEc, 1, 1e8, "콘크리트 탄성계수 Ec", "kgf/cm²");
  rc.InOpenClosed(m_dPiF, 0, 1, "강도감소계수 Φf");
  rc.InOpenClosed(m_dPiV, 0, 1, "강도감소계수 Φv");
  rc.InOpenClosed(m_pFactor->m_dPiC, 0, 1, "강도감소계수 Φc");
  if (rc.Positive(r.m_dB, "보의 폭 B", "cm")) rc.InRange(r.m_dB, 0, kMaxLength, "보의 폭 B", "cm");
  if (rc.Positive(r.m_dH, "보의 높이 H", "cm")) rc.InRange(r.m_dH, 0, kMaxLength, "보의 높이 H", "cm");
  rc.InRange(r.m_dHaunch, 0, kMaxLength, "헌치 높이", "cm");
  rc.InRange(r.m_dLength, 0, kMaxLength, "지간 길이 Ln", "m");
  rc.InRange(r.m_dMu, 0, kMaxForce, "계수 모멘트 Mu", "tonf.m");
  rc.InRange(r.m_dVu, 0, kMaxForce, "계수 전단력 Vu", "tonf");
  rc.InRange(r.m_dMomentService, 0, kMaxForce, "사용 모멘트 Ms", "tonf.m");
  for (int nSide = 0; nSide < 2; ++nSide) {
    const double* dia = nSide == 0 ? r.m_dDiaT : r.m_dDiaC;
    const double* dist = nSide == 0 ? r.m_dDistT : r.m_dDistC;
    const double* ea = nSide == 0 ? r.m_dEaT : r.m_dEaC;
    for (int i = 0; i < 10; ++i) {
      // The names are formatted only for a slot that fails.
      if (IsSoundBarSlot(r, dia[i], dist[i], ea[i])) continue;
      const CString strBars = SheetFormat("%s (%d단 %d열)", nSide == 0 ? "인장철근" : "압축철근", i / 2 + 1, i % 2 + 1);
      const CString strField = SheetFormat("%s 위치", strBars.GetString());
      if (!CheckBarSlot(rc, r, dia[i], ea[i], strBars) ||
          !rc.InRange(ea[i], 0, kMaxBars, SheetFormat("%s 개수", strBars.GetString())) ||
          !rc.Finite(dist[i], strField, "cm") || ea[i] == 0 || dia[i] == 0)
        continue;
      if (rc.Positive(dist[i], strField, "cm") && dist[i] >= r.m_dH)
        rc.Fail(SheetFormat("%s = %.3f cm : 철근이 단면 밖에 있음", strField.GetString(), dist[i]));
    }
  }
  if (rc.IsAccepted() && !(r.GetUsedAreaTension() > 0)) rc.Fail("인장철근이 없음");
  const struct {
    double dia, ea, ctc;
    const char* name;
  } shearBars[] = {{r.m_dDiaStirrup, r.m_dEaStirrup, r.m_dCtcStirrup, "전단철근"},
                   {r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH, "수평 전단철근"}};
  for (const auto& sb : shearBars) {
    const BOOL bBars = sb.ea > 0 && r.GetAreaRebar(sb.dia, sb.ea) > 0;
    if (IsSoundBarSlot(r, sb.dia, 1, sb.ea) && (bBars ? sb.ctc > 0 : sb.ctc >= 0) && sb.ctc <= kMaxSpacing) continue;
    if (!CheckBarSlot(rc, r, sb.dia, sb.ea, sb.name) ||
        !rc.InRange(sb.ea, 0, kMaxBars, SheetFormat("%s 개수", sb.name)))
      continue;
    const CString strField = SheetFormat("%s 간격", sb.name);
    if (r.GetAreaRebar(sb.dia, sb.ea) > 0 ? rc.Positive(sb.ctc, strField, "mm")
                                          : rc.NotNegative(sb.ctc, strField, "mm"))
      rc.InRange(sb.ctc, 0, kMaxSpacing, strField, "mm");
  }
}

void CSingleBeam::CalculateAll() {
  m_pData->SetStringUnitType();
  m_dEpsTLimit = older_check::GetEpsTLimit(m_dFy);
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
  const double a = GetWhitneyDepth(m_dAsUse, m_dFy, m_dFck, m_pData->m_dB);
  const double c = a / m_dK1;
  m_dEpsY = m_dFy / m_dEs;
  m_dEpsT = 0.003 * (GetDepthOutermost() - c) / c;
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
  return ConvertUnitValue(v, pszFrom, strTo, kGravityBase);
}
