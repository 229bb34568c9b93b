/*
 * Tests rectangles for a contained point, for overlap with another rectangle and for contact with
 * a segment. The overlap and segment tests first look for a contained corner or end, then for
 * crossing edges through IntersectSegSeg. IsIntersect works on normalised copies, whereas PtInRect
 * and IsIntersectSegment use left and right as they stand.
 */
#include "util/DRect.h"

#include <algorithm>

#include "util/Intersections.h"

namespace {

// left and top the smaller x and y, right and bottom the larger ones.
CDRect Normalized(const CDRect& r) {
  return CDRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
}

BOOL HasCornerIn(const CDRect& corners, const CDRect& r, BOOL bBorder) {
  const CDPoint pts[] = {corners.TopLeft(), corners.BottomRight(), corners.BottomLeft(), corners.TopRight()};
  for (const CDPoint& p : pts) {
    if (r.PtInRect(p.x, p.y, bBorder)) return TRUE;
  }
  return FALSE;
}

// A top or bottom edge of h crosses a left or right edge of v.
BOOL HorizontalCrossesVertical(const CDRect& h, const CDRect& v) {
  const CDPoint horizontal[][2] = {{h.TopLeft(), h.TopRight()}, {h.BottomLeft(), h.BottomRight()}};
  const CDPoint vertical[][2] = {{v.TopLeft(), v.BottomLeft()}, {v.TopRight(), v.BottomRight()}};
  for (const auto& e : horizontal) {
    for (const auto& f : vertical) {
      CDPoint x;
      if (IntersectSegSeg(e[0], e[1], f[0], f[1], x, 0.001)) return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

BOOL CDRect::PtInRect(double x, double y, BOOL bBorder) const {
  const double lo = std::min(top, bottom);
  const double hi = std::max(top, bottom);
  if (bBorder) return left <= x && x <= right && lo <= y && y <= hi;
  // With the border excluded, a rectangle of zero width or height contains nothing.
  return left < x && x < right && lo < y && y < hi;
}

BOOL CDRect::IsIntersect(CDRect r, BOOL bBorder) const {
  const CDRect other = Normalized(r);
  const CDRect self = Normalized(*this);
  // Both directions are needed: when one rectangle lies wholly within the other, only the inner
  // one has corners inside.
  if (HasCornerIn(self, other, bBorder) || HasCornerIn(other, self, bBorder)) return TRUE;
  // Catches rectangles crossing like a plus sign, where neither has a corner in the other.
  // Example: x 0-10, y 4-6 against x 4-6, y 0-10 is found only by the horizontal edges of the
  // first, hence both orders.
  return HorizontalCrossesVertical(other, self) || HorizontalCrossesVertical(self, other);
}

BOOL CDRect::IsIntersectSegment(const CDPoint& a, const CDPoint& b) const {
  // A segment wholly inside crosses no edge, so its ends must be tested as well as the edges.
  if (PtInRect(a.x, a.y, TRUE) || PtInRect(b.x, b.y, TRUE)) return TRUE;
  const CDPoint edges[][2] = {
      {TopLeft(), BottomLeft()}, {BottomLeft(), BottomRight()}, {BottomRight(), TopRight()}, {TopRight(), TopLeft()}};
  for (const auto& e : edges) {
    CDPoint x;
    if (IntersectSegSeg(e[0], e[1], a, b, x, 0.001)) return TRUE;
  }
  return FALSE;
}
