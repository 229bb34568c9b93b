/*
 * Converts unit names and values, mainly between the kilogram-force system and SI, by searching
 * constant tables from top to bottom. GetUnitNameSI changes only the name and ConvertUnitValue
 * only the value, so a caller that shows converted figures needs both. ConvertFromBaseUnit has a
 * table of its own and takes a unit and a mode instead of a pair. Units are matched as exact text;
 * one that is not listed leaves a value as it is, but gives an empty name.
 */
#include "util/Units.h"

#include <cmath>

namespace {

const double kRadPerDeg = 0.017453292519943295;

// nStressStyle separates rows with the same kgf text: "kgf/cm²" becomes "MPa" for style 0, "N/mm²"
// for 1 and "kN/m²" for 2.
struct SINameRow {
  const char* kgf;
  int nStressStyle;  // -1: any style
  const char* si;
};

const SINameRow kSINames[] = {
    {"kgf", -1, "N"},           {"tonf", -1, "kN"},        {"kgf.m", -1, "N.m"},     {"tonf.m", -1, "kN.m"},
    {"kgf/cm²", 0, "MPa"},      {"kgf/cm²", 1, "N/mm²"},   {"kgf/cm²", 2, "kN/m²"},  {"kgf/cm³", -1, "kN/m³"},
    {"kgf/m", -1, "N/m"},       {"kgf/m²", -1, "N/m²"},    {"kgf/m³", -1, "kN/m³"},  {"tonf/m³", -1, "kN/m³"},
    {"tonf/m²", -1, "kN/m²"},   {"tonf/m", -1, "kN/m"},    {"cm", -1, "mm"},         {"cm²", -1, "mm²"},
    {"cm³", -1, "mm³"},         {"cm⁴", -1, "mm⁴"},        {"도", -1, "rad"},        {"kgf.cm", -1, "N.m"},
};

// How the factor of a pair is formed.
enum FactorKind {
  kBase,      // b^k, b the gravity base
  kTen,       // 10^k
  kConstant,  // k itself
  kNone       // the value passes unchanged
};

// From -> To applies the factor (multiplying when bMultiply, else dividing);
// To -> From applies the inverse operation with the same factor.
struct PairRow {
  const char* from;
  const char* to;
  FactorKind kind;
  double k;
  bool bMultiply;
};

// One row serves both directions, so a pair needs no reverse row. Rows are not chained: cm to m
// has none, although cm to mm and mm to m have.
const PairRow kPairs[] = {
    // kilogram-force system to SI
    {"kgf.m", "N.m", kBase, 1, true},
    {"tonf.m", "kN.m", kBase, 1, true},
    {"kgf/cm²", "N/mm²", kBase, -1, true},
    {"kgf/cm²", "kN/m²", kBase, 2, true},
    {"kgf/cm²", "MPa", kBase, -1, true},
    {"kgf/cm³", "kN/m³", kBase, 4, true},
    {"kgf/m", "N/m", kBase, 1, true},
    {"kgf/m²", "N/m²", kBase, 1, true},
    {"kgf/m³", "kN/m³", kBase, -2, true},
    {"tonf/m³", "kN/m³", kBase, 1, true},
    {"tonf/m²", "kN/m²", kBase, 1, true},
    {"tonf/m", "kN/m", kBase, 1, true},
    {"tonf", "kN", kBase, 1, true},
    {"kgf", "N", kBase, 1, true},
    {"cm", "mm", kTen, 1, true},
    {"cm²", "mm²", kTen, 2, true},
    {"cm³", "mm³", kTen, 3, true},
    {"cm⁴", "mm⁴", kTen, 4, true},
    {"도", "rad", kConstant, kRadPerDeg, true},
    // within SI
    {"mm", "m", kConstant, 1000, false},
    {"mm²", "m²", kConstant, 1000000, false},
    {"mm³", "m³", kConstant, 1000000000, false},
    {"mm⁴", "m⁴", kConstant, 1000000000000, false},
    {"N", "kN", kConstant, 1000, false},
    {"N/mm", "kN/m", kNone, 0, true},
    {"N/mm²", "kN/m²", kConstant, 1000, true},
    {"N/mm³", "kN/m³", kConstant, 1000000, true},
    {"N.mm", "kN.m", kConstant, 1000000, false},
    // within the kilogram-force system
    {"kgf", "tonf", kConstant, 1000, false},
    {"kgf/mm", "tonf/m", kNone, 0, true},
    {"kgf/mm", "kgf/m", kConstant, 1000, true},
    {"kgf/mm²", "tonf/m²", kConstant, 1000, true},
    {"kgf/mm²", "kgf/m²", kConstant, 1000000, true},
    {"kgf/mm²", "kgf/cm²", kConstant, 100, true},
    {"kgf/mm³", "tonf/m³", kConstant, 1000000, true},
    {"kgf/mm³", "kgf/m³", kConstant, 1000000000, true},
};

// With dBase 10, kgf/cm² to N/mm² has k = -1, so the factor is 10^-1 and 5 becomes 0.5. Rows of
// kNone do not get here, as ConvertUnitValue returns first.
double Factor(const PairRow& row, double dBase) {
  switch (row.kind) {
    case kBase: return std::pow(dBase, row.k);
    case kTen: return std::pow(10.0, row.k);
    default: return row.k;
  }
}

enum BaseOp { kSame, kMul10, kDiv, kMul };

struct BaseRow {
  const char* unit;
  BaseOp mode0;
  BaseOp mode1;
  double f;  // the divisor or factor of kDiv and kMul
};

// f is 0 in rows that only keep the value or multiply it by 10, because those operations do not
// read it.
const BaseRow kBaseUnits[] = {
    {"kgf", kSame, kMul10, 0},
    {"tonf", kDiv, kDiv, 1000},
    {"kgf.m", kDiv, kDiv, 1000},
    {"tonf.m", kDiv, kDiv, 1000000},
    {"kgf/cm²", kMul, kMul, 100},
    {"kgf/m²", kMul, kMul, 1000000},
    {"kgf/m³", kMul, kMul, 1000000000},
    {"tonf/m", kSame, kMul10, 0},
    {"tonf/m²", kMul, kMul, 1000},
    {"tonf/m³", kMul, kMul, 1000000},
    {"cm", kDiv, kDiv, 10},
    {"cm²", kDiv, kDiv, 100},
    {"cm³", kDiv, kDiv, 1000},
    {"cm⁴", kDiv, kDiv, 10000},
    {"도", kSame, kMul, kRadPerDeg},
    {"MPa", kSame, kMul10, 0},
    {"kgf/mm²", kSame, kMul10, 0},
};

}  // namespace

CString GetUnitNameSI(CString strUnit, long nTypeUnit, int nStressStyle) {
  if (nTypeUnit == 0) return strUnit;
  for (const SINameRow& row : kSINames) {
    // "kgf/cm²" with a style other than 0, 1 or 2 matches no row and ends in the empty text.
    // Blanks are not removed here, unlike in the value functions.
    if (strUnit == row.kgf && (row.nStressStyle < 0 || row.nStressStyle == nStressStyle)) return CString(row.si);
  }
  return CString();
}

double ConvertUnitValue(double v, CString strFrom, CString strTo, double dBase) {
  strFrom.Remove(' ');
  strTo.Remove(' ');
  if (strFrom == strTo) return v;
  for (const PairRow& row : kPairs) {
    const bool forward = strFrom == row.from && strTo == row.to;
    const bool backward = strFrom == row.to && strTo == row.from;
    if (!forward && !backward) continue;
    // These rows hold k = 0, which as a factor would turn the value into 0 or divide by 0.
    if (row.kind == kNone) return v;
    const double f = Factor(row, dBase);
    // The operation flips with the direction: 2500 mm to m is forward on a dividing row, giving
    // 2500 / 1000 = 2.5, and 2.5 m to mm is backward on the same row, giving 2.5 * 1000 = 2500.
    return forward == row.bMultiply ? v * f : v / f;
  }
  return v;
}

double ConvertFromBaseUnit(double v, CString strUnit, int nMode) {
  if (nMode != 0 && nMode != 1) return v;
  strUnit.Remove(' ');
  for (const BaseRow& row : kBaseUnits) {
    if (strUnit != row.unit) continue;
    // The mode matters only where the two columns differ: 3 with "kgf" stays 3 in mode 0 and
    // becomes 30 in mode 1, while 2500 with "tonf" gives 2.5 in both.
    switch (nMode == 0 ? row.mode0 : row.mode1) {
      case kSame: return v;
      case kMul10: return v * std::pow(10.0, 1.0);
      case kDiv: return v / row.f;
      case kMul: return v * row.f;
    }
  }
  return v;
}
