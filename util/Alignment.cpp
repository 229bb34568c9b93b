/*
 * Computes points on clothoids and the rise and centre of circular arcs in closed form, and splits
 * stations into kilometres and metres. The arc centre is the chord's midpoint moved along its
 * right normal by a signed offset.
 */
#include "util/Alignment.h"

#include <cmath>

#include "util/PlaneProducts.h"

CDPoint GetClothoidXY(double A, double L) {
  if (A == 0 || L == 0) return CDPoint(0, 0);
  const double q = L / A;
  const double t = q * q;
  // Each term t^m/D is formed as (t/D)*t*...*t.
  const double x =
      L * (1 - (t / 40) * t + (t / 3456) * t * t * t - (t / 599040) * t * t * t * t * t +
           (t / 175472640) * t * t * t * t * t * t * t - (t / 78033715200.0) * t * t * t * t * t * t * t * t * t);
  const double y = (L * t) * (0.16666666666666666 - (t / 336) * t + (t / 42240) * t * t * t -
                              (t / 9676800) * t * t * t * t * t + (t / 3530096640.0) * t * t * t * t * t * t * t -
                              (t / 1880240947200.0) * t * t * t * t * t * t * t * t * t);
  return CDPoint(x, y);
}

double GetSagitta(CDPoint p1, CDPoint p2, double r) {
  const double h = (p2 - p1).GetLength() / 2;
  // Beyond this the root would be of a negative number. With r = 5 and a chord of 6, h is 3 and
  // the rise 5 - 4 = 1.
  if (h <= r) return r - std::sqrt(r * r - h * h);
  return r;
}

CDPoint GetArcCenterFromSagitta(CDPoint p1, CDPoint p2, double s) {
  // Keeps the division by 2s in GetArcCenterOffset from meeting a zero.
  if (s == 0) return CDPoint(0, 0);
  const double k = GetArcCenterOffset((p2 - p1).GetLength() / 2, s);
  const CDPoint u = (p2 - p1).Unit();
  return (p1 + p2) / 2 + k * RightNormal(u);
}

double GetArcCenterOffset(double h, double s) { return (h * h - s * s) / (2 * s); }

void SplitStationKm(double v, int& k, double& rest) {
  k = static_cast<int>(v / 1000);
  rest = v - k * 1000.0;
  if (v < 0) rest = -rest;
}
