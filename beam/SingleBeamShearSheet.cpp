// CSingleBeam calculation sheet: the shear sections. Values in the record's
// display units; the stirrup spacing s of the record (mm) is shown as s·0.1
// converted from cm, so in cm in the kgf system and in mm in SI.
#include <cmath>

#include "beam/RectBeamInternal.h"
#include "beam/SingleBeam.h"
#include "model/ConcData.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using sheet::LoadSheetString;

void CSingleBeam::MakeOutputShearForce(int bHeading) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  const double fck = U.S(m_dFck);
  const double b = r.IsSI() ? r.m_dB * 10 : r.m_dB;
  const double ds = r.IsSI() ? r.m_dH * 10 - r.GetDistTension() * 10 : GetDepthShear();
  const double phiVc = U.Ft(m_dPiV * m_dVc);
  const double Vu = U.Ft(r.m_dVu);
  CStringArray& out = m_arrOutput;
  if (bHeading) out.Add(SheetFormat("   ＊ 전단에 대한 검토 (d = %.2f %s)\n\n", ds, r.m_strUnitLength.GetString()));
  if (r.IsSI()) {
    const char* pszCoef = r.m_bVcCoefHigh == 1 ? "0.25" : "1/6";
    out.Add(SheetFormat("      ΦVc = %.2f x %s x √fck x b x d\n", m_dPiV, pszCoef));
    out.Add(SheetFormat("           = %.2f x %s x √%.0f x %6.2f x %6.2f = %7.3f %s\n", m_dPiV, pszCoef, fck, b, ds,
                        phiVc, U.f()));
  } else {
    out.Add(SheetFormat("      ΦVc = %.2f x %.2f x √fck x b x d\n", m_dPiV, m_dCoefVc));
    out.Add(SheetFormat("           = %.2f x %.2f x √%.0f x %6.2f x %6.2f = %7.3f %s\n", m_dPiV, m_dCoefVc, fck, b, ds,
                        phiVc, U.f()));
  }
  if (m_dPiV * m_dVc < r.m_dVu)
    out.Add(SheetFormat("           ＜ Vu (= %.3f %s) , 전단보강 필요.\n", Vu, U.f()));
  else if (r.m_bCheckMinShear == 0)
    out.Add(SheetFormat("           ≥ Vu (= %.3f %s) , 전단보강 불필요.\n", Vu, U.f()));
  else
    MakeOutputShearUsedMinAv(bHeading == 0 ? 1 : 0);
}

namespace {

// The spacing limit with its label: the id-11 or id-12 text of the string
// table in the kgf system, the clause of the code edition in SI.
CString SpacingLimitLabel(const CConcData& r, int bHalfsMax) {
  if (!r.IsSI()) return LoadSheetString(bHalfsMax ? 12 : 11);
  const char* pszClause = r.m_nDesignCode != 0 ? "콘.설 7.4.2" : "콘.설 7.3.4";
  return SheetFormat(bHalfsMax ? "(d/4, 300mm %s)                  " : "(d/2, 600mm %s)                  ", pszClause);
}

// The stirrup spacing s against its limit (dsMax cm), in display units.
void AppendSpacingLine(CStringArray& out, const CConcData& r, double dsMax, int bHalfsMax) {
  const sheet::CDisplayUnits U(r);
  const double s = U.L(r.m_dCtcStirrup * 0.1);
  const double sMax = U.L(dsMax);
  const CString label = SpacingLimitLabel(r, bHalfsMax);
  if (r.m_dCtcStirrup * 0.1 <= dsMax)
    out.Add(SheetFormat("           s = %7.3f ≤ %7.3f %s  ∴ O.K\n", s, sMax, label.GetString()));
  else
    out.Add(SheetFormat("           s = %7.3f ＞ %7.3f %s  ∴ N.G\n", s, sMax, label.GetString()));
}

}  // namespace

void CSingleBeam::MakeOutputShearUsedMinAv(int bBlankLine) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  if (r.m_bCheckMinShear == 0) return;
  const double fy = U.S(m_dFy);
  const double fck = U.S(m_dFck);
  const double Vu = U.Ft(r.m_dVu);
  const double AvMin = U.A(m_dMinAv);
  const double AvUse = U.A(m_dAvUse);
  const double s = U.L(r.m_dCtcStirrup * 0.1);
  const double b = U.L(r.m_dB);
  const double k = r.m_nTypeUnit == 1 ? 0.35 : 3.5;
  CStringArray& out = m_arrOutput;
  if (m_dPiV * m_dVc / 2 >= r.m_dVu) {
    out.Add(SheetFormat("      ΦVc/2 ≥ Vu (= %.3f %s) , 전단보강 불필요.\n\n", Vu, U.f()));
    return;
  }
  out.Add(SheetFormat("      ΦVc/2 ＜ Vu (= %.3f %s) , 최소 전단철근 보강.\n\n", Vu, U.f()));
  // The line of the form that governs, so that it gives its printed result.
  const double dAvBasic = 0.35 * r.m_dB * r.m_dCtcStirrup / m_dFy;
  if (r.m_dCtcStirrup > 0) {
    if (r.m_nDesignCode != 0 && r.IsSI() && m_dMinAv > dAvBasic)
      out.Add(SheetFormat("      Av_min =  0.0625 x √%.1f x %.1f x %.1f / %.1f  = %.3f %s (≥ 0.35bs/fy)\n", fck, b, s,
                          fy, AvMin, U.a()));
    else
      out.Add(
          SheetFormat("       Av_req = %.2f x %.2f x %.2f / %.0f = %.3f %s\n", k, b, s, fy, AvMin, U.a()));
  } else {
    // Without a spacing the minimum is given per unit of spacing, in the
    // display units of the line.
    const double dRevised = 0.0625 * std::sqrt(fck) * b / fy;
    if (r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI() && dRevised > 0.35 * b / fy)
      out.Add(SheetFormat("      Av_min/s =  0.0625 x √%.1f x %.1f / %.1f  = %.3f %s/%s (≥ 0.35b/fy)\n", fck, b, fy,
                          dRevised, U.a(), U.l()));
    else
      out.Add(SheetFormat("       Av_req/s = %.2f x %.2f / %.0f = %.3f %s/%s\n", k, b, fy, k * b / fy, U.a(),
                          U.l()));
  }
  if (bBlankLine) out.Add("\n");
  // A beam without stirrups says so and fails, with no spacing verdict.
  if (m_dAvUse <= 0) {
    out.Add("       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n");
    return;
  }
  if (m_dAvUse >= m_dMinAv && m_dAvUse > 0)
    out.Add(SheetFormat("       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ O.K\n", m_cRebarMark, r.m_dDiaStirrup,
                        r.m_dEaStirrup, AvUse, U.a()));
  else
    out.Add(SheetFormat("       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ 최소 전단철근 부족\n", m_cRebarMark,
                        r.m_dDiaStirrup, r.m_dEaStirrup, AvUse, U.a()));
  if (r.m_bCheckStirrupSpacing == 1 && r.m_bCheckSpacingMinShear == 1) AppendSpacingLine(out, r, m_dsMax, m_bHalfsMax);
}

void CSingleBeam::MakeOutputShearUsed() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  if (!(m_dPiV * m_dVc < r.m_dVu)) return;
  const double fy = U.S(m_dFy);
  const double ds = U.L(r.m_dH) - U.L(r.GetDistTension());
  const double s = U.L(r.m_dCtcStirrup * 0.1);
  CStringArray& out = m_arrOutput;
  if (r.m_dCtcStirrup > 0) {
    out.Add(SheetFormat("      Av_req =  (%.3f - %.3f) x %.2f / (%.0f x %.2f x Φ) = %.3f %s\n", U.Ft(r.m_dVu),
                        U.Ft(m_dPiV * m_dVc), s, fy, ds, U.A(m_dAvReq), U.a()));
  } else {
    // Without a spacing the area needed is given per unit of spacing (the
    // 1000 of tonf to kgf, or of kN to N, as in the line above).
    const double dAvPer = (U.Ft(r.m_dVu) - U.Ft(m_dPiV * m_dVc)) * 1000 / (fy * ds * m_dPiV);
    out.Add(SheetFormat("      Av_req/s =  (%.3f - %.3f) / (%.0f x %.2f x Φ) = %.3f %s/%s\n", U.Ft(r.m_dVu),
                        U.Ft(m_dPiV * m_dVc), fy, ds, dAvPer, U.a(), U.l()));
  }
  // A beam without stirrups says so and fails (Vs = 0).
  if (m_dAvUse <= 0) {
    out.Add("      Av_use =  전단철근 없음   ∴ N.G\n");
    out.Add(SheetFormat("          Vs =  %.3f %s\n", U.Ft(m_dVs), U.f()));
    return;
  }
  out.Add(SheetFormat("      Av_use =  %.3f %s (%c%.0f-%.1f EA, s = %.2f %s)\n", U.A(m_dAvUse), U.a(),
                      m_cRebarMark, r.m_dDiaStirrup, r.m_dEaStirrup, s, U.l()));
  out.Add(SheetFormat("          Vs =  %.3f x %.1f x %.2f / %.2f = %.3f %s\n", U.A(m_dAvUse), fy, ds, s, U.Ft(m_dVs),
                      U.f()));
}

void CSingleBeam::MakeOutputShearCheck() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  if (!(m_dPiV * m_dVc < r.m_dVu)) return;
  const double fck = U.S(m_dFck);
  const double b = U.L(r.m_dB);
  const double ds = U.L(r.m_dH) - U.L(r.GetDistTension());
  CStringArray& out = m_arrOutput;
  CString line =
      r.IsSI()
          ? SheetFormat("      Vs_Max =  2 x √%.0f / 3 x %6.1f x %6.1f = %8.3f %s", fck, b, ds, U.Ft(m_dVsMax), U.f())
          : SheetFormat("      Vs_Max =  2.12 x √%.1f x %6.2f x %6.2f = %8.3f %s", fck, b, ds, U.Ft(m_dVsMax), U.f());
  if (m_dVs <= m_dVsMax)
    line += SheetFormat(" ≥ %8.3f %s   ∴ O.K\n", U.Ft(m_dVs), U.f());
  else
    line += SheetFormat(" ＜ %8.3f %s   ∴ N.G\n", U.Ft(m_dVs), U.f());
  out.Add(line);
  // No spacing verdict for stirrups that are not there.
  if (r.m_bCheckStirrupSpacing == 1 && m_dAvUse > 0) AppendSpacingLine(out, r, m_dsMax, m_bHalfsMax);
  line = SheetFormat("        ΦVn =  %.2f x (%7.3f + %7.3f)       =%9.3f %s", m_dPiV, U.Ft(m_dVc), U.Ft(m_dVs),
                     U.Ft(m_dPiV * m_dVn), U.f());
  if (IsOkShear())
    line += SheetFormat(" ≥%9.3f %s   ∴ O.K\n", U.Ft(r.m_dVu), U.f());
  else
    line += SheetFormat(" ＜%9.3f %s   ∴ N.G\n", U.Ft(r.m_dVu), U.f());
  out.Add(line);
}
