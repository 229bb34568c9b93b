// Lines, segments and planes in space: the foot of a point on a line, the
// meeting point of a line or a segment with a plane, the closest points of
// two lines, the crossing of two segments and the common point of three
// planes.
//
// A line is a point and a direction, a plane a point and a normal. Zero tests
// are exact; a direction is used as it is passed unless a function says it
// takes the unit vector. Failure is a FALSE result only.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/Vector.h"

// ptLine + vDir*((pt - ptLine).vDir): the foot of pt on the line when vDir is
// a unit vector, as callers pass it.
CVector ProjectPointOnLine3D(const CVector& pt, const CVector& ptLine, const CVector& vDir);

// Meeting point ptX of the line (ptLine, vDir) with the plane (ptPlane,
// vNormal). A line point in the plane is the answer whatever vDir; a zero
// normal, or a line parallel to the plane and off it, gives FALSE with ptX
// untouched. The normal need not be a unit vector: its unit vector is used.
BOOL IntersectPlaneLine(CVector ptPlane, CVector vNormal, CVector ptLine, CVector vDir, CVector& ptX);

// The same for the segment ptA-ptB: TRUE when the meeting point lies between
// the ends or on one of them. ptX keeps the line's meeting point also when it
// lies beyond an end.
BOOL IntersectPlaneSeg(CVector ptPlane, CVector vNormal, CVector ptA, CVector ptB, CVector& ptX);

// ptX1 on line 1 and ptX2 on line 2 closest to each other (equal when the
// lines cross). Parallel lines and zero directions give FALSE with both
// points untouched. The lengths of the directions do not matter.
BOOL GetClosestPointsLineLine(CVector pt1, CVector vDir1, CVector pt2, CVector vDir2, CVector& ptX1, CVector& ptX2);

// Segments ptA1-ptA2 and ptB1-ptB2 cross when ptX, the point of B's line
// closest to A's line, lies within both spans: the products of the vectors
// from ptX to the ends of each segment at most 0.0001. ptX lies off A's line
// by the distance of the lines, which adds its square to A's product, so
// skew segments cross where they pass close enough: 0.01 apart at an end of
// A, more toward its middle. ptX is written whenever the lines are not
// parallel.
BOOL IntersectSegSeg3D(CVector ptA1, CVector ptA2, CVector ptB1, CVector ptB2, CVector& ptX);

// Common point of three planes: the line common to planes 1 and 2 meets
// plane 3. FALSE when planes 1 and 2 are parallel or the common line runs
// parallel to plane 3 off it; a common line that lies in plane 3 gives its
// point nearest to pt1 (TRUE), as IntersectPlaneLine gives a line point that
// lies in the plane.
BOOL IntersectThreePlanes(const CVector& pt1, const CVector& vNormal1, const CVector& pt2, const CVector& vNormal2,
                          const CVector& pt3, const CVector& vNormal3, CVector& ptX);
