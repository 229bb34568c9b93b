/*
 * Turns marked-up text into cell contents, formats, merges and page breaks on the active sheet.
 * The text methods all end in Render, which cuts the text at its tokens, passes the runs between
 * them to WriteRun and lets the tokens move the position or format the current cell. The position
 * and left margin persist between calls, so the order of calls decides where text lands. Without
 * an active sheet the position still moves but nothing is written.
 */
#include "platform/report/XLFormatText.h"

#include <cstdarg>
#include <iterator>

namespace {

// Reads the digits of a "+N" count at s[i]; the token's length from i,
// 0 when there is no count. Counts saturate far beyond any sheet's size.
int ReadCount(const CString& s, int i, long* pCount) {
  if (i >= s.GetLength() || s[i] != '+') return 0;
  int k = i + 1;
  long v = 0;
  // Digits beyond the cap are still consumed, so the returned length covers the whole count. The
  // value stays below 1000000000, which fits a 32-bit long.
  for (; k < s.GetLength() && s[k] >= '0' && s[k] <= '9'; ++k)
    if (v < 100000000) v = v * 10 + (s[k] - '0');
  // A "+" without digits is no count, and the caller then leaves the token as plain text.
  if (k == i + 1) return 0;
  *pCount = v;
  return k - i;
}

}  // namespace

// Only the row is held back: at row 10, GoPosition(2, 5) stays on row 10 but still moves the
// margin and the column to 2.
void CXLFormatText::GoPosition(int nCol, int nRow) {
  if (nRow > m_nRow) m_nRow = nRow;
  m_nMarginCol = nCol < 0 ? 0 : nCol;
  m_nCol = m_nMarginCol;
}

void CXLFormatText::AddFormatText(const char* pszFormat, ...) {
  CString s;
  va_list args;
  va_start(args, pszFormat);
  s.FormatV(pszFormat, args);
  va_end(args);
  // Tokens are looked for after formatting, so a "$n" that comes in through an argument also ends
  // the line.
  Render(s);
}

void CXLFormatText::AddMergeFormatText(long nRows, long nCols, const char* pszFormat, ...) {
  CString s;
  va_list args;
  va_start(args, pszFormat);
  s.FormatV(pszFormat, args);
  va_end(args);
  CXLSheet* pSheet = Sheet();
  // The offsets are bounded before they are added to the position, which keeps the sums small. If
  // the merge is not made, the text is still written to the current cell.
  if (pSheet && nRows >= 0 && nRows < CXLSheet::kMaxRows && nCols >= 0 && nCols < CXLSheet::kMaxCols)
    pSheet->Merge(CXLRange(m_nRow, m_nCol, m_nRow + nRows, m_nCol + nCols));
  Render(s);
}

void CXLFormatText::AddTable(long nLastRow, long nLastCol, long nTitleRows, long nTitleCols) {
  CXLSheet* pSheet = Sheet();
  if (!pSheet || nLastRow < 0 || nLastRow >= CXLSheet::kMaxRows || nLastCol < 0 || nLastCol >= CXLSheet::kMaxCols)
    return;
  // Title counts are cut to the table's size so that the shading cannot spill over: with nLastRow
  // 2, five title rows become three.
  if (nTitleRows > nLastRow + 1) nTitleRows = nLastRow + 1;
  if (nTitleCols > nLastCol + 1) nTitleCols = nLastCol + 1;
  const CXLRange table(m_nRow, m_nCol, m_nRow + nLastRow, m_nCol + nLastCol);
  CXLBorder thin;
  thin.nLineStyle = XL_LINE_CONTINUOUS;
  thin.nWeight = XL_WEIGHT_THIN;
  thin.nColorIndex = XL_COLOR_BLACK;
  pSheet->SetBorders(table, thin, TRUE);
  if (nTitleRows > 0)
    pSheet->SetFillColor(CXLRange(table.nRow1, table.nCol1, table.nRow1 + nTitleRows - 1, table.nCol2),
                         XL_COLOR_CAPTION);
  if (nTitleCols > 0)
    pSheet->SetFillColor(CXLRange(table.nRow1, table.nCol1, table.nRow2, table.nCol1 + nTitleCols - 1),
                         XL_COLOR_CAPTION);
}

void CXLFormatText::AddText(const CString& strText, int nLength) {
  if (nLength < 0 || nLength >= strText.GetLength()) {
    Render(strText);
    return;
  }
  // Whole characters are added while they fit: with nLength 3 and two double-byte characters, n
  // stops at 2. Markup tokens count towards the length too.
  int n = 0;
  while (n + strText.CharLengthAt(n) <= nLength) n += strText.CharLengthAt(n);
  Render(strText.Left(n));
}

void CXLFormatText::WriteRun(const CString& strRun) {
  CXLSheet* pSheet = Sheet();
  if (strRun.IsEmpty() || !pSheet) return;
  // SetInput replaces a cell's content, so the runs of one cell are joined here and typed in again
  // as a whole: "1" followed by "2" gives the number 12. Moving to another cell starts a new text.
  if (m_nTextRow != m_nRow || m_nTextCol != m_nCol) {
    m_nTextRow = m_nRow;
    m_nTextCol = m_nCol;
    m_strText.Empty();
  }
  m_strText += strRun;
  pSheet->SetInput(m_nRow, m_nCol, m_strText);
}

void CXLFormatText::KeepTogether(long nLines) {
  CXLSheet* pSheet = Sheet();
  if (!pSheet || nLines <= 0) return;
  const std::set<long>& breaks = pSheet->GetPageBreaks();
  // upper_bound finds the first break below the current row, so a break on the row itself counts
  // as the start of its page.
  const auto after = breaks.upper_bound(m_nRow);
  const long base = after == breaks.begin() ? 0 : *std::prev(after);
  const long top = base + (m_nRow - base) / kRowsPerPage * kRowsPerPage;
  long end = top + kRowsPerPage;  // the first row of the next page
  if (after != breaks.end() && *after < end) end = *after;
  // On row 40 of the first page, end is 46: six lines just fit, while ten would reach 50 and put a
  // break before row 40.
  if (m_nRow != top && m_nRow + nLines > end) pSheet->AddPageBreak(m_nRow);
}

void CXLFormatText::Render(const CString& s) {
  CXLSheet* pSheet = Sheet();
  int run = 0;
  int i = 0;
  while (i < s.GetLength()) {
    if (s[i] != '$' || i + 1 >= s.GetLength()) {
      i += s.CharLengthAt(i);
      continue;
    }
    const char token = s[i + 1];
    long count = 0;
    int length = 0;
    if (token == 'n' || token == 'h' || token == 'c') {
      length = 2;
    } else if (token == 'm' || token == 's') {
      const int digits = ReadCount(s, i + 2, &count);
      length = digits > 0 ? 2 + digits : 0;
    } else if (token == 'f' && i + 2 < s.GetLength() && s[i + 2] >= '0' && s[i + 2] <= '9') {
      length = 3;
    }
    if (length == 0) {
      // run stays where it is, so the "$" is written along with the text around it.
      ++i;
      continue;
    }
    // The text before the token is written first, since it belongs to the cell that is current
    // before the token moves or formats anything.
    WriteRun(s.Mid(run, i - run));
    const CXLRange here(m_nRow, m_nCol, m_nRow, m_nCol);
    switch (token) {
      case 'n':
        if (m_nRow < CXLSheet::kMaxRows) ++m_nRow;
        m_nCol = m_nMarginCol;
        break;
      case 'h':
        m_nCol = m_nMarginCol;
        break;
      case 'c':
        if (pSheet) pSheet->SetHoriAlign(here, XL_ALIGN_CENTER);
        break;
      case 'm':
        m_nCol = m_nCol + count < CXLSheet::kMaxCols ? m_nCol + count : CXLSheet::kMaxCols;
        break;
      case 's':
        KeepTogether(count);
        break;
      case 'f':
        if (pSheet) {
          // "$f2" gives the format "0.00" and "$f0" gives "0", without a point.
          const int decimals = s[i + 2] - '0';
          pSheet->SetNumberFormat(here, decimals == 0 ? CString("0") : "0." + CString('0', decimals));
        }
        break;
    }
    i += length;
    run = i;
  }
  WriteRun(s.Mid(run));
}
