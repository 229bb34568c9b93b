// The section-data table of the beam and deep-beam worksheets: six fields
// side by side, each three merged cells wide, their captions in one
// row and their values in the row below.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/report/XLCodes.h"
#include "platform/report/XLControl.h"
#include "util/SheetFormat.h"

namespace section_table {

const int kFields = 6;
const int kFieldCells = 3;

// Writes the table with its captions in row nRow and its first cell in
// column nCol: the caption row shaded, a thin grid, a double line under the
// captions, a medium outline, centred across each field.
inline void WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const char* const* captions,
                              const CString* values) {
  for (int j = 0; j < kFields; ++j) {
    const long c = nCol + kFieldCells * j;
    pXL->SetXL(nRow, c, captions[j], 0);
    pXL->SetMergeCell(nRow, c, nRow, c + kFieldCells - 1);
    pXL->SetXL(nRow + 1, c, values[j], 0);
    pXL->SetMergeCell(nRow + 1, c, nRow + 1, c + kFieldCells - 1);
  }
  const long r1 = nRow, r2 = nRow + 1, c1 = nCol, c2 = nCol + kFields * kFieldCells - 1;
  pXL->SetCellColor(r1, c1, r1, c2, XL_COLOR_CAPTION);
  pXL->CellOutLineAll(r1, c1, r2, c2, XL_LINE_CONTINUOUS, XL_COLOR_BLACK, XL_WEIGHT_THIN);
  pXL->CellOutLine(r1, c1, r1, c2, XL_LINE_DOUBLE, XL_COLOR_BLACK, XL_WEIGHT_THIN);
  pXL->CellOutLine(r1, c1, r2, c2, XL_LINE_CONTINUOUS, XL_COLOR_BLACK, XL_WEIGHT_MEDIUM);
  pXL->SetHoriAlign(r1, c1, r2, c2, XL_ALIGN_CENTER_ACROSS);
  pXL->SetNumberFormat(r1, c1, r2, c2, "0.000");
}

// The same with every value printed "%.3f".
inline void WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const char* const* captions,
                              const double* values) {
  CString strValues[kFields];
  for (int j = 0; j < kFields; ++j) strValues[j] = SheetFormat("%.3f", values[j]);
  WriteSectionTable(pXL, nRow, nCol, captions, strValues);
}

}  // namespace section_table
