// Saving the in-memory workbook as an .xlsx file through libxlsxwriter.
#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/report/XLControl.h"
#include "platform/text/Cp949.h"

namespace {

lxw_color_t PaletteColor(long nIndex) {
  const long rgb = XLPaletteRgb(nIndex);
  // 0 is "no colour" to libxlsxwriter; black has its own code.
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb);
}

uint8_t BorderStyle(const CXLBorder& b) {
  if (b.nLineStyle == XL_LINE_DOUBLE) return LXW_BORDER_DOUBLE;
  if (b.nLineStyle != XL_LINE_CONTINUOUS) return LXW_BORDER_NONE;
  switch (b.nWeight) {
    case XL_WEIGHT_HAIRLINE:
      return LXW_BORDER_HAIR;
    case XL_WEIGHT_MEDIUM:
      return LXW_BORDER_MEDIUM;
    case XL_WEIGHT_THICK:
      return LXW_BORDER_THICK;
    default:
      return LXW_BORDER_THIN;
  }
}

// The workbook's formats, one per distinct cell format.
class CFormatTable {
 public:
  explicit CFormatTable(lxw_workbook* pBook) : m_pBook(pBook) {}

  // NULL for the default format.
  lxw_format* Get(const CXLCellFormat& f) {
    if (f.IsDefault()) return nullptr;
    CString key;
    key.Format("%ld|%ld|%s", f.nFillColor, f.nHoriAlign, f.strNumberFormat.GetString());
    for (const CXLBorder& b : f.border) {
      CString edge;
      edge.Format("|%ld,%ld,%ld", b.nLineStyle, b.nWeight, b.nColorIndex);
      key += edge;
    }
    lxw_format*& pFormat = m_formats[key.str()];
    if (!pFormat) pFormat = Make(f);
    return pFormat;
  }

 private:
  lxw_format* Make(const CXLCellFormat& f) {
    lxw_format* p = workbook_add_format(m_pBook);
    if (f.nFillColor != 0) {
      format_set_pattern(p, LXW_PATTERN_SOLID);
      format_set_bg_color(p, PaletteColor(f.nFillColor));
    }
    if (f.nHoriAlign != XL_ALIGN_GENERAL) format_set_align(p, static_cast<uint8_t>(f.nHoriAlign));
    if (!f.strNumberFormat.IsEmpty()) format_set_num_format(p, Cp949ToUtf8(f.strNumberFormat.str()).c_str());
    using SetStyle = void (*)(lxw_format*, uint8_t);
    using SetColor = void (*)(lxw_format*, lxw_color_t);
    static const SetStyle kStyle[XL_EDGE_COUNT] = {format_set_left, format_set_top, format_set_right,
                                                   format_set_bottom};
    static const SetColor kColor[XL_EDGE_COUNT] = {format_set_left_color, format_set_top_color, format_set_right_color,
                                                   format_set_bottom_color};
    for (int e = 0; e < XL_EDGE_COUNT; ++e) {
      const CXLBorder& b = f.border[e];
      if (b.IsNone()) continue;
      kStyle[e](p, BorderStyle(b));
      if (b.nColorIndex != 0) kColor[e](p, PaletteColor(b.nColorIndex));
    }
    return p;
  }

  lxw_workbook* m_pBook;
  std::map<std::string, lxw_format*> m_formats;
};

// A cell of the file holds at most this many characters.
const size_t kMaxCellChars = 32767;

// The cell's text in UTF-8, cut after kMaxCellChars characters. A
// code-page-949 character is one character in UTF-8, so none is cut in
// half.
std::string CellText(const CString& strText) {
  std::string utf8 = Cp949ToUtf8(strText.str());
  size_t nChars = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((utf8[i] & 0xC0) == 0x80) continue;
    if (++nChars > kMaxCellChars) {
      utf8.resize(i);
      break;
    }
  }
  return utf8;
}

// Where a sheet's save failed: the first refusal of libxlsxwriter, with the
// cell it concerned (none: -1).
struct CSheetError {
  lxw_error error = LXW_NO_ERROR;
  long nRow = -1;
  long nCol = -1;
  const char* pszWhat = "";

  void Note(lxw_error e, const char* pszPart, long row = -1, long col = -1) {
    if (e == LXW_NO_ERROR || error != LXW_NO_ERROR) return;
    error = e;
    pszWhat = pszPart;
    nRow = row;
    nCol = col;
  }
};

// --- print layout ------------------------------------------------------------
//
// The sheets keep the application's default column width, 64 pixels, and
// its default font, in which one byte of code-page-949 text takes about 7
// pixels (a double-byte character, Hangul or a box-drawing sign, about
// two). A4 upright with the default side margins of 0.7 in leaves
// 8.27 − 1.4 = 6.87 in, 659 pixels at 96 per inch.
const double kColumnPixels = 64;
const double kPixelsPerByte = 7;
const double kPrintablePixels = (8.27 - 2 * 0.7) * 96;
const uint8_t kPaperA4 = 9;
// The smallest scale the application prints at.
const uint16_t kMinPrintScale = 10;

// The last row and the right edge (pixels) of what a sheet prints: its
// cells and merged ranges, and the text that runs from a cell over the
// empty cells to its right (a sheet line sits in one cell of the left
// column and runs across the page). -1 rows for an empty sheet.
struct CPrintExtent {
  long nLastRow = -1;
  double dRight = 0;
};

CPrintExtent GetPrintExtent(const CXLSheet& sheet) {
  CPrintExtent e;
  auto reach = [&e](long nRow, double dRight) {
    if (nRow > e.nLastRow) e.nLastRow = nRow;
    if (dRight > e.dRight) e.dRight = dRight;
  };
  for (const CXLRange& m : sheet.GetMerges()) reach(m.nRow2, (m.nCol2 + 1) * kColumnPixels);
  for (const auto& [key, cell] : sheet.GetCells()) {
    const long nRow = key.first;
    const long nCol = key.second;
    double dRight = (nCol + 1) * kColumnPixels;
    if (cell.IsText() && !sheet.FindMerge(nRow, nCol)) {
      const double dText = nCol * kColumnPixels + cell.strText.GetLength() * kPixelsPerByte;
      if (dText > dRight) dRight = dText;
    }
    reach(nRow, dRight);
  }
  return e;
}

// A4 upright, the print area over the extent, scaled to one page wide.
lxw_error SetPrintLayout(lxw_worksheet* ws, const CXLSheet& sheet) {
  worksheet_set_paper(ws, kPaperA4);
  worksheet_set_portrait(ws);
  const CPrintExtent e = GetPrintExtent(sheet);
  if (e.nLastRow < 0) return LXW_NO_ERROR;
  long nLastCol = static_cast<long>(std::ceil(e.dRight / kColumnPixels)) - 1;
  if (nLastCol >= CXLSheet::kMaxCols) nLastCol = CXLSheet::kMaxCols - 1;
  const double dWidth = (nLastCol + 1) * kColumnPixels;
  uint16_t nScale = 100;
  if (dWidth > kPrintablePixels) {
    const double dScale = std::floor(100 * kPrintablePixels / dWidth);
    nScale = dScale < kMinPrintScale ? kMinPrintScale : static_cast<uint16_t>(dScale);
  }
  worksheet_set_print_scale(ws, nScale);
  return worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(e.nLastRow), static_cast<lxw_col_t>(nLastCol));
}

// Writes one sheet; what libxlsxwriter refused first goes into *pError.
void WriteSheet(lxw_workbook* pBook, CFormatTable& formats, const CXLSheet& sheet, CSheetError* pError) {
  const std::string name = Cp949ToUtf8(sheet.GetName().str());
  const lxw_error eName = workbook_validate_sheet_name(pBook, name.c_str());
  lxw_worksheet* ws = eName == LXW_NO_ERROR ? workbook_add_worksheet(pBook, name.c_str()) : nullptr;
  if (!ws) {
    pError->Note(eName != LXW_NO_ERROR ? eName : LXW_ERROR_MEMORY_MALLOC_FAILED, "sheet name");
    return;
  }
  // The merges first: merging writes its cells, which the cells' own
  // values and formats then replace.
  for (const CXLRange& m : sheet.GetMerges())
    pError->Note(worksheet_merge_range(ws, static_cast<lxw_row_t>(m.nRow1), static_cast<lxw_col_t>(m.nCol1),
                                       static_cast<lxw_row_t>(m.nRow2), static_cast<lxw_col_t>(m.nCol2), "", nullptr),
                 "merged range", m.nRow1, m.nCol1);
  for (const auto& [key, cell] : sheet.GetCells()) {
    const lxw_row_t row = static_cast<lxw_row_t>(key.first);
    const lxw_col_t col = static_cast<lxw_col_t>(key.second);
    lxw_format* pFormat = formats.Get(cell.format);
    lxw_error e = LXW_NO_ERROR;
    if (cell.IsNumber())
      e = worksheet_write_number(ws, row, col, cell.dNumber, pFormat);
    else if (cell.IsText() && !cell.strText.IsEmpty())
      e = worksheet_write_string(ws, row, col, CellText(cell.strText).c_str(), pFormat);
    else if (pFormat)
      e = worksheet_write_blank(ws, row, col, pFormat);
    pError->Note(e, "cell", key.first, key.second);
  }
  pError->Note(SetPrintLayout(ws, sheet), "print layout");
  std::vector<lxw_row_t> breaks;
  for (long row : sheet.GetPageBreaks()) {
    if (breaks.size() == LXW_BREAKS_MAX) break;
    breaks.push_back(static_cast<lxw_row_t>(row));
  }
  if (!breaks.empty()) {
    breaks.push_back(0);
    pError->Note(worksheet_set_h_pagebreaks(ws, breaks.data()), "page breaks");
  }
  for (const CXLPicture& pic : sheet.GetPictures()) {
    // libxlsxwriter names every picture "Picture n"; the name it is
    // addressed by goes into the alternative text, where FindPicture also
    // looks.
    std::string alt = Cp949ToUtf8((pic.strName.IsEmpty() ? pic.strDescription : pic.strName).str());
    lxw_image_options options = {};
    options.x_scale = 1.0;
    options.y_scale = 1.0;
    options.description = alt.data();
    pError->Note(worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(pic.nRow),
                                                   static_cast<lxw_col_t>(pic.nCol),
                                                   reinterpret_cast<const unsigned char*>(pic.data.data()),
                                                   pic.data.size(), &options),
                 "picture", pic.nRow, pic.nCol);
  }
}

}  // namespace

BOOL CXLControl::SaveXL(const CString& strFile) const {
  m_strSaveError.Empty();
  auto fail = [this, &strFile](const CString& strWhy) {
    m_strSaveError.Format("cannot save %s: %s", strFile.GetString(), strWhy.GetString());
    return FALSE;
  };
  if (m_sheets.empty()) return fail("the workbook has no sheet");
  // A file that cannot be written is found here, before libxlsxwriter
  // would report it on the standard error stream.
  std::FILE* f = std::fopen(strFile.GetString(), "ab");
  if (!f) return fail(std::strerror(errno));
  std::fclose(f);
  lxw_workbook* pBook = workbook_new(strFile.GetString());
  if (!pBook) return fail("the workbook could not be created");
  CFormatTable formats(pBook);
  CString strWhy;
  for (const auto& pSheet : m_sheets) {
    CSheetError error;
    WriteSheet(pBook, formats, *pSheet, &error);
    if (error.error == LXW_NO_ERROR || !strWhy.IsEmpty()) continue;
    strWhy.Format("sheet \"%s\", %s", pSheet->GetName().GetString(), error.pszWhat);
    if (error.nRow >= 0) strWhy += " " + GetCellStr(error.nRow, error.nCol);
    strWhy += CString(": ") + lxw_strerror(error.error);
  }
  const lxw_error eClose = workbook_close(pBook);
  if (!strWhy.IsEmpty()) return fail(strWhy);
  if (eClose != LXW_NO_ERROR) return fail(lxw_strerror(eClose));
  return TRUE;
}
