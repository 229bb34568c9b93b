#include "util/Rounding.h"

#include <cmath>

double RoundOff(double v, int n) {
  const double p = std::pow(10.0, n);
  const double h = std::pow(10.0, -(n + 1)) * 5.0;
  const double s = v + h;
  return std::floor(s * p) / p;
}

double RoundUp(double v, int n) {
  const double p = std::pow(10.0, n);
  return std::ceil(p * v) / p;
}

double RoundDown(double v, int n) {
  const double p = std::pow(10.0, n);
  return std::floor(p * v) / p;
}
