// CRectBeam design calculation sheet: the text file, the order of its
// sections, and the sections of a singly reinforced beam (section data,
// required and used steel, rebar ratio, moment) with the strength reduction
// factor that both kinds of beam share.
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

// A beam with a moment; a refused record always, for its reason.
BOOL CRectBeam::IsDesignSheetAsked() const {
  const CConcBasic& r = *m_pConcBasic;
  return !IsAccepted() || (r.IsBeamBuje() && r.m_dMu != 0);
}

// Shear sections of the design sheet: asked for, a shear force, and a beam
// that is not deep (a deep beam has a shear sheet of its own).
BOOL CRectBeam::IsShearSheetAsked(int bShear) const {
  const CConcBasic& r = *m_pConcBasic;
  return bShear != 0 && r.m_dVu > 0 && !r.IsDeepBeam();
}

// A refused record: its one line in place of every number.
void CRectBeam::MakeOutputRefused() { AddLine(m_arrOutput, m_RecordCheck.GetSheetLine()); }

void CRectBeam::MakeOutputDesignSections(int bShear, BOOL bSectionInfoSingle) {
  if (!IsAccepted()) {
    MakeOutputRefused();
    return;
  }
  if (m_pConcBasic->IsDoubleBeam()) {
    MakeOutputSectionInfoDoubleBeam();
    MakeOutputCalculatePI();
    MakeOutputRebarRateDouble();
    MakeOutputMomentCheckDouble();
  } else {
    if (bSectionInfoSingle) MakeOutputSectionInfoSingleBeam();
    MakeOutputCalculatePI();
    MakeOutputRequiredAs();
    MakeOutputUsedRebar();
    MakeOutputRebarRateSingle();
    MakeOutputMomentCheckSingle();
  }
  if (IsShearSheetAsked(bShear)) {
    MakeOutputShearForce(TRUE);
    MakeOutputShearUsed();
    MakeOutputShearCheck();
  }
}

void CRectBeam::MakeOutputDesignTextFile(CStdioFile* pFile, int bShear) {
  m_arrOutput.RemoveAll();
  if (!IsDesignSheetAsked()) return;
  const CConcBasic& r = *m_pConcBasic;
  MakeOutputDesignSections(bShear, TRUE);
  if (!pFile) return;
  const char* pszTitle = r.IsDoubleBeam() ? "【 복철근보 : %s 】\n\n" : "【 단철근보 : %s 】\n\n";
  pFile->WriteString(SheetFormat(pszTitle, r.m_strTitle.GetString()));
  WriteIndented(pFile, m_arrOutput);
}

void CRectBeam::MakeOutputSectionInfoSingleBeam() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const char* pszStress = r.m_strUnitStress;
  double v[6];
  GetSectionTableValues(r, v);
  AddLine(m_arrOutput, " ＊ 단면제원 및 설계가정");
  AddBlank(m_arrOutput);
  AddLine(m_arrOutput, SheetFormat("    fck  = %s %s, fy  = %.0f %s,   k1 = %.2f, Φf = %.2f, Φv = %.2f",
                                   StrengthFigure(U.S(r.m_dFck)).GetString(), pszStress, U.S(r.m_dFy), pszStress, m_dK1,
                                   m_dPiFApply, r.m_dPiV));
  AddLine(m_arrOutput, "   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓");
  AddLine(m_arrOutput, r.IsSI() ? "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃ 피복(mm) ┃  Mu (kN.m) ┃   Vu (kN)  ┃"
                                : "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ 피복(cm) ┃ Mu (tonf.m)┃  Vu (tonf) ┃");
  AddLine(m_arrOutput, "   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫");
  AddLine(m_arrOutput, SheetFormat("   ┃  %6.2f ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%10.3f  ┃%10.3f  ┃", v[0], v[1], v[2],
                                   v[3], v[4], v[5]));
  AddLine(m_arrOutput, "   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛");
  AddBlank(m_arrOutput);
}

// Under the revised code: φ by the net tensile strain of the outermost bars
// at the depth of the singly reinforced block (also for a doubly reinforced
// section, as the check computes it).
void CRectBeam::MakeOutputCalculatePI() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (r.m_nDesignCode == DESIGN_CODE_BASE) return;
  const CString strLength = LengthName(r);
  const double As = ToArea(m_dAsUse);
  const double fy = U.S(r.m_dFy);
  const double fck = U.S(r.m_dFck);
  const double b = ToLength(GetWidth());
  // The outermost bars that hold steel, as the check takes εt.
  const double dt = ToLength(GetHeight()) - ToLength(0.1 * r.m_dDistT1[GetOutermostTensionLayer()]);
  const double T = As * fy;
  const double a = Quotient(T, 0.85 * fck * b);
  const double c = Quotient(a, m_dK1);
  AddLine(m_arrOutput, "   ＊ 강도감소계수(Φ) 산정");
  AddLine(m_arrOutput, SheetFormat("      T = As x fy = %.3f x %.2f = %.3f", As, fy, T));
  AddLine(m_arrOutput, SheetFormat("      C = %.2f x fck x a x b = %.2f x %.2f x a x %.3f = %.3f x a", 0.85, 0.85, fck,
                                   b, 0.85 * fck * b));
  AddLine(m_arrOutput, SheetFormat("      T = C 이므로, a = %.3f %s, c = %.3f / β1 = %.3f / %.2f = %.3f %s", a,
                                   strLength.GetString(), a, a, m_dK1, c, strLength.GetString()));
  AddLine(m_arrOutput, SheetFormat("      εy = fy / Es = %.2f / %.2f = %.4f", fy, U.S(r.m_dEs), m_dEpsY));
  AddLine(m_arrOutput, SheetFormat("      εt = %.5f x (dt - c) / c = %.5f x (%.2f - %.3f) / %.3f = %.5f", kEpsCu,
                                   kEpsCu, dt, c, c, m_dEpsT));
  if (m_dEpsT >= m_dEpsTLimit) {
    AddLine(m_arrOutput,
            SheetFormat("      εt ≥ %.5f 이므로 인장지배단면이며, Φ = %.2f 를 적용한다.", m_dEpsTLimit, m_dPiFApply));
  } else if (m_dEpsT > m_dEpsY) {
    AddLine(m_arrOutput, SheetFormat("      εy ＜εt ＜ %.5f 이므로 변화구간단면이며, Φ = %.2f 를 적용한다.",
                                     m_dEpsTLimit, m_dPiFApply));
    AddLine(m_arrOutput, SheetFormat("      Φ = Φc + (εt-εy) x (Φf-Φc) / (%.5f-εy) = %.4f", m_dEpsTLimit, m_dPiFApply));
  } else {
    AddLine(m_arrOutput, SheetFormat("      εt ≤ εy 이므로 압축지배단면이며, Φ = %.2f 를 적용한다.", m_dPiFApply));
  }
  AddBlank(m_arrOutput);
  AddBlank(m_arrOutput);
}

void CRectBeam::MakeOutputRequiredAs() {
  const CConcBasic& r = *m_pConcBasic;
  AddLine(m_arrOutput, "   ＊ 필요철근량 산정");
  // These four lines are close to strings 1, 2, 3 and 8 of the string table
  // but not the same (no line end, the blanks of the second line): the
  // sheet keeps its own.
  AddLine(m_arrOutput, "       Mu / Φ = As x fy  x (d - a/2)           ----------------   ①");
  AddLine(m_arrOutput, "              a = As x fy  / (0.85 x fck  x b)   ----------------   ②");
  AddLine(m_arrOutput, "       식②를 식①에 대입하여 이차방정식으로 As를 구한다");
  AddLine(m_arrOutput, "                fy ²                                Mu");
  // A moment beyond the section has no real root: no steel is required, none
  // carries it.
  if (m_bAsReqFound)
    AddLine(m_arrOutput,
            LoadSheetString(9) + SheetFormat(" , As =  %.3f %s", SheetArea(r, m_dAsReq), AreaName(r).GetString()));
  else
    AddLine(m_arrOutput, LoadSheetString(9) + " , As : 실근 없음 (단면 부족)   ∴ N.G");
  AddLine(m_arrOutput, LoadSheetString(10));
}

// The tension bars layer by layer, from layer 1 to the first layer without
// bars of set 1; two diameters in one layer are listed apart, one diameter
// with the counts of both sets added.
void CRectBeam::MakeOutputTensionLayers(CStringArray& arr) const {
  const CConcBasic& r = *m_pConcBasic;
  const CString strArea = AreaName(r);
  const char mark = m_cRebarMark;
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT1[i] == 0 || r.m_dEaT1[i] == 0) break;
    const double A = SheetArea(r, r.GetRebarAreaTension(i));
    if (r.m_dDiaT2[i] > 0 && r.m_dDiaT2[i] != r.m_dDiaT1[i]) {
      const char* pszFormat = r.IsSI() ? "              %d단 : %c%.0f - %4.1f EA, %c%.0f - %4.1f EA  (= %7.1f %s)"
                                       : "              %d단 : %c%.0f - %4.1f EA, %c%.0f - %4.1f EA  (= %7.3f %s)";
      AddLine(arr, SheetFormat(pszFormat, i + 1, mark, r.m_dDiaT1[i], r.m_dEaT1[i], mark, r.m_dDiaT2[i], r.m_dEaT2[i],
                               A, strArea.GetString()));
    } else {
      const char* pszFormat = r.IsSI() ? "              %d단 : %c%.0f - %4.1f EA  (= %7.1f %s)"
                                       : "              %d단 : %c%.0f - %4.1f EA  (= %7.3f %s)";
      AddLine(arr,
              SheetFormat(pszFormat, i + 1, mark, r.m_dDiaT1[i], r.m_dEaT1[i] + r.m_dEaT2[i], A, strArea.GetString()));
    }
  }
}

void CRectBeam::MakeOutputUsedRebar() {
  const CConcBasic& r = *m_pConcBasic;
  const char* pszFormat = r.IsSI() ? "   ＊ 사용철근량 = %7.1f %s (철근도심 : %.1f %s)"
                                   : "   ＊ 사용철근량 = %7.3f %s (철근도심 : %.3f %s)";
  CString strLine = SheetFormat(pszFormat, SheetArea(r, r.GetRebarAreaTension(-1)), AreaName(r).GetString(),
                                OutlineLength(r, r.GetRebarDistTension()), LengthName(r).GetString());
  // Without a required area (a moment beyond the singly reinforced
  // section) there is no use ratio.
  if (m_bAsReqFound) strLine += SheetFormat(" ,  [사용률 = %.3f]", Quotient(m_dAsUse, m_dAsReq));
  AddLine(m_arrOutput, strLine);
  MakeOutputTensionLayers(m_arrOutput);
  AddBlank(m_arrOutput);
}

// The verdict line of the rebar ratio: strings 4 to 7 of the table by the
// code of GetCheckRebarRate, or the shrinkage-temperature line; pszLead
// goes in front.
void CRectBeam::MakeOutputRebarRateVerdict(const char* pszLead) {
  const long nCode = GetCheckRebarRate();
  CString strVerdict;
  if (nCode == 3 && m_bCheckTempRebar && m_dRhoUse < m_dRhoTemp)
    strVerdict = "      ρuse ＜ ρmin  → 사용철근비가 수축온도철근비보다 부족합니다.   ∴ N.G\n";
  else
    strVerdict = LoadSheetString(static_cast<UINT>(4 + nCode));
  AddLine(m_arrOutput, pszLead + strVerdict);
}

void CRectBeam::MakeOutputRebarRateSingle() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (r.m_bCheckRebarRate == 0) return;
  AddLine(m_arrOutput, "   ＊ 철근비 검토");
  AddBlank(m_arrOutput);
  if (r.IsSI()) {
    AddLine(m_arrOutput, SheetFormat("      ρmin : 1.4 / fy          = %.5f", m_dRhoMin1));
    AddLine(m_arrOutput,
            SheetFormat("               0.25 √fck / fy   = %.5f   ,   ρmin = %.5f 적용", m_dRhoMin2, m_dRhoMin));
  } else {
    AddLine(m_arrOutput, SheetFormat("      ρmin : 14 / fy           = %.5f", m_dRhoMin1));
    AddLine(m_arrOutput,
            SheetFormat("             0.80 √fck / fy    = %.5f   ,   ρmin = %.5f 적용", m_dRhoMin2, m_dRhoMin));
  }
  if (m_bCheckTempRebar) {
    if (r.m_dFy <= 4000)
      AddLine(m_arrOutput, SheetFormat("              수축온도철근비    = %.5f", m_dRhoTemp));
    else if (r.IsSI())
      AddLine(m_arrOutput, SheetFormat("              0.0020 x 400 / Fy = %.5f", m_dRhoTemp));
    else
      AddLine(m_arrOutput, SheetFormat("              0.0020 x 4000 / Fy= %.5f", m_dRhoTemp));
  }
  const double E = kEpsCu * U.S(r.m_dEs);
  AddLine(m_arrOutput, SheetFormat("      ρmax = %.2f x Pb = %.2f x k1 x Φx (fck / fy) x ｛%.0f / (%.0f + fy)｝= %.5f",
                                   m_dRhoMaxFactor, m_dRhoMaxFactor, E, E, m_dRhoMax));
  AddLine(m_arrOutput, SheetFormat("      ρuse = As / bd   = %.5f", m_dRhoUse));
  AddBlank(m_arrOutput);
  MakeOutputRebarRateVerdict("");
}

void CRectBeam::MakeOutputMomentCheckSingle() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const double As = r.GetRebarAreaTension(-1);
  const double a = As * r.m_dFy / (0.85 * r.m_dFck * GetWidth());  // cm
  const char* pszMoment = r.m_strUnitMoment;
  const BOOL bOk = IsOkMoment();
  AddLine(m_arrOutput, "   ＊ 휨에 대한 검토");
  AddBlank(m_arrOutput);
  AddLine(m_arrOutput, SheetFormat("      ΦMn = %.2f x %.3f x %.0f x (%.2f - a/2) = %.3f %s", m_dPiFApply,
                                   SheetArea(r, As), U.S(r.m_dFy), OutlineLength(r, DepthMm(r)), GetPiMn(), pszMoment));
  AddLine(m_arrOutput, SheetFormat("       ; a = As x fy / (0.85 x fck x b) = %.3f %s", r.IsSI() ? a * 10 : a,
                                   LengthName(r).GetString()));
  AddLine(m_arrOutput, SheetFormat("           %s Mu (= %7.3f %s)   ∴ %s  [안전률 %.3f]", bOk ? "≥" : "＜", GetMu(),
                                   pszMoment, bOk ? "O.K" : "N.G", GetSafeFactorMoment()));
  AddBlank(m_arrOutput);
}
