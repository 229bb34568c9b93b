// Circular arcs and simple curves in the plane: the bounding rectangle of an
// arc, the centre angles of an arc from its end tangents and the ordinate of
// a circular, parabolic or power curve through the origin and a given point.
#pragma once

#include "util/DPoint.h"
#include "util/DRect.h"

// Rectangle bounding the arc of radius dRadius about ptCenter that starts at
// dStart and sweeps dSweep (radians, counter-clockwise when positive), y up:
// top holds the largest y, bottom the smallest.
CDRect GetArcExtent(CDPoint ptCenter, double dRadius, double dStart, double dSweep);

// (start, sweep) in degrees, seen from the centre, of the arc whose tangents
// at its ends point along dDirStart and dDirEnd (degrees): counter-clockwise
// for nTurn >= 0, else clockwise and then described counter-clockwise from
// its end point. Both are brought into one turn.
CDPoint GetArcAnglesFromTangents(double dDirStart, double dDirEnd, int nTurn);

// Ordinate at x of the curve through (0, 0) and (a, b) with its vertex at the
// origin: nType 0 the circle tangent to the x axis, 1 the parabola
// (b/a^2)*x^2, 2 the power curve b - (a - x)^p with a^p = b. 0 for another
// nType and outside a curve's domain (circle: b = 0 or |x| beyond the
// radius; parabola: a = 0; power curve: a or b not positive, a = 1 or x > a).
double GetCurveHeight(double a, double b, double x, int nType);
