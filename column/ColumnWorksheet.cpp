// CColumn: the worksheet forms of the calculation sheet, cell by cell
// through CXLControl and as flowing text through CXLFormatText, each opened
// by the design-conditions table.
#include "column/Column.h"
#include "column/ColumnSheetInternal.h"
#include "model/ConcBasic.h"
#include "platform/report/XLCodes.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "util/ConcreteValues.h"
#include "util/NumberMarks.h"
#include "util/Rounding.h"

using column_sheet::OutlineLength;
using column_sheet::Stress;

namespace {

// Each field of the section-data table spans three cells.
const int kFieldCells = 3;

// Sends every entry as a sheet line of flowing text, its line ends as the
// "$n" token. With bKeepRebarSection the rebar-ratio heading keeps its
// section on one printed page.
void SendFlowingLines(CXLFormatText* pText, const CStringArray& arr, BOOL bKeepRebarSection) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    CString line = arr.GetAt(i);
    line.Replace("\n", "$n");
    if (bKeepRebarSection && line.Find("철근비 검토") >= 0)
      pText->AddFormatText("$s+30$h%s", line.GetString());
    else
      pText->AddFormatText("$h%s", line.GetString());
  }
}

}  // namespace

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
  if (R > 0 && (B > 0 || H > 0)) add("R(" + L + ")", OutlineLength(r, R), TRUE);
  add("피복(" + L + ")", OutlineLength(r, r.m_dDistT1[0]), FALSE);
  add("d(" + L + ")", OutlineLength(r, GetValue_SectionHeight()) - OutlineLength(r, GetDistRebarTension()), FALSE);
  add("Pu(" + r.m_strUnitForce + ")", GetValueTonf(r.m_dPu), FALSE);
  add("Mu(" + r.m_strUnitMoment + ")", GetValueTonfM(r.m_dMu), FALSE);
  add("e(" + L + ")", GetValueCm(GetValue_eDist()), FALSE);
  return n;
}

CString CColumn::GetSheetMaterialLine() {
  const CConcBasic& r = *m_pConcBasic;
  const char* S = r.m_strUnitStress.GetString();
  const double fck = Stress(r, r.m_dFck);
  const double fy = Stress(r, r.m_dFy);
  const double k1 = GetValueK1(r.m_dFck);
  const double theta = RoundOff(GetAngleAxisNeutral(), 3);
  if (theta != 0) {
    return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f, θ=%.3f도(중립축각도)", fck, S, fy, S, k1, r.m_dPiC,
                       theta);
  }
  return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f", fck, S, fy, S, k1, r.m_dPiC);
}

long CColumn::MakeOutputExcel_Condition(CXLControl* pXL, long nRow, long nCol) {
  SheetField fields[9];
  const int n = GetSheetFields(fields);
  pXL->SetXL(nRow, nCol, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 설계조건 및 단면가정", 0);
  pXL->SetXL(nRow + 1, nCol, GetSheetMaterialLine(), 0);
  for (int i = 0; i < n; ++i) {
    const long c = nCol + kFieldCells * i;
    pXL->SetXL(nRow + 2, c, fields[i].strCaption, 0);
    pXL->SetMergeCell(nRow + 2, c, nRow + 2, c + kFieldCells - 1);
  }
  for (int i = 0; i < n; ++i) {
    const long c = nCol + kFieldCells * i;
    pXL->SetXL(nRow + 3, c, SheetFormat("%.3f", fields[i].dValue), 0);
    pXL->SetMergeCell(nRow + 3, c, nRow + 3, c + kFieldCells - 1);
  }
  const long nLastCol = nCol + kFieldCells * n - 1;
  pXL->SetCellColor(nRow + 2, nCol, nRow + 2, nLastCol, XL_COLOR_CAPTION);
  pXL->CellOutLineAll(nRow + 2, nCol, nRow + 3, nLastCol, XL_LINE_CONTINUOUS, XL_COLOR_BLACK, XL_WEIGHT_THIN);
  pXL->SetHoriAlign(nRow + 2, nCol, nRow + 3, nLastCol, XL_ALIGN_CENTER_ACROSS);
  pXL->SetNumberFormat(nRow + 2, nCol, nRow + 3, nLastCol, "0.000");
  return nRow + 3;
}

void CColumn::MakeOutputExcel_Condition(CXLFormatText* pText, long nRow) {
  SheetField fields[9];
  const int n = GetSheetFields(fields);
  pText->GoPosition(-1, static_cast<int>(nRow - 1));
  pText->AddFormatText(
      "%s", (GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 설계조건 및 단면가정$n").GetString());
  pText->GoPosition(-1, static_cast<int>(nRow));
  pText->AddFormatText("%s$n", GetSheetMaterialLine().GetString());
  pText->AddTable(1, kFieldCells * n - 1, 1, 0);
  for (int i = 0; i < n; ++i) {
    pText->AddMergeFormatText(0, kFieldCells - 1, "$c%s", fields[i].strCaption.GetString());
    pText->AddFormatText("$m+0%d", kFieldCells);
  }
  pText->AddText("$n$h", -1);
  for (int i = 0; i < n; ++i) {
    // The apostrophe keeps the value as text; the corner radius goes as a
    // number.
    const CString strValue = SheetFormat(fields[i].bRadius ? "%.3f" : "'%.3f", fields[i].dValue);
    pText->AddMergeFormatText(0, kFieldCells - 1, "$c%s", strValue.GetString());
    pText->AddFormatText("$m+0%d", kFieldCells);
  }
  pText->AddText("$n", -1);
  pText->AddText("$n", -1);
}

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
    const char* strTitle = "【 기둥 : %s 】$n";
    if (m_pConcBasic->m_nTypeMember == MEMBER_COLUMN_CIRCLE) strTitle = "【 원형기둥 : %s 】$n";
    if (m_pConcBasic->m_nTypeMember == MEMBER_COLUMN_RECT) strTitle = "【 사각기둥 : %s 】$n";
    pText->GoPosition(-1, static_cast<int>(nRow - 1));
    pText->AddFormatText("%s$n", SheetFormat(strTitle, strName.GetString()).GetString());
  }
  if (IsRefused()) {
    column_sheet::AddLine(m_arrOutput, m_recordCheck.GetSheetLine());
  } else {
    MakeOutputExcel_Condition(pText, nRow + 1);
    MakeOutputText_ExtendedMoment(TRUE, TRUE);
    MakeOutputText_Checks();
  }

  pText->GoPosition(-1, static_cast<int>(nRow));
  SendFlowingLines(pText, m_arrOutput, TRUE);
}

void CColumn::MakeOutputExcelExtendMoment(CXLFormatText* pText, long nRow, BOOL bX, BOOL bY) {
  if (!pText) return;
  CalculateAll(FALSE);
  m_arrOutput.RemoveAll();
  if (IsRefused())
    column_sheet::AddLine(m_arrOutput, m_recordCheck.GetSheetLine());
  else
    MakeOutputText_ExtendedMoment(bX, bY);
  pText->GoPosition(-1, static_cast<int>(nRow));
  SendFlowingLines(pText, m_arrOutput, FALSE);
}
