// Placing a window at an anchor of a reference rectangle.
#pragma once

#include "platform/afx/Wnd.h"

// Moves pWnd, keeping its size, to anchor nAnchor of the window rectangle of
// pRef (pWnd's parent when pRef is NULL), or of the screen's full-screen
// client area when there is no such window or nScreen is 1, and brings it to
// the top. Anchors run row by row from the top left: 0 1 2 / 3 4 5 / 6 7 8;
// any other value centres it like 4. A negative coordinate becomes 0. The
// position is the reference's screen coordinates, handed on unchanged.
void PlaceWindow(CWnd* pWnd, int nAnchor, CWnd* pRef, int nScreen);
