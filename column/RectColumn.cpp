// CRectColumn: the calculation of the older rectangular column check.
#include "column/RectColumn.h"

#include <algorithm>
#include <cmath>

#include "column/Epsillon.h"
#include "column/OlderCheck.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/ConcreteValues.h"
#include "util/Rounding.h"

using older_check::Bisect;
using older_check::kEpsCu;
using older_check::kRhoMax;
using older_check::Quotient;

CRectColumn::CRectColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit)
    : m_pConcData(pData), m_pFactor(pFactor), m_nRhoMode(nRhoMode) {
  m_dFy = pFactor->m_dFy;
  m_dFck = pFactor->m_dFck;
  m_dPhi = pFactor->m_dPiC;
  m_dEs = pFactor->m_dEs;
  m_nSpare1 = pFactor->m_nSpare1;
  m_cBarMark = older_check::BarMark(m_dFy);
  m_dPmin = 0.01;
  m_dAeff = 0;
  InitializeData();
  CheckRecord(nUnit);
  if (!m_recordCheck.IsAccepted()) return;

  pData->m_nTypeUnit = nUnit;
  const double Ag = GetAreaGross();
  m_dAeff = Ag;
  if (m_nRhoMode == 1) {
    m_dAeff = older_check::GetAreaEffective(pData->m_dPu, m_dFck, m_dFy, Ag);
    m_dPmin = RoundOff(m_dAeff * 0.01 / Ag, 3);
  }
  CalculateAll();
}

CRectColumn::~CRectColumn() { m_arrOutput.RemoveAll(); }

// The check computes a compression member of kind 4 with bars inside the
// section; Pu must be a compression (e = Mu/Pu), and a slender column must
// stand (CheckSlenderness). The tension slots enter As and d' (every
// distance, and the diameters of slots 0 and 2 that the summary prints);
// the side bars enter by their area, and the sheet prints the distances of
// those it lists beside the tension layers.
void CRectColumn::CheckRecord(long nUnit) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  check.CodeWord(r.m_nTypeMember, DATA_COLUMN_RECT, DATA_COLUMN_RECT, "부재 종류");
  older_check::CheckCodeWords(check, nUnit, r);
  older_check::CheckRhoMode(check, m_nRhoMode);
  older_check::CheckFactor(check, *m_pFactor, FALSE);
  check.SizeCm(r.m_dB, "단면 폭 B");
  check.SizeCm(r.m_dH, "단면 높이 H");
  older_check::AxialCompression(check, r.m_dPu);
  if (check.NotNegative(r.m_dMu, "계수모멘트 Mu", "tonf.m")) check.Force(r.m_dMu, "계수모멘트 Mu", "tonf.m");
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
  older_check::CheckPhiDepth(check, r);
  older_check::CheckSlenderness(check, m_pConcData, m_pFactor);
}

void CRectColumn::InitializeData() {
  m_dEDist = m_dK1 = 0;
  m_dAsMain = m_dAsSide = 0;
  m_dCcb = m_dCsb = m_dTb = m_dCssb = m_dTssb = m_dPb = m_dMb = 0;
  m_dCc = m_dCs = m_dTs = m_dCss = m_dTss = m_dPn = m_dMnT = m_dC = 0;
  m_dPnMax = m_dCPno = m_dCMnx = 0;
  m_dEpsY = m_dEpsT = 0;
  m_bPhiSmallAxial = 0;
  m_dEpsTLimit = 0;
  m_dDistTension = 0;
  m_dDeltaS = 1.0;
  m_bSlender = FALSE;
}

double CRectColumn::GetDistTension() const { return m_dDistTension; }
double CRectColumn::GetAreaGross() const { return m_pConcData->m_dB * m_pConcData->m_dH; }
double CRectColumn::GetDistBalanced() const {
  const double d = m_pConcData->m_dH - GetDistTension();
  return d * kEpsCu * m_dEs / (m_dFy + kEpsCu * m_dEs);
}

void CRectColumn::CalculateAll() {
  CConcData& r = *m_pConcData;
  r.SetStringUnitType();
  if (r.m_nTypeMember != DATA_COLUMN_RECT) return;
  m_dEpsTLimit = older_check::GetEpsTLimit(m_dFy);
  m_dK1 = GetValueK1(m_dFck);
  // A slender column is designed for its magnified moment.
  const older_check::DesignMoment moment = older_check::GetDesignMoment(m_pConcData, m_pFactor);
  m_bSlender = moment.bSlender;
  m_dDeltaS = moment.deltaS;
  m_dEDist = moment.e;
  CalcAreaRebarUsed();
  CalcBalanceLoad();
  CalcUltimateLoad();
  CalcMaxPn();
  CalcReductionFactor();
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
  m_dCcb = f.Cc;
  m_dCsb = f.Cs;
  m_dTb = f.Ts;
  m_dCssb = f.Css;
  m_dTssb = f.Tss;
  m_dPb = f.Pn;
  m_dMb = f.Mn;
}

// The depth whose forces have the load's eccentricity about the
// tension-face bars, e' = e + d - H/2.
void CRectColumn::CalcUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const double d = r.m_dH - GetDistTension();
  const double eT = m_dEDist + d - r.m_dH / 2;
  CEpsillon band(m_dFy, m_dEs);
  Bisect(0, d, true, [&](double c) {
    m_dC = c;
    const Forces f = GetForces(band, c);
    m_dCc = f.Cc;
    m_dCs = f.Cs;
    m_dTs = f.Ts;
    m_dCss = f.Css;
    m_dTss = f.Tss;
    m_dPn = f.Pn;
    m_dMnT = f.MnT;
    if (f.Pn <= 0) return 1;  // tension or no axial force: deeper
    const double e = f.MnT / f.Pn;
    if (std::fabs(eT - e) <= 0.001) return 0;
    return std::fabs(e) > eT ? 1 : -1;
  });
}

void CRectColumn::CalcMaxPn() {
  const CConcData& r = *m_pConcData;
  const double Ast = 2 * (r.GetUsedAreaTension() + r.GetUsedAreaCompression());
  const double k = r.m_bSpiral != 0 ? 0.85 : 0.80;
  m_dPnMax = older_check::GetPnMax(k, m_dFck, m_dFy, GetAreaGross(), Ast);
}

void CRectColumn::CalcReductionFactor() {
  const older_check::PhiResult out =
      older_check::GetReductionFactor(*m_pConcData, *m_pFactor, std::min(m_dPn, m_dPnMax), m_dPb, GetAreaGross(), m_dC);
  m_dPhi = out.phi;
  m_bPhiSmallAxial = out.bSmallAxial;
  m_dEpsY = out.epsY;
  m_dEpsT = out.epsT;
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

double CRectColumn::GetValuePb() const { return m_dPb * 0.001; }
double CRectColumn::GetValueMb() const { return m_dMb * 1e-5; }
double CRectColumn::GetValue_eb() const { return Quotient(m_dMb, m_dPb); }
double CRectColumn::GetValue_eDist() const { return m_dEDist; }
double CRectColumn::GetValuePmin() const { return m_recordCheck.IsAccepted() ? m_dPmin : 0; }
double CRectColumn::GetValueAeff() const { return m_dAeff; }
double CRectColumn::GetVakueDeltaS() const { return m_recordCheck.IsAccepted() ? m_dDeltaS : 0; }
double CRectColumn::GetAreaRebarUsed() const { return 2 * (m_dAsMain + m_dAsSide); }
double CRectColumn::GetRebarRate() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return 2 * (m_dAsMain + m_dAsSide) / (m_pConcData->m_dH * m_pConcData->m_dB);
}
long CRectColumn::GetRebarRateCheck() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return older_check::GetRebarRateCode(GetRebarRate(), m_dPmin, kRhoMax);
}
double CRectColumn::GetValuePiPn() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return m_dPhi * std::min(m_dPn, m_dPnMax) * 0.001;
}
double CRectColumn::GetValuePiMn() const { return GetValuePiPn() * m_dEDist * 0.01; }

void CRectColumn::GetPointPM(CDPoint* pts) const {
  if (!m_recordCheck.IsAccepted()) {
    older_check::FillRefusedPM(pts);
    return;
  }
  CEpsillon band(m_dFy, m_dEs);
  older_check::FillPointPM(pts, m_dPnMax, m_dCPno, GetDistBalanced(), m_dCMnx, [&](double c) {
    const Forces f = GetForces(band, c);
    return CDPoint(f.Mn, f.Pn);
  });
}

double CRectColumn::GetPiValue(double P) const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return older_check::GetPiValue(m_pConcData->m_nDesignCode, P, m_dPb, m_dFck, GetAreaGross(), m_pFactor->m_dPiC,
                                 m_pFactor->m_dPiF);
}
