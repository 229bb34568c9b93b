// The line buffers of the calculation sheets and how they are sent on: the
// newer sheets' entry convention (a text entry, then an entry "\n"), the
// string-table lines, files, first lines and flowing report text.
//
// The older sheets keep each entry with its own line ends instead (an entry
// may hold several lines); both kinds of buffer are written from their
// first entry.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "platform/report/XLFormatText.h"

namespace sheet {

// A text line of a newer sheet: one entry, followed by an entry that is
// exactly "\n".
inline void AddLine(CStringArray& arr, const CString& line) {
  arr.Add(line);
  arr.Add("\n");
}
// A blank line of a newer sheet.
inline void AddBlank(CStringArray& arr) { arr.Add("\n"); }

// A fixed sheet line of the library's string table, as the table holds it
// (it may end in its own "\n").
inline CString LoadSheetString(UINT nID) {
  CString s;
  s.LoadString(nID);
  return s;
}

// Every entry, unchanged, from the first.
inline void WriteAll(CStdioFile* pFile, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) pFile->WriteString(arr.GetAt(i));
}

// The text of an entry before its first line end: the content of its cell
// (an entry without a line end gives the empty text).
inline CString FirstLine(const CString& strEntry) {
  const int n = strEntry.Find('\n');
  return n < 0 ? CString() : strEntry.Left(n);
}

// A copy of a sheet entry for flowing report text: every "\n" as "$n".
inline CString FlowingText(const CString& entry) {
  CString s = entry;
  s.Replace("\n", "$n");
  return s;
}

// Every entry from the first as a sheet line of flowing text: "$h" and the
// entry's FlowingText.
inline void SendFlowingLines(CXLFormatText* pText, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) pText->AddFormatText("$h%s", FlowingText(arr.GetAt(i)).GetString());
}
// The same where a sheet keeps a section on one printed page: line(i, text)
// gives the whole text sent for entry i from its FlowingText (its "$h" and
// any keep token with it).
template <class Line>
void SendFlowingLines(CXLFormatText* pText, const CStringArray& arr, Line line) {
  for (int i = 0; i < arr.GetSize(); ++i) pText->AddFormatText("%s", line(i, FlowingText(arr.GetAt(i))).GetString());
}

}  // namespace sheet
