// What the sheets of the corbel and the frame corner share: both keep each
// sheet entry with its own line ends, and both send the entries to the
// report library in the same two ways.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "platform/report/XLFormatText.h"

namespace corner_cobel_sheet {

// The text of an entry before its first line end: the content of its cell.
inline CString FirstLine(const CString& strEntry) {
  const int n = strEntry.Find('\n');
  return n < 0 ? CString() : strEntry.Left(n);
}

// Every entry from the first as a sheet line of flowing text, its line
// ends as the "$n" token.
inline void SendFlowingLines(CXLFormatText* pText, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    CString line = arr.GetAt(i);
    line.Replace("\n", "$n");
    pText->AddFormatText("$h%s", line.GetString());
  }
}

// The lines of a check summary into a text file, each followed by "\n".
inline void WriteSummaryLines(CStdioFile* pFile, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) pFile->WriteString(arr.GetAt(i) + "\n");
}

}  // namespace corner_cobel_sheet
