// Test hooks of the platform layer, for this library's tests only: they set
// up the state that the layer's Windows services read (windows, system
// metrics) and wait for its worker threads, which a program never does.
// rcdesign.h does not include this header and it is not installed.
#pragma once

#include "platform/win32/WinUser.h"

// A window with the given window rectangle and parent (or owner), at the top
// of its siblings; NULL when hWndParent is not a window.
HWND StubCreateWindow(int x, int y, int cx, int cy, HWND hWndParent);
// The value GetSystemMetrics returns for nIndex. Until set, the full-screen
// client area is 1920 x 1017.
void StubSetSystemMetrics(int nIndex, int nValue);

// Blocks until every thread started by AfxBeginThread has deleted its
// CWinThread and left its procedure.
void AfxWaitForAllThreads();
