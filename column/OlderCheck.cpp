// What the older checks share: record rules, Φ, the diagram's depths.
#include "column/OlderCheck.h"

#include <algorithm>
#include <cmath>

#include "column/LongColumn.h"
#include "util/SheetFormat.h"

namespace older_check {

namespace {

BOOL Bounded(CRecordCheck& check, double v, const char* pszField, const char* pszUnit) {
  if (std::fabs(v) <= kMaxValue) return TRUE;
  return check.Fail(
      SheetFormat("%s = %.3e%s%s : 계산할 수 있는 범위 밖", pszField, v, pszUnit ? " " : "", pszUnit ? pszUnit : ""));
}

}  // namespace

BOOL Positive(CRecordCheck& check, double v, const char* pszField, const char* pszUnit) {
  return check.Positive(v, pszField, pszUnit) && Bounded(check, v, pszField, pszUnit);
}
BOOL NotNegative(CRecordCheck& check, double v, const char* pszField, const char* pszUnit) {
  return check.NotNegative(v, pszField, pszUnit) && Bounded(check, v, pszField, pszUnit);
}
BOOL Finite(CRecordCheck& check, double v, const char* pszField, const char* pszUnit) {
  return check.Finite(v, pszField, pszUnit) && Bounded(check, v, pszField, pszUnit);
}

void CheckFactor(CRecordCheck& check, const CFactor& f, BOOL bShear) {
  Positive(check, f.m_dFck, "콘크리트 설계기준강도 fck", "kgf/cm²");
  Positive(check, f.m_dFy, "철근 항복강도 fy", "kgf/cm²");
  Positive(check, f.m_dEs, "철근 탄성계수 Es", "kgf/cm²");
  check.InOpenClosed(f.m_dPiC, 0, 1, "강도감소계수 Φc");
  check.InOpenClosed(f.m_dPiF, 0, 1, "강도감소계수 Φf");
  if (bShear) check.InOpenClosed(f.m_dPiV, 0, 1, "강도감소계수 Φv");
}

void CheckCodeWords(CRecordCheck& check, long nUnit, const CConcData& r) {
  check.CodeWord(nUnit, UNIT_KGF, UNIT_SI, "단위계");
  check.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
}

// The field names are built only for the slot that fails, so that judging
// a sound record costs no text.
void CheckBars(CRecordCheck& check, const CConcData& r, BOOL bTension, int nSlots, double dMaxDist) {
  const double* dia = bTension ? r.m_dDiaT : r.m_dDiaC;
  const double* dist = bTension ? r.m_dDistT : r.m_dDistC;
  const double* ea = bTension ? r.m_dEaT : r.m_dEaC;
  const char* side = bTension ? "인장측" : "압축측";
  for (int i = 0; i < nSlots && check.IsAccepted(); ++i) {
    const bool bFinite = std::isfinite(dia[i]) && std::isfinite(dist[i]) && ea[i] >= 0 && ea[i] <= kMaxValue;
    const bool bBars = bFinite && ea[i] != 0 && dia[i] != 0;
    const bool bKnown = !bBars || r.GetAreaRebar(dia[i], 1) > 0;
    const bool bInside = !bBars || dMaxDist <= 0 || (dist[i] > 0 && dist[i] < dMaxDist);
    if (bFinite && bKnown && bInside) continue;
    const CString strSlot = SheetFormat("%s %d단", side, i + 1);
    check.Finite(dia[i], SheetFormat("철근 지름 (%s)", strSlot.GetString()), "mm");
    NotNegative(check, ea[i], SheetFormat("철근 개수 (%s)", strSlot.GetString()));
    check.Finite(dist[i], SheetFormat("피복 두께 (%s)", strSlot.GetString()), "cm");
    if (!bKnown)
      check.Fail(SheetFormat("철근 지름 (%s) = %.3f mm : 철근 표에 없는 지름", strSlot.GetString(), dia[i]));
    else if (!bInside)
      check.Fail(SheetFormat("피복 두께 (%s) = %.3f cm : 철근이 단면 밖에 있음", strSlot.GetString(), dist[i]));
  }
}

void CheckSlenderness(CRecordCheck& check, CConcData* pData, CFactor* pFactor) {
  if (!check.IsAccepted() || !HasSlendernessData(*pData)) return;
  const CLongColumn slender(pData, pFactor);
  if (!slender.GetRecordCheck().IsAccepted()) check.Fail(slender.GetRecordCheck().GetReason());
}

DesignMoment GetDesignMoment(CConcData* pData, CFactor* pFactor) {
  DesignMoment out = {false, 1.0, pData->m_dMu * 100 / pData->m_dPu};
  if (!HasSlendernessData(*pData)) return out;
  const CLongColumn slender(pData, pFactor);
  if (!slender.IsLongColumn()) return out;
  out.bSlender = true;
  out.deltaS = slender.GetDeltaS();
  out.e = slender.GetDistPyunSim();
  return out;
}

PhiResult GetReductionFactor(const CConcData& r, const CFactor& f, double PnUse, double Pb, double Ag, double c) {
  const double phiC = f.m_dPiC, phiF = f.m_dPiF, fck = f.m_dFck, fy = f.m_dFy;
  PhiResult out = {phiC, 0, 0, 0};
  if (r.m_nDesignCode == DESIGN_CODE_BASE) {
    const double T = std::min(Pb, 0.1 * fck * Ag / phiC);
    if (PnUse < T) {
      out.bSmallAxial = 1;
      out.phi = phiF - (phiF - phiC) * Quotient(phiC * PnUse, std::min(phiC * Pb, 0.1 * fck * Ag));
    }
    return out;
  }
  const double epsTLimit = GetEpsTLimit(fy);
  const double dt = r.m_dH - r.m_dDistT[0];
  out.bSmallAxial = 0.1 * fck * Ag * 0.001 > r.m_dPu ? 1 : 0;
  out.epsY = fy / f.m_dEs;
  out.epsT = Quotient(kEpsCu * (dt - c), c);
  if (out.bSmallAxial) {
    const double epsMin = fy > 4000 ? 2 * out.epsY : 0.004;
    out.epsT = std::max(out.epsT, epsMin);
    out.bSmallAxial = out.epsT <= epsMin ? 1 : 0;
  }
  if (out.epsT >= epsTLimit)
    out.phi = phiF;
  else if (out.epsT <= out.epsY)
    out.phi = phiC;
  else
    out.phi = phiC + (phiF - phiC) * (out.epsT - out.epsY) / (epsTLimit - out.epsY);
  return out;
}

double GetPiValue(long nDesignCode, double P, double Pb, double fck, double Ag, double phiC, double phiF) {
  if (nDesignCode != DESIGN_CODE_BASE) return phiC;
  const double D = std::min(phiC * Pb, 0.1 * fck * Ag) * 0.001;  // tonf
  if (!(D > 0) || P >= D) return phiC;
  if (P <= 0) return phiF;
  return phiF - (phiF - phiC) * P / D;
}

}  // namespace older_check
