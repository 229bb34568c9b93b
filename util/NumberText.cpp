/*
 * Turns numbers into text by preparing the value first and printing it last. The fixed-point forms
 * scale or round v, or take off its sign, and hand it to FormatDouble through FormatDoubleFixed.
 * Where zero is left blank, the digits come from the magnitude and the minus sign is put in front
 * afterwards.
 */
#include "util/NumberText.h"

#include "util/Rounding.h"

CString FormatDouble(double v, int n) {
  CString s;
  s.Format("%.*f", n, v);
  return s;
}

CString FormatLong(long v, int n) { return FormatDouble(static_cast<double>(v), n); }

CString FormatDoubleFixed(double v, int n) {
  // "%.*f" with n >= 0 writes the same text as the format "%.nf".
  return FormatDouble(v, n < 0 ? 0 : n);
}

CString FormatDoubleTimes100(double v, int n) { return FormatDoubleFixed(v * 100, n); }

CString FormatDoubleShort(double v) { return FormatDoubleBlankZero(v, -1); }

CString FormatDoubleBlankZero(double v, int n) {
  if (v == 0) return CString();
  double a = v < 0 ? -v : v;
  if (n == -1) {
    // Rounding comes before the choice of decimals: 2.96 becomes 3, equals its own whole-number
    // rounding and prints as "3".
    a = RoundOff(a, 1);
    n = RoundOff(a, 0) == a ? 0 : 1;
  }
  const CString digits = FormatDoubleFixed(a, n);
  return v < 0 ? "-" + digits : digits;
}

CString FormatLongGrouped(long v) {
  if (v == 0) return CString();
  // 0 - v in unsigned arithmetic is the magnitude also of the most negative long.
  const unsigned long magnitude = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  CString digits;
  digits.Format("%lu", magnitude);
  CString grouped;
  int nCount = 0;
  for (int i = digits.GetLength() - 1; i >= 0; --i) {
    grouped = digits[i] + grouped;
    // Leaving at the leading digit keeps 123456 from becoming ".123.456".
    if (i == 0) break;
    if (++nCount == 3) {
      grouped = "." + grouped;
      nCount = 0;
    }
  }
  return v < 0 ? "-" + grouped : grouped;
}

CString FormatDoubleRoundUp(double, int) { return CString(); }

void PadBlanks(CString& s, int n, BOOL bFront) {
  if (n <= 0) return;
  const CString blanks(' ', n);
  s = bFront ? blanks + s : s + blanks;
}
