// The library's string table, registered for CString::LoadString while the
// library is loaded.
#pragma once

#include "platform/afx/StringTable.h"

extern const AFX_STRING_RESOURCE kRcDesignStrings[];
extern const int kRcDesignStringCount;
