/*
 * Finds crossing points of lines, segments, circles and arcs, as well as tangent points and the
 * centre through three points. Straight cases build on IntersectLineLine, and the others mostly on
 * IntersectLineCircle or IntersectCircleCircle; segment and arc forms then filter the candidates
 * by a dot product or IsAngleInArc. When just the second candidate passes, it is moved to x1, so a
 * count of 1 refers to x1. Output points may have been overwritten even when the result is 0 or
 * FALSE, so the return value must be checked first.
 */
#include "util/Intersections.h"

#include <cmath>

#include "util/PlaneProducts.h"
#include "util/Rounding.h"

namespace {

// Direction angle of the unit vector from the centre c to a point p.
double AngleAbout(CDPoint p, CDPoint c) { return (p - c).Unit().GetAngleRadian(); }

// A point of the carrier line lies on the segment when the vectors to both
// ends do not point the same way.
BOOL IsOnSegment(CDPoint a1, CDPoint a2, CDPoint x) { return PlaneDot(a1 - x, a2 - x) <= 0; }

}  // namespace

BOOL IsAngleInArc(double ang, double angStart, double angEnd) {
  const CDPoint s(std::cos(angStart), std::sin(angStart));
  const CDPoint v(std::cos(ang), std::sin(ang));
  const CDPoint w(std::cos(angEnd), std::sin(angEnd));
  // Both angles are measured counter-clockwise from the start, so an arc through direction 0 needs
  // no special case. Example: start 350, end 20 and ang 10 degrees give a = 20 and e = 30, inside.
  // Identical start and end make e = 0, a single direction and not a full circle.
  const double a = s.RotateInv(v).GetAngleRadian();
  const double e = s.RotateInv(w).GetAngleRadian();
  return a <= e;
}

BOOL IntersectLineLine(CDPoint p1, CDPoint d1, CDPoint p2, CDPoint d2, CDPoint& x) {
  const BOOL bPoint1 = IsZeroPoint(d1);
  const BOOL bPoint2 = IsZeroPoint(d2);
  if (bPoint1 && bPoint2) {
    if (!IsSamePoint(p1, p2)) return FALSE;
    x = p1;
    return TRUE;
  }
  if (bPoint1) {
    // A zero direction reduces the line to the point p1, which must lie on the other line with a
    // cross product of exactly 0.
    if (PlaneCross(d2, p1 - p2) != 0) return FALSE;
    x = p1;
    return TRUE;
  }
  if (bPoint2) {
    if (PlaneCross(d1, p2 - p1) != 0) return FALSE;
    x = p2;
    return TRUE;
  }
  // Has to precede the general form, where D would be zero and den with it. It also accepts
  // coincident lines that share this point, which the parallel test below would refuse.
  if (IsSamePoint(p1, p2)) {
    x = p1;
    return TRUE;
  }
  if (PlaneCross(d1, d2) == 0) return FALSE;
  // den equals -(d1 x d2)*|D|^2; this form keeps the rounding of the results
  // that the column sections are compared against.
  const CDPoint D = p2 - p1;
  const double den = PlaneCross(d2, D) * PlaneDot(d1, D) - PlaneCross(d1, D) * PlaneDot(d2, D);
  if (den == 0) return FALSE;
  const double len = D.GetLength();
  // Distance along d1 in units of its length. Example: p1 (0, 0), d1 (1, 0), p2 (2, -1), d2 (0, 1)
  // give den = -5 and t = 5*(-2)/(-5) = 2, so x = (2, 0).
  const double t = len * len * PlaneCross(d2, D) / den;
  x = p1 + d1 * t;
  return TRUE;
}

BOOL IntersectSegSeg(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& x, double tol) {
  if (!IntersectLineLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), x)) return FALSE;
  // The product is negative between the ends and positive beyond them, so tol is a product of two
  // distances and not a length. On a segment of length 10, a tol of 0.001 lets x lie about 0.0001
  // past an end.
  return PlaneDot(a1 - x, a2 - x) <= tol && PlaneDot(b1 - x, b2 - x) <= tol;
}

BOOL IntersectSegPolylineNearest(CDPoint a, CDPoint b, const CDPoint* pts, int n, CDPoint& x) {
  if (IsSamePoint(a, b)) return FALSE;
  BOOL bFound = FALSE;
  CDPoint nearest;
  double best = 0;
  // n points give n - 1 edges; the last point is not joined to the first, so a closed outline must
  // repeat its first point. With n below 2 nothing is found.
  for (int i = 0; i + 1 < n; ++i) {
    CDPoint hit;
    if (!IntersectSegSeg(pts[i], pts[i + 1], a, b, hit, 0.001)) continue;
    // Measured from b, so the crossing nearest the second end wins; at equal distance the earlier
    // edge is kept.
    const double dist = (b - hit).GetLength();
    if (!bFound || dist < best) {
      nearest = hit;
      best = dist;
      bFound = TRUE;
    }
  }
  if (bFound) x = nearest;
  return bFound;
}

BOOL GetLineCornerSetback(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& o1, CDPoint& o2, double d1,
                          double d2) {
  CDPoint x;
  if (!IntersectLineLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), x)) return FALSE;
  // Each setback runs from the crossing towards the first point of its own line. Example: a1 (5,
  // 0), a2 (1, 0), crossing at the origin and d1 = 2 give o1 = (2, 0).
  o1 = x + d1 * (a1 - a2).Unit();
  o2 = x + d2 * (b1 - b2).Unit();
  return TRUE;
}

BOOL IntersectSegLine(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x) {
  return IntersectLineLine(a1, (a2 - a1).Unit(), p, dir, x) && IsCrossingOnSegment(a1, a2, x);
}

BOOL IsCrossingOnSegment(CDPoint a1, CDPoint a2, CDPoint x) {
  // The same answer in either order; the test without square roots first
  // (the column strips ask it some 10^5 times per check).
  if (IsOnSegment(a1, a2, x)) return TRUE;
  // Accepts a crossing that rounding has put just beyond an end, as long as the distance to it
  // rounds to 0 at four decimals.
  return RoundOff((x - a1).GetLength(), 4) == 0 || RoundOff((x - a2).GetLength(), 4) == 0;
}

BOOL IntersectSegLineBehind(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x) {
  // A crossing at p itself counts as behind here, and IntersectSegLineAhead excludes it, so the
  // two never both accept the same crossing.
  return IntersectSegLine(a1, a2, p, dir, x) && PlaneDot(dir, x - p) <= 0;
}

BOOL IntersectSegLineAhead(CDPoint a1, CDPoint a2, CDPoint p, CDPoint dir, CDPoint& x) {
  return IntersectSegLine(a1, a2, p, dir, x) && PlaneDot(dir, x - p) > 0;
}

int IntersectLineCircle(CDPoint p, CDPoint dir, CDPoint c, double r, CDPoint& x1, CDPoint& x2) {
  const CDPoint u = dir.Unit();
  if (IsZeroPoint(u)) return 0;
  // f is the foot of the perpendicular from c, and the crossings lie h on either side of it.
  // Example: r = 5 and d = 3 give h = 4. x1 is the one further along dir.
  const CDPoint f = p + PlaneDot(c - p, u) * u;
  const double d = (f - c).GetLength();
  if (d > r) return 0;
  const double h = std::sqrt(r * r - d * d);
  x1 = f + h * u;
  x2 = f - h * u;
  if (h == 0) {
    x2 = CDPoint(0, 0);
    return 1;
  }
  return 2;
}

int IntersectSegCircle(CDPoint a1, CDPoint a2, CDPoint c, double r, CDPoint& x1, CDPoint& x2) {
  const int n = IntersectLineCircle(a1, (a2 - a1).Unit(), c, r, x1, x2);
  if (n == 0) return 0;
  int count = IsOnSegment(a1, a2, x1) ? 1 : 0;
  if (n == 2 && IsOnSegment(a1, a2, x2)) {
    ++count;
    if (count == 1) x1 = x2;
  }
  return count;
}

int IntersectLineArc(CDPoint p, CDPoint dir, CDPoint c, double r, double angStart, double angEnd, CDPoint& x1,
                     CDPoint& x2) {
  if (IsZeroPoint(dir)) return 0;
  dir = dir.Unit();
  const int n = IntersectLineCircle(p, dir, c, r, x1, x2);
  if (n == 0) return 0;
  int count = IsAngleInArc(AngleAbout(x1, c), angStart, angEnd) ? 1 : 0;
  if (n == 2 && IsAngleInArc(AngleAbout(x2, c), angStart, angEnd)) {
    ++count;
    if (count == 1) x1 = x2;
  }
  if (count == 1) x2 = CDPoint(0, 0);
  return count;
}

int IntersectSegArc(CDPoint a1, CDPoint a2, CDPoint c, double r, double angStart, double angEnd, CDPoint& x1,
                    CDPoint& x2) {
  if (IsSamePoint(a1, a2)) return 0;
  const int n = IntersectLineCircle(a1, (a2 - a1).Unit(), c, r, x1, x2);
  if (n == 0) return 0;
  int count = 0;
  if (!IsOnSegment(a1, a2, x1)) {
    // A candidate off the segment is cleared, but one on the segment and outside the arc keeps its
    // coordinates. Only the count tells which outputs are valid.
    x1 = CDPoint(0, 0);
  } else if (IsAngleInArc(AngleAbout(x1, c), angStart, angEnd)) {
    count = 1;
  }
  if (n == 2) {
    if (!IsOnSegment(a1, a2, x2)) {
      x2 = CDPoint(0, 0);
    } else if (IsAngleInArc(AngleAbout(x2, c), angStart, angEnd)) {
      ++count;
      if (count == 1) x1 = x2;
    }
  }
  return count;
}

int IntersectLineArc3Points(CDPoint p, CDPoint dir, CDPoint s, CDPoint m, CDPoint e, CDPoint& x1, CDPoint& x2) {
  if (IsZeroPoint(dir)) return 0;
  dir = dir.Unit();
  const CDPoint c = GetCircleCenter3Points(s, m, e);
  const double r = (s - c).GetLength();
  // The arc runs counter-clockwise from s to e; m helps to fix the circle but does not choose the
  // side, so the points must be given counter-clockwise for the arc to contain m.
  return IntersectLineArc(p, dir, c, r, AngleAbout(s, c), AngleAbout(e, c), x1, x2);
}

int IntersectCircleCircle(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint& x1, CDPoint& x2) {
  const double d = (c2 - c1).GetLength();
  // Concentric circles have no isolated crossing; equal ones would divide
  // zero by zero below.
  if (d == 0) return 0;
  // Distance from c1 along the centre line to the common chord. Example: r1 = 3, r2 = 4, d = 5
  // give a = 18/10 = 1.8 and h = 2.4. If a exceeds r1 in size, the circles are apart or one lies
  // inside the other.
  const double a = ((r1 * r1 - r2 * r2) + d * d) / (2 * d);
  if (std::fabs(a) > r1) return 0;
  const double h = std::sqrt(r1 * r1 - a * a);
  const CDPoint u = (c2 - c1).Unit();
  const CDPoint m = c1 + a * u;
  x1 = m + h * LeftNormal(u);
  x2 = m + h * RightNormal(u);
  return h == 0 ? 1 : 2;
}

int IntersectArcArc(CDPoint c1, double r1, double angStart1, double angEnd1, CDPoint c2, double r2, double angStart2,
                    double angEnd2, CDPoint& x1, CDPoint& x2) {
  const int n = IntersectCircleCircle(c1, r1, c2, r2, x1, x2);
  if (n == 0) return 0;
  auto onBothArcs = [&](CDPoint x) {
    return IsAngleInArc(AngleAbout(x, c1), angStart1, angEnd1) && IsAngleInArc(AngleAbout(x, c2), angStart2, angEnd2);
  };
  int count = onBothArcs(x1) ? 1 : 0;
  if (n == 2 && onBothArcs(x2)) {
    ++count;
    if (count == 1) x1 = x2;
  }
  if (count == 1) x2 = CDPoint(0, 0);
  return count;
}

int GetTangentPoints(CDPoint p, CDPoint c, double r, CDPoint& t1, CDPoint& t2) {
  const double d = (p - c).GetLength();
  // |r|: a fillet of negative radius passes its radius here. d = 0 is left
  // only for a circle of zero radius, whose tangents are not defined.
  if (d < std::fabs(r) || d == 0) return 0;
  // The radius to a tangent point is perpendicular to the tangent, so its projection on the line
  // from c to p is r*r/d. Example: r = 3, d = 5 give a = 1.8 and h = 2.4.
  const double a = r * r / d;
  // a <= |r| for d >= |r|; a point on the circle may round a an ulp above.
  const double hh = r * r - a * a;
  const double h = hh < 0 ? 0 : std::sqrt(hh);
  const CDPoint u = (p - c).Unit();
  const CDPoint m = c + a * u;
  t1 = m + h * RightNormal(u);
  t2 = m + h * LeftNormal(u);
  return h == 0 ? 1 : 2;
}

BOOL GetInnerTangentPoints(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint& t1a, CDPoint& t1b, CDPoint& t2a,
                           CDPoint& t2b) {
  if (r2 == 0) return FALSE;
  const double ratioPlusOne = r1 / r2 + 1;
  // Radii of equal size and opposite sign have no internal centre, and the division below would be
  // by zero.
  if (ratioPlusOne == 0) return FALSE;
  const double d = (c2 - c1).GetLength();
  // The internal centre of similitude, d*r1/(r1 + r2) from c1.
  const double e = (d * r1 / r2) / ratioPlusOne;
  // Example: r1 = 1, r2 = 2, d = 6 give e = 3/1.5 = 2, which splits the distance 2 to 4 like the
  // radii.
  const CDPoint s = c1 + e * (c2 - c1).Unit();
  const int count1 = GetTangentPoints(s, c1, r1, t1a, t1b);
  const int count2 = GetTangentPoints(s, c2, r2, t2a, t2b);
  // Two tangent points on both circles are required, so s must lie outside both; overlapping
  // circles give FALSE.
  return count1 == 2 && count2 == 2;
}

CDPoint GetCircleCenter3Points(CDPoint p1, CDPoint p2, CDPoint p3) {
  const CDPoint m1 = (p1 + p2) / 2;
  const CDPoint m2 = (p2 + p3) / 2;
  const CDPoint w1 = LeftNormal((p1 - p2).Unit());
  const CDPoint w2 = LeftNormal((p2 - p3).Unit());
  CDPoint x;
  // The centre is where the perpendicular bisectors of p1p2 and p2p3 meet. If they are found
  // parallel, as for points in a straight line, p1 is returned, and a radius measured to p1 is
  // then 0.
  if (IntersectLineLine(m1, w1, m2, w2, x)) return x;
  return p1;
}
