// CWall: calculation sheet, summary and worksheet. Entries carry their own
// line ends (an indentation entry has none, and the next entry continues
// its printed line); the buffer is never emptied. Every value is converted
// once, when printed.
#include <algorithm>
#include <cmath>

#include "column/OlderCheckInternal.h"
#include "column/OlderSheetInternal.h"
#include "column/Wall.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLControl.h"
#include "sheet/SheetLines.h"
#include "sheet/WorksheetRows.h"
#include "util/SheetFormat.h"

using older_check::kRhoMax;
using older_sheet::CDisplayUnits;

namespace {

// Worksheet rows of an entry that ends a table or a section ("\n\n\n").
const long kSectionRows = 3;

// The indentation of the second and third bar layers under the first.
const char* const kLayerIndent = "                                             ";

// The count is padded to four characters, so a mark of D with 19 and 4 gives "D19- 4.0EA". The
// summary lines rely on this width to stay in column.
CString BarText(char cMark, double dia, double ea) { return SheetFormat("%c%.0f-%4.1fEA", cMark, dia, ea); }

}  // namespace

// Everything after the section table goes through here, for the text sheet and the worksheet
// alike; only the table differs, being box characters in one and cells in the other. The calls
// append in printing order and read results that are already computed.
void CWall::MakeOutputSections() {
  MakeOutputRebarCheck();
  MakeOutputBalancedLoad();
  MakeOutputUltimateLoad();
  MakeOutputText_CalculatePI();
  MakeOutputCheckPM();
  MakeOutputShear();
}

// The file pointer is used without a null test, unlike in SummaryOutWall, so a file must be given.
// Since output methods append to the one buffer, lines left by an earlier call on the same object
// would be written again ahead of this sheet.
void CWall::MakeOutputWall(CStdioFile* pFile) {
  if (!m_recordCheck.IsAccepted()) {
    m_arrOutput.Add(SheetFormat("【 벽 체 : %s 】\n\n", m_pConcData->m_strTitle.GetString()));
    AddRefusal("\n\n\n");
  } else {
    MakeOutputSectionInfo();
    MakeOutputSections();
  }
  sheet::WriteAll(pFile, m_arrOutput);
  // The form feed ends the page for a refused record too, so the next member starts on a fresh
  // page either way.
  pFile->WriteString("\f\n");
}

// The H column shows the effective height, and d is taken from it. With H = 30 cm, a haunch of 15
// cm and dT = 5 cm, Heff is 30 + 15/3 = 35 and d is 30. The shear section prints its own smaller
// depth of 30 - 5 = 25, so the two values of d on one sheet may differ.
void CWall::MakeOutputSectionInfo() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double Heff = GetHeightEff();
  m_arrOutput.Add(SheetFormat("【 벽 체 : %s 】\n\n", r.m_strTitle.GetString()));
  m_arrOutput.Add(" ＊ 단면제원 및 설계가정\n\n");
  m_arrOutput.Add(SheetFormat("    fck = %.0f %s, fy = %.0f %s,  k1 = %.2f, Φc = %.2f, Φf = %.2f, Φv = %.2f\n",
                              U.S(m_dFck), U.s(), U.S(m_dFy), U.s(), m_dK1, m_pFactor->m_dPiC, m_pFactor->m_dPiF,
                              m_pFactor->m_dPiV));
  m_arrOutput.Add("   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━┓\n");
  m_arrOutput.Add(r.IsSI() ? "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃  Pu(kN)  ┃ Mu(kN.m) ┃  Su(kN)  ┃  e (mm)  ┃\n"
                           : "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ Pu(tonf) ┃Mu(tonf.m)┃ Su(tonf) ┃  e (cm)  ┃\n");
  m_arrOutput.Add("   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━┫\n");
  m_arrOutput.Add(SheetFormat("   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃ %8.3f ┃ %8.3f ┃ %7.3f  ┃ %7.3f  ┃\n", U.L(r.m_dB),
                              U.L(Heff), U.L(Heff - r.GetDistTension()), U.Ft(r.m_dPu), U.Mt(r.m_dMu), U.Ft(r.m_dVu),
                              U.L(m_dEDist)));
  m_arrOutput.Add("   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━┛\n\n\n");
}

void CWall::MakeOutputRebarCheck() {
  m_arrOutput.Add(" ＊ 철근비 검토\n\n");
  MakeOutputRebarCheckTension();
  MakeOutputRebarCheckCompression();
  m_arrOutput.Add("\n");
  const double rho = GetRebarRate();
  CString strVerdict;
  // The ratio counts the steel of both faces together. The default branch takes the -1 answer:
  // with a minimum of 0.0025, a ratio of 0.0010 lands there. A refused record also answers 0, but
  // the callers branch off before reaching this check.
  switch (GetRebarRateCheck()) {
    case 1:
      strVerdict = SheetFormat("    Pmin (= %.4f) ≤ Puse (= %.4f) ≤ Pmax (= %.4f)    ∴ O.K\n", m_dRhoMin, rho, kRhoMax);
      break;
    case 0:
      strVerdict = SheetFormat("    Puse (= %.4f) ＞ Pmax (= %.4f) → 최대철근비 초과  ∴ N.G\n", rho, kRhoMax);
      break;
    default:
      strVerdict = SheetFormat("    Puse (= %.4f) ＜ Pmin (= %.4f) → 최소철근비 미달  ∴ N.G\n", rho, m_dRhoMin);
      break;
  }
  m_arrOutput.Add(strVerdict + "\n\n");
}

void CWall::MakeOutputRebarCheckTension() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  // This entry has no line end on purpose: MakeOutputRebarLayers continues the same printed line
  // with layer 1, so it must be the next thing added.
  m_arrOutput.Add(SheetFormat("    As  = %7.3f %s (인장중심 = %5.2f %s) , ", U.A(r.GetUsedAreaTension()), U.a(),
                              U.L(r.GetDistTension()), U.l()));
  MakeOutputRebarLayers(TRUE);
}

void CWall::MakeOutputRebarCheckCompression() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  m_arrOutput.Add(SheetFormat("    Asf = %7.3f %s (압축중심 = %5.2f %s) , ", U.A(r.GetUsedAreaCompression()), U.a(),
                              U.L(r.GetDistCompression()), U.l()));
  MakeOutputRebarLayers(FALSE);
}

// Three layers of two bar sets each: slots 0-1, 2-3, 4-5.
void CWall::MakeOutputRebarLayers(BOOL bTension) {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double* dia = bTension ? r.m_dDiaT : r.m_dDiaC;
  const double* dist = bTension ? r.m_dDistT : r.m_dDistC;
  const double* ea = bTension ? r.m_dEaT : r.m_dEaC;
  const char m = m_cBarMark;
  // Layer 1 is printed without testing its first slot, because it has to finish the line the
  // caller left open. Skipping it would run the next text into the area figures.
  if (dia[1] != 0) {
    m_arrOutput.Add(SheetFormat(" 1단 : %c%.0f-%4.1fEA + %c%.0f-%4.1fEA  , d1 = %5.2f %s\n", m, dia[0], ea[0], m,
                                dia[1], ea[1], U.L(dist[0]), U.l()));
  } else {
    m_arrOutput.Add(SheetFormat(" 1단 : %c%.0f-%4.1fEA  , d1 = %5.2f %s\n", m, dia[0], ea[0], U.L(dist[0]), U.l()));
  }
  // The layer index is zero-based while the printed number is one-based: layer = 1 reads slots 2
  // and 3 and prints as layer 2, and layer = 2 reads slots 4 and 5. The distance printed is the
  // one stored in the first slot of the pair.
  for (int layer = 1; layer < 3; ++layer) {
    const int s1 = 2 * layer, s2 = s1 + 1;
    // The first slot decides whether a layer exists, so the bars of a layer must be entered from
    // its first slot on.
    if (dia[s1] == 0) continue;
    m_arrOutput.Add(kLayerIndent);
    const CString strBars = dia[s2] != 0 ? SheetFormat(" %d단 : %c%.0f-%4.1fEA + %c%.0f-%4.1fEA  ", layer + 1, m,
                                                       dia[s1], ea[s1], m, dia[s2], ea[s2])
                                         : SheetFormat(" %d단 : %c%.0f-%4.1fEA  ", layer + 1, m, dia[s1], ea[s1]);
    m_arrOutput.Add(strBars + SheetFormat(", d%d = %5.2f %s\n", layer + 1, U.L(dist[s1]), U.l()));
  }
}

void CWall::MakeOutputBalancedLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double Heff = GetHeightEff();
  const double dT = r.GetDistTension(), dC = r.GetDistCompression();
  const double d = Heff - dT;
  const double cb = m_dCb, ab = m_dK1 * cb;
  // The product of ultimate concrete strain and steel modulus is the steel stress when the strain
  // equals the ultimate one; scaling it by distance from the neutral axis over c gives the stress
  // at any bar depth.
  const double E3 = design::kEpsCu * m_dEs;
  // The compression-steel stress at the balanced state is worked out again here, since m_dFsC
  // belongs to the final neutral axis printed in the next section. With E3 = 6000, cb = 30 and dC
  // = 6 the line gives 6000 x 24/30 = 4800, cut to fy = 4000. The cap works on the upper side
  // only, and cb must not be zero.
  const double fsC = std::min(E3 * (cb - dC) / cb, m_dFy);
  const char *F = U.f(), *Fk = U.fk();

  m_arrOutput.Add(" ＊ 평형하중 산정\n\n");
  m_arrOutput.Add("  - 소성중심 계산\n");
  m_arrOutput.Add(SheetFormat("     Cc  =  0.85 x %4.1f x %5.1f x %5.1f  = %9.1f %s\n", U.S(m_dFck), U.L(Heff),
                              U.L(r.m_dB), U.Fk(m_dCc0), Fk));
  m_arrOutput.Add(SheetFormat("     Cs  =   As x fy  = %9.1f %s,  Cs' =   Asf x fy  = %9.1f %s\n", U.Fk(m_dT0), Fk,
                              U.Fk(m_dCs0), Fk));
  // Arms run from the tension face: the concrete at mid-height, the tension steel at dT, the
  // compression steel at Heff - dC. With Heff = 40, both covers 5, Cc = 160000 and 20000 for each
  // steel force, Xp = (3200000 + 100000 + 700000) / 200000 = 20, the middle, as expected for
  // symmetric steel.
  m_arrOutput.Add(SheetFormat("     Xp  =  (%.1f x %.2f + %.1f x %.3f + %.1f x %.3f) / %.1f\n", U.Fk(m_dCc0),
                              U.L(Heff / 2), U.Fk(m_dT0), U.L(dT), U.Fk(m_dCs0), U.L(Heff - dC),
                              U.Fk(m_dCc0 + m_dT0 + m_dCs0)));
  m_arrOutput.Add(SheetFormat("         =  %.3f %s\n\n", U.L(m_dXp), U.l()));
  m_arrOutput.Add("  - 평형상태 계산\n");
  m_arrOutput.Add(SheetFormat("     cb  =  %.0f / (%.0f + fy) x d  = %.3f %s,   ab = k1 x cb = %.3f %s\n", U.S(E3),
                              U.S(E3), U.L(cb), U.l(), U.L(ab), U.l()));
  m_arrOutput.Add(SheetFormat("     fs' =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)         = %9.3f %s\n", U.S(E3), U.L(cb),
                              U.L(dC), U.L(cb), U.S(fsC), U.s()));
  m_arrOutput.Add(SheetFormat("     Cc  =  0.85 x %4.1f x %7.3f x %7.3f                    = %9.3f %s\n", U.S(m_dFck),
                              U.L(ab), U.L(r.m_dB), U.F(m_dCcb), F));
  m_arrOutput.Add(
      SheetFormat("     Cs  =   As' x (fs' - 0.85 x fck)                           = %9.3f %s\n", U.F(m_dCsb), F));
  m_arrOutput.Add(
      SheetFormat("     Ts  =   As  x  fs                                          = %9.3f %s\n", U.F(m_dTb), F));
  m_arrOutput.Add(
      SheetFormat("     Pb  =  %.3f + %.3f - %.3f = %9.3f %s\n", U.F(m_dCcb), U.F(m_dCsb), U.F(m_dTb), U.F(m_dPb), F));
  // The first two terms are moments about the tension steel, where Ts has no arm and drops out.
  // The next entry subtracts Pb x (Xp - dT), which moves the result to the plastic centroid, the
  // point from which the eccentricity e is measured.
  m_arrOutput.Add(SheetFormat("     Mb  =  %.3f x (%.3f - %.3f/2) + %.3f x (%.3f - %.2f)\n", U.F(m_dCcb), U.L(d),
                              U.L(ab), U.F(m_dCsb), U.L(d), U.L(dC)));
  m_arrOutput.Add(SheetFormat("            - %.3f x (%.3f - %.3f)\n", U.F(m_dPb), U.L(m_dXp), U.L(dT)));
  m_arrOutput.Add(SheetFormat("         =  %.3f %s\n\n", U.M(m_dMb), U.m()));
  const double eb = U.L(GetValue_eb()), e = U.L(m_dEDist);
  // Equality is exact on the converted values, so the balanced wording appears just when both
  // doubles match to the last bit. The three formats must keep the same two arguments, since one
  // call serves them all.
  const char* strMode = eb < e    ? "     eb ＜ e  → 인장 파괴  (eb = Mb/Pb = %.3f %s)\n"
                        : eb == e ? "     eb ＝ e  → 평형 파괴  (eb = Mb/Pb = %.3f %s)\n"
                                  : "     eb ＞ e  → 압축 파괴  (eb = Mb/Pb = %.3f %s)\n";
  m_arrOutput.Add(SheetFormat(strMode, eb, U.l()) + "\n\n");
}

void CWall::MakeOutputUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double dT = r.GetDistTension(), dC = r.GetDistCompression();
  const double d = GetHeightEff() - dT;
  const double c = m_dC;
  const double Lc = U.L(c), Ld = U.L(d);
  const double E3 = U.S(design::kEpsCu * m_dEs);
  const char* F = U.f();

  m_arrOutput.Add(" ＊ 공칭강도 산정\n\n");
  m_arrOutput.Add("");
  m_arrOutput.Add(SheetFormat("    - 반복계산을 통해, c = %.3f %s, a = k1 x c = %.3f %s 를 사용.\n\n", Lc, U.l(),
                              U.L(m_dK1 * c), U.l()));
  // The operands swap so that the printed difference does not go negative: with d = 35, c = 20
  // gives (35 - 20)/20 with the steel in tension, and c = 40 gives (40 - 35)/40 with it in
  // compression. The sign of the stress is then carried by the Pn line.
  m_arrOutput.Add(SheetFormat("     fs  =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)         = %9.3f %s\n", E3,
                              c < d ? Ld : Lc, c < d ? Lc : Ld, Lc, U.S(m_dFs), U.s()));
  m_arrOutput.Add(SheetFormat("     fs' =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)         = %9.3f %s\n", E3, Lc, U.L(dC),
                              Lc, U.S(m_dFsC), U.s()));
  m_arrOutput.Add(SheetFormat("     Cc  =  0.85 x %4.1f x %7.3f x %7.3f                    = %9.3f %s\n", U.S(m_dFck),
                              U.L(m_dK1 * c), U.L(r.m_dB), U.F(m_dCc), F));
  m_arrOutput.Add(
      SheetFormat("     Cs  =   As' x (fs' - %.2f x fck)                           = %9.3f %s\n", 0.85, U.F(m_dCs), F));
  m_arrOutput.Add(
      SheetFormat("     Ts  =   As  x  fs                                          = %9.3f %s\n\n", U.F(m_dTs), F));
  // Ts is shown as a magnitude, so the format chooses the sign: subtracted while the steel is in
  // tension (c < d), added once the neutral axis has reached or passed it. This test must stay the
  // same as the one for fs above.
  m_arrOutput.Add(
      SheetFormat(c < d ? "     Pn  =  %.3f + %.3f - %.3f = %9.3f %s\n" : "     Pn  =  %.3f + %.3f + %.3f = %9.3f %s\n",
                  U.F(m_dCc), U.F(m_dCs), U.F(m_dTs), U.F(m_dPn), F));
  m_arrOutput.Add(SheetFormat("     Mn' =  %.3f x (%.3f - %.3f/2) + %.3f x (%.3f - %.2f)\n", U.F(m_dCc), Ld,
                              U.L(m_dK1 * c), U.F(m_dCs), Ld, U.L(dC)));
  m_arrOutput.Add(SheetFormat("         =  %.3f %s\n\n", U.M(m_dMnT), U.m()));
  // The search stops at its tolerance or after its last iteration; the line
  // says which.
  const double eT = m_dEDist + m_dXp - dT;
  // Mn' is taken about the tension steel, so the eccentricity it is compared with is measured from
  // there as well: e = 50, Xp = 20 and dT = 5 give e' = 65.
  const double dRatio = design::Quotient(m_dMnT, m_dPn);
  // The tolerance is tested in cm before any conversion, so the verdict does not depend on the
  // unit system; an SI sheet prints the same limit as 0.0100 mm. A zero Pn counts as not met,
  // whatever the quotient gives.
  const BOOL bMet = m_dPn != 0 && std::fabs(eT - dRatio) <= 0.001;
  const CString strLine =
      SheetFormat(bMet ? "     - 편심오차 = │e' - Mn'/Pn│ = %.4f ＜ %.4f    (e' = e + Xp - dc = %.3f %s)\n"
                       : "     - 편심오차 = │e' - Mn'/Pn│ = %.4f ＞ %.4f  ∴ 허용오차 불만족    "
                         "(e' = e + Xp - dc = %.3f %s)\n",
                  std::fabs(U.L(eT) - U.L(dRatio)), U.L(0.001), U.L(eT), U.l());
  // The shear check starts on a page of its own.
  m_arrOutput.Add(strLine + (r.m_dVu > 0 ? "\n\n\f" : "\n\n"));
}

void CWall::MakeOutputCheckPM() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  // The lower of the two strengths goes into the axial check: a nominal 500 with a maximum of 450
  // is checked as 450.
  const double PnUse = std::min(m_dPn, m_dPnMax);
  m_arrOutput.Add(" ＊ 축방향력 및 휨에대한 검토\n\n");
  m_arrOutput.Add(SheetFormat("    (max)Pn = 0.80 x {0.85 fck*(Ag-Ast) + fy*Ast}  = %8.3f %s", U.F(m_dPnMax), U.f()) +
                  SheetFormat(m_dPnMax >= m_dPn ? "  ≥  Pn = %8.3f %s\n" : "  ＜  Pn = %8.3f %s\n", U.F(m_dPn), U.f()));
  older_sheet::AppendSmallAxialPhi(m_arrOutput, U, r.m_nDesignCode, m_bPhiSmallAxial, m_pFactor->m_dPiC,
                                   m_pFactor->m_dPiF, m_dPb, m_dFck, GetAreaGross(), PnUse, m_dPhi);
  older_sheet::AppendAxialCheck(m_arrOutput, U, m_dPhi, PnUse, r.m_dPu);
  const double phiMn = U.Mt(GetValuePiMn());
  const double Mu = U.Mt(r.m_dMu);
  // The eccentricity is in cm, so the factor 0.01 turns force times distance into tonf·m or kN·m:
  // 200 tonf at 30 cm gives 60 tonf·m.
  const BOOL bOk = U.Ft(GetValuePiPn()) * m_dEDist * 0.01 >= Mu;
  m_arrOutput.Add(SheetFormat("       ΦMn = ΦPn x %8.3f = %8.3f %s", m_dEDist * 0.01, phiMn, U.m()) +
                  SheetFormat(bOk ? " ≥  Mu = %8.3f %s ∴  O.K\n\n\n" : " ＜  Mu = %8.3f %s ∴  N.G\n\n\n", Mu, U.m()));
}

// The concrete alone is tried first, then the steel needed and provided, the Vs limit, the spacing
// and the total strength; the minimum-steel text comes last. All comparisons are made in tonf and
// cm as stored, and conversion happens only in the printed figures.
void CWall::MakeOutputShear() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const char *F = U.f(), *L = U.l();
  const double ds = GetDepthShear(), s = r.m_dCtcStirrup;
  const double Vu = r.m_dVu, phiVc = GetValuePiVc();
  m_arrOutput.Add(SheetFormat(" ＊ 전단에 대한 검토 (d = %.2f %s)\n\n", U.L(ds), L));
  m_arrOutput.Add(SheetFormat(r.IsSI()
                                  ? "      ΦVc = %.2f x 1/6 x (1 + 1/14 Pu/Ag) x √%.1f x %.2f x %.2f = %.3f %s\n"
                                  : "      ΦVc = %.2f x 0.53 x (1 + 0.0071 Pu/Ag) x √%.1f x %.2f x %.2f = %.3f %s\n",
                              m_dPhiV, U.S(m_dFck), U.L(r.m_dB), U.L(ds), U.Ft(phiVc), F));
  // Enough concrete strength ends the section, but minimum steel can still be required when that
  // check is switched on. With ΦVc = 10, a Vu of 8 exceeds half of it and asks for the minimum,
  // while a Vu of 4 does not.
  if (phiVc >= Vu) {
    if (r.m_bCheckMinShear)
      MakeOutputShearUsedMinAv();
    else
      m_arrOutput.Add(SheetFormat("           ≥ Vu (= %.3f %s) , 전단보강 불필요.\n", U.Ft(Vu), F));
    return;
  }
  m_arrOutput.Add(SheetFormat("          ＜  Vu (= %.3f %s) , 전단보강 필요.\n\n", U.Ft(Vu), F));
  // Without a spacing the area needed is given per unit of spacing; a wall
  // without shear bars says so and fails (Vs = 0), with no spacing verdict.
  const BOOL bBars = m_dAvUse != 0;
  // The required area is proportional to the spacing, so with s = 0 the formula would print a need
  // of zero; the other branch avoids that by printing the area per unit length.
  if (s > 0) {
    m_arrOutput.Add(SheetFormat("      Req Av =  (%.3f - %.3f) x %.2f / (%.1f x %.2f x Φ) = %.3f %s\n", U.Ft(Vu),
                                U.Ft(phiVc), U.L(s), U.S(m_dFy), U.L(ds), U.A(m_dAvReq), U.a()));
  } else {
    // The factor 1000 turns tonf into kgf to match fy. A shortfall of 12 tonf with Φ = 0.8, fy =
    // 4000 and ds = 30 gives 12000 / 96000 = 0.125 cm²/cm.
    const double dAvPerCm = (Vu - phiVc) * 1000 / (m_dPhiV * m_dFy * ds);  // cm²/cm
    // Area and length are converted separately, so the ratio follows the units: 0.125 cm²/cm is
    // printed in SI as 12.5 mm² over 10 mm, that is 1.25 mm²/mm.
    m_arrOutput.Add(SheetFormat("      Req Av/s =  (%.3f - %.3f) / (%.1f x %.2f x Φ) = %.3f %s/%s\n", U.Ft(Vu),
                                U.Ft(phiVc), U.S(m_dFy), U.L(ds), U.A(dAvPerCm) / U.L(1.0), U.a(), L));
  }
  if (bBars) {
    m_arrOutput.Add(SheetFormat("      Use Av =  %.3f%s (%c%.0f-%.1f EA, C.T.C %.0f %s)\n", U.A(m_dAvUse),
                                r.IsSI() ? "mm²" : "㎠", m_cBarMark, r.m_dDiaStirrup, r.m_dEaStirrup, U.L(s), L));
    m_arrOutput.Add(SheetFormat("          Vs =  %.3f x %.1f x %.2f / %.2f = %.3f %s\n\n", U.A(m_dAvUse), U.S(m_dFy),
                                U.L(ds), U.L(s), U.Ft(m_dVs), F));
  } else {
    m_arrOutput.Add("      Use Av =  전단철근 없음   ∴ N.G\n");
    m_arrOutput.Add(SheetFormat("          Vs =  %.3f %s\n\n", U.Ft(m_dVs), F));
  }
  // The coefficient in the text follows the unit system, but the verdict compares the stored tonf
  // values, and equality passes.
  m_arrOutput.Add(
      SheetFormat(r.IsSI() ? "      Vs Max =  2 x √%.1f / 3 x %6.2f x %6.2f = %7.3f %s"
                           : "      Vs Max =  2.12 x √%.1f x %6.2f x %6.2f = %7.3f %s",
                  U.S(m_dFck), U.L(r.m_dB), U.L(ds), U.Ft(m_dVsMax), F) +
      SheetFormat(m_dVs <= m_dVsMax ? "  ≥ %7.3f %s    ∴ O.K\n" : "  ＜ %7.3f %s    ∴ N.G\n", U.Ft(m_dVs), F));
  // The spacing verdict needs both the switch and actual bars; without bars the spacing has
  // nothing to refer to and the missing steel has been reported above.
  if (r.m_bCheckStirrupSpacing == 1 && bBars) {
    const BOOL bOk = s <= m_dSMax;
    // m_bHalfSMax selects the stricter pair of limits, d/4 with 30 cm in place of d/2 with 60 cm.
    // The four formats take the same arguments in the same order, ending with the verdict text, so
    // a change to one must be made to all.
    const char* strFormat = bOk ? (m_bHalfSMax ? "           s =   %6.3f ≤ %6.3f (d/4, %.0f %s 콘.설 7.3.4)%s"
                                               : "           s =   %6.3f ≤ %6.3f (d/2, %.0f %s 콘.설 7.3.4)%s")
                                : (m_bHalfSMax ? "           s =   %6.3f ＞ %6.3f (d/4, %.0f %s 콘.설 7.3.4)%s"
                                               : "           s =   %6.3f ＞ %6.3f (d/2, %.0f %s 콘.설 7.3.4)%s");
    m_arrOutput.Add(SheetFormat(strFormat, U.L(s), U.L(m_dSMax), U.L(m_bHalfSMax ? 30.0 : 60.0), L,
                                bOk ? "                   ∴ O.K\n" : "                  ∴ N.G\n"));
  }
  const double phiVn = GetValuePiVn();
  // The factor applies to the sum of concrete and steel: 0.8 x (10 + 15) = 20, which passes for a
  // Vu of 20 or less.
  m_arrOutput.Add(SheetFormat("        ΦVn =  %.2f x (%7.3f + %7.3f)      = %8.3f %s", m_dPhiV, U.Ft(m_dVc),
                              U.Ft(m_dVs), U.Ft(phiVn), F) +
                  SheetFormat(phiVn >= Vu ? " ≥ %8.3f %s   ∴ O.K\n" : " ＜ %8.3f %s   ∴ N.G\n", U.Ft(Vu), F));
  if (r.m_bCheckMinShear) MakeOutputShearUsedMinAv();
}

void CWall::MakeOutputShearUsedMinAv() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const char* F = U.f();
  const double Vu = r.m_dVu;
  // Half the factored concrete strength is the threshold below which no shear steel is asked for.
  // This text may follow either the early exit or the full shear check, so it repeats the
  // comparison with Vu itself.
  if (GetValuePiVc() / 2 >= Vu) {
    m_arrOutput.Add(SheetFormat("      ΦVc/2 ≥ Vu (= %.3f %s) , 전단보강 불필요.\n\n", U.Ft(Vu), F));
    return;
  }
  m_arrOutput.Add(SheetFormat("      ΦVc/2 ＜ Vu (= %.3f %s) , 최소 전단철근 보강.\n\n", U.Ft(Vu), F));
  // The coefficient is a stress, 3.5 in kgf/cm² or 0.35 in MPa, and has to match the units of the
  // printed b, s and fy.
  const double dCoefficient = r.m_nTypeUnit == UNIT_SI ? 0.35 : 3.5;
  if (r.m_dCtcStirrup > 0) {
    m_arrOutput.Add(SheetFormat("       Av_req = %.2f x %.2f x %.2f / %.0f = %.3f %s\n", dCoefficient, U.L(r.m_dB),
                                U.L(r.m_dCtcStirrup), U.S(m_dFy), U.A(m_dAvMin), U.a()));
  } else {
    // Without a spacing the minimum is given per unit of spacing.
    m_arrOutput.Add(SheetFormat("       Av_req/s = %.2f x %.2f / %.0f = %.3f %s/%s\n", dCoefficient, U.L(r.m_dB),
                                U.S(m_dFy), U.A(3.5 * r.m_dB / m_dFy) / U.L(1.0), U.a(), U.l()));
  }
  if (m_dAvUse == 0) {
    m_arrOutput.Add("       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n");
    return;
  }
  const BOOL bOk = m_dAvUse >= m_dAvMin && m_dAvUse > 0;
  m_arrOutput.Add(SheetFormat(bOk ? "       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ O.K\n"
                                  : "       Av_use = %c%.0f - %.1f EA = %.3f %s   ∴ 최소 전단철근 부족\n",
                              m_cBarMark, r.m_dDiaStirrup, r.m_dEaStirrup, U.A(m_dAvUse), U.a()));
}

// Values in cm, tonf and tonf·m whatever the unit system.
void CWall::SummaryOutWall(CStdioFile* pFile) {
  const CConcData& r = *m_pConcData;
  if (!m_recordCheck.IsAccepted()) {
    AddRefusal("\n");
    // Without a file the lines simply stay in the buffer, which is how MakeOutputXlsSummary
    // collects them.
    if (pFile) sheet::WriteAll(pFile, m_arrOutput);
    return;
  }
  const char m = m_cBarMark;
  const double phiMn = GetValuePiMn(), phiVn = GetValuePiVn(), phiPn = GetValuePiPn();
  using older_sheet::SummaryRatio;
  using older_sheet::SummaryVerdict;
  // The first line pairs each design strength with its verdict; the second puts the matching load
  // and ratio under it. The order is moment, shear, axial force in both, so the two formats must
  // change together.
  m_arrOutput.Add(SheetFormat("  B = %7.2f cm    %s   %s     %8.3f  %s     %8.3f  %s    %8.3f  %s\n", r.m_dB,
                              BarText(m, r.m_dDiaT[0], r.m_dEaT[0]).GetString(),
                              BarText(m, r.m_dDiaC[0], r.m_dEaC[0]).GetString(), phiMn, SummaryVerdict(phiMn, r.m_dMu),
                              phiVn, SummaryVerdict(phiVn, r.m_dVu), phiPn, SummaryVerdict(phiPn, r.m_dPu)));

  // Line 2 shows the second set of layer 1 ("*"), or else layer 2 of a side
  // whose other side has none there (then the later lines start at slot 3).
  int k0 = 2;
  auto line2 = [&](const double* dia, const double* ea, const double* diaO, const double* eaO) {
    if (dia[1] != 0 && ea[1] != 0) return BarText(m, dia[1], ea[1]) + "*";
    if (dia[2] != 0 && ea[2] != 0 && diaO[2] == 0 && eaO[2] == 0) {
      k0 = 3;
      return BarText(m, dia[2], ea[2]) + " ";
    }
    // The blank is as wide as a two-digit bar text plus its mark, which keeps the strength columns
    // aligned.
    return CString("           ");
  };
  const CString A = line2(r.m_dDiaT, r.m_dEaT, r.m_dDiaC, r.m_dEaC);
  const CString B = line2(r.m_dDiaC, r.m_dEaC, r.m_dDiaT, r.m_dEaT);
  m_arrOutput.Add(SheetFormat("  H = %7.2f cm    %s  %s    %8.3f  %s    %8.3f  %s   %8.3f  %s\n", GetHeightEff(),
                              A.GetString(), B.GetString(), r.m_dMu, SummaryRatio(phiMn, r.m_dMu).GetString(), r.m_dVu,
                              SummaryRatio(phiVn, r.m_dVu).GetString(), r.m_dPu,
                              SummaryRatio(phiPn, r.m_dPu).GetString()));
  // Each remaining slot gets one line when either side has bars there; a side without them gets a
  // short blank.
  for (int k = k0; k <= 5; ++k) {
    if (r.m_dDiaT[k] == 0 && r.m_dDiaC[k] == 0) continue;
    CString a = r.m_dDiaT[k] != 0 ? BarText(m, r.m_dDiaT[k], r.m_dEaT[k]) : CString("   ");
    CString b = r.m_dDiaC[k] != 0 ? BarText(m, r.m_dDiaC[k], r.m_dEaC[k]) : CString("   ");
    if (k % 2 == 1) {
      if (r.m_dDiaT[k] != 0) a += "*";
      if (r.m_dDiaC[k] != 0) b += "*";
    }
    m_arrOutput.Add(SheetFormat("                    %s   %s", a.GetString(), b.GetString()) + "\n");
  }
  if (pFile) sheet::WriteAll(pFile, m_arrOutput);
}

// The section table is handed over as one callback that writes cells and the remaining sections as
// another that fills the text buffer, because the table needs its own columns.
long CWall::MakeOutputXls(CXLControl* pXL, long nRow, long nCol) {
  const long row = older_sheet::WriteWorksheet(
      pXL, m_arrOutput, m_recordCheck, nRow, nCol, kSectionRows,
      [this](CXLControl* p, long r, long c) { return MakeOutputXlsSectionInfo(p, r, c); },
      [this] { MakeOutputSections(); });
  return row + 1;
}

void CWall::MakeOutputXlsSummary(CXLControl* pXL) {
  // The null file makes the summary fill the buffer without writing it; the rows are then placed
  // from row 0, column 0 of the sheet.
  SummaryOutWall(NULL);
  sheet::WriteRows(pXL, m_arrOutput, 0, 0, kSectionRows);
}

long CWall::MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const CString strMaterial =
      SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f, Φf=%.2f, Φv=%.2f", U.S(m_dFck), U.s(), U.S(m_dFy), U.s(),
                  m_dK1, m_pFactor->m_dPiC, m_pFactor->m_dPiF, m_pFactor->m_dPiV);
  const BOOL bSI = r.IsSI();
  // Captions and values are matched by position, so a column added or moved here needs the same
  // change in the values below and in the count of 7 passed with them.
  const CString captions[7] = {bSI ? "B(mm)" : "B (cm)",        bSI ? "H(mm)" : "H (cm)",
                               bSI ? "d(mm)" : "d (cm)",        bSI ? "Pu(kN)" : "Pu(tonf)",
                               bSI ? "Mu(kN.m)" : "Mu(tonf.m)", bSI ? "Vu(kN)" : "Vu(tonf)",
                               bSI ? "e(mm)" : "e(cm)"};
  const double Heff = GetHeightEff();
  // As in the text table, H and d are based on the effective height, and each value is converted
  // to the unit named in its caption.
  const double values[7] = {U.L(r.m_dB),   U.L(Heff),    U.L(Heff - r.GetDistTension()), U.Ft(r.m_dPu), U.Mt(r.m_dMu),
                            U.Ft(r.m_dVu), U.L(m_dEDist)};
  return older_sheet::WriteSectionTable(pXL, nRow, nCol, strMaterial, captions, values, 7, TRUE);
}
