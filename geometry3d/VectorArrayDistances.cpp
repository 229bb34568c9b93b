// CVectorArray as a flat plate: distances to points, segments and other
// plates. Segment distances are those of geometry3d/SpaceMeasures.h.
#include <algorithm>
#include <cmath>

#include "geometry3d/SpaceMeasures.h"
#include "util/TriangleStrip.h"
#include "util/VectorArray.h"

namespace {

const double kInsideTol = 0.0001;

// Least distance from p to the closed outline of the polygon a.
double DistanceToEdges(const CVectorArray& a, const CVector& p) {
  // Needs at least one point, which the callers' checks for three ensure. The closing edge from
  // last to first point seeds the minimum, so the loop takes only neighbouring pairs.
  const int n = a.GetSize();
  double d = GetDistPointSeg3D(p, a.GetAt(n - 1), a.GetAt(0));
  for (int i = 0; i + 1 < n; ++i) d = std::min(d, GetDistPointSeg3D(p, a.GetAt(i), a.GetAt(i + 1)));
  return d;
}

}  // namespace

double CVectorArray::GetDistanceToPoint(const CVector& p, CVector normal) const {
  if (GetSize() < 3) return 0;
  CVector proj;
  // proj is the foot of p on the plane. Over the square 0..10 at z = 0, (5, 5, 3) gives 3; (13, 5,
  // 4) has its foot outside and gets 5 from the edge x = 10.
  if (IsPointInside(p, proj, GetNormalOr(normal), FALSE, kInsideTol)) return (p - proj).GetLength();
  return DistanceToEdges(*this, p);
}

double CVectorArray::GetDistanceToPointByStrip(const CVector& p) const {
  const int n = GetSize();
  if (n < 3) return 0;
  // Each pass measures edges k to k+1 and k to k+2; the third edge is the next triangle's first,
  // so only the last triangle's needs this seed.
  double d = GetDistPointSeg3D(p, GetAt(n - 2), GetAt(n - 1));
  for (int k = 0; k + 2 < n; ++k) {
    const CVector a = GetAt(k);
    CVector x;
    if (ProjectPointOnTriangle(p, a, GetAt(k + 1), GetAt(k + 2), x)) d = std::min(d, (p - x).GetLength());
    d = std::min(d, GetDistPointSeg3D(p, a, GetAt(k + 1)));
    d = std::min(d, GetDistPointSeg3D(p, a, GetAt(k + 2)));
  }
  return d;
}

double CVectorArray::GetDistanceToSegment(const CVector& a, const CVector& b, CVector normal) const {
  const int n = GetSize();
  if (n < 3) return 0;
  const CVector N = GetNormalOr(normal);
  if (IntersectSegment(a, b, N, FALSE, kInsideTol)) return 0;
  const CVector p0 = GetAt(0);
  const double sa = (a - p0).Dot(N);
  const double sb = (b - p0).Dot(N);
  // An end in the plane makes the product 0 and lands here too, because IntersectSegment accepts
  // only ends strictly on opposite sides.
  if (sa * sb >= 0) {
    // Both ends on one side: the end nearer the plane, where it stands over
    // the polygon.
    const CVector q = std::fabs(sb) <= std::fabs(sa) ? b : a;
    CVector proj;
    if (IsPointInside(q, proj, N, FALSE, kInsideTol)) return (q - proj).GetLength();
  }
  // Otherwise the nearest point of the plate lies on its outline.
  double d = GetDistSegSeg3D(a, b, GetAt(n - 1), GetAt(0));
  for (int i = 0; i + 1 < n; ++i) d = std::min(d, GetDistSegSeg3D(a, b, GetAt(i), GetAt(i + 1)));
  return d;
}

double CVectorArray::GetDistanceToOutline(const CVectorArray& other, BOOL bOtherPolygon) const {
  const CVector N = GetNormal(0);
  const int m = other.GetSize();
  double best = -1;
  for (int k = 0; k < m; ++k) {
    // For a strip of four points the successors run 0, 1, 3, 2, 0, so each outline edge is
    // measured once.
    const int k2 = bOtherPolygon ? (k + 1) % m : other.GetStripOutlineNext(k, TRUE);
    const double d = GetDistanceToSegment(other.GetAt(k), other.GetAt(k2), N);
    if (d <= 0) return d;
    best = best < 0 ? d : std::min(best, d);
  }
  return best;
}

double CVectorArray::GetDistanceToOutlineByStrip(const CVectorArray& other, BOOL bOtherPolygon) const {
  // -1 marks that nothing has been measured yet.
  double best = -1;
  for (int k = 0; k + 2 < GetSize(); ++k) {
    CVectorArray tri;
    tri.Add(GetAt(k));
    tri.Add(GetAt(k + 1));
    tri.Add(GetAt(k + 2));
    const double d = tri.GetDistanceToOutline(other, bOtherPolygon);
    if (d <= 0) return d;
    best = best < 0 ? d : std::min(best, d);
  }
  return best;
}

double CVectorArray::GetDistance(const CVectorArray& other, BOOL bThisPolygon, BOOL bOtherPolygon) const {
  // Also keeps the -1 of an empty loop out of the final minimum.
  if (GetSize() < 3 || other.GetSize() < 3) return 0;
  const double d1 =
      bThisPolygon ? GetDistanceToOutline(other, bOtherPolygon) : GetDistanceToOutlineByStrip(other, bOtherPolygon);
  // Both directions are needed: with a unit square 2 above the middle of a 10 by 10 one, the large
  // outline is about 4.92 from the small plate, the small outline 2 from the large.
  const double d2 = bOtherPolygon ? other.GetDistanceToOutline(*this, bThisPolygon)
                                  : other.GetDistanceToOutlineByStrip(*this, bThisPolygon);
  return d1 < d2 ? d1 : d2;
}
