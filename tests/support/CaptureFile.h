// A text file for the sheet tests: it keeps every WriteString in order and
// writes nothing to disk.
#pragma once

#include <string>

#include "platform/afx/StdioFile.h"

namespace capture_file {

class CCaptureFile : public CStdioFile {
 public:
  void WriteString(const char* psz) override { m_text += psz; }
  std::string m_text;
};

}  // namespace capture_file
