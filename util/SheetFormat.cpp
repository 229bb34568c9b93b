#include "util/SheetFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One conversion, rebuilt with its width and precision written out.
struct Directive {
  std::string flags;
  int nWidth = -1;      // -1: none
  int nPrecision = -1;  // -1: none
  std::string length;
  char conv = 0;

  std::string Text() const {
    std::string s = "%" + flags;
    if (nWidth >= 0) s += std::to_string(nWidth);
    if (nPrecision >= 0) s += "." + std::to_string(nPrecision);
    return s + length + conv;
  }
};

template <class T>
void Append(std::string& out, const Directive& dir, T value) {
  const std::string f = dir.Text();
  char small[128];
  const int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&big[0], big.size(), f.c_str(), value);
  out.append(big.data(), static_cast<size_t>(n));
}

// The double whose C-library text is the sheet's text of v: an exact half is
// moved one step away from zero, so that it rounds that way.
double AsPrinted(double v, const Directive& dir) {
  if (!std::isfinite(v)) return 0.0;
  if (dir.conv != 'f' && dir.conv != 'F') return v;
  const int n = dir.nPrecision < 0 ? 6 : dir.nPrecision;
  if (!IsExactHalf(v, n)) return v;
  return std::nextafter(v, v < 0 ? -HUGE_VAL : HUGE_VAL);
}

void AppendSigned(std::string& out, const Directive& dir, va_list& args) {
  if (dir.length == "l")
    Append(out, dir, va_arg(args, long));
  else if (dir.length == "ll")
    Append(out, dir, va_arg(args, long long));
  else if (dir.length == "z")
    Append(out, dir, va_arg(args, std::size_t));
  else if (dir.length == "j")
    Append(out, dir, va_arg(args, std::intmax_t));
  else if (dir.length == "t")
    Append(out, dir, va_arg(args, std::ptrdiff_t));
  else
    Append(out, dir, va_arg(args, int));  // hh and h arrive promoted
}

void AppendUnsigned(std::string& out, const Directive& dir, va_list& args) {
  if (dir.length == "l")
    Append(out, dir, va_arg(args, unsigned long));
  else if (dir.length == "ll")
    Append(out, dir, va_arg(args, unsigned long long));
  else if (dir.length == "z")
    Append(out, dir, va_arg(args, std::size_t));
  else if (dir.length == "j")
    Append(out, dir, va_arg(args, std::uintmax_t));
  else if (dir.length == "t")
    Append(out, dir, va_arg(args, std::ptrdiff_t));
  else
    Append(out, dir, va_arg(args, unsigned int));
}

// Reads a width or precision at p: digits, or "*" taken from the arguments.
int ReadCount(const char*& p, va_list& args, bool& bFromArgs) {
  bFromArgs = false;
  if (*p == '*') {
    ++p;
    bFromArgs = true;
    return va_arg(args, int);
  }
  int n = 0;
  while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
  return n;
}

// Reads the directive after its "%" at p, up to and past its conversion
// letter; a width or precision given as "*" is taken from the arguments.
Directive ReadDirective(const char*& p, va_list& args) {
  Directive dir;
  while (*p && std::strchr("-+ #0'", *p)) dir.flags += *p++;
  bool bFromArgs = false;
  if (*p == '*' || (*p >= '0' && *p <= '9')) {
    dir.nWidth = ReadCount(p, args, bFromArgs);
    if (bFromArgs && dir.nWidth < 0) {
      dir.flags += '-';
      dir.nWidth = -dir.nWidth;
    }
  }
  if (*p == '.') {
    ++p;
    dir.nPrecision = ReadCount(p, args, bFromArgs);
    if (dir.nPrecision < 0) dir.nPrecision = -1;  // a negative * precision is omitted
  }
  while (*p && std::strchr("hlLqzjt", *p)) dir.length += *p++;
  dir.conv = *p;
  if (*p) ++p;
  return dir;
}

// A floating conversion: the argument as a double, printed by the sheet's
// rounding rule.
void AppendFloating(std::string& out, Directive& dir, va_list& args) {
  if (dir.length == "L") {
    const long double v = va_arg(args, long double);
    dir.length.clear();
    Append(out, dir, AsPrinted(static_cast<double>(v), dir));
  } else {
    dir.length.clear();
    const double v = va_arg(args, double);
    Append(out, dir, AsPrinted(v, dir));
  }
}

// Appends the text of one conversion, taking its argument; false when dir
// names no conversion (nothing is taken).
bool AppendConversion(std::string& out, Directive& dir, va_list& args) {
  switch (dir.conv) {
    case 'd':
    case 'i':
      AppendSigned(out, dir, args);
      return true;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      AppendUnsigned(out, dir, args);
      return true;
    case 'c':
      Append(out, dir, va_arg(args, int));
      return true;
    case 's': {
      const char* s = va_arg(args, const char*);
      Append(out, dir, s ? s : "");
      return true;
    }
    case 'p':
      Append(out, dir, va_arg(args, void*));
      return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      AppendFloating(out, dir, args);
      return true;
    default:
      return false;
  }
}

}  // namespace

BOOL IsExactHalf(double v, int nDecimals) {
  // v = (2k + 1) / (2·10^n) is a binary fraction only when 5^n divides 2k + 1;
  // then v = j / 2^(n+1) with j odd, and v·2^(n+1) is an odd whole number.
  if (!std::isfinite(v) || nDecimals < 0 || nDecimals > 1000) return FALSE;
  const double x = std::ldexp(std::fabs(v), nDecimals + 1);
  if (!(x < 9007199254740992.0)) return FALSE;  // 2^53: every double there is even
  return x == std::floor(x) && std::fmod(x, 2.0) == 1.0;
}

CString SheetFormatV(const char* pszFormat, va_list argsIn) {
  std::string out;
  if (pszFormat == nullptr) return CString();
  va_list args;
  va_copy(args, argsIn);
  const char* p = pszFormat;
  while (*p) {
    if (*p != '%') {
      const char* q = std::strchr(p, '%');
      const size_t n = q ? static_cast<size_t>(q - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Directive dir = ReadDirective(p, args);
    // Not a conversion: the text stands as it was written.
    if (!AppendConversion(out, dir, args)) out.append(start, static_cast<size_t>(p - start));
  }
  va_end(args);
  return CString(out);
}

CString SheetFormat(const char* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  CString s = SheetFormatV(pszFormat, args);
  va_end(args);
  return s;
}
