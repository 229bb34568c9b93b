// CCirColumn: calculation sheet, summary and worksheet. Entries end in
// their own "\n"; the buffer is never emptied (every output appends and
// then writes it whole). Every value is converted once, when printed.
#include <cmath>

#include "column/CirColumn.h"
#include "column/LongColumn.h"
#include "column/OlderSheetInternal.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLControl.h"
#include "sheet/SheetLines.h"
#include "sheet/WorksheetRows.h"
#include "util/MathConstants.h"
#include "util/SheetFormat.h"

using older_sheet::CDisplayUnits;

namespace {

// Worksheet rows of an entry that ends a table or a section ("\n\n\n").
const long kSectionRows = 2;

// A first moment (cm³) as printed: mm³ under SI.
double FirstMoment(const CConcData& r, double cm3) { return r.IsSI() ? cm3 * 1000 : cm3; }
// Tests the same flag as FirstMoment, so number and label have to change together: 2.5 cm³ prints
// as 2500 mm³ under SI.
const char* FirstMomentLabel(const CConcData& r) { return r.IsSI() ? "mm³" : "cm³"; }

}  // namespace

// The numeric body of the sheet, shared by the text file and the worksheet so that both show the
// same sections in the same order. The base class's axial force and moment check takes the
// circle's gross area as an argument, because that area depends on the shape.
void CCirColumn::MakeOutputSections() {
  MakeOutputRebarCheck();
  MakeOutputBalanceLoad();
  MakeOutputUltimateLoad();
  MakeOutputText_CalculatePI();
  MakeOutputCheckPM(GetAreaGross());
}

void CCirColumn::MakeOutputColumn(CStdioFile* pFile) {
  if (MakeOutputOpening()) MakeOutputSections();
  sheet::WriteAll(pFile, m_arrOutput);
  // The page end goes straight to the file and not into m_arrOutput, so a later output of the same
  // object does not repeat it. Unlike in SummaryOutColumn, pFile must not be null here.
  pFile->WriteString("\n\f\n");
}

void CCirColumn::MakeOutputRebarCheck() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double rho = GetRebarRate();
  const double As = r.GetUsedAreaTension();
  m_arrOutput.Add(" ＊ 철근비 검토\n\n");
  if (r.m_dDiaT[2] == 0) {
    m_arrOutput.Add(SheetFormat("    Ast = %7.3f %s ,  Puse = %.5f\n", U.A(As), U.a(), rho));
  } else {
    m_arrOutput.Add(SheetFormat("    Ast = %7.3f %s (%c%.0f - %.0fEA),  Puse = %.5f\n", U.A(As), U.a(), m_cBarMark,
                                r.m_dDiaT[0], r.m_dEaT[0], rho));
  }
  // Bars are listed up to the first slot without a diameter or a count, so slots have to be filled
  // from index 0 without gaps to appear here.
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT[i] == 0 || r.m_dEaT[i] == 0) break;
    m_arrOutput.Add(SheetFormat("     - %d단 : %c%2.0f - %.0fEA (As=%8.3f %s),  d%d = %.3f\n", i + 1, m_cBarMark,
                                r.m_dDiaT[i], r.m_dEaT[i], U.A(r.GetAreaRebar(r.m_dDiaT[i], r.m_dEaT[i])), U.a(), i + 1,
                                U.L(r.m_dDistT[i])));
  }
  CString strVerdict;
  // The verdict follows GetRebarRateCheck, not the printed figures: these are rounded to three
  // places, so 0.0802 against a limit of 0.08 shows 0.080 on both sides and still reads as
  // exceeded.
  switch (GetRebarRateCheck()) {
    case 0:
      strVerdict = SheetFormat("    ρuse (= %.3f) ＞ ρmax (= %.3f) → 최대철근비 초과  ∴ N.G\n", rho, m_dPmax);
      break;
    case -1:
      strVerdict = SheetFormat("    ρuse (= %.3f) ＜ ρmin (= %.3f) → 최소철근비 미달  ∴ N.G\n", rho, m_dPmin);
      break;
    default:
      strVerdict = SheetFormat("    ρmin (= %.3f) ≤ ρuse (= %.3f) ≤ ρmax (= %.3f)  ∴ O.K\n", m_dPmin, rho, m_dPmax);
      break;
  }
  AddRebarRateVerdict(strVerdict);
}

// The segment's geometry is worked out again here from cb, because m_dAlpha, m_dAc and m_dQc
// belong to the nominal strength's depth; the forces and Mb are the stored balanced results.
void CCirColumn::MakeOutputBalanceLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const double D = r.m_dH;
  const double cb = GetDistBalanced(), a = m_dK1 * cb;
  const double alpha = Calc_Alpha(D, a);
  const double Ac = Calc_A(D, alpha), Qc = Calc_Q(D, alpha);
  // The ultimate concrete strain times Es, in the displayed stress unit, is the number in the
  // printed cb formula. With a strain of 0.003 and Es = 2,000,000 kgf/cm² it is 6000, and fy =
  // 4000 then gives cb = 0.6·d.
  const double E3 = U.S(design::kEpsCu * m_dEs);
  const char* F = U.f();

  m_arrOutput.Add(" ＊ 평형하중 산정\n\n");
  m_arrOutput.Add(SheetFormat("     cb  =  %.0f / (%.0f + fy) x d  = %7.3f %s,    ab = k1 x cb = %7.3f %s\n", E3, E3,
                              U.L(cb), U.l(), U.L(a), U.l()));
  // By the printed formulas, D = 60 cm and a = 15 cm give cos α = (30 - 15) / 30 = 0.5, so α =
  // 1.047 rad (60도), Ac ≈ 552.8 cm², Qc ≈ 11691 cm³ and Xc ≈ 21.15 cm.
  m_arrOutput.Add(SheetFormat("     α  =  acos{(D/2 - a) / (D/2)} = %4.3f rad (%.2f도)\n", alpha, alpha * kDegPerRad));
  m_arrOutput.Add(SheetFormat("     Ac  =  D² x (α - sinα*cosα) / 4          = %12.3f %s\n", U.A(Ac), U.a()));
  m_arrOutput.Add(SheetFormat("     Qc  =  D³ x sinα³ / 12                    = %12.3f %s\n", FirstMoment(r, Qc),
                              FirstMomentLabel(r)));
  m_arrOutput.Add(SheetFormat("     Xc  =  Qc / Ac = %12.3f / %9.3f    = %12.3f %s\n", FirstMoment(r, Qc), U.A(Ac),
                              U.L(design::Quotient(Qc, Ac)), U.l()));
  m_arrOutput.Add(SheetFormat("     Cc  =  %.2fx%.1fx%.3f = %.3f %s, ∑Csi = %.3f %s, ∑Tsi = %.3f %s\n", 0.85,
                              U.S(m_dFck), U.A(Ac), U.F(m_dCcb), F, U.F(m_dCsb), F, U.F(m_dTb), F));
  m_arrOutput.Add(SheetFormat("     Pb  =  %8.3f + %8.3f - %8.3f        = %9.3f %s\n", U.F(m_dCcb), U.F(m_dCsb),
                              U.F(m_dTb), U.F(m_dPb), F));
  m_arrOutput.Add(SheetFormat("     Mb  =   Cc x Xc + ∑(Csi*di) + ∑(Tsi*di)    = %9.3f %s\n\n", U.M(m_dMb), U.m()));
  const double eb = GetValue_eb();
  // A design eccentricity beyond the balanced one means tension failure: e = 25 cm against eb = 20
  // cm takes the first text. The unrounded values in cm are compared, and the middle text needs an
  // exact match. The three formats share one argument list, so eb must come before e in each.
  const char* strMode = eb < m_dEDist    ? "     eb ＜ e  → 인장 파괴  (eb = Mb/Pb = %.3f, e = Mu/Pu = %.3f)\n"
                        : eb == m_dEDist ? "     eb ＝ e  → 평형 파괴  (eb = Mb/Pb = %.3f, e = Mu/Pu = %.3f)\n"
                                         : "     eb ＞ e  → 압축 파괴  (eb = Mb/Pb = %.3f, e = Mu/Pu = %.3f)\n";
  // A slender column's magnification follows on a page of its own.
  const CLongColumn slender(m_pConcData, m_pFactor);
  m_arrOutput.Add(SheetFormat(strMode, U.L(eb), U.L(m_dEDist)) + (slender.IsLongColumn() ? "\f\n" : "\n\n"));
}

// Prints the state the strength search left in the members; nothing is solved again here.
void CCirColumn::MakeOutputUltimateLoad() {
  const CConcData& r = *m_pConcData;
  const CDisplayUnits U(r);
  const char* F = U.f();
  const double Lc = U.L(m_dC);
  m_arrOutput.Add(" ＊ 공칭강도 산정\n\n");
  m_arrOutput.Add(SheetFormat("    - 반복계산을 통해, c = %.3f %s, a = k1 x c = %.3f %s 를 사용.\n\n", Lc, U.l(),
                              Lc * m_dK1, U.l()));
  m_arrOutput.Add(SheetFormat("     α  =  %4.3f rad (%.2f도), Ac = %.3f %s, Qc = %.3f %s, Xc = %.3f %s\n", m_dAlpha,
                              m_dAlpha * kDegPerRad, U.A(m_dAc), U.a(), FirstMoment(r, m_dQc), FirstMomentLabel(r),
                              U.L(m_dXc), U.l()));
  m_arrOutput.Add(SheetFormat("     Cc  =  %.2fx%.1fx%.3f = %.3f %s, ∑Csi = %.3f %s, ∑Tsi = %.3f %s\n\n", 0.85,
                              U.S(m_dFck), U.A(m_dAc), U.F(m_dCc), F, U.F(m_dCs), F, U.F(m_dTs), F));
  m_arrOutput.Add(SheetFormat("     Pn  =  %8.3f + %8.3f - %8.3f      = %9.3f %s\n", U.F(m_dCc), U.F(m_dCs), U.F(m_dTs),
                              U.F(m_dPn), F));
  m_arrOutput.Add(SheetFormat("     Mn  =   Cc x Xc + ∑(Csi*di) + ∑(Tsi*di)  = %9.3f %s\n\n", U.M(m_dMn), U.m()));
  // The search stops at its tolerance or after its last iteration; the line
  // says which.
  const double dRatio = design::Quotient(m_dMn, m_dPn);
  // Judged in cm before conversion: e = 12.5 against Mn/Pn = 12.4995 differs by 0.0005 and passes.
  // A Pn of zero or less counts as not met whatever the difference.
  const BOOL bMet = m_dPn > 0 && std::fabs(m_dEDist - dRatio) <= 0.001;
  m_arrOutput.Add(SheetFormat(bMet ? "     - 편심오차 = │e - Mn/Pn(=%.3f)│ = %.4f ＜ %.4f  ∴ 허용오차 만족\n"
                                   : "     - 편심오차 = │e - Mn/Pn(=%.3f)│ = %.4f ＞ %.4f  ∴ 허용오차 불만족\n",
                              U.L(dRatio), std::fabs(U.L(m_dEDist) - U.L(dRatio)), U.L(0.001)) +
                  "\n\n");
}

// Values in cm, tonf and tonf·m whatever the unit system.
void CCirColumn::SummaryOutColumn(CStdioFile* pFile) {
  const CConcData& r = *m_pConcData;
  if (!m_recordCheck.IsAccepted()) {
    AddRefusal("\n");
  } else {
    const double phiPn = GetValuePiPn(), phiMn = GetValuePiMn();
    // The moment to be carried is the magnified one: Mu = 10 tonf·m with δs = 1.2 is judged and
    // printed as 12.
    const double Mu = r.m_dMu * m_dDeltaS;
    m_arrOutput.Add(
        SheetFormat("  B = %7.2f cm    %c%.0f-%4.1fEA                  %8.3f  %s                      %8.3f  %s\n",
                    r.m_dB, m_cBarMark, r.m_dDiaT[0], r.m_dEaT[0], phiMn, older_sheet::SummaryVerdict(phiMn, Mu), phiPn,
                    older_sheet::SummaryVerdict(phiPn, r.m_dPu)));
    const CString rM = older_sheet::SummaryRatio(phiMn, Mu), rP = older_sheet::SummaryRatio(phiPn, r.m_dPu);
    // This row is printed with or without second-slot bars, because it also carries Mu, Pu and
    // both ratios, which belong under the strengths of the row above.
    if (r.m_dDiaT[1] != 0 && r.m_dEaT[1] != 0) {
      m_arrOutput.Add(
          SheetFormat("  H = %7.2f cm    %c%.0f-%4.1fEA                  %8.3f  %s                     %8.3f  %s\n",
                      r.m_dH, m_cBarMark, r.m_dDiaT[1], r.m_dEaT[1], Mu, rM.GetString(), r.m_dPu, rP.GetString()));
    } else {
      m_arrOutput.Add(
          SheetFormat("  H = %7.2f cm                                 %8.3f  %s                     %8.3f  %s\n",
                      r.m_dH, Mu, rM.GetString(), r.m_dPu, rP.GetString()));
    }
    if (r.m_dDiaT[2] != 0 && r.m_dEaT[2] != 0)
      m_arrOutput.Add(SheetFormat("                    %c%.0f-%4.1fEA\n", m_cBarMark, r.m_dDiaT[2], r.m_dEaT[2]));
  }
  // With a null pFile the lines just stay in the buffer; MakeOutputXlsSummary relies on this.
  if (pFile) sheet::WriteAll(pFile, m_arrOutput);
}

long CCirColumn::MakeOutputXls(CXLControl* pXL, long nRow, long nCol) {
  const long row = older_sheet::WriteWorksheet(
      pXL, m_arrOutput, m_recordCheck, nRow, nCol, kSectionRows,
      [this](CXLControl* p, long r, long c) { return MakeOutputSectionInfo(p, r, c); },
      [this] { MakeOutputSections(); });
  return row;
}

void CCirColumn::MakeOutputXlsSummary(CXLControl* pXL) {
  SummaryOutColumn(NULL);
  sheet::WriteRows(pXL, m_arrOutput, 0, 0, kSectionRows);
}

long CCirColumn::MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const double D = m_pConcData->m_dH;
  const char* const names[3] = {"D", "dc", "d"};
  // Paired by index with the names above. The effective depth is the diameter less the tension
  // bars' distance: D = 60 and dc = 6 give d = 54.
  const double lengths[3] = {D, m_dDistBar, D - m_dDistBar};
  return MakeOutputSectionTable(pXL, nRow, nCol, names, lengths, TRUE);
}
