// CStdioFile: a text file written and read line by line. WriteString writes
// the bytes as they are: lines on this platform end with "\n".
#pragma once

#include "platform/afx/File.h"

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(const char* pszFileName, UINT nOpenFlags) : CFile(pszFileName, nOpenFlags) {}

  virtual void WriteString(const char* psz);
  // Reads one line without its "\n"; FALSE at the end of the file.
  virtual BOOL ReadString(CString& str);
};
