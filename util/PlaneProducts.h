// Dot and cross products of plane vectors: a.b = a.x*b.x + a.y*b.y and the
// scalar a x b = a.x*b.y - a.y*b.x, in exactly this arithmetic.
#pragma once

#include "util/DPoint.h"

inline double PlaneDot(const CDPoint& a, const CDPoint& b) { return a.x * b.x + a.y * b.y; }
inline double PlaneCross(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }
// The left normal (-u.y, u.x) and the right normal (u.y, -u.x) of a direction.
inline CDPoint LeftNormal(const CDPoint& u) { return CDPoint(-u.y, u.x); }
inline CDPoint RightNormal(const CDPoint& u) { return CDPoint(u.y, -u.x); }
inline BOOL IsZeroPoint(const CDPoint& p) { return p.x == 0 && p.y == 0; }
inline BOOL IsSamePoint(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }
