// What the sheet tests of the column share: a text file that keeps what is
// written to it, and look-ups in a sheet's line buffer.
#pragma once

#include <string>
#include <vector>

#include "column/Column.h"
#include "platform/afx/StdioFile.h"
#include "platform/text/Cp949.h"

namespace column_sheet_test {

// Every WriteString in order, nothing on disk.
class CCaptureFile : public CStdioFile {
 public:
  void WriteString(const char* psz) override { m_text += psz; }
  std::string m_text;
};

inline std::string SheetText(CColumn& c) {
  CCaptureFile f;
  c.MakeOutputText(&f);
  return f.m_text;
}

// The buffer's text lines, without the "\n" entries that follow them.
inline std::vector<std::string> SheetLines(const CColumn& c) {
  std::vector<std::string> lines;
  for (int i = 0; i < c.m_arrOutput.GetSize(); ++i) {
    const CString& s = c.m_arrOutput.GetAt(i);
    if (s != "\n") lines.push_back(s.str());
  }
  return lines;
}

// Index of the first line that holds text, or -1.
inline int FindLine(const std::vector<std::string>& lines, const char* text, int nFrom = 0) {
  for (int i = nFrom; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

inline bool HasLine(const std::vector<std::string>& lines, const char* text) { return FindLine(lines, text) >= 0; }

// For failure messages: the sheet as a person reads it.
inline std::string Readable(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += Cp949ToUtf8(l) + "\n";
  return s;
}

}  // namespace column_sheet_test
