/*
 * Checks where PlaceWindow moves a window: to one of nine anchors of a reference rectangle, which
 * is a given window, the parent or the screen. The windows and the screen size come from the test
 * hooks, and each result is read back with GetWindowRect. The remaining tests cover a window
 * larger than the screen and the stacking order among siblings.
 */
#include <gtest/gtest.h>

#include "platform/TestHooks.h"
#include "util/WindowPlacement.h"

namespace {

// Window objects over windows made by the test hook; the temporary objects that
// PlaceWindow makes go with the test.
class PlaceWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CWnd::DeleteTempMap();
    // The metrics are shared by the whole test program, so a size left over from one test would
    // shift the results of later ones.
    StubSetSystemMetrics(SM_CXFULLSCREEN, 1920);
    StubSetSystemMetrics(SM_CYFULLSCREEN, 1017);
  }

  static RECT RectOf(HWND hWnd) {
    RECT r;
    EXPECT_TRUE(GetWindowRect(hWnd, &r));
    return r;
  }
};

struct AnchorCase {
  int nAnchor;
  LONG x, y;
};

// Reference (100, 100, 500, 400), window 200 x 100: x is 100, 200 or 300 and
// y is 100, 200 or 300.
TEST_F(PlaceWindowTest, AnchorsOfTheReferenceRectangle) {
  // Anchors run row by row from the top left, and values outside 0 to 8 are expected to centre
  // like 4.
  const AnchorCase cases[] = {{0, 100, 100}, {1, 200, 100}, {2, 300, 100}, {3, 100, 200},  {4, 200, 200}, {5, 300, 200},
                              {6, 100, 300}, {7, 200, 300}, {8, 300, 300}, {-1, 200, 200}, {9, 200, 200}};
  CWnd ref, wnd;
  ref.m_hWnd = StubCreateWindow(100, 100, 400, 300, nullptr);
  wnd.m_hWnd = StubCreateWindow(7, 9, 200, 100, nullptr);
  // The same window is moved each time, so a result must not depend on where the previous case
  // left it.
  for (const AnchorCase& c : cases) {
    PlaceWindow(&wnd, c.nAnchor, &ref, 0);
    const RECT r = RectOf(wnd.m_hWnd);
    EXPECT_EQ(r.left, c.x) << "anchor " << c.nAnchor;
    EXPECT_EQ(r.top, c.y) << "anchor " << c.nAnchor;
    EXPECT_EQ(r.right - r.left, 200) << "anchor " << c.nAnchor;
    EXPECT_EQ(r.bottom - r.top, 100) << "anchor " << c.nAnchor;
  }
}

TEST_F(PlaceWindowTest, ReferenceIsTheParentOrTheScreen) {
  StubSetSystemMetrics(SM_CXFULLSCREEN, 801);
  StubSetSystemMetrics(SM_CYFULLSCREEN, 601);
  HWND hParent = StubCreateWindow(1000, 50, 300, 200, nullptr);
  CWnd child, parent, orphan;
  child.m_hWnd = StubCreateWindow(0, 0, 200, 100, hParent);
  parent.m_hWnd = hParent;
  orphan.m_hWnd = StubCreateWindow(0, 0, 200, 100, nullptr);

  // No reference: the parent's window rectangle, in screen coordinates.
  PlaceWindow(&child, 8, nullptr, 0);
  // The parent spans 1000 to 1300 across and 50 to 250 down, so the bottom right anchor gives 1300
  // - 200 and 250 - 100.
  EXPECT_EQ(RectOf(child.m_hWnd).left, 1100);
  EXPECT_EQ(RectOf(child.m_hWnd).top, 150);

  // The screen's full-screen client area, 801 x 601: (801 - 200) / 2 is 300.
  PlaceWindow(&child, 4, nullptr, 1);
  EXPECT_EQ(RectOf(child.m_hWnd).left, 300);
  EXPECT_EQ(RectOf(child.m_hWnd).top, 250);
  PlaceWindow(&orphan, 4, nullptr, 0);
  EXPECT_EQ(RectOf(orphan.m_hWnd).left, 300);
  EXPECT_EQ(RectOf(orphan.m_hWnd).top, 250);
  // With 1 as the last argument the screen wins even over a reference window that is given.
  PlaceWindow(&orphan, 0, &parent, 1);
  EXPECT_EQ(RectOf(orphan.m_hWnd).left, 0);
  EXPECT_EQ(RectOf(orphan.m_hWnd).top, 0);
  PlaceWindow(&orphan, 0, &parent, 0);
  EXPECT_EQ(RectOf(orphan.m_hWnd).left, 1000);
  EXPECT_EQ(RectOf(orphan.m_hWnd).top, 50);
}

TEST_F(PlaceWindowTest, LargerThanTheScreenStartsAtTheOrigin) {
  StubSetSystemMetrics(SM_CXFULLSCREEN, 800);
  StubSetSystemMetrics(SM_CYFULLSCREEN, 600);
  CWnd wnd;
  wnd.m_hWnd = StubCreateWindow(10, 10, 1001, 700, nullptr);
  PlaceWindow(&wnd, 4, nullptr, 1);
  const RECT r = RectOf(wnd.m_hWnd);
  // Centring would give (800 - 1001) / 2, a negative left edge; the position is held at 0 and the
  // size is kept.
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 1001);
  EXPECT_EQ(r.bottom, 700);
}

TEST_F(PlaceWindowTest, ComesToTheTop) {
  HWND hParent = StubCreateWindow(0, 0, 800, 600, nullptr);
  CWnd first, second;
  first.m_hWnd = StubCreateWindow(0, 0, 100, 100, hParent);
  second.m_hWnd = StubCreateWindow(0, 0, 100, 100, hParent);
  // The window made last starts on top, so the call below has something to change.
  ASSERT_EQ(GetTopWindow(hParent), second.m_hWnd);
  PlaceWindow(&first, 4, nullptr, 0);
  EXPECT_EQ(GetTopWindow(hParent), first.m_hWnd);
}

}  // namespace
