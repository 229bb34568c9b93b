// CDRect: a rectangle of doubles in the plane of CDPoint. Nothing orders top
// against bottom (either may be the larger) nor left against right; each test
// says what it normalises.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"

class CDRect {
 public:
  CDRect() : left(0), top(0), right(0), bottom(0) {}
  CDRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
  CDRect(const CDRect& r) = default;
  CDRect& operator=(const CDRect& r) = default;

  // Inside when left <= x <= right and y between top and bottom, borders
  // included or not by bBorder. A rectangle with left > right holds no point.
  BOOL PtInRect(double x, double y, BOOL bBorder) const;

  // The corner points held in the rectangle: writing through them changes
  // left and top, or right and bottom.
  CDPoint& TopLeft() { return *reinterpret_cast<CDPoint*>(&left); }
  CDPoint& BottomRight() { return *reinterpret_cast<CDPoint*>(&right); }
  CDPoint TopLeft() const { return CDPoint(left, top); }
  CDPoint BottomRight() const { return CDPoint(right, bottom); }
  CDPoint TopRight() const { return CDPoint(right, top); }
  CDPoint BottomLeft() const { return CDPoint(left, bottom); }

  // The rectangles overlap or touch (edges crossing within the segment
  // tolerance 0.001 count whatever bBorder says); both are normalised first,
  // so the answer is the same with this and r exchanged.
  BOOL IsIntersect(CDRect r, BOOL bBorder) const;
  // Segment ab has an end in the rectangle, border included, or crosses one
  // of its edges (tolerance 0.001).
  BOOL IsIntersectSegment(const CDPoint& a, const CDPoint& b) const;

  double left;
  double top;
  double right;
  double bottom;
};

// TopLeft and BottomRight hand out the pairs (left, top) and (right, bottom)
// as points: both types must be plain pairs of doubles laid out alike.
static_assert(std::is_standard_layout<CDPoint>::value && sizeof(CDPoint) == 2 * sizeof(double),
              "CDPoint must be two doubles");
static_assert(std::is_standard_layout<CDRect>::value && offsetof(CDRect, top) == offsetof(CDRect, left) + 8 &&
                  offsetof(CDRect, right) == offsetof(CDRect, left) + 16 &&
                  offsetof(CDRect, bottom) == offsetof(CDRect, left) + 24,
              "CDRect must be four doubles in order");
