/*
 * Stateless numeric helpers: an in-place ascending insertion sort, and formulas whose non-finite
 * results become 0.
 */
#include "util/NumberHelpers.h"

#include <cmath>

#include "util/Rounding.h"

namespace {

// A not-a-number or infinite result shows as 0, never in a sheet.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

void SortDoubles(double* a, int n) {
  for (int i = 1; i < n; ++i) {
    const double key = a[i];
    int j = i;
    while (j > 0 && a[j - 1] > key) {
      a[j] = a[j - 1];
      --j;
    }
    a[j] = key;
  }
}

double GetCurveParameter(double x, double y, int nType) {
  if (x == 0 || y == 0) return 0;
  switch (nType) {
    case 0:
      // Radius of the circle touching the x axis at the origin and passing through (x, y): (4, 2)
      // gives 20/4 = 5.
      return FiniteOrZero((x * x + y * y) / (2 * y));
    case 1:
      return FiniteOrZero(y / (x * x));
    case 2:
      // Solves x^n = y for n; x = 1 or a negative argument ends as 0.
      return FiniteOrZero(std::log10(y) / std::log10(x));
    default:
      return 0;
  }
}

double GetCeilSqrtTwiceMax(double a, double b) {
  const double m = a > b ? a : b;
  // For 3 and 8 the root is sqrt(16) = 4.
  return FiniteOrZero(RoundUp(std::sqrt(2 * m), 0));
}
