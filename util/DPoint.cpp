/*
 * Finds direction angles of plane vectors, writes them as degree texts and compares or rounds
 * values and points. Both text methods take GetAngleRadian in degrees through SplitDegrees, but
 * only GetAngleText rounds the angle beforehand. The point form of Compare applies the scalar form
 * to x and y.
 */
#include "util/DPoint.h"

#include <cmath>

#include "util/Rounding.h"

namespace {

const double kTwoPi = 6.283185307179586;
const double kDegPerRad = 57.29577951308232;

struct AngleParts {
  long deg, min, sec, tenths;
};

// Degrees D in [0, 360) split into whole degrees, minutes, seconds and
// tenths times nTenthsFactor, each truncated.
AngleParts SplitDegrees(double D, int nTenthsFactor) {
  AngleParts a;
  // Example: D = 10.2578125 leaves 15.46875 minutes, then 28.125 seconds, then 1.25 tenths, so the
  // parts are 10, 15, 28 and 1.
  a.deg = static_cast<long>(D) % 360;
  double R = (D - a.deg) * 60;
  a.min = static_cast<long>(R);
  R = (R - a.min) * 60;
  a.sec = static_cast<long>(R);
  // A factor above 1 can make this part longer than one digit: 0.125 seconds with factor 10 gives
  // 12.
  R = (R - a.sec) * 10 * nTenthsFactor;
  a.tenths = static_cast<long>(R);
  return a;
}

}  // namespace

double CDPoint::GetAngleRadian() const {
  if (x == 0 && y == 0) return 0;
  const double len = std::sqrt(y * y + x * x);
  // Tiny non-zero coordinates can underflow to 0 when squared; without this test the division
  // below would be by zero.
  if (len == 0) return 0;
  const double a = std::acos(x / len);
  return y < 0 ? kTwoPi - a : a;
}

// The new x is the dot product and the new y the cross product of this and p. Example: this (0, 1)
// and p (-1, 0) give (0, 1), a quarter turn.
CDPoint CDPoint::RotateInv(CDPoint p) const { return CDPoint(p.x * x + p.y * y, x * p.y - y * p.x); }

CString CDPoint::GetAngleText(int nTenthsFactor, BOOL bCadMarks) const {
  // Since SplitDegrees truncates, an angle a hair below 30 would otherwise print as 29 degrees 59
  // minutes. Rounding can reach 360, which the next line folds to 0.
  double D = RoundOff(kDegPerRad * GetAngleRadian(), 7);
  if (D == 360.0) D = 0;
  const AngleParts a = SplitDegrees(D, nTenthsFactor);
  const char* degMark = bCadMarks ? "%%d" : "˚";
  const char* minMark = bCadMarks ? "'" : "´";
  const char* secMark = bCadMarks ? "\"" : "˝";
  CString s, part;
  part.Format("%3ld", a.deg);
  s = part + degMark;
  part.Format("%02ld", a.min);
  s += part + minMark;
  part.Format("%02ld", a.sec);
  s += part + ".";
  part.Format("%01ld", a.tenths);
  s += part + secMark;
  return s;
}

CString CDPoint::GetAngleTextDash(int nTenthsFactor) const {
  double D = kDegPerRad * GetAngleRadian();
  if (D == 360.0) D = 0;
  const AngleParts a = SplitDegrees(D, nTenthsFactor);
  CString s;
  s.Format("%3ld-%02ld-%02ld-%01ld", a.deg, a.min, a.sec, a.tenths);
  return s;
}

BOOL Compare(double a, double b, CString op, double tol) {
  BOOL result = FALSE;
  // The relations are tested independently, so ">=" accepts a down to b - tol, and "<>" means
  // further apart than tol.
  if (op.Find('=') >= 0 && std::fabs(a - b) <= tol) result = TRUE;
  if (op.Find('>') >= 0 && a - b > tol) result = TRUE;
  if (op.Find('<') >= 0 && b - a > tol) result = TRUE;
  return result;
}

BOOL Compare(CDPoint a, CDPoint b, CString op, double tol) {
  return Compare(a.x, b.x, op, tol) && Compare(a.y, b.y, op, tol);
}

CDPoint RoundOffPoint(const CDPoint& pt, int n) { return CDPoint(RoundOff(pt.x, n), RoundOff(pt.y, n)); }
