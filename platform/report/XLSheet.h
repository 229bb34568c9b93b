// CXLSheet: one worksheet of the report library's in-memory workbook:
// cells with their values and formats, merged ranges, manual page breaks
// and pictures. Both report writers (CXLControl, CXLFormatText) write into
// it; tests and hosts read it back.
//
// A cell or range that lies outside the sheet (a negative row or column,
// or beyond the limits of the saved file) is left alone by every writing
// operation.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/report/XLCell.h"

// A picture placed with its top-left corner at a cell.
struct CXLPicture {
  CString strName;         // as the picture is addressed, code page 949
  CString strDescription;  // its alternative text
  long nRow = 0;
  long nCol = 0;
  std::string data;  // the image file's bytes (PNG, JPEG, GIF or BMP)
};

class CXLSheet {
 public:
  // The limits of the saved file format.
  static constexpr long kMaxRows = 1048576;
  static constexpr long kMaxCols = 16384;

  explicit CXLSheet(const CString& strName) : m_strName(strName) {}

  const CString& GetName() const { return m_strName; }

  static BOOL IsInside(long nRow, long nCol) { return nRow >= 0 && nRow < kMaxRows && nCol >= 0 && nCol < kMaxCols; }
  static BOOL IsInside(const CXLRange& r) { return IsInside(r.nRow1, r.nCol1) && IsInside(r.nRow2, r.nCol2); }

  // Reading back. GetCell is NULL for a cell nothing was written to.
  const CXLCell* GetCell(long nRow, long nCol) const;
  // The cell, or an empty cell of the default format.
  const CXLCell& At(long nRow, long nCol) const;
  // The text of a text cell; empty for any other cell.
  CString GetText(long nRow, long nCol) const;
  // Every written cell, keyed and ordered by (row, column).
  const std::map<std::pair<long, long>, CXLCell>& GetCells() const { return m_cells; }
  const std::vector<CXLRange>& GetMerges() const { return m_merges; }
  // The merged range holding the cell, or NULL.
  const CXLRange* FindMerge(long nRow, long nCol) const;
  // Rows that begin a new printed page.
  const std::set<long>& GetPageBreaks() const { return m_pageBreaks; }
  const std::vector<CXLPicture>& GetPictures() const { return m_pictures; }
  // The picture of that name, or else of that description (compared
  // without regard to ASCII case), or NULL.
  const CXLPicture* FindPicture(const CString& strName) const;

  // Writes text as a person types it into the cell: a text that reads as a
  // decimal number becomes that number, a leading apostrophe keeps the rest
  // as text, an empty text empties the cell. The format stays.
  void SetInput(long nRow, long nCol, const CString& strText);
  // Merges the range into one cell shown as its top-left cell: merged
  // ranges it overlaps are undone first, and the values of its other cells
  // are cleared. A range of one cell merges nothing.
  void Merge(const CXLRange& range);
  void SetFillColor(const CXLRange& range, long nColorIndex);
  // Draws the outline of the range, and with bInner also every line
  // between its cells. A line drawn on an edge is also the facing edge of
  // the neighbouring cell, so both read back alike.
  void SetBorders(const CXLRange& range, const CXLBorder& border, BOOL bInner);
  void SetHoriAlign(const CXLRange& range, long nAlign);
  void SetNumberFormat(const CXLRange& range, const CString& strFormat);
  void AddPageBreak(long nRow);
  void AddPicture(const CXLPicture& picture) { m_pictures.push_back(picture); }

 private:
  CXLCell& Cell(long nRow, long nCol) { return m_cells[std::make_pair(nRow, nCol)]; }
  void SetEdge(long nRow, long nCol, XLEdge edge, const CXLBorder& border);
  template <class F>
  void ForEachCell(const CXLRange& range, F f);

  CString m_strName;
  std::map<std::pair<long, long>, CXLCell> m_cells;
  std::vector<CXLRange> m_merges;
  std::set<long> m_pageBreaks;
  std::vector<CXLPicture> m_pictures;
};
