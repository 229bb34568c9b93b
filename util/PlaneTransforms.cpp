/*
 * Rotates points and shifts edges and corners sideways using unit normals. The fillet functions
 * rest on the mitred corner: a point at distance r from both edges is the centre of the fillet
 * circle, and the contact points and tangent length follow from it.
 */
#include "util/PlaneTransforms.h"

#include <cmath>

#include "util/Intersections.h"
#include "util/PlaneProducts.h"

CDPoint RotatePointByVector(CDPoint c, CDPoint p, CDPoint cs) {
  const double dx = p.x - c.x;
  const double dy = p.y - c.y;
  return CDPoint(dx * cs.x - dy * cs.y + c.x, cs.x * dy + dx * cs.y + c.y);
}

CDPoint RotatePointByAngle(CDPoint c, CDPoint p, double rad) {
  return RotatePointByVector(c, p, CDPoint(std::cos(rad), std::sin(rad)));
}

void OffsetSegment(CDPoint& a, CDPoint& b, double d) {
  const CDPoint move = d * RightNormal((b - a).Unit());
  a = a + move;
  b = b + move;
}

// With prev (-1, 0), a (0, 0), next (0, 1) and d = 1, w1 is (0, -1) and w2 is (1, 0); the result
// is (1, -1).
CDPoint GetOffsetCornerPoint(CDPoint a, CDPoint prev, CDPoint next, double d) {
  // u1 points back along the incoming edge, so its left normal is the right
  // normal of prev -> a.
  const CDPoint w1 = LeftNormal((prev - a).Unit());
  const CDPoint w2 = RightNormal((next - a).Unit());
  if (IsSamePoint(a, prev)) return a + d * w2;
  if (IsSamePoint(a, next)) return a + d * w1;
  const CDPoint bisector = w1 + w2;
  const double cosPlusOne = 1 + PlaneDot(w1, w2);
  // The second test also catches a reversal that rounding leaves with a tiny bisector, before the
  // division by cosPlusOne.
  if (IsZeroPoint(bisector) || cosPlusOne <= 0) return a + d * w1;
  // sqrt(2/(1 + cos phi)) = 1/cos(phi/2): the distance |d| from both offset
  // edges.
  return a + bisector.Unit() * (d * std::sqrt(2 / cosPlusOne));
}

CDPoint GetInnerOffsetCornerPoint(CDPoint a, CDPoint prev, CDPoint next, double d1, double d2) {
  // A left turn gives +1 and offsets to the left, so the signs of d1 and d2 do not matter.
  const double s = PlaneCross(a - prev, next - a) > 0 ? 1 : -1;
  const CDPoint u1 = (a - prev).Unit();
  const CDPoint u2 = (next - a).Unit();
  const CDPoint q1 = a + (s * std::fabs(d1)) * LeftNormal(u1);
  const CDPoint q2 = a + (s * std::fabs(d2)) * LeftNormal(u2);
  CDPoint x;
  if (IntersectLineLine(q1, u1, q2, u2, x)) return x;
  return a;
}

int GetFilletPoints(CDPoint a, CDPoint prev, CDPoint next, double r, CDPoint& cen, CDPoint& t1, CDPoint& t2) {
  if (r == 0 || IsSamePoint(a, prev) || IsSamePoint(prev, next) || IsSamePoint(next, a)) {
    cen = t1 = t2 = a;
    return 0;
  }
  cen = GetOffsetCornerPoint(a, prev, next, r);
  return GetTangentPoints(a, cen, r, t1, t2);
}

double GetFilletTangentLength(CDPoint a, CDPoint prev, CDPoint next, double r) {
  const double L = (GetOffsetCornerPoint(a, prev, next, r) - a).GetLength();
  // L >= |r|; on a straight polyline L may round just below it.
  const double tt = L * L - r * r;
  return tt < 0 ? 0 : std::sqrt(tt);
}
