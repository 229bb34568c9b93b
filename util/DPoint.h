// CDPoint: the plane point and plane vector (section outlines, bar positions,
// load points, interaction-diagram points). The unit is the caller's.
#pragma once

#include <cmath>

#include "platform/afx/AfxString.h"

class CDPoint {
 public:
  CDPoint() : x(0), y(0) {}
  CDPoint(double dx, double dy) : x(dx), y(dy) {}
  CDPoint(const CDPoint& p) = default;
  CDPoint& operator=(const CDPoint& p) = default;
  ~CDPoint() = default;

  CDPoint operator+(const CDPoint& p) const { return CDPoint(x + p.x, y + p.y); }
  CDPoint operator-(const CDPoint& p) const { return CDPoint(x - p.x, y - p.y); }
  CDPoint operator*(double s) const { return CDPoint(x * s, y * s); }
  // A zero divisor gives exactly (0, 0).
  CDPoint operator/(double d) const { return d == 0 ? CDPoint(0, 0) : CDPoint(x / d, y / d); }

  double GetLength() const { return std::sqrt(x * x + y * y); }
  // This divided by its length; a copy of this when the length is 0.
  CDPoint Unit() const {
    const double len = GetLength();
    return len == 0 ? *this : *this / len;
  }
  // Direction angle in [0, 2*pi), 0 for the zero vector.
  double GetAngleRadian() const;
  // p in the frame whose x axis is this direction c (p turned by minus the
  // angle of c; scaled by |c| when c is not a unit vector).
  CDPoint RotateInv(CDPoint p) const;

  // The direction angle as degrees, minutes, seconds and tenths, e.g.
  // " 90˚00´00.0˝"; with bCadMarks the drawing-text marks "%%d", "'" and '"'.
  CString GetAngleText(int nTenthsFactor, BOOL bCadMarks) const;
  // The same split written with dashes: " 90-00-00-0".
  CString GetAngleTextDash(int nTenthsFactor) const;

  double x;
  double y;
};

inline CDPoint operator*(double s, const CDPoint& p) { return CDPoint(s * p.x, s * p.y); }

// Tolerance comparison by an operator text holding "=", ">" and/or "<":
// TRUE when any present relation holds ("=": |a-b| <= tol; ">": a-b > tol;
// "<": b-a > tol). An op with none of the three gives FALSE.
BOOL Compare(double a, double b, CString op, double tol);
// Both coordinates must compare TRUE.
BOOL Compare(CDPoint a, CDPoint b, CString op, double tol);

// Millimetres to centimetres.
inline double MmToCm(double v) { return v * 0.1; }

CDPoint RoundOffPoint(const CDPoint& pt, int n);
