// CColumn: the slender-column and rebar-ratio sections of the calculation
// sheet.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/DPoint.h"
#include "util/NumberMarks.h"
#include "util/SheetFormat.h"

using design::BarMark;
using design::Quotient;
using sheet::AddBlank;
using sheet::AddLine;

namespace {

// Section values of one bending direction (0 about X, 1 about Y): gross
// second moment net of the void (m⁴), area (m²) and radius of gyration (m).
struct DirectionSection {
  double Ig, A, r;
};

DirectionSection GetDirectionSection(CColumn& col, long nDir) {
  DirectionSection s;
  s.Ig =
      nDir == 0 ? col.GetValue_I33(TRUE) - col.GetValue_I33(FALSE) : col.GetValue_I22(TRUE) - col.GetValue_I22(FALSE);
  s.A = col.GetAreaColumn() * 1e-6;
  // A section without area or stiffness has no radius of gyration.
  s.r = s.A > 0 && s.Ig > 0 ? std::sqrt(s.Ig / s.A) : 0;
  return s;
}

// The selected load case, or NULL when the index lies outside the list.
CColumnForce* GetLoadCase(CConcBasic& r, long nIndex) {
  if (nIndex < 0 || nIndex >= r.m_arrColumnForce.GetSize()) return nullptr;
  return r.m_arrColumnForce.GetAt(static_cast<int>(nIndex));
}

}  // namespace

void CColumn::MakeOutputText_ExtendedMoment(BOOL bX, BOOL bY) {
  CConcBasic& r = *m_pConcBasic;
  if (r.m_bSlenderness == 0) return;
  const CColumnForce* F = GetLoadCase(r, m_nForceIndex);
  if (!F) return;  // nothing was magnified

  // One rule for both: a direction bends the column when its moment is not
  // 0, whatever its sign. A direction asked for prints when it bends, and
  // the heading names the direction when the column bends about both.
  const BOOL bBends[2] = {!Compare(r.m_dMux, 0.0, "=", 1e-5), !Compare(r.m_dMuy, 0.0, "=", 1e-5)};
  for (long nDir = 0; nDir < 2; ++nDir) {
    if (!bBends[nDir] || !(nDir == 0 ? bX : bY)) continue;
    const char* strTitle = " 압축부재의 장주효과";
    if (bBends[0] && bBends[1])
      strTitle = nDir == 0 ? " 압축부재의 장주효과 : X 방향" : " 압축부재의 장주효과 : Y 방향";
    AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + strTitle);
    m_nNumberSubSection = 1;

    if (r.m_nTypeDeltaS == DELTAS_Q_THEN_PC || r.m_nTypeDeltaS == DELTAS_BY_Q)
      MakeOutputText_ExtendedMoment_CalcQ(nDir);
    // The magnifier subsections leave the load case's slenderness flag as
    // the calculation set it.
    // A short direction prints nothing more unless its column cannot stand
    // under the load (the magnifier sections then give the reason).
    if (F->m_bBraced[nDir]) {
      MakeOutputText_ExtendedMoment_CheckLongColumnRestrained(nDir);
      if (F->m_bSlender[nDir]) {
        MakeOutputText_ExtendedMoment_CalculatePc(nDir, TRUE);
        MakeOutputText_ExtendedMoment_CalculateDeltaS_Restrained(nDir);
        AddBlank(m_arrOutput);
      } else {
        MakeOutputText_ExtendedMoment_CalculateDeltaS_Restrained(nDir);
      }
    } else {
      MakeOutputText_ExtendedMoment_Calculate_k(nDir, TRUE);
      MakeOutputText_ExtendedMoment_CheckLongColumnNonRestrained(nDir);
      MakeOutputText_ExtendedMoment_CalculateDeltaS_NonRestrained(nDir);
      if (F->m_bSlender[nDir]) AddBlank(m_arrOutput);
    }
  }
}

namespace {

CString SubHeading(long& nNumber, const char* strTitle) {
  return "  " + GetNumberMark(static_cast<int>(nNumber++), 4) + strTitle;
}

}  // namespace

void CColumn::MakeOutputText_ExtendedMoment_CalcQ(long nDir) {
  const CConcBasic& r = *m_pConcBasic;
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 층 안정지수 산정"));
  const double Pu = GetValueTonf(F.m_dPu), Vus = GetValueTonf(F.m_dVuStorey[d]), delta = F.m_dDeltaStorey[d];
  // Without a storey shear or a column length Q is taken as 0; otherwise Q
  // is the size of the quotient, printed from the sizes of its operands
  // where the quotient is negative.
  const BOOL bNoShear = SheetFormat("%.3f", std::fabs(Vus)) == "0.000";
  if (F.m_dQ[d] == 0 && (bNoShear || r.m_dLc == 0)) {
    AddLine(m_arrOutput, "      Q = ∑Pu*Δ / (Vu*Lc)");
    AddLine(m_arrOutput, bNoShear ? "        층전단력(Vu)이 없으므로 Q = 0 으로 한다."
                                  : "        기둥의 길이(Lc)가 없으므로 Q = 0 으로 한다.");
  } else if (Pu * delta / (Vus * r.m_dLc) < 0) {
    AddLine(m_arrOutput, "      Q = |∑Pu*Δ / (Vu*Lc)|");
    AddLine(m_arrOutput, SheetFormat("        = %.3f x %.5f / (%.3f x %.3f)", std::fabs(Pu), std::fabs(delta),
                                     std::fabs(Vus), r.m_dLc));
  } else {
    AddLine(m_arrOutput, "      Q = ∑Pu*Δ / (Vu*Lc)");
    AddLine(m_arrOutput, SheetFormat("        = %.3f x %.5f / (%.3f x %.3f)", Pu, delta, Vus, r.m_dLc));
  }
  if (r.m_nTypeSway == SWAY_BY_Q) {
    AddLine(m_arrOutput, SheetFormat(F.m_bBraced[d] ? "        = %.3f  ≤ 0.05 : 횡구속 구조물"
                                                    : "        = %.3f  ＞ 0.05 : 비횡구속 구조물",
                                     F.m_dQ[d]));
  } else {
    AddLine(m_arrOutput, SheetFormat("    = %.3f", F.m_dQ[d]));
  }
  AddLine(m_arrOutput, "      여기서, ∑Pu : 층전체의 수직하중");
  AddLine(m_arrOutput, "                Δ : 층상단의 상대변위");
  AddLine(m_arrOutput, "                Vu : 층전단력");
  AddLine(m_arrOutput, SheetFormat("                Lc : 절점을 중심으로 측정된 기둥의 길이(= %.3f m)", r.m_dLc));
}

void CColumn::MakeOutputText_ExtendedMoment_Calculate_k(long nDir, BOOL bTitle) {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  if (!F.m_bKByPsi[d]) return;
  const DirectionSection sec = GetDirectionSection(*this, nDir);
  const double Ec = U.S(r.m_dEc);
  const double n = r.m_dColumnCount;
  const double L = r.m_dSpanBeam;
  const double dColumn = Quotient(Ec * sec.Ig, r.m_dLc) * n;
  const double dBeam = Quotient(Ec * r.m_dInertiaBeam, L) * (n - 1);
  const double dFoot = Quotient(Ec * r.m_dInertiaFooting, L) * (n - 1);
  const double psiT = Quotient(dColumn, dBeam);
  const double psiB = Quotient(dColumn, dFoot);
  const double psiM = (psiT + psiB) / 2;

  if (bTitle) AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 유효길이 계수"));
  AddLine(m_arrOutput, "      양단의 비횡구속 압축부재에 대한 유효길이계수는 다음과 같이 구할 수 있다.");
  AddLine(m_arrOutput,
          SheetFormat("      ∑(EI/L)column = %.3f x %.3f / %.3f x %.0fEA = %.3f", Ec, sec.Ig, r.m_dLc, n, dColumn));
  AddLine(m_arrOutput, SheetFormat("      ∑(EI/L)beam   = %.3f x %.3f / %.3f x %.0fEA = %.3f", Ec, r.m_dInertiaBeam, L,
                                   n - 1, dBeam));
  AddLine(m_arrOutput, SheetFormat("      ∑(EI/L)foot   = %.3f x %.3f / %.3f x %.0fEA = %.3f", Ec, r.m_dInertiaFooting,
                                   L, n - 1, dFoot));
  AddLine(m_arrOutput, SheetFormat("      상단의 강성도비 Ψt = ∑(EI/L)column / ∑(EI/L)beam = %.3f", psiT));
  AddLine(m_arrOutput, SheetFormat("      하단의 강성도비 Ψb = ∑(EI/L)column / ∑(EI/L)foot = %.3f", psiB));
  AddLine(m_arrOutput, SheetFormat("      평균   강성도비 Ψm = 1/2 (Ψt + Ψb)               = %.3f", psiM));
  if (psiM < 2) {
    AddLine(m_arrOutput, "      Ψm＜2 에 대하여,");
    AddLine(m_arrOutput, SheetFormat("       k = (20 - Ψm) / 20 x √(1 + Ψm) = %.3f", F.m_dK[d]));
  } else {
    AddLine(m_arrOutput, "      Ψm≥2 에 대하여,");
    AddLine(m_arrOutput, SheetFormat("       k = 0.9 x √(1 + Ψm) = %.3f", F.m_dK[d]));
  }
}

void CColumn::MakeOutputText_ExtendedMoment_CheckLongColumnRestrained(long nDir) {
  const CConcBasic& r = *m_pConcBasic;
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  const DirectionSection sec = GetDirectionSection(*this, nDir);
  const double k = F.m_dK[d];
  // The end moments go through the force conversion, as they always have;
  // both units differ from tonf by the same factor.
  const double M1 = GetValueTonf(F.m_dM1ns[d] + F.m_dM1s[d]);
  const double M2 = GetValueTonf(F.m_dM2ns[d] + F.m_dM2s[d]);
  // A zero larger moment counts as single curvature, as in the calculation.
  const double dM1M2 = M2 != 0 ? M1 / M2 : 1.0;
  const double ratio = dM1M2 > -0.5 ? dM1M2 : -0.5;

  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 세장비 검토"));
  AddLine(m_arrOutput, SheetFormat("      횡구속된 압축부재이므로, k = %.2f", k));
  AddLine(m_arrOutput, "      세장비 λ = k × Lu/r ≤ 34 - 12 (M1/M2)");
  AddLine(m_arrOutput, SheetFormat("                = %.3f × %.3f / %.3f", k, r.m_dLu, sec.r));
  AddLine(m_arrOutput, SheetFormat(F.m_bSlender[d] ? "                = %.3f ＞ %.3f  ∴ 장주"
                                                   : "                = %.3f ≤ %.3f  ∴ 단주",
                                   Quotient(k * r.m_dLu, sec.r), 34 - 12 * ratio));
  AddLine(m_arrOutput, SheetFormat("      여기서,  M1,M2 : 기둥 양끝단 모멘트 (M1=%.3f , M2=%.3f)", M1, M2));
  AddLine(m_arrOutput, "               M1/M2의 값이 단일곡률일 때(+), 이중곡률일 때(-)");
  AddLine(m_arrOutput, SheetFormat("               M1/M2 ≥ -0.5 = %.3f", ratio));
  AddLine(m_arrOutput, SheetFormat("               r = √(I/A) = %.3f : 부재단면의 최소회전반경", sec.r));
  AddLine(m_arrOutput, SheetFormat("               Lu : 압축부재의 비지지길이(= %.3f m)", r.m_dLu));
}

void CColumn::MakeOutputText_ExtendedMoment_CheckLongColumnNonRestrained(long nDir) {
  const CConcBasic& r = *m_pConcBasic;
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  const DirectionSection sec = GetDirectionSection(*this, nDir);
  const double k = F.m_dK[d];
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 세장비 검토"));
  AddLine(m_arrOutput, SheetFormat("      횡구속이 없는 일단고정,타단자유의 압축부재이므로, k = %.3f", k));
  AddLine(m_arrOutput, "      세장비 λ = k × Lu/r ≤ 22");
  AddLine(m_arrOutput, SheetFormat("                = %.3f × %.3f / %.3f", k, r.m_dLu, sec.r));
  AddLine(m_arrOutput, SheetFormat(F.m_bSlender[d] ? "                = %.3f ＞ %.3f  ∴ 장주"
                                                   : "                = %.3f ≤ %.3f  ∴ 단주",
                                   Quotient(k * r.m_dLu, sec.r), 22.0));
  AddLine(m_arrOutput, SheetFormat("      여기서,  r = √(I/A) = %.3f : 부재단면의 최소회전반경", sec.r));
  AddLine(m_arrOutput, SheetFormat("               Lu : 압축부재의 비지지길이(= %.3f m)", r.m_dLu));
}

void CColumn::MakeOutputText_ExtendedMoment_CalculatePc(long nDir, BOOL bTitle) {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  const DirectionSection sec = GetDirectionSection(*this, nDir);
  const char* P = r.m_strUnitForce.GetString();
  const double Pu = GetValueTonf(F.m_dPu);
  const double Pc = GetValueTonf(F.m_dPc[d]);
  const double EI = GetValueTonf_M2(F.m_dEI[d]);
  const BOOL bBraced = F.m_bBraced[d];
  const double betaD = bBraced ? F.m_dBetaDBraced[d] : F.m_dBetaDSway[d];

  if (bTitle) AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 임계하중(Pc) 산정"));
  AddLine(m_arrOutput, "      Pc = π²EI / (k×Lu)²");
  AddLine(m_arrOutput, SheetFormat("         = π²× %.3f / (%.3f × %.3f)²", EI, F.m_dK[d], r.m_dLu));
  AddLine(m_arrOutput, SheetFormat("         = %.3f %s", Pc, P));
  if (std::fabs(Pu) > std::fabs(r.m_dPiC * Pc)) {
    // Under tension the size of Pu is compared.
    AddLine(m_arrOutput,
            SheetFormat(Pu < 0 ? "      ※ ΦPc(= %.3f %s) ＜ |Pu|(= %.3f %s) -> N.G ∴ 기둥 단면을 조정해야 합니다."
                               : "      ※ ΦPc(= %.3f %s) ＜ Pu(= %.3f %s) -> N.G ∴ 기둥 단면을 조정해야 합니다.",
                        r.m_dPiC * Pc, P, std::fabs(Pu), P));
  }
  AddLine(m_arrOutput,
          SheetFormat("      여기서,  EI = 0.4*Ec*Ig/(1+βd) = %.3f %s", EI, r.IsSI() ? "kN·m²" : "tonf·m²"));
  if (bBraced && Pu == 0) {
    // Without an axial force the ratio has no operands: βd as given.
    AddLine(m_arrOutput, SheetFormat("              βd = 최대장기지속계수축력 / 전체계수축력 = %.3f", betaD));
  } else if (bBraced) {
    AddLine(m_arrOutput, SheetFormat("              βd = 최대장기지속계수축력 / 전체계수축력 = %.3f / %.3f = %.3f",
                                     Pu * betaD, Pu, betaD));
  } else {
    AddLine(m_arrOutput, SheetFormat("              βd = 최대계수 지속전단력 / 전체 계수전단력 = %.3f", betaD));
  }
  AddLine(m_arrOutput, SheetFormat("               Ec = %.2f %s", U.S(r.m_dEc), r.m_strUnitStress.GetString()));
  AddLine(m_arrOutput, SheetFormat("               Ig = %.6f m⁴, k : 유효길이계수", sec.Ig));
}

namespace {

// The magnifier denominator D = 1 - |Pu/(0.75·Pc)| of direction d as the
// calculation takes it: 1 where there is no axial force or no length, 0
// where there is no critical load.
double MagnifierDenominator(const CConcBasic& r, const CColumnForce& F, int d) {
  const double Pc = F.m_dPc[d];
  if (F.m_dPu == 0 || F.m_dK[d] * r.m_dLu == 0) return 1;
  return Pc > 0 ? 1 - std::fabs(F.m_dPu / (0.75 * Pc)) : 0;
}

// The result line of a magnifier that may not fall below 1.0: the value its
// operands give, then the 1.0 the check uses where that value lies below and
// prints otherwise ("           = 0.880 ＜ 1.0  ∴ δns = 1.000").
CString MagnifierResult(const char* pszIndent, const char* pszName, double dValue, double dUsed) {
  CString s = SheetFormat("%s= %.3f", pszIndent, dValue);
  if (dValue < 1.0 && SheetFormat("%.3f", dValue) != SheetFormat("%.3f", dUsed))
    s += SheetFormat(" ＜ 1.0  ∴ %s = %.3f", pszName, dUsed);
  return s;
}

// The end of a magnifier section whose denominator is not positive: the
// column buckles under its load, so no magnified moment exists and the
// strength that follows (computed with the moments unmagnified) fails.
const char* const kVoidBelow = "        ☞ 이하의 계산과정은 無效....";
const char* const kNgTail = "  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~";

}  // namespace

void CColumn::MakeOutputText_ExtendedMoment_CalculateDeltaS_Restrained(long nDir) {
  const CConcBasic& r = *m_pConcBasic;
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  const char* M = r.m_strUnitMoment.GetString();
  const double Pu = GetValueTonf(F.m_dPu);
  const double Pc = GetValueTonf(F.m_dPc[d]);
  const double M2 = GetValueTonfM(F.m_dM2ns[d] + F.m_dM2s[d]);
  const double PuEmin = Pu * F.m_dEMin[d];
  const double D = MagnifierDenominator(r, F, d);
  const CString strPc75 =
      SheetFormat("      Pu ≥ 0.75 x Pc (= %.3f %s)", 0.75 * Pc, r.m_strUnitForce.GetString()) + kNgTail;

  if (!F.m_bSlender[d]) {
    // A short column is not magnified; one that buckles under its load
    // (Pu ≥ 0.75·Pc) still cannot stand, and its N.G says why.
    if (!(F.m_dPu > 0 && D <= 0)) return;
    MakeOutputText_ExtendedMoment_CalculatePc(nDir, TRUE);
    AddLine(m_arrOutput, strPc75);
    AddLine(m_arrOutput, kVoidBelow);
    AddBlank(m_arrOutput);
    return;
  }
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 모멘트 확대계수 산정"));
  // Under tension the magnifier reads the size of Pu.
  AddLine(m_arrOutput,
          Pu < 0 ? "      δns = Cm / {1 - |Pu|/(0.75Pc)} ≥ 1.0" : "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0");
  AddLine(m_arrOutput, SheetFormat("           = %.3f / {1 - %.3f/(0.75 x %.3f)}", F.m_dCm[d], std::fabs(Pu), Pc));
  if (F.m_dPu > 0 && D <= 0) {
    AddLine(m_arrOutput, strPc75);
    AddLine(m_arrOutput, kVoidBelow);
    return;
  }
  if (D > 0)
    AddLine(m_arrOutput, MagnifierResult("           ", "δns", F.m_dCm[d] / D, F.m_dDeltaNs[d]));
  else  // a tension of 0.75·Pc or more: nothing to magnify
    AddLine(m_arrOutput, SheetFormat("      1 - |Pu|/(0.75Pc) ≤ 0 이므로 δns = %.3f", F.m_dDeltaNs[d]));
  AddLine(m_arrOutput, "        Cm = 0.6 + 0.4(M1/M2) ≥ 0.4, 기둥양단사이에 횡하중이 있는 경우 Cm = 1.0");
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 확대 모멘트 산정"));
  AddLine(m_arrOutput, SheetFormat("      Mc = δns x M2 = %.3f x %.3f = %.3f %s", F.m_dDeltaNs[d],
                                   PuEmin > M2 ? PuEmin : M2, GetValueTonfM(F.m_dMc[d]), M));
  AddLine(m_arrOutput,
          SheetFormat(std::fabs(PuEmin) > std::fabs(M2) ? "      M2min = Pu x (%.1f + 0.03h) = %.3f %s ＞ %.3f %s"
                                                        : "      M2min = Pu x (%.1f + 0.03h) = %.3f %s ≤ %.3f %s",
                      GetValueCm(1.5), PuEmin, M, M2, M));
}

void CColumn::MakeOutputText_ExtendedMoment_CalculateDeltaS_NonRestrained(long nDir) {
  const CConcBasic& r = *m_pConcBasic;
  const CColumnForce& F = *GetLoadCase(*m_pConcBasic, m_nForceIndex);
  const int d = static_cast<int>(nDir);
  const DirectionSection sec = GetDirectionSection(*this, nDir);
  const char* M = r.m_strUnitMoment.GetString();
  const char* P = r.m_strUnitForce.GetString();
  const double Pu = GetValueTonf(F.m_dPu);
  const double Pc = GetValueTonf(F.m_dPc[d]);
  const double Q = F.m_dQ[d];
  const double deltaS = F.m_dDeltaS[d];
  const double D = MagnifierDenominator(r, F, d);
  // Under compression a denominator that is not positive leaves the column
  // without a magnified moment: it buckles (the check fails it).
  const BOOL bBuckles = F.m_dPu > 0 && D <= 0;
  const CString strPc75 = SheetFormat("      Pu ≥ 0.75 x Pc (= %.3f %s)", 0.75 * Pc, P) + kNgTail;
  const BOOL bQInfinite = r.m_nTypeDeltaS == DELTAS_BY_Q && Q >= 1 && F.m_dPu > 0;

  if (!F.m_bSlender[d]) {
    // A short column is not magnified; one whose storey is unstable (Q ≥ 1
    // where δs reads Q alone) or that buckles under its load (Pu ≥ 0.75·Pc)
    // still cannot stand, and its N.G says why.
    if (!bQInfinite && !bBuckles) return;
    if (bQInfinite) AddLine(m_arrOutput, SheetFormat("      Q = %.3f ≥ 1.0", Q) + kNgTail);
    if (bBuckles) {
      MakeOutputText_ExtendedMoment_CalculatePc(nDir, TRUE);
      AddLine(m_arrOutput, strPc75);
    }
    AddLine(m_arrOutput, kVoidBelow);
    AddBlank(m_arrOutput);
    return;
  }
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 모멘트 확대계수 산정"));
  BOOL bQUnstable = FALSE;
  if (r.m_nTypeDeltaS == DELTAS_Q_THEN_PC || r.m_nTypeDeltaS == DELTAS_BY_Q) {
    AddLine(m_arrOutput, "      δs = 1 / (1 - Q) ≥ 1.0");
    AddLine(m_arrOutput, SheetFormat("          = 1 / (1 - %.3f)", Q));
    if (Q < 1) {
      const double dByQ = 1 / (1 - Q);
      AddLine(m_arrOutput, MagnifierResult("          ", "δs", dByQ, dByQ < 1.0 ? 1.0 : dByQ));
    } else if (r.m_nTypeDeltaS == DELTAS_Q_THEN_PC) {
      // 1/(1 - Q) has no value: δs comes from Pc, as beyond 1.5.
      AddLine(m_arrOutput, "      1 - Q ≤ 0 이므로 Pc를 계산하여 δs를 산정한다.");
    } else if (F.m_dPu > 0) {
      AddLine(m_arrOutput, SheetFormat("      Q = %.3f ≥ 1.0", Q) + kNgTail);
      bQUnstable = TRUE;
    } else {
      AddLine(m_arrOutput, SheetFormat("          = %.3f", deltaS));
    }
  }
  if (r.m_nTypeDeltaS == DELTAS_BY_PC) {
    AddLine(m_arrOutput, "      만일, δs > 1.5 이면 δs = 1 / (1-Pu/0.75Pc) ≥ 1.0");
  } else if (Q > 0.6) {
    AddLine(m_arrOutput, "      ※ Q가 0.6을 초과하므로 강성을 키워야 합니다. 『콘크리트 구조설계기준』6.5.4 (6)");
  }
  if (bQUnstable) {
    AddLine(m_arrOutput, kVoidBelow);
    return;
  }
  if (F.m_bDeltaSOver[d] || r.m_nTypeDeltaS == DELTAS_BY_PC) {
    // Under tension the magnifier reads the size of Pu.
    AddLine(m_arrOutput, Pu < 0 ? "      δs = 1 / (1-|Pu|/0.75Pc) ≥ 1.0" : "      δs = 1 / (1-Pu/0.75Pc) ≥ 1.0");
    AddLine(m_arrOutput, SheetFormat("          = 1 / (1 - %.3f / (0.75 x %.3f))", std::fabs(Pu), Pc));
    if (bBuckles) {
      AddLine(m_arrOutput, strPc75);
      MakeOutputText_ExtendedMoment_CalculatePc(nDir, FALSE);
      AddLine(m_arrOutput, kVoidBelow);
      return;
    }
    if (D > 0)
      AddLine(m_arrOutput, MagnifierResult("          ", "δs", 1 / D, deltaS));
    else  // a tension of 0.75·Pc or more: nothing to magnify
      AddLine(m_arrOutput, SheetFormat("      1 - |Pu|/(0.75Pc) ≤ 0 이므로 δs = %.3f", deltaS));
    if (deltaS > 2.5) {
      AddLine(m_arrOutput, "      ※ δs가 2.5를 초과하므로 강성을 키워야 합니다. 『콘크리트 구조설계기준』6.5.4 (6)");
    }
    MakeOutputText_ExtendedMoment_CalculatePc(nDir, FALSE);
  }

  const double M1ns = GetValueTonfM(F.m_dM1ns[d]), M1s = GetValueTonfM(F.m_dM1s[d]);
  const double M2ns = GetValueTonfM(F.m_dM2ns[d]), M2s = GetValueTonfM(F.m_dM2s[d]);
  const double M2 = M2ns + deltaS * M2s;
  AddLine(m_arrOutput, SubHeading(m_nNumberSubSection, " 확대 모멘트 산정"));
  AddLine(m_arrOutput, "      M1 = M1ns + δs x M1s");
  AddLine(m_arrOutput, SheetFormat("         = %.3f + %.3f x %.3f", M1ns, deltaS, M1s));
  AddLine(m_arrOutput, SheetFormat("         = %.3f %s", M1ns + deltaS * M1s, M));
  AddLine(m_arrOutput, "      M2 = M2ns + δs x M2s");
  AddLine(m_arrOutput, SheetFormat("         = %.3f + %.3f x %.3f", M2ns, deltaS, M2s));
  AddLine(m_arrOutput, SheetFormat("         = %.3f %s", M2, M));

  // lu/r against 35/√(Pu/(fck·Ag)), Pu in kgf, fck in kgf/cm², Ag in cm².
  const double x = Quotient(Quotient(F.m_dPu * 1000, r.m_dFck), sec.A * 1e4);
  if (x > 0 && Quotient(r.m_dLu, sec.r) > 35 / std::sqrt(x)) {
    AddLine(m_arrOutput, "      만일, lu/r ＞ 35 / √(Pu/fck/Ag) 이면 다음과 같이 계산한다.");
    AddLine(m_arrOutput, "      δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0");
    AddLine(m_arrOutput, SheetFormat("           = %.3f / {1 - %.3f/(0.75 x %.3f)}", F.m_dCm[d], Pu, Pc));
    if (bBuckles) {
      AddLine(m_arrOutput, strPc75);
      AddLine(m_arrOutput, kVoidBelow);
      return;
    }
    AddLine(m_arrOutput,
            MagnifierResult("           ", "δns", D > 0 ? F.m_dCm[d] / D : F.m_dDeltaNs[d], F.m_dDeltaNs[d]));
    AddLine(m_arrOutput, SheetFormat("        Mc = δns x M2 = %.3f x %.3f = %.3f %s", F.m_dDeltaNs[d], M2,
                                     GetValueTonfM(F.m_dMc[d]), M));
  } else if (bBuckles) {
    // Neither magnifier here reads Pc, yet the column buckles under Pu.
    MakeOutputText_ExtendedMoment_CalculatePc(nDir, FALSE);
    AddLine(m_arrOutput, strPc75);
    AddLine(m_arrOutput, kVoidBelow);
  }
}

// A wall's two faces, one entry a bar layer, each ending in its own line
// end.
void CColumn::MakeOutputText_RebarRate_WallBars() {
  CConcBasic& r = *m_pConcBasic;
  const char mark = BarMark(r.m_dFy);
  const char* A = r.m_strUnitArea.GetString();
  const char* L = r.m_strUnitLength.GetString();
  struct Face {
    const char* head;
    double As, dist;
    const double *dia1, *ea1, *dia2, *ea2, *d1;
  };
  const Face faces[2] = {
      {"    As  = %7.3f %s (인장중심 = %5.2f %s),", GetValueCm2(r.GetRebarAreaTension(-1)),
       GetValueCm(r.GetRebarDistTension() * 0.1), r.m_dDiaT1, r.m_dEaT1, r.m_dDiaT2, r.m_dEaT2, r.m_dDistT1},
      {"    Asf = %7.3f %s (압축중심 = %5.2f %s),", GetValueCm2(r.GetRebarAreaCompression(-1)),
       GetValueCm(r.GetRebarDistCompression() * 0.1), r.m_dDiaC1, r.m_dEaC1, r.m_dDiaC2, r.m_dEaC2, r.m_dDistC1},
  };
  for (const Face& f : faces) {
    for (int i = 0; i < 3; ++i) {
      if (f.dia1[i] == 0 || f.ea1[i] == 0) break;
      CString s = i == 0 ? SheetFormat(f.head, f.As, A, f.dist, L) : CString(' ', 45);
      const double d1 = GetValueCm(f.d1[i] * 0.1);
      if (f.dia2[i] > 0 && f.ea2[i] > 0) {
        s += SheetFormat(" %d단 : %c%.0f-%4.1fEA + %c%.0f-%4.1fEA, d1 = %5.2f %s\n", i + 1, mark, f.dia1[i], f.ea1[i],
                         mark, f.dia2[i], f.ea2[i], d1, L);
      } else {
        s += SheetFormat(" %d단 : %c%.0f-%4.1fEA, d1 = %5.2f %s\n", i + 1, mark, f.dia1[i], f.ea1[i], d1, L);
      }
      m_arrOutput.Add(s);
    }
  }
}

// A column's gross area and steel, then each layer of the outer and the
// inner ring with the bars it places.
void CColumn::MakeOutputText_RebarRate_ColumnBars(double rhoUse) {
  CConcBasic& r = *m_pConcBasic;
  const char mark = BarMark(r.m_dFy);
  const char* A = r.m_strUnitArea.GetString();
  const char* L = r.m_strUnitLength.GetString();
  const double Ag = GetValueCm2(GetAreaColumn() * 0.01);
  const double outer = GetValueCm2(GetAreaRebarUsed(TRUE, -1));
  const double inner = GetValueCm2(GetAreaRebarUsed(FALSE, -1));
  const BOOL bInner = inner > 0;
  if (bInner) {
    AddLine(m_arrOutput, SheetFormat(r.IsSI() ? "    Ag = %7.2f %s, Ast = %7.2f + %7.2f = %7.2f %s,  Puse = %.5f"
                                              : "    Ag = %7.3f %s, Ast = %7.3f + %7.3f = %7.3f %s,  Puse = %.5f",
                                     Ag, A, outer, inner, outer + inner, A, rhoUse));
  } else {
    AddLine(m_arrOutput, SheetFormat(r.IsSI() ? "    Ag = %7.2f %s, Ast = %7.2f %s,  Puse = %.5f"
                                              : "    Ag = %7.3f %s, Ast = %7.3f %s,  Puse = %.5f",
                                     Ag, A, outer + inner, A, rhoUse));
  }
  for (int nGroup = 0; nGroup < 2; ++nGroup) {
    const BOOL bOuter = nGroup == 0;
    const double* dia = bOuter ? r.m_dDiaT1 : r.m_dDiaC1;
    const double* dist = bOuter ? r.m_dDistT1 : r.m_dDistC1;
    const char* strPrefix = bOuter ? (bInner ? "외측" : "") : "내측";
    const char* strFormat = bOuter ? "     - %s%d단 : %c%2.0f - %dEA (As=%8.3f %s),  d%d  = %6.3f %s"
                                   : "     - %s%d단 : %c%2.0f - %dEA (As=%8.3f %s),  d%d' = %6.3f %s";
    for (int i = 0; i < 3; ++i) {
      CDPointArray bars;
      GetPointArrayRebar(bars, i, bOuter, FALSE);
      const int n = bars.GetSize();
      if (n == 0) continue;
      AddLine(m_arrOutput, SheetFormat(strFormat, strPrefix, i + 1, mark, dia[i], n,
                                       GetValueCm2(r.GetAreaRebar(dia[i], n)), A, i + 1, GetValueCm(dist[i] * 0.1), L));
    }
  }
}

// The ratio against its limits, the rule of the minimum where it comes from
// the load, and an arch rib's area on each face.
void CColumn::MakeOutputText_RebarRate_Limits(double rhoUse) {
  const BOOL bWall = IsWall();
  const char* A = m_pConcBasic->m_strUnitArea.GetString();
  if (rhoUse < m_dPmin) {
    AddLine(m_arrOutput, SheetFormat("    ρuse (= %.4f) ＜ ρmin (= %.4f) → 최소철근비 미달  ∴ N.G", rhoUse, m_dPmin));
  } else if (rhoUse > m_dPmax) {
    AddLine(m_arrOutput, SheetFormat("    ρuse (= %.4f) ＞ ρmax (= %.4f) → 최대철근비 초과  ∴ N.G", rhoUse, m_dPmax));
  } else {
    AddLine(m_arrOutput,
            SheetFormat("    ρmin (= %.4f) ≤ ρuse (= %.4f) ≤ ρmax (= %.4f)  ∴ O.K", m_dPmin, rhoUse, m_dPmax));
  }
  if (m_nRhoMode == 1 && !bWall) {
    AddLine(m_arrOutput,
            SheetFormat("    ρmin = %.3f x Aeff / Ag , Aeff = Pu / {Ψ%.2f(0.85*fck+0.01*fy)} = %.3f %s ≥ ½Ag", 0.01,
                        m_dFactorMaxPn, GetValueCm2(m_dAeff), A));
  }
  if (m_nRhoMode == 3 && bWall) {
    AddLine(m_arrOutput,
            SheetFormat(IsOK_RebarRate()
                            ? "    아치리브 : 각각의 아치리브 폭당 %.0f%s 이상  ∴ O.K 『도로교설계기준 4.13.5,(1)』"
                            : "    아치리브 : 각각의 아치리브 폭당 %.0f%s 이상  ∴ N.G 『도로교설계기준 4.13.5,(1)』",
                        GetValueCm2(6.0), A));
  }
}

void CColumn::MakeOutputText_RebarRate() {
  const double rhoUse = GetRebarUsedRate();
  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 철근비 검토");
  if (IsWall())
    MakeOutputText_RebarRate_WallBars();
  else
    MakeOutputText_RebarRate_ColumnBars(rhoUse);
  MakeOutputText_RebarRate_Limits(rhoUse);
  AddBlank(m_arrOutput);
}
