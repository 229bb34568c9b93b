// String resources: the tables that CString::LoadString searches.
//
// A module registers its table when it is loaded and withdraws it when it is
// unloaded; the most recently registered table is searched first, as the
// class library searches the chain of extension modules.
#pragma once

#include "platform/afx/WinTypes.h"

class CString;

struct AFX_STRING_RESOURCE {
  UINT nID;
  const char* pszText;  // code-page-949 text
};

void AfxRegisterStringTable(const AFX_STRING_RESOURCE* pTable, int nCount);
void AfxUnregisterStringTable(const AFX_STRING_RESOURCE* pTable);

// Copies resource nID into str and returns TRUE; empties str and returns
// FALSE when no registered table holds it.
BOOL AfxLoadString(UINT nID, CString& str);
