// Closed polygons held in a CDPointArray (the last vertex joins the first):
// sense of rotation, removal of vertices that turn against it, the convex
// hull and the rectangle that encloses a point set along a direction or
// along the direction of least area.
#pragma once

#include "util/DPointArray.h"
#include "util/VectorArray.h"

// +1 for a counter-clockwise polygon, -1 for a clockwise one, 0 when the
// turns do not add up to one whole turn either way or the array is empty.
// A repeated point loses the turn at that vertex.
int GetPolygonDirection(const CDPointArray& pts);

// Deletes the vertices at which the polygon does not turn with its sense by
// more than 1e-10 (in the cross product of the unit edge directions): reflex
// corners, points straight on and repeated points. A polygon of sense 0 is
// left alone.
void RemoveReflexVertices(CDPointArray& pts);

// Appends the convex hull of src to dst (dst is not emptied), counter-
// clockwise from the vertex after the lowest point, ending with the lowest
// point; collinear points on a hull edge may be included. An empty src
// appends nothing.
void GetConvexHull(const CDPointArray& src, CDPointArray& dst);

// The rectangle enclosing pts along the direction d (a unit vector expected)
// and its left normal m, chosen by nPoint: 0 to 3 the corners (min u, min v),
// (min u, max v), (max u, min v), (max u, max v) in the (d, m) frame; 4 the
// extents (along d, along m); 5 d itself; other values (0, 0).
// With bMinArea FALSE, d is dir, or for a zero dir the direction of the first
// side (pts[0] -> pts[1]; pts[0] -> pts[n-2] when bOutline is FALSE, the
// points then being given in pairs). With bMinArea TRUE, the pairs are first
// put into outline order, the reflex vertices removed (pts is changed), and d
// is the edge direction, or its left normal, of least area, on a tie the one
// nearest to parallel with dir (with the first side for a zero dir).
// (0, 0) when pts is empty, or when a zero dir or the least-area search needs
// a second point that pts does not hold.
CDPoint GetBoundingBoxPoint(CDPointArray& pts, BOOL bOutline, int nPoint, BOOL bMinArea, CDPoint dir);

// Direction, in the plane with unit normal n, of the side of the least-area
// enclosing rectangle of pts nearest to the in-plane direction ref, pointing
// to the same side as ref.
CVector GetPlaneBoxDirection(const CVectorArray& pts, CVector n, CVector ref);
