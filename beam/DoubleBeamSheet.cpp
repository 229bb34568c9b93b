// CDoubleBeam calculation sheet, worksheet and summary. The sections of
// this class print every value in kgf, cm, tonf and tonf·m with those unit
// names, whatever the record's unit system; the shear sections of the base
// follow the record's display units.
#include <cmath>

#include "beam/DoubleBeam.h"
#include "design/CodeRules.h"
#include "model/ConcData.h"
#include "platform/report/XLControl.h"
#include "sheet/SheetLines.h"
#include "util/SheetFormat.h"

using sheet::LoadSheetString;

namespace {

// One bar row of the section sketch from slots i and i + 1, with the
// right-hand text R: empty, one set, or both sets. The outermost layer
// (bAlways) shows its first set even when it is empty.
CString SketchBarRow(const double* dia, const double* ea, int i, char mark, const char* pszRight,
                     BOOL bAlways = FALSE) {
  // A layer whose first slot has no diameter prints an empty row, unless bAlways asks for its
  // zeros.
  if (dia[i] == 0 && !bAlways) return SheetFormat("    ┃                          ┃%s", pszRight);
  // One set is centred in the section. For example, ea 3, dia 22 and mark 'H' print " 3.0-H22".
  if (dia[i + 1] == 0) return SheetFormat("    ┃            %4.1f-%c%.0f      ┃%s", ea[i], mark, dia[i], pszRight);
  return SheetFormat("    ┃   %4.1f-%c%.0f,%4.1f-%c%.0f      ┃%s", ea[i], mark, dia[i], ea[i + 1], mark, dia[i + 1],
                     pszRight);
}

// SketchBarRow adds no line end, so each right-hand text has to bring its own "\n", as this one
// does.
const char kSketchPlainRight[] = "    │\n";

}  // namespace

// Both full-sheet outputs take their sections from here. The title lines allow for a null m_pData
// but the sections dereference it at once, so the acceptance test has to come before them.
void CDoubleBeam::AppendSheetSections(int bShear) {
  if (!IsAccepted()) {
    MakeOutputRefused();
    return;
  }
  MakeOutputSectionInfo();
  MakeOutputRebarRate();
  MakeOutputMomentCheck();
  if (bShear) MakeOutputShearSections();
}

// Title and sections go through m_arrOutput in order. Without a file the method stops once the
// buffer is filled; with one, a form feed ends the sheet.
void CDoubleBeam::MakeOutputDoubleBeam(CStdioFile* pFile, int bShear) {
  m_arrOutput.Add(SheetFormat("【 복철근보 : %s 】\n\n", m_pData ? m_pData->m_strTitle.GetString() : ""));
  AppendSheetSections(bShear);
  if (!pFile) return;
  WriteBuffer(pFile);
  pFile->WriteString("\n\f\n");
}

// The title is written straight to row 0 and kept out of the buffer, so the buffered sections can
// start at row 2 without repeating it.
void CDoubleBeam::MakeOutputXls(CXLControl* pXL, int bShear) {
  if (!pXL) return;
  const CString title = SheetFormat("【 복철근보 : %s 】\n\n", m_pData ? m_pData->m_strTitle.GetString() : "");
  WriteXL(pXL, 0, 0, title);
  AppendSheetSections(bShear);
  WriteBufferXL(pXL, 2, 0);
}

// Slots are drawn in pairs, (0,1), (2,3) and (4,5), one pair to a row. Lengths, loads and
// strengths are printed as stored, without conversion, because the unit names are fixed in the
// text.
void CDoubleBeam::MakeOutputSectionInfo() {
  const CConcData& r = *m_pData;
  const char mark = m_cRebarMark;
  const double dComp = r.GetDistCompression();
  const double h = GetHeight();
  const double d = GetDepth();
  CStringArray& out = m_arrOutput;
  out.Add(SheetFormat("    ├─── b =%6.2f cm ───┤\n", r.m_dB));
  out.Add("    │                          │\n");
  out.Add(SheetFormat("    ┏━━━━━━━━━━━━━┓  ─┬           fck = %.0f kgf/cm²,  fy = %.0f kgf/cm²\n", m_dFck, m_dFy));
  out.Add("    ┃  ·  ·  ·  ·  ·  ·  ·  ·  ┃    │\n");
  out.Add(SheetFormat("    ┃    As' =%8.3f cm²      ┃    │            k1 = %.2f, Φf = %.2f, Φv = %.2f\n",
                      r.GetUsedAreaCompression(), m_dK1, m_dPiF, m_dPiV));
  out.Add(SketchBarRow(r.m_dDiaC, r.m_dEaC, 0, mark, kSketchPlainRight, TRUE));
  out.Add(SketchBarRow(
      r.m_dDiaC, r.m_dEaC, 2, mark,
      SheetFormat("    │           인장피복 = %5.2f cm,  압축피복 = %5.2f cm \n", r.m_dDistT[0], r.m_dDistC[0])));
  out.Add(SketchBarRow(
      r.m_dDiaC, r.m_dEaC, 4, mark,
      SheetFormat("    │           인장중심 = %5.2f cm,  압축중심 = %5.2f cm \n", r.GetDistTension(), dComp)));
  out.Add("    ┃                          ┃    │\n");
  out.Add(SheetFormat("    ┃                          ┃ d = %6.2f cm\n", d));
  out.Add(SheetFormat("    ┃                          ┃(H = %6.2f cm)\n", h));
  out.Add("    ┃                          ┃    │\n");
  // The tension rows run 4, 2, 0, the reverse of the compression rows, so that pair 0 lies nearest
  // the concrete face on both sides of the sketch.
  out.Add(SketchBarRow(r.m_dDiaT, r.m_dEaT, 4, mark, "    │         * 설계 하중\n"));
  out.Add(SketchBarRow(r.m_dDiaT, r.m_dEaT, 2, mark, kSketchPlainRight));
  out.Add(SketchBarRow(r.m_dDiaT, r.m_dEaT, 0, mark, SheetFormat("    │         - 모멘트 = %8.3f tonf.m\n", r.m_dMu),
                       TRUE));
  out.Add(SheetFormat("    ┃    As  =%8.3f cm²      ┃    │         - 전단력 = %8.3f tonf\n", r.GetUsedAreaTension(),
                      r.m_dVu));
  out.Add("    ┃ ························ ┃  ─┴ \n");
  out.Add("    ┗━━━━━━━━━━━━━┛\n\n\n");
}

void CDoubleBeam::MakeOutputRebarRate() {
  const CConcData& r = *m_pData;
  const double dComp = r.GetDistCompression();
  const double d = GetDepth();
  // Compression steel at or below the neutral axis is not in compression, so it is ignored. With
  // the steel at 6 cm and the axis at 5.5 cm this is TRUE; equality counts as ignored too.
  const BOOL bIgnored = dComp >= m_dcDist;
  CStringArray& out = m_arrOutput;
  if (bIgnored)
    out.Add(SheetFormat("   ＊ 철근비 검토 (중립축 = %.3f cm : 압축철근 무시)\n", m_dcDist));
  else
    out.Add(SheetFormat("   ＊ 철근비 검토 (중립축 = %.3f cm)\n", m_dcDist));
  out.Add(SheetFormat("      - P    =  %8.3f / (%6.2f x %6.2f) = %7.5f\n", r.GetUsedAreaTension(), r.m_dB, d,
                      m_dRhoTension));
  out.Add(SheetFormat("      - P'   =  %8.3f / (%6.2f x %6.2f) = %7.5f\n", r.GetUsedAreaCompression(), r.m_dB, d,
                      m_dRhoComp));
  if (bIgnored) {
    out.Add(SheetFormat("      - ρb   =  0.85 x fck x K1 / fy x %.0f / (%.0f + fy) = %.5f\n", design::kEpsCu * m_dEs,
                        design::kEpsCu * m_dEs, m_dRhoBalanceDouble));
    out.Add(SheetFormat("      - ρmax =  0.75 x ρb  =  %.5f\n", m_dRhoMaxDouble));
  } else {
    // The steel term adds to the balanced ratio of the singly reinforced section: 0.02000 +
    // 0.00500 x 3000 / 4000 gives 0.02375.
    out.Add(SheetFormat("      - ρb   =  ρb + ρ' x fsc / fy  = %.5f + %.5f x %.1f / %.1f = %.5f\n", m_dRhoBalance,
                        m_dRhoComp, m_dFsc, m_dFy, m_dRhoBalanceDouble));
    // The factor 0.75 applies to the concrete part alone and the steel term is added whole: 0.75 x
    // 0.02000 + 0.00375 = 0.01875.
    out.Add(SheetFormat("      - ρmax =  0.75 x ρb + ρ' x fsc / fy    = %.5f\n", m_dRhoMaxDouble));
  }
  // Both candidates are worked out here for display, while the applied ρmin comes from the field.
  // For fy = 4000 and fck = 240 they are 0.00350 and 0.00310.
  out.Add(SheetFormat("      - ρmin : 14 / fy           = %.5f\n", 14 / m_dFy));
  out.Add(SheetFormat("                0.80 √fck / fy   = %.5f   ,   ρmin = %.5f 적용\n\n",
                      0.8 * std::sqrt(m_dFck) / m_dFy, m_dRhoMin));
  // The verdict code is an offset into the string table: code 0 loads string 4, code 1 string 5.
  // The strings must stay in the order of the codes.
  out.Add(CString("  ") + LoadSheetString(static_cast<UINT>(4 + CheckRebarRate())));
  out.Add("\n");
}

// The moment lines carry their unit: their operands are in kgf and cm, the
// results in tonf·m.
void CDoubleBeam::MakeOutputMomentCheck() {
  const CConcData& r = *m_pData;
  const double dComp = r.GetDistCompression();
  const double d = GetDepth();
  const double As = r.GetUsedAreaTension();
  const double AsC = r.GetUsedAreaCompression();
  // Depth of the stress block from the neutral axis: k1 = 0.85 and c = 12 cm give a = 10.2 cm.
  const double a = m_dK1 * m_dcDist;
  CStringArray& out = m_arrOutput;
  out.Add("   ＊ 휨에 대한 검토\n");
  if (dComp >= m_dcDist) {
    // Without compression steel the block depth follows from As·fy = 0.85·fck·b·a instead of from
    // m_dcDist. As = 20, fy = 4000, b = 30 and fck = 240 give 80000 / 6120 = 13.07 cm.
    const double a0 = As * m_dFy / (0.85 * r.m_dB * m_dFck);
    out.Add(SheetFormat("       Mn  =  %.3f x %.0f x (%.3f - %.3f/2) = %.3f tonf.m\n", As, m_dFy, d, a0, m_dMn1));
    out.Add(SheetFormat("              ; a =  %.3f x %.0f / (%.2f x %.0f x %.2f) = %.3f\n\n", As, m_dFy, 0.85, m_dFck,
                        r.m_dB, a0));
  } else {
    out.Add(SheetFormat("       Mn1 =  %.2f x %.0f x %6.3f x %7.3f x (%7.3f - %6.3f/2) = %8.3f tonf.m\n", 0.85, m_dFck,
                        a, r.m_dB, d, a, m_dMn1));
  }
  if (m_dMn2 > 0) {
    // Steel below the stress block displaces no stressed concrete and counts with its full fsc.
    // Steel inside the block has 0.85·fck taken off, 204 kgf/cm² for fck = 240.
    if (dComp >= a)
      out.Add(
          SheetFormat("       Mn2 =  %.3f x %.1f x (%.3f - %.3f) = %.3f tonf.m\n\n", AsC, m_dFsc, d, dComp, m_dMn2));
    else
      out.Add(SheetFormat("       Mn2 =  %7.3f x (%6.1f - %.2f x %.0f) x (%7.3f - %6.3f) = %8.3f tonf.m\n\n", AsC,
                          m_dFsc, 0.85, m_dFck, d, dComp, m_dMn2));
    out.Add(SheetFormat("      ΦMn =  %.2f x (%.3f + %.3f)\n", m_dPiF, m_dMn1, m_dMn2));
  } else {
    out.Add(SheetFormat("      ΦMn =  %.2f x %.3f\n", m_dPiF, m_dMn1));
  }
  const double phiMn = m_dPiF * (m_dMn1 + m_dMn2);
  // The printed capacity over the printed demand; 0 without a moment.
  const double SF = r.m_dMu == 0 ? 0 : phiMn / r.m_dMu;
  // The verdict comes from IsOkMoment, not from SF, so the factor 0 printed for a section without
  // a moment does not decide it.
  if (IsOkMoment())
    out.Add(SheetFormat("           = %.3f tonf.m ≥ %.3f tonf.m  [안전율 : %.2f]     ∴ O.K\n", phiMn, r.m_dMu, SF) +
            "\n");
  else
    out.Add(SheetFormat("           = %.3f tonf.m ＜ %.3f tonf.m  [안전율 : %.2f]     ∴ N.G\n", phiMn, r.m_dMu, SF) +
            "\n");
}

// Appends the summary rows to m_arrOutput and writes them if a file is given. A refused record
// gives its one line in place of the rows, and that line reaches the file as well.
void CDoubleBeam::SummaryOutDouble(CStdioFile* pFile) {
  CStringArray& out = m_arrOutput;
  if (!IsAccepted()) {
    out.Add(m_RecordCheck.GetSheetLine() + "\n");
  } else {
    const CConcData& r = *m_pData;
    const char mark = m_cRebarMark;
    const double phiMn = m_dPiF * m_dMn;
    const double SFm = CDoubleBeam::GetSafeFactorMoment();
    // By the singly reinforced factor; a section without a moment passes.
    const char* pszMoment = r.m_dMu == 0 || SFm >= 1 ? "O.K" : "N.G";
    const double SFv = CSingleBeam::GetSafeFactorShear();
    const char* pszShear;
    double phiVn;
    CRecordCheck shear;
    // Shear has its own record check. If it refuses, the flexure rows still stand and the reason
    // follows as the last line.
    GetSummaryShear(&pszShear, &phiVn, shear);
    auto Bars = [&](double dia, double ea) { return SheetFormat("%c%.0f-%4.1fEA", mark, dia, ea); };
    out.Add(SheetFormat("  B = %7.2f cm    %s   %s     %8.3f  %s     %8.3f  %s\n", r.m_dB,
                        Bars(r.m_dDiaT[0], r.m_dEaT[0]).GetString(), Bars(r.m_dDiaC[0], r.m_dEaC[0]).GetString(), phiMn,
                        pszMoment, phiVn, pszShear));
    auto HasT = [&](int k) { return r.m_dDiaT[k] != 0 && r.m_dEaT[k] != 0; };
    auto HasC = [&](int k) { return r.m_dDiaC[k] != 0 && r.m_dEaC[k] != 0; };
    auto NoneT = [&](int k) { return r.m_dDiaT[k] == 0 && r.m_dEaT[k] == 0; };
    auto NoneC = [&](int k) { return r.m_dDiaC[k] == 0 && r.m_dEaC[k] == 0; };
    const CString strBlank = "           ";
    // First slot left for the loop below; it becomes 3 once a slot 2 has been moved up into the H
    // row.
    int k = 2;
    CString T1 = strBlank;
    CString C1 = strBlank;
    // The H row takes the second set of pair 0, marked "*". Failing that, it takes slot 2, but
    // only if the other side's slot 2 is empty: the loop then starts at 3 for both sides and would
    // drop those bars.
    if (HasT(1)) {
      T1 = Bars(r.m_dDiaT[1], r.m_dEaT[1]) + "*";
    } else if (HasT(2) && NoneC(2)) {
      // The trailing blank stands where "*" would, which keeps the next column in place.
      T1 = Bars(r.m_dDiaT[2], r.m_dEaT[2]) + " ";
      k = 3;
    }
    if (HasC(1)) {
      C1 = Bars(r.m_dDiaC[1], r.m_dEaC[1]) + "*";
    } else if (HasC(2) && NoneT(2)) {
      C1 = Bars(r.m_dDiaC[2], r.m_dEaC[2]) + " ";
      k = 3;
    }
    out.Add(SheetFormat("  H = %7.2f cm    %s  %s    %8.3f  %4.2f    %8.3f  %4.2f\n", GetHeight(), T1.GetString(),
                        C1.GetString(), r.m_dMu, SFm, r.m_dVu, SFv));
    for (int i = k; i <= 5; ++i) {
      if (r.m_dDiaT[i] == 0 && r.m_dDiaC[i] == 0) continue;
      CString t = r.m_dDiaT[i] != 0 ? Bars(r.m_dDiaT[i], r.m_dEaT[i]) : CString("   ");
      CString c = r.m_dDiaC[i] != 0 ? Bars(r.m_dDiaC[i], r.m_dEaC[i]) : CString("   ");
      const BOOL bOdd = i % 2 == 1;
      if (bOdd && r.m_dDiaT[i] != 0) t += "*";
      if (bOdd && r.m_dDiaC[i] != 0) c += "*";
      // A star on the tension text uses up one of the three separating blanks, so the compression
      // column does not shift.
      const char* pszFormat = bOdd && r.m_dDiaT[i] != 0 ? "                    %s  %s" : "                    %s   %s";
      out.Add(SheetFormat(pszFormat, t.GetString(), c.GetString()) + "\n");
    }
    if (!shear.IsAccepted()) out.Add(shear.GetSheetLine() + "\n");
  }
  if (pFile) WriteBuffer(pFile);
}

// The summary is built with no file, which only fills the buffer, and is then placed from the top
// left cell.
void CDoubleBeam::MakeOutputXlsSummary(CXLControl* pXL) {
  if (!pXL) return;
  SummaryOutDouble(NULL);
  WriteBufferXL(pXL, 0, 0);
}
