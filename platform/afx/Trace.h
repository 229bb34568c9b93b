// TRACE: diagnostic text of a debug build, written to the standard error
// stream; a release build (NDEBUG) writes nothing.
#pragma once

#include "platform/afx/AfxString.h"

void AfxTrace(const char* pszFormat, ...) AFX_PRINTF_MEMBER(1, 2);

#ifdef NDEBUG
#define TRACE(...) ((void)0)
#else
#define TRACE(...) AfxTrace(__VA_ARGS__)
#endif
