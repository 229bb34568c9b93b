// Sorting of doubles and two small numeric helpers.
#pragma once

// Sorts a[0..n-1] ascending in place; equal values keep their order.
void SortDoubles(double* a, int n);

// The shape parameter of a curve with its vertex at the origin through (x, y):
// nType 0 the radius (x² + y²) / (2y) of the circle, 1 the k of y = k·x²,
// 2 the p of y = x^p (log10 y / log10 x). 0 for any other nType, for x or y
// exactly 0, and where no finite parameter exists (a log of a negative
// coordinate, x = 1 for nType 2).
double GetCurveParameter(double x, double y, int nType);

// The smallest whole number not below sqrt(2 max(a, b)); 0 for a negative
// maximum.
double GetCeilSqrtTwiceMax(double a, double b);
