// CRectColumn: calculation sheet, summary and worksheet. Entries end in
// their own "\n"; the buffer is never emptied (every output appends and
// then writes it whole). Every value is converted once, when printed.
#include <cmath>

#include "column/Epsillon.h"
#include "column/OlderCheckInternal.h"
#include "column/OlderSheetInternal.h"
#include "column/RectColumn.h"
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
const long kSectionRows = 2;

// "H22- 3.0EA" of one bar slot.
CString BarText(char cMark, double dia, double ea) { return SheetFormat("%c%.0f-%4.1fEA", cMark, dia, ea); }

}  // namespace

// Sets the section order for both the text sheet and the worksheet. Each call only appends to
// m_arrOutput; writing is left to the caller. The sections print stored results, so the callers
// come here only after MakeOutputOpening succeeds or the record is accepted.
void CRectColumn::MakeOutputSections() {
  MakeOutputRebarCheck();
  MakeOutputBalancedLoad();
  MakeOutputUltimateLoad();
  MakeOutputText_CalculatePI();
  MakeOutputCheckPM(GetAreaGross());
}

// When the opening returns false no section follows, but the buffer is still written and the page
// still ends in a form feed. pFile is used unchecked here and must not be null, unlike in
// SummaryOutPost.
void CRectColumn::MakeOutputPost(CStdioFile* pFile) {
  if (MakeOutputOpening()) MakeOutputSections();
  sheet::WriteAll(pFile, m_arrOutput);
  pFile->WriteString("\n\f\n");
}

// The sheet prints As for one face but Ass for both side faces, as GetForces uses them, while ρ
// counts all bars: As = 20 and 5 per side face in a 40 x 50 cm section give 2 x (20 + 5) / 2000 =
// 0.025.
void CRectColumn::MakeOutputRebarCheck() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double rho = GetRebarRate();
  m_arrOutput.Add(" ＊ 철근비 검토\n\n");
  m_arrOutput.Add(SheetFormat("    As = As' = %7.3f %s (주철근), Ass = %7.3f %s (측면철근),  Puse = %.5f\n",
                              U.A(m_dAsMain), U.a(), 2 * U.A(m_dAsSide), U.a(), rho));
  // Stops at the first layer without tension bars, so a later layer is not listed even if it has
  // bars. CheckRecord walks the layers with the same condition to choose which distances it
  // checks; the two loops must change together.
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT[i] == 0 || r.m_dEaT[i] == 0) break;
    // The diameter alone decides whether side bars are listed, as in CheckRecord; a count of 0
    // would print as 0EA.
    if (r.m_dDiaC[i] != 0) {
      m_arrOutput.Add(SheetFormat("       - %d단 : %c%.0f - %2.0fEA (d%d=%.3f %s),  %c%.0f - %2.0fEA (d%d=%.3f %s)\n",
                                  i + 1, m_cBarMark, r.m_dDiaT[i], r.m_dEaT[i], i + 1, U.L(r.m_dDistT[i]), U.l(),
                                  m_cBarMark, r.m_dDiaC[i], r.m_dEaC[i], i + 1, U.L(r.m_dDistC[i]), U.l()));
    } else {
      m_arrOutput.Add(SheetFormat("       - %d단 : %c%.0f - %2.0fEA (d%d=%.3f %s)\n", i + 1, m_cBarMark, r.m_dDiaT[i],
                                  r.m_dEaT[i], i + 1, U.L(r.m_dDistT[i]), U.l()));
    }
  }
  CString strVerdict;
  // Strict comparisons, so a ratio equal to a limit passes. They use the unrounded ratio: 0.0804
  // fails against 0.08 although the line shows it as 0.080.
  if (rho < m_dPmin)
    strVerdict = SheetFormat("    ρuse (= %.3f) ＜ ρmin (= %.2f) → 최소철근비 미달  ∴ N.G\n", rho, m_dPmin);
  else if (rho > kRhoMax)
    strVerdict = SheetFormat("    ρuse (= %.3f) ＞ ρmax (= %.2f) → 최대철근비 초과  ∴ N.G\n", rho, kRhoMax);
  else
    strVerdict = SheetFormat("    ρmin (= %.2f) ≤ ρuse (= %.3f) ≤ ρmax (= %.2f)  ∴ O.K\n", m_dPmin, rho, kRhoMax);
  AddRebarRateVerdict(strVerdict);
}

// Forces, Pb and Mb are those CalcBalanceLoad stored; stresses and lever arms were not kept, so
// the band is run again at the same depth cb. A change to the force formulas in GetForces must be
// carried into the printed formulas here.
void CRectColumn::MakeOutputBalancedLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double d0 = GetDistTension(), d = r.m_dH - d0;
  const double cb = GetDistBalanced(), ab = m_dK1 * cb;
  CEpsillon band(m_dFy, m_dEs);
  band.SetDistMember(cb, d, d0);
  band.Calculation();
  // The stress εcu·Es in the display unit. It appears above and below the line in cb, so the unit
  // cancels there: with 6000, fy = 4000 and d = 50, cb = 6000 / 10000 x 50 = 30.
  const double E3 = U.S(design::kEpsCu * m_dEs);
  const char *L = U.l(), *S = U.s(), *F = U.f();

  m_arrOutput.Add(" ＊ 평형하중 산정\n\n");
  m_arrOutput.Add(SheetFormat("     cb  =  %.0f / (%.0f + %.0f) x d  = %.3f %s,   ab = k1 x cb = %.3f %s\n", E3, E3,
                              U.S(m_dFy), U.L(cb), L, U.L(ab), L));
  // The operands give the elastic stress at the compression bars, while the result is the band's
  // value; (≤fy) tells the reader why the two may differ.
  m_arrOutput.Add(SheetFormat("     fs' =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)           = %9.3f %s\n", E3, U.L(cb),
                              U.L(d0), U.L(cb), U.S(band.m_dFsStart), S));
  m_arrOutput.Add(SheetFormat("     Cc  =  %.2f x %4.1f x %7.3f x %7.3f                      = %9.3f %s\n", 0.85,
                              U.S(m_dFck), U.L(ab), U.L(r.m_dB), U.F(m_dCcb), F));
  m_arrOutput.Add(SheetFormat("     Cs  =   As' x (fs' - %.2f x fck)                             = %9.3f %s\n", 0.85,
                              U.F(m_dCsb), F));
  m_arrOutput.Add(SheetFormat("     Css =   Ass x %7.3f / %6.2f x (%8.3f - 0.85 x %4.1f)   = %9.3f %s\n",
                              U.L(band.GetDistCss()), U.L(d) - U.L(d0), U.S(band.m_dFsCss), U.S(m_dFck), U.F(m_dCssb),
                              F));
  m_arrOutput.Add(
      SheetFormat("     Ts  =   As  x fs                                             = %9.3f %s\n", U.F(m_dTb), F));
  m_arrOutput.Add(SheetFormat("     Tss =   Ass x %7.3f / %6.2f x %8.3f                    = %9.3f %s\n\n",
                              U.L(band.GetDistTss()), U.L(d) - U.L(d0), U.S(band.m_dFsTss), U.F(m_dTssb), F));
  // Tension terms are subtracted without a case distinction, because cb is d times a fraction
  // below 1 and the tension-face bars are always in tension here.
  m_arrOutput.Add(SheetFormat("     Pb  =  %.3f + %.3f + %.3f - %.3f - %.3f = %9.3f %s\n", U.F(m_dCcb), U.F(m_dCsb),
                              U.F(m_dCssb), U.F(m_dTb), U.F(m_dTssb), U.F(m_dPb), F));
  // The levers are taken about the tension-face bars, so Tb has none and is left out. The last
  // term, Pb x (H/2 - d'), moves the moment to the centre of the section: H = 60 and d' = 6 give a
  // lever of 24.
  m_arrOutput.Add(SheetFormat("     Mb  =  %.3f x (%.2f - %.2f/2) + %.3f x (%.2f - %.2f)\n", U.F(m_dCcb), U.L(d),
                              U.L(ab), U.F(m_dCsb), U.L(d), U.L(d0)));
  m_arrOutput.Add(SheetFormat("            + %.3f x %.3f - %.3f x %.3f - %.3f x (%.2f/2 - %.2f)\n", U.F(m_dCssb),
                              U.L(d) - U.L(band.m_dArmCss) - U.L(d0), U.F(m_dTssb), U.L(band.m_dArmTss), U.F(m_dPb),
                              U.L(r.m_dH), U.L(d0)));
  m_arrOutput.Add(SheetFormat("         =  %.3f %s\n\n", U.M(m_dMb), U.m()));
  const double eb = GetValue_eb();
  // Compares in cm with the design eccentricity, which for a slender column includes the
  // magnifier: eb = 20 against e = 30 is a tension failure. Each of the three texts is used as a
  // format and must keep exactly one %.3f.
  const char* strMode = eb < m_dEDist    ? "     eb ＜ e  → 인장 파괴  (eb = Mb/Pb = %.3f)\n\n\n"
                        : eb == m_dEDist ? "     eb ＝ e  → 평형 파괴  (eb = Mb/Pb = %.3f)\n\n\n"
                                         : "     eb ＞ e  → 압축 파괴  (eb = Mb/Pb = %.3f)\n\n\n";
  m_arrOutput.Add(SheetFormat(strMode, U.L(eb)));
}

// Prints the last state the search of CalcUltimateLoad left in the members, with the band run
// again at that depth for stresses and arms. The depth may lie on either side of d, so several
// lines have two forms.
void CRectColumn::MakeOutputUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double d0 = GetDistTension(), d = r.m_dH - d0;
  const double c = m_dC;
  CEpsillon band(m_dFy, m_dEs);
  band.SetDistMember(c, d, d0);
  band.Calculation();
  const double E3 = U.S(design::kEpsCu * m_dEs);
  const char *L = U.l(), *S = U.s(), *F = U.f();
  const double Lc = U.L(c), Ld = U.L(d), Ld0 = U.L(d0);

  m_arrOutput.Add(" ＊ 공칭강도 산정\n\n");
  m_arrOutput.Add(
      SheetFormat("    - 반복계산을 통해, c = %.3f %s, a = k1 x c = %.3f %s 를 사용.\n\n", Lc, L, Lc * m_dK1, L));
  // Once c passes d the tension-face bars are compressed by (c - d)/c.
  m_arrOutput.Add(SheetFormat("     fs  =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)           = %9.3f %s\n", E3,
                              c < d ? Ld : Lc, c < d ? Lc : Ld, Lc, U.S(band.m_dFsEnd), S));
  m_arrOutput.Add(SheetFormat("     fs' =  %.0f x (%7.3f - %7.3f) / %7.3f (≤fy)           = %9.3f %s\n", E3, Lc, Ld0,
                              Lc, U.S(band.m_dFsStart), S));
  m_arrOutput.Add(SheetFormat("     Cc  =  %.2f x %4.1f x %7.3f x %7.3f                      = %9.3f %s\n", 0.85,
                              U.S(m_dFck), Lc * m_dK1, U.L(r.m_dB), U.F(m_dCc), F));
  m_arrOutput.Add(SheetFormat("     Cs  =   As' x (fs' - %.2f x fck)                             = %9.3f %s\n", 0.85,
                              U.F(m_dCs), F));
  m_arrOutput.Add(SheetFormat("     Css =   Ass x %7.3f / %6.2f x (%8.3f - 0.85 x %4.1f)   = %9.3f %s\n",
                              U.L(band.GetDistCss()), Ld - Ld0, U.S(band.m_dFsCss), U.S(m_dFck), U.F(m_dCss), F));
  m_arrOutput.Add(
      SheetFormat("     Ts  =   As  x fs                                             = %9.3f %s\n", U.F(m_dTs), F));
  // Same case split as GetForces. With Cc = 100, Cs = 40, Css = 10, Ts = 30 and Tss = 5, a depth
  // below d gives Pn = 115; from d on, Ts is added, Tss is 0 and its line is dropped, giving 180.
  if (c < d) {
    m_arrOutput.Add(SheetFormat("     Tss =   Ass x %7.3f / %6.2f x %8.3f                    = %9.3f %s\n",
                                U.L(band.GetDistTss()), Ld - Ld0, U.S(band.m_dFsTss), U.F(m_dTss), F));
    m_arrOutput.Add(SheetFormat("     Pn  =  %.3f + %.3f + %.3f - %.3f - %.3f = %9.3f %s\n", U.F(m_dCc), U.F(m_dCs),
                                U.F(m_dCss), U.F(m_dTs), U.F(m_dTss), U.F(m_dPn), F));
  } else {
    m_arrOutput.Add(SheetFormat("     Pn  =  %.3f + %.3f + %.3f + %.3f = %9.3f %s\n", U.F(m_dCc), U.F(m_dCs),
                                U.F(m_dCss), U.F(m_dTs), U.F(m_dPn), F));
  }
  // Mn' stays about the tension-face bars, so Ts has no lever and, unlike Mb, no term moves it to
  // the centre. The eccentricity line below needs this form, since e' is measured from the same
  // bars.
  m_arrOutput.Add(SheetFormat("     Mn' =  %.3f x (%.3f - %.3f/2) + %.3f x (%.3f - %.2f)\n", U.F(m_dCc), Ld, Lc * m_dK1,
                              U.F(m_dCs), Ld, Ld0));
  if (c < d) {
    m_arrOutput.Add(SheetFormat("            + %.3f x %.3f - %.3f x %.3f\n", U.F(m_dCss),
                                Ld - U.L(band.m_dArmCss) - Ld0, U.F(m_dTss), U.L(band.m_dArmTss)));
  } else {
    m_arrOutput.Add(SheetFormat("            + %.3f x %.3f\n", U.F(m_dCss), Ld - U.L(band.m_dArmCss) - Ld0));
  }
  m_arrOutput.Add(SheetFormat("         =  %.3f %s\n\n", U.M(m_dMnT), U.m()));

  // The search stops at its tolerance or after its last iteration; the line
  // says which.
  const double E = Ld + U.L(m_dEDist) - U.L(r.m_dH) / 2;
  const double dRatio = design::Quotient(m_dMnT, m_dPn);
  // Judged in cm on unconverted values, so the display unit cannot change the verdict; the printed
  // error and the limit are converted alike. A Pn of 0 or less never counts as met, whatever the
  // ratio. For e = 20, d = 54 and H = 60, e' is 44.
  const BOOL bMet = m_dPn > 0 && std::fabs(m_dEDist + d - r.m_dH / 2 - dRatio) <= 0.001;
  const double dError = std::fabs(E - U.L(dRatio));
  // Both texts take the same three values in the same order: error, tolerance, e'.
  m_arrOutput.Add(SheetFormat(bMet ? "     - 편심오차 = │e' - Mn'/Pn│ = %.4f ＜ %.4f    (e' = e + d - H/2 = %.3f)\n"
                                   : "     - 편심오차 = │e' - Mn'/Pn│ = %.4f ＞ %.4f  ∴ 허용오차 불만족    "
                                     "(e' = e + d - H/2 = %.3f)\n",
                              dError, U.L(0.001), E) +
                  "\n\n");
}

// Values in cm, tonf and tonf·m whatever the unit system.
void CRectColumn::SummaryOutPost(CStdioFile* pFile) {
  const CConcData& r = *m_pConcData;
  // A refused record adds only its refusal line, ending in a single newline to suit the rows of a
  // summary.
  if (!m_recordCheck.IsAccepted()) {
    AddRefusal("\n");
  } else {
    const double phiPn = GetValuePiPn(), phiMn = GetValuePiMn();
    // ΦMn is found at the magnified eccentricity, so it is judged against the magnified moment: Mu
    // = 10 with δs = 1.2 asks for 12, and ΦMn = 15 then gives a ratio of 1.25.
    const double Mu = m_dDeltaS * r.m_dMu;
    // The first row holds the capacities with their verdicts, the second the demands with their
    // ratios beneath. Slot 0 is printed without a test, so absent side bars show as zeros.
    m_arrOutput.Add(SheetFormat("  B = %7.2f cm    %s   %s     %8.3f  %s                      %8.3f  %s\n", r.m_dB,
                                BarText(m_cBarMark, r.m_dDiaT[0], r.m_dEaT[0]).GetString(),
                                BarText(m_cBarMark, r.m_dDiaC[0], r.m_dEaC[0]).GetString(), phiMn,
                                older_sheet::SummaryVerdict(phiMn, Mu), phiPn,
                                older_sheet::SummaryVerdict(phiPn, r.m_dPu)));
    // The blank is as wide as a bar text with a two-digit diameter plus its space ("H22- 3.0EA "),
    // which keeps the figures to its right in their columns.
    auto slot1 = [&](double dia, double ea) {
      return dia != 0 && ea != 0 ? BarText(m_cBarMark, dia, ea) + " " : CString("           ");
    };
    m_arrOutput.Add(SheetFormat("  H = %7.2f cm    %s  %s    %8.3f  %s                     %8.3f  %s\n", r.m_dH,
                                slot1(r.m_dDiaT[1], r.m_dEaT[1]).GetString(),
                                slot1(r.m_dDiaC[1], r.m_dEaC[1]).GetString(), Mu,
                                older_sheet::SummaryRatio(phiMn, Mu).GetString(), r.m_dPu,
                                older_sheet::SummaryRatio(phiPn, r.m_dPu).GetString()));
    // The third row appears when either diameter is set, whatever the counts; without it the
    // summary has two rows and no blank line after them.
    if (r.m_dDiaT[2] != 0 || r.m_dDiaC[2] != 0) {
      auto slot2 = [&](double dia, double ea) { return dia != 0 ? BarText(m_cBarMark, dia, ea) : CString("   "); };
      m_arrOutput.Add(SheetFormat("                    %s   %s", slot2(r.m_dDiaT[2], r.m_dEaT[2]).GetString(),
                                  slot2(r.m_dDiaC[2], r.m_dEaC[2]).GetString()) +
                      "\n");
    }
  }
  // With a null file the entries are only appended, which MakeOutputXlsSummary relies on to write
  // them as cells itself.
  if (pFile) sheet::WriteAll(pFile, m_arrOutput);
}

// The section table goes straight to the worksheet and yields the row where the text starts; the
// sections fill the buffer, which is then written from that row. A refused record runs neither
// callback.
long CRectColumn::MakeOutputXls(CXLControl* pXL, long nRow, long nCol) {
  const long row = older_sheet::WriteWorksheet(
      pXL, m_arrOutput, m_recordCheck, nRow, nCol, kSectionRows,
      [this](CXLControl* p, long r, long c) { return MakeOutputSectionInfo(p, r, c); },
      [this] { MakeOutputSections(); });
  return row;
}

// Writes from the top left cell on each call, so a later call starts over the same rows, with the
// entries already in the buffer first.
void CRectColumn::MakeOutputXlsSummary(CXLControl* pXL) {
  SummaryOutPost(NULL);
  sheet::WriteRows(pXL, m_arrOutput, 0, 0, kSectionRows);
}

// names and lengths are parallel: entry i of one captions entry i of the other. The lengths are
// handed over in cm; d is the effective depth, so H = 60 with d' = 6 shows 54.
long CRectColumn::MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcData& r = *m_pConcData;
  const char* const names[3] = {"B", "H", "d"};
  const double lengths[3] = {r.m_dB, r.m_dH, r.m_dH - GetDistTension()};
  return MakeOutputSectionTable(pXL, nRow, nCol, names, lengths, FALSE);
}
