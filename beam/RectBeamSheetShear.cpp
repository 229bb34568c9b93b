// CRectBeam shear sections of the design sheet: the concrete shear
// strength, the minimum stirrups, the required and provided stirrups, the
// upper limit of Vs, the stirrup spacing and the design shear strength.
// d is taken without the haunch, as the shear check takes it; the
// comparisons of φv·Vc with Vu are made on the printed display values.
//
// Forces: Vs and Vs,max print as Av·fy·d/s / 1000 and 2.12·√fck·b·d / 1000,
// from kgf to tonf (N to kN in SI), so that each line gives its printed
// result from its printed operands.
#include <cmath>

#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

namespace {

// The display values of the shear sections.
struct ShearValues {
  double b, d, s;  // mm in SI, cm otherwise; d without the haunch
  double fck, fy;
  double Vu, PiVc;
  CString strLength, strArea, strForce;
};

ShearValues GetShearValues(const CConcBasic& r, double dVcDisplay) {
  const sheet::CDisplayUnits U(r);
  ShearValues v;
  v.b = OutlineLength(r, r.m_dB);
  v.d = OutlineLength(r, r.m_dH - r.GetRebarDistTension());
  v.s = OutlineLength(r, r.m_dCtcStirrup);
  v.fck = U.S(r.m_dFck);
  v.fy = U.S(r.m_dFy);
  v.Vu = U.Ft(r.m_dVu);
  v.PiVc = r.m_dPiV * dVcDisplay;
  v.strLength = r.IsSI() ? "mm" : "cm";
  v.strArea = r.IsSI() ? GetUnitNameSI("cm²", r.m_nTypeUnit, 0) : CString("cm²");
  v.strForce = r.m_strUnitForce;
  return v;
}

// The two minimum stirrup areas of the revised code in SI, mm².
double MinAv1(const ShearValues& v) { return 0.0625 * std::sqrt(v.fck) * v.s * v.b / v.fy; }
double MinAv2(const ShearValues& v) { return 0.35 * v.s * v.b / v.fy; }

}  // namespace

// The stirrup-spacing line: s against s,max with the limit label.
CString CRectBeam::MakeOutputShearSpacingLine() const {
  const CConcBasic& r = *m_pConcBasic;
  const ShearValues v = GetShearValues(r, GetVc());
  const double dLimit = r.IsSI() ? 600 : 60;
  const char* pszClause = r.m_nDesignCode == DESIGN_CODE_REVISED ? "콘.설 7.4.2" : "콘.설 7.3.4";
  const CString strLabel = m_bHalfsMax
                               ? SheetFormat("(d/4, %.0f %s) %s", dLimit / 2, v.strLength.GetString(), pszClause)
                               : SheetFormat("(d/2, %.0f %s) %s", dLimit, v.strLength.GetString(), pszClause);
  const double sMax = r.IsSI() ? m_dsMax * 10 : m_dsMax;
  const char* pszFormat =
      sMax < v.s ? "           s = %7.3f ＞ %7.3f %s  ∴ N.G" : "           s = %7.3f ≤ %7.3f %s  ∴ O.K";
  return SheetFormat(pszFormat, v.s, sMax, strLabel.GetString());
}

void CRectBeam::MakeOutputShearForce(int bTitle) {
  const CConcBasic& r = *m_pConcBasic;
  const ShearValues v = GetShearValues(r, GetVc());
  const char* pszForce = v.strForce;
  if (bTitle) {
    AddLine(m_arrOutput, SheetFormat("   ＊ 전단에 대한 검토 (d = %.2f %s)", v.d, v.strLength.GetString()));
    AddBlank(m_arrOutput);
  }
  const double phiV = r.m_dPiV;
  if (r.IsSI()) {
    const char* pszCoef = r.m_bVcCoefHigh ? "0.25" : "1/6";
    AddLine(m_arrOutput, SheetFormat("      ΦVc = %.2f x %s x √fck x b x d", phiV, pszCoef));
    AddLine(m_arrOutput, SheetFormat("           = %.2f x %s x √%s x %6.2f x %6.2f = %7.3f %s", phiV, pszCoef,
                                     StrengthFigure(v.fck).GetString(), v.b, v.d, v.PiVc, pszForce));
  } else {
    AddLine(m_arrOutput, SheetFormat("      ΦVc = %.2f x %.2f x √fck x b x d", phiV, m_dCoefVc));
    AddLine(m_arrOutput, SheetFormat("           = %.2f x %.2f x √%s x %6.2f x %6.2f = %7.3f %s", phiV, m_dCoefVc,
                                     StrengthFigure(v.fck).GetString(), v.b, v.d, v.PiVc, pszForce));
  }
  if (v.PiVc < v.Vu) {
    AddLine(m_arrOutput, SheetFormat("           ＜ Vu (= %.3f %s) , 전단보강 필요.", v.Vu, pszForce));
    AddBlank(m_arrOutput);
  } else if (r.m_bCheckMinShear != 0 && !r.IsDeepBeam()) {
    MakeOutputShearUsedMinAv();
  } else {
    AddLine(m_arrOutput, SheetFormat("           ≥ Vu (= %.3f %s) , 전단보강 불필요.", v.Vu, pszForce));
    AddBlank(m_arrOutput);
  }
}

// φv·Vc carries Vu: stirrups of the minimum area once Vu passes φv·Vc/2.
// A provided area below the minimum is N.G.
void CRectBeam::MakeOutputShearUsedMinAv() {
  const CConcBasic& r = *m_pConcBasic;
  if (r.m_bCheckMinShear == 0) return;
  const ShearValues v = GetShearValues(r, GetVc());
  const char* pszForce = v.strForce;
  const char* pszArea = v.strArea;
  const double dHalfPiVc = ToForce(r.m_dPiV * m_dVc / 2);
  if (dHalfPiVc >= v.Vu) {
    AddLine(m_arrOutput, SheetFormat("      ΦVc/2 ≥ Vu (= %.3f %s) , 전단보강 불필요.", v.Vu, pszForce));
    return;
  }
  AddLine(m_arrOutput, SheetFormat("      ΦVc/2 ＜ Vu (= %.3f %s) , 최소 전단철근 보강.", v.Vu, pszForce));
  const double AvMin = SheetArea(r, m_dMinAv);
  const double AvUse = SheetArea(r, m_dAvUse);
  const BOOL bRevisedSI = r.m_nDesignCode != DESIGN_CODE_BASE && r.IsSI();
  if (r.m_dCtcStirrup > 0 && bRevisedSI) {
    AddLine(m_arrOutput, SheetFormat("      Av_req1 =  0.0625 x √%.1f x %.1f x %.1f / %.1f  = %.3f %s", v.fck, v.b, v.s,
                                     v.fy, MinAv1(v), pszArea));
    AddLine(m_arrOutput,
            SheetFormat("      Av_req2 =  0.35 x %.1f x %.1f / %.1f  = %.3f %s", v.b, v.s, v.fy, MinAv2(v), pszArea));
    AddLine(m_arrOutput, SheetFormat("      Av_req  =  %.3f %s (Av_req1,Av_req2중 큰 값을 사용)", AvMin, pszArea));
  } else if (r.m_dCtcStirrup > 0) {
    AddLine(m_arrOutput, SheetFormat("       Av_req = %.2f x %.2f x %.2f / %.0f = %.3f %s", r.IsSI() ? 0.35 : 3.5, v.b,
                                     v.s, v.fy, AvMin, pszArea));
  } else {
    // Without a spacing the minimum is given per unit of spacing: the areas
    // at a spacing of one display length unit.
    ShearValues u = v;
    u.s = 1;
    const CString strPer = v.strArea + "/" + v.strLength;
    if (bRevisedSI) {
      AddLine(m_arrOutput, SheetFormat("      Av_req1/s =  0.0625 x √%.1f x %.1f / %.1f  = %.3f %s", v.fck, v.b, v.fy,
                                       MinAv1(u), strPer.GetString()));
      AddLine(m_arrOutput, SheetFormat("      Av_req2/s =  0.35 x %.1f / %.1f  = %.3f %s", v.b, v.fy, MinAv2(u),
                                       strPer.GetString()));
      AddLine(m_arrOutput, SheetFormat("      Av_req/s  =  %.3f %s (Av_req1,Av_req2중 큰 값을 사용)",
                                       std::fmax(MinAv1(u), MinAv2(u)), strPer.GetString()));
    } else {
      const double k = r.IsSI() ? 0.35 : 3.5;
      AddLine(m_arrOutput, SheetFormat("       Av_req/s = %.2f x %.2f / %.0f = %.3f %s", k, v.b, v.fy, k * v.b / v.fy,
                                       strPer.GetString()));
    }
  }
  // A beam without stirrups says so and fails, with no spacing verdict.
  if (m_dAvUse <= 0) {
    AddLine(m_arrOutput, "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족, N.G");
    return;
  }
  const char* pszFormat = AvUse >= AvMin && AvUse > 0
                              ? "       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ O.K"
                              : "       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ 최소 전단철근 부족, N.G";
  AddLine(m_arrOutput, SheetFormat(pszFormat, m_cRebarMark, r.m_dDiaStirrup, r.m_dEaStirrup, AvUse, pszArea));
  if (r.m_bCheckStirrupSpacing != 0 && r.m_bCheckSpacingMinShear != 0)
    AddLine(m_arrOutput, MakeOutputShearSpacingLine());
}

void CRectBeam::MakeOutputShearUsed() {
  const CConcBasic& r = *m_pConcBasic;
  const ShearValues v = GetShearValues(r, GetVc());
  if (!(v.PiVc < v.Vu)) return;
  const char* pszArea = v.strArea;
  const double AvMin = SheetArea(r, m_dMinAv);
  const double AvUse = SheetArea(r, m_dAvUse);
  const BOOL bSpacing = r.m_dCtcStirrup > 0;
  // Without a spacing the areas are given per unit of spacing: those at a
  // spacing of one display length unit.
  ShearValues u = v;
  u.s = 1;
  const CString strPer = v.strArea + "/" + v.strLength;
  if (bSpacing) {
    AddLine(m_arrOutput, SheetFormat("      Av_req =  (%.3f-%.3f) x %.2f / (%.0fx%.2fxΦ) x 1000 = %.3f %s", v.Vu,
                                     v.PiVc, v.s, v.fy, v.d, SheetArea(r, m_dAvReq), pszArea));
  } else {
    AddLine(m_arrOutput, SheetFormat("      Av_req/s =  (%.3f-%.3f) / (%.0fx%.2fxΦ) x 1000 = %.3f %s", v.Vu, v.PiVc,
                                     v.fy, v.d, (v.Vu - v.PiVc) / (v.fy * v.d * r.m_dPiV) * 1000, strPer.GetString()));
  }
  CString strMinimum;
  if (r.m_bCheckMinShear != 0) {
    strMinimum = AvUse >= AvMin ? "→ 최소 전단철근 만족" : "→ 최소 전단철근 부족   ∴ N.G";
    const BOOL bRevisedSI = r.m_nDesignCode != DESIGN_CODE_BASE && r.IsSI();
    const double k = r.IsSI() ? 0.35 : 3.5;
    if (bSpacing && bRevisedSI) {
      AddLine(m_arrOutput, SheetFormat("      Av_min1 =  0.0625 x √%.1f x %.1f x %.1f / %.1f  = %.3f %s", v.fck, v.b,
                                       v.s, v.fy, MinAv1(v), pszArea));
      AddLine(m_arrOutput,
              SheetFormat("      Av_min2 =  0.35 x %.1f x %.1f / %.1f  = %.3f %s", v.b, v.s, v.fy, MinAv2(v), pszArea));
      AddLine(m_arrOutput, SheetFormat("      Av_min  =  %.3f %s (Av_min1,Av_min2중 큰 값을 사용)", AvMin, pszArea));
    } else if (bSpacing) {
      AddLine(m_arrOutput, SheetFormat("      Av_min =  %.2f x %.2f x %.2f / %.0f                     = %.3f %s", k,
                                       v.b, v.s, v.fy, AvMin, pszArea));
    } else if (bRevisedSI) {
      AddLine(m_arrOutput, SheetFormat("      Av_min1/s =  0.0625 x √%.1f x %.1f / %.1f  = %.3f %s", v.fck, v.b, v.fy,
                                       MinAv1(u), strPer.GetString()));
      AddLine(m_arrOutput, SheetFormat("      Av_min2/s =  0.35 x %.1f / %.1f  = %.3f %s", v.b, v.fy, MinAv2(u),
                                       strPer.GetString()));
      AddLine(m_arrOutput, SheetFormat("      Av_min/s  =  %.3f %s (Av_min1,Av_min2중 큰 값을 사용)",
                                       std::fmax(MinAv1(u), MinAv2(u)), strPer.GetString()));
    } else {
      AddLine(m_arrOutput, SheetFormat("      Av_min/s =  %.2f x %.2f / %.0f                     = %.3f %s", k, v.b,
                                       v.fy, k * v.b / v.fy, strPer.GetString()));
    }
  }
  // A beam without stirrups says so and fails (Vs = 0).
  if (m_dAvUse <= 0) {
    AddLine(m_arrOutput, "      Av_use =  전단철근 없음   ∴ N.G");
    AddLine(m_arrOutput, SheetFormat("          Vs =  %.3f %s", ToForce(m_dVs), v.strForce.GetString()));
    return;
  }
  AddLine(m_arrOutput,
          SheetFormat("      Av_use =  %.3f %s (%c%.0f-%.1f EA, C.T.C %.0f %s)  %s", AvUse, pszArea, m_cRebarMark,
                      r.m_dDiaStirrup, r.m_dEaStirrup, v.s, v.strLength.GetString(), strMinimum.GetString()));
  AddLine(m_arrOutput, SheetFormat("          Vs =  %.3f x %.1f x %.2f / %.2f / 1000 = %.3f %s", AvUse, v.fy, v.d, v.s,
                                   ToForce(m_dVs), v.strForce.GetString()));
}

void CRectBeam::MakeOutputShearCheck() {
  const CConcBasic& r = *m_pConcBasic;
  const ShearValues v = GetShearValues(r, GetVc());
  if (!(v.PiVc < v.Vu)) return;
  const char* pszForce = v.strForce;
  AddBlank(m_arrOutput);
  const char* pszMax = r.IsSI() ? "      Vs_Max =  2√%.1f / 3 x %6.2f x %6.2f / 1000 = %8.3f %s"
                                : "      Vs_Max =  2.12√%.1f x %6.2f x %6.2f / 1000 = %8.3f %s";
  CString strLine = SheetFormat(pszMax, v.fck, v.b, v.d, ToForce(m_dVsMax), pszForce);
  strLine += SheetFormat(m_dVsMax < m_dVs ? " ＜ %8.3f %s   ∴ N.G" : " ≥ %8.3f %s   ∴ O.K", ToForce(m_dVs), pszForce);
  AddLine(m_arrOutput, strLine);
  // No spacing verdict for stirrups that are not there.
  if (r.m_bCheckStirrupSpacing != 0 && m_dAvUse > 0) AddLine(m_arrOutput, MakeOutputShearSpacingLine());
  strLine = SheetFormat("        ΦVn =  %.2f x (%7.3f + %7.3f)     = %9.3f %s", r.m_dPiV, ToForce(m_dVc),
                        ToForce(m_dVs), GetPiVn(), pszForce);
  strLine += SheetFormat(IsOkShear() ? " ≥%9.3f %s   ∴ O.K" : " ＜%9.3f %s   ∴ N.G", v.Vu, pszForce);
  AddLine(m_arrOutput, strLine);
}
