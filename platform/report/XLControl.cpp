#include "platform/report/XLControl.h"

#include <cstring>

CXLControl::CXLControl(int) { m_sheets.push_back(std::make_unique<CXLSheet>("Sheet1")); }

CXLControl::~CXLControl() = default;

const CXLSheet* CXLControl::GetSheet(int nIndex) const {
  return nIndex >= 0 && nIndex < GetSheetCount() ? m_sheets[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXLSheet* CXLControl::GetSheet(int nIndex) {
  return nIndex >= 0 && nIndex < GetSheetCount() ? m_sheets[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CXLControl::SetXL(long nRow, long nCol, const char* pszText, int) {
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->SetInput(nRow, nCol, pszText ? pszText : "");
}

void CXLControl::SetMergeCell(long nRow1, long nCol1, long nRow2, long nCol2) {
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->Merge(CXLRange(nRow1, nCol1, nRow2, nCol2));
}

void CXLControl::SetCellColor(long nRow1, long nCol1, long nRow2, long nCol2, long nColorIndex) {
  if (nColorIndex == XL_COLOR_NONE) nColorIndex = 0;
  if (nColorIndex != 0 && XLPaletteRgb(nColorIndex) < 0) return;
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->SetFillColor(CXLRange(nRow1, nCol1, nRow2, nCol2), nColorIndex);
}

void CXLControl::OutLine(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex,
                         long nWeight, BOOL bInner) {
  CXLBorder border;
  if (nLineStyle == XL_LINE_CONTINUOUS) {
    if (nWeight < XL_WEIGHT_HAIRLINE || nWeight > XL_WEIGHT_THICK) return;
    border.nWeight = nWeight;
  } else if (nLineStyle != XL_LINE_DOUBLE && nLineStyle != XL_LINE_NONE) {
    return;
  }
  border.nLineStyle = nLineStyle;
  if (nLineStyle != XL_LINE_NONE) border.nColorIndex = XLPaletteRgb(nColorIndex) < 0 ? 0 : nColorIndex;
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->SetBorders(CXLRange(nRow1, nCol1, nRow2, nCol2), border, bInner);
}

void CXLControl::CellOutLineAll(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex,
                                long nWeight) {
  OutLine(nRow1, nCol1, nRow2, nCol2, nLineStyle, nColorIndex, nWeight, TRUE);
}

void CXLControl::CellOutLine(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex,
                             long nWeight) {
  OutLine(nRow1, nCol1, nRow2, nCol2, nLineStyle, nColorIndex, nWeight, FALSE);
}

void CXLControl::SetHoriAlign(long nRow1, long nCol1, long nRow2, long nCol2, long nAlign) {
  if (nAlign < XL_ALIGN_GENERAL || nAlign > XL_ALIGN_DISTRIBUTED) return;
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->SetHoriAlign(CXLRange(nRow1, nCol1, nRow2, nCol2), nAlign);
}

void CXLControl::SetNumberFormat(long nRow1, long nCol1, long nRow2, long nCol2, const char* pszFormat) {
  if (CXLSheet* pSheet = GetActiveSheet())
    pSheet->SetNumberFormat(CXLRange(nRow1, nCol1, nRow2, nCol2), pszFormat ? pszFormat : "");
}

CString CXLControl::GetCellStr(long nRow, long nCol) const {
  if (!CXLSheet::IsInside(nRow, nCol)) return CString();
  char letters[8];
  int n = 0;
  for (long c = nCol + 1; c > 0; c = (c - 1) / 26) letters[n++] = static_cast<char>('A' + (c - 1) % 26);
  CString s;
  while (n > 0) s += letters[--n];
  CString row;
  row.Format("%ld", nRow + 1);
  return s + row;
}

BOOL CXLControl::ParseCellStr(const CString& strCell, long* pRow, long* pCol) {
  const char* p = strCell.GetString();
  long col = 0;
  long row = 0;
  if (*p == '$') ++p;
  const char* letters = p;
  for (; (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'); ++p) {
    if (p - letters >= 3) return FALSE;
    col = col * 26 + ((*p & ~0x20) - 'A' + 1);
  }
  if (p == letters) return FALSE;
  if (*p == '$') ++p;
  const char* digits = p;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (p - digits >= 7) return FALSE;
    row = row * 10 + (*p - '0');
  }
  if (p == digits || *p != '\0' || !CXLSheet::IsInside(row - 1, col - 1)) return FALSE;
  *pRow = row - 1;
  *pCol = col - 1;
  return TRUE;
}

int CXLControl::SetActiveSheet(const CString& strSheet) {
  for (int i = 0; i < GetSheetCount(); ++i) {
    if (m_sheets[static_cast<size_t>(i)]->GetName().CompareNoCase(strSheet) == 0) {
      m_nActiveSheet = i;
      return TRUE;
    }
  }
  return FALSE;
}

void CXLControl::QuitXL() {
  m_sheets.clear();
  m_nActiveSheet = 0;
}

BOOL CXLControl::CopyPicture(CXLControl* pSource, CString strPicture, CString strCell) {
  CXLSheet* pSheet = GetActiveSheet();
  const CXLSheet* pFrom = pSource ? pSource->GetActiveSheet() : nullptr;
  const CXLPicture* pPicture = pFrom ? pFrom->FindPicture(strPicture) : nullptr;
  long row = 0;
  long col = 0;
  if (!pSheet || !pPicture || !ParseCellStr(strCell, &row, &col)) return FALSE;
  CXLPicture copy = *pPicture;
  copy.strName = strPicture;
  copy.nRow = row;
  copy.nCol = col;
  pSheet->AddPicture(copy);
  return TRUE;
}

BOOL CXLControl::IsValidSheetName(const CString& strName) {
  const int n = strName.GetLength();
  if (n == 0 || strName[0] == '\'' || strName[n - 1] == '\'') return FALSE;
  int nChars = 0;
  for (int i = 0; i < n; i += strName.CharLengthAt(i)) {
    if (strName.CharLengthAt(i) == 1 && (strName[i] == '\0' || std::strchr(":\\/?*[]", strName[i]))) return FALSE;
    ++nChars;
  }
  return nChars <= 31;
}

BOOL CXLControl::AddSheet(const CString& strName) {
  if (!IsValidSheetName(strName)) return FALSE;
  for (const auto& pSheet : m_sheets)
    if (pSheet->GetName().CompareNoCase(strName) == 0) return FALSE;
  m_sheets.push_back(std::make_unique<CXLSheet>(strName));
  return TRUE;
}
