/*
 * Checks a rectangle's corner access, its point test and its overlap tests against rectangles and
 * segments. Cases sit in tables run by one loop, so a new case is one more row. Rectangles appear
 * with top above or below bottom in value, and the results must hold for both.
 */
#include "util/DRect.h"

#include <gtest/gtest.h>

#include "tests/util/geometry_test_util.h"

namespace {

TEST(CDRect, CornersAndWritableCornerPoints) {
  CDRect r(1, 2, 3, 4);
  EXPECT_POINT_EQ(r.TopLeft(), 1, 2);
  EXPECT_POINT_EQ(r.BottomRight(), 3, 4);
  const CDRect& cr = r;
  EXPECT_POINT_EQ(cr.TopRight(), 3, 2);
  EXPECT_POINT_EQ(cr.BottomLeft(), 1, 4);

  // Assigning to the returned corner must change the rectangle itself, so these accessors have to
  // give references, not copies. Setting only y leaves right at 3.
  r.TopLeft() = CDPoint(-5, -6);
  r.BottomRight().y = 9;
  EXPECT_EQ(r.left, -5);
  EXPECT_EQ(r.top, -6);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 9);
  // A corner reference held across a later write to right sees the new 7, since both name the same
  // storage.
  CDPoint& br = r.BottomRight();
  r.right = 7;
  EXPECT_EQ(br.x, 7);

  CDRect copy;
  copy = r;
  EXPECT_EQ(copy.left, -5);
  EXPECT_EQ(copy.bottom, 9);
}

TEST(CDRect, PtInRectWithAndWithoutBorder) {
  struct Case {
    CDRect r;
    double x, y;
    BOOL withBorder, inside;
  };
  // The corner (0, 0) counts as inside only when the border is included.
  const Case cases[] = {
      {{0, 5, 10, 0}, 0, 0, TRUE, TRUE},  {{0, 5, 10, 0}, 0, 0, FALSE, FALSE}, {{0, 0, 10, 5}, 0, 0, TRUE, TRUE},
      {{0, 5, 10, 0}, 5, 2, FALSE, TRUE}, {{0, 5, 10, 0}, 5, 6, TRUE, FALSE},  {{0, 5, 10, 0}, 10, 5, TRUE, TRUE},
      {{10, 5, 0, 0}, 5, 2, TRUE, FALSE},  // left > right holds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r.PtInRect(c.x, c.y, c.withBorder), c.inside) << c.x << "," << c.y << " border " << c.withBorder;
  }
}

TEST(CDRect, IsIntersectIsSymmetric) {
  struct Case {
    CDRect a, b;
    BOOL bBorder, meet;
  };
  // Reversed corners (10, 10, 0, 0) span 0 to 10 and overlap 5 to 15 here, whereas PtInRect finds
  // nothing inside such a rectangle.
  const Case cases[] = {
      {{0, 4, 10, 6}, {4, 0, 6, 10}, FALSE, TRUE},    // a plus sign: no corner inside either
      {{0, 0, 10, 10}, {10, 0, 20, 10}, TRUE, TRUE},  // touching at an edge
      {{0, 0, 10, 10}, {2, 2, 3, 3}, FALSE, TRUE},    // one inside the other
      {{0, 0, 10, 10}, {11, 0, 20, 10}, TRUE, FALSE},
      {{10, 10, 0, 0}, {5, 20, 15, 5}, FALSE, TRUE},  // unordered corners are normalised
      {{0, 0, 1, 1}, {2, 2, 3, 3}, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.IsIntersect(c.b, c.bBorder), c.meet);
    EXPECT_EQ(c.b.IsIntersect(c.a, c.bBorder), c.meet);
  }
}

TEST(CDRect, IsIntersectSegment) {
  const CDRect r(0, 10, 10, 0);
  struct Case {
    CDPoint a, b;
    BOOL meet;
  };
  // The corner cut follows x + y = 3, crossing the edges at (0, 3) and (3, 0) with both ends
  // outside.
  const Case cases[] = {
      {{5, 5}, {20, 20}, TRUE},    // one end inside
      {{-5, 5}, {15, 5}, TRUE},    // straight through
      {{-2, 5}, {5, -2}, TRUE},    // cutting off the bottom-left corner
      {{-5, 5}, {-1, 20}, FALSE},  //
      {{0, 10}, {0, 10}, TRUE},    // a point on the corner
      {{11, 0}, {11, 10}, FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(r.IsIntersectSegment(c.a, c.b), c.meet) << c.a.x << "," << c.a.y;
}

}  // namespace
