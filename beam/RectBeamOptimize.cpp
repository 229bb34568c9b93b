// CRectBeam automatic selection of tension bars: layouts of growing
// diameters on layer 0, then on layer 1, each judged by a complete check.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"

using namespace rectbeam_detail;

namespace {

// The tension rows the selection writes: diameters and counts of both sets
// of the three layers.
typedef std::array<double, 12> TensionLayout;

TensionLayout GetLayout(const CConcBasic& r) {
  TensionLayout t;
  for (int i = 0; i < 3; ++i) {
    t[i] = r.m_dDiaT1[i];
    t[3 + i] = r.m_dEaT1[i];
    t[6 + i] = r.m_dDiaT2[i];
    t[9 + i] = r.m_dEaT2[i];
  }
  return t;
}

void SetLayout(CConcBasic& r, const TensionLayout& t) {
  for (int i = 0; i < 3; ++i) {
    r.m_dDiaT1[i] = t[i];
    r.m_dEaT1[i] = t[3 + i];
    r.m_dDiaT2[i] = t[6 + i];
    r.m_dEaT2[i] = t[9 + i];
  }
}

// The trials of one selection. A layout the enumeration reaches again
// (each step of the first stage begins with the layout the step before
// ended with) is answered from the trials already made: a check of the same
// record gives the same verdict.
class CTrials {
 public:
  CTrials(CConcBasic* pConc, double dSafePercent, int bCheckTempRebar)
      : m_pConc(pConc), m_dSafe(dSafePercent / 100), m_bCheckTempRebar(bCheckTempRebar) {}

  // Checks the layout now in the record.
  bool Passes() {
    const TensionLayout t = GetLayout(*m_pConc);
    for (const auto& done : m_done) {
      if (done.first == t) return done.second;
    }
    const bool bPass = Check();
    m_done.emplace_back(t, bPass);
    return bPass;
  }
  long GetCount() const { return static_cast<long>(m_done.size()); }

 private:
  bool Check() const {
    CRectBeam trial(m_pConc, m_bCheckTempRebar);
    if (!trial.GetRecordCheck().IsAccepted()) return false;
    // The moment safety by its quotient, or, where that is 0 for want of a
    // demand (Mu 0 or vanishing), by its comparison: any layout carries it.
    const double Mu = m_pConc->m_dMu;
    const double dSafety = Mu > 0 ? trial.GetSafeFactorMoment() : 0;
    const bool bMoment = dSafety != 0 ? dSafety >= m_dSafe : trial.m_dPiFApply * trial.m_dMn >= m_dSafe * Mu;
    const long nRate = trial.GetCheckRebarRate();
    // Without a crack check both are 0.
    return bMoment && (nRate == 0 || nRate == 1) && trial.GetW() <= trial.GetWa();
  }

  CConcBasic* m_pConc;
  double m_dSafe;
  int m_bCheckTempRebar;
  std::vector<std::pair<TensionLayout, bool>> m_done;
};

}  // namespace

BOOL CRectBeam::OptimizeBeam(CConcBasic* pConc, double dCtc, double dSafePercent, double dDiaMax, double dDiaMin,
                             int bAddLayer, int bAlternate, int bCheckTempRebar) {
  m_nCountTrial = 0;
  if (!pConc) return FALSE;
  const long s = GetIdxDia(dDiaMin);
  const long e = GetIdxDia(dDiaMax);
  if (s < 0 || e < 0 || s > e) return FALSE;
  if (!(dCtc > 0) || !std::isfinite(dCtc) || !(pConc->m_dB > 0) || !std::isfinite(pConc->m_dB)) return FALSE;
  if (!std::isfinite(dSafePercent)) return FALSE;

  const TensionLayout saved = GetLayout(*pConc);
  CConcBasic& r = *pConc;
  const double n = r.m_dB / dCtc;  // bars per set, not rounded
  CTrials trials(pConc, dSafePercent, bCheckTempRebar);
  const double* D = kDiaSeries;
  auto passes = [&]() {
    const bool bPass = trials.Passes();
    m_nCountTrial = trials.GetCount();
    return bPass;
  };

  // Start: both sets of layer 0 at the smallest diameter, layers 1 and 2
  // empty.
  for (int i = 0; i < 3; ++i) {
    r.m_dDiaT1[i] = r.m_dEaT1[i] = r.m_dDiaT2[i] = r.m_dEaT2[i] = 0;
  }
  r.m_dDiaT1[0] = r.m_dDiaT2[0] = dDiaMin;
  r.m_dEaT1[0] = r.m_dEaT2[0] = n;

  // First stage, layer 0: both sets grow together, or set 1 first and set 2
  // after it.
  for (long k = s; k <= e; ++k) {
    r.m_dDiaT1[0] = D[k];
    r.m_dDiaT2[0] = bAlternate ? D[k > s ? k - 1 : s] : D[k];
    if (passes()) return TRUE;
    if (bAlternate && k > s) {
      r.m_dDiaT2[0] = D[k];
      if (passes()) return TRUE;
    }
  }
  if (passes()) return TRUE;
  if (bAddLayer) {
    // Second stage, layer 1 over layer 0 at the largest diameter.
    for (long i = s; i <= e; ++i) {
      r.m_dDiaT1[1] = D[i];
      r.m_dEaT1[1] = n;
      r.m_dDiaT2[1] = r.m_dEaT2[1] = 0;
      if (passes()) return TRUE;
      if (bAlternate) {
        if (i < e) {
          r.m_dDiaT1[1] = D[i + 1];
          if (passes()) return TRUE;
          // Set 2 follows set 1 with the same count, as in layer 0.
          r.m_dDiaT2[1] = D[i + 1];
          r.m_dEaT2[1] = n;
          if (passes()) return TRUE;
        }
      } else {
        r.m_dDiaT2[1] = D[i];
        r.m_dEaT2[1] = n;
        if (passes()) return TRUE;
      }
    }
  }
  // Nothing passed: the host's record keeps its own bars.
  SetLayout(r, saved);
  return FALSE;
}
