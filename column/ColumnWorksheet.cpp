// CColumn: the worksheet forms of the calculation sheet, cell by cell
// through CXLControl and as flowing text through CXLFormatText, each opened
// by the design-conditions table.
#include "column/Column.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SectionTable.h"
#include "sheet/SheetLines.h"
#include "util/ConcreteValues.h"
#include "util/NumberMarks.h"
#include "util/Rounding.h"
#include "util/SheetFormat.h"

using sheet::OutlineLength;

// Fills the columns of the conditions table from left to right and returns how many are used. With
// all optional dimensions present the count is exactly nine, so a further field needs larger
// arrays here and in both MakeOutputExcel_Condition forms.
int CColumn::GetSheetFields(SheetField fields[9]) {
  const CConcBasic& r = *m_pConcBasic;
  const CString& L = r.m_strUnitLength;
  const double B = m_dSectionB, H = m_dSectionH, R = r.m_dR;
  int n = 0;
  auto add = [&](const CString& caption, double value, BOOL bRadius) {
    fields[n].strCaption = caption;
    fields[n].dValue = value;
    fields[n].bRadius = bRadius;
    ++n;
  };
  if (r.m_nTypeMember == MEMBER_COLUMN_CIRCLE) add("D(" + L + ")", OutlineLength(r, 2 * R), FALSE);
  if (B > 0) add("B(" + L + ")", OutlineLength(r, B), FALSE);
  if (H > 0) add("H(" + L + ")", OutlineLength(r, H), FALSE);
  // R is listed as a corner radius only beside a straight side; a plain circle already shows it
  // through D.
  if (R > 0 && (B > 0 || H > 0)) add("R(" + L + ")", OutlineLength(r, R), TRUE);
  add("피복(" + L + ")", OutlineLength(r, r.m_dDistT1[0]), FALSE);
  // Each length is converted first and then subtracted, so d is the difference of two display
  // values.
  add("d(" + L + ")", OutlineLength(r, GetValue_SectionHeight()) - OutlineLength(r, GetDistRebarTension()), FALSE);
  add("Pu(" + r.m_strUnitForce + ")", GetValueTonf(r.m_dPu), FALSE);
  add("Mu(" + r.m_strUnitMoment + ")", GetValueTonfM(r.m_dMu), FALSE);
  add("e(" + L + ")", GetValueCm(GetValue_eDist()), FALSE);
  return n;
}

CString CColumn::GetSheetMaterialLine() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const char* S = r.m_strUnitStress.GetString();
  const double fck = U.S(r.m_dFck);
  const double fy = U.S(r.m_dFy);
  const double k1 = GetValueK1(r.m_dFck);
  // Rounding comes before the zero test, so an angle of 0.0004, which would print as 0.000, leaves
  // the angle out of the line.
  const double theta = RoundOff(GetAngleAxisNeutral(), 3);
  if (theta != 0) {
    return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f, θ=%.3f도(중립축각도)", fck, S, fy, S, k1, r.m_dPiC,
                       theta);
  }
  return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f", fck, S, fy, S, k1, r.m_dPiC);
}

// Writes the heading, the material line and the table from three successive rows. The returned
// nRow + 3 is a base for the caller's spacing: from row 10 it returns 13, and MakeOutputExcel
// starts the checks at 15.
long CColumn::MakeOutputExcel_Condition(CXLControl* pXL, long nRow, long nCol) {
  SheetField fields[9];
  const int n = GetSheetFields(fields);
  // Each call uses up a section number, so this table must be written before the checks if it is
  // to carry the lower number.
  pXL->SetXL(nRow, nCol, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 설계조건 및 단면가정", 0);
  pXL->SetXL(nRow + 1, nCol, GetSheetMaterialLine(), 0);
  CString captions[9];
  double values[9];
  for (int i = 0; i < n; ++i) {
    captions[i] = fields[i].strCaption;
    values[i] = fields[i].dValue;
  }
  sheet::WriteSectionTable(pXL, nRow + 2, nCol, captions, values, n, sheet::SectionTableForm{false, false});
  return nRow + 3;
}

// The heading goes one row above nRow and the material line on nRow, which is why MakeOutputExcel
// passes nRow + 1 to leave room for its title.
void CColumn::MakeOutputExcel_Condition(CXLFormatText* pText, long nRow) {
  SheetField fields[9];
  const int n = GetSheetFields(fields);
  pText->GoPosition(-1, static_cast<int>(nRow - 1));
  pText->AddFormatText(
      "%s", (GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 설계조건 및 단면가정$n").GetString());
  pText->GoPosition(-1, static_cast<int>(nRow));
  pText->AddFormatText("%s$n", GetSheetMaterialLine().GetString());
  CString captions[9], values[9];
  for (int i = 0; i < n; ++i) {
    captions[i] = fields[i].strCaption;
    // The apostrophe keeps the value as text; the corner radius goes as a
    // number.
    values[i] = SheetFormat(fields[i].bRadius ? "%.3f" : "'%.3f", fields[i].dValue);
  }
  sheet::SendSectionTable(pText, captions, values, n);
  pText->AddText("$n", -1);
}

// Recalculates, collects the check lines in the shared m_arrOutput and places them one per row. A
// null control returns nRow before anything is calculated; a refused record takes one row for its
// message.
long CColumn::MakeOutputExcel(CXLControl* pXL, long nRow, long nCol) {
  if (!pXL) return nRow;
  CalculateAll(FALSE);
  m_arrOutput.RemoveAll();
  if (IsRefused()) {
    pXL->SetXL(nRow, nCol, m_recordCheck.GetSheetLine(), 0);
    return nRow + 1;
  }
  long row = MakeOutputExcel_Condition(pXL, nRow, nCol) + 2;
  MakeOutputText_Checks();

  // Text and line ends arrive as separate entries, so only a line end moves the row. From row 15,
  // the entries "a", "\n", "b\n", "c" put a in row 15, b in row 16 and c in row 17.
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) {
    const CString& entry = m_arrOutput.GetAt(i);
    if (entry.GetLength() < 2) {
      ++row;  // the line end of the line before, or a blank line
      continue;
    }
    // A wall's bar-layer entry carries its own line end: it takes its own
    // row, so that the next line does not write over it.
    const BOOL bOwnLineEnd = entry.GetAt(entry.GetLength() - 1) == '\n';
    pXL->SetXL(row, nCol, bOwnLineEnd ? entry.Left(entry.GetLength() - 1) : entry, 0);
    if (bOwnLineEnd) ++row;
  }
  return row;
}

void CColumn::MakeOutputExcel(CXLFormatText* pText, long nRow, BOOL bTitle) {
  if (!pText) return;
  CalculateAll(FALSE);
  m_arrOutput.RemoveAll();
  if (bTitle) {
    const CString strName = GetSheetMemberName(" , ");
    // The general title stands for any member type that is neither circular nor rectangular.
    const char* strTitle = "【 기둥 : %s 】$n";
    if (m_pConcBasic->m_nTypeMember == MEMBER_COLUMN_CIRCLE) strTitle = "【 원형기둥 : %s 】$n";
    if (m_pConcBasic->m_nTypeMember == MEMBER_COLUMN_RECT) strTitle = "【 사각기둥 : %s 】$n";
    pText->GoPosition(-1, static_cast<int>(nRow - 1));
    pText->AddFormatText("%s$n", SheetFormat(strTitle, strName.GetString()).GetString());
  }
  if (IsRefused()) {
    sheet::AddLine(m_arrOutput, m_recordCheck.GetSheetLine());
  } else {
    // The conditions go directly to pText, while the two calls after it only gather lines in
    // m_arrOutput. Those lines are sent at the end, so they follow the table.
    MakeOutputExcel_Condition(pText, nRow + 1);
    MakeOutputText_ExtendedMoment(TRUE, TRUE);
    MakeOutputText_Checks();
  }

  pText->GoPosition(-1, static_cast<int>(nRow));
  // The rebar-ratio heading keeps its section on one printed page.
  sheet::SendFlowingLines(pText, m_arrOutput, [](int, const CString& text) -> CString {
    // The section is recognised by its heading text, so rewording that heading would lose the
    // "$s+30" mark.
    return text.Find("철근비 검토") >= 0 ? "$s+30$h" + text : "$h" + text;
  });
}

// Sends the extended-moment part alone, without title or conditions table, for the axes chosen by
// bX and bY. It clears and refills the same m_arrOutput as the full sheet, so lines gathered
// earlier are lost.
void CColumn::MakeOutputExcelExtendMoment(CXLFormatText* pText, long nRow, BOOL bX, BOOL bY) {
  if (!pText) return;
  CalculateAll(FALSE);
  m_arrOutput.RemoveAll();
  if (IsRefused())
    sheet::AddLine(m_arrOutput, m_recordCheck.GetSheetLine());
  else
    MakeOutputText_ExtendedMoment(bX, bY);
  pText->GoPosition(-1, static_cast<int>(nRow));
  sheet::SendFlowingLines(pText, m_arrOutput);
}
