// CCobel: the worksheet forms of the sheet, cell by cell through CXLControl
// and as flowing text through CXLFormatText, each opened by its own table
// of section data, and the short check summary.
#include "beam/Cobel.h"
#include "beam/CornerCobelSheetInternal.h"
#include "model/ConcData.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "sheet/SectionTable.h"
#include "sheet/SheetLines.h"
#include "sheet/WorksheetRows.h"
#include "util/SheetFormat.h"

namespace {

// The section-data table: six fields of three merged cells each.
const int kFields = 6;
const char* const kCaptionsKgf[kFields] = {"B (cm)", "H (cm)", "d (cm)", "피복 (cm)", "외단깊이(cm)", "Vu(tonf)"};
const char* const kCaptionsSI[kFields] = {"B(mm)", "H(mm)", "d(mm)", "피복(mm)", "외단깊이(mm)", "Vu(kN)"};

// Spreadsheet applications before this version print pages of
// CXLFormatText::kRowsPerPage rows, and the worksheet starts the
// direct-tension section on a new one.
const double kVersionFreePages = 12.0;

}  // namespace

long CCobel::MakeOutputXls(CXLControl* pXL, long nRow, long nCol) {
  if (!pXL) return nRow;
  long row = nRow + 1;  // the row nRow stays empty
  if (m_recordCheck.IsAccepted()) {
    row = MakeOutputXlsSectionInfo(pXL, row, nCol);
    MakeOutputSections(FALSE);
  } else {
    AddEntry(m_recordCheck.GetSheetLine() + "\n");
  }
  const long nPage = CXLFormatText::kRowsPerPage;
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) {
    const CString& entry = m_arrOutput.GetAt(i);
    // Rows count from 0, so a page begins at a multiple of the page length.
    if (entry.Find("수평인장 철근(An)의 설계") >= 0 && row % nPage != 0 && pXL->GetVersion() < kVersionFreePages)
      row = nPage * (row / nPage + 1);
    row = WriteXL(pXL, row, nCol, entry);
  }
  return row;
}

// One row for a line, two where a line ends its group with two blank lines.
long CCobel::WriteXL(CXLControl* pXL, long nRow, long nCol, CString strLine) {
  return sheet::WriteXL(pXL, nRow, nCol, strLine, 2);
}

long CCobel::MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcData& r = *m_pConcData;
  const double values[kFields] = {Length(r.m_dB),        Length(r.m_dH),          Length(GetD()),
                                  Length(r.m_dDistT[0]), Length(r.m_dOuterDepth), Force(r.m_dVu)};
  const char* const* captions = r.IsSI() ? kCaptionsSI : kCaptionsKgf;
  pXL->SetXL(nRow, nCol, "   ＊ 단면제원 및 설계조건", 0);
  pXL->SetXL(nRow + 1, nCol + 1, GetMaterialText(), 0);
  sheet::WriteSectionTable(pXL, nRow + 2, nCol + 1, captions, values, kFields, sheet::SectionTableForm{false, true});
  return nRow + 4;
}

void CCobel::MakeOutputXls(CXLFormatText* pXLF, long nRow, int bTitle) {
  if (!pXLF) return;
  if (bTitle) {
    const CString strTitle = SheetFormat("【 브래킷 : %s 】$n", m_pConcData->m_strTitle.GetString());
    pXLF->AddFormatText("%s", strTitle.GetString());
  }
  if (m_recordCheck.IsAccepted()) {
    MakeOutputXlsSectionInfo(pXLF, nRow);
    MakeOutputSections(FALSE);
  } else {
    AddEntry(m_recordCheck.GetSheetLine() + "\n");
  }
  pXLF->GoPosition(-1, static_cast<int>(nRow));
  sheet::SendFlowingLines(pXLF, m_arrOutput);
}

void CCobel::MakeOutputXlsSectionInfo(CXLFormatText* pXLF, long nRow) {
  const CConcData& r = *m_pConcData;
  const double values[kFields] = {Length(r.m_dB),        Length(r.m_dH),          Length(GetD()),
                                  Length(r.m_dDistT[0]), Length(r.m_dOuterDepth), Force(r.m_dVu)};
  const char* const* captions = r.IsSI() ? kCaptionsSI : kCaptionsKgf;
  pXLF->GoPosition(-1, static_cast<int>(nRow));
  pXLF->AddFormatText("%s", "  ＊ 단면제원 및 설계가정$n");
  pXLF->AddFormatText("%s$n", ("   " + GetMaterialText()).GetString());
  pXLF->GoPosition(-1, static_cast<int>(nRow + 1));
  CString strValues[kFields];
  for (int j = 0; j < kFields; ++j) strValues[j] = sheet::FlowingValue(values[j], r.IsSI() ? 1 : 3);
  sheet::SendSectionTable(pXLF, captions, strValues, kFields);
}

void CCobel::MakeCheckLines(CStringArray& arr) const {
  arr.RemoveAll();
  if (!m_recordCheck.IsAccepted()) {
    arr.Add(m_recordCheck.GetSheetLine());
    return;
  }
  const CConcData& r = *m_pConcData;
  const char* A = r.m_strUnitArea.GetString();
  const char* F = r.m_strUnitForce.GetString();
  const char* L = r.m_strUnitLength.GetString();
  const char* const kOk = "                              ∴ O.K";
  const char* const kNg = "                              ∴ N.G";

  // A corbel that fails as a bracket fails both bar verdicts; the summary
  // names each check it fails first.
  if (!IsOkSection()) {
    arr.Add(" * 브래킷 검토");
    if (!IsBracket()) arr.Add(SheetFormat("   a / d  = %8.3f ＞ 1 (Bracket조건 불만족)", GetRatioAD()));
    if (!IsOkOuterDepth()) {
      arr.Add(SheetFormat("   외단깊이 = %8.3f %s ＜ 0.5d = %8.3f %s", Length(r.m_dOuterDepth), L, Length(0.5 * GetD()),
                          L));
    }
    if (!IsOkShearFriction()) {
      arr.Add(SheetFormat("   ΦVn_max = %8.3f %s ＜ Vu = %8.3f %s", m_dPiV * Force(m_dVnMax), F, Force(m_dVu), F));
    }
    if (!m_bAfRoot) arr.Add("   Af : d² ＜ 4 x Mu / (1.7 x fck x b x Φ) (단면 부족)");
    arr.Add(kNg);
  }

  const double dAsReq = Area(m_dAsReq), dAsMin = Area(m_dAsMin);
  const double dAsLimit = dAsMin > dAsReq ? dAsMin : dAsReq;
  arr.Add(SheetFormat("   As Req = %8.3f %s", dAsReq, A));
  arr.Add(SheetFormat("   As Min = %8.3f %s", dAsMin, A));
  arr.Add(SheetFormat(IsEnoughMainRebar() ? "   As Use = %8.3f %s ≥ %8.3f %s" : "   As Use = %8.3f %s ＜ %8.3f %s",
                      Area(m_dAsUse), A, dAsLimit, A));
  arr.Add(IsOkMainRebar() ? kOk : kNg);
  arr.Add(" * 폐쇄 스터럽,띠철근 검토");
  arr.Add(SheetFormat("   Ah Req = %8.3f %s", Area(m_dAhReq), A));
  arr.Add(SheetFormat(IsEnoughStirrupRebar() ? "   Ah Use = %8.3f %s ≥ %8.3f %s" : "   Ah Use = %8.3f %s ＜ %8.3f %s",
                      Area(m_dAhUse), A, Area(m_dAhReq), A));
  arr.Add(IsOkStirrupRebar() ? kOk : kNg);
}

void CCobel::MakeCheckOutput(CStringArray* pArr) {
  if (pArr) MakeCheckLines(*pArr);
}

void CCobel::MakeCheckOutput(CStdioFile* pFile) {
  if (!pFile) return;
  CStringArray arr;
  MakeCheckLines(arr);
  corner_cobel_sheet::WriteSummaryLines(pFile, arr);
}
