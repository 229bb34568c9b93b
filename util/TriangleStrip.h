// Triangles in space: the projection of a point onto a triangle, and the
// development of a strip of triangles into the plane.
//
// A strip is a list p0, p1, p2, ... in which every three consecutive points
// form a triangle (two edge lines of a surface in zig-zag order: p0, p2, p4
// on one, p1, p3, p5 on the other). Its development holds one plane point per
// strip point, index for index; every triangle keeps its three edge lengths.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPointArray.h"
#include "util/VectorArray.h"

// x = p carried onto the plane of triangle abc: the foot of the perpendicular,
// or, for a plan point (p.z exactly 0), p moved vertically onto the plane.
// TRUE when x lies in the triangle, edges and corners included. FALSE, x
// untouched, for a degenerate triangle or a plan point over a vertical plane.
BOOL ProjectPointOnTriangle(const CVector& p, const CVector& a, const CVector& b, const CVector& c, CVector& x);

// Empties dst and unfolds the strip src into it, starting at the plan of p0
// along the plan direction of p0 -> p1 ((0, -1) when p1 is straight above or
// below p0). A strip of fewer than three points leaves dst empty. Where a
// triangle comes out slightly flatter than its three lengths allow, so that
// the two circles of its new corner do not meet, that corner is (0, 0).
void DevelopStrip(const CVectorArray& src, CDPointArray& dst);

// The point of the development dst of src that corresponds to p: p carried
// onto the first triangle of the strip that holds it and placed in the
// developed triangle at the same distances from its first two corners.
// (0, 0) when no triangle holds p or dst does not reach that triangle.
CDPoint MapPointToDevelopedStrip(CVector p, const CVectorArray& src, const CDPointArray& dst);
