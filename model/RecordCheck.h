// CRecordCheck: the judgement a member check makes of its section record
// before it calculates. A check that cannot compute a record must not
// report on it: it refuses it, every verdict fails, every getter returns 0,
// and its summary, sheet and worksheets carry one line naming the first
// value found wrong.
//
// The rules are the engineer's, not the record's own IsValidData (which
// keeps its narrower meaning): every value finite, sizes above 0, voids and
// bars inside the concrete, whole bar counts that fit, known bar diameters,
// code words within their sets. Each member check lists which fields it
// needs; the rules here say how one value is judged.
//
// Usage: construct, call the rules in the order the fields should be named
// (only the first failure is kept), then ask IsAccepted().
#pragma once

#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"
#include "util/DPointArray.h"

// A convex section outline centred at the origin and symmetric about both
// axes, as the section records describe them: the convex hull of one or two
// first-quadrant corner points and their mirror images, widened on every
// side by a radius. Sizes in mm.
//   rectangle B × H             corner (B/2, H/2), radius 0
//   rounded rectangle           corner (B/2, H/2), radius R
//   circle of radius R          corner (0, 0), radius R
//   chamfered (legs Ch, Cb)     corners (B/2, H/2 + Ch) and (B/2 + Cb, H/2)
// The record checks use it to ask whether a void or a bar lies inside the
// concrete.
class CRecordOutline {
 public:
  // No outline at all (B = H = R = 0): every point lies outside it.
  CRecordOutline();
  // Straight widths B and H, corner radius R, chamfer legs Ch (along H) and
  // Cb (along B), decided as the column sections decide them: B = H = 0 is a
  // circle of radius R (none for R = 0); else R > 0 rounds the corners; else
  // both legs > 0 chamfer them; else a rectangle.
  CRecordOutline(double B, double H, double R, double Ch, double Cb);

  BOOL IsEmpty() const { return m_nCorner == 0; }
  // The outline encloses an area (a rectangle of zero width does not).
  BOOL HasArea() const;
  // Signed distance from p to the boundary, positive inside.
  double Depth(const CDPoint& p) const;
  // The smallest depth of any point of inner in this outline: negative when
  // inner reaches outside, the least wall thickness between them otherwise.
  double Clearance(const CRecordOutline& inner) const;

 private:
  // Distance from p to the hull of the corners and their mirrors, negative
  // inside the hull.
  double HullDistance(const CDPoint& p) const;
  void SetHull();

  int m_nCorner;
  CDPoint m_corner[2];
  double m_dRadius;
  // The hull's vertices counter-clockwise, repeated ones left out, and the
  // outward unit normal of the edge from each to the next.
  int m_nVertex;
  CDPoint m_vertex[8];
  CDPoint m_normal[8];
};

// The ranges within which every member check computes a record, in the
// stored units of either record (the newer record's lengths in mm, the older
// record's in cm). A value beyond them is refused by every class alike; the
// upper limits keep every product of a check finite, the lower limits of
// values that must not be 0 keep its quotients finite.
namespace record_range {
const double kFckMin = 1, kFckMax = 1e4;            // fck, kgf/cm²
const double kFyMin = 1, kFyMax = 1e5;              // fy, kgf/cm²
const double kModulusMin = 1, kModulusMax = 1e8;    // Es, Ec, kgf/cm²
const double kMinSizeMm = 1, kMaxSizeMm = 1e5;      // sizes, covers, diameters, spacings
const double kMinSizeCm = 0.1, kMaxSizeCm = 1e4;    // the same lengths in the older record
const double kMaxLengthM = 100;                     // the same 10⁵ mm in m: the older record's spans
const double kMaxCount = 1000;                      // bars of one slot or edge, stirrup legs
const double kMaxForce = 1e9;                       // forces and moments, tonf and tonf·m
const double kMaxBarAreaCm2 = 1000;                 // one bar (10⁵ mm²)
// The least strength reduction factor a check computes with, as the column
// check takes it: below it Mu/φ and the stirrups' Av/φ lose their value.
const double kMinPhi = 0.01;
}  // namespace record_range

// A value a calculation read, with the name and unit a reason gives it.
struct RecordInput {
  double v;
  CString strField;
  const char* pszUnit;  // may be NULL
};

// A value as a reason names it: "NaN", "+∞", "-∞"; beyond 10⁶ or below 10⁻⁶
// in exponent form ("1.0e+300"); else with three decimals.
CString FormatRecordValue(double v);

class CRecordCheck {
 public:
  CRecordCheck() { Reset(); }

  // Accepts everything until a rule fails.
  void Reset();

  BOOL IsAccepted() const { return m_bAccepted; }
  // The first value found wrong, in the sheets' Korean (code page 949):
  // the field, its value where it has one, and why, e.g.
  // "피복 두께 (인장측 1단) = 500.000 mm : 철근이 단면 밖에 있음".
  // Empty while accepted.
  const CString& GetReason() const { return m_strReason; }
  // The line a refused record's summary, sheet and worksheets print in
  // place of their numbers (no line end).
  CString GetSheetLine() const;

  // Each rule returns TRUE when the value passes. A failure is recorded
  // only if no earlier rule failed, so the reason names the first one.
  // pszField names the value in Korean; pszUnit may be NULL.
  BOOL Finite(double v, const char* pszField, const char* pszUnit = NULL);
  BOOL Positive(double v, const char* pszField, const char* pszUnit = NULL);     // finite and > 0
  BOOL NotNegative(double v, const char* pszField, const char* pszUnit = NULL);  // finite and >= 0
  // finite and lo < v <= hi (a strength reduction factor: (0, 1]).
  BOOL InOpenClosed(double v, double lo, double hi, const char* pszField);
  // A code word within [lo, hi].
  BOOL CodeWord(long v, long lo, long hi, const char* pszField);
  // A bar count: finite, whole, not negative and at most nMax.
  BOOL BarCount(double n, double nMax, const char* pszField);
  // finite and lo <= v <= hi: a value inside the range a check can compute.
  BOOL InRange(double v, double lo, double hi, const char* pszField, const char* pszUnit = NULL);
  // finite and |v| <= dMax: a force or moment of either sign.
  BOOL Magnitude(double v, double dMax, const char* pszField, const char* pszUnit = NULL);
  // A bar diameter (mm) that the record's bar table knows with an area above
  // 0 and at most kMaxBarAreaCm2, when dCount bars of it are placed (any
  // finite diameter for 0). A user table's entry with an area outside that
  // range is named with its area.
  BOOL KnownBar(double dDia, double dCount, const CDPointArray& arrDiaArea, const char* pszField);

  // The ranges of record_range, one rule per kind of quantity:
  BOOL Fck(double v, const char* pszField = "fck");         // 1 to 10⁴ kgf/cm²
  BOOL Fy(double v, const char* pszField = "fy");           // 1 to 10⁵ kgf/cm²
  BOOL Modulus(double v, const char* pszField);             // 1 to 10⁸ kgf/cm² (Es, Ec)
  BOOL Phi(double v, const char* pszField);                 // a strength reduction factor in (0, 1], at least kMinPhi
  BOOL SizeMm(double v, const char* pszField);              // 1 to 10⁵ mm: a size that must not be 0
  BOOL LengthMm(double v, const char* pszField);            // 0 to 10⁵ mm: a cover, a diameter, a haunch
  BOOL SizeCm(double v, const char* pszField);              // 0.1 to 10⁴ cm
  BOOL LengthCm(double v, const char* pszField);            // 0 to 10⁴ cm
  BOOL Count(double n, const char* pszField);               // 0 to 1000, fractions allowed
  BOOL Force(double v, const char* pszField, const char* pszUnit);  // |v| ≤ 10⁹ tonf or tonf·m
  BOOL LengthM(double v, const char* pszField);             // 0 to 100 m: the older record's span
  // A geometric rule of the member check: bHolds, else the failure names v
  // and pszWhy (e.g. "철근이 단면 밖에 있음").
  BOOL Require(BOOL bHolds, double v, const char* pszField, const char* pszUnit, const char* pszWhy);
  // Records a failure with its own reason text (the first one wins).
  BOOL Fail(const CString& strReason);
  // A result of the arithmetic that is not finite although every input
  // passed its rule: within the ranges only an input of extreme order of
  // magnitude (a vanishing divisor, a huge factor) overflows a formula, so
  // the reason names the one of inputs farthest from 1 in order of
  // magnitude, e.g. "인장철근 (1단 1열) 개수 = 1.0e-300 : 계산 결과가 유한하지
  // 않게 되는 값" ("계산 결과가 유한하지 않음" when all are 0).
  BOOL FailNotFinite(const std::vector<RecordInput>& inputs);

 private:
  BOOL FailValue(double v, const char* pszField, const char* pszUnit, const char* pszWhy);

  BOOL m_bAccepted;
  CString m_strReason;
};
