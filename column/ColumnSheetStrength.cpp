// CColumn: the balanced-load, nominal-strength, reduction-factor, axial and
// moment check and wall shear sections of the calculation sheet.
//
// Display values: lengths held in mm × 0.1 and forces held in kgf × 0.001
// go through the cm and tonf conversions, moments held in kgf·cm × 1e-5
// through tonf·m, areas held in mm² × 0.01 through cm².
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/ConcreteValues.h"
#include "util/DPoint.h"
#include "util/NumberMarks.h"
#include "util/SheetFormat.h"

using column_detail::IsAxialStrengthEnough;
using design::BarMark;
using design::Quotient;
using sheet::AddBlank;
using sheet::AddLine;

namespace {

// The compression zone is the rectangle a × B on a rectangle without a void
// whose neutral axis is not turned and whose block stays inside the section:
// its Cc line then reads 0.85 x fck x a x B. Any other zone (a turned axis,
// a void, another outline) prints its area, which a × B would not give. a and
// B in mm, the zone's area in mm².
bool IsZoneAByB(bool bPlainRect, double a, double B, double area) {
  return bPlainRect && std::fabs(area - a * B) <= 1e-9 * a * B;
}

}  // namespace

void CColumn::MakeOutputText_BalancedLoad() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const char* L = r.m_strUnitLength.GetString();
  const char* P = r.m_strUnitForce.GetString();
  const double fck = U.S(r.m_dFck);
  const double k1 = GetValueK1(r.m_dFck);

  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 평형하중 산정");
  if (IsWall() && !Compare(m_dXp, 0, "=", 1e-5)) {
    // The plastic-centroid terms are fck or fy times mm²: a hundred times
    // the force in kgf.
    const char* PS = r.m_strUnitForceSmall.GetString();
    const double H = GetValueCm(m_dSectionH * 0.1);
    const double B = GetValueCm(m_dSectionB * 0.1);
    const double dt = GetValueCm(r.GetRebarDistTension() * 0.1);
    const double dc = GetValueCm(r.GetRebarDistCompression() * 0.1);
    const double Xp = GetValueCm(m_dXp * 0.1);
    const double Cc = U.Fk(m_dCcOuter) * 0.01;
    const double Cs = U.Fk(m_dCsOuter) * 0.01;
    const double Csf = U.Fk(m_dCsInner) * 0.01;
    AddLine(m_arrOutput, " - 소성중심 계산");
    AddLine(m_arrOutput, SheetFormat("   Cc  =  0.85 x %4.1f x %5.1f x %5.1f  = %9.1f %s", fck, H, B, Cc, PS));
    AddLine(m_arrOutput, SheetFormat("   Cs  =   As x fy  = %9.1f %s,  Cs' =   Asf x fy  = %9.1f %s", Cs, PS, Csf, PS));
    AddLine(m_arrOutput, SheetFormat("   Xp  =  (%.1f x %.2f + %.1f x %.3f + %.1f x %.3f) / %.1f", Cc, H / 2, Cs, dt,
                                     Csf, H - dc, Cc + Cs + Csf));
    AddLine(m_arrOutput, SheetFormat("       =  %.3f %s", H / 2 - Xp, L));
    AddLine(m_arrOutput, " - 평형상태 계산");
  }

  const double Es3 = U.S(design::kEpsCu * r.m_dEs);
  const double cb = GetValueCm(m_dcDistBalanced * 0.1);
  const double ab = k1 * cb;
  AddLine(m_arrOutput,
          SheetFormat("   cb = %.0f / (%.0f + fy) x d = %.3f %s,   ab = k1 x cb = %.3f %s", Es3, Es3, cb, L, ab, L));
  const double Cc = GetValueTonf(m_dCcBalanced * 0.001);
  const double Cs = GetValueTonf(m_dCsBalanced * 0.001);
  const double Ts = GetValueTonf(m_dTsBalanced * 0.001);
  if (IsZoneAByB(IsRectColumn() && !r.IsHollow(), k1 * m_dcDistBalanced, m_dSectionB, m_dAreaCompBalanced)) {
    AddLine(m_arrOutput, SheetFormat("   Cc =  %.2f x %.1f x %.3f x %.3f = %.3f %s", 0.85, fck, ab,
                                     GetValueCm(m_dSectionB * 0.1), Cc, P));
    AddLine(m_arrOutput, SheetFormat("∑Csi = %.3f %s, ∑Tsi = %.3f %s", Cs, P, Ts, P));
  } else {
    AddLine(m_arrOutput, SheetFormat("   Cc =  %.2f x %.1f x %.3f = %.3f %s, ∑Csi = %.3f %s, ∑Tsi = %.3f %s", 0.85, fck,
                                     GetValueCm2(m_dAreaCompBalanced * 0.01), Cc, P, Cs, P, Ts, P));
  }
  AddLine(m_arrOutput, SheetFormat("   Pb =  %8.3f + %8.3f - %8.3f           = %9.3f %s", Cc, Cs, Ts,
                                   GetValueTonf(m_dPb * 0.001), P));
  AddLine(m_arrOutput, SheetFormat("   Mb =  Cc x %6.3f + ∑(Csi*di) + ∑(Tsi*di)    = %9.3f %s",
                                   GetValueCm((m_dDistCompBalanced - m_dXp) * 0.1), GetValueTonfM(m_dMb * 1e-5),
                                   r.m_strUnitMoment.GetString()));

  const double eb = GetValueCm(GetValue_eb());
  const double e = GetValueCm(m_deDist);
  const char* strFailure = "   eb ＞ e  → 압축 파괴  (eb = Mb/Pb = %.3f %s, e = Mu/Pu = %.3f %s)";
  if (eb < e)
    strFailure = "   eb ＜ e  → 인장 파괴  (eb = Mb/Pb = %.3f %s, e = Mu/Pu = %.3f %s)";
  else if (eb == e)
    strFailure = "   eb ＝ e  → 평형 파괴  (eb = Mb/Pb = %.3f %s, e = Mu/Pu = %.3f %s)";
  AddLine(m_arrOutput, SheetFormat(strFailure, eb, L, e, L));
  AddBlank(m_arrOutput);
}

void CColumn::MakeOutputText_UltimateLoad() {
  const CConcBasic& r = *m_pConcBasic;
  const char* L = r.m_strUnitLength.GetString();
  const char* P = r.m_strUnitForce.GetString();
  const double fck = sheet::CDisplayUnits(r).S(r.m_dFck);
  const double k1 = GetValueK1(r.m_dFck);

  // e = Mn/Pn (cm); at Pn = 0 the ratio has no value and the tolerance is
  // not met (unless Mn is 0 too).
  const BOOL bRatio = m_dPn != 0 || m_dMn == 0;
  const double dRatio = Quotient(m_dMn, m_dPn);
  const double dError = std::fabs(m_deDist - dRatio);
  const CString strTolerance = SheetFormat(
      bRatio && dError < 0.001 ? "≤ %.3f   ∴ 허용오차 만족" : "＞ %.3f   ∴ 허용오차 불만족", GetValueCm(0.001));

  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 공칭강도 산정");
  const double c = GetValueCm(m_dcDist * 0.1);
  const double a = k1 * c;
  AddLine(m_arrOutput, SheetFormat(" - 반복시산법을 이용하여 c = %.3f %s, a = k1 x c = %.3f %s 를 사용.", c, L, a, L));
  const double Cc = GetValueTonf(m_dCc * 0.001);
  if (IsZoneAByB(IsRectColumn() && !r.IsHollow(), k1 * m_dcDist, m_dSectionB, m_dAreaComp)) {
    AddLine(m_arrOutput, SheetFormat("   Cc =  %.2f x %.1f x %.3f x %.3f = %.3f %s", 0.85, fck, a,
                                     GetValueCm(m_dSectionB * 0.1), Cc, P));
  } else {
    AddLine(m_arrOutput,
            SheetFormat("   Cc =  %.2f x %.1f x %.3f = %.3f %s", 0.85, fck, GetValueCm2(m_dAreaComp * 0.01), Cc, P));
  }
  const double Cs = GetValueTonf(m_dCs * 0.001);
  const double Ts = GetValueTonf(m_dTs * 0.001);
  AddLine(m_arrOutput, SheetFormat("∑Csi = %.3f %s, ∑Tsi = %.3f %s", Cs, P, Ts, P));
  AddLine(m_arrOutput,
          SheetFormat("   Pn =  %8.3f + %8.3f - %8.3f         = %9.3f %s", Cc, Cs, Ts, GetValueTonf(m_dPn * 0.001), P));
  // The lever arm is printed in cm whatever the units.
  AddLine(m_arrOutput,
          SheetFormat("   Mn =  Cc x %6.3f + ∑(Csi*di) + ∑(Tsi*di)  = %9.3f %s", (m_dDistComp - m_dXp) * 0.1,
                      GetValueTonfM(m_dMn * 1e-5), r.m_strUnitMoment.GetString()));
  AddLine(m_arrOutput, SheetFormat(" - 편심오차 : │e - Mn/Pn(=%.3f)│ = %.4f %s", GetValueCm(dRatio), GetValueCm(dError),
                                   strTolerance.GetString()));
  AddBlank(m_arrOutput);
}

void CColumn::MakeOutputText_CalculatePI() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (r.m_nDesignCode == DESIGN_CODE_BASE) return;
  const char* L = r.m_strUnitLength.GetString();
  const double k1 = GetValueK1(r.m_dFck);

  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 강도감소계수(Φ) 산정");
  const double Hs = GetValue_SectionHeight();
  const double dt = GetValueCm((Hs - r.m_dDistT1[0]) * 0.1);
  AddLine(m_arrOutput,
          SheetFormat("   dt = %.2f - %.2f = %.3f %s", GetValueCm(Hs * 0.1), GetValueCm(r.m_dDistT1[0] * 0.1), dt, L));
  const double c = GetValueCm(m_dcDist * 0.1);
  AddLine(m_arrOutput, SheetFormat("   c  = %.3f %s, a = k1 x c = %.3f %s", c, L, k1 * c, L));
  AddLine(m_arrOutput, SheetFormat("  εy = fy / Es = %.2f / %.2f = %.4f", U.S(r.m_dFy), U.S(r.m_dEs), m_dEpsY));
  AddLine(m_arrOutput, SheetFormat("  εt = %.5f x (dt-c) / c = %.5f x (%.2f-%.2f) / %.2f = %.5f", design::kEpsCu,
                                   design::kEpsCu, dt, c, c, Quotient(design::kEpsCu * (dt - c), c)));
  if (m_bLowAxial) {
    AddLine(m_arrOutput, "  → 계수축력이 0.10*fck*Ag보다 작으므로 εt는 최소허용변형률 이상이어야 한다.");
    if (r.m_dFy > 4000) {
      AddLine(m_arrOutput,
              SheetFormat("     최소허용변형률은 fy가 400 MPa를 초과하므로 %.5f를 적용한다.", 2 * m_dEpsY));
    } else {
      AddLine(m_arrOutput, SheetFormat("     최소허용변형률은 fy가 400 MPa 이하이므로 %.5f를 적용한다.", 0.004));
    }
  }
  const double epsLim = m_dEpsTLimit;
  if (m_dEpsT >= epsLim) {
    AddLine(m_arrOutput, SheetFormat("      εt ≥ %.5f 이므로 인장지배단면이며, Φ = %.2f 를 적용한다.", epsLim, m_dPi));
  } else if (m_dEpsT > m_dEpsY) {
    AddLine(m_arrOutput,
            SheetFormat("      εy ＜εt ＜ %.5f 이므로 변화구간단면이며, Φ = %.2f 를 적용한다.", epsLim, m_dPi));
    AddLine(m_arrOutput, SheetFormat("      Φ = %.3f + (%.4f-%.4f) x (%.3f-%.3f) / (%.5f-%.5f) = %.3f", r.m_dPiC,
                                     m_dEpsT, m_dEpsY, r.m_dPiF, r.m_dPiC, epsLim, m_dEpsY, m_dPi));
  } else {
    AddLine(m_arrOutput, SheetFormat("      εt ≤ εy 이므로 압축지배단면이며, Φ = %.2f 를 적용한다.", m_dPi));
  }
  AddBlank(m_arrOutput);
}

void CColumn::MakeOutputText_CheckPM() {
  const CConcBasic& r = *m_pConcBasic;
  const char* P = r.m_strUnitForce.GetString();
  const char* M = r.m_strUnitMoment.GetString();

  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 축방향력 및 휨에대한 검토");
  const double Pn = GetValueTonf(m_dPn * 0.001);
  AddLine(m_arrOutput, SheetFormat("   MaxPn = %.2f x {%.2f fck*(Ag-Ast) + fy*Ast}  = %8.3f %s", m_dFactorMaxPn, 0.85,
                                   GetValueTonf(m_dMaxPn * 0.001), P) +
                           SheetFormat(m_dMaxPn < m_dPn ? "  ＜  Pn = %8.3f %s" : "  ≥  Pn = %8.3f %s", Pn, P));

  const double PnUse = GetValueTonf(m_dPnUse * 0.001);
  if (r.m_nDesignCode == DESIGN_CODE_BASE && m_bLowAxial) {
    const double dPb = GetValueTonf(r.m_dPiC * m_dPb * 0.001);
    const double dLow = GetValueTonf(r.m_dFck * (GetAreaColumn() * 0.01) * 0.0001);
    AddLine(m_arrOutput, SheetFormat("    ΦPn ＜ ΦPb (= %.3f %s), 0.10 x fck x Ag (= %.3f %s)  →  Φ = %.3f", dPb, P,
                                     dLow, P, m_dPi));
    // Under axial tension Φ is the flexure factor, not the interpolation.
    if (m_dPnUse < 0)
      AddLine(m_arrOutput, SheetFormat("       축방향 인장력이므로 Φ = Φf = %.3f", m_dPi));
    else
      AddLine(m_arrOutput, SheetFormat("       Φ = %.2f - (%.2f - %.2f) x %.3f /  %.3f = %.3f", r.m_dPiF, r.m_dPiF,
                                       r.m_dPiC, r.m_dPiC * PnUse, dPb < dLow ? dPb : dLow, m_dPi));
  }

  // A column that buckles under its load (m_bUnstable) fails both checks
  // whatever the section can carry.
  const double phiPn = GetValueTonf(GetPiPn());
  const double Pu = GetValueTonf(r.m_dPu);
  const BOOL bAxial = IsAxialStrengthEnough(phiPn, Pu);
  const char* strAxial = "   ≥  Pu = %8.3f %s   ∴  O.K";
  if (!bAxial)
    strAxial = "   ＜  Pu = %8.3f %s   ∴  N.G";
  else if (m_bUnstable)
    strAxial = "   ≥  Pu = %8.3f %s   ∴  N.G";
  AddLine(m_arrOutput,
          SheetFormat("    ΦPn = %.2f x %8.3f = %8.3f %s", m_dPi, PnUse, phiPn, P) + SheetFormat(strAxial, Pu, P));

  const double phiMn = GetValueTonfM(GetPiMn());
  const double Mu = GetValueTonfM(r.m_dMu);
  const char* strMoment = " ≥  Mu = %8.3f %s ∴  O.K";
  if (!(Mu <= phiMn))
    strMoment = " ＜  Mu = %8.3f %s ∴  N.G";
  else if (m_bUnstable)
    strMoment = " ≥  Mu = %8.3f %s ∴  N.G";
  // The eccentricity is printed in m whatever the units.
  AddLine(m_arrOutput,
          SheetFormat("    ΦMn =  ΦPn x %8.3f = %8.3f %s", m_deDist * 0.01, phiMn, M) + SheetFormat(strMoment, Mu, M));
}

// The values the shear section prints, in the record's display units.
struct CColumn::ShearSheetValues {
  explicit ShearSheetValues(const CColumn& col);
  BOOL bSI;
  const char *L, *P, *A;  // length, force and area units
  double phiV, fck, fy;
  double Vu, phiVc, phiVn;
  double B, d, s;  // wall width, effective depth, stirrup spacing
};

CColumn::ShearSheetValues::ShearSheetValues(const CColumn& col) {
  const CConcBasic& r = *col.m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  bSI = r.IsSI();
  L = r.m_strUnitLength.GetString();
  P = r.m_strUnitForce.GetString();
  A = r.m_strUnitArea.GetString();
  phiV = r.m_dPiV;
  fck = U.S(r.m_dFck);
  fy = U.S(r.m_dFy);
  Vu = col.GetValueTonf(r.m_dVu);
  B = col.GetValueCm(col.m_dSectionB * 0.1);
  d = col.GetValueCm((r.m_dH - col.m_dDistRebarTension) * 0.1);
  s = col.GetValueCm(r.m_dCtcStirrup * 0.1);
  phiVc = col.GetValueTonf(phiV * col.m_dVc);
  phiVn = col.GetValueTonf(phiV * col.m_dVn);
}

void CColumn::MakeOutputText_ShearCheck() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (!IsWall() || r.m_dVu == 0) return;
  const ShearSheetValues v(*this);

  AddBlank(m_arrOutput);
  const CString strMark = GetNumberMark(static_cast<int>(m_nNumberSection++), 3);
  if (r.m_dHaunch > 0)
    AddLine(m_arrOutput, SheetFormat("%s 전단에 대한 검토 (d = %.2f %s)", strMark.GetString(), v.d, v.L));
  else
    AddLine(m_arrOutput, SheetFormat("%s 전단에 대한 검토", strMark.GetString()));
  // The calculation runs in kgf/cm², cm and tonf; an SI sheet prints the
  // coefficients that give its result from MPa and mm: √fck of kgf/cm² is
  // √10·√fck of MPa and 1 kgf/cm² is 0.1 MPa, so 0.53 becomes 0.53/√10, 2.12
  // becomes 2.12/√10 and 0.0071 per kgf/cm² becomes 0.071 per MPa.
  const double dRootUnit = v.bSI ? std::sqrt(10.0) : 1.0;
  const double dAxial = U.S(Quotient(r.m_dPu * 1000, r.m_dH * 0.1 * m_dSectionB * 0.1));  // Pu/Ag
  AddLine(m_arrOutput,
          SheetFormat(v.bSI ? "     ΦVc = %.2f x %.4f x (1 + %.3f x %.3f) x √%.1f x %.2f x %.2f = %.3f %s"
                            : "     ΦVc = %.2f x %.2f x (1 + %.4f x %.3f) x √%.1f x %.2f x %.2f = %.3f %s",
                      v.phiV, 0.53 / dRootUnit, v.bSI ? 0.071 : 0.0071, dAxial, v.fck, v.B, v.d, v.phiVc, v.P));
  if (v.phiVc >= v.Vu) {
    if (r.m_bCheckMinShear)
      MakeOutputShearUsedMinAv();
    else
      AddLine(m_arrOutput, SheetFormat("          ≥ Vu (= %.3f %s) , 전단보강 불필요.", v.Vu, v.P));
    return;
  }

  MakeOutputShearRequiredAv(v, dRootUnit);
  if (m_dAvUse != 0) MakeOutputShearSpacing(v);  // no spacing verdict for bars that are not there
  const double Vs = GetValueTonf(m_dVs);
  const BOOL bShear = v.Vu <= v.phiVn;
  const char* strShearVerdict = v.bSI ? (bShear ? "    ∴ O.K" : "    ∴ N.G") : (bShear ? "   ∴ O.K" : "   ∴ N.G");
  AddLine(m_arrOutput, SheetFormat("       ΦVn =  %.2f x (%7.3f + %7.3f)      = %8.3f %s", v.phiV, GetValueTonf(m_dVc),
                                   Vs, v.phiVn, v.P) +
                           SheetFormat(bShear ? " ≥ %8.3f %s%s" : " ＜ %8.3f %s%s", v.Vu, v.P, strShearVerdict));
}

// Shear reinforcement needed: the required and the placed Av, Vs and its
// upper limit. dRootUnit: √10 on an SI sheet, else 1 (see ΦVc).
void CColumn::MakeOutputShearRequiredAv(const ShearSheetValues& v, double dRootUnit) {
  const CConcBasic& r = *m_pConcBasic;
  const char mark = BarMark(r.m_dFy);
  const double AvUse = GetValueCm2(m_dAvUse);
  const double Vs = GetValueTonf(m_dVs);
  const double VsMax = GetValueTonf(m_dVsMax);
  AddLine(m_arrOutput, SheetFormat("         ＜  Vu (= %.3f %s) , 전단보강 필요.", v.Vu, v.P));
  // Without a spacing the area needed is given per unit of spacing (the
  // 1000 turns tonf into kgf, or kN into N); a wall without shear bars says
  // so and fails (Vs = 0).
  if (r.m_dCtcStirrup > 0) {
    AddLine(m_arrOutput, SheetFormat("     Req Av =  (%.3f - %.3f) x %.2f / (%.1f x %.2f x %.2f) = %.3f %s", v.Vu,
                                     v.phiVc, v.s, v.fy, v.d, v.phiV, GetValueCm2(m_dAvReq), v.A));
  } else {
    const double dAvPerCm = Quotient(Quotient((r.m_dVu - v.phiV * m_dVc) * 1000, v.phiV * r.m_dFy),
                                     r.m_dH * 0.1 - r.GetRebarDistTension() * 0.1);  // cm²/cm
    AddLine(m_arrOutput, SheetFormat("     Req Av/s =  (%.3f - %.3f) x 1000 / (%.1f x %.2f x %.2f) = %.3f %s/%s", v.Vu,
                                     v.phiVc, v.fy, v.d, v.phiV, GetValueCm2(dAvPerCm) / GetValueCm(1.0), v.A, v.L));
  }
  if (m_dAvUse == 0) {
    AddLine(m_arrOutput, "     Use Av =  전단철근 없음   ∴ N.G");
    AddLine(m_arrOutput, SheetFormat("         Vs =  %.3f %s", Vs, v.P));
  } else {
    AddLine(m_arrOutput, SheetFormat("     Use Av =  %.3f %s(%c%.0f-%.1f EA, C.T.C %.0f %s)", AvUse, v.A, mark,
                                     r.m_dDiaStirrup, r.m_dEaStirrup, v.s, v.L));
    AddLine(m_arrOutput,
            SheetFormat("         Vs =  %.3f x %.1f x %.2f / %.2f = %.3f %s", AvUse, v.fy, v.d, v.s, Vs, v.P));
  }
  AddLine(m_arrOutput, SheetFormat(v.bSI ? "     Vs Max =  %.4f x √%.1f x %6.2f x %6.2f = %7.3f %s"
                                         : "     Vs Max =  %.2f x √%.1f x %6.2f x %6.2f = %7.3f %s",
                                   2.12 / dRootUnit, v.fck, v.B, v.d, VsMax, v.P) +
                           SheetFormat(Vs <= VsMax ? " ≥ %7.3f %s    ∴ O.K" : " ＜ %7.3f %s    ∴ N.G", Vs, v.P));
}

// The stirrup spacing against its limit, d/2 or 60 cm, halved where Vs
// exceeds 1.06·√fck·b·d.
void CColumn::MakeOutputShearSpacing(const ShearSheetValues& v) {
  const CConcBasic& r = *m_pConcBasic;
  // The halving is decided in the calculation's own units (cm, kgf/cm², tonf).
  const double bCm = m_dSectionB * 0.1;
  const double dCm = r.m_dH * 0.1 - r.GetRebarDistTension() * 0.1;
  const BOOL bHalved = m_dVs > 1.06 * (r.m_dFck > 0 ? std::sqrt(r.m_dFck) : 0) * bCm * dCm * 0.001;
  const double sMax = GetValueCm(m_dsMax);
  const BOOL bSpacing = v.s <= sMax;
  const char* strSpacing;
  if (bHalved) {
    strSpacing = bSpacing ? "          s =   %6.3f ≤ %6.3f (d/4, %.0f %s 콘.설 7.3.4)%s"
                          : "          s =   %6.3f ＞ %6.3f (d/4, %.0f %s 콘.설 7.3.4)%s";
  } else {
    strSpacing = bSpacing ? "          s =   %6.3f ≤ %6.3f (d/2, %.0f %s 콘.설 7.3.4)%s"
                          : "          s =   %6.3f ＞ %6.3f (d/2, %.0f %s 콘.설 7.3.4)%s";
  }
  const char* strSpacingVerdict;
  if (v.bSI)
    strSpacingVerdict = bSpacing ? "                   ∴ O.K" : "                   ∴ N.G";
  else
    strSpacingVerdict = bSpacing ? "                         ∴ O.K" : "                         ∴ N.G";
  AddLine(m_arrOutput, SheetFormat(strSpacing, v.s, sMax, GetValueCm(bHalved ? 30.0 : 60.0), v.L, strSpacingVerdict));
}

void CColumn::MakeOutputShearUsedMinAv() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  if (!r.m_bCheckMinShear) return;
  const char* P = r.m_strUnitForce.GetString();
  const char* A = r.m_strUnitArea.GetString();
  const double phiVc = r.m_dPiV * m_dVc;  // tonf
  const double Vu = GetValueTonf(r.m_dVu);
  if (phiVc / 2 >= r.m_dVu) {
    AddLine(m_arrOutput, SheetFormat("     ΦVc/2 ≥ Vu (= %.3f %s) , 전단보강 불필요.", Vu, P));
    return;
  }
  AddLine(m_arrOutput, SheetFormat("     ΦVc/2 ＜ Vu (= %.3f %s) , 최소 전단철근 보강.", Vu, P));
  if (r.m_dCtcStirrup > 0) {
    AddLine(m_arrOutput, SheetFormat(r.IsSI() ? "      Av_req = 0.35 x %.2f x %.2f / %.0f = %.3f %s"
                                              : "      Av_req = 3.5 x %.2f x %.2f / %.0f = %.3f %s",
                                     GetValueCm(m_dSectionB * 0.1), GetValueCm(r.m_dCtcStirrup * 0.1),
                                     U.S(r.m_dFy), GetValueCm2(m_dMinAv), A));
  } else {
    // Without a spacing the minimum is given per unit of spacing.
    AddLine(m_arrOutput, SheetFormat(r.IsSI() ? "      Av_req/s = 0.35 x %.2f / %.0f = %.3f %s/%s"
                                              : "      Av_req/s = 3.5 x %.2f / %.0f = %.3f %s/%s",
                                     GetValueCm(m_dSectionB * 0.1), U.S(r.m_dFy),
                                     GetValueCm2(Quotient(3.5 * m_dSectionB * 0.1, r.m_dFy)) / GetValueCm(1.0), A,
                                     r.m_strUnitLength.GetString()));
  }
  if (m_dAvUse == 0) {
    AddLine(m_arrOutput, "      Av_use = 전단철근 없음   ∴ 최소 전단철근 부족");
    return;
  }
  const BOOL bOk = m_dAvUse >= m_dMinAv && m_dAvUse > 0;
  AddLine(m_arrOutput, SheetFormat("      Av_use = %c%.0f - %.1f EA = %.3f %s   %s", BarMark(r.m_dFy), r.m_dDiaStirrup,
                                   r.m_dEaStirrup, GetValueCm2(m_dAvUse), A, bOk ? "∴ O.K" : "∴ 최소 전단철근 부족"));
}
