// Closed polygons and open polylines of plane points: offsets, the point in a
// quadrilateral and the crossing of a segment with a polyline. An offset by
// d > 0 moves to the right of a directed edge, (u.y, -u.x) for the unit
// direction u. Lengths are the caller's.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPointArray.h"
#include "util/Vector.h"

// Moves every vertex of the closed polygon poly outward by d (inward for
// d < 0), whatever its sense, writing into the existing points; a repeated
// point moves with the corner it repeats. TRUE when an offset edge runs
// against the edge it came from (the offset is larger than the polygon
// allows); the points are replaced all the same. FALSE, poly untouched, for
// d = 0, fewer than three points, points all on one line, or a polygon
// without one net turn.
BOOL OffsetPolygon(CDPointArray& poly, double d);

// The open polyline src moved by d to the right. Middle points that lie
// straight on in the same direction are dropped first; the first point moves
// by vStart*d (vStart chosen by the caller, not normalised), the last point
// to the right of the last segment, and each corner is the crossing of its
// two moved segments. Where those run parallel or nearly so (sine of the turn
// at most 1e-6), the corner is taken on the bisector at the mitre distance:
// the shared vertex moved by d to the right of the segment before it for a
// straight run or a reversal, the move of the other segment at a repeated
// point. Empty for fewer than two points.
CDPointArray OffsetPolyline(const CDPointArray& src, double d, CDPoint vStart);

// pt lies inside the quadrilateral of the four corners (x and y only, in
// order) or on one of its edges.
BOOL IsPointInQuad(const CVector* pCorner, CDPoint pt);

// Crossing ptX of the segment ptA-ptB with the open polyline of nCount points
// nearest to ptB (segment tolerance 0.001); FALSE, ptX untouched, when
// nothing crosses or nCount is below 2. A segment of zero length crosses
// where ptA lies on the polyline.
BOOL IntersectSegPolyline(CDPoint ptA, CDPoint ptB, const CDPoint* pPoint, int nCount, CDPoint& ptX);
