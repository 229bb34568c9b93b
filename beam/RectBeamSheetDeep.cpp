// CRectBeam deep-beam shear sheet: section data, maximum shear strength,
// concrete shear strength, vertical and horizontal web bars and the design
// shear strength, as a text file and as flowing report text. d is the
// effective depth with a third of the haunch, as the deep-beam check takes
// it; "code 1 in SI" is the revised code shown in SI.
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SectionTable.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

namespace {

// Display figures for the two section tables and the maximum strength formulas. They are for
// printing only: the verdicts compare the stored members in cm and tonf, so these values must not
// be mixed into them.
struct DeepValues {
  double b, Ln, d, ratio;  // mm in SI, cm otherwise
  double fck, fy, Vu;
  BOOL bRevisedSI;
};

DeepValues GetDeepValues(const CConcBasic& r) {
  const sheet::CDisplayUnits U(r);
  DeepValues v;
  v.b = OutlineLength(r, r.m_dB);
  v.Ln = OutlineLength(r, r.m_dLength);
  v.d = OutlineLength(r, DepthMm(r));
  v.ratio = Quotient(v.Ln, v.d);
  v.fck = U.S(r.m_dFck);
  v.fy = U.S(r.m_dFy);
  v.Vu = U.Ft(r.m_dVu);
  v.bRevisedSI = r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI();
  return v;
}

}  // namespace

// bCorbel: a corbel record (kind 7) is also taken, by the worksheet form.
// A refused record always, for its reason.
BOOL CRectBeam::IsDeepBeamSheetAsked(BOOL bCorbel) const {
  const CConcBasic& r = *m_pConcBasic;
  if (!IsAccepted()) return TRUE;
  // bCorbel only widens the kinds of member taken; the record must still count as a deep beam.
  const BOOL bKind = r.IsBeamBuje() || (bCorbel && r.m_nTypeMember == MEMBER_CORBEL);
  return bKind && r.IsDeepBeam();
}

// The sections after the section data; the web bars only when φv·Vc does
// not carry Vu.
void CRectBeam::MakeOutputDeepBeamSections() {
  MakeOutputDeepBeamMaxVn();
  MakeOutputDeepBeamVc();
  // At equality the web bars are left out: φv = 0.8 and Vc = 50 tonf give 40 tonf, which carries a
  // Vu of 40. The sheet then ends with the concrete strength, and no design strength section
  // follows.
  if (m_pConcBasic->m_dPiV * m_dVc < m_pConcBasic->m_dVu) {
    MakeOutputDeepBeamVertShear();
    MakeOutputDeepBeamHoriShear();
    MakeOutputDeepBeamShearCheck();
  }
}

// Collects the whole sheet in m_arrOutput before touching the file, so with a null pFile the lines
// are still there to read. The title goes straight to the file and is not part of the array.
void CRectBeam::MakeOutputDeepBeamTextFile(CStdioFile* pFile) {
  m_arrOutput.RemoveAll();
  if (!IsDeepBeamSheetAsked(FALSE)) return;
  if (IsAccepted()) {
    MakeOutputSectionInfoDeepBeamFile();
    MakeOutputDeepBeamSections();
  } else {
    MakeOutputRefused();
  }
  if (!pFile) return;
  pFile->WriteString(SheetFormat("【 깊은 보 : %s 】\n\n", m_pConcBasic->m_strTitle.GetString()));
  WriteIndented(pFile, m_arrOutput);
}

// The section table is sent to pXL at once, while the other sections gather in m_arrOutput and
// flow out at the end. The table must therefore come first. The array is emptied before the tests,
// so a call that writes nothing leaves no lines of an earlier sheet.
void CRectBeam::MakeOutputDeepBeamExcelFile(CXLFormatText* pXL, long nRow, int) {
  m_arrOutput.RemoveAll();
  if (!pXL || !IsDeepBeamSheetAsked(TRUE)) return;
  if (IsAccepted()) {
    MakeOutputDesignExcel_SectionInfoDeepBeam(pXL, nRow + 1);
    MakeOutputDeepBeamSections();
  } else {
    MakeOutputRefused();
  }
  WriteFlowing(pXL, m_arrOutput, nRow);
}

// The frame is drawn with characters, so captions and number fields must keep their widths, or the
// columns shift. SI shows one decimal for the lengths because they are in mm; cm needs two.
void CRectBeam::MakeOutputSectionInfoDeepBeamFile() {
  const CConcBasic& r = *m_pConcBasic;
  const DeepValues v = GetDeepValues(r);
  AddLine(m_arrOutput, " ＊ 단면제원 및 설계가정");
  AddLine(m_arrOutput, "   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┳━━━━━━┓");
  AddLine(m_arrOutput, r.IsSI() ? "   ┃  B (mm)  ┃  Ln (mm) ┃  d (mm)  ┃   Vu(kN)   ┃  fck(MPa)  ┃   fy(MPa)  ┃"
                                : "   ┃  B (cm)  ┃  Ln (cm) ┃  d (cm)  ┃  Vu(tonf)   ┃fck(kgf/㎠)┃ fy(kgf/㎠) ┃");
  AddLine(m_arrOutput, "   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫");
  AddLine(m_arrOutput, SheetFormat(r.IsSI() ? "   ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃%10.3f  ┃%10.3f  ┃%10.3f  ┃"
                                            : "   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%10.3f  ┃%10.3f  ┃%10.3f  ┃",
                                   v.b, v.Ln, v.d, v.Vu, v.fck, v.fy));
  AddLine(m_arrOutput, "   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┛");
  AddBlank(m_arrOutput);
}

// nRow is the row of the table and the heading goes one row above. The caller passes its own row
// plus one, so a sheet starting at row 10 has its heading at 10 and the table at 11.
void CRectBeam::MakeOutputDesignExcel_SectionInfoDeepBeam(CXLFormatText* pXL, long nRow) {
  const CConcBasic& r = *m_pConcBasic;
  const DeepValues v = GetDeepValues(r);
  pXL->GoPosition(-1, nRow - 1);
  pXL->AddFormatText("%s", "   ＊ 단면제원 및 설계가정$n");
  pXL->GoPosition(-1, nRow);
  static const char* const kCaptionsSI[6] = {"B(mm)", "Ln(mm)", "d(mm)", "Vu(kN)", "fck(MPa)", "fy(MPa)"};
  static const char* const kCaptionsKgf[6] = {"B(cm)", "Ln(cm)", "d(cm)", "Vu(tonf)", "fck(kgf/cm²)", "fy(kgf/cm²)"};
  const char* const* captions = r.IsSI() ? kCaptionsSI : kCaptionsKgf;
  // The values must stay in the order of both caption lists, as the three arrays are matched by
  // index alone.
  const double values[6] = {v.b, v.Ln, v.d, v.Vu, v.fck, v.fy};
  CString strValues[6];
  for (int i = 0; i < 6; ++i) strValues[i] = sheet::FlowingValue(values[i], r.IsSI() ? 1 : 3);
  sheet::SendSectionTable(pXL, captions, strValues, 6);
  pXL->AddText("$n", -1);
}

// Shows the formula behind m_dMaxVn. The branches must follow the check in their choice, since the
// result line prints the stored strength and does not work out the printed product.
void CRectBeam::MakeOutputDeepBeamMaxVn() {
  const CConcBasic& r = *m_pConcBasic;
  const DeepValues v = GetDeepValues(r);
  const double phiV = r.m_dPiV;
  AddLine(m_arrOutput, "   ＊ 최대전단강도 검토");
  // The span ratio of the check (Ln/d in cm) picks the formula.
  const BOOL bShort = Quotient(m_dLn, GetDepth()) < 2;
  // This test comes first because the revised code in SI has one formula for every span ratio. The
  // revised code shown in kgf does not enter here and goes by the span ratio below.
  if (v.bRevisedSI) {
    AddLine(m_arrOutput, "      ΦMax Vn = Φ x 5 x √fck / 6 x b x d");
    AddLine(m_arrOutput, SheetFormat("               = %.2f x 5 x √%s / 6 x %.2f x %.2f", phiV,
                                     StrengthFigure(v.fck).GetString(), v.b, v.d));
  } else if (r.IsSI() && bShort) {
    AddLine(m_arrOutput, "      ΦMax Vn = Φ x 2 x √fck / 3 x b x d");
    AddLine(m_arrOutput, SheetFormat("               = %.2f x 2 x √%s / 3 x %.2f x %.2f", phiV,
                                     StrengthFigure(v.fck).GetString(), v.b, v.d));
  } else if (r.IsSI()) {
    // Taken from Ln/d = 2 upwards: Ln = 400 cm and d = 200 cm come here, Ln = 300 cm does not. At
    // exactly 2 the factor is (10 + 2)/18 = 2/3, the same as in the short-span form, so the SI
    // strength has no step there.
    AddLine(m_arrOutput, "      ΦMax Vn = Φ x 1/18 x (10 + Ln/d) x √fck  x b x d");
    AddLine(m_arrOutput, SheetFormat("               = %.2f x 1/18 x (10 + %.2f/%.2f) x √%s x %.2f x %.2f", phiV, v.Ln,
                                     v.d, StrengthFigure(v.fck).GetString(), v.b, v.d));
  } else if (bShort) {
    AddLine(m_arrOutput, "      ΦMax Vn = Φx 2.12 x √fck x b x d");
    AddLine(m_arrOutput, SheetFormat("               = %.2f x 2.12 x √%s x %.2f x %.2f", phiV,
                                     StrengthFigure(v.fck).GetString(), v.b, v.d));
  } else {
    AddLine(m_arrOutput, "      ΦMax Vn = Φx 0.18 x (10 + Ln/d) x √fck  x b x d");
    AddLine(m_arrOutput, SheetFormat("               = %.2f x 0.18 x (10 + %.2f/%.2f) x √%s x %.2f x %.2f", phiV, v.Ln,
                                     v.d, StrengthFigure(v.fck).GetString(), v.b, v.d));
  }
  const char* pszForce = r.m_strUnitForce;
  CString strLine = SheetFormat("               = %.3f %s", ToForce(phiV * m_dMaxVn), pszForce);
  strLine += SheetFormat(IsOKMaxVn() ? " ≥ Vu(= %.3f %s)   ∴ O.K" : " ＜ Vu(= %.3f %s)   ∴ N.G", v.Vu, pszForce);
  AddLine(m_arrOutput, strLine);
  AddBlank(m_arrOutput);
}

void CRectBeam::MakeOutputDeepBeamVc() {
  AddLine(m_arrOutput, "   ＊ 콘크리트의 전단강도");
  // Shares the Vc lines with the sheet of an ordinary beam, which passes TRUE, so a change in that
  // method shows in both sheets.
  MakeOutputShearForce(FALSE);
}

void CRectBeam::MakeOutputDeepBeamVertShear() {
  const CConcBasic& r = *m_pConcBasic;
  const BOOL bRevisedSI = r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI();
  const char* pszLength = r.m_strUnitLength;
  const char* pszArea = r.m_strUnitArea;
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  // Kept in cm because m_dsMaxDeep is in cm; ToLength converts only for printing.
  const double s = r.m_dCtcStirrup / 10;  // cm
  AddLine(m_arrOutput, "   ＊ 전단철근의 전단강도");
  AddLine(m_arrOutput, "      ⓐ 수직 전단철근");
  // Bars that are not there: no spacing verdict, and their minimum is not met.
  if (Av <= 0) {
    AddLine(m_arrOutput, "          Av = 수직 전단철근 없음     ∴ N.G");
    // Leaves only this section. The caller still goes on to the horizontal bars, whose section
    // prints Vs for both kinds.
    return;
  }
  // The verdict rests on m_dsMaxDeep, while d/5 and the 30 or 40 cm are only text here. If the
  // check changes its limits, this line has to change with it.
  AddLine(m_arrOutput, SheetFormat(s > m_dsMaxDeep ? "          s  = %.2f %s  ＞ d/5 또는 %.0f %s     ∴ N.G"
                                                   : "          s  = %.2f %s  ≤ d/5 또는 %.0f %s     ∴ O.K",
                                   ToLength(s), pszLength, ToLength(bRevisedSI ? 30 : 40), pszLength));
  // The printed ratio must match the one behind m_dMinAv. For b = 40 cm and s = 20 cm, 0.0015 asks
  // for 1.2 cm² and 0.0025 for 2.0 cm².
  AddLine(
      m_arrOutput,
      SheetFormat(Av < m_dMinAv ? "          Av = %c%.0f - %.1f EA (=%.3f %s)  ＜  %.4f x b x s (=%.3f %s)     ∴ N.G"
                                : "          Av = %c%.0f - %.1f EA (=%.3f %s)  ≥  %.4f x b x s (=%.3f %s)     ∴ O.K",
                  m_cRebarMark, r.m_dDiaStirrup, r.m_dEaStirrup, ToArea(Av), pszArea, bRevisedSI ? 0.0025 : 0.0015,
                  ToArea(m_dMinAv), pszArea));
}

void CRectBeam::MakeOutputDeepBeamHoriShear() {
  const CConcBasic& r = *m_pConcBasic;
  const BOOL bRevisedSI = r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI();
  const char* pszLength = r.m_strUnitLength;
  const char* pszArea = r.m_strUnitArea;
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  const double sh = r.m_dCtcWebH / 10;  // cm
  AddLine(m_arrOutput, "      ⓑ 수평 전단철근");
  // Bars that are not there: no spacing verdict, and their minimum is not met.
  if (Avh <= 0) {
    // No early return here, unlike the vertical bars: the Vs line below must be printed even
    // without horizontal bars.
    AddLine(m_arrOutput, "         Avh = 수평 전단철근 없음    ∴ N.G");
  } else {
    // The divisor of d depends on the code too: 5 for the revised code in SI and 3 otherwise,
    // whereas the vertical bars have d/5 in both cases.
    AddLine(m_arrOutput,
            SheetFormat(sh <= m_dshMax ? "         sh  = %.2f %s  ≤ d/%.0f 또는 %.0f %s     ∴ O.K"
                                       : "         sh  = %.2f %s  ＞ d/%.0f 또는 %.0f %s     ∴ N.G",
                        ToLength(sh), pszLength, bRevisedSI ? 5.0 : 3.0, ToLength(bRevisedSI ? 30 : 40), pszLength));
    // The two ratios stand the other way round from the vertical bars: the revised code in SI asks
    // 0.0015 here and 0.0025 there, the other cases the reverse.
    AddLine(
        m_arrOutput,
        SheetFormat(Avh < m_dMinAh ? "         Avh = %c%.0f - %.1f EA (=%.3f %s)  ＜  %.4f x b x sh (=%.3f %s)    ∴ N.G"
                                   : "         Avh = %c%.0f - %.1f EA (=%.3f %s)  ≥  %.4f x b x sh (=%.3f %s)    ∴ O.K",
                    m_cRebarMark, r.m_dDiaWebH, r.m_dEaWebH, ToArea(Avh), pszArea, bRevisedSI ? 0.0015 : 0.0025,
                    ToArea(m_dMinAh), pszArea));
  }
  AddBlank(m_arrOutput);
  // The two weights add up to 1 at any span ratio. At Ln/d = 2 they are 3/12 for the vertical and
  // 9/12 for the horizontal bars, at Ln/d = 5 both are 6/12, so the horizontal bars count more the
  // shorter the span.
  AddLine(m_arrOutput, SheetFormat("       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = %.3f %s",
                                   ToForce(m_dVs), r.m_strUnitForce.GetString()));
  AddBlank(m_arrOutput);
}

void CRectBeam::MakeOutputDeepBeamShearCheck() {
  const CConcBasic& r = *m_pConcBasic;
  const double phiV = r.m_dPiV;
  const char* pszForce = r.m_strUnitForce;
  AddLine(m_arrOutput, "   ＊ 설계 전단강도");
  // The sum is shown only while it stays within the maximum. With Vc = 40, Vs = 80 and a maximum
  // of 100 tonf, 120 exceeds it and the other form is used. That form prints m_dVn as the maximum,
  // so it relies on the check having limited m_dVn already.
  if (m_dVc + m_dVs <= m_dMaxVn)
    AddLine(m_arrOutput,
            SheetFormat("      ΦVn = Φ x (Ss + Sc) = %.2f x (%.3f + %.3f)", phiV, ToForce(m_dVs), ToForce(m_dVc)));
  else
    AddLine(m_arrOutput,
            SheetFormat("      ΦVn = Φ x Max Sn = %.2f x %.3f (∵ Max Sn ≤ Ss + Sc)", phiV, ToForce(m_dVn)));
  CString strLine = SheetFormat("           = %.3f %s", ToForce(phiV * m_dVn), pszForce);
  // Compared in tonf before any conversion, so the rounding of the printed figures cannot turn the
  // verdict; equality passes.
  strLine += SheetFormat(phiV * m_dVn < r.m_dVu ? " ＜ Vu(= %.3f %s)   ∴ N.G" : " ≥ Vu(= %.3f %s)   ∴ O.K",
                         ToForce(r.m_dVu), pszForce);
  AddLine(m_arrOutput, strLine);
}
