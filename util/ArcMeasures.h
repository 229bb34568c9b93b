// Lengths and areas of circular arcs and segments, and the length of the
// curve y = k*x^n. Lengths in the caller's unit, angles in radians.
#pragma once

#include "util/DPoint.h"

// Length of the upper half-circle of radius r about the origin between the
// abscissae x1 and x2; 0 when either lies beyond r or they are equal.
double GetArcLengthBetweenAbscissae(double x1, double x2, double r);

// Length of the shorter arc about c from p1 to p2 (radius |p1 - c|).
double GetMinorArcLength(CDPoint p1, CDPoint c, CDPoint p2);
// Length of the shorter arc from p1 to p3 on the circle through p1, p2, p3;
// p2 fixes the circle only.
double GetArcLength3Points(CDPoint p1, CDPoint p2, CDPoint p3);

// Area between chord and arc of the circular segment of radius r whose
// central angle is the angle at b from b -> a to b -> c.
double GetSegmentAreaByVertex(CDPoint a, CDPoint b, CDPoint c, double r);
// Arc length of radius r for that angle, negative for a clockwise angle.
double GetArcLengthByVertex(CDPoint a, CDPoint b, CDPoint c, double r);

// Length of y = k*x^n between x1 and x2 summed over whole chords of width
// step (a rest shorter than one step is left out); 0 for a step that is not
// positive.
double GetPowerCurveLength(double x1, double x2, double k, double n, double step);
