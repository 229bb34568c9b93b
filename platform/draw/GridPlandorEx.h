// CGridPlandorEx: a table of the drawing library, itself a drawing. The
// caller sets the base point (the upper-left corner), the counts, the row
// heights and column widths (drawing units) and the cell texts; Draw puts
// the table into this drawing as one grid entity with the settings in force
// (text height and colour), DrawOutLine adds its outline as a rectangle.
// The table is then moved into the parent with operator<<.
#pragma once

#include "platform/draw/Plandor.h"

class CGridPlandorEx : public CPlandor {
 public:
  explicit CGridPlandorEx(CPlandor* pParent);
  ~CGridPlandorEx() override;

  void SetBasePoint(double x, double y);
  // The counts keep the sizes and texts of the cells that remain; new rows
  // and columns are 0 wide or high and empty.
  void SetColumnCount(int nCount);
  void SetRowCount(int nCount);
  int GetColumnCount() const { return m_grid.GetColumnCount(); }
  int GetRowCount() const { return m_grid.GetRowCount(); }
  // A row or column outside the table is left alone (so in the members
  // below).
  void SetRowHeight(int nRow, double dHeight);
  void SetColumnWidth(int nCol, double dWidth);
  // nFormat: low two bits 0 left, 1 centre, 2 right; 8 centres the text
  // vertically (9: centred both ways).
  void SetTextMatrix(int nRow, int nCol, CString strText, long nFormat);
  // Cells nFirstCol to nLastCol of the row become one, showing the first
  // cell's text; the last argument is not used.
  void SetMergeCol(long nRow, long nFirstCol, long nLastCol, int nOption);
  // Rows from nFirstRow on; bInnerLines draws the lines between the cells.
  void Draw(int nFirstRow, int bInnerLines);
  void DrawOutLine();
  const CPlandorGrid& GetGrid() const { return m_grid; }

 private:
  CPlandorGridCell* GetCellPtr(int nRow, int nCol);
  void Resize(int nRows, int nCols);

  CPlandorGrid m_grid;
};
