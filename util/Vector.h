// CVector: the point and vector of space. Its x and y are its CDPoint part,
// so a CVector serves wherever a plane point is expected.
#pragma once

#include <cmath>

#include "util/DPoint.h"

class CVector : public CDPoint {
 public:
  CVector() : CDPoint(0, 0), z(0) {}
  CVector(double dx, double dy, double dz) : CDPoint(dx, dy), z(dz) {}
  CVector(const CVector& v) = default;
  CVector(const CDPoint& p) : CDPoint(p), z(0) {}  // NOLINT: (p.x, p.y, 0)
  virtual ~CVector() = default;

  CVector& operator=(const CVector& v) = default;

  CVector operator+(const CVector& v) const { return CVector(x + v.x, y + v.y, z + v.z); }
  CVector operator-(const CVector& v) const { return CVector(x - v.x, y - v.y, z - v.z); }
  CVector operator-() const { return CVector(-x, -y, -z); }
  CVector operator*(double s) const { return CVector(x * s, y * s, z * s); }
  // No guard for a zero divisor.
  CVector operator/(double d) const { return CVector(x / d, y / d, z / d); }
  CVector& operator*=(double s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  CVector& operator+=(const CVector& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }

  double Dot(const CVector& v) const { return x * v.x + y * v.y + z * v.z; }
  CVector Cross(const CVector& v) const { return CVector(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
  double GetLength() const { return std::sqrt(x * x + y * y + z * z); }
  // This divided by its length; a copy of this when the length is 0.
  CVector Unit() const {
    const double len = GetLength();
    return len == 0 ? *this : *this / len;
  }
  BOOL IsZero() const { return x == 0 && y == 0 && z == 0; }

  // (cos, sin) of the angle between this and v, the sine never negative;
  // (0, 0) when either vector has zero length.
  CDPoint GetCosSin(const CVector& v) const;
  // Turns this point about the axis through P along u (a unit vector) by the
  // angle whose (cos, sin) is cs; a copy of this when cs is (0, 0) or u is 0.
  CVector RotateAboutAxis(const CVector& P, const CVector& u, const CDPoint& cs) const;
  // The matrix m, given row by row, times this vector.
  CVector Transform(const double m[9]) const;

  double z;
};

CVector RoundOffVector(const CVector& vec, int n);
