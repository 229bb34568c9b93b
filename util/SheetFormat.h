// Formatted text of calculation sheets.
//
// A sheet rounds a value that lies exactly halfway at its printed number of
// decimals away from zero, on every platform: "%.2f" of 0.125 prints "0.13",
// "%.0f" of 12.5 prints "13" and of -2.5 "-3". That is how a checking
// engineer rounds by hand, and it makes one sheet the same bytes wherever it
// is printed, while C libraries differ on exact halves (the GNU C library
// rounds them to even: "0.12", "12"). Every sheet line goes through
// SheetFormat, which gives the C library's text for everything else. Only a
// binary fraction that is exactly halfway at the printed precision (0.125,
// 12.5; not 2.675, which is stored below the half) is concerned, and only in
// "%f".
//
// A value that is not finite never reaches a sheet: it prints as 0 in the
// same width and precision.
#pragma once

#include <cstdarg>

#include "platform/afx/AfxString.h"

// printf-style text: flags, width and precision (digits or *), the length
// modifiers hh h l ll L z j t, and the conversions d i u o x X c s f F e E g G
// p and %%.
CString SheetFormat(const char* pszFormat, ...) AFX_PRINTF_MEMBER(1, 2);
CString SheetFormatV(const char* pszFormat, va_list args);

// TRUE when v lies exactly halfway between two neighbours of nDecimals
// decimals, so that the rounding rule decides its text.
BOOL IsExactHalf(double v, int nDecimals);
