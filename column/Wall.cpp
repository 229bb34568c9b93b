// CWall: the calculation of the older wall check.
#include "column/Wall.h"

#include <algorithm>
#include <cmath>

#include "column/OlderCheckInternal.h"
#include "design/Bisection.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using design::Bisect;
using design::kEpsCu;
using design::Quotient;
using older_check::kRhoMax;

CWall::CWall(CConcData* pData, CFactor* pFactor, long nUnit)
    : COlderMemberBase(pData, pFactor), m_dPhiV(pFactor->m_dPiV) {
  InitializeData();
  CheckRecord(nUnit);
  if (TakeUnit(nUnit)) CalculateAll();
}

CWall::~CWall() = default;

// The wall needs its outline, loads it can check, bars inside the section
// and, with stirrups, a spacing to spread them over. The strength is that
// of a compression with its moment on the tension bars' side: an axial
// tension has no strength of its own here (ΦPn ≥ Pu would compare a
// compression strength with a tension), a negative moment would put the
// other face in tension, and a shear force is its magnitude (a negative one
// would pass ΦVc ≥ Vu whatever its size). Both bar groups enter by area and
// centroid; the minimum ratio reads every tension diameter, the summary the
// diameters of slots 0 to 5. The shear design runs whatever Vu, so the
// stirrups are always read.
void CWall::CheckRecord(long nUnit) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  older_check::CheckCodeWords(check, nUnit, r);
  older_check::CheckFactor(check, *m_pFactor, TRUE);
  check.SizeCm(r.m_dB, "벽체 폭 B");
  check.SizeCm(r.m_dH, "벽체 두께 H");
  check.LengthCm(r.m_dHaunch, "헌치 높이");
  if (check.Finite(r.m_dPu, "계수축력 Pu", "tonf") && r.m_dPu < 0)
    check.Fail(
        SheetFormat("계수축력 Pu = %s tonf : 축방향 인장은 검토할 수 없음", FormatRecordValue(r.m_dPu).GetString()));
  // Without an axial force e is 0; a smaller one than the column check's
  // least would make Mu/Pu overflow.
  if (r.m_dPu != 0) older_check::AxialCompression(check, r.m_dPu);
  CheckMoment();
  if (check.NotNegative(r.m_dVu, "계수전단력 Vu", "tonf")) check.Force(r.m_dVu, "계수전단력 Vu", "tonf");
  const unsigned kSummarySlots = 0x3Fu;  // slots 0 to 5
  older_check::CheckBars(check, r, {TRUE, TRUE, r.m_dH, 0x3FFu, 0u});
  older_check::CheckBars(check, r, {FALSE, TRUE, r.m_dH, kSummarySlots, 0u});
  older_check::CheckPhiDepth(check, r);
  check.LengthMm(r.m_dDiaStirrup, "전단철근 지름");
  check.Count(r.m_dEaStirrup, "전단철근 개수");
  check.LengthCm(r.m_dCtcStirrup, "전단철근 간격");
  if (check.IsAccepted() && r.m_dDiaStirrup != 0 && r.m_dEaStirrup != 0) {
    if (check.KnownBar(r.m_dDiaStirrup, r.m_dEaStirrup, r.m_arrDiaArea, "전단철근 지름"))
      check.SizeCm(r.m_dCtcStirrup, "전단철근 간격");
  } else if (check.IsAccepted() && r.m_arrDiaArea.GetSize() > 0) {
    // A user table's area enters Av = a·n even without legs.
    if (!std::isfinite(r.GetAreaRebar(r.m_dDiaStirrup, 1)))
      check.KnownBar(r.m_dDiaStirrup, 1, r.m_arrDiaArea, "전단철근 지름");
  }
}

// The results of this class; the base starts its own at 0.
void CWall::InitializeData() {
  m_dRhoMin = 0;
  m_dAvMin = m_dVs = m_dVc = m_dVn = m_dAvReq = m_dAvUse = m_dVsMax = m_dSMax = 0;
  m_dCc0 = m_dT0 = m_dCs0 = m_dXp = m_dCb = 0;
  m_dMnT = m_dFsC = m_dFs = 0;
  m_bHalfSMax = 0;
}

double CWall::GetHeightEff() const { return m_pConcData->m_dH + m_pConcData->m_dHaunch / 3; }
double CWall::GetDepthShear() const { return m_pConcData->m_dH - m_pConcData->GetDistTension(); }
double CWall::GetAreaGross() const { return m_pConcData->m_dB * GetHeightEff(); }

void CWall::CalculateAll() {
  StartCalculation();
  const CConcData& r = *m_pConcData;
  // The smaller minimum of high-strength bars up to D16.
  BOOL bSmallBars = TRUE;
  for (int i = 0; i < 10; ++i) bSmallBars = bSmallBars && r.m_dDiaT[i] <= 16;
  m_dRhoMin = m_dFy >= 4000 && bSmallBars ? 0.0012 : 0.0015;
  CalcXdist();
  CalcBalanceLoad();
  CalcUltimateLoad();
  CalcMaxPn();
  CalcReductionFactor(GetAreaGross());
  CalcShearDesign();
}

// Plastic centroid from the tension face: tension steel at dT, compression
// steel at Heff - dC, concrete at Heff/2.
void CWall::CalcXdist() {
  const CConcData& r = *m_pConcData;
  const double Heff = GetHeightEff();
  const double dT = r.GetDistTension(), dC = r.GetDistCompression();
  m_dCc0 = 0.85 * m_dFck * r.m_dB * Heff;
  m_dT0 = r.GetUsedAreaTension() * m_dFy;
  m_dCs0 = r.GetUsedAreaCompression() * m_dFy;
  m_dXp = ((Heff - dC) * m_dCs0 + dT * m_dT0 + 0.5 * Heff * m_dCc0) / (m_dCs0 + m_dT0 + m_dCc0);
}

void CWall::CalcBalanceLoad() {
  const CConcData& r = *m_pConcData;
  const double dT = r.GetDistTension(), dC = r.GetDistCompression();
  const double d = GetHeightEff() - dT;
  const double As = r.GetUsedAreaTension(), Asc = r.GetUsedAreaCompression();
  m_dCb = d * kEpsCu * m_dEs / (kEpsCu * m_dEs + m_dFy);
  const double ab = m_dK1 * m_dCb;
  const double fsC = std::min(kEpsCu * m_dEs * (m_dCb - dC) / m_dCb, m_dFy);
  m_dCcb = 0.85 * m_dFck * r.m_dB * ab;
  m_dCsb = (fsC - 0.85 * m_dFck) * Asc;
  m_dTb = As * m_dFy;
  m_dPb = m_dCcb + m_dCsb - m_dTb;
  m_dMb = m_dCcb * (d - ab / 2) + m_dCsb * (d - dC) - m_dPb * (m_dXp - dT);
}

// The depth whose forces have the load's eccentricity about the tension
// steel, e' = e + Xp - dT. Without an axial force e is taken as 0.
void CWall::CalcUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const double dT = r.GetDistTension(), dC = r.GetDistCompression();
  const double d = GetHeightEff() - dT;
  const double As = r.GetUsedAreaTension(), Asc = r.GetUsedAreaCompression();
  const double E3 = kEpsCu * m_dEs;
  m_dEDist = r.m_dPu == 0 ? 0 : r.m_dMu * 100 / r.m_dPu;
  const double eT = m_dEDist + m_dXp - dT;
  Bisect(0, d, true, [&](double c) {
    const double a = m_dK1 * c;
    m_dC = c;
    m_dFsC = std::min(E3 * (c - dC) / c, m_dFy);
    m_dCc = 0.85 * m_dFck * r.m_dB * a;
    m_dCs = (m_dFsC - 0.85 * m_dFck) * Asc;
    if (c < d) {
      m_dFs = std::min(E3 * (d - c) / c, m_dFy);
      m_dTs = As * m_dFs;
      m_dPn = m_dCc + m_dCs - m_dTs;
    } else {
      // The tension bars are compressed.
      m_dFs = std::min(E3 * (c - d) / c, m_dFy);
      m_dTs = As * m_dFs;
      m_dPn = m_dCc + m_dCs + m_dTs;
    }
    m_dMnT = m_dCc * (d - a / 2) + m_dCs * (d - dC);
    if (m_dPn != 0 && std::fabs(eT - m_dMnT / m_dPn) <= 0.001) return 0;
    if (m_dPn <= 0) return 1;
    return std::fabs(m_dMnT / m_dPn) > eT ? 1 : -1;
  });
}

void CWall::CalcMaxPn() {
  const double Ast = m_pConcData->GetUsedAreaTension() + m_pConcData->GetUsedAreaCompression();
  m_dPnMax = design::GetPnMax(design::GetPnMaxFactor(false), m_dFck, m_dFy, GetAreaGross(), Ast);  // ties
}

// Shear on the bare thickness H (the haunch does not count), with the
// axial force Nu = Pu raising Vc.
void CWall::CalcShearDesign() {
  const CConcData& r = *m_pConcData;
  const double b = r.m_dB, H = r.m_dH, ds = GetDepthShear();
  const double s = r.m_dCtcStirrup;
  m_bHalfSMax = 0;
  m_dAvMin = 3.5 * b * s / m_dFy;
  if (r.m_nTypeUnit == UNIT_SI) {
    const double Pu = ConvertUnitValue(r.m_dPu, "tonf", r.m_strUnitForce, 10.0);      // kN
    const double fck = ConvertUnitValue(m_dFck, "kgf/cm²", r.m_strUnitStress, 10.0);  // MPa
    const double bm = b * 10, Hm = H * 10, dm = ds * 10;                              // mm
    const double Nu = Pu * 1000;                                                      // N
    const double Vc = (1 + Nu / (14 * bm * Hm)) * std::sqrt(fck) * bm * dm / 6;       // N
    m_dVc = ConvertUnitValue(Vc / 1000, r.m_strUnitForce, "tonf", 10.0);
    const double VsMax = 2.0 / 3.0 * std::sqrt(fck) * bm * dm / 1000;  // kN
    m_dVsMax = ConvertUnitValue(VsMax, r.m_strUnitForce, "tonf", 10.0);
  } else {
    const double Nu = r.m_dPu * 1000;  // kgf
    m_dVc = 0.53 * (1 + 0.0071 * Nu / (b * H)) * std::sqrt(m_dFck) * b * ds * 0.001;
    m_dVsMax = 2.12 * std::sqrt(m_dFck) * b * ds * 0.001;
  }
  m_dAvReq = (r.m_dVu - m_dPhiV * m_dVc) * 1000 * s / (m_dPhiV * m_dFy * ds);
  m_dAvUse = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  m_dVs = m_dAvUse == 0 ? 0 : m_dAvUse * m_dFy * ds / s * 0.001;
  m_dSMax = std::min(ds / 2, 60.0);
  if (m_dVs > m_dVsMax / 2) {
    m_dSMax /= 2;
    m_bHalfSMax = 1;
  }
  m_dVn = m_dVc + m_dVs;
}

// --- getters ------------------------------------------------------------------

double CWall::GetRebarRate() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return (m_pConcData->GetUsedAreaTension() + m_pConcData->GetUsedAreaCompression()) / GetAreaGross();
}

long CWall::GetRebarRateCheck() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  return older_check::GetRebarRateCode(GetRebarRate(), m_dRhoMin, kRhoMax);
}

// A refused record's Φv is not a number to multiply by: 0.
double CWall::GetValuePiVc() const { return m_recordCheck.IsAccepted() ? m_dPhiV * m_dVc : 0; }
double CWall::GetValuePiVn() const { return m_recordCheck.IsAccepted() ? m_dPhiV * m_dVn : 0; }
double CWall::GetSafeFactorShear() const {
  return m_recordCheck.IsAccepted() ? Quotient(GetValuePiVn(), m_pConcData->m_dVu) : 0;
}

long CWall::GetCheckShearForce() const {
  if (!m_recordCheck.IsAccepted()) return 3;
  const CConcData& r = *m_pConcData;
  const double Vu = r.m_dVu, phiVc = GetValuePiVc();
  if (phiVc >= Vu) {
    if (r.m_bCheckMinShear == 0 || phiVc / 2 >= Vu) return 7;
    return m_dAvUse < m_dAvMin || m_dAvUse <= 0 ? 5 : 6;
  }
  if (m_dVs > m_dVsMax) return 1;
  if (r.m_dCtcStirrup > m_dSMax && r.m_bCheckStirrupSpacing == 1) return 2;
  return GetValuePiVn() < Vu ? 3 : 4;
}
