/*
 * Unfolds a zig-zag strip of spatial triangles into the plane and carries points over to the
 * result. From the third point on, DevelopStrip places a point from its two predecessors, index
 * for index. MapPointToDevelopedStrip relies on that match: it finds the triangle with
 * ProjectPointOnTriangle and rebuilds the point from two distances, so src and dst must belong
 * together.
 */
#include "util/TriangleStrip.h"

#include "util/Intersections.h"
#include "util/PlaneProducts.h"

BOOL ProjectPointOnTriangle(const CVector& p, const CVector& a, const CVector& b, const CVector& c, CVector& x) {
  const CVector n = (b - a).Cross(c - a).Unit();
  if (n.IsZero()) return FALSE;
  const double dist = (a - p).Dot(n);
  if (p.z == 0) {
    const double den = n.z;  // n.(0, 0, 1)
    if (den == 0) return FALSE;
    x = p + CVector(0, 0, 1) * (dist / den);
  } else {
    x = p + n * dist;
  }
  // x is already set here, so a FALSE from these edge tests leaves it changed. A product of 0
  // means that x lies on the line of that edge.
  if ((a - x).Cross(b - x).Dot(n) < 0) return FALSE;
  if ((b - x).Cross(c - x).Dot(n) < 0) return FALSE;
  return (c - x).Cross(a - x).Dot(n) >= 0;
}

void DevelopStrip(const CVectorArray& src, CDPointArray& dst) {
  dst.RemoveAll();
  const int n = src.GetSize();
  if (n < 3) return;
  const CVector p0 = src.GetAt(0);
  const CVector p1 = src.GetAt(1);
  const CVector p2 = src.GetAt(2);
  dst.Add(CDPoint(p0.x, p0.y));
  CDPoint u(p1.x - p0.x, p1.y - p0.y);
  u = IsZeroPoint(u) ? CDPoint(0, -1) : u.Unit();
  dst.Add(dst.GetAt(0) + (p1 - p0).GetLength() * u);
  // The first triangle fixes on which side the developed triangles start.
  const int flag = (p1 - p0).Cross(p2 - p0).z >= 0 ? 1 : 0;
  for (int i = 2; i < n; ++i) {
    const CVector p = src.GetAt(i);
    const double a = (p - src.GetAt(i - 2)).GetLength();
    const double b = (p - src.GetAt(i - 1)).GetLength();
    // A point that coincides with a predecessor would give a circle of radius 0; it takes over
    // that predecessor's plane point instead.
    if (a == 0) {
      dst.Add(dst.GetAt(i - 2));
    } else if (b == 0) {
      dst.Add(dst.GetAt(i - 1));
    } else {
      CDPoint x1(0, 0), x2(0, 0);
      IntersectCircleCircle(dst.GetAt(i - 2), a, dst.GetAt(i - 1), b, x1, x2);
      // The side alternates because neighbouring triangles of a zig-zag turn opposite ways: with
      // flag 1, point 2 takes x1 and point 3 takes x2.
      dst.Add(i % 2 == flag ? x2 : x1);
    }
  }
}

CDPoint MapPointToDevelopedStrip(CVector p, const CVectorArray& src, const CDPointArray& dst) {
  int i = 0;
  CVector q;
  for (; i + 2 < src.GetSize(); ++i) {
    if (ProjectPointOnTriangle(p, src.GetAt(i), src.GetAt(i + 1), src.GetAt(i + 2), q)) break;
  }
  if (i + 2 >= src.GetSize() || i + 2 >= dst.GetSize()) return CDPoint(0, 0);
  const double a = (src.GetAt(i) - q).GetLength();
  const double b = (src.GetAt(i + 1) - q).GetLength();
  const CDPoint d0 = dst.GetAt(i), d1 = dst.GetAt(i + 1), d2 = dst.GetAt(i + 2);
  CDPoint x1(0, 0), x2(0, 0);
  IntersectCircleCircle(d0, a, d1, b, x1, x2);
  // x1 lies left of d0 -> d1, on the side of d2 when the developed triangle
  // is counter-clockwise.
  return PlaneCross(d1 - d0, d2 - d0) > 0 ? x1 : x2;
}
