// What the corbel and frame-corner tests share besides their sample
// sections (samples/corbel_corner.h): a text file that keeps what is
// written to it, and look-ups in line lists.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/StdioFile.h"
#include "tests/support/CaptureFile.h"
#include "platform/afx/StringArray.h"
#include "platform/text/Cp949.h"

namespace corbel_corner_test {

using capture_file::CCaptureFile;

inline std::vector<std::string> Lines(const CStringArray& arr) {
  std::vector<std::string> v;
  for (int i = 0; i < arr.GetSize(); ++i) v.push_back(arr.GetAt(i).str());
  return v;
}

// Index of the first entry that holds text, or -1.
inline int Find(const std::vector<std::string>& lines, const char* text, int nFrom = 0) {
  for (int i = nFrom; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

inline int Count(const std::string& text, const char* what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// For failure messages: text as a person reads it.
inline std::string Readable(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += Cp949ToUtf8(l) + "|\n";
  return s;
}

}  // namespace corbel_corner_test
