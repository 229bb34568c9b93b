/*
 * Gives window handles their temporary CWnd objects from one mutex-guarded map and passes
 * positioning on to the window system. The map owns the objects, so a pointer from FromHandle is
 * valid only until DeleteTempMap runs.
 */
#include "platform/afx/Wnd.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

struct TempMap {
  std::mutex mutex;
  std::map<HWND, std::unique_ptr<CWnd>> windows;
};

TempMap& Temps() {
  static TempMap temps;
  return temps;
}

}  // namespace

const CWnd CWnd::wndTop;

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, nFlags);
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  TempMap& t = Temps();
  std::lock_guard<std::mutex> lock(t.mutex);
  // For a new handle operator[] inserts an empty pointer, which the test below fills.
  std::unique_ptr<CWnd>& p = t.windows[hWnd];
  if (!p) {
    p = std::make_unique<CWnd>();
    p->m_hWnd = hWnd;
  }
  return p.get();
}

void CWnd::DeleteTempMap() {
  TempMap& t = Temps();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.windows.clear();
}
