/*
 * Simulates windows in one process-wide table that holds rectangles, parents, message queues,
 * stacking order and metrics. Each public function locks the table's single mutex, then looks the
 * handle up. Posting appends to a window's queue and wakes blocked readers, which take the message
 * out under the same lock.
 */
#include "platform/win32/WinUser.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/TestHooks.h"

namespace {

struct Window {
  RECT rect;
  HWND hParent;
  std::deque<MSG> queue;
};

// Handles are numbers that are never given out twice, so a stale handle
// never reaches a later window.
struct WindowTable {
  std::mutex mutex;
  // Shared by the queues of all windows; a waiter must recheck its own queue after waking.
  std::condition_variable posted;
  std::uintptr_t nLastHandle = 0;
  std::map<HWND, Window> windows;
  std::vector<HWND> zOrder;  // top first
  std::map<int, int> metrics{{SM_CXFULLSCREEN, 1920}, {SM_CYFULLSCREEN, 1017}};
};

// Never destroyed: worker threads may still post while the process exits.
WindowTable& Table() {
  static WindowTable* table = new WindowTable;
  return *table;
}

// Call with the mutex held. The pointer stays valid after unlocking too, because map nodes do not
// move and no code here erases windows.
Window* Find(WindowTable& t, HWND hWnd) {
  auto it = t.windows.find(hWnd);
  return it == t.windows.end() ? nullptr : &it->second;
}

bool Matches(const MSG& msg, UINT wMin, UINT wMax) {
  return (wMin == 0 && wMax == 0) || (msg.message >= wMin && msg.message <= wMax);
}

// Moves the first matching message of w's queue into *lpMsg.
bool TakeMessage(Window& w, LPMSG lpMsg, UINT wMin, UINT wMax, bool bRemove) {
  // Searches from the oldest message; those the filter passes over keep their place and order.
  auto it = std::find_if(w.queue.begin(), w.queue.end(), [&](const MSG& m) { return Matches(m, wMin, wMax); });
  if (it == w.queue.end()) return false;
  *lpMsg = *it;
  if (bRemove) w.queue.erase(it);
  return true;
}

}  // namespace

HWND StubCreateWindow(int x, int y, int cx, int cy, HWND hWndParent) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // A non-null parent must already exist, so parent links never dangle.
  if (hWndParent && !Find(t, hWndParent)) return nullptr;
  HWND hWnd = reinterpret_cast<HWND>(++t.nLastHandle);
  t.windows[hWnd] = Window{RECT{x, y, x + cx, y + cy}, hWndParent, {}};
  t.zOrder.insert(t.zOrder.begin(), hWnd);
  return hWnd;
}

void StubSetSystemMetrics(int nIndex, int nValue) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.metrics[nIndex] = nValue;
}

HWND GetParent(HWND hWnd) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  const Window* w = Find(t, hWnd);
  return w ? w->hParent : nullptr;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  const Window* w = Find(t, hWnd);
  if (!w || !lpRect) return FALSE;
  *lpRect = w->rect;
  return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Window* w = Find(t, hWnd);
  if (!w) return FALSE;
  RECT& r = w->rect;
  // Size is applied before position, so the move below carries the new size along. Rectangle {10,
  // 10, 110, 60} with x 200, y 50, cx 80, cy 40 becomes {10, 10, 90, 50}, then {200, 50, 280, 90}.
  if (!(uFlags & SWP_NOSIZE)) {
    r.right = r.left + cx;
    r.bottom = r.top + cy;
  }
  if (!(uFlags & SWP_NOMOVE)) {
    const LONG nWidth = r.right - r.left, nHeight = r.bottom - r.top;
    r = RECT{x, y, x + nWidth, y + nHeight};
  }
  if (!(uFlags & SWP_NOZORDER) && hWndInsertAfter == HWND_TOP) {
    // The find cannot miss: creation enters each window into zOrder once, and this is the one
    // place that takes it out, putting it straight back in front.
    t.zOrder.erase(std::find(t.zOrder.begin(), t.zOrder.end(), hWnd));
    t.zOrder.insert(t.zOrder.begin(), hWnd);
  }
  return TRUE;
}

HWND GetTopWindow(HWND hWnd) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (HWND h : t.zOrder) {
    // One list orders windows of all parents, so the first with the wanted parent is the topmost
    // sibling. Its handle is always in the table, hence no null test.
    if (Find(t, h)->hParent == hWnd) return h;
  }
  return nullptr;
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Window* w = Find(t, hWnd);
  if (!w) return FALSE;
  w->queue.push_back(MSG{hWnd, Msg, wParam, lParam});
  // notify_one could wake a reader of another window, or one whose filter rejects this message,
  // and leave the right one asleep.
  t.posted.notify_all();
  return TRUE;
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  WindowTable& t = Table();
  std::unique_lock<std::mutex> lock(t.mutex);
  Window* w = Find(t, hWnd);
  // -1 is nonzero, so a loop that merely tests for nonzero would go on.
  if (!w) return -1;
  // The predicate itself takes the message, and it runs before the first wait, so a message
  // already queued returns at once. The lock is released while waiting, which lets other threads
  // post.
  t.posted.wait(lock, [&] { return TakeMessage(*w, lpMsg, wMsgFilterMin, wMsgFilterMax, true); });
  return TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Window* w = Find(t, hWnd);
  // Without PM_REMOVE the message is copied but stays queued, so the next matching call sees it
  // again.
  return w && TakeMessage(*w, lpMsg, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0);
}

int GetSystemMetrics(int nIndex) {
  WindowTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.metrics.find(nIndex);
  return it == t.metrics.end() ? 0 : it->second;
}
