// CRectBeam design sheet as worksheets: flowing report text and cells. The
// section lines are those of the text sheet; the section data of a singly
// reinforced beam go into a two-row table of merged cells instead of the
// box-drawn one. Both forms print the shear sections on the rule of the
// text sheet: asked for, Vu > 0 and a beam that is not deep (a deep beam's
// shear has its own sheet, and without a shear force there is nothing to
// reinforce).
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SectionTable.h"
#include "sheet/SheetLines.h"
#include "sheet/WorksheetRows.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

namespace {

const char* const kTableCaptionsSI[6] = {"B(mm)", "H(mm)", "d(mm)", "피복(mm)", "Mu(kN.m)", "Vu(kN)"};

// The material line of the worksheets, with the φ for flexure given.
CString MaterialLine(const CConcBasic& r, double dK1, double dPiF) {
  const sheet::CDisplayUnits U(r);
  const char* pszStress = r.m_strUnitStress;
  return SheetFormat("fck  = %s %s, fy  = %.0f %s,   k1 = %.2f, Φf = %.2f, Φv = %.2f",
                     StrengthFigure(U.S(r.m_dFck)).GetString(), pszStress, U.S(r.m_dFy), pszStress, dK1, dPiF,
                     r.m_dPiV);
}

}  // namespace

void CRectBeam::MakeOutputDesignExcelFile(CXLFormatText* pXL, long nRow, int bShear, int bTitle) {
  m_arrOutput.RemoveAll();
  if (!pXL || !IsDesignSheetAsked()) return;
  const CConcBasic& r = *m_pConcBasic;
  if (r.IsDoubleBeam()) {
    if (bTitle) m_arrOutput.Add(SheetFormat("【 복철근보 : %s 】\n", r.m_strTitle.GetString()));
  } else {
    if (bTitle) pXL->AddFormatText("%s", SheetFormat("【 단철근보 : %s 】$n", r.m_strTitle.GetString()).GetString());
    if (IsAccepted()) MakeOutputDesignExcel_SectionInfo(pXL, nRow + 1);
  }
  MakeOutputDesignSections(bShear, FALSE);

  pXL->GoPosition(-1, nRow);
  const int n = m_arrOutput.GetSize();
  // The shear heading keeps the rest of the sheet (half of the entries left
  // are text lines) on its page.
  sheet::SendFlowingLines(pXL, m_arrOutput, [n](int i, const CString& text) -> CString {
    if (text.Find("전단에 대한 검토 (") >= 0) return SheetFormat("$h$s+%02d%s", (n - i) / 2, text.GetString());
    return "$h" + text;
  });
}

long CRectBeam::MakeOutputDesignExcelFile(CXLControl* pXL, long nRow, long nCol, int bShear, int bTitle) {
  m_arrOutput.RemoveAll();
  if (!pXL || !IsDesignSheetAsked()) return nRow;
  const CConcBasic& r = *m_pConcBasic;
  long row = nRow;
  if (r.IsDoubleBeam()) {
    if (bTitle) AddLine(m_arrOutput, SheetFormat("【 복철근보 : %s 】", r.m_strTitle.GetString()));
  } else {
    if (bTitle) {
      pXL->SetXL(nRow, nCol, SheetFormat("【 단철근보 : %s 】", r.m_strTitle.GetString()), 0);
      row = nRow + 1;
    }
    if (IsAccepted()) row = MakeOutputDesignExcel_SectionInfo(pXL, row, nCol);
  }
  MakeOutputDesignSections(bShear, FALSE);
  return sheet::WriteLineRows(pXL, m_arrOutput, row, nCol);
}

void CRectBeam::MakeOutputDesignExcel_SectionInfo(CXLFormatText* pXL, long nRow) {
  const CConcBasic& r = *m_pConcBasic;
  static const char* const kCaptionsKgf[6] = {"B(cm)", "H(cm)", "d(cm)", "피복(cm)", "Mu(tonf.m)", "Vu(tonf)"};
  const char* const* captions = r.IsSI() ? kTableCaptionsSI : kCaptionsKgf;
  double values[6];
  GetSectionTableValues(r, values);
  pXL->GoPosition(-1, nRow - 1);
  pXL->AddFormatText("%s", "   ＊ 단면제원 및 설계가정$n");
  pXL->GoPosition(-1, nRow);
  pXL->AddFormatText("%s", (MaterialLine(r, m_dK1, m_dPiFApply) + "$n").GetString());
  CString strValues[6];
  for (int j = 0; j < 6; ++j) strValues[j] = sheet::FlowingValue(values[j], r.IsSI() ? 1 : 3);
  sheet::SendSectionTable(pXL, captions, strValues, 6);
}

// The cell form prints the record's φf on its material line (the text sheet
// and the flowing text print the applied φ).
long CRectBeam::MakeOutputDesignExcel_SectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcBasic& r = *m_pConcBasic;
  static const char* const kCaptionsKgf[6] = {"B (cm)", "H (cm)", "d (cm)", "피복 (cm)", "Mu(tonf.m)", "Vu(tonf)"};
  const char* const* captions = r.IsSI() ? kTableCaptionsSI : kCaptionsKgf;
  double values[6];
  GetSectionTableValues(r, values);
  const long c = nCol;
  pXL->SetXL(nRow, c, "   ＊ 단면제원 및 설계가정", 0);
  pXL->SetXL(nRow + 1, c + 1, MaterialLine(r, m_dK1, r.m_dPiF), 0);
  sheet::WriteSectionTable(pXL, nRow + 2, c + 1, captions, values, 6, sheet::SectionTableForm{true, true});
  return nRow + 4;
}
