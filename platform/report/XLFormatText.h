// CXLFormatText: the report library's flowing-text writer. It writes text
// line by line down the active sheet of a CXLControl, one line into the
// cell at the left margin of its row, and lays out small tables of cells.
// Markup tokens in the text steer it:
//   "$n"    ends the line: writing goes on at the left margin of the next row
//   "$h"    begins a sheet line: writing goes back to the left margin
//   "$c"    centres the current cell
//   "$m+N"  moves N cells to the right (past a merged cell of a table)
//   "$s+N"  keeps N lines, this one first, on one printed page: when they
//           would run past the end of the page, a page break goes before
//           this line (not when it already begins a page)
//   "$fD"   shows the number of the current cell with D decimals (0 to 9)
// A "$" that begins none of these is written as it stands.
//
// The text between tokens goes into the current cell after what this
// writer put there before, and the cell's whole text is typed in as
// CXLSheet::SetInput does: a text that reads as a number becomes that
// number, a leading apostrophe keeps it as text.
//
// Flowing text only goes down: a GoPosition to a row above the current one
// leaves writing on the current row, so that one output never writes over
// an earlier one.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/report/XLControl.h"

class CXLFormatText {
 public:
  // A printed page holds this many rows, counted from the first row and
  // from every page break.
  static constexpr long kRowsPerPage = 46;

  // Writes into pXL's active sheet, from row 0 at column 0.
  explicit CXLFormatText(CXLControl* pXL) : m_pXL(pXL) {}
  virtual ~CXLFormatText() = default;
  CXLFormatText(const CXLFormatText&) = delete;
  CXLFormatText& operator=(const CXLFormatText&) = delete;

  // Writing goes on at row nRow (not above the current row) with the left
  // margin at column nCol (column 0 when nCol is negative).
  void GoPosition(int nCol, int nRow);
  void AddFormatText(const char* pszFormat, ...) AFX_PRINTF_MEMBER(2, 3);
  // Merges the current cell with the nRows rows below it and the nCols
  // columns right of it, then writes the formatted text into it. Writing
  // stays at the merged cell.
  void AddMergeFormatText(long nRows, long nCols, const char* pszFormat, ...) AFX_PRINTF_MEMBER(4, 5);
  // A table of nLastRow + 1 rows and nLastCol + 1 columns from the current
  // cell: thin lines on every cell edge, its first nTitleRows rows and
  // first nTitleCols columns shaded in the caption colour. Writing stays
  // at its first cell.
  void AddTable(long nLastRow, long nLastCol, long nTitleRows, long nTitleCols);
  // The first nLength bytes of the text (all of it when nLength is
  // negative; never half a double-byte character).
  void AddText(const CString& strText, int nLength);

  long GetRow() const { return m_nRow; }
  long GetCol() const { return m_nCol; }

 private:
  CXLSheet* Sheet() const { return m_pXL ? m_pXL->GetActiveSheet() : nullptr; }
  void Render(const CString& strText);
  void WriteRun(const CString& strRun);
  void KeepTogether(long nLines);

  CXLControl* m_pXL;
  long m_nRow = 0;
  long m_nCol = 0;
  long m_nMarginCol = 0;
  // The cell this writer last wrote text into, and its whole text.
  long m_nTextRow = -1;
  long m_nTextCol = -1;
  CString m_strText;
};
