// What the tests of the older checks share: a text file that keeps what is
// written to it, the buffer as one text, the cells of a worksheet column
// and the test that no value printed or returned is NaN or infinite.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/report/XLControl.h"
#include "platform/text/Cp949.h"
#include "tests/column/sheet_test_util.h"
#include "tests/support/SheetArithmetic.h"
#include "util/SheetFormat.h"

namespace older_test {

using column_sheet_test::CCaptureFile;

// Every text cell of column nCol in row order, with its row.
inline std::vector<std::pair<long, std::string>> ColumnCells(const CXLControl& xl, long nCol) {
  std::vector<std::pair<long, std::string>> out;
  for (const auto& kv : xl.GetActiveSheet()->GetCells()) {
    if (kv.first.second == nCol && kv.second.IsText()) out.emplace_back(kv.first.first, kv.second.strText.str());
  }
  return out;
}

// Printed numbers of a non-finite value would read "nan" or "inf".
inline bool PrintsNonFinite(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "INF", "NAN"}) {
    if (text.find(bad) != std::string::npos) return true;
  }
  return false;
}

inline void ExpectFinite(std::initializer_list<double> values, const std::string& where) {
  int i = 0;
  for (double v : values) {
    EXPECT_TRUE(std::isfinite(v)) << where << ": getter " << i << " = " << v;
    ++i;
  }
}

inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The older sheets continue a long formula on the next line with its next
// term ("            + 17.211 x 28.862 - 14.343 x 8.800"): such a line (a
// "+" or "-" then a blank and a digit) is joined to the one above before
// the sheet-arithmetic helper reads the sheet.
inline std::string JoinTermLines(const std::string& sheet) {
  std::string out;
  size_t b = 0;
  while (b < sheet.size()) {
    size_t e = sheet.find('\n', b);
    if (e == std::string::npos) e = sheet.size();
    const std::string line = sheet.substr(b, e - b);
    const size_t k = line.find_first_not_of(' ');
    const bool bTerm = k != std::string::npos && (line[k] == '+' || line[k] == '-') && k + 2 < line.size() &&
                       line[k + 1] == ' ' && std::isdigit(static_cast<unsigned char>(line[k + 2]));
    if (bTerm && !out.empty() && out.back() == '\n') out.back() = ' ';
    out += line;
    if (e < sheet.size()) out += '\n';
    b = e + 1;
  }
  return out;
}

// Every "… = result" line of the sheet gives its printed result from its
// printed operands; at least nMinChecked of them were recomputed.
inline void ExpectArithmeticHolds(const std::string& sheet, const std::string& name, int nMinChecked) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(JoinTermLines(sheet));
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << name << ":\n" << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nMinChecked) << name;
}

// For failure messages: a sheet as a person reads it.
inline std::string Readable(const std::string& cp949) { return Cp949ToUtf8(cp949); }

}  // namespace older_test
