// What the record fuzz loops share: a bit flip of a stored record, the
// special values a field is set to, the cells of a worksheet as text and
// numbers, and the search for a NaN or an infinity in printed text.
#pragma once

#include <cctype>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "FuzzDriver.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"

namespace fuzz {

// One bit of the stored form of r flipped and loaded back; FALSE when the
// damaged stream does not load (r then stays as it was). below(n) gives a
// number from 0 to n - 1: first the bit, then the byte.
template <class Record, class Below>
BOOL FlipStoredBit(Record& r, Below below) {
  Stream s = Store(r);
  const size_t nBit = below(8);
  s[below(s.size())] ^= static_cast<BYTE>(1u << nBit);
  try {
    Load(r, s);
  } catch (CArchiveException&) {
    return FALSE;
  }
  return TRUE;
}

// One entry of a loop's list of special values: a fixed value, one made
// from the field's value v (−v, v·a, v + a, v·a + b, ⌊v/2⌋), one of a list
// of values, or a uniform random value from a to b. Each loop keeps its own
// list, so that its sequence of records stays what its seed gave.
struct Special {
  enum Kind { kFixed, kNegated, kScaled, kShifted, kScaledShifted, kHalfFloor, kPick, kUniform };
  Kind kind;
  double a = 0, b = 0;
  const double* pList = nullptr;  // kPick: nList values
  size_t nList = 0;
};

inline Special Fixed(double x) { return {Special::kFixed, x}; }
inline Special Negated() { return {Special::kNegated}; }
inline Special Scaled(double a) { return {Special::kScaled, a}; }
inline Special Shifted(double a) { return {Special::kShifted, a}; }
inline Special ScaledShifted(double a, double b) { return {Special::kScaledShifted, a, b}; }
inline Special HalfFloor() { return {Special::kHalfFloor}; }
template <size_t N>
Special Pick(const double (&list)[N]) {
  return {Special::kPick, 0, 0, list, N};
}
inline Special Uniform(double lo, double hi) { return {Special::kUniform, lo, hi}; }

// The values every older and beam loop tries first, NaN, +∞, −∞, 0, −1,
// 1e300, 1e−300 and 1e9, followed by more.
inline std::vector<Special> SpecialValues(std::initializer_list<Special> more) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Special> v = {Fixed(std::nan("")), Fixed(inf),   Fixed(-inf),   Fixed(0),
                            Fixed(-1),           Fixed(1e300), Fixed(1e-300), Fixed(1e9)};
  v.insert(v.end(), more);
  return v;
}

// An entry of list drawn at random, for a field whose value is v.
inline double SpecialValue(CDraws& draws, const std::vector<Special>& list, double v) {
  const Special& s = list[draws.Below(list.size())];
  switch (s.kind) {
    case Special::kFixed:
      return s.a;
    case Special::kNegated:
      return -v;
    case Special::kScaled:
      return v * s.a;
    case Special::kShifted:
      return v + s.a;
    case Special::kScaledShifted:
      return v * s.a + s.b;
    case Special::kHalfFloor:
      return std::floor(v * 0.5);
    case Special::kPick:
      return s.pList[draws.Below(s.nList)];
    default:
      return draws.Uniform(s.a, s.b);
  }
}

// Every text cell of every sheet as a UTF-8 line of text; every number cell
// into numbers.
inline void AddCells(const CXLControl& xl, std::string& text, std::vector<double>& numbers) {
  for (int i = 0; i < xl.GetSheetCount(); ++i) {
    for (const auto& kv : xl.GetSheet(i)->GetCells()) {
      if (kv.second.IsText()) text += Cp949ToUtf8(kv.second.strText.str()) + "\n";
      if (kv.second.IsNumber()) numbers.push_back(kv.second.dNumber);
    }
  }
}

// Printed text (UTF-8) that shows a NaN or an infinity in any spelling.
// The library's text is code page 949, whose trail bytes may be ASCII
// letters: convert it first (Cp949ToUtf8).
inline bool HasNonFiniteText(const std::string& s) {
  std::string lower(s);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The tests' literals are code page 949: the sign is looked for in UTF-8.
  static const std::string kInfinity = Cp949ToUtf8("∞");
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos ||
         s.find(kInfinity) != std::string::npos;
}

}  // namespace fuzz
