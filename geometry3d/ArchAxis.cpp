#include "geometry3d/ArchAxis.h"

#include <cmath>

#include "util/Intersections.h"

namespace {

BOOL IsFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// |v| is finite and within the walk limit.
BOOL IsWalkable(double v) { return std::isfinite(v) && std::fabs(v) <= kArchWalkLimit; }

}  // namespace

double GetArchAxisY(double dSpan, double dRise, double dM, double dX) {
  if (!(dM > 1.0) || dSpan == 0 || !IsFinite(dSpan, dRise) || !IsFinite(dM, dX)) return 0.0;
  // The ordinate formula works in metres.
  const double L = dSpan / 1000.0;
  const double f = dRise / 1000.0;
  const double x = dX / 1000.0;
  const double k = std::log(dM + std::sqrt(dM * dM - 1.0)) / std::log(2.7182818284);
  const double xi = x / (L / 2.0);
  const double drop = (std::cosh(k * xi) - 1.0) * f / (dM - 1.0) * 1000.0;
  return drop == 0 ? 0.0 : -drop;  // the crown at +0, not -0
}

CDPoint GetArchAxisPoint(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX) {
  return CDPoint(ptCrown.x + dX, ptCrown.y + GetArchAxisY(dSpan, dRise, dM, dX));
}

CDPoint GetArchAxisTangent(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX) {
  const CDPoint p1 = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, dX - 1.0);
  const CDPoint p2 = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, dX + 1.0);
  return (p2 - p1) / (p2 - p1).GetLength();
}

double GetArchAxisLength(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX1, double dX2) {
  if (!IsWalkable(dX1) || !IsWalkable(dX2)) return 0;
  double s = 0;
  double xa = dX1;
  for (;;) {
    const CDPoint pa = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, xa);
    const double xb = xa + 10.0 > dX2 ? dX2 : xa + 10.0;
    s += (GetArchAxisPoint(dSpan, dRise, dM, ptCrown, xb) - pa).GetLength();
    if (xb == dX2) return s;
    xa = xb;
  }
}

double GetArchAxisXByLength(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX0, double dLength) {
  if (!IsWalkable(dX0) || !IsWalkable(dLength)) return dX0;
  const double sign = dLength < 0 ? -1.0 : 1.0;
  const double step = 10.0 * sign;
  const double target = std::fabs(dLength);
  // Each chord is at least 10 mm long, so the walk ends within
  // target/10 + 1 chords.
  double acc = 0;
  double xa = dX0;
  double xb = dX0;
  double chord = 0;
  CDPoint pa;
  for (;;) {
    pa = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, xa);
    xb = xa + step;
    chord = (GetArchAxisPoint(dSpan, dRise, dM, ptCrown, xb) - pa).GetLength();
    acc += chord;
    if (!(acc < target)) break;
    xa = xb;
  }
  // The overshoot of the last chord taken back toward the start, turned into
  // an abscissa by the tangent; then the last chord re-measured to the
  // corrected abscissa and the rest taken back once more.
  CDPoint t = GetArchAxisTangent(dSpan, dRise, dM, ptCrown, xb);
  double x = xb - sign * (acc - target) * t.x;
  acc = acc - chord + (GetArchAxisPoint(dSpan, dRise, dM, ptCrown, x) - pa).GetLength();
  t = GetArchAxisTangent(dSpan, dRise, dM, ptCrown, x);
  return x - sign * (acc - target) * t.x;
}

BOOL IntersectArchAxisLine(double dSpan, double dRise, double dM, CDPoint ptCrown, CDPoint ptLine, CDPoint vDir,
                           CDPoint& ptX, double dShiftY, double dRangeFactor) {
  const double xs = std::fabs(dRangeFactor) * (-dSpan / 2.0);
  const double xe = std::fabs(dRangeFactor) * (dSpan / 2.0);
  if (!IsWalkable(xs) || !IsWalkable(xe)) return FALSE;
  const CDPoint shift(0, dShiftY);
  int count = 0;
  CDPoint best;
  double bestDist = 0;
  for (double x = xs;; x += 500.0) {
    const BOOL bLast = x + 500.0 >= xe;
    const CDPoint a = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, x) + shift;
    const CDPoint b = GetArchAxisPoint(dSpan, dRise, dM, ptCrown, bLast ? xe : x + 500.0) + shift;
    CDPoint h;
    if (IntersectSegLine(a, b, ptLine, vDir, h)) {
      // The later crossing wins a tie, as between two.
      const double dist = (ptLine - h).GetLength();
      if (count == 0 || dist <= bestDist) {
        best = h;
        bestDist = dist;
      }
      ++count;
    }
    if (bLast) break;
  }
  if (count == 0) return FALSE;
  ptX = best;
  return TRUE;
}
