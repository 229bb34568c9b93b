// CCobel: the record copy, its judgement, the calculation and the verdicts.
#include "beam/Cobel.h"

#include <cmath>

#include "beam/BarRecordCheckInternal.h"
#include "design/CodeRules.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/ConcreteValues.h"
#include "util/DPoint.h"
#include "util/Units.h"

namespace {

// μ = 1.4·λ with λ = 1.0: concrete cast monolithically, normal weight.
const double kFriction = 1.4;
// Strength reduction factor of the direct-tension steel, fixed whatever
// the record's φv.
const double kPhiTension = 0.8;

}  // namespace

CCobel::CCobel(CConcData* pData, CFactor* pFactor, long nUnit, long nTypeStandard)
    : m_pConcData(new CConcData), m_nTypeStandard(nTypeStandard) {
  if (pData) *m_pConcData = *pData;
  m_pConcData->m_nTypeUnit = nUnit;
  m_dFy = m_dFck = m_dPiV = m_dPiF = 0;
  if (pFactor) {
    m_dFy = pFactor->m_dFy;
    m_dFck = pFactor->m_dFck;
    m_dPiV = pFactor->m_dPiV;
    m_dPiF = pFactor->m_dPiF;
  }
  m_cRebarMark = design::BarMark(m_dFy);
  if (!pData || !pFactor) m_recordCheck.Fail("단면 자료 또는 재료 자료가 없음");
  CalculateAll(nullptr);
}

CCobel::CCobel(CConcBasic* pBasic, long nTypeStandard) : m_pConcData(new CConcData), m_nTypeStandard(nTypeStandard) {
  m_dFy = m_dFck = m_dPiV = m_dPiF = 0;
  if (!pBasic) {
    m_cRebarMark = 'D';
    m_recordCheck.Fail("단면 자료가 없음");
    CalculateAll(nullptr);
    return;
  }
  const CConcBasic& b = *pBasic;
  CConcData& d = *m_pConcData;
  d.SetDiaArea(b.m_arrDiaArea);
  d.m_nTypeUnit = b.m_nTypeUnit;
  m_dFck = b.m_dFck;
  m_dFy = b.m_dFy;
  m_dPiV = b.m_dPiV;
  m_dPiF = b.m_dPiF;
  m_cRebarMark = design::BarMark(m_dFy);
  d.m_dMu = b.m_dMu;
  d.m_dVu = b.m_dVu;
  d.m_nTypeMember = DATA_CORBEL;
  d.m_strTitle = b.m_strTitle;
  // mm to cm
  d.m_dB = MmToCm(b.m_dB);
  d.m_dH = MmToCm(b.m_dH);
  d.m_dOuterDepth = MmToCm(b.m_dHollowH);
  d.m_dLength = MmToCm(b.m_dLength);
  for (int i = 0; i < 3; ++i) {
    d.m_dDiaT[2 * i] = b.m_dDiaT1[i];
    d.m_dDistT[2 * i] = MmToCm(b.m_dDistT1[i]);
    d.m_dEaT[2 * i] = b.m_dEaT1[i];
    d.m_dDiaT[2 * i + 1] = b.m_dDiaT2[i];
    d.m_dDistT[2 * i + 1] = MmToCm(b.m_dDistT2[i]);
    d.m_dEaT[2 * i + 1] = b.m_dEaT2[i];
  }
  d.m_dDiaTie = b.m_dDiaTie;
  d.m_dEaTie = b.m_dEaTie;
  d.m_dLayerTie = b.m_dLayerTie;
  CalculateAll(pBasic);
}

CCobel::~CCobel() { delete m_pConcData; }

void CCobel::InitializeResults() {
  m_dK1 = 0;
  m_dVu = m_dNuc = m_dMu = m_dVnMax = 0;
  m_dAvf = m_dAf = m_dAn = m_dAsMin = m_dAsReq = m_dAhReq = m_dAsUse = m_dAhUse = 0;
  m_bAfRoot = FALSE;
}

void CCobel::Refuse() {
  InitializeResults();
  m_dFy = m_dFck = m_dPiV = m_dPiF = 0;
  m_cRebarMark = design::BarMark(m_dFy);
}

namespace {

// The lengths of the record as the host stored them, which the reasons
// name: mm in a newer record, cm in an older one (the copy's unit).
struct HostLengths {
  BOOL bMm;
  double b, h, a, o;
  double dist[10];
};

HostLengths LengthsOf(const CConcBasic& r) {
  HostLengths s = {TRUE, r.m_dB, r.m_dH, r.m_dLength, r.m_dHollowH, {}};
  for (int i = 0; i < 3; ++i) {
    s.dist[2 * i] = r.m_dDistT1[i];
    s.dist[2 * i + 1] = r.m_dDistT2[i];
  }
  return s;
}

HostLengths LengthsOf(const CConcData& r) {
  HostLengths s = {FALSE, r.m_dB, r.m_dH, r.m_dLength, r.m_dOuterDepth, {}};
  for (int i = 0; i < 10; ++i) s.dist[i] = r.m_dDistT[i];
  return s;
}

}  // namespace

BOOL CCobel::CheckRecord(const CConcBasic* pBasic) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& rc = m_recordCheck;
  const HostLengths s = pBasic ? LengthsOf(*pBasic) : LengthsOf(r);
  const char* pszLength = s.bMm ? "mm" : "cm";
  auto size = [&](double v, const char* f) { return s.bMm ? rc.SizeMm(v, f) : rc.SizeCm(v, f); };
  auto length = [&](double v, const char* f) { return s.bMm ? rc.LengthMm(v, f) : rc.LengthCm(v, f); };
  rc.CodeWord(r.m_nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  rc.Fck(m_dFck, "콘크리트 설계강도 fck");
  rc.Fy(m_dFy, "철근 항복강도 fy");
  rc.Phi(m_dPiV, "강도감소계수 Φv");
  rc.Phi(m_dPiF, "강도감소계수 Φf");
  size(s.b, "브래킷 폭 b");
  size(s.h, "전면 높이 h");
  length(s.a, "전단경간 a");
  length(s.o, "지압면의 외단깊이");
  // The bracket carries a downward force. A given moment of 0 or less is
  // none.
  if (rc.NotNegative(r.m_dVu, "수직력 Vu", "tonf")) rc.Force(r.m_dVu, "수직력 Vu", "tonf");
  rc.Force(r.m_dMu, "계수 모멘트 Mu'", "tonf.m");
  // Every slot enters the bar centroid, its distance times its area.
  for (int i = 0; i < 10; ++i) {
    const CString strBars = SheetFormat("인장철근 (%d단 %d열)", i / 2 + 1, i % 2 + 1);
    const CString strField = strBars + " 위치";
    CheckBarSlotInRange(rc, r, r.m_dDiaT[i], r.m_dEaT[i], strBars);
    if (!length(s.dist[i], strField) || r.m_dEaT[i] == 0) continue;
    // A bar at or beyond the depth leaves no effective depth.
    if (rc.Positive(s.dist[i], strField, pszLength))
      rc.Require(s.dist[i] < s.h, s.dist[i], strField, pszLength, "철근이 단면 밖에 있음");
  }
  CheckBarSlotInRange(rc, r, r.m_dDiaTie, r.m_dEaTie, "폐쇄 스터럽,띠철근");
  rc.Count(r.m_dLayerTie, "폐쇄 스터럽,띠철근 단수");
  return rc.IsAccepted();
}

void CCobel::CalculateAll(const CConcBasic* pBasic) {
  m_pConcData->SetStringUnitType();
  m_dFriction = kFriction;
  InitializeResults();
  if (!CheckRecord(pBasic)) {
    Refuse();
    return;
  }
  m_dK1 = GetValueK1(m_dFck);
  CalculateLoad();
  CalculateRebar();
}

double CCobel::GetDist() const { return m_pConcData->GetDistTension(); }

double CCobel::GetD() const { return m_pConcData->m_dH - GetDist(); }

void CCobel::CalculateLoad() {
  const CConcData& r = *m_pConcData;
  const double dist = GetDist(), d = GetD();  // cm; dist is h - d
  m_dVu = r.m_dVu;
  m_dNuc = 0.2 * m_dVu;  // the record has no input for it
  if (r.m_dMu > 0)
    m_dMu = r.m_dMu + m_dNuc * dist * 0.01;
  else
    m_dMu = (m_dVu * r.m_dLength + m_dNuc * dist) * 0.01;
  const double b = r.m_dB;
  m_dVnMax = std::fmin(0.2 * m_dFck * b * d, kVnMaxStress * b * d) * 0.001;  // kgf to tonf
}

void CCobel::CalculateRebar() {
  const CConcData& r = *m_pConcData;
  const double d = GetD(), b = r.m_dB, fy = m_dFy;
  m_dAvf = m_dVu * 1000 / (fy * m_dPiV * kFriction);

  // The smaller root of A·Af² − fy·d·Af + Mu/φf = 0 (Mu in kgf·cm),
  // A = fy²/(1.7·fck·b). A section too shallow for its moment has none.
  const double A = fy * fy / (1.7 * m_dFck * b);
  const double Mn = m_dMu * 100000 / m_dPiF;
  const double disc = (fy * d) * (fy * d) - 4 * A * Mn;
  m_bAfRoot = disc >= 0;
  m_dAf = m_bAfRoot ? (fy * d - std::sqrt(disc)) / (2 * A) : 0;

  m_dAn = m_dNuc * 1000 / (kPhiTension * fy);
  const double dFlexure = m_dAf + m_dAn;
  const double dFriction = 2.0 / 3.0 * m_dAvf + m_dAn;
  m_dAsReq = dFlexure > dFriction ? dFlexure : dFriction;
  // Not folded into As,req: it enters only the main-bar verdict.
  m_dAsMin = 0.04 * (m_dFck / fy) * b * d;
  m_dAsUse = r.GetUsedAreaTension();
  m_dAhReq = 0.5 * (m_dAsReq - m_dAn);
  m_dAhUse = r.GetAreaRebar(r.m_dDiaTie, r.m_dEaTie) * r.m_dLayerTie;
}

double CCobel::GetRatioAD() const {
  const double d = GetD();
  return d > 0 ? m_pConcData->m_dLength / d : 0;
}

BOOL CCobel::IsBracket() const { return GetRatioAD() <= 1; }

BOOL CCobel::IsOkOuterDepth() const { return m_pConcData->m_dOuterDepth >= 0.5 * GetD(); }

BOOL CCobel::IsOkShearFriction() const { return m_dPiV * m_dVnMax >= m_dVu; }

BOOL CCobel::IsOkSection() const {
  return m_recordCheck.IsAccepted() && IsBracket() && IsOkOuterDepth() && IsOkShearFriction() && m_bAfRoot;
}

BOOL CCobel::IsEnoughMainRebar() const { return m_dAsUse >= m_dAsReq && m_dAsUse >= m_dAsMin; }

BOOL CCobel::IsEnoughStirrupRebar() const { return m_dAhUse >= m_dAhReq; }

int CCobel::IsOkMainRebar() const { return IsOkSection() && IsEnoughMainRebar() ? 1 : 0; }

int CCobel::IsOkStirrupRebar() const { return IsOkSection() && IsEnoughStirrupRebar() ? 1 : 0; }
