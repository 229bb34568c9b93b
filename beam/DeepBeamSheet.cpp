// CDeepBeam shear sheet and worksheet: the section table, Max Vn, the
// concrete shear strength of the base, and, when the concrete alone does
// not carry Vu, the vertical and horizontal web bars and the design shear
// strength. Values in the record's display units with its unit names.
#include "beam/DeepBeam.h"
#include "model/ConcData.h"
#include "platform/report/XLControl.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SectionTable.h"
#include "sheet/SheetLines.h"
#include "util/DPoint.h"
#include "util/SheetFormat.h"

using sheet::LoadSheetString;

namespace {

// Metres to mm.
inline double MToMm(double v) { return v * 1000; }

}  // namespace

// Composes the sheet in the shared line buffer before it looks at pFile, so a call with a null
// file still leaves the lines in m_arrOutput and merely skips the writing.
void CDeepBeam::MakeOutputFile(CStdioFile* pFile) {
  MakeOutputDeepShear(1);
  if (!pFile) return;
  pFile->WriteString("\n\n");
  WriteBuffer(pFile);
}

// Writes the section table into cells first and then the remaining lines of the sheet from the
// buffer. The argument 0 to MakeOutputDeepShear leaves out the text form of the table, which would
// otherwise appear twice. For nRow 10 and nCol 2 the table title stands at row 10, column 2, and
// the lines start at row 14, column 1. A refused record gets no table, so its lines start at nRow
// itself.
long CDeepBeam::MakeOutputXls(CXLControl* pXL, long nRow, long nCol) {
  if (!pXL) return nRow;
  long row = IsAccepted() ? MakeOutputSectionInfo(pXL, nRow, nCol) : nRow;
  MakeOutputDeepShear(0);
  // The lines one column left of the table, never left of the sheet.
  return WriteBufferXL(pXL, row, nCol > 0 ? nCol - 1 : 0);
}

// Chooses the sections and fixes their printed order, since each helper appends its lines to
// m_arrOutput.
void CDeepBeam::MakeOutputDeepShear(int bSectionText) {
  if (!IsAccepted()) {
    MakeOutputRefused();
    return;
  }
  if (bSectionText) MakeOutputSectionInfoFile();
  if (!m_bDeep) {
    // Not a deep beam: its shear is the ordinary stirrup design.
    MakeOutputShearSections();
    return;
  }
  MakeOutputMaxVn();
  MakeOutputVc();
  // The same comparison as in CheckShearForceDeep: when φ·Vc reaches Vu, equality included, the
  // concrete carries the force alone and the web-bar sections are left out. With φ·Vc = 30 and Vu
  // = 30 the sheet ends after the concrete strength.
  if (m_dPiV * m_dVc < m_pData->m_dVu) {
    MakeOutputVertShear();
    MakeOutputHoriShear();
    MakeOutputShearCheck();
  }
}

void CDeepBeam::MakeOutputSectionInfoFile() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  const double b = D.L(r.m_dB);
  // The record holds the span in metres, while the display conversion starts from cm: 2.5 m
  // becomes 2500 mm, then 250 cm.
  const double Ln = D.L(MmToCm(MToMm(r.m_dLength)));
  // The d of the table is the height less the tension distance, each converted before the
  // subtraction; the Max Vn lines take theirs from GetDepthShear instead.
  const double d = D.L(GetHeight()) - D.L(r.GetDistTension());
  const double Vu = D.Ft(r.m_dVu);
  const double fck = D.S(m_dFck);
  const double fy = D.S(m_dFy);
  CStringArray& out = m_arrOutput;
  out.Add(" ＊ 단면제원 및 설계가정\n\n");
  if (r.IsSI()) {
    out.Add("   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┳━━━━━━┓\n");
    out.Add("   ┃  B (mm)  ┃  Ln (mm) ┃  d (mm)  ┃   Vu(kN)   ┃   fck(MPa) ┃   fy(MPa)  ┃\n");
    out.Add("   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫\n");
    // The widths in the format belong to the box drawn above. A value longer than its field, such
    // as 12345.6 in %6.1f, pushes the borders to the right.
    out.Add(SheetFormat("   ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃%10.1f  ┃%10.1f  ┃%10.1f  ┃\n", b, Ln, d, Vu, fck, fy));
  } else {
    out.Add("   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━━┳━━━━━━┓\n");
    out.Add("   ┃  B (cm)  ┃  Ln (cm) ┃  d (cm)  ┃  Vu(tonf)  ┃fck(kgf/cm²) ┃fy(kgf/cm²)┃\n");
    out.Add("   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━━╋━━━━━━┫\n");
    out.Add(SheetFormat("   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%10.3f  ┃ %10.1f   ┃%10.1f  ┃\n", b, Ln, d, Vu, fck, fy));
  }
  out.Add("   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┛\n\n");
}

long CDeepBeam::MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  pXL->SetXL(nRow, nCol, "＊ 단면제원 및 설계가정", 0);
  static const char* const kCaptionKgf[] = {"B(cm)", "Ln(cm)", "d(cm)", "Vu(tonf)", "fck(kgf/cm²)", "fy(kgf/cm²)"};
  static const char* const kCaptionSI[] = {"B (mm)", "Ln(mm)", "d (mm)", "Vu (kN)", "fck(MPa)", "fy(MPa)"};
  const char* const* captions = r.IsSI() ? kCaptionSI : kCaptionKgf;
  // The order must follow the caption arrays, which are matched by position. The apostrophe before
  // the two strengths is the spreadsheet prefix for text.
  const CString values[] = {SheetFormat("%.2f", D.L(r.m_dB)),
                            SheetFormat("%.2f", D.L(MmToCm(MToMm(r.m_dLength)))),
                            SheetFormat("%.2f", D.L(GetHeight()) - D.L(r.GetDistTension())),
                            SheetFormat("%.3f", D.Ft(r.m_dVu)),
                            SheetFormat("'%.1f", D.S(m_dFck)),
                            SheetFormat("'%.1f", D.S(m_dFy))};
  sheet::WriteSectionTable(pXL, nRow + 1, nCol, captions, values, 6, sheet::SectionTableForm{true, true});
  // The next free row, counted from the title row; MakeOutputXls starts the buffer lines there.
  return nRow + 4;
}

void CDeepBeam::MakeOutputMaxVn() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  const double d = GetDepthShear();
  const double ratio = m_dLn / d;
  const double fck = D.S(m_dFck);
  const double b = D.L(r.m_dB);
  const double dD = D.L(d);
  const double Ln = D.L(MmToCm(MToMm(r.m_dLength)));
  const char* pszF = r.m_strUnitForce.GetString();
  CStringArray& out = m_arrOutput;
  out.Add("   ＊ 최대전단강도 검토\n\n");
  // The branches mirror CalculateAll. The revised code in SI uses one coefficient, 5/6, at any
  // Ln/d, so it has to be tested before the split at Ln/d = 2.
  if (IsRevisedSI()) {
    out.Add(CString("      ΦMax Vn = Φ x 5 x √fck / 6 x b x d\n") + "\n");
    out.Add(SheetFormat("               = %.2f x 5 x √%.0f / 6 x %.2f x %.2f\n\n", m_dPiV, fck, b, dD));
  } else if (r.IsSI() && ratio < 2) {
    out.Add(CString("      ΦMax Vn = Φx 2 x √fck / 3 x b x d\n") + "\n");
    out.Add(SheetFormat("               = %.2f x 2 x √%.0f / 3 x %.2f x %.2f\n\n", m_dPiV, fck, b, dD));
  } else if (r.IsSI()) {
    // This coefficient meets the 2/3 of the shorter spans at the limit: for Ln/d = 2 it is 12/18 =
    // 0.667, and for Ln/d = 3 it is 13/18 = 0.722.
    out.Add(CString("      ΦMax Vn = Φx 1/18 x (10 + Ln/d) x √fck  x b x d\n") + "\n");
    out.Add(SheetFormat("               = %.2f x 1/18 x (10 + %.2f/%.2f) x √%.f x %.2f x %.2f\n\n", m_dPiV, Ln, dD, fck,
                        b, dD));
  } else if (ratio < 2) {
    out.Add(LoadSheetString(16) + "\n");
    out.Add(SheetFormat("               = %.2f x 2.12 x √%.0f x %.2f x %.2f\n\n", m_dPiV, fck, b, dD));
  } else {
    out.Add(LoadSheetString(15) + "\n");
    out.Add(SheetFormat("               = %.2f x 0.18 x (10 + %.2f/%.2f) x √%.f x %.2f x %.2f\n\n", m_dPiV, Ln, dD, fck,
                        b, dD));
  }
  // The result comes from m_dMaxVn, not from the factors printed above it, so a change to a
  // formula must be made both in CalculateAll and in the texts here.
  CString line = SheetFormat("               = %.3f %s", D.Ft(m_dPiV * m_dMaxVn), pszF);
  if (IsOKMaxVn())
    line += SheetFormat(" ≥ Vu(= %.3f %s)   ∴ O.K\n\n\n", D.Ft(r.m_dVu), pszF);
  else
    line += SheetFormat(" ＜ Vu(= %.3f %s)   ∴ N.G\n\n\n", D.Ft(r.m_dVu), pszF);
  out.Add(line);
}

void CDeepBeam::MakeOutputVc() {
  m_arrOutput.Add("   ＊ 콘크리트의 전단강도\n");
  // CalculateAll leaves m_dVc as the base computed it, so the base's own section serves here.
  MakeOutputShearForce(0);
}

void CDeepBeam::MakeOutputVertShear() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  // Only for the printed text. The verdict compares with m_dsMaxDeep, the smaller of d/5 and this
  // cap: for d = 100 cm the limit is 20 cm, and a spacing of 250 mm fails although it is below 40
  // cm.
  const double limit = IsRevisedSI() ? 30 : 40;  // cm
  const double s = 0.1 * r.m_dCtcStirrup;
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  const char* pszL = r.m_strUnitLength.GetString();
  const char* pszA = r.m_strUnitArea.GetString();
  CStringArray& out = m_arrOutput;
  out.Add("\n\n");
  out.Add("   ＊ 전단철근의 전단강도\n\n");
  out.Add("      ⓐ 수직 전단철근\n\n");
  // Bars that are not there: no spacing verdict, and their minimum is not met.
  if (Av <= 0) {
    out.Add("          Av = 수직 전단철근 없음     ∴ N.G\n\n");
    // Ends only the vertical part; the caller goes on to the horizontal bars and Vs.
    return;
  }
  if (s <= m_dsMaxDeep)
    out.Add(SheetFormat("          s  = %.2f %s  ≤ d/5 또는 %.0f %s     ∴ O.K\n\n", D.L(s), pszL, D.L(limit), pszL));
  else
    out.Add(SheetFormat("          s  = %.2f %s  ＞ d/5 또는 %.0f %s     ∴ N.G\n\n", D.L(s), pszL, D.L(limit), pszL));
  // The minimum grows with the spacing: b = 40 cm, s = 200 mm and a ratio of 0.0025 require 2.0
  // cm².
  if (Av >= m_dMinAvDeep)
    out.Add(SheetFormat("          Av = %c%.0f - %.1f EA (=%.3f %s)  ≥  %.4f x b x s (=%.3f %s)     ∴ O.K\n\n",
                        m_cRebarMark, r.m_dDiaStirrup, r.m_dEaStirrup, D.A(Av), pszA, m_dRatioMinAv, D.A(m_dMinAvDeep),
                        pszA));
  else
    out.Add(SheetFormat("          Av = %c%.0f - %.1f EA (=%.3f %s)  ＜  %.4f x b x s (=%.3f %s)     ∴ N.G\n\n",
                        m_cRebarMark, r.m_dDiaStirrup, r.m_dEaStirrup, D.A(Av), pszA, m_dRatioMinAv, D.A(m_dMinAvDeep),
                        pszA));
}

void CDeepBeam::MakeOutputHoriShear() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  const double limit = IsRevisedSI() ? 30 : 40;  // cm
  // Must agree with m_dshMax in CalculateAll: d = 90 cm gives 18 cm with the divisor 5 and 30 cm
  // with 3.
  const double dDivisor = IsRevisedSI() ? 5 : 3;
  const double sh = 0.1 * r.m_dCtcWebH;
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  const char* pszL = r.m_strUnitLength.GetString();
  const char* pszA = r.m_strUnitArea.GetString();
  CStringArray& out = m_arrOutput;
  out.Add("      ⓑ 수평 전단철근\n\n");
  // Bars that are not there: no spacing verdict, and their minimum is not met.
  if (Avh <= 0) {
    out.Add("         Avh = 수평 전단철근 없음    ∴ N.G\n\n");
  } else {
    if (sh <= m_dshMax)
      out.Add(SheetFormat("         sh  = %.2f %s  ≤ d/%.0f 또는 %.0f %s     ∴ O.K\n\n", D.L(sh), pszL, dDivisor,
                          D.L(limit), pszL));
    else
      out.Add(SheetFormat("         sh  = %.2f %s  ＞ d/%.0f 또는 %.0f %s     ∴ N.G\n\n", D.L(sh), pszL, dDivisor,
                          D.L(limit), pszL));
    if (Avh >= m_dMinAh)
      out.Add(SheetFormat("         Avh = %c%.0f - %.1f EA (=%.3f %s)  ≥  %.4f x b x sh (=%.3f %s)    ∴ O.K\n\n",
                          m_cRebarMark, r.m_dDiaWebH, r.m_dEaWebH, D.A(Avh), pszA, m_dRatioMinAh, D.A(m_dMinAh), pszA));
    else
      out.Add(SheetFormat("         Avh = %c%.0f - %.1f EA (=%.3f %s)  ＜  %.4f x b x sh (=%.3f %s)    ∴ N.G\n\n",
                          m_cRebarMark, r.m_dDiaWebH, r.m_dEaWebH, D.A(Avh), pszA, m_dRatioMinAh, D.A(m_dMinAh), pszA));
  }
  // The two weights add up to 1. At Ln/d = 2 the vertical bars count 3/12 and the horizontal ones
  // 9/12; they are equal at Ln/d = 5.
  out.Add(SheetFormat("       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = %.3f %s\n\n", D.Ft(m_dVs),
                      r.m_strUnitForce.GetString()) +
          "\n");
}

void CDeepBeam::MakeOutputShearCheck() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits D(r);
  const char* pszF = r.m_strUnitForce.GetString();
  CStringArray& out = m_arrOutput;
  out.Add("   ＊ 설계 전단강도\n\n");
  // Shows which bound gave m_dVn. With Vc = 30, Vs = 50 and Max Vn = 70 the sum 80 is cut, and the
  // second form prints 70.
  if (m_dVc + m_dVs <= m_dMaxVn)
    out.Add(SheetFormat("      ΦVn = Φ x (Vs + Vc) = %.2f x (%.3f + %.3f)\n\n", m_dPiV, D.Ft(m_dVs), D.Ft(m_dVc)));
  else
    out.Add(SheetFormat("      ΦVn = Φ x Max Vn = %.2f x %.3f (∵ Max Vn ≤ Vs + Vc)\n\n", m_dPiV, D.Ft(m_dVn)));
  CString line = SheetFormat("           = %.3f %s", D.Ft(m_dPiV * m_dVn), pszF);
  // Judges strength alone, so it can read O.K while CheckShearForceDeep reports a spacing or
  // minimum-area code.
  if (m_dPiV * m_dVn >= r.m_dVu)
    line += SheetFormat(" ≥ Vu(= %.3f %s)   ∴ O.K\n", D.Ft(r.m_dVu), pszF);
  else
    line += SheetFormat(" ＜ Vu(= %.3f %s)   ∴ N.G\n", D.Ft(r.m_dVu), pszF);
  out.Add(line);
}
