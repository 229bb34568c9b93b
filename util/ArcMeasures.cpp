/*
 * Computes arc lengths as radius times the angle between two radius vectors, a segment area as
 * sector minus triangle, and a curve length as a sum of chords. GetArcLength3Points finds the
 * centre and hands over to GetMinorArcLength, while the two functions ending in ByVertex take a
 * signed angle from GetVertexAngle.
 */
#include "util/ArcMeasures.h"

#include <cmath>
#include <utility>

#include "util/Angles.h"
#include "util/Intersections.h"
#include "util/MathConstants.h"

double GetArcLengthBetweenAbscissae(double x1, double x2, double r) {
  if (std::fabs(x1) > r || std::fabs(x2) > r) return 0;
  if (x1 == x2) return 0;
  // With x1 < x2 on the upper half, u1 lies counter-clockwise of u2, so the angle below is at most
  // pi. Example: r = 1, x from 0 to 1 gives pi/2.
  if (x1 > x2) std::swap(x1, x2);
  const CDPoint u1 = CDPoint(x1, std::sqrt(r * r - x1 * x1)).Unit();
  const CDPoint u2 = CDPoint(x2, std::sqrt(r * r - x2 * x2)).Unit();
  return r * u2.RotateInv(u1).GetAngleRadian();
}

double GetMinorArcLength(CDPoint p1, CDPoint c, CDPoint p2) {
  const CDPoint v1 = p1 - c;
  const CDPoint v2 = p2 - c;
  // Measure counter-clockwise from whichever end leaves the other at most pi
  // ahead.
  const CDPoint turn = GetOrientation(p1, c, p2) == -1 ? v1.RotateInv(v2) : v2.RotateInv(v1);
  return v1.GetLength() * turn.Unit().GetAngleRadian();
}

double GetArcLength3Points(CDPoint p1, CDPoint p2, CDPoint p3) {
  // If the centre search falls back to p1, the radius is 0 and so is the length.
  return GetMinorArcLength(p1, GetCircleCenter3Points(p1, p2, p3), p3);
}

double GetSegmentAreaByVertex(CDPoint a, CDPoint b, CDPoint c, double r) {
  const double deg = GetVertexAngle(a, b, c) * kDegPerRad;
  const double rr = r * r;
  // Sector and triangle change sign together, so fabs gives the same area for either turning
  // sense. Example: r = 2 and 90 degrees give 3.142 - 2 = 1.142.
  return std::fabs((kPi * rr) * (deg / 360) - 0.5 * rr * std::sin(deg * kPi / 180));
}

double GetArcLengthByVertex(CDPoint a, CDPoint b, CDPoint c, double r) {
  const double deg = GetVertexAngle(a, b, c) * kDegPerRad;
  return kTwoPi * r * deg / 360;
}

double GetPowerCurveLength(double x1, double x2, double k, double n, double step) {
  if (x1 == x2) return 0;
  // A zero step would make the chord count infinite.
  if (!(step > 0)) return 0;
  if (x1 > x2) std::swap(x1, x2);
  // Example: 0 to 1 with step 0.3 gives N = 3, so the sum ends at 0.9.
  const double N = std::trunc((x2 - x1) / step);
  double sum = 0;
  for (double i = 0; i < N; i += 1) {
    // Taken from i rather than added up, so rounding errors do not accumulate along the curve.
    const double xa = x1 + i * step;
    const double xb = x1 + (i + 1) * step;
    const double ya = k * std::pow(xa, n);
    const double yb = k * std::pow(xb, n);
    sum += std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));
  }
  return sum;
}
