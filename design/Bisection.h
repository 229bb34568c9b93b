// The one bisection of the neutral-axis searches, and the one cap on the
// iterations of every search (the bisections and the doubly reinforced
// beam's halving search).
#pragma once

#include <cmath>

namespace design {

// Every search stops after this many iterations and keeps the values of its
// last one.
const int kMaxSearchIterations = 200;

// What one step of a search decides at its depth c.
struct BisectStep {
  bool bStop;   // the target is met: the search ends with this c
  bool bRaise;  // the target lies deeper: lo = c (else hi = c)
};
// A step that answers by sign: 0 to stop, above 0 when the target lies
// deeper, below 0 otherwise.
inline BisectStep ToBisectStep(int s) { return BisectStep{s == 0, s > 0}; }
inline BisectStep ToBisectStep(BisectStep s) { return s; }

// Bisection on c from lo and hi. Each iteration takes the midpoint
// c = lo + (hi - lo)/2; with bGrowHi the upper bound grows by 1.2 whenever
// c comes within 0.001 of it. step(c) evaluates the section at c and returns
// its decision (a BisectStep, or an int by sign). Returns the c of the last
// iteration.
template <class Step>
double Bisect(double lo, double hi, bool bGrowHi, Step step) {
  double c = 0;
  for (int i = 0; i < kMaxSearchIterations; ++i) {
    c = lo + (hi - lo) / 2;
    if (bGrowHi && std::fabs(c - hi) < 0.001) hi = hi * 1.2;
    const BisectStep s = ToBisectStep(step(c));
    if (s.bStop) break;
    if (s.bRaise)
      lo = c;
    else
      hi = c;
  }
  return c;
}

}  // namespace design
