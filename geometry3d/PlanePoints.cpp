/*
 * Mirrors points and directions in a line, tests a point's side or place on a segment, and extends
 * segments with a sideways move. Everything works from the unit direction ptA to ptB, which is (0,
 * 0) for equal points, so such input degrades without a failure. The extension functions all end
 * in GetExtendOffsetPointEx.
 */
#include "geometry3d/PlanePoints.h"

#include <cmath>

#include "util/MathConstants.h"
#include "util/PlaneProducts.h"

namespace {

// (ptB - ptA)/|ptB - ptA|, (0, 0) for equal points (the division by zero of
// CDPoint gives (0, 0)).
CDPoint SegmentDirection(CDPoint ptA, CDPoint ptB) { return (ptB - ptA) / (ptB - ptA).GetLength(); }

}  // namespace

CDPoint MirrorPointByLine(CDPoint ptA, CDPoint ptB, CDPoint pt) {
  const CDPoint u = SegmentDirection(ptA, ptB);
  // Foot of the perpendicular from pt; going twice the way to it mirrors pt: (3, 4) in the x axis
  // has foot (3, 0) and gives (3, -4).
  const CDPoint F = ptA + u * PlaneDot(pt - ptA, u);
  return pt + (F - pt) + (F - pt);
}

double MirrorAngleByLine(CDPoint ptA, CDPoint ptB, double dAngle) {
  const CDPoint u = SegmentDirection(ptA, ptB);
  const CDPoint c(std::cos(dAngle), std::sin(dAngle));
  // u in the frame of c, then turned on by the direction of u: 2*theta - dAngle.
  const CDPoint r = c.RotateInv(u);
  // Multiplied as complex numbers, so the angles add: a line at 90 degrees and dAngle 0 give 180.
  const CDPoint w(u.x * r.x - u.y * r.y, u.x * r.y + u.y * r.x);
  return w.GetAngleRadian() * kDegPerRad;
}

BOOL IsPointLeftOfLine(CDPoint pt, CDPoint ptA, CDPoint ptB) {
  const CDPoint u = SegmentDirection(ptA, ptB);
  const CDPoint q = pt - ptA;
  // pt turned into the line's frame about ptA; only the sign of the cross product, the new y,
  // decides the side.
  const CDPoint s = CDPoint(q.x * u.x + q.y * u.y, q.y * u.x - q.x * u.y) + ptA;
  return s.y >= ptA.y;
}

BOOL IsPointOnSegment(CDPoint ptA, CDPoint ptB, CDPoint pt) {
  // The ends go first, since at an end one of the directions below is (0, 0) and could not match.
  if (Compare(ptA, pt, "=", 0.00001)) return TRUE;
  if (Compare(ptB, pt, "=", 0.00001)) return TRUE;
  // Between the ends both directions point toward ptA; beyond an end they oppose. The tolerance is
  // angular, so the sideways play grows with length: about 0.025 midway along 10000.
  return Compare(SegmentDirection(pt, ptA), SegmentDirection(ptB, pt), "=", 0.00001);
}

CDPoint GetExtendPoint(CDPoint ptA, CDPoint ptB, BOOL bAtStart, double dExtend) {
  // Only the length of the chosen end is used, and with offset 0 the side does not matter.
  return GetExtendOffsetPointEx(ptA, ptB, dExtend, dExtend, 0, bAtStart, TRUE);
}

CDPoint GetExtendOffsetPoint(CDPoint ptA, CDPoint ptB, BOOL bAtStart, double dExtend, BOOL bLeft, double dOffset) {
  return GetExtendOffsetPointEx(ptA, ptB, dExtend, dExtend, dOffset, bAtStart, bLeft);
}

CDPoint GetExtendOffsetPointEx(CDPoint ptA, CDPoint ptB, double dExtendStart, double dExtendEnd, double dOffset,
                               BOOL bAtStart, BOOL bLeft) {
  const CDPoint u = SegmentDirection(ptA, ptB);
  const CDPoint E = bAtStart ? ptA - u * dExtendStart : ptB + u * dExtendEnd;
  // The side follows ptA to ptB at both ends: (0, 0) to (10, 0) extended by 5 at the end and moved
  // 2 left gives (15, 2).
  const CDPoint n = LeftNormal(u);
  return bLeft ? E + n * dOffset : E - n * dOffset;
}
