#include "geometry3d/PointArrayMoves.h"

namespace {

const CVector kOrigin(0, 0, 0);
const CVector kX(1, 0, 0);
const CVector kY(0, 1, 0);
const CVector kZ(0, 0, 1);

// The two turns that carry one frame into another, found once for all the
// points: the turn (axis, cs) that brings the main direction onto vDirTo,
// then the roll about vDirTo that brings the up direction onto vUpTo.
struct FrameTurn {
  CVector move;
  CVector ptTo;
  CVector axis;
  CDPoint cs;
  CVector vDirTo;
  CDPoint roll;

  CVector Apply(const CVector& p) const {
    CVector q = p + move;
    if (!axis.IsZero()) q = q.RotateAboutAxis(ptTo, axis, cs);
    if (roll.x != 0 || roll.y != 0) q = q.RotateAboutAxis(ptTo, vDirTo, roll);
    return q;
  }
};

FrameTurn MakeFrameTurn(const CVector& ptFrom, const CVector& ptTo, const CVector& vDirFrom, const CVector& vDirTo,
                        const CVector& vUpFrom, const CVector& vUpTo) {
  FrameTurn t;
  t.move = ptTo - ptFrom;
  t.ptTo = ptTo;
  t.vDirTo = vDirTo;
  t.axis = vDirFrom.Cross(vDirTo).Unit();
  t.cs = vDirFrom.GetCosSin(vDirTo);
  // Opposite main directions have no common normal: the half turn is made
  // about the normal of the main and the up direction. The cosine of two
  // opposite unit vectors may round to -1.0000000000000002 or
  // -0.9999999999999999, so the case is told by the zero cross product and
  // the turn set to exactly (-1, 0).
  if (t.axis.IsZero() && t.cs.x < 0) {
    t.axis = vDirFrom.Cross(vUpFrom).Unit();
    t.cs = CDPoint(-1, 0);
  }
  CVector up = vUpFrom;
  if (!t.axis.IsZero()) up = vUpFrom.RotateAboutAxis(kOrigin, t.axis, t.cs);
  t.roll = vDirTo.Cross(up).GetCosSin(vDirTo.Cross(vUpTo));
  if (up.Cross(vUpTo).Dot(vDirTo) < 0) t.roll.y = -t.roll.y;
  return t;
}

}  // namespace

void MoveVectorArray(CVectorArray& arr, const CVector& vMove) { arr.Move(vMove); }

void RotateVectorArray(CVectorArray& arr, const CVector& ptAxis, const CVector& vAxis, const CDPoint& cosSin) {
  arr.Rotate(ptAxis, vAxis, cosSin);
}

void TransformVectorArray(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CVector& vDirFrom,
                          const CVector& vDirTo, const CVector& vUpFrom, const CVector& vUpTo) {
  const FrameTurn t = MakeFrameTurn(ptFrom, ptTo, vDirFrom, vDirTo, vUpFrom, vUpTo);
  for (int i = 0; i < arr.GetSize(); ++i) *arr.GetPtr(i) = t.Apply(arr.GetAt(i));
}

void TransformVector(CVector& pt, const CVector& ptFrom, const CVector& ptTo, const CVector& vDirFrom,
                     const CVector& vDirTo, const CVector& vUpFrom, const CVector& vUpTo) {
  pt = MakeFrameTurn(ptFrom, ptTo, vDirFrom, vDirTo, vUpFrom, vUpTo).Apply(pt);
}

void PlaceVectorArrayInPlan(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CDPoint& vDir) {
  TransformVectorArray(arr, ptFrom, ptTo, kZ, kZ, kX, CVector(vDir.x, vDir.y, 0));
}

void PlaceVectorArrayUpright(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CDPoint& vDir) {
  TransformVectorArray(arr, ptFrom, ptTo, kY, kZ, kX, CVector(vDir.x, vDir.y, 0));
}

void CopyMovedVectorArray(const CVectorArray& src, CVectorArray& dst, CVector vDir, double d) {
  if (&src == &dst) {
    dst.Move(vDir * d);  // one array: emptying it first would lose the points
    return;
  }
  dst.RemoveAll();
  for (int i = 0; i < src.GetSize(); ++i) dst.Add(src.GetAt(i) + vDir * d);
}

void CopyToVectorArray(const CVector* pPoint, int nCount, CVectorArray& arr) {
  arr.RemoveAll();
  for (int i = 0; i < nCount; ++i) arr.Add(pPoint[i]);
}

CVector GetTriangleNormal(const CVector& ptA, const CVector& ptB, const CVector& ptC, BOOL bKeepSense) {
  CVectorArray tri;
  tri.Add(ptA);
  tri.Add(ptB);
  tri.Add(ptC);
  const CVector n = tri.GetNormal(0);
  return bKeepSense ? n : -n;
}

void FlattenPolygon(CVectorArray& poly, CDPointArray& out) {
  out.RemoveAll();
  if (poly.GetSize() < 3) return;
  CVectorArray cleaned(poly);
  cleaned.RemoveCollinearPoints();
  const CVector n = cleaned.GetNormal(0);
  const CVector p0 = poly.GetAt(0);
  const CVector e = (poly.GetAt(1) - p0).Unit();
  TransformVectorArray(poly, p0, kOrigin, n, kZ, e, kX);
  for (int i = 0; i < poly.GetSize(); ++i) out.Add(CDPoint(poly.GetAt(i).x, poly.GetAt(i).y));
}
