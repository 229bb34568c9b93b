// What the sheet tests of the rectangular beam share: the text of each
// sheet, the text lines of a line buffer and look-ups in them.
#pragma once

#include <string>
#include <vector>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "samples/beams.h"
#include "tests/column/sheet_test_util.h"

namespace rect_beam_sheet_test {

using column_sheet_test::CCaptureFile;
using column_sheet_test::FindLine;
using column_sheet_test::HasLine;
using column_sheet_test::Readable;

inline std::string DesignSheet(CRectBeam& b, int bShear = TRUE) {
  CCaptureFile f;
  b.MakeOutputDesignTextFile(&f, bShear);
  return f.m_text;
}

// Every text of the flowing-text and the cell form, one a line.
inline std::string SheetTexts(const CXLControl& xl) {
  std::string text;
  for (int i = 0; i < xl.GetSheetCount(); ++i) {
    for (const auto& kv : xl.GetSheet(i)->GetCells())
      if (kv.second.IsText()) text += kv.second.strText.str() + "\n";
  }
  return text;
}

// The design sheet's two worksheet forms, as their texts.
inline std::string DesignCells(CRectBeam& b, int bShear = TRUE) {
  CXLControl cells;
  b.MakeOutputDesignExcelFile(&cells, 1, 1, bShear, TRUE);
  return SheetTexts(cells);
}

inline std::string DesignFlowing(CRectBeam& b, int bShear = TRUE) {
  CXLControl flowing;
  CXLFormatText text(&flowing);
  b.MakeOutputDesignExcelFile(&text, 1, bShear, TRUE);
  return SheetTexts(flowing);
}

inline std::string DeepBeamSheet(CRectBeam& b) {
  CCaptureFile f;
  b.MakeOutputDeepBeamTextFile(&f);
  return f.m_text;
}

inline std::string CrackSheet(CRectBeam& b, int bTitle = TRUE, int bPageBreak = TRUE) {
  CCaptureFile f;
  b.MakeOutputCrackDesign(&f, bTitle, bPageBreak);
  return f.m_text;
}

// The buffer's text lines, without the "\n" entries that follow them.
inline std::vector<std::string> Lines(const CStringArray& arr) {
  std::vector<std::string> lines;
  for (int i = 0; i < arr.GetSize(); ++i) {
    if (arr[i] != "\n") lines.push_back(arr[i].str());
  }
  return lines;
}

// The sheet's lines in UTF-8, for failure messages and for literals.
inline std::string Utf8(const std::string& cp949) { return Cp949ToUtf8(cp949); }

}  // namespace rect_beam_sheet_test
