// Moving whole lists of space points: shifting and turning every point,
// carrying a figure from one local frame into another, standing a figure
// drawn in the x-y plane upright or turning it in plan, copying point lists,
// the normal of a triangle and flattening a planar polygon into coordinates
// of its own plane. A frame is a point with a main direction and an up
// direction, unit vectors, the up direction perpendicular to the main one.
// Turns are (cos, sin) pairs. The points change in place.
#pragma once

#include "util/DPointArray.h"
#include "util/VectorArray.h"

// vMove added to every point (CVectorArray::Move).
void MoveVectorArray(CVectorArray& arr, const CVector& vMove);
// Every point turned by CVector::RotateAboutAxis(ptAxis, vAxis, cosSin)
// (CVectorArray::Rotate).
void RotateVectorArray(CVectorArray& arr, const CVector& ptAxis, const CVector& vAxis, const CDPoint& cosSin);

// The points carried from the frame (ptFrom, vDirFrom, vUpFrom) into the
// frame (ptTo, vDirTo, vUpTo): moved by ptTo - ptFrom (taken before any point
// moves, so ptFrom may be a point of arr), turned about ptTo so that the main
// directions coincide (opposite main directions by a half turn about the
// normal of vDirFrom and vUpFrom), then rolled about vDirTo so that the up
// directions coincide.
void TransformVectorArray(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CVector& vDirFrom,
                          const CVector& vDirTo, const CVector& vUpFrom, const CVector& vUpTo);
// The same for one point.
void TransformVector(CVector& pt, const CVector& ptFrom, const CVector& ptTo, const CVector& vDirFrom,
                     const CVector& vDirTo, const CVector& vUpFrom, const CVector& vUpTo);

// Moved by ptTo - ptFrom and turned in plan about the vertical through ptTo
// so that the figure's x direction points along vDir.
void PlaceVectorArrayInPlan(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CDPoint& vDir);
// Moved by ptTo - ptFrom, stood upright (its y becomes the height) and turned
// so that its x direction points along vDir in plan.
void PlaceVectorArrayUpright(CVectorArray& arr, const CVector& ptFrom, const CVector& ptTo, const CDPoint& vDir);

// dst emptied, then p + vDir*d appended for each point p of src in order
// (vDir not normalised).
void CopyMovedVectorArray(const CVectorArray& src, CVectorArray& dst, CVector vDir, double d);
// arr emptied, then copies of pPoint[0 .. nCount-1] appended.
void CopyToVectorArray(const CVector* pPoint, int nCount, CVectorArray& arr);

// CVectorArray::GetNormal(0) of the triangle ptA, ptB, ptC, negated when
// bKeepSense is FALSE.
CVector GetTriangleNormal(const CVector& ptA, const CVector& ptB, const CVector& ptC, BOOL bKeepSense);

// out emptied and filled with the plane coordinates of poly: poly is carried
// (and left) into the frame with its first vertex at the origin, its normal
// (taken from a copy cleaned of points on straight runs) along +z and its
// first edge along +x. A polygon of fewer than three points has no plane: out
// is emptied and poly left as it is.
void FlattenPolygon(CVectorArray& poly, CDPointArray& out);
