// The section-data table of the worksheets.
#include "sheet/SectionTable.h"

#include "platform/report/XLCodes.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"

namespace sheet {

namespace {

// The caption at row nRow or the value at row nRow + 1 of field i.
void WriteField(CXLControl* pXL, long nRow, long nCol, int i, const CString& text) {
  // Fields sit side by side without gaps: with nCol 2, field 2 starts at column 8 and its merge
  // covers columns 8 to 10.
  const long c = nCol + kSectionFieldCells * i;
  pXL->SetXL(nRow, c, text, 0);
  pXL->SetMergeCell(nRow, c, nRow, c + kSectionFieldCells - 1);
}

}  // namespace

void WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const CString* captions, const CString* values, int n,
                       SectionTableForm form) {
  if (form.bFieldByField) {
    for (int i = 0; i < n; ++i) {
      WriteField(pXL, nRow, nCol, i, captions[i]);
      WriteField(pXL, nRow + 1, nCol, i, values[i]);
    }
  } else {
    for (int i = 0; i < n; ++i) WriteField(pXL, nRow, nCol, i, captions[i]);
    for (int i = 0; i < n; ++i) WriteField(pXL, nRow + 1, nCol, i, values[i]);
  }
  // The last column is inclusive: four fields from column 2 end at 2 + 12 - 1 = 13. n must be at
  // least 1, since 0 would put c2 left of c1.
  const long r1 = nRow, r2 = nRow + 1, c1 = nCol, c2 = nCol + kSectionFieldCells * n - 1;
  pXL->SetCellColor(r1, c1, r1, c2, XL_COLOR_CAPTION);
  pXL->CellOutLineAll(r1, c1, r2, c2, XL_LINE_CONTINUOUS, XL_COLOR_BLACK, XL_WEIGHT_THIN);
  if (form.bFramed) {
    pXL->CellOutLine(r1, c1, r1, c2, XL_LINE_DOUBLE, XL_COLOR_BLACK, XL_WEIGHT_THIN);
    // Drawn after the double outline because the two share the top and side edges of the caption
    // row; this order leaves the double line only under the captions.
    pXL->CellOutLine(r1, c1, r2, c2, XL_LINE_CONTINUOUS, XL_COLOR_BLACK, XL_WEIGHT_MEDIUM);
  }
  pXL->SetHoriAlign(r1, c1, r2, c2, XL_ALIGN_CENTER_ACROSS);
  pXL->SetNumberFormat(r1, c1, r2, c2, "0.000");
}

void SendSectionTable(CXLFormatText* pText, const CString* captions, const CString* values, int n) {
  // Both sizes are passed less one: 1 for the two rows, and 11 for four fields of three cells.
  pText->AddTable(1, kSectionFieldCells * n - 1, 1, 0);
  for (int i = 0; i < n; ++i) {
    pText->AddMergeFormatText(0, kSectionFieldCells - 1, "$c%s", captions[i].GetString());
    // The merge spans cells 0 to 2 from the current position, so this "$m+03" steps past them
    // before the next field is sent.
    pText->AddFormatText("$m+0%d", kSectionFieldCells);
  }
  pText->AddText("$n$h", -1);
  for (int i = 0; i < n; ++i) {
    pText->AddMergeFormatText(0, kSectionFieldCells - 1, "$c%s", values[i].GetString());
    pText->AddFormatText("$m+0%d", kSectionFieldCells);
  }
  pText->AddText("$n", -1);
}

}  // namespace sheet
