// Line buffers into worksheet cells.
#include "sheet/WorksheetRows.h"

#include "platform/report/XLControl.h"
#include "sheet/SheetLines.h"

namespace sheet {

long WriteXL(CXLControl* pXL, long nRow, long nCol, const CString& line, long nSectionRows) {
  pXL->SetXL(nRow, nCol, FirstLine(line), 0);
  return line.Find("\n\n\n") >= 0 ? nRow + nSectionRows : nRow + 1;
}

long WriteRows(CXLControl* pXL, const CStringArray& arr, long nRow, long nCol, long nSectionRows) {
  // Each returned row feeds the next call, so section jumps add up down the sheet.
  for (int i = 0; i < arr.GetSize(); ++i) nRow = WriteXL(pXL, nRow, nCol, arr.GetAt(i), nSectionRows);
  return nRow;
}

long WriteLineRows(CXLControl* pXL, const CStringArray& arr, long nRow, long nCol) {
  long row = nRow;
  for (int i = 0; i < arr.GetSize(); ++i) {
    // Text leaves the row unchanged until a "\n" entry follows: from row 5, "abc", "\n", "\n",
    // "de" puts "de" in row 7. The returned row is free only when the buffer ends with "\n".
    if (arr[i].GetLength() < 2)
      ++row;
    else
      pXL->SetXL(row, nCol, arr[i], 0);
  }
  return row;
}

}  // namespace sheet
