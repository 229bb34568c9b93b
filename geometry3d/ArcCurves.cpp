#include "geometry3d/ArcCurves.h"

#include <cmath>

#include "util/Angles.h"
#include "util/MathConstants.h"

CDRect GetArcExtent(CDPoint ptCenter, double dRadius, double dStart, double dSweep) {
  if (dSweep < 0) {
    // The same arc described counter-clockwise from its other end.
    dSweep = -dSweep;
    dStart = dStart - dSweep;
  }
  const double a0 = WrapAngle(dStart, TRUE);
  const double a1 = a0 + dSweep;
  const auto onArc = [&](double q) { return ptCenter + CDPoint(std::cos(q), std::sin(q)) * dRadius; };
  CDPoint p = onArc(a0);
  CDRect r(p.x, p.y, p.x, p.y);
  const auto take = [&r](const CDPoint& q) {
    if (q.x < r.left) r.left = q.x;
    if (q.x > r.right) r.right = q.x;
    if (q.y < r.bottom) r.bottom = q.y;
    if (q.y > r.top) r.top = q.y;
  };
  // The quadrant points 0, pi/2, ... 7*pi/2 that the sweep passes, ends
  // included; a0 < 2*pi and a sweep of one turn reach at most 4*pi.
  for (double q = 0; q < 2 * kTwoPi; q += kPi / 2) {
    if (a0 <= q && q <= a1) take(onArc(q));
  }
  take(onArc(a1));
  return r;
}

CDPoint GetArcAnglesFromTangents(double dDirStart, double dDirEnd, int nTurn) {
  if (nTurn >= 0) return CDPoint(WrapAngle(dDirStart - 90, FALSE), WrapAngle(dDirEnd - dDirStart, FALSE));
  return CDPoint(WrapAngle(dDirEnd + 90, FALSE), WrapAngle(dDirStart - dDirEnd, FALSE));
}

namespace {

double CircleHeight(double a, double b, double x) {
  if (b == 0) return 0;
  const double R = (a * a + b * b) / (2.0 * b);
  const double rest = R * R - x * x;
  if (rest < 0) return 0;
  return R - std::sqrt(rest);
}

double ParabolaHeight(double a, double b, double x) {
  if (a == 0) return 0;
  return (b / (a * a)) * x * x;
}

double PowerCurveHeight(double a, double b, double x) {
  if (a <= 0 || b <= 0 || a == 1 || x > a) return 0;
  const double p = std::log10(b) / std::log10(a);
  return b - std::pow(a - x, p);
}

}  // namespace

double GetCurveHeight(double a, double b, double x, int nType) {
  double y = 0;
  switch (nType) {
    case 0:
      y = CircleHeight(a, b, x);
      break;
    case 1:
      y = ParabolaHeight(a, b, x);
      break;
    case 2:
      y = PowerCurveHeight(a, b, x);
      break;
    default:
      break;
  }
  // Overflow of a squared length or a power leaves no finite ordinate.
  return std::isfinite(y) ? y : 0;
}
