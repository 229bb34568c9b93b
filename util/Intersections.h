// The intersection kernel of the plane geometry: crossings of lines,
// segments, circles and arcs, tangent points and the circle through three
// points.
//
// A line is a point and a direction (not necessarily a unit vector), a
// segment its two end points, an arc a centre, a radius and a start and an end
// angle (radians, counter-clockwise from the start to the end, both ends
// included). Zero tests are exact unless a tolerance is named. An
// out-parameter is written only where its function says so; a second point
// of (0, 0) means "no second point" only together with the returned count.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"

// ang lies on the counter-clockwise sweep from angStart to angEnd; the angles
// may be any real numbers.
BOOL IsAngleInArc(double ang, double angStart, double angEnd);

// Crossing of the lines (p1, d1) and (p2, d2). Parallel lines, collinear ones
// included, give FALSE and leave x. A zero direction makes its line the point
// alone: TRUE with x = that point only when it lies on the other line.
BOOL IntersectLineLine(CDPoint p1, CDPoint d1, CDPoint p2, CDPoint d2, CDPoint& x);

// Crossing of segments a1-a2 and b1-b2. x is the crossing of the carrier
// lines whenever they are not parallel, also when the result is FALSE. A
// crossing counts when (a1-x).(a2-x) <= tol and (b1-x).(b2-x) <= tol: tol is
// in squared length units (delta*(L+delta) for a crossing delta beyond an end
// of a segment of length L).
BOOL IntersectSegSeg(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& x, double tol);

// Crossing of segment ab with the open polyline pts[0..n-1] nearest to b
// (segment tolerance 0.001). FALSE, x untouched, when a equals b or nothing
// crosses.
BOOL IntersectSegPolylineNearest(CDPoint a, CDPoint b, const CDPoint* pts, int n, CDPoint& x);

// o1 and o2 lie at distances d1 and d2 from the corner of the lines a1-a2 and
// b1-b2, back along each line towards its first point. FALSE, o1 and o2
// untouched, when the lines do not cross.
BOOL GetLineCornerSetback(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& o1, CDPoint& o2, double d1,
                          double d2);

// Crossing x of segment a1-a2 with the line (p, dir), written whenever the
// lines cross. A crossing within half a unit of the fourth decimal of an end
// counts as on the segment, also just outside it.
BOOL IntersectSegLine(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x);
// The segment test of IntersectSegLine for a crossing x of the carrier line
// of a1-a2: IntersectSegLine(a1, a2, p, dir, x) is
// IntersectLineLine(a1, (a2 - a1).Unit(), p, dir, x) && IsCrossingOnSegment(a1, a2, x).
// Callers that cross one segment with many lines keep the unit direction.
BOOL IsCrossingOnSegment(CDPoint a1, CDPoint a2, CDPoint x);
// The same, and the crossing at p or on the side opposite to dir.
BOOL IntersectSegLineBehind(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x);
// The same, and the crossing strictly ahead of p along dir.
BOOL IntersectSegLineAhead(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x);

// Crossings of the line (p, dir) with a circle: x1 the one further along dir.
// A tangent gives 1 with x2 = (0, 0); a miss or a zero dir gives 0, x1 and x2
// untouched.
int IntersectLineCircle(CDPoint p, CDPoint dir, CDPoint c, double r, CDPoint& x1, CDPoint& x2);

// Crossings of segment a1-a2 with a circle; a lone crossing is in x1. Nothing
// is cleared: points off the segment keep the line's crossings.
int IntersectSegCircle(CDPoint a1, CDPoint a2, CDPoint c, double r, CDPoint& x1, CDPoint& x2);

// Crossings of the line (p, dir) with an arc; a lone crossing is in x1 and
// x2 is then (0, 0).
int IntersectLineArc(CDPoint p, CDPoint dir, CDPoint c, double r, double angStart, double angEnd, CDPoint& x1,
                     CDPoint& x2);

// Crossings of segment a1-a2 with an arc; a lone crossing is in x1. A line
// crossing off the segment is cleared to (0, 0); one on the segment but off
// the arc keeps its value.
int IntersectSegArc(CDPoint a1, CDPoint a2, CDPoint c, double r, double angStart, double angEnd, CDPoint& x1,
                    CDPoint& x2);

// Crossings of the line (p, dir) with the counter-clockwise arc from s to e on
// the circle through s, m and e.
int IntersectLineArc3Points(CDPoint p, CDPoint dir, CDPoint s, CDPoint m, CDPoint e, CDPoint& x1, CDPoint& x2);

// Crossings of two circles: x1 left and x2 right of the direction c1 -> c2,
// both written; 1 when they touch (x1 = x2). Circles that miss, and
// concentric circles (no isolated crossing), give 0 with x1 and x2 untouched.
int IntersectCircleCircle(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint& x1, CDPoint& x2);

// Crossings of two arcs; a lone crossing is in x1 and x2 is then (0, 0).
int IntersectArcArc(CDPoint c1, double r1, double angStart1, double angEnd1, CDPoint c2, double r2, double angStart2,
                    double angEnd2, CDPoint& x1, CDPoint& x2);

// Points of contact of the tangents from p to a circle: t1 right and t2 left
// of the direction c -> p; 1 when p lies on the circle (t1 = t2 = p). p inside
// the circle, or at the centre of a circle of zero radius, gives 0 with t1
// and t2 untouched.
int GetTangentPoints(CDPoint p, CDPoint c, double r, CDPoint& t1, CDPoint& t2);

// Points of contact of the two crossing (inner) common tangents: t1a, t1b on
// circle 1 and t2a, t2b on circle 2. TRUE when both circles give two points;
// FALSE otherwise, and at once, nothing written, when r2 is 0 or r1 = -r2
// (no centre of similitude).
BOOL GetInnerTangentPoints(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint& t1a, CDPoint& t1b, CDPoint& t2a,
                           CDPoint& t2b);

// Centre of the circle through three points; p1 for collinear points.
CDPoint GetCircleCenter3Points(CDPoint p1, CDPoint p2, CDPoint p3);
