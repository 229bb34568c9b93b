// Windows user services: windows, their rectangles and z-order, posted
// messages and system metrics.
//
// Windows live in one table of the process and last as long as it. Their
// positions are screen coordinates, as for top-level and owned windows; each
// window has a message queue of its own that any thread may post to and read
// from.
#pragma once

#include "platform/afx/WinTypes.h"

struct HWND__;
typedef HWND__* HWND;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
typedef RECT* LPRECT;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
typedef MSG* LPMSG;

#define WM_USER 0x0400

#define HWND_TOP (static_cast<HWND>(nullptr))

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17

HWND GetParent(HWND hWnd);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
// hWndInsertAfter HWND_TOP brings the window to the top of its siblings
// unless SWP_NOZORDER is given.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
// The child of hWnd (a top-level window for NULL) at the top of the z-order.
HWND GetTopWindow(HWND hWnd);

// Appends to the window's queue; FALSE when hWnd is not a window.
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Takes the oldest message of hWnd's queue with a number in [wMsgFilterMin,
// wMsgFilterMax] (0 and 0: any), waiting until one arrives; -1 when hWnd is
// not a window.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// As GetMessage without waiting: FALSE when no message is there. PM_REMOVE
// takes the message out of the queue.
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);

// The full-screen client area is 1920 x 1017 (SM_CXFULLSCREEN,
// SM_CYFULLSCREEN); 0 for other indexes, unless a test has set them
// (platform/TestHooks.h).
int GetSystemMetrics(int nIndex);
