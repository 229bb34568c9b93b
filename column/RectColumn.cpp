// CRectColumn: the calculation of the older rectangular column check.
#include "column/RectColumn.h"

#include <cmath>

#include "column/Epsillon.h"
#include "column/OlderCheckInternal.h"
#include "design/Bisection.h"
#include "design/CodeRules.h"
#include "model/ConcData.h"
#include "model/Factor.h"

using design::Bisect;
using design::kEpsCu;
using older_check::kRhoMax;

CRectColumn::CRectColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit)
    : COlderColumnBase(pData, pFactor, nRhoMode) {
  InitializeData();
  CheckRecord(nUnit);
  if (TakeRecord(nUnit, GetAreaGross())) CalculateAll();
}

CRectColumn::~CRectColumn() = default;

// The check computes a compression member of kind 4 with bars inside the
// section; Pu must be a compression (e = Mu/Pu), and a slender column must
// stand (CheckSlenderness). The tension slots enter As and d' (every
// distance, and the diameters of slots 0 and 2 that the summary prints);
// the side bars enter by their area, and the sheet prints the distances of
// those it lists beside the tension layers.
void CRectColumn::CheckRecord(long nUnit) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  CheckColumnOpening(nUnit, DATA_COLUMN_RECT, {r.m_dB, "단면 폭 B", TRUE}, {r.m_dH, "단면 높이 H", TRUE});
  const unsigned kSummarySlots = 1u | 4u;  // slots 0 and 2
  older_check::CheckBars(check, r, {TRUE, TRUE, r.m_dH / 2, kSummarySlots, 0u});
  // The sheet lists the layers up to the first without tension bars, each
  // with its side bars where their diameter is not 0.
  unsigned nListed = 0, nSideListed = 0;
  for (int i = 0; i < 3 && r.m_dDiaT[i] != 0 && r.m_dEaT[i] != 0; ++i) {
    nListed |= 1u << i;
    if (r.m_dDiaC[i] != 0) nSideListed |= 1u << i;
  }
  older_check::CheckBars(check, r, {FALSE, FALSE, 0, kSummarySlots | nListed, nSideListed});
  CheckColumnClose();
}

// The results of this class; the bases start theirs at 0 (δs at 1.0).
void CRectColumn::InitializeData() {
  m_dAsMain = m_dAsSide = 0;
  m_dCssb = m_dTssb = 0;
  m_dCss = m_dTss = m_dMnT = 0;
  m_dDistTension = 0;
}

double CRectColumn::GetDistTension() const { return m_dDistTension; }
double CRectColumn::GetAreaGross() const { return m_pConcData->m_dB * m_pConcData->m_dH; }
double CRectColumn::GetDistBalanced() const {
  const double d = m_pConcData->m_dH - GetDistTension();
  return d * kEpsCu * m_dEs / (m_dFy + kEpsCu * m_dEs);
}

void CRectColumn::CalculateAll() {
  if (!StartColumnCalculation(DATA_COLUMN_RECT)) return;
  // A slender column is designed for its magnified moment.
  SetDesignMoment();
  CalcAreaRebarUsed();
  CalcBalanceLoad();
  CalcUltimateLoad();
  CalcMaxPn();
  CalcReductionFactor(GetAreaGross());
  CalculatePno();
  CalculateMnx();
}

void CRectColumn::CalcAreaRebarUsed() {
  m_dAsMain = m_pConcData->GetUsedAreaTension();
  m_dAsSide = m_pConcData->GetUsedAreaCompression();
  m_dDistTension = m_pConcData->GetDistTension();
}

// The displaced concrete (0.85·fck) is deducted for the compression-face
// bars and the compressed side bars wherever they lie; the tension-face
// bars, once compressed (c ≥ d), keep their full stress.
CRectColumn::Forces CRectColumn::GetForces(CEpsillon& band, double c) const {
  const CConcData& r = *m_pConcData;
  const double H = r.m_dH, B = r.m_dB;
  const double d0 = GetDistTension(), d = H - d0, L = d - d0;
  const double As = m_dAsMain, Ass = 2 * m_dAsSide;
  const double fc = 0.85 * m_dFck;
  const double a = m_dK1 * c;
  band.SetDistMember(c, d, d0);
  band.Calculation();
  Forces f;
  f.Cc = fc * B * a;
  f.Cs = (band.m_dFsStart - fc) * As;
  f.Ts = band.m_dFsEnd * As;
  if (c < d) {
    f.Css = Ass * (c - d0) / L * (band.m_dFsCss - fc);
    f.Tss = Ass * (d - c) / L * band.m_dFsTss;
    f.Pn = f.Cc + f.Cs + f.Css - f.Ts - f.Tss;
    f.MnT = f.Cc * (d - a / 2) + f.Cs * L + f.Css * (d - band.m_dArmCss - d0) - f.Tss * band.m_dArmTss;
  } else {
    f.Tss = 0;
    f.Css = Ass * (band.m_dFsCss - fc);
    f.Pn = f.Cc + f.Cs + f.Css + f.Ts;
    f.MnT = f.Cc * (d - a / 2) + f.Cs * L + f.Css * (d - band.m_dArmCss - d0);
  }
  f.Mn = f.MnT - f.Pn * (H / 2 - d0);
  return f;
}

void CRectColumn::CalcBalanceLoad() {
  CEpsillon band(m_dFy, m_dEs);
  const Forces f = GetForces(band, GetDistBalanced());
  SetBalancedState(f, f.Mn);
  m_dCssb = f.Css;
  m_dTssb = f.Tss;
}

// The depth whose forces have the load's eccentricity about the
// tension-face bars, e' = e + d - H/2.
void CRectColumn::CalcUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const double d = r.m_dH - GetDistTension();
  const double eT = m_dEDist + d - r.m_dH / 2;
  CEpsillon band(m_dFy, m_dEs);
  Bisect(0, d, true, [&](double c) {
    const Forces f = GetForces(band, c);
    SetNominalState(c, f);
    m_dCss = f.Css;
    m_dTss = f.Tss;
    m_dMnT = f.MnT;
    return older_check::EccentricityStep(f.Pn, f.MnT, eT);
  });
}

void CRectColumn::CalcMaxPn() {
  const CConcData& r = *m_pConcData;
  SetPnMax(GetAreaGross(), 2 * (r.GetUsedAreaTension() + r.GetUsedAreaCompression()));
}

void CRectColumn::CalculatePno() {
  const double d = m_pConcData->m_dH - GetDistTension();
  CEpsillon band(m_dFy, m_dEs);
  Bisect(d / 2, 2 * d, true, [&](double c) {
    m_dCPno = c;
    const double Pn = GetForces(band, c).Pn;
    if (std::fabs(m_dPnMax - Pn) <= 1.0) return 0;
    return Pn >= m_dPnMax ? -1 : 1;
  });
}

void CRectColumn::CalculateMnx() {
  const double d = m_pConcData->m_dH - GetDistTension();
  CEpsillon band(m_dFy, m_dEs);
  Bisect(0, d, true, [&](double c) {
    m_dCMnx = c;
    const double Pn = GetForces(band, c).Pn;
    if (std::fabs(Pn) <= 1.0) return 0;
    return Pn >= 0 ? -1 : 1;
  });
}

// --- getters ------------------------------------------------------------------

double CRectColumn::GetAreaRebarUsed() const { return 2 * (m_dAsMain + m_dAsSide); }
double CRectColumn::GetRebarRate() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return 2 * (m_dAsMain + m_dAsSide) / (m_pConcData->m_dH * m_pConcData->m_dB);
}
long CRectColumn::GetRebarRateCheck() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return older_check::GetRebarRateCode(GetRebarRate(), m_dPmin, kRhoMax);
}

void CRectColumn::GetPointPM(CDPoint* pts) const {
  if (FillRefusedPM(pts)) return;
  CEpsillon band(m_dFy, m_dEs);
  older_check::FillPointPM(pts, m_dPnMax, m_dCPno, GetDistBalanced(), m_dCMnx, [&](double c) {
    const Forces f = GetForces(band, c);
    return CDPoint(f.Mn, f.Pn);
  });
}

double CRectColumn::GetPiValue(double P) const { return GetPiValueFor(P, GetAreaGross()); }
