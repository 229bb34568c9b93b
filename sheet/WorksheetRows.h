// Line buffers into worksheet cells, one column of rows, from their first
// entry.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/StringArray.h"

class CXLControl;

namespace sheet {

// An older sheet's entry (with its own line ends) into one cell: the text
// before its first "\n" (an entry without "\n" writes an empty text).
// Returns the next row: nRow + nSectionRows when the entry holds "\n\n\n"
// (the end of a table or section), else nRow + 1.
long WriteXL(CXLControl* pXL, long nRow, long nCol, const CString& line, long nSectionRows);
// WriteXL over every entry; returns the next row.
long WriteRows(CXLControl* pXL, const CStringArray& arr, long nRow, long nCol, long nSectionRows);

// A newer sheet's buffer (AddLine, AddBlank): a text entry fills the cell of
// its row as it stands, each entry shorter than two characters (a "\n"
// entry) moves to the next row. Returns the next free row.
long WriteLineRows(CXLControl* pXL, const CStringArray& arr, long nRow, long nCol);

}  // namespace sheet
