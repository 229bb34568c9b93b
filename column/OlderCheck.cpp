// What the older checks share: record rules and Φ.
#include "column/OlderCheckInternal.h"

#include <algorithm>
#include <cmath>

#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/BarAreaTable.h"
#include "util/SheetFormat.h"

namespace older_check {

using design::kEpsCu;
using design::Quotient;

// The floor kMinAxial is tested only once Pu has passed as positive. The eccentricity Mu/Pu and
// the magnifier divide by Pu, so a column is calculated only after this rule accepts it.
BOOL AxialCompression(CRecordCheck& check, double Pu) {
  return check.Positive(Pu, "계수축력 Pu", "tonf") &&
         check.InRange(Pu, kMinAxial, record_range::kMaxForce, "계수축력 Pu", "tonf");
}

// Zero stands for a value not given and passes; a negative is refused first. With the limits 1e-3
// and 1e4 of lu, 0 passes but 0.0005 is refused.
BOOL OptionalRange(CRecordCheck& check, double v, double lo, double hi, const char* pszField, const char* pszUnit) {
  if (!check.NotNegative(v, pszField, pszUnit)) return FALSE;
  return v == 0 || check.InRange(v, lo, hi, pszField, pszUnit);
}

void CheckFactor(CRecordCheck& check, const CFactor& f, BOOL bShear) {
  check.Fck(f.m_dFck, "콘크리트 설계기준강도 fck");
  check.Fy(f.m_dFy, "철근 항복강도 fy");
  check.Modulus(f.m_dEs, "철근 탄성계수 Es");
  check.Phi(f.m_dPiC, "강도감소계수 Φc");
  check.Phi(f.m_dPiF, "강도감소계수 Φf");
  if (bShear) check.Phi(f.m_dPiV, "강도감소계수 Φv");
}

void CheckCodeWords(CRecordCheck& check, long nUnit, const CConcData& r) {
  check.CodeWord(nUnit, UNIT_KGF, UNIT_SI, "단위계");
  check.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
}

void CheckRhoMode(CRecordCheck& check, long nRhoMode) { check.CodeWord(nRhoMode, 0, 3, "철근비 검토 방법"); }

namespace {

// The bar slots of each group of the older record.
const int kBarSlots = 10;

// Both ends are included; a NaN fails both comparisons and so counts as out of range.
bool InRange(double v, double lo, double hi) { return lo <= v && v <= hi; }

}  // namespace

// The field names are built only for the slot that fails, so that judging
// a sound record costs no text.
void CheckBars(CRecordCheck& check, const CConcData& r, const BarReads& reads) {
  using record_range::kMaxBarAreaCm2;
  using record_range::kMaxCount;
  using record_range::kMaxSizeCm;
  using record_range::kMaxSizeMm;
  const double* dia = reads.bTension ? r.m_dDiaT : r.m_dDiaC;
  const double* dist = reads.bTension ? r.m_dDistT : r.m_dDistC;
  const double* ea = reads.bTension ? r.m_dEaT : r.m_dEaC;
  const char* side = reads.bTension ? "인장측" : "압축측";
  const BOOL bTable = r.m_arrDiaArea.GetSize() > 0;
  for (int i = 0; i < kBarSlots && check.IsAccepted(); ++i) {
    const bool bCount = InRange(ea[i], 0, kMaxCount);
    const bool bBars = bCount && ea[i] != 0;
    // Bit i of nDiaRead makes the diameter of slot i count even when the slot holds no bars.
    const bool bDiaRead = bBars || (reads.nDiaRead >> i & 1u) != 0;
    const double a = bTable || bBars ? LookupBarArea(r.m_arrDiaArea, dia[i]) : 0;
    const bool bDia = !bDiaRead || InRange(dia[i], 0, kMaxSizeMm);
    // An empty slot needs only a finite area, since its looked-up value may still enter a product
    // with the count 0.
    const bool bArea = std::isfinite(a) && (!bBars || (a > 0 && a <= kMaxBarAreaCm2));
    const bool bDistRead = reads.bDistances || (reads.nDistPrinted >> i & 1u) != 0;
    bool bDist = !bDistRead || std::isfinite(dist[i]);
    // A distance must lie in range where the slot has bars or is merely printed; an empty slot of
    // a distance calculation need only be finite.
    if (bDist && bDistRead && (bBars || !reads.bDistances)) bDist = InRange(dist[i], 0, kMaxSizeCm);
    // The bound is strict and a dMaxDist of 0 turns it off. For a 40 x 60 cm section CLongColumn
    // passes 20, so a bar at 20 cm is refused.
    const bool bInside =
        !bBars || !reads.bDistances || reads.dMaxDist <= 0 || (dist[i] > 0 && dist[i] < reads.dMaxDist);
    if (bCount && bDia && bArea && bDist && bInside) continue;
    const CString strSlot = SheetFormat("%s %d단", side, i + 1);
    const CString strDia = SheetFormat("철근 지름 (%s)", strSlot.GetString());
    const CString strDist = SheetFormat("피복 두께 (%s)", strSlot.GetString());
    check.Count(ea[i], SheetFormat("철근 개수 (%s)", strSlot.GetString()));
    if (bDiaRead) check.LengthMm(dia[i], strDia);
    if (!bArea) check.KnownBar(dia[i], bBars ? ea[i] : 1, r.m_arrDiaArea, strDia);
    if (bDistRead) {
      if (bBars || !reads.bDistances)
        check.LengthCm(dist[i], strDist);
      else
        check.Finite(dist[i], strDist, "cm");
    }
    check.Require(bInside, dist[i], strDist, "cm", "철근이 단면 밖에 있음");
  }
}

void CheckPhiDepth(CRecordCheck& check, const CConcData& r) {
  // GetReductionFactor takes dt from this slot under every code but the base one, even when the
  // slot has no bars.
  if (r.m_nDesignCode != DESIGN_CODE_BASE) check.LengthCm(r.m_dDistT[0], "피복 두께 (인장측 1단)");
}

PhiResult GetReductionFactor(const CConcData& r, const CFactor& f, double PnUse, double Pb, double Ag, double c) {
  const double phiC = f.m_dPiC, phiF = f.m_dPiF, fck = f.m_dFck, fy = f.m_dFy;
  PhiResult out = {phiC, 0, 0, 0};
  if (r.m_nDesignCode == DESIGN_CODE_BASE) {
    const double T = std::min(Pb, 0.1 * fck * Ag / phiC);
    // Φ falls linearly from Φf at no axial load to Φc at T: with 0.85 and 0.70, half of T gives
    // 0.775.
    if (PnUse < T) {
      out.bSmallAxial = 1;
      out.phi = phiF - (phiF - phiC) * Quotient(phiC * PnUse, std::min(phiC * Pb, 0.1 * fck * Ag));
    }
    return out;
  }
  const double epsTLimit = design::GetEpsTLimit(fy);
  const double dt = r.m_dH - r.m_dDistT[0];
  // The factor 0.001 brings kgf to the tonf of Pu.
  out.bSmallAxial = 0.1 * fck * Ag * 0.001 > r.m_dPu ? 1 : 0;
  out.epsY = fy / f.m_dEs;
  out.epsT = Quotient(kEpsCu * (dt - c), c);
  if (out.bSmallAxial) {
    // With fy = 5000 and Es = 2,000,000 the floor is 2 x 0.0025 = 0.005; fy = 4000 itself still
    // takes 0.004.
    const double epsMin = fy > 4000 ? 2 * out.epsY : 0.004;
    out.epsT = std::max(out.epsT, epsMin);
    // From here the flag stays 1 only where the strain is no more than the floor.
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
  // The negated test also sends a NaN D to Φc, before the division by D.
  if (!(D > 0) || P >= D) return phiC;
  if (P <= 0) return phiF;
  return phiF - (phiF - phiC) * P / D;
}

}  // namespace older_check
