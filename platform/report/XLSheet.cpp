/*
 * Holds the content of one sheet: a sparse map of cells ordered by row and then column, with
 * merges, pictures and page breaks kept beside it. Lookups leave the map as it is, while input and
 * formatting go through Cell, which makes a cell that is not there yet. Positions and ranges
 * outside the sheet are ignored without an error, and a range is handled whole or not at all.
 */
#include "platform/report/XLSheet.h"

#include <algorithm>
#include <charconv>

namespace {

// A decimal number as typed: [+|-] digits [. digits] [e|E [+|-] digits],
// with digits on at least one side of the point and nothing else, not even
// a blank. A value beyond the range of a double stays text.
BOOL ReadNumber(const std::string& s, double* pValue) {
  // The syntax is checked by hand before the conversion, because from_chars alone would also
  // accept words such as "inf" and "nan".
  size_t i = 0;
  const size_t n = s.size();
  auto digits = [&]() {
    const size_t start = i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
    return i - start;
  };
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t first = i;
  size_t count = digits();
  if (i < n && s[i] == '.') {
    ++i;
    count += digits();
  }
  // count covers both sides of the point, so "5." and ".5" are numbers while "." and a lone sign
  // are not.
  if (count == 0) return FALSE;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return FALSE;
  }
  if (i != n) return FALSE;
  double v = 0.0;
  // from_chars does not accept a leading "+", so it starts behind the sign, which is applied
  // afterwards: "-1.5e3" is read as 1500 and then negated.
  const auto res = std::from_chars(s.data() + first, s.data() + n, v);
  if (res.ec != std::errc() || res.ptr != s.data() + n) return FALSE;
  if (s[0] == '-') v = -v;
  *pValue = v == 0.0 ? 0.0 : v;  // no negative zero in a cell
  return TRUE;
}

}  // namespace

const CXLCell* CXLSheet::GetCell(long nRow, long nCol) const {
  const auto it = m_cells.find(std::make_pair(nRow, nCol));
  return it == m_cells.end() ? nullptr : &it->second;
}

// Unlike GetCell this gives a usable reference for an unwritten cell too, namely one shared empty
// cell.
const CXLCell& CXLSheet::At(long nRow, long nCol) const {
  static const CXLCell kEmpty;
  const CXLCell* pCell = GetCell(nRow, nCol);
  return pCell ? *pCell : kEmpty;
}

// A number cell gives an empty string here, not its digits.
CString CXLSheet::GetText(long nRow, long nCol) const {
  const CXLCell* pCell = GetCell(nRow, nCol);
  return pCell && pCell->IsText() ? pCell->strText : CString();
}

const CXLRange* CXLSheet::FindMerge(long nRow, long nCol) const {
  for (const CXLRange& r : m_merges)
    if (r.Contains(nRow, nCol)) return &r;
  return nullptr;
}

// All names are tried before any description, so a later picture with the right name wins over an
// earlier one that only has it as its description.
const CXLPicture* CXLSheet::FindPicture(const CString& strName) const {
  for (const CXLPicture& p : m_pictures)
    if (p.strName.CompareNoCase(strName) == 0) return &p;
  for (const CXLPicture& p : m_pictures)
    if (!p.strDescription.IsEmpty() && p.strDescription.CompareNoCase(strName) == 0) return &p;
  return nullptr;
}

// Replaces the cell's value but not its format. Kind, text and number are set together, so nothing
// of the former value remains.
void CXLSheet::SetInput(long nRow, long nCol, const CString& strText) {
  if (!IsInside(nRow, nCol)) return;
  CXLCell& cell = Cell(nRow, nCol);
  double v = 0.0;
  if (strText.IsEmpty()) {
    cell.nKind = CXLCell::kindEmpty;
    cell.strText.Empty();
  } else if (strText[0] == '\'') {
    cell.nKind = CXLCell::kindText;
    // The apostrophe is dropped and no number is looked for: "'12" is stored as the text "12".
    cell.strText = strText.Mid(1);
  } else if (ReadNumber(strText.str(), &v)) {
    cell.nKind = CXLCell::kindNumber;
    cell.strText.Empty();
    cell.dNumber = v;
    // Returns early because the shared last line resets dNumber for text and empty cells.
    return;
  } else {
    cell.nKind = CXLCell::kindText;
    cell.strText = strText;
  }
  cell.dNumber = 0.0;
}

void CXLSheet::Merge(const CXLRange& range) {
  if (!IsInside(range) || (range.nRow1 == range.nRow2 && range.nCol1 == range.nCol2)) return;
  // Earlier merges that touch the new range are removed whole, not trimmed, so a cell of the new
  // range belongs to no other merge.
  m_merges.erase(std::remove_if(m_merges.begin(), m_merges.end(), [&](const CXLRange& r) { return r.Overlaps(range); }),
                 m_merges.end());
  m_merges.push_back(range);
  for (long r = range.nRow1; r <= range.nRow2; ++r) {
    // Only cells present in the map are visited. Merging rows 2 to 3 and columns 1 to 4 starts at
    // column 2 in row 2 and at column 1 in row 3, so the top left cell keeps its value. The others
    // lose theirs but keep their format.
    auto it = m_cells.lower_bound(std::make_pair(r, r == range.nRow1 ? range.nCol1 + 1 : range.nCol1));
    for (; it != m_cells.end() && it->first.first == r && it->first.second <= range.nCol2; ++it) {
      it->second.nKind = CXLCell::kindEmpty;
      it->second.strText.Empty();
      it->second.dNumber = 0.0;
    }
  }
}

// Every cell of the range is created if needed, so formatting a large range fills the map with
// that many cells.
template <class F>
void CXLSheet::ForEachCell(const CXLRange& range, F f) {
  if (!IsInside(range)) return;
  for (long r = range.nRow1; r <= range.nRow2; ++r)
    for (long c = range.nCol1; c <= range.nCol2; ++c) f(Cell(r, c));
}

void CXLSheet::SetFillColor(const CXLRange& range, long nColorIndex) {
  ForEachCell(range, [&](CXLCell& cell) { cell.format.nFillColor = nColorIndex; });
}

void CXLSheet::SetHoriAlign(const CXLRange& range, long nAlign) {
  ForEachCell(range, [&](CXLCell& cell) { cell.format.nHoriAlign = nAlign; });
}

void CXLSheet::SetNumberFormat(const CXLRange& range, const CString& strFormat) {
  ForEachCell(range, [&](CXLCell& cell) { cell.format.strNumberFormat = strFormat; });
}

// A line between two cells belongs to both, so it is stored on the cell and on the facing edge of
// its neighbour. Whichever cell is read, the two agree.
void CXLSheet::SetEdge(long nRow, long nCol, XLEdge edge, const CXLBorder& border) {
  // The three tables are indexed by edge in the order left, top, right, bottom. The right edge of
  // row 2, column 3 thus steps to column 4 and sets its left edge.
  static const long kRowStep[XL_EDGE_COUNT] = {0, -1, 0, 1};
  static const long kColStep[XL_EDGE_COUNT] = {-1, 0, 1, 0};
  static const XLEdge kFacing[XL_EDGE_COUNT] = {XL_EDGE_RIGHT, XL_EDGE_BOTTOM, XL_EDGE_LEFT, XL_EDGE_TOP};
  // Taking a line off a cell nothing was written to leaves it unwritten.
  if (!border.IsNone() || GetCell(nRow, nCol)) Cell(nRow, nCol).format.border[edge] = border;
  const long r = nRow + kRowStep[edge];
  const long c = nCol + kColStep[edge];
  // At the rim of the sheet there is no neighbour, and only the cell's own edge is set.
  if (IsInside(r, c) && (!border.IsNone() || GetCell(r, c))) Cell(r, c).format.border[kFacing[edge]] = border;
}

void CXLSheet::SetBorders(const CXLRange& range, const CXLBorder& border, BOOL bInner) {
  if (!IsInside(range)) return;
  for (long r = range.nRow1; r <= range.nRow2; ++r) {
    for (long c = range.nCol1; c <= range.nCol2; ++c) {
      // Without bInner only the outline is drawn. With it, inner lines are set from both sides
      // with the same border, which changes nothing the second time.
      if (bInner || c == range.nCol1) SetEdge(r, c, XL_EDGE_LEFT, border);
      if (bInner || c == range.nCol2) SetEdge(r, c, XL_EDGE_RIGHT, border);
      if (bInner || r == range.nRow1) SetEdge(r, c, XL_EDGE_TOP, border);
      if (bInner || r == range.nRow2) SetEdge(r, c, XL_EDGE_BOTTOM, border);
    }
  }
}

void CXLSheet::AddPageBreak(long nRow) {
  // Row 0 already begins a page, so it takes no break. The set drops duplicates and stays sorted,
  // which the search in KeepTogether relies on.
  if (nRow > 0 && nRow < kMaxRows) m_pageBreaks.insert(nRow);
}
