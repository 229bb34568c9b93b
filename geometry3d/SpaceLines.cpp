#include "geometry3d/SpaceLines.h"

CVector ProjectPointOnLine3D(const CVector& pt, const CVector& ptLine, const CVector& vDir) {
  return ptLine + vDir * (pt - ptLine).Dot(vDir);
}

BOOL IntersectPlaneLine(CVector ptPlane, CVector vNormal, CVector ptLine, CVector vDir, CVector& ptX) {
  // With n the unit normal, q = n*(n.w) is the step from the line point to
  // the plane along the normal and ptLine + vDir*(|q|^2/(vDir.q)) is the
  // meeting point. A normal of another length would scale that parameter by
  // its squared length, so the unit vector is taken here once for every
  // caller.
  const CVector n = vNormal.Unit();
  if (n.IsZero()) return FALSE;
  const CVector w = ptPlane - ptLine;
  const CVector q = n * n.Dot(w);
  if (q.IsZero()) {
    ptX = ptLine;
    return TRUE;
  }
  const double den = vDir.Dot(q);
  if (den == 0) return FALSE;
  const double len = q.GetLength();
  ptX = ptLine + vDir * (len * len / den);
  return TRUE;
}

BOOL IntersectPlaneSeg(CVector ptPlane, CVector vNormal, CVector ptA, CVector ptB, CVector& ptX) {
  if (!IntersectPlaneLine(ptPlane, vNormal, ptA, (ptB - ptA).Unit(), ptX)) return FALSE;
  return (ptA - ptX).Dot(ptB - ptX) <= 0;
}

BOOL GetClosestPointsLineLine(CVector pt1, CVector vDir1, CVector pt2, CVector vDir2, CVector& ptX1, CVector& ptX2) {
  if (vDir1.IsZero() || vDir2.IsZero()) return FALSE;
  const CVector n = vDir1.Cross(vDir2).Unit();
  if (n.IsZero()) return FALSE;
  // Line 2 moved along n into the plane through pt1 that holds both
  // directions; the two lines then cross in that plane.
  const double dist = (pt1 - pt2).Dot(n);
  const CVector w = pt2 + n * dist - pt1;
  if (w.IsZero()) {
    ptX1 = pt1;
    ptX2 = ptX1 - n * dist;
    return TRUE;
  }
  // The triangle pt1, moved pt2, crossing: by the law of sines the parameter
  // along vDir1 is |w|*sin(angle at pt2)/sin(angle at the crossing).
  const double L = w.GetLength();
  const double c1 = vDir1.Dot(w);
  const double c2 = (-vDir2).Dot(w);
  double s1 = vDir1.Cross(w).GetLength();
  const double s2 = vDir2.Cross(w).GetLength();
  if (vDir1.Cross(w).Dot(vDir2.Cross(w)) < 0) s1 = -s1;
  const double den = s2 * c1 + s1 * c2;
  const double t = den == 0 ? 0 : L * L * s2 / den;
  ptX1 = pt1 + vDir1 * t;
  ptX2 = ptX1 - n * dist;
  return TRUE;
}

BOOL IntersectSegSeg3D(CVector ptA1, CVector ptA2, CVector ptB1, CVector ptB2, CVector& ptX) {
  // ptX as both out-arguments: it ends as the point on B's line.
  if (!GetClosestPointsLineLine(ptA1, (ptA2 - ptA1).Unit(), ptB1, (ptB2 - ptB1).Unit(), ptX, ptX)) return FALSE;
  if ((ptA1 - ptX).Dot(ptA2 - ptX) > 0.0001) return FALSE;
  return (ptB1 - ptX).Dot(ptB2 - ptX) <= 0.0001;
}

BOOL IntersectThreePlanes(const CVector& pt1, const CVector& vNormal1, const CVector& pt2, const CVector& vNormal2,
                          const CVector& pt3, const CVector& vNormal3, CVector& ptX) {
  const CVector dir = vNormal1.Cross(vNormal2).Unit();
  if (dir.IsZero()) return FALSE;
  // The line in plane 1 through pt1 perpendicular to the common line meets
  // plane 2 at T, a point of the common line.
  CVector T;
  if (!IntersectPlaneLine(pt2, vNormal2, pt1, vNormal1.Cross(dir), T)) return FALSE;
  return IntersectPlaneLine(pt3, vNormal3, T, dir, ptX);
}
