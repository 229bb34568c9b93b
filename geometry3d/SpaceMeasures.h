// Distances between points and segments in space, the turn of a point about
// an axis, the centre of an arc from its chord and rise, the upward offset of
// a corner of a space polyline and the azimuth and elevation of a direction.
// Lengths are the caller's; angles come back in degrees. Zero tests are
// exact. The vertical is Z = (0, 0, 1).
#pragma once

#include "util/DPoint.h"
#include "util/Vector.h"

// Distance from pt to the segment ptA-ptB (to ptA for a segment of zero
// length).
double GetDistPointSeg3D(const CVector& pt, const CVector& ptA, const CVector& ptB);

// Distance between the segments ptA1-ptA2 and ptB1-ptB2: between the closest
// points of their lines when both lie within the spans, else the least
// distance from an end to the other segment (always so for parallel
// segments).
double GetDistSegSeg3D(const CVector& ptA1, const CVector& ptA2, const CVector& ptB1, const CVector& ptB2);

// pt turned about the axis through ptAxis along vAxis (a unit vector) by the
// angle whose (cos, sin) is cosSin; counter-clockwise seen from the tip of
// vAxis for a positive sine.
CVector RotatePointAboutAxis(const CVector& pt, const CVector& ptAxis, const CVector& vAxis, const CDPoint& cosSin);

// Centre of the circular arc through ptA and ptB in the plane of normal
// vNormal whose rise over the chord is dSagitta: for a positive rise the apex
// lies on the side of vNormal x (ptB - ptA), a negative rise mirrors arc and
// centre. With vNormal = Z and both ends at one level this is
// GetArcCenterFromSagitta at that level; a zero rise has no centre and gives
// (0, 0, 0), as there.
CVector GetArcCenter3D(CVector ptA, CVector ptB, CVector vNormal, double dSagitta);

// Vertex pt of the polyline ptPrev-pt-ptNext moved by d along the upward
// normals of its two edges (each the perpendicular to the edge in the
// vertical plane that holds it; a vertical edge has none and stays), met in
// the mitre plane of the corner. A repeated point leaves the offset of the
// other edge; where the polyline
// turns straight back the mitre is at infinity and pt moved by d along the
// incoming edge's upward normal is returned.
CVector GetOffsetCornerPoint3D(CVector pt, CVector ptPrev, CVector ptNext, double d);

// (azimuth, elevation) of v in degrees: azimuth in (-180, 180] from +x toward
// +y, 0 for a vertical or zero v; elevation in [-90, 90], taken from the unit
// vector of v, whatever its length.
CDPoint GetVectorAngles(CVector v);
