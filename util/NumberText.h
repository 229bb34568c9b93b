// Numbers as text for calculation sheets and drawings.
//
// The texts are those of the C library's formatted print (printf); sheets are compared
// byte for byte, so each function keeps its exact steps. A number of decimals
// below 0 gives 0 decimals wherever a fixed-point format is built from it
// ("%.-2f" is no format at all).
#pragma once

#include "platform/afx/AfxString.h"

// "%.*f" with precision n; a negative n is printf's omitted precision (6).
CString FormatDouble(double v, int n);
// v as a double, as FormatDouble.
CString FormatLong(long v, int n);
// v with n decimals ("%.nf"); 0 decimals for a negative n.
CString FormatDoubleFixed(double v, int n);
// FormatDoubleFixed of v * 100 (a ratio shown as a percentage).
CString FormatDoubleTimes100(double v, int n);
// No or one decimal: v rounded half up to one decimal, the decimal dropped
// when it is 0; "-" in front for every v < 0 (-0.04 gives "-0"); empty for 0.
CString FormatDoubleShort(double v);
// |v| with n decimals and "-" in front for v < 0; empty for exactly 0.
// n = -1 rounds |v| half up to one decimal and writes 0 or 1 decimal as
// FormatDoubleShort does.
CString FormatDoubleBlankZero(double v, int n);
// Digits in groups of three separated by "." (1000000 gives "1.000.000");
// empty for 0. The most negative long is written from its magnitude taken
// in unsigned arithmetic.
CString FormatLongGrouped(long v);
// Always the empty text.
CString FormatDoubleRoundUp(double v, int n);

// n blanks appended to s, or put in front of it with bFront; none for n <= 0.
void PadBlanks(CString& s, int n, BOOL bFront);
