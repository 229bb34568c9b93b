// Formatted text of calculation sheets.
//
// The sheets of this library were first printed by the Windows C runtime,
// which rounds the exact decimal value of a double half away from zero; the
// GNU C library rounds an exact half to even ("%.2f" of 0.125: "0.13" there,
// "0.12" here; "%.0f" of 12.5: "13" against "12"). Every sheet line goes
// through SheetFormat so that both print alike. Only a value that is exactly
// halfway at the printed number of decimals differs, and only in "%f".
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
