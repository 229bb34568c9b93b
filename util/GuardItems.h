// Names of the guard and deck items standing on a bridge deck.
#pragma once

#include "platform/afx/AfxString.h"

// nType 0: the road list (indexes 0-9), any other nType: the railway list
// (0-10). The empty text for an index outside the list.
CString GetGuardItemName(int nIndex, int nType);
// The lowest index whose name equals strName byte for byte, or -1.
int GetGuardItemIndex(CString strName, int nType);
