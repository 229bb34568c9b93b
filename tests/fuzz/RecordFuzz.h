// What the record fuzz loops share: a bit flip of a stored record, the
// cells of a worksheet as text and numbers, and the search for a NaN or an
// infinity in printed text.
#pragma once

#include <cctype>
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
inline bool HasNonFiniteText(const std::string& s) {
  std::string lower(s);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The tests' literals are code page 949: the sign is looked for in UTF-8.
  static const std::string kInfinity = Cp949ToUtf8("∞");
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos ||
         s.find(kInfinity) != std::string::npos;
}

}  // namespace fuzz
