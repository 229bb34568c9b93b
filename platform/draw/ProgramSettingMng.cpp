#include "platform/draw/ProgramSettingMng.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// |v| to one decimal as a count of tenths. A value exactly halfway between
// two tenths is k/4 with k odd (the only halves at one decimal a double can
// hold), and ten times it is then exact, so llround takes it away from
// zero; every other value is rounded by the C library, which rounds the
// exact decimal value correctly.
long long Tenths(double a) {
  const double q = a * 4.0;
  if (q == std::floor(q) && std::fmod(q, 2.0) != 0.0) return std::llround(a * 10.0);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", a);
  std::string digits(buf);
  digits.erase(digits.find('.'), 1);
  return std::stoll(digits);
}

}  // namespace

CString CProgramSettingMng::Comma(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e15) return CString("0");
  const long long n = Tenths(std::fabs(v));
  if (n == 0) return CString("0");
  std::string whole = std::to_string(n / 10);
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
  std::string s = v < 0 ? "-" + whole : whole;
  if (n % 10 != 0) s += "." + std::to_string(n % 10);
  return CString(s);
}
