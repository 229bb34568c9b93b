// What the topic files of CColumn share: constants, the neutral-axis
// bisection and the calculation scope that keeps the turned outlines.
#pragma once

#include <cmath>

#include "column/Column.h"
#include "util/DPoint.h"
#include "util/MathConstants.h"

namespace column_detail {

// Degrees to radians.
const double kRadPerDeg = 0.017453292519943295;
// Every neutral-axis search stops after this many iterations and keeps the
// values of its last one.
const int kMaxBisection = 200;

// a / b, or 0 where bad or thin data make the divisor 0.
inline double Quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// Capacity over demand. A demand so small (0 included) that the factor has
// no finite value gives none: 0.
inline double SafetyFactor(double capacity, double demand) {
  const double f = Quotient(capacity, demand);
  return std::isfinite(f) ? f : 0;
}

// An axial force (tonf, compression positive) beyond 1e-5 on the tension side.
inline bool IsAxialTension(double Pu) { return !Compare(Pu, 0, "=", 1e-5) && Pu < 0; }

// The axial design strength carries the load: under tension the strength is a
// pull and must reach as far as the load, otherwise it must be at least the
// load. Both in one unit.
inline bool IsAxialStrengthEnough(double phiPn, double Pu) { return IsAxialTension(Pu) ? phiPn <= Pu : Pu <= phiPn; }

// What one step of a neutral-axis search decides at its depth c.
struct BisectStep {
  bool bStop;   // the target is met: the search ends with this c
  bool bRaise;  // the target lies deeper: lo = c (else hi = c)
};

// Bisection on the neutral-axis depth c (mm) from lo = 0 and hi. Each
// iteration takes the midpoint c = (hi - lo)·0.5 + lo; with bGrowHi the upper
// bound grows by 1.2 whenever c comes within 0.001 of it. step(c) evaluates
// the section at c and returns its decision. Returns the c of the last
// iteration.
template <class Step>
double BisectDepth(double hi, bool bGrowHi, Step step) {
  double lo = 0;
  double c = 0;
  for (int i = 0; i < kMaxBisection; ++i) {
    c = (hi - lo) * 0.5 + lo;
    if (bGrowHi && std::fabs(c - hi) < 0.001) hi = hi * 1.2;
    const BisectStep s = step(c);
    if (s.bStop) break;
    if (s.bRaise)
      lo = c;
    else
      hi = c;
  }
  return c;
}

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
