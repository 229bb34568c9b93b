// Angles and orientation in the plane: finiteness of a double, reduction of
// angles into one turn, the polar and parametric angles of an ellipse, the
// signed angle at a vertex, turning sense and side tests. Angles are radians
// unless a function says degrees.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"
#include "util/Vector.h"

// v is 0 (either sign) or a normal number: FALSE for infinities, NaN and
// subnormal numbers.
BOOL IsFiniteNumber(double v);

// Brings a into [0, 2*pi) within 1e-10 (an angle within 1e-10 below 0 or
// above 2*pi stays there); a non-finite a or one beyond 1e6 in size becomes 0
// and b is then not touched. b, when not NULL, is reduced the same way and
// then placed in the turn that starts at a, so that the arc from a to b runs
// counter-clockwise.
void NormalizeAngle(double& a, double* b);

// a reduced by whole periods P (2*pi when bRadian, else 360 degrees): a > P
// gives a - trunc(a/P)*P, a < 0 gives a + (trunc(|a|/P) + 1)*P, any other a
// stays (P itself stays P).
double WrapAngle(double a, BOOL bRadian);

// On the ellipse x = a*cos E, y = b*sin E: the polar angle of the point of
// parametric angle t (flag non-zero), or the parametric angle of the point of
// polar angle t (flag 0). A degenerate ellipse (both terms of the root zero)
// gives 0.
double ConvertEllipseAngle(double t, double a, double b, short flag);

// Signed angle at b from the direction b -> a to the direction b -> c,
// counter-clockwise positive, in (-pi, pi].
double GetVertexAngle(const CDPoint& a, const CDPoint& b, const CDPoint& c);

// +1 when a -> b -> c turns counter-clockwise, -1 when it turns clockwise or
// goes straight.
int GetOrientation(const CDPoint& a, const CDPoint& b, const CDPoint& c);
// The same seen from the side that n points to.
int GetOrientation3D(const CVector& a, const CVector& b, const CVector& c, const CVector& n);

// q lies right of, or on, the line through p along dir.
BOOL IsPointRightOfLine(CDPoint p, CDPoint dir, CDPoint q);
// q lies at or ahead of p along dir (not behind the perpendicular through p).
BOOL IsPointAheadOfLine(CDPoint p, CDPoint dir, CDPoint q);
