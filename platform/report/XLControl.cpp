/*
 * Keeps a workbook as a list of owned sheets with the index of the active one, and passes cell
 * operations to that sheet once their codes are checked. GetSheet is the gate: it answers null for
 * an index outside the list, so an operation on an emptied workbook ends there. Names of added
 * sheets are first made storable and then distinct, and cell addresses are converted both ways
 * between zero-based indexes and A1 text.
 */
#include "platform/report/XLControl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/Cp949.h"

namespace {

// Excel's limit, in characters.
const int kMaxSheetNameChars = 31;

// The bytes of the character at i when it is one a sheet name can hold: a
// printable ASCII character other than : \ / ? * [ ] (1), or a whole
// code-page-949 double-byte character (2); else 0.
int SheetNameCharAt(const CString& s, int i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return c < 0x20 || c == 0x7F || std::strchr(":\\/?*[]", c) ? 0 : 1;
  if (s.CharLengthAt(i) != 2) return 0;
  // One character in UTF-8, and not the replacement of a byte that is none.
  const std::string utf8 = Cp949ToUtf8(s.GetString() + i, 2);
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
  // characters.
  const auto nChars = std::count_if(utf8.begin(), utf8.end(), [](char b) { return (b & 0xC0) != 0x80; });
  return nChars == 1 && utf8 != "\xEF\xBF\xBD" ? 2 : 0;
}

// The first nChars characters of a name of whole characters.
CString LeftChars(const CString& s, int nChars) {
  // i counts bytes and nChars characters, so the cut falls between characters, never inside a
  // double-byte one.
  int i = 0;
  for (; i < s.GetLength() && nChars > 0; --nChars) i += s.CharLengthAt(i);
  return s.Left(i);
}

}  // namespace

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
  // XL_COLOR_NONE is negative and would fail the palette check below, so it becomes 0 first.
  if (nColorIndex == XL_COLOR_NONE) nColorIndex = 0;
  if (nColorIndex != 0 && XLPaletteRgb(nColorIndex) < 0) return;
  if (CXLSheet* pSheet = GetActiveSheet()) pSheet->SetFillColor(CXLRange(nRow1, nCol1, nRow2, nCol2), nColorIndex);
}

void CXLControl::OutLine(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex,
                         long nWeight, BOOL bInner) {
  CXLBorder border;
  if (nLineStyle == XL_LINE_CONTINUOUS) {
    // Only a continuous line has its weight checked and stored; a double line or none keeps weight
    // 0, whatever the caller passed.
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
  // Column letters have no zero digit, hence the c - 1 in both steps. Column 27 starts as c = 28:
  // 27 % 26 = 1 gives B, then c = 27 / 26 = 1 gives A. The letters come out last first, and the
  // loop below turns them round to "AB".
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
    // Tested before the letter is added, so at most three letters and, below, seven digits are
    // taken in, and neither sum can overflow a long.
    if (p - letters >= 3) return FALSE;
    // Clearing bit 0x20 makes a lower-case letter upper case. "AB" gives 1, then 1 * 26 + 2 = 28,
    // which is column 27 from zero.
    col = col * 26 + ((*p & ~0x20) - 'A' + 1);
  }
  if (p == letters) return FALSE;
  if (*p == '$') ++p;
  const char* digits = p;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (p - digits >= 7) return FALSE;
    row = row * 10 + (*p - '0');
  }
  // Anything left after the digits fails the whole address. The outputs are written only past this
  // test, so a caller's values survive a failure.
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
  // Destroys the sheets, so pointers got earlier from GetSheet or GetActiveSheet must not be used
  // afterwards.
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
  // The new name and position go into a copy, so the source's picture keeps its own, even when
  // pSource is this workbook.
  CXLPicture copy = *pPicture;
  copy.strName = strPicture;
  copy.nRow = row;
  copy.nCol = col;
  pSheet->AddPicture(copy);
  return TRUE;
}

CString CXLControl::MakeSheetName(const CString& strName) {
  CString name;
  int nChars = 0;
  for (int i = 0; i < strName.GetLength() && nChars < kMaxSheetNameChars;) {
    const int n = SheetNameCharAt(strName, i);
    if (n == 0) {
      // Only one byte is skipped, so a character that starts right after a bad byte is still
      // recognised.
      name += '_';
      // A replaced character counts towards the limit, and an apostrophe after it is no longer at
      // the start.
      ++i;
    } else if (nChars == 0 && strName[i] == '\'') {
      // nChars stays 0 here, so a whole run of leading apostrophes is dropped without using up any
      // of the 31 characters.
      ++i;
      continue;
    } else {
      name += strName.Mid(i, n);
      i += n;
    }
    ++nChars;
  }
  while (!name.IsEmpty() && name[name.GetLength() - 1] == '\'') name = name.Left(name.GetLength() - 1);
  return name.IsEmpty() ? CString("Sheet") : name;
}

BOOL CXLControl::IsValidSheetName(const CString& strName) {
  // A name is valid exactly when the rule would leave it unchanged, so the two cannot drift apart.
  return !strName.IsEmpty() && MakeSheetName(strName) == strName;
}

CString CXLControl::MakeUniqueSheetName(const CString& strName, const std::vector<std::unique_ptr<CXLSheet>>& sheets) {
  const CString base = MakeSheetName(strName);
  // Ignores case as SetActiveSheet does; otherwise two sheets could answer to one name and only
  // the first could be activated.
  auto taken = [&sheets](const CString& name) {
    for (const auto& pSheet : sheets)
      if (pSheet->GetName().CompareNoCase(name) == 0) return true;
    return false;
  };
  CString name = base;
  for (int n = 2; taken(name); ++n) {
    CString suffix;
    suffix.Format(" (%d)", n);
    // Each try is cut from base, not from the previous try, so suffixes do not pile up. The suffix
    // is ASCII, its length in bytes being its length in characters: " (2)" takes 4 and leaves 27
    // for the base.
    name = LeftChars(base, kMaxSheetNameChars - suffix.GetLength()) + suffix;
  }
  return name;
}

BOOL CXLControl::AddSheet(const CString& strName, CString* pstrName) {
  const CString name = MakeUniqueSheetName(strName, m_sheets);
  // The active index is not moved, so cell operations still go to the sheet active before. After
  // QuitXL the index is 0, and the first sheet added is then the active one.
  m_sheets.push_back(std::make_unique<CXLSheet>(name));
  if (pstrName) *pstrName = name;
  return TRUE;
}
