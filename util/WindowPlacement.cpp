/*
 * Derives a top-left corner from a reference rectangle and the window's own size, then moves the
 * window there.
 */
#include "util/WindowPlacement.h"

#include <algorithm>

void PlaceWindow(CWnd* pWnd, int nAnchor, CWnd* pRef, int nScreen) {
  if (!pRef) pRef = CWnd::FromHandle(::GetParent(pWnd->GetSafeHwnd()));
  RECT rcRef;
  if (!pRef || nScreen == 1) {
    rcRef = RECT{0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN)};
  } else {
    pRef->GetWindowRect(&rcRef);
  }
  RECT rcWnd;
  pWnd->GetWindowRect(&rcWnd);
  const LONG w = rcWnd.right - rcWnd.left;
  const LONG h = rcWnd.bottom - rcWnd.top;

  // Keeps both table indexes within 0 to 2; anchor 5 picks xs[2] and ys[1], the right edge at
  // middle height.
  if (nAnchor < 0 || nAnchor > 8) nAnchor = 4;
  const LONG xs[3] = {rcRef.left, rcRef.left + ((rcRef.right - rcRef.left) - w) / 2, rcRef.right - w};
  const LONG ys[3] = {rcRef.top, rcRef.top + ((rcRef.bottom - rcRef.top) - h) / 2, rcRef.bottom - h};
  // An 800-wide window centred on a span of 0 to 600 gives -100, so 0 is used.
  const LONG x = std::max(xs[nAnchor % 3], 0L);
  const LONG y = std::max(ys[nAnchor / 3], 0L);
  pWnd->SetWindowPos(&CWnd::wndTop, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h),
                     SWP_NOSIZE);
}
