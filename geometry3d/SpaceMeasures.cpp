#include "geometry3d/SpaceMeasures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry3d/SpaceLines.h"
#include "util/Alignment.h"
#include "util/MathConstants.h"

namespace {

const CVector kZ(0, 0, 1);

// Unit vector perpendicular to the edge direction u in the vertical plane
// that holds it, pointing upward: Z for a horizontal edge, zero for a
// vertical one.
CVector UpwardNormal(const CVector& u) { return u.Cross(kZ).Cross(u).Unit(); }

// acos and asin of a cosine or sine that rounding may have carried just past
// 1 in size.
double ClampUnit(double c) { return std::min(1.0, std::max(-1.0, c)); }

}  // namespace

double GetDistPointSeg3D(const CVector& pt, const CVector& ptA, const CVector& ptB) {
  const CVector F = ProjectPointOnLine3D(pt, ptA, (ptB - ptA).Unit());
  if ((ptB - F).Dot(ptA - F) < 0) return (F - pt).GetLength();
  return std::min((ptA - pt).GetLength(), (ptB - pt).GetLength());
}

double GetDistSegSeg3D(const CVector& ptA1, const CVector& ptA2, const CVector& ptB1, const CVector& ptB2) {
  CVector X1, X2;
  if (GetClosestPointsLineLine(ptA1, (ptA2 - ptA1).Unit(), ptB1, (ptB2 - ptB1).Unit(), X1, X2) &&
      (ptA2 - X1).Dot(ptA1 - X1) <= 0 && (ptB2 - X2).Dot(ptB1 - X2) <= 0) {
    return (X1 - X2).GetLength();
  }
  double d = GetDistPointSeg3D(ptA1, ptB1, ptB2);
  d = std::min(d, GetDistPointSeg3D(ptA2, ptB1, ptB2));
  d = std::min(d, GetDistPointSeg3D(ptB1, ptA1, ptA2));
  return std::min(d, GetDistPointSeg3D(ptB2, ptA1, ptA2));
}

CVector RotatePointAboutAxis(const CVector& pt, const CVector& ptAxis, const CVector& vAxis, const CDPoint& cosSin) {
  // The same turn as CVector::RotateAboutAxis, without its two guards: there
  // a zero (cos, sin) or a zero axis leaves the point where it is, here the
  // arithmetic runs on. A zero (cos, sin) then keeps only the part of
  // pt - ptAxis along the axis (the foot of pt on the axis for a unit vAxis)
  // and a zero axis scales pt - ptAxis by the cosine.
  const CVector v = pt - ptAxis;
  if (vAxis.IsZero()) return ptAxis + v * cosSin.x;
  if (cosSin.x == 0 && cosSin.y == 0) return ptAxis + vAxis * v.Dot(vAxis);
  return pt.RotateAboutAxis(ptAxis, vAxis, cosSin);
}

CVector GetArcCenter3D(CVector ptA, CVector ptB, CVector vNormal, double dSagitta) {
  if (dSagitta == 0) return CVector();
  const double h = GetArcCenterOffset((ptB - ptA).GetLength() / 2.0, dSagitta);
  const CVector u = (ptB - ptA).Cross(vNormal).Unit();
  return (ptA + ptB) / 2.0 + u * h;
}

CVector GetOffsetCornerPoint3D(CVector pt, CVector ptPrev, CVector ptNext, double d) {
  const CVector u1 = (pt - ptPrev).Unit();
  const CVector u2 = (ptNext - pt).Unit();
  const CVector up1 = UpwardNormal(u1);
  const CVector up2 = UpwardNormal(u2);
  if (u1.IsZero()) return pt + up2 * d;
  if (u2.IsZero()) return pt + up1 * d;
  const CVector m = (u1 + u2).Unit();  // normal of the mitre plane through pt
  if (m.IsZero()) return pt + up1 * d;
  CVector X1, X2;
  IntersectPlaneLine(pt, m, pt + up1 * d, u1, X1);
  IntersectPlaneLine(pt, m, pt + up2 * d, u2, X2);
  return (X1 + X2) / 2.0;
}

CDPoint GetVectorAngles(CVector v) {
  double len = v.GetLength();
  // Components whose squares overflow or vanish (beyond about 1e154 or
  // below 1e-154) are measured at the scale of the largest one: the angles
  // do not depend on the length.
  if (len == 0 || len > DBL_MAX) {
    const double m = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (m > 0 && m <= DBL_MAX) {
      v = v / m;
      len = v.GetLength();
    }
  }
  if (len == 0) return CDPoint(0, 0);
  // A unit vector is read as it is; another length is divided out.
  const double sz = len == 1 ? v.z : v.z / len;
  const double elevation = std::asin(ClampUnit(sz)) * kDegPerRad;
  const double h = std::hypot(v.x, v.y);
  double azimuth = 0;
  if (h != 0) {
    azimuth = std::acos(ClampUnit(v.x / h)) * kDegPerRad;
    if (v.y < 0) azimuth = -azimuth;
  }
  return CDPoint(azimuth, elevation);
}
