// CRectBeam design sheet of a doubly reinforced beam: the section sketch,
// the rebar ratio and the moment check with the compression-steel couple.
// The cases follow the neutral-axis search: compression bars at or below
// the neutral axis (d' ≥ c) count on the tension side and form no couple;
// above it they carry fs', less 0.85·fck where they lie inside the block
// (d' < a).
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

namespace {

// The display values of the three sections: lengths in the record's length
// unit (cm or mm), areas in its area unit, stresses in its stress unit.
struct DoubleValues {
  double fck, fy, Es;
  // h is the effective height with a third of the haunch in it. dist runs from the tension face
  // and dComp from the compression face to the bar centroids, so d - dComp is the lever arm of the
  // steel couple.
  double b, h, dist, dComp, d;
  double As, AsComp;
};

// The record holds lengths in mm and cm-based areas whatever the sheet's unit, so all three
// sections read their figures through this one conversion and print the same b, d and As.
DoubleValues GetDoubleValues(const CConcBasic& r) {
  const sheet::CDisplayUnits U(r);
  // U.L takes cm, hence the factor 0.1: a width of 400 mm goes in as 40 and comes back as 400
  // under SI or 40 otherwise.
  auto length = [&U](double mm) { return U.L(mm * 0.1); };
  DoubleValues v;
  v.fck = U.S(r.m_dFck);
  v.fy = U.S(r.m_dFy);
  v.Es = U.S(r.m_dEs);
  v.b = length(r.m_dB);
  v.h = length(HeightMm(r));
  v.dist = length(r.GetRebarDistTension());
  v.dComp = length(r.GetRebarDistCompression());
  // Taken from the two converted lengths, so d is in the display unit already and must not be
  // converted again.
  v.d = v.h - v.dist;
  v.As = U.A(r.GetRebarAreaTension(-1));
  v.AsComp = U.A(r.GetRebarAreaCompression(-1));
  return v;
}

}  // namespace

// One bar row of the sketch: no bars, one bar group, or two.
void CRectBeam::MakeOutputBarRowDouble(const double* dia1, const double* ea1, const double* dia2, const double* ea2,
                                       int i, const CString& strRight) {
  const char mark = m_cRebarMark;
  // A diameter of exactly 0 marks an empty place. The first group is tested first, so a second
  // group shows only in a row whose first group has bars. strRight is appended in all three cases,
  // so the text beside the sketch survives an empty row.
  if (dia1[i] == 0)
    AddLine(m_arrOutput, SheetFormat("    ┃                          ┃    │%s", strRight.GetString()));
  else if (dia2[i] == 0)
    AddLine(m_arrOutput,
            SheetFormat("    ┃            %4.1f-%c%.0f      ┃    │%s", ea1[i], mark, dia1[i], strRight.GetString()));
  else
    AddLine(m_arrOutput, SheetFormat("    ┃   %4.1f-%c%.0f,%4.1f-%c%.0f      ┃    │%s", ea1[i], mark, dia1[i], ea2[i],
                                     mark, dia2[i], strRight.GetString()));
}

// Draws the section from top to bottom, one buffer entry per text row, with materials, covers and
// loads to the right of it. The order of the AddLine calls is therefore the picture itself. k1 and
// Φf come from members, so the design calculation has to run first.
void CRectBeam::MakeOutputSectionInfoDoubleBeam() {
  const CConcBasic& r = *m_pConcBasic;
  const DoubleValues v = GetDoubleValues(r);
  const BOOL bSI = r.IsSI();
  const char* pszStress = r.m_strUnitStress;
  // One argument list feeds both formats here and in the other bSI choices below, so the SI and cm
  // texts must keep the same conversions in the same order.
  AddLine(m_arrOutput, SheetFormat(bSI ? "    ├─── b =%6.1f mm ───┤" : "    ├─── b =%6.2f cm ───┤", v.b));
  AddLine(m_arrOutput, "    │                          │");
  // StrengthFigure returns a temporary string. Its GetString pointer is good only until the end of
  // this statement, so it must not be kept in a variable.
  AddLine(m_arrOutput, SheetFormat("    ┏━━━━━━━━━━━━━┓  ─┬           fck = %s %s,  fy = %.0f %s",
                                   StrengthFigure(v.fck).GetString(), pszStress, v.fy, pszStress));
  AddLine(m_arrOutput, "    ┃  ·  ·  ·  ·  ·  ·  ┃    │");
  AddLine(m_arrOutput, SheetFormat(bSI ? "    ┃    As' =%8.1f mm²    ┃    │            k1 = %.2f, Φf = %.2f, Φv = %.2f"
                                       : "    ┃    As' =%8.3f cm²    ┃    │            k1 = %.2f, Φf = %.2f, Φv = %.2f",
                                   v.AsComp, m_dK1, m_dPiFApply, r.m_dPiV));
  // These are the distances of the first layer alone, printed as the cover, while v.dist and
  // v.dComp further down are the centroid distances of the bars.
  const double dCoverT = OutlineLength(r, r.m_dDistT1[0]);
  const double dCoverC = OutlineLength(r, r.m_dDistC1[0]);
  // Indexed by compression layer: entry i is printed to the right of bar row i, so the array needs
  // one entry for each of the three rows.
  const CString strCompRight[3] = {
      "",
      SheetFormat(bSI ? "           인장피복 = %5.1f mm,  압축피복 = %5.2f mm "
                      : "           인장피복 = %5.2f cm,  압축피복 = %5.2f cm ",
                  dCoverT, dCoverC),
      SheetFormat(bSI ? "           인장중심 = %5.1f mm,  압축중심 = %5.2f mm "
                      : "           인장중심 = %5.2f cm,  압축중심 = %5.2f cm ",
                  v.dist, v.dComp),
  };
  // Compression layers run 0 to 2 downwards, the outermost first, the reverse of the tension rows.
  for (int i = 0; i < 3; ++i) MakeOutputBarRowDouble(r.m_dDiaC1, r.m_dEaC1, r.m_dDiaC2, r.m_dEaC2, i, strCompRight[i]);
  AddLine(m_arrOutput, "    ┃                          ┃    │");
  AddLine(m_arrOutput, SheetFormat(bSI ? "    ┃                          ┃ d = %6.1f mm"
                                       : "    ┃                          ┃ d = %6.2f cm",
                                   v.d));
  AddLine(m_arrOutput, SheetFormat(bSI ? "    ┃                          ┃(H = %6.1f mm)"
                                       : "    ┃                          ┃(H = %6.2f cm)",
                                   v.h));
  AddLine(m_arrOutput, "    ┃                          ┃    │");
  // The innermost tension layer first, as the section is drawn.
  const CString strTensionRight[3] = {
      SheetFormat("         - 모멘트 = %8.3f %s", sheet::CDisplayUnits(r).Mt(r.m_dMu), r.m_strUnitMoment.GetString()),
      "",
      "         * 설계 하중",
  };
  // Counting down also reverses strTensionRight: entry 2, the design load heading, prints first,
  // then the empty one, then the moment. The shear follows beside As, which completes the list of
  // loads.
  for (int i = 2; i >= 0; --i)
    MakeOutputBarRowDouble(r.m_dDiaT1, r.m_dEaT1, r.m_dDiaT2, r.m_dEaT2, i, strTensionRight[i]);
  AddLine(m_arrOutput, SheetFormat(bSI ? "    ┃    As  =%8.1f mm²    ┃    │         - 전단력 = %8.3f %s"
                                       : "    ┃    As  =%8.3f cm²    ┃    │         - 전단력 = %8.3f %s",
                                   v.As, ToForce(r.m_dVu), r.m_strUnitForce.GetString()));
  AddLine(m_arrOutput, "    ┃ ············ ┃  ─┴ ");
  AddLine(m_arrOutput, "    ┗━━━━━━━━━━━━━┛");
  AddBlank(m_arrOutput);
}

// Prints stored ratios beside the operands they stand for and calculates none of them itself.
// Nothing is written when the record switches the rebar ratio check off.
void CRectBeam::MakeOutputRebarRateDouble() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (r.m_bCheckRebarRate == 0) return;
  const DoubleValues v = GetDoubleValues(r);
  const BOOL bSI = r.IsSI();
  // The test is strict: with c = 6.0 cm, bars at d' = 60 mm give 6.0 < 6.0, which is false, and
  // are ignored. MakeOutputMomentCheckDouble tests the opposite with >=, so both sections treat
  // the limit alike; change them together.
  const BOOL bCouple = 0.1 * r.GetRebarDistCompression() < m_dcDist;  // d' < c, both cm
  const double c = ToLength(m_dcDist);
  if (bCouple)
    AddLine(m_arrOutput,
            SheetFormat(bSI ? "   ＊ 철근비 검토 (중립축 = %.1f mm)" : "   ＊ 철근비 검토 (중립축 = %.3f cm)", c));
  else
    AddLine(m_arrOutput, SheetFormat(bSI ? "   ＊ 철근비 검토 (중립축 = %.1f mm : 압축철근 무시)"
                                         : "   ＊ 철근비 검토 (중립축 = %.3f cm : 압축철근 무시)",
                                     c));
  AddLine(m_arrOutput, SheetFormat(bSI ? "      - ρ    =  %8.1f / (%6.1f x %6.1f) = %7.5f"
                                       : "      - ρ    =  %8.3f / (%6.2f x %6.2f) = %7.5f",
                                   v.As, v.b, v.d, m_dRhoUse));
  AddLine(m_arrOutput, SheetFormat(bSI ? "      - ρ'   =  %8.1f / (%6.1f x %6.1f) = %7.5f"
                                       : "      - ρ'   =  %8.3f / (%6.2f x %6.2f) = %7.5f",
                                   v.AsComp, v.b, v.d, m_dRhoComp));
  if (!bCouple) {
    // The strain times Es is a stress in the sheet's unit, so the constant printed twice in the ρb
    // formula follows the unit system along with fy.
    const double E = kEpsCu * v.Es;
    AddLine(m_arrOutput,
            SheetFormat("      - ρb   =  0.85 x fck x K1 / fy x %.0f / (%.0f + fy) = %.5f", E, E, m_dRhoBalance));
    AddLine(m_arrOutput, SheetFormat("      - ρmax =  %.2f x ρb      = %.5f", m_dRhoMaxFactor, m_dRhoMax));
  } else {
    // The compression steel raises the balanced ratio by its share of stress. With 0.03000 for the
    // single section, ρ' = 0.00500, fsc = 300 and fy = 400, the line reads 0.03000 + 0.00500 x 300
    // / 400 = 0.03375.
    AddLine(m_arrOutput, SheetFormat("      - ρb   =  ρb + ρ' x fsc / fy  = %.5f + %.5f x %.1f / %.1f = %.5f",
                                     m_dRhoBalanceSingle, m_dRhoComp, U.S(m_dFsc), v.fy, m_dRhoBalance));
    // The reduction factor applies to the ρb term only; the compression steel term is added in
    // full.
    AddLine(m_arrOutput,
            SheetFormat("      - ρmax =  %.2f x ρb + ρ' x fsc / fy    = %.5f", m_dRhoMaxFactor, m_dRhoMax));
  }
  AddLine(m_arrOutput, SheetFormat("      - ρmin : 14 / fy          = %.5f", m_dRhoMin1));
  AddLine(m_arrOutput,
          SheetFormat("               0.80 √fck / fy   = %.5f   ,   ρmin = %.5f 적용", m_dRhoMin2, m_dRhoMin));
  MakeOutputRebarRateVerdict("  ");
}

// Every moment result carries its unit, so that a reader (and the sheet
// check) sees that N·mm or kgf·cm of the operands became kN·m or tonf·m.
void CRectBeam::MakeOutputMomentCheckDouble() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const DoubleValues v = GetDoubleValues(r);
  const BOOL bSI = r.IsSI();
  const char* pszMoment = r.m_strUnitMoment;
  // In cm, to be compared with m_dcDist and m_dK1 * m_dcDist, which are in cm too; v.dComp is in
  // the display unit and would not fit these tests under SI.
  const double dCompCm = 0.1 * r.GetRebarDistCompression();
  const double Mn1 = U.Mt(m_dMn1);
  const double Mn2 = U.Mt(m_dMn2);
  AddLine(m_arrOutput, "   ＊ 휨에 대한 검토");
  if (dCompCm >= m_dcDist) {
    // Without a couple the concrete block balances the whole tension force, so its depth follows
    // from As·fy. For As = 2000 mm², fy = 400, fck = 24 and b = 400 mm, a = 800000 / 8160 = 98.0
    // mm.
    const double a = Quotient(v.As * v.fy, 0.85 * v.fck * v.b);
    AddLine(m_arrOutput, SheetFormat(bSI ? "       Mn  =  %.1f x %.0f x (%.1f - %.1f/2) = %.1f %s"
                                         : "       Mn  =  %.3f x %.0f x (%.3f - %.3f/2) = %.3f %s",
                                     v.As, v.fy, v.d, a, Mn1, pszMoment));
    AddLine(m_arrOutput, SheetFormat(bSI ? "              ; a =  %.1f x %.0f / (%.2f x %s x %.2f) = %.1f"
                                         : "              ; a =  %.3f x %.0f / (%.2f x %s x %.2f) = %.3f",
                                     v.As, v.fy, 0.85, StrengthFigure(v.fck).GetString(), v.b, a));
  } else {
    // With a couple, part of the tension steel balances the compression bars, so As·fy would give
    // too deep a block. The depth comes from the neutral axis instead: k1 = 0.85 and c = 12 cm
    // give a = 10.2 cm, and Mn1 is written as the concrete force times its arm.
    const double a = ToLength(m_dK1 * m_dcDist);
    AddLine(m_arrOutput, SheetFormat(bSI ? "       Mn1 =  %.2f x %s x %6.1f x %7.1f x (%7.1f - %6.1f/2) = %8.1f %s"
                                         : "       Mn1 =  %.2f x %s x %6.3f x %7.3f x (%7.3f - %6.3f/2) = %8.3f %s",
                                     0.85, StrengthFigure(v.fck).GetString(), a, v.b, v.d, a, Mn1, pszMoment));
  }
  if (m_dMn2 > 0) {
    const double fsc = U.S(m_dFsc);
    // Bars between the block and the neutral axis displace no stressed concrete and keep the full
    // fsc. Inside the block 0.85·fck is deducted. With a = 10.2 cm, d' = 11 cm takes the first
    // form; d' = 6 cm takes the second, where fsc = 300 and fck = 24 leave 300 - 20.4 = 279.6.
    if (dCompCm >= m_dK1 * m_dcDist)
      AddLine(m_arrOutput, SheetFormat(bSI ? "       Mn2 =  %.1f x %.1f x (%.1f - %.1f) = %.1f %s"
                                           : "       Mn2 =  %.3f x %.1f x (%.3f - %.3f) = %.3f %s",
                                       v.AsComp, fsc, v.d, v.dComp, Mn2, pszMoment));
    else
      AddLine(m_arrOutput,
              SheetFormat(bSI ? "       Mn2 =  %7.1f x (%6.1f - %.2f x %s) x (%7.1f - %6.1f) = %8.1f %s"
                              : "       Mn2 =  %7.3f x (%6.1f - %.2f x %s) x (%7.3f - %6.3f) = %8.3f %s",
                          v.AsComp, fsc, 0.85, StrengthFigure(v.fck).GetString(), v.d, v.dComp, Mn2, pszMoment));
    if (bSI) AddBlank(m_arrOutput);
  }
  // The same test as for the Mn2 line, so the sum names a second term only when that term has been
  // shown above.
  if (m_dMn2 > 0)
    AddLine(m_arrOutput, SheetFormat("      ΦMn =  %.2f x (%.3f + %.3f)", m_dPiFApply, Mn1, Mn2));
  else
    AddLine(m_arrOutput, SheetFormat("      ΦMn =  %.2f x %.3f", m_dPiFApply, Mn1));
  const double dPiMn = m_dPiFApply * (Mn1 + Mn2);
  const double Mu = U.Mt(r.m_dMu);
  // Judged on the unrounded display values, and equality passes. The result is local to this
  // sheet: IsOkMoment works from m_dMn, so a change here does not reach the check summary.
  const BOOL bOk = dPiMn >= Mu;
  AddLine(m_arrOutput, SheetFormat("           = %.3f %s %s %.3f %s  [안전율 : %.2f]     ∴ %s", dPiMn, pszMoment,
                                   bOk ? "≥" : "＜", Mu, pszMoment, SafetyFactor(dPiMn, Mu), bOk ? "O.K" : "N.G"));
  AddBlank(m_arrOutput);
}
