#include "util/Rounding.h"

#include <cmath>

namespace {

// 10^n and 5·10^-(n+1) for the decimals callers use, each the very double
// std::pow gives, so that a rounding is the same bit for bit with the table
// or without it.
class PowerTable {
 public:
  static const int kMin = -20;
  static const int kMax = 20;

  PowerTable() {
    for (int n = kMin; n <= kMax; ++n) {
      m_dPow[n - kMin] = std::pow(10.0, n);
      m_dHalf[n - kMin] = std::pow(10.0, -(n + 1)) * 5.0;
    }
  }
  static bool Holds(int n) { return n >= kMin && n <= kMax; }
  double Pow(int n) const { return m_dPow[n - kMin]; }
  double Half(int n) const { return m_dHalf[n - kMin]; }

 private:
  double m_dPow[kMax - kMin + 1];
  double m_dHalf[kMax - kMin + 1];
};

const PowerTable& Powers() {
  static const PowerTable table;
  return table;
}

double Pow10(int n) { return PowerTable::Holds(n) ? Powers().Pow(n) : std::pow(10.0, n); }

}  // namespace

double RoundOff(double v, int n) {
  const double p = Pow10(n);
  const double h = PowerTable::Holds(n) ? Powers().Half(n) : std::pow(10.0, -(n + 1)) * 5.0;
  const double s = v + h;
  const double t = s * p;
  // A value too large to be scaled by 10^n has no decimals left to round.
  if (std::isinf(t) && std::isfinite(v)) return v;
  return std::floor(t) / p;
}

double RoundUp(double v, int n) {
  const double p = Pow10(n);
  return std::ceil(p * v) / p;
}

double RoundDown(double v, int n) {
  const double p = Pow10(n);
  return std::floor(p * v) / p;
}
