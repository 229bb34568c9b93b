// Unit names and unit conversion.
//
// Values are stored and computed in the kgf system and shown in the kgf
// system or in SI. Unit names are code-page-949 texts compared byte for byte
// ("kgf/cm²" holds the double-byte superscript two). The gravity factor
// between newton and kilogram-force is the base b, 10.0 at every call of the
// library: 1 kgf counts as 10 N, 1 tonf as 10 kN, 1 kgf/cm² as 0.1 MPa.
#pragma once

#include "platform/afx/AfxString.h"

// The SI name of a kgf-system unit name ("tonf" -> "kN", "cm" -> "mm");
// strUnit unchanged when nTypeUnit is 0; the empty text for a name without
// an SI row. nStressStyle picks the SI name of "kgf/cm²": 0 "MPa",
// 1 "N/mm²", 2 "kN/m²".
CString GetUnitNameSI(CString strUnit, long nTypeUnit, int nStressStyle);

// v converted from unit strFrom to unit strTo with gravity base dBase; blanks
// in the names do not count. Equal names and a pair the tables do not hold
// return v unchanged.
double ConvertUnitValue(double v, CString strFrom, CString strTo, double dBase);

// v of a kgf and millimetre base system expressed in strUnit; nMode 1
// multiplies forces, line forces and MPa stresses by 10 and turns degrees
// into radians. An unknown name or mode returns v unchanged.
double ConvertFromBaseUnit(double v, CString strUnit, int nMode);
