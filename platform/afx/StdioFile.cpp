/*
 * Adds line-wise text to CFile's byte calls, reading one byte at a time.
 */
#include "platform/afx/StdioFile.h"

#include <cstring>

void CStdioFile::WriteString(const char* psz) {
  if (psz) Write(psz, static_cast<UINT>(std::strlen(psz)));
}

BOOL CStdioFile::ReadString(CString& str) {
  str.Empty();
  char ch = 0;
  // Tells an empty line (TRUE) from the end of the file (FALSE).
  bool any = false;
  while (Read(&ch, 1) == 1) {
    any = true;
    if (ch == '\n') return TRUE;
    str += ch;
  }
  return any;
}
