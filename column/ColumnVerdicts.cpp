// CColumn: wall shear, verdicts and safety factors, getters in the record's
// display units and the short check summary.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/Quotient.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "util/Rounding.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using column_detail::IsAxialStrengthEnough;
using design::Quotient;
using design::SafetyFactor;

namespace {

double SqrtFck(double fck) { return fck > 0 ? std::sqrt(fck) : 0; }

// The verdict under a force or moment line, with its safety factor.
const char* const kVerdictLine = "                              ∴ %s [%.3f]";

}  // namespace

// Walls with a shear force, in cm, kgf/cm² and tonf.
void CColumn::CheckShearForce() {
  const CConcBasic* pData = m_pConcBasic;
  if (!IsWall() || pData->m_dVu == 0) return;
  const double fck = pData->m_dFck, fy = pData->m_dFy, phiV = pData->m_dPiV;
  const double Vu = pData->m_dVu;
  const double h = pData->m_dH * 0.1;  // the haunch does not count
  const double b = m_dSectionB * 0.1;
  const double d = h - pData->GetRebarDistTension() * 0.1;
  const double s = pData->m_dCtcStirrup * 0.1;
  const double Pu = pData->m_dPu;
  m_dMinAv = Quotient(3.5 * b * s, fy);
  // 0.53·(1 + 0.0071·Nu/Ag)·√fck·b·d with Nu in kgf.
  m_dVc = (1 + Quotient(7.1 * Pu, b * h)) * SqrtFck(fck) * d * b * 0.53 * 0.001;
  m_dAvReq = Quotient(Quotient((Vu - phiV * m_dVc) * s * 1000, d * fy), phiV);
  m_dAvUse = pData->GetAreaRebar(pData->m_dDiaStirrup, pData->m_dEaStirrup);
  m_dVs = m_dAvUse > 0 ? Quotient(m_dAvUse * d * fy, s) * 0.001 : 0;
  m_dVsMax = 2.12 * SqrtFck(fck) * b * d * 0.001;
  m_dsMax = d / 2 < 60.0 ? d / 2 : 60.0;
  if (m_dVs > 1.06 * SqrtFck(fck) * b * d * 0.001) m_dsMax = m_dsMax / 2;
  m_dVn = m_dVs + m_dVc;
}

long CColumn::GetCheckShearForce() {
  if (IsRefused()) return 3;  // ΦVn < Vu: N.G
  const CConcBasic* pData = m_pConcBasic;
  const double phiV = pData->m_dPiV;
  const double Vu = pData->m_dVu;
  const double s = pData->m_dCtcStirrup * 0.1;
  const double phiVn = m_dVn * phiV;
  const double phiVc = m_dVc * phiV;
  if (phiVc >= Vu) {
    if (pData->m_bCheckMinShear == 0 || phiVc / 2 >= Vu) return 7;
    return (m_dAvUse < m_dMinAv || m_dAvUse <= 0) ? 5 : 6;
  }
  if (m_dVsMax < m_dVs) return 1;
  if (m_dsMax < s) return 2;
  return phiVn < Vu ? 3 : 4;
}

double CColumn::GetRebarUsedRate() {
  if (IsRefused()) return 0;
  // A section without area holds no ratio; the minimum then fails.
  return Quotient(GetAreaRebarSection(), GetAreaColumn() * 0.01);
}

long CColumn::GetCheckRebarRate() {
  if (IsRefused()) return -1;  // below the minimum: N.G
  const double rho = GetRebarUsedRate();
  if (rho > m_dPmax) return 0;
  if (rho < m_dPmin) return -1;
  return 1;
}

BOOL CColumn::IsOK_RebarRate() {
  if (IsRefused()) return FALSE;
  const double rho = GetRebarUsedRate();
  if (rho < m_dPmin || rho > m_dPmax) return FALSE;
  // Arch ribs: at least 6 cm² on each face.
  if (m_nRhoMode == 3 && IsWall()) {
    if (m_pConcBasic->GetRebarAreaTension(-1) < 6.0 || m_pConcBasic->GetRebarAreaCompression(-1) < 6.0) return FALSE;
  }
  return TRUE;
}

// Under axial tension the strength is a pull too: it must reach as far.
BOOL CColumn::IsOkAxial() const {
  if (m_bUnstable || IsRefused()) return FALSE;
  return IsAxialStrengthEnough(GetPiPn(), m_pConcBasic->m_dPu);
}

BOOL CColumn::IsOkMoment() const { return !m_bUnstable && !IsRefused() && GetPiMn() >= m_pConcBasic->m_dMu; }

// A zero demand has no finite factor: 0.
double CColumn::GetSafeFactorAxial() const { return RoundOff(SafetyFactor(GetPiPn(), m_pConcBasic->m_dPu), 3); }

double CColumn::GetSafeFactorShear() const {
  return RoundOff(SafetyFactor(m_pConcBasic->m_dPiV * m_dVn, m_pConcBasic->m_dVu), 3);
}

double CColumn::GetValue_eb() const { return Quotient(m_dMb, m_dPb); }

// A value in the record's display unit; a refused record shows no value.
double CColumn::GetValueTonf(double v) const { return IsRefused() ? 0 : sheet::CDisplayUnits(*m_pConcBasic).Ft(v); }
double CColumn::GetValueTonfM(double v) const { return IsRefused() ? 0 : sheet::CDisplayUnits(*m_pConcBasic).Mt(v); }
double CColumn::GetValueTonf_M2(double v) const {
  return IsRefused() ? 0 : sheet::CDisplayUnits(*m_pConcBasic).SurfaceLoad(v);
}
double CColumn::GetValueCm2(double v) const { return IsRefused() ? 0 : sheet::CDisplayUnits(*m_pConcBasic).A(v); }
double CColumn::GetValueCm(double v) const { return IsRefused() ? 0 : sheet::CDisplayUnits(*m_pConcBasic).L(v); }

double CColumn::GetVu() const { return GetValueTonf(m_pConcBasic->m_dVu); }
double CColumn::GetVn() const { return GetValueTonf(m_dVn); }
double CColumn::GetVc() const { return GetValueTonf(m_dVc); }
double CColumn::GetVs() const { return GetValueTonf(m_dVs); }
double CColumn::GetVsMax() const { return GetValueTonf(m_dVsMax); }
double CColumn::GetPiVn() const { return IsRefused() ? 0 : GetValueTonf(m_dVn) * m_pConcBasic->m_dPiV; }
double CColumn::GetAvReq() const { return GetValueCm2(m_dAvReq); }
double CColumn::GetsMax() const { return GetValueCm(m_dsMax); }
double CColumn::GetAvUse() const { return GetValueCm2(m_dAvUse); }
double CColumn::GetMinAv() const { return GetValueCm2(m_dMinAv); }

// The rebar ratio against its limits.
void CColumn::MakeCheckOutput_RebarRate(CStringArray* pArr) {
  pArr->Add(SheetFormat("  Pmin = %7.5f, Pmax = %7.5f, Puse = %7.5f", m_dPmin, m_dPmax, GetRebarUsedRate()));
  switch (GetCheckRebarRate()) {
    case -1:
      pArr->Add("  Pmin ＞ Puse  ∴ N.G");
      break;
    case 0:
      pArr->Add("  Pmax ＜ Puse  ∴ N.G");
      break;
    default:
      pArr->Add("  Pmax ≥ Puse ≥ Pmin,   ∴ O.K");
      break;
  }
}

// ΦPn against Pu, with the verdict and the safety factor. The relation is
// the one the printed numbers hold, as on the sheet; the verdict may fail
// where they hold (a slender column that buckles, m_bUnstable).
void CColumn::MakeCheckOutput_Axial(CStringArray* pArr) {
  const CString& F = m_pConcBasic->m_strUnitForce;
  const BOOL bAxial = IsOkAxial();
  const double P = GetValueTonf(GetPiPn());
  const double U = GetValueTonf(m_pConcBasic->m_dPu);
  pArr->Add(SheetFormat("  ΦPn = %8.3f %s %s Pu =%8.3f %s", P, F.GetString(), IsAxialStrengthEnough(P, U) ? "≥" : "＜",
                        U, F.GetString()));
  pArr->Add(SheetFormat(kVerdictLine, bAxial ? "O.K" : "N.G", Quotient(P, U)));
}

// ΦMn against Mu (Mm, in the display unit), behind a blank line. The moment
// line carries its own verdict: with a zero axial force the two checks no
// longer share an eccentricity. The relation is that of the numbers, as for
// the axial line.
void CColumn::MakeCheckOutput_Moment(CStringArray* pArr, double Mm) {
  const BOOL bMoment = IsOkMoment();
  const CString& M = m_pConcBasic->m_strUnitMoment;
  const double N = GetValueTonfM(GetPiMn());
  pArr->Add("");
  pArr->Add(SheetFormat("  ΦMn = %8.3f %s %s Mu =%8.3f %s", N, M.GetString(), Mm <= N ? "≥" : "＜", Mm, M.GetString()));
  pArr->Add(SheetFormat(kVerdictLine, bMoment ? "O.K" : "N.G", N / Mm));
}

// A wall's shear, behind a blank line: ΦVc where the concrete alone
// carries Vu, else ΦVn, and the verdict of GetCheckShearForce.
void CColumn::MakeCheckOutput_Shear(CStringArray* pArr) {
  const CConcBasic* pData = m_pConcBasic;
  const CString& F = pData->m_strUnitForce;
  const double phiV = pData->m_dPiV;
  const double phiVn = GetValueTonf(phiV * m_dVn);
  const double phiVc = GetValueTonf(m_dVc * phiV);
  const double Vu = GetValueTonf(pData->m_dVu);
  const double SF = GetSafeFactorShear();
  const long nCode = GetCheckShearForce();
  pArr->Add("");
  if (nCode >= 5) {
    pArr->Add(SheetFormat("  ΦVc = %8.3f %s ≥ Vu = %8.3f %s", phiVc, F.GetString(), Vu, F.GetString()));
  } else {
    pArr->Add(SheetFormat("  ΦVn = %8.3f %s %s Vu = %8.3f %s", phiVn, F.GetString(), phiVn < Vu ? "＜" : "≥", Vu,
                          F.GetString()));
  }
  switch (nCode) {
    case 1:
      pArr->Add("                       →N.G : 최대전단강도 초과");
      break;
    case 2:
      pArr->Add("                       →N.G : 전단철근간격 초과");
      break;
    case 3:
      pArr->Add(SheetFormat("                              ∴ N.G [%.3f]", SF));
      break;
    case 4:
      pArr->Add(SheetFormat("                              ∴ O.K [%.3f]", SF));
      break;
    case 5:
      pArr->Add("                       →N.G : 최소 전단 보강");
      break;
    case 6:
      pArr->Add("                       ∴  O.K : 최소 전단 보강");
      break;
    default:
      pArr->Add("                       ∴ O.K : 전단보강 불필요");
      break;
  }
}

void CColumn::MakeCheckOutput(CStringArray* pArr) {
  const CConcBasic* pData = m_pConcBasic;
  pArr->RemoveAll();
  if (IsRefused()) {
    pArr->Add(m_recordCheck.GetSheetLine());
    return;
  }
  MakeCheckOutput_RebarRate(pArr);
  pArr->Add("");
  MakeCheckOutput_Axial(pArr);
  const double Mm = GetValueTonfM(pData->m_dMu);
  if (!IsWall() && Mm > 0) MakeCheckOutput_Moment(pArr, Mm);
  if (IsWall() && pData->m_dVu != 0) MakeCheckOutput_Shear(pArr);
}

void CColumn::MakeCheckOutput(CStdioFile* pFile) {
  CStringArray arr;
  MakeCheckOutput(&arr);
  if (!pFile) return;  // as MakeOutputText: the check runs, nothing is written
  for (int i = 0; i < arr.GetSize(); ++i) {
    pFile->WriteString(arr.GetAt(i));
    pFile->WriteString("\n");
  }
}
