#include "geometry3d/PlanePolygons.h"

#include <cmath>
#include <vector>

#include "util/Intersections.h"
#include "util/PlaneProducts.h"
#include "util/PlaneTransforms.h"
#include "util/Polygons.h"

namespace {

// Sine of the turn at a polyline corner below which its two moved segments
// count as parallel. The rounding of their crossing grows as 1e-16 over that
// sine (times their lengths), while the mitre rule that replaces it is exact
// for any turn.
const double kParallelSine = 1e-6;

// Every point lies on the line through the first point and the first point
// that differs from it (exact test).
BOOL IsOnOneLine(const CDPointArray& poly) {
  const int n = poly.GetSize();
  const CDPoint p0 = poly.GetAt(0);
  int k = 1;
  while (k < n && IsSamePoint(poly.GetAt(k), p0)) ++k;
  if (k == n) return TRUE;
  const CDPoint dir = poly.GetAt(k) - p0;
  for (int i = k + 1; i < n; ++i) {
    if (PlaneCross(dir, poly.GetAt(i) - p0) != 0) return FALSE;
  }
  return TRUE;
}

// The polyline without the middle points that lie straight on: a point goes
// when the unit direction to it from the source point before it equals, in
// both components, the unit direction from that point to the point after it.
// The test starts from the source point, not from the last point kept.
std::vector<CDPoint> DropStraightPoints(const CDPointArray& src) {
  const int n = src.GetSize();
  std::vector<CDPoint> c;
  if (n < 3) {
    for (int i = 0; i < n; ++i) c.push_back(src.GetAt(i));
    return c;
  }
  c.push_back(src.GetAt(0));
  for (int i = 0; i + 2 < n; ++i) {
    const CDPoint p = src.GetAt(i);
    const CDPoint q = src.GetAt(i + 1);
    if (!IsSamePoint((q - p).Unit(), (src.GetAt(i + 2) - p).Unit())) c.push_back(q);
  }
  c.push_back(src.GetAt(n - 1));
  return c;
}

// Corner at b of the polyline a-b-c moved by d to the right: the crossing of
// the two moved segments. Where they run parallel or nearly so (a point
// straight on that the exact direction test kept, a repeated point, a
// reversal) that crossing is lost or swamped by rounding, and the corner is
// taken on the bisector at the mitre distance instead, which is the same
// point for a real turn: the shared vertex moved by d for a straight run or
// a reversal (to the right of a-b), the other segment's move for a repeated
// point.
CDPoint OffsetCorner(CDPoint a, CDPoint b, CDPoint c, double d) {
  CDPoint a1 = a, b1 = b, b2 = b, c2 = c;
  OffsetSegment(a1, b1, d);
  OffsetSegment(b2, c2, d);
  const CDPoint u1 = (b1 - a1).Unit();
  const CDPoint u2 = (c2 - b2).Unit();
  CDPoint x;
  if (std::fabs(PlaneCross(u1, u2)) > kParallelSine && IntersectLineLine(a1, u1, b2, u2, x)) return x;
  return GetOffsetCornerPoint(b, a, c, d);
}

}  // namespace

BOOL OffsetPolygon(CDPointArray& poly, double d) {
  const int n = poly.GetSize();
  if (n < 3 || IsOnOneLine(poly)) return FALSE;
  d = GetPolygonDirection(poly) * d;
  if (d == 0) return FALSE;
  // A vertex turns between its nearest neighbours that differ from it: a
  // repeated point is one corner, both copies at its mitre, not a bevel
  // between the edges next to it.
  std::vector<CDPoint> off(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CDPoint p = poly.GetAt(i);
    int iPrev = (i - 1 + n) % n, iNext = (i + 1) % n;
    while (IsSamePoint(poly.GetAt(iPrev), p)) iPrev = (iPrev - 1 + n) % n;
    while (IsSamePoint(poly.GetAt(iNext), p)) iNext = (iNext + 1) % n;
    off[i] = GetOffsetCornerPoint(p, poly.GetAt(iPrev), poly.GetAt(iNext), d);
  }
  BOOL bReversed = FALSE;
  for (int i = 0; i < n && !bReversed; ++i) {
    const int j = (i + 1) % n;
    if (PlaneDot(poly.GetAt(j) - poly.GetAt(i), off[j] - off[i]) < 0) bReversed = TRUE;
  }
  for (int i = 0; i < n; ++i) *poly.GetPtr(i) = off[i];
  return bReversed;
}

CDPointArray OffsetPolyline(const CDPointArray& src, double d, CDPoint vStart) {
  const std::vector<CDPoint> c = DropStraightPoints(src);
  const int m = static_cast<int>(c.size());
  CDPointArray out;
  if (m < 2) return out;
  out.Add(c[0] + vStart * d);
  for (int i = 1; i + 1 < m; ++i) out.Add(OffsetCorner(c[i - 1], c[i], c[i + 1], d));
  out.Add(c[m - 1] + RightNormal((c[m - 1] - c[m - 2]).Unit()) * d);
  return out;
}

BOOL IsPointInQuad(const CVector* pCorner, CDPoint pt) {
  // Even-odd count of the edges that the ray from pt toward +x crosses. An
  // edge counts when one end lies above pt and the other not (half-open in
  // y), so a ray through a shared corner counts that corner once and a ray
  // along a horizontal edge not at all.
  BOOL bInside = FALSE;
  for (int i = 0; i < 4; ++i) {
    const CDPoint a(pCorner[i].x, pCorner[i].y);
    const CDPoint b(pCorner[(i + 1) % 4].x, pCorner[(i + 1) % 4].y);
    if (PlaneCross(b - a, pt - a) == 0 && PlaneDot(a - pt, b - pt) <= 0) return TRUE;  // on the edge
    if ((a.y > pt.y) == (b.y > pt.y)) continue;
    const double x = a.x + (pt.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x > pt.x) bInside = !bInside;
  }
  return bInside;
}

BOOL IntersectSegPolyline(CDPoint ptA, CDPoint ptB, const CDPoint* pPoint, int nCount, CDPoint& ptX) {
  // The nearest-crossing search of the plane geometry, which refuses a
  // segment of zero length. This rule has no such test: a segment that is a
  // single point crosses where it lies on the polyline, at the point itself.
  if (!IsSamePoint(ptA, ptB)) return IntersectSegPolylineNearest(ptA, ptB, pPoint, nCount, ptX);
  for (int i = 0; i + 1 < nCount; ++i) {
    CDPoint x;
    if (IntersectSegSeg(pPoint[i], pPoint[i + 1], ptA, ptB, x, 0.001)) {
      ptX = x;
      return TRUE;
    }
  }
  return FALSE;
}
