// What the topic files of CColumn share: constants, the axial verdict and
// the calculation scope that keeps the turned outlines.
#pragma once

#include <cmath>

#include "column/Column.h"
#include "util/DPoint.h"
#include "util/MathConstants.h"

namespace column_detail {

// Degrees to radians.
const double kRadPerDeg = 0.017453292519943295;

// An axial force (tonf, compression positive) beyond 1e-5 on the tension side.
inline bool IsAxialTension(double Pu) { return !Compare(Pu, 0, "=", 1e-5) && Pu < 0; }

// The axial design strength carries the load: under tension the strength is a
// pull and must reach as far as the load, otherwise it must be at least the
// load. Both in one unit.
inline bool IsAxialStrengthEnough(double phiPn, double Pu) { return IsAxialTension(Pu) ? phiPn <= Pu : Pu <= phiPn; }

}  // namespace column_detail

// While a scope lives, the neutral-axis angle and the turned outline and
// void are computed once and shared by every strip integration. The record's
// moments and outline must not change inside it.
class CColumn::CCalcScope {
 public:
  explicit CCalcScope(CColumn& col);
  ~CCalcScope();
  CCalcScope(const CCalcScope&) = delete;
  CCalcScope& operator=(const CCalcScope&) = delete;

 private:
  CColumn& m_col;
  BOOL m_bOwner;
};
