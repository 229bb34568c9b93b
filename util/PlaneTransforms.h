// Turning points about a centre and moving segments and polyline corners
// sideways: offsets, mitred corners and fillets.
//
// The right normal of a direction u is (u.y, -u.x); an offset by d > 0 moves
// to the right of an edge, d < 0 to its left.
#pragma once

#include "util/DPoint.h"

// p turned about c by the angle whose (cos, sin) is cs. cs is not normalised:
// a cs that is not a unit vector also scales the distance from c.
CDPoint RotatePointByVector(CDPoint c, CDPoint p, CDPoint cs);
// p turned about c by rad radians, counter-clockwise for rad > 0.
CDPoint RotatePointByAngle(CDPoint c, CDPoint p, double rad);

// Moves both ends of segment ab by d to its right; a zero-length segment
// stays.
void OffsetSegment(CDPoint& a, CDPoint& b, double d);

// Vertex a of the polyline prev-a-next moved by d to the right of both edges,
// on the bisector at the mitre distance. A missing neighbour (prev or next
// equal to a) leaves the offset of the other edge; where the polyline turns
// straight back on itself the mitre is at infinity and the end of the
// incoming edge's offset, a + d*(right normal of prev -> a), is returned.
CDPoint GetOffsetCornerPoint(CDPoint a, CDPoint prev, CDPoint next, double d);

// Crossing of the two edges of prev-a-next moved towards the inside of the
// turn by |d1| (incoming edge) and |d2| (outgoing edge); a itself when the
// polyline goes straight on or the edges are parallel.
CDPoint GetInnerOffsetCornerPoint(CDPoint a, CDPoint prev, CDPoint next, double d1, double d2);

// Fillet of radius r at vertex a of prev-a-next, on the right of the edges
// for r > 0: its centre and its points of contact, t1 right and t2 left of
// the direction cen -> a. 2 in the regular case; 0, with cen, t1 and t2 all
// set to a, for r = 0 or a repeated point.
int GetFilletPoints(CDPoint a, CDPoint prev, CDPoint next, double r, CDPoint& cen, CDPoint& t1, CDPoint& t2);
// Distance from a to the fillet's points of contact.
double GetFilletTangentLength(CDPoint a, CDPoint prev, CDPoint next, double r);
