// CVectorArray as a space polygon: point inside and segment crossing.
#include <cmath>

#include "geometry3d/SpaceLines.h"
#include "util/MathConstants.h"
#include "util/VectorArray.h"

BOOL CVectorArray::IsPointInside(const CVector& p, CVector& proj, CVector normal, BOOL bBoundaryOut,
                                 double dTol) const {
  const int n = GetSize();
  if (n < 3) return FALSE;
  const CVector N = GetNormalOr(normal);
  proj = p + N * (GetAt(0) - p).Dot(N);
  // Points all on one line span no plane: nothing lies inside them.
  if (N.IsZero()) return FALSE;
  // Winding angle of the polygon seen from proj: about 2*pi inside, about 0
  // outside; about -2*pi inside when the given normal points against the
  // polygon's sense, which is inside all the same.
  double S = 0;
  CVector v = GetAt(n - 1) - proj;
  for (int j = 0; j < n; ++j) {
    const CVector w = GetAt(j) - proj;
    double theta = v.GetCosSin(w).GetAngleRadian();
    // On the boundary: proj on a vertex, or between the ends of an edge (the
    // edge seen under a straight angle). An angle near 0 is no boundary: it
    // is proj on the line of an edge beyond its ends, which a concave
    // polygon may hold inside.
    if (bBoundaryOut && (v.IsZero() || w.IsZero() || std::fabs(theta - kPi) <= dTol)) return FALSE;
    if (v.Cross(w).Dot(N) < 0) theta = -theta;
    S += theta;
    v = w;
  }
  return std::fabs(S) > kPi;
}

BOOL CVectorArray::IntersectSegment(const CVector& a, const CVector& b, CVector normal, BOOL bBoundaryOut,
                                    double dTol) const {
  CVector x;
  return IntersectSegment(x, a, b, normal, bBoundaryOut, dTol);
}

BOOL CVectorArray::IntersectSegment(CVector& x, const CVector& a, const CVector& b, CVector normal, BOOL bBoundaryOut,
                                    double dTol) const {
  if (GetSize() < 3) return FALSE;
  const CVector N = GetNormalOr(normal);
  const CVector p0 = GetAt(0);
  if ((a - p0).Dot(N) * (b - p0).Dot(N) >= 0) return FALSE;
  // The ends lie strictly on both sides, so the line meets the plane.
  IntersectPlaneLine(p0, N, a, (b - a).Unit(), x);
  CVector proj;
  return IsPointInside(x, proj, N, bBoundaryOut, dTol);
}
