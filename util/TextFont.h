// Fonts for texts shown in windows.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/win32/WinGdi.h"

// A font of face strFace (its first 31 bytes, never half of a double-byte
// character), nHeight and nWidth in logical units and weight nWeight, in the
// default character set; NULL when it cannot be made. The caller deletes it
// with DeleteObject.
HFONT CreateTextFont(CString strFace, int nHeight, int nWidth, int nWeight);
// A thin font (weight 100) of height nSize and width nSize / 2.
HFONT CreateTextFont(CString strFace, int nSize);
