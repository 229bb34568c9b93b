// Plane point helpers: the mirror image of a point and of a direction in a
// line, the side of a directed line, whether a point lies on a segment, and
// the point reached by extending a segment beyond an end, optionally moved
// sideways. u is the unit direction ptA -> ptB ((0, 0) for ptA = ptB) and
// the left normal is (-u.y, u.x). Lengths are the caller's.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"

// Mirror image of pt in the line through ptA and ptB; through ptA when the
// two are equal.
CDPoint MirrorPointByLine(CDPoint ptA, CDPoint ptB, CDPoint pt);
// The direction dAngle (radians) reflected in the line ptA -> ptB, in degrees
// in [0, 360); 0 for ptA = ptB.
double MirrorAngleByLine(CDPoint ptA, CDPoint ptB, double dAngle);

// pt lies left of the directed line ptA -> ptB or on it (TRUE for ptA = ptB).
BOOL IsPointLeftOfLine(CDPoint pt, CDPoint ptA, CDPoint ptB);
// pt lies on the segment ptA-ptB: within 1e-5 of an end in both coordinates,
// or with the unit directions ptA - pt and pt - ptB agreeing within 1e-5.
BOOL IsPointOnSegment(CDPoint ptA, CDPoint ptB, CDPoint pt);

// ptB + u*dExtend beyond the end, or ptA - u*dExtend before the start when
// bAtStart is TRUE.
CDPoint GetExtendPoint(CDPoint ptA, CDPoint ptB, BOOL bAtStart, double dExtend);
// That point moved by dOffset along the left normal (bLeft TRUE) or the right
// one.
CDPoint GetExtendOffsetPoint(CDPoint ptA, CDPoint ptB, BOOL bAtStart, double dExtend, BOOL bLeft, double dOffset);
// The same with a length for each end: dExtendStart before ptA, dExtendEnd
// beyond ptB.
CDPoint GetExtendOffsetPointEx(CDPoint ptA, CDPoint ptB, double dExtendStart, double dExtendEnd, double dOffset,
                               BOOL bAtStart, BOOL bLeft);
