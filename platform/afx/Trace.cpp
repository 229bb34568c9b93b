/*
 * Formats printf-style arguments straight to stderr, adding no newline.
 */
#include "platform/afx/Trace.h"

#include <cstdio>

void AfxTrace(const char* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  std::vfprintf(stderr, pszFormat, args);
  va_end(args);
}
