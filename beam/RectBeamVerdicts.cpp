// CRectBeam verdicts of flexure, getters in the record's display units and
// the eight-line check summary.
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"
#include "util/SheetFormat.h"

using namespace rectbeam_detail;

long CRectBeam::GetIdxDia(double dDia) {
  for (long i = 0; i < kCountDiaSeries; ++i) {
    if (kDiaSeries[i] == dDia) return i;
  }
  return -1;
}

long CRectBeam::GetCheckRebarRate() const {
  const CConcBasic& r = *m_pConcBasic;
  if (!IsAccepted()) return 3;
  if (r.m_bCheckRebarRate == 0) return 0;
  const double rho = m_dRhoUse;
  // The four-thirds rule: steel a third above what the moment needs may stay
  // below ρmin. A doubly reinforced section compares φ(Mn1 + Mn2) with Mu;
  // a moment beyond the singly reinforced section has no As,req and fails.
  BOOL bFourThirds;
  if (r.IsDoubleBeam()) {
    bFourThirds = m_dPiFApply * (m_dMn1 + m_dMn2) >= 4.0 / 3.0 * r.m_dMu;
  } else {
    const double bd = GetWidth() * GetDepth();
    bFourThirds = m_bAsReqFound && rho >= 4.0 / 3.0 * m_dAsReq / bd;
  }
  if (m_bCheckTempRebar && rho < m_dRhoTemp) return 3;
  if (m_dRhoMin <= rho && rho <= m_dRhoMax) return 0;
  if (rho <= m_dRhoMax && bFourThirds) return 1;
  if (rho > m_dRhoMax) return 2;
  return 3;
}

// The verdict takes the singly reinforced Mn also for a doubly reinforced
// section (the compression steel only adds to it), while the sheet of a
// doubly reinforced section prints and judges φ(Mn1 + Mn2); both are the
// system's rules, and the two may disagree.
int CRectBeam::IsOkMoment() const {
  if (!IsAccepted()) return 0;
  return m_dPiFApply * m_dMn >= m_pConcBasic->m_dMu ? 1 : 0;
}

double CRectBeam::GetSafeFactorMoment() const {
  if (!IsAccepted()) return 0;
  return SafetyFactor(m_dPiFApply * m_dMn, m_pConcBasic->m_dMu);
}

// --- getters ------------------------------------------------------------------------
// A refused record computed nothing, so every field is 0; the inputs are
// held back as well.

double CRectBeam::GetRebarAreaRequired() const { return ToArea(m_dAsReq); }
double CRectBeam::GetRebarAreaUse() const { return ToArea(m_dAsUse); }
double CRectBeam::GetMinRebarRate() const { return m_dRhoMin; }
double CRectBeam::GetMaxRebarRate() const { return m_dRhoMax; }
double CRectBeam::GetEquRebarRate() const { return m_dRhoBalance; }
double CRectBeam::GetUseRebarRate() const { return m_dRhoUse; }
double CRectBeam::GetPiMn() const { return ToForce(m_dMn) * m_dPiFApply; }
double CRectBeam::GetMu() const { return IsAccepted() ? ToForce(m_pConcBasic->m_dMu) : 0; }
double CRectBeam::GetVu() const { return IsAccepted() ? ToForce(m_pConcBasic->m_dVu) : 0; }
double CRectBeam::GetVn() const { return ToForce(m_dVn); }
double CRectBeam::GetPiVn() const { return ToForce(m_dVn) * (IsAccepted() ? m_pConcBasic->m_dPiV : 0); }
double CRectBeam::GetVc() const { return ToForce(m_dVc); }
double CRectBeam::GetVs() const { return ToForce(m_dVs); }
double CRectBeam::GetVsMax() const { return ToForce(m_dVsMax); }
double CRectBeam::GetAvReq() const { return ToArea(m_dAvReq); }
double CRectBeam::GetAvUse() const { return ToArea(m_dAvUse); }
double CRectBeam::GetMinAv() const { return ToArea(m_dMinAv); }
double CRectBeam::GetMinAh() const { return ToArea(m_dMinAh); }
double CRectBeam::GetsMax() const { return ToLength(m_dsMax); }
double CRectBeam::GetFs() const { return ToStress(m_dFs); }
double CRectBeam::GetFsa() const { return ToStress(m_dFsa); }
double CRectBeam::GetW() const { return IsCrackSpacingRule() ? m_dS : m_dW; }
double CRectBeam::GetWa() const { return IsCrackSpacingRule() ? m_dSa : m_dWa; }
double CRectBeam::GetS() const { return m_dS; }
double CRectBeam::GetSa() const { return m_dSa; }

// --- check summary ----------------------------------------------------------------------

namespace {

// The two shear lines of a verdict code: which first line (A "ΦVn ≥",
// B "ΦVc ≥", C ΦVn against Vu for a failing code) and the second line;
// pszSecond holds "%.3f" where the safety factor goes.
struct ShearLines {
  char cFirst;
  const char* pszSecond;
};

const ShearLines kShearLines[] = {
    {'A', "                              ∴ O.K [%.3f]"},      {'B', "                       →N.G : 최소 전단 보강"},
    {'B', "                       ∴ O.K : 최소 전단 보강"},   {'C', "                       →N.G : 최대전단강도 초과"},
    {'C', "                       →N.G : 전단철근간격 초과"}, {'C', "                       →N.G [%.3f]"},
    {'B', "                       ∴ O.K : 전단보강 불필요"},
};

const ShearLines kShearLinesDeep[] = {
    {'A', "                              ∴ O.K [%.3f]"},      {'B', "                       →N.G : 최소 전단 보강"},
    {'B', "                       ∴ O.K : 최소 전단 보강"},   {'B', "                       ∴ O.K : 전단보강 불필요"},
    {'C', "                       →N.G : 최대전단강도 초과"}, {'C', "                       →N.G : 수직전단철근 간격"},
    {'C', "                       →N.G : 수평전단철근 간격"}, {'C', "                       →N.G  [%.3f]"},
    {'C', "                       →N.G : 수직전단철근 부족"}, {'C', "                       →N.G : 수평전단철근 부족"},
};

const char* const kRebarRateLines[] = {
    "  Pmax ≥ Puse ≥ Pmin,   ∴ O.K",
    "  Pmax ≥ Puse, As ≥ As(req) x 4/3, ∴ O.K",
    "  Pmax ＜ Puse  ∴ N.G",
    "  Puse ＜ Pmin, As ＜ As(req) x 4/3, ∴ N.G",
};

}  // namespace

void CRectBeam::MakeCheckOutput(CStringArray* pArr) const {
  if (!pArr) return;
  pArr->RemoveAll();
  if (!IsAccepted()) {
    pArr->Add(m_RecordCheck.GetSheetLine());
    return;
  }
  const CConcBasic& r = *m_pConcBasic;
  pArr->Add(SheetFormat("  Pmin = %7.5f, Pmax = %7.5f, Puse = %7.5f", m_dRhoMin, m_dRhoMax, m_dRhoUse));
  pArr->Add(kRebarRateLines[GetCheckRebarRate()]);
  pArr->Add("");

  const BOOL bMoment = IsOkMoment();
  const char* pszMoment = r.m_strUnitMoment;
  pArr->Add(
      SheetFormat("  ΦMn = %8.3f %s %s Mu = %8.3f %s", GetPiMn(), pszMoment, bMoment ? "≥" : "＜", GetMu(), pszMoment));
  pArr->Add(SheetFormat("                              ∴ %s [%.3f]", bMoment ? "O.K" : "N.G", GetSafeFactorMoment()));
  pArr->Add("");

  // A code that fails may fail with ΦVn ≥ Vu (a spacing, a maximum, too
  // few bars): its line prints the relation the numbers hold, the reason
  // follows. Codes A and B hold their relation by the test that gives them.
  const long nCode = GetCheckShearForce();
  const ShearLines& lines = r.IsDeepBeam() ? kShearLinesDeep[nCode] : kShearLines[nCode];
  const char* pszForce = r.m_strUnitForce;
  const double Vu = GetVu();
  switch (lines.cFirst) {
    case 'A':
      pArr->Add(SheetFormat("  ΦVn = %8.3f %s   ≥ Vu = %8.3f %s", GetPiVn(), pszForce, Vu, pszForce));
      break;
    case 'B':
      pArr->Add(SheetFormat("  ΦVc = %8.3f %s   ≥ Vu = %8.3f %s", GetVc() * r.m_dPiV, pszForce, Vu, pszForce));
      break;
    default:
      pArr->Add(SheetFormat("  ΦVn = %8.3f %s   %s Vu = %8.3f %s", GetPiVn(), pszForce, GetPiVn() < Vu ? "＜" : "≥", Vu,
                            pszForce));
      break;
  }
  pArr->Add(SheetFormat(lines.pszSecond, GetSafeFactorShear()));
}

void CRectBeam::MakeCheckOutput(CStdioFile* pFile) const {
  if (!pFile) return;
  CStringArray arr;
  MakeCheckOutput(&arr);
  for (int i = 0; i < arr.GetSize(); ++i) {
    pFile->WriteString(arr[i]);
    pFile->WriteString("\n");
  }
}
