// CWnd: the class library's window object over a window handle.
#pragma once

#include "platform/afx/WinTypes.h"
#include "platform/win32/WinUser.h"

class CWnd {
 public:
  CWnd() : m_hWnd(nullptr) {}
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd() = default;

  HWND GetSafeHwnd() const { return m_hWnd; }
  void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

  // The window object of hWnd, NULL for NULL. A temporary object, the same
  // for one handle until DeleteTempMap frees them all.
  static CWnd* FromHandle(HWND hWnd);
  static void DeleteTempMap();

  // Insert-after marker of SetWindowPos: the top of the z-order.
  static const CWnd wndTop;

  HWND m_hWnd;
};
