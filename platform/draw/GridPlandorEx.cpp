/*
 * Builds a table in a grid of its own and turns it into drawing entities on request. The setters
 * change only that grid; Draw copies it whole into an entity, so the texts, sizes and merges must
 * be set before. The row and column counts are the lengths of the height and width arrays, and
 * Resize keeps the cell array in step with them.
 */
#include "platform/draw/GridPlandorEx.h"

#include <utility>

CGridPlandorEx::CGridPlandorEx(CPlandor* pParent) : CPlandor(pParent) {}

CGridPlandorEx::~CGridPlandorEx() = default;

void CGridPlandorEx::SetBasePoint(double x, double y) {
  m_grid.ptBase.x = x;
  m_grid.ptBase.y = y;
}

void CGridPlandorEx::Resize(int nRows, int nCols) {
  if (nRows < 0) nRows = 0;
  if (nCols < 0) nCols = 0;
  std::vector<CPlandorGridCell> cells(static_cast<size_t>(nRows) * static_cast<size_t>(nCols));
  const int nOldCols = m_grid.GetColumnCount();
  // Cells lie row by row, so a new column count moves them: cell (1, 0) is at index 2 in a table
  // of 2 columns and at index 3 in one of 3. The copy must come before the arrays below are
  // resized, as GetCell and the counts read the old sizes.
  for (int r = 0; r < nRows && r < m_grid.GetRowCount(); ++r)
    for (int c = 0; c < nCols && c < nOldCols; ++c)
      cells[static_cast<size_t>(r) * static_cast<size_t>(nCols) + static_cast<size_t>(c)] = m_grid.GetCell(r, c);
  m_grid.arrCell = std::move(cells);
  m_grid.arrRowHeight.resize(static_cast<size_t>(nRows), 0.0);
  m_grid.arrColumnWidth.resize(static_cast<size_t>(nCols), 0.0);
  // A merge reaching past the last column ends there.
  for (CPlandorGridCell& cell : m_grid.arrCell)
    if (cell.nMergeLast >= nCols) cell.nMergeLast = nCols - 1;
}

void CGridPlandorEx::SetColumnCount(int nCount) { Resize(m_grid.GetRowCount(), nCount); }

void CGridPlandorEx::SetRowCount(int nCount) { Resize(nCount, m_grid.GetColumnCount()); }

CPlandorGridCell* CGridPlandorEx::GetCellPtr(int nRow, int nCol) {
  if (nRow < 0 || nCol < 0 || nRow >= m_grid.GetRowCount() || nCol >= m_grid.GetColumnCount()) return nullptr;
  return &m_grid.arrCell[static_cast<size_t>(nRow) * static_cast<size_t>(m_grid.GetColumnCount()) +
                         static_cast<size_t>(nCol)];
}

void CGridPlandorEx::SetRowHeight(int nRow, double dHeight) {
  if (nRow >= 0 && nRow < m_grid.GetRowCount()) m_grid.arrRowHeight[static_cast<size_t>(nRow)] = dHeight;
}

void CGridPlandorEx::SetColumnWidth(int nCol, double dWidth) {
  if (nCol >= 0 && nCol < m_grid.GetColumnCount()) m_grid.arrColumnWidth[static_cast<size_t>(nCol)] = dWidth;
}

void CGridPlandorEx::SetTextMatrix(int nRow, int nCol, CString strText, long nFormat) {
  CPlandorGridCell* p = GetCellPtr(nRow, nCol);
  if (!p) return;
  p->strText = std::move(strText);
  p->nFormat = nFormat;
}

void CGridPlandorEx::SetMergeCol(long nRow, long nFirstCol, long nLastCol, int /*nOption*/) {
  const int row = static_cast<int>(nRow);
  // With 4 columns, a merge from 1 to 9 ends at 3 and covers cells 2 and 3. A merge of a single
  // column changes nothing.
  if (nLastCol >= m_grid.GetColumnCount()) nLastCol = m_grid.GetColumnCount() - 1;
  CPlandorGridCell* pFirst = GetCellPtr(row, static_cast<int>(nFirstCol));
  if (!pFirst || nLastCol <= nFirstCol) return;
  pFirst->nMergeLast = static_cast<int>(nLastCol);
  for (long c = nFirstCol + 1; c <= nLastCol; ++c) GetCellPtr(row, static_cast<int>(c))->bCovered = true;
}

void CGridPlandorEx::Draw(int nFirstRow, int bInnerLines) {
  CPlandorEntity e = NewEntity(PLANDOR_GRID);
  e.grid = m_grid;
  e.grid.nFirstRow = nFirstRow < 0 ? 0 : nFirstRow;
  e.grid.bInnerLines = bInnerLines != 0;
  AddEntity(std::move(e));
}

void CGridPlandorEx::DrawOutLine() {
  const double w = m_grid.GetWidth();
  const double h = m_grid.GetHeight();
  // The base point is the upper-left corner with y up: base y 100 and height 30 give a rectangle
  // from 70 to 100.
  Rectangle(m_grid.ptBase.x, m_grid.ptBase.y - h, m_grid.ptBase.x + w, m_grid.ptBase.y);
}
