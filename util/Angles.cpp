/*
 * Reduces angles to one turn, converts ellipse angles and tests on which side a point lies.
 * NormalizeAngle and ConvertEllipseAngle pass through ReduceAngle, which relies on IsFiniteNumber,
 * while WrapAngle works without that check. The side tests build a helper point and ask
 * GetOrientation, so a cross product of zero counts there as -1.
 */
#include "util/Angles.h"

#include <cmath>
#include <cstring>

#include "util/MathConstants.h"
#include "util/PlaneProducts.h"

namespace {

// One angle brought into [0, 2*pi) within 1e-10; FALSE when it was rejected
// and set to 0.
BOOL ReduceAngle(double& a) {
  // Must come before the loops: subtracting a block from an infinity would never end.
  if (!IsFiniteNumber(a) || std::fabs(a) > 1000000) {
    a = 0;
    return FALSE;
  }
  // Whole blocks of 10^5 and 10^3 turns first, so that the last loop runs a
  // few times at most.
  const double kTurns5 = 628318.5307179586;
  const double kTurns3 = 6283.185307179586;
  while (a > kTurns5) a -= kTurns5;
  while (a < -kTurns5) a += kTurns5;
  while (a > kTurns3) a -= kTurns3;
  while (a < -kTurns3) a += kTurns3;
  // Example: -7 becomes -0.717 after one pass and 5.566 after the second.
  if (a + 1e-10 < 0) {
    while (a + 1e-10 < 0) a += kTwoPi;
  } else {
    while (a - 1e-10 >= kTwoPi) a -= kTwoPi;
  }
  return TRUE;
}

}  // namespace

BOOL IsFiniteNumber(double v) {
  unsigned char b[8];
  std::memcpy(b, &v, sizeof b);  // little-endian: b[7] holds the sign and the top of the exponent
  const unsigned char top = b[7] & 0x7F;
  const unsigned char next = b[6] & 0xF0;
  // Zero has to be recognised first, because its exponent bits are all clear and the subnormal
  // test below would reject it.
  if (top == 0 && b[6] == 0 && b[5] == 0 && b[4] == 0 && b[3] == 0 && b[2] == 0 && b[1] == 0 && b[0] == 0) {
    return TRUE;  // +0 or -0
  }
  if (top == 0x7F && next == 0xF0) return FALSE;  // infinity or NaN
  if (top == 0 && next == 0) return FALSE;        // subnormal
  return TRUE;
}

void NormalizeAngle(double& a, double* b) {
  if (!ReduceAngle(a) || b == nullptr) return;
  // When b is rejected it stays 0 and is not moved into the turn of a, which is already reduced by
  // then.
  if (!ReduceAngle(*b)) return;
  // Example: a = 5 and b = 1 give b = 7.283.
  if (*b < a) *b += kTwoPi;
}

double WrapAngle(double a, BOOL bRadian) {
  const double P = bRadian ? kTwoPi : 360;
  if (a > 0 && a > P) return a - std::trunc(a / P) * P;
  // Example in degrees: -30 gives 330, but -360 gives -360 + 2*360 = 360, not 0.
  if (a < 0) return a + (std::trunc(std::fabs(a) / P) + 1) * P;
  return a;
}

double ConvertEllipseAngle(double t, double a, double b, short flag) {
  NormalizeAngle(t, nullptr);
  const double s = std::sin(t);
  const double c = std::cos(t);
  double num, den;
  if (flag != 0) {
    num = a * c;
    den = std::sqrt((b * b) * (s * s) + (a * a) * (c * c));
  } else {
    num = b * c;
    den = std::sqrt((a * a) * (s * s) + (b * b) * (c * c));
  }
  if (den == 0) return 0;
  double q = num / den;
  // Rounding can push q just past 1 in size, where acos would return NaN.
  if (q > 1) q = 1;
  if (q < -1) q = -1;
  const double r = std::acos(q);
  // acos covers only [0, pi], so angles of the lower half are mirrored. Example: a = 2, b = 1, t =
  // pi/4 with flag set gives q = 0.894 and 0.4636, which is atan(1/2).
  return t > kPi ? kTwoPi - r : r;
}

double GetVertexAngle(const CDPoint& a, const CDPoint& b, const CDPoint& c) {
  double t = (a - b).RotateInv(c - b).GetAngleRadian();
  if (t > kPi) t -= kTwoPi;
  return t;
}

int GetOrientation(const CDPoint& a, const CDPoint& b, const CDPoint& c) {
  return PlaneCross(b - a, c - b) > 0 ? 1 : -1;
}

int GetOrientation3D(const CVector& a, const CVector& b, const CVector& c, const CVector& n) {
  return (b - a).Cross(c - b).Dot(n) > 0 ? 1 : -1;
}

BOOL IsPointRightOfLine(CDPoint p, CDPoint dir, CDPoint q) {
  // The factor 100 lengthens the base but cannot change the sign of the cross product. A zero dir
  // makes that product 0 and the answer TRUE.
  const CDPoint q2 = p + 100.0 * dir;
  return GetOrientation(p, q2, q) == -1;
}

BOOL IsPointAheadOfLine(CDPoint p, CDPoint dir, CDPoint q) {
  // The line from q2 to p points to the left of dir, so its right side is the region ahead of p.
  const CDPoint q2 = p + 100.0 * RightNormal(dir);
  return GetOrientation(q2, p, q) == -1;
}
