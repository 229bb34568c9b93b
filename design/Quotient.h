// The guarded quotient and the safety factor of every check: bad or thin
// data that make a divisor 0 give 0, never a non-finite value.
#pragma once

#include <cmath>

namespace design {

// a / b, or 0 where the divisor is 0.
inline double Quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// Capacity over demand. A demand so small (0 included) that the factor has
// no finite value gives none: 0.
inline double SafetyFactor(double capacity, double demand) {
  const double f = Quotient(capacity, demand);
  return std::isfinite(f) ? f : 0;
}

}  // namespace design
