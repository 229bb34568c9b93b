// The section-data table of the worksheets: n fields side by side, each
// three merged cells wide, their captions in one row and their values in
// the row below; in cells (shaded captions, a thin grid, centred across
// each field, values in "0.000") or in flowing report text. The heading and
// the material line above it are the caller's.
#pragma once

#include "platform/afx/AfxString.h"
#include "util/SheetFormat.h"

class CXLControl;
class CXLFormatText;

namespace sheet {

// Each field spans this many cells.
const int kSectionFieldCells = 3;
// The most fields a table holds.
const int kMaxSectionFields = 9;

// Where the tables of the member families differ.
struct SectionTableForm {
  // The order of the merges: each field's caption and value in turn (the
  // beams), or the caption row and then the value row (the columns and the
  // wall). The cells are the same; a workbook lists its merges in this order.
  bool bFieldByField;
  // A double line under the captions and a medium outline round the table.
  bool bFramed;
};

// The table with its captions in row nRow and its first field from column
// nCol.
void WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const CString* captions, const CString* values, int n,
                       SectionTableForm form);

// A value cell's text: a number printed "%.3f", a text as it stands.
inline CString SectionValueText(double v) { return SheetFormat("%.3f", v); }
inline CString SectionValueText(const CString& s) { return s; }

// The same from captions of any text type and values as numbers or texts.
template <class Caption, class Value>
void WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const Caption* captions, const Value* values, int n,
                       SectionTableForm form) {
  CString strCaptions[kMaxSectionFields], strValues[kMaxSectionFields];
  for (int i = 0; i < n && i < kMaxSectionFields; ++i) {
    strCaptions[i] = captions[i];
    strValues[i] = SectionValueText(values[i]);
  }
  WriteSectionTable(pXL, nRow, nCol, strCaptions, strValues, n < kMaxSectionFields ? n : kMaxSectionFields, form);
}

// The table in flowing report text at the current position, its value row
// ended: captions and values as they are sent (a value "'%.3f" stays text,
// FlowingValue shows a number with its decimals).
void SendSectionTable(CXLFormatText* pText, const CString* captions, const CString* values, int n);
template <class Caption>
void SendSectionTable(CXLFormatText* pText, const Caption* captions, const CString* values, int n) {
  CString strCaptions[kMaxSectionFields];
  for (int i = 0; i < n && i < kMaxSectionFields; ++i) strCaptions[i] = captions[i];
  SendSectionTable(pText, strCaptions, values, n < kMaxSectionFields ? n : kMaxSectionFields);
}

// A value of a flowing-text table: the number v with three decimals, shown
// with nDecimals.
inline CString FlowingValue(double v, int nDecimals) { return SheetFormat("$f%d%.3f", nDecimals, v); }

}  // namespace sheet
