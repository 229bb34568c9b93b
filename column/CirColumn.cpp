// CCirColumn: the calculation of the older circular column check.
#include "column/CirColumn.h"

#include <algorithm>
#include <cmath>

#include "column/OlderCheckInternal.h"
#include "design/Bisection.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/MathConstants.h"

using design::Bisect;
using design::kEpsCu;
using design::Quotient;

namespace {

// Bars of the ring: 100 unless one ring is given, then its count made even.
long GetBarCount(const CConcData& r) {
  if (r.m_dDistT[1] != 0 || r.m_dDistT[2] != 0) return 100;
  long n = static_cast<long>(r.m_dEaT[0]);
  if (n % 2 != 0) n += 1;
  return n;
}

}  // namespace

// Mode 2 takes the limits 0.004 and 0.06.
CCirColumn::CCirColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit)
    : COlderColumnBase(pData, pFactor, nRhoMode), m_dPmax(0.08) {
  InitializeData();
  CheckRecord(nUnit);
  if (!TakeRecord(nUnit, GetAreaGross())) return;
  if (m_nRhoMode == 2) {
    m_dPmin = 0.004;
    m_dPmax = 0.06;
  }
  CalculateAll();
}

CCirColumn::~CCirColumn() = default;

// A compression member of kind 5 with a ring of bars inside the circle; Pu
// must be a compression (e = Mu/Pu), and a slender column must stand
// (CheckSlenderness). The ring is the tension slots (every distance enters
// their centroid, slots 1 and 2 also the count of bars); the summary prints
// the width and the diameter of slot 0. The compression slots are not read.
void CCirColumn::CheckRecord(long nUnit) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  CheckColumnOpening(nUnit, DATA_COLUMN_CIRCLE, {r.m_dH, "원형 단면 지름 D", TRUE}, {r.m_dB, "단면 폭 B", FALSE});
  older_check::CheckBars(check, r, {TRUE, TRUE, r.m_dH / 2, 1u, 0u});
  if (check.IsAccepted()) check.Positive(r.GetUsedAreaTension(), "주철근 단면적 As", "cm²");
  if (check.IsAccepted())
    check.Require(GetBarCount(r) > 0, r.m_dEaT[0], "주철근 개수 (인장측 1단)", NULL, "원주 배치에 철근이 없음");
  CheckColumnClose();
}

// The results of this class; the bases start theirs at 0 (δs at 1.0).
void CCirColumn::InitializeData() {
  m_dMcsb = m_dMtb = 0;
  m_dMcs = m_dMts = m_dMn = 0;
  m_dAlpha = m_dAc = m_dQc = m_dXc = 0;
  m_dAreaBarPair = 0;
  m_nBarCount = 0;
  m_dDistBar = 0;
}

double CCirColumn::GetAreaGross() const {
  const double r = m_pConcData->m_dH / 2;
  return kPi * r * r;
}

double CCirColumn::GetDistBalanced() const {
  const double d = m_pConcData->m_dH - m_dDistBar;
  return d * kEpsCu * m_dEs / (kEpsCu * m_dEs + m_dFy);
}

void CCirColumn::CalculateAll() {
  if (!StartColumnCalculation(DATA_COLUMN_CIRCLE)) return;
  const CConcData& r = *m_pConcData;
  m_nBarCount = GetBarCount(r);
  if (m_nBarCount <= 0) return;
  m_dAreaBarPair = 2 * r.GetUsedAreaTension() / m_nBarCount;
  // A slender column is designed for its magnified moment.
  SetDesignMoment();
  CalculateRebarDist();
  CalcBalanceLoad();
  CalcUltimateLoad();
  CalcMaxPn();
  CalcReductionFactor(GetAreaGross());
  CalculateMnx();
  CalculatePno();
}

// With a count not divisible by 4 no bar sits on the axis: the deepest one
// lies Rs·(1 - cos(π/2n)) above the bar circle's lowest point.
void CCirColumn::CalculateRebarDist() {
  const double D = m_pConcData->m_dH;
  const double dist = m_pConcData->GetDistTension();
  const double Rs = D / 2 - dist;
  double deepest = D - dist;
  if (m_nBarCount % 4 != 0) deepest = (D - dist) - Rs * (1 - std::cos(kPi / m_nBarCount * 0.5));
  m_dDistBar = D - deepest;
  // The pairs at ±θi, θi = (i + ½)·2π/n up to π.
  m_arrBarCos.clear();
  const double dTheta = kTwoPi / m_nBarCount;
  for (int i = 0;; ++i) {
    const double theta = (i + 0.5) * dTheta;
    if (theta > kPi) break;
    m_arrBarCos.push_back(std::cos(theta));
  }
}

double CCirColumn::Calc_Alpha(double D, double a) const {
  const double x = std::max(-1.0, std::min(1.0, (D / 2 - a) / (D / 2)));
  return std::acos(x);
}
double CCirColumn::Calc_A(double D, double alpha) const {
  return D * D * (alpha - std::sin(alpha) * std::cos(alpha)) / 4;
}
double CCirColumn::Calc_Q(double D, double alpha) const {
  const double s = std::sin(alpha);
  return D * D * D * s * s * s / 12;
}
double CCirColumn::Calc_Fs(double c, double y, double) const {
  return std::min(m_dEs * kEpsCu * std::fabs(c - y) / c, m_dFy);
}

// The displaced concrete is deducted for every compressed bar, also one
// below the stress block.
CCirColumn::Forces CCirColumn::GetForces(double c) const {
  const double D = m_pConcData->m_dH, r = D / 2;
  const double R = r - m_dDistBar;
  const double fc = 0.85 * m_dFck;
  const double A2 = m_dAreaBarPair;
  Forces f;
  f.alpha = Calc_Alpha(D, m_dK1 * c);
  f.Ac = Calc_A(D, f.alpha);
  f.Qc = Calc_Q(D, f.alpha);
  f.Cc = fc * f.Ac;
  f.Cs = f.Ts = f.Mcs = f.Mts = 0;
  for (double cosTheta : m_arrBarCos) {
    const double y = r - cosTheta * R;
    const double fs = Calc_Fs(c, y, m_dFy);
    if (y < c) {
      f.Cs += (fs - fc) * A2;
      f.Mcs += (fs - fc) * (r - y) * A2;
    } else {
      f.Ts += fs * A2;
      f.Mts += fs * (y - r) * A2;
    }
  }
  f.Pn = f.Cc + f.Cs - f.Ts;
  f.Mn = f.Cc * Quotient(f.Qc, f.Ac) + f.Mcs + f.Mts;
  return f;
}

void CCirColumn::CalcBalanceLoad() {
  const Forces f = GetForces(GetDistBalanced());
  SetBalancedState(f, f.Mn);
  m_dMcsb = f.Mcs;
  m_dMtb = f.Mts;
}

void CCirColumn::CalcUltimateLoad() {
  const double d = m_pConcData->m_dH - m_dDistBar;
  Bisect(0, d, true, [&](double c) {
    const Forces f = GetForces(c);
    SetNominalState(c, f);
    m_dAlpha = f.alpha;
    m_dAc = f.Ac;
    m_dQc = f.Qc;
    m_dXc = Quotient(f.Qc, f.Ac);
    m_dMcs = f.Mcs;
    m_dMts = f.Mts;
    m_dMn = f.Mn;
    return older_check::EccentricityStep(f.Pn, f.Mn, m_dEDist);
  });
}

void CCirColumn::CalcMaxPn() { SetPnMax(GetAreaGross(), m_pConcData->GetUsedAreaTension()); }

void CCirColumn::CalculateMnx() {
  const double d = m_pConcData->m_dH - m_dDistBar;
  Bisect(0, d, false, [&](double c) {
    m_dCMnx = c;
    const double Pn = GetForces(c).Pn;
    if (std::fabs(Pn) < 1.0) return 0;
    return Pn < 0 ? 1 : -1;
  });
}

void CCirColumn::CalculatePno() {
  const double d = m_pConcData->m_dH - m_dDistBar;
  Bisect(d / 2, d, true, [&](double c) {
    m_dCPno = c;
    const double Pn = GetForces(c).Pn;
    if (std::fabs(Pn - m_dPnMax) <= 1.0) return 0;
    return Pn < m_dPnMax ? 1 : -1;
  });
}

// --- getters ------------------------------------------------------------------

double CCirColumn::GetRebarRate() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return m_pConcData->GetUsedAreaTension() / GetAreaGross();
}
long CCirColumn::GetRebarRateCheck() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return older_check::GetRebarRateCode(GetRebarRate(), m_dPmin, m_dPmax);
}
double CCirColumn::GetValuePn() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return std::min(m_dPn, m_dPnMax) * 0.001;
}
double CCirColumn::GetValuePiPn() const { return m_recordCheck.IsAccepted() ? m_dPhi * GetValuePn() : 0; }
double CCirColumn::GetValuePiMn() const { return GetValuePiPn() * m_dEDist * 0.01; }

void CCirColumn::GetPointPM(CDPoint* pts) const {
  if (FillRefusedPM(pts)) return;
  older_check::FillPointPM(pts, m_dPnMax, m_dCPno, GetDistBalanced(), m_dCMnx, [&](double c) {
    const Forces f = GetForces(c);
    return CDPoint(f.Mn, f.Pn);
  });
}

double CCirColumn::GetPiValue(double P) const { return GetPiValueFor(P, GetAreaGross()); }
