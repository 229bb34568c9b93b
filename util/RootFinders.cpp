#include "util/RootFinders.h"

#include <cmath>

int g_nRootIterations = 0;
int g_bRootConverged = 0;

namespace {

const double kStepTolerance = 1e-10;
const int kStepLimit = 2000;
const double kNewtonStartOffset = 2e-10;

// The sign tests of f(a)·f(b) without the product, which underflows to 0
// when both values are small and so would take two values of one sign for a
// sign change.
bool SameSign(double p, double q) { return (p > 0 && q > 0) || (p < 0 && q < 0); }
bool OppositeSign(double p, double q) { return (p > 0 && q < 0) || (p < 0 && q > 0); }
// f(a)·f(b) <= 0; never for a NaN.
bool Brackets(double fa, double fb) { return (fa <= 0 && fb >= 0) || (fa >= 0 && fb <= 0); }

// Converged: ended by the solver's own test before the step limit, on a
// denominator that did not vanish, at a finite estimate.
double Finish(double x, bool bStalled) {
  g_bRootConverged = !bStalled && g_nRootIterations < kStepLimit && std::isfinite(x);
  return x;
}

double NotBracketed(double a) {
  g_bRootConverged = 0;
  return a;
}

}  // namespace

BOOL IsClearlyNonZero(double x) { return x > 1e-10 || x < -1e-10; }

BOOL IsPracticallyZero(double x) { return -1e-100 < x && x < 1e-100; }

double FindRootBisection(RootFunction f, double a, double b) {
  g_nRootIterations = 0;
  if (!Brackets(f(a), f(b))) return NotBracketed(a);
  while (std::fabs(a - b) > kStepTolerance && g_nRootIterations < kStepLimit) {
    const double m = (a + b) / 2;
    // Beyond about 1e6 neighbouring doubles lie more than 1e-10 apart.
    if (m == a || m == b) break;
    if (SameSign(f(a), f(m))) {
      a = m;
    } else {
      b = m;
    }
    ++g_nRootIterations;
  }
  return Finish((a + b) / 2, false);
}

double FindRootFalsePosition(RootFunction f, double a, double b) {
  g_nRootIterations = 0;
  if (!Brackets(f(a), f(b))) return NotBracketed(a);
  double x = a;
  bool bStalled = false;
  while (IsClearlyNonZero(f(x)) && g_nRootIterations < kStepLimit) {
    const double d = f(b) - f(a);
    if (IsPracticallyZero(d)) {
      bStalled = true;
      break;
    }
    x = (f(b) * a - f(a) * b) / d;
    if (SameSign(f(a), f(x))) {
      a = x;
    } else {
      b = x;
    }
    ++g_nRootIterations;
  }
  return Finish(x, bStalled);
}

double FindRootModifiedFalsePosition(RootFunction f, double a, double b) {
  g_nRootIterations = 0;
  if (!Brackets(f(a), f(b))) return NotBracketed(a);
  double x = a;
  bool bStalled = false;
  // Powers of two, held as doubles: an int would overflow after 31 steps on
  // one side and end as a zero divisor.
  double wa = 1, wb = 1;
  int nSide = 0;  // > 0: b replaced so many times in a row; < 0: a
  while (IsClearlyNonZero(f(x)) && g_nRootIterations < kStepLimit) {
    const double d = f(b) / wb - f(a) / wa;
    if (IsPracticallyZero(d)) {
      bStalled = true;
      break;
    }
    x = (f(b) * a / wb - f(a) * b / wa) / d;
    if (OppositeSign(f(a), f(x))) {
      nSide = nSide < 0 ? 0 : nSide + 1;
      b = x;
    } else {
      if (f(x) == 0) break;
      nSide = nSide > 0 ? 0 : nSide - 1;
      a = x;
    }
    ++g_nRootIterations;
    if (nSide >= 2) {
      wa *= 2;
      wb = 1;
    } else if (nSide <= -2) {
      wa = 1;
      wb *= 2;
    } else {
      wa = wb = 1;
    }
  }
  return Finish(x, bStalled);
}

double FindRootSecant(RootFunction f, double x0, double x1) {
  double x = x0;
  g_nRootIterations = 0;
  bool bStalled = false;
  while (std::fabs(x0 - x1) > kStepTolerance && g_nRootIterations < kStepLimit) {
    const double d = f(x1) - f(x0);
    if (IsPracticallyZero(d)) {
      bStalled = true;
      break;
    }
    x = x0 - (x1 - x0) * f(x0) / d;
    x0 = x1;
    x1 = x;
    ++g_nRootIterations;
  }
  // Without a step nothing shows that x0 is a root.
  return Finish(x, bStalled || g_nRootIterations == 0);
}

double FindRootNewton(RootFunction f, RootFunction df, double x0) {
  // From a start of magnitude 2^21 on the offset vanishes in rounding; the
  // first step is taken all the same.
  double x = x0 + kNewtonStartOffset;
  double prev;
  g_nRootIterations = 0;
  bool bStalled = false;
  do {
    prev = x;
    const double d = df(prev);
    if (IsPracticallyZero(d)) {
      bStalled = true;
      break;
    }
    x = prev - f(prev) / d;
    ++g_nRootIterations;
  } while (std::fabs(prev - x) > kStepTolerance && g_nRootIterations < kStepLimit);
  return Finish(x, bStalled);
}
