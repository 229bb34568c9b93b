/*
 * Measures, turns, maps and rounds vectors, with angles held as (cos, sin) pairs so that a turn
 * needs no trigonometric call.
 */
#include "util/Vector.h"

#include <cmath>

#include "util/Rounding.h"

CDPoint CVector::GetCosSin(const CVector& v) const {
  const double L = GetLength() * v.GetLength();
  if (L == 0) return CDPoint(0, 0);
  return CDPoint(Dot(v) / L, Cross(v).GetLength() / L);
}

CVector CVector::RotateAboutAxis(const CVector& P, const CVector& u, const CDPoint& cs) const {
  if ((cs.x == 0 && cs.y == 0) || u.IsZero()) return *this;
  const CVector v = *this - P;
  const double d = v.Dot(u);
  // Only w, the part across the axis, turns: with P = 0, u = (0, 0, 1) and cs = (0, 1), (1, 0, 5)
  // becomes (0, 1, 5).
  const CVector w = v - u * d;
  return P + u * d + w * cs.x + u.Cross(w) * cs.y;
}

CVector CVector::Transform(const double m[9]) const {
  return CVector(m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z, m[6] * x + m[7] * y + m[8] * z);
}

CVector RoundOffVector(const CVector& vec, int n) {
  return CVector(RoundOff(vec.x, n), RoundOff(vec.y, n), RoundOff(vec.z, n));
}
