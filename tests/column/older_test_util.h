// What the tests of the older checks share: a text file that keeps what is
// written to it, the sheet of each older check as one text, the cells of a
// worksheet column and the test that no value printed or returned is NaN
// or infinite.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "column/CirColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "platform/report/XLControl.h"
#include "platform/text/Cp949.h"
#include "tests/column/sheet_test_util.h"
#include "tests/support/SheetArithmetic.h"
#include "util/SheetFormat.h"

namespace older_test {

using column_sheet_test::CCaptureFile;

// The calculation sheet of each older check, as its file receives it.
inline std::string Sheet(CRectColumn& c) {
  CCaptureFile file;
  c.MakeOutputPost(&file);
  return file.m_text;
}
inline std::string Sheet(CCirColumn& c) {
  CCaptureFile file;
  c.MakeOutputColumn(&file);
  return file.m_text;
}
inline std::string Sheet(CWall& c) {
  CCaptureFile file;
  c.MakeOutputWall(&file);
  return file.m_text;
}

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

// Every "… = result" line of the sheet gives its printed result from its
// printed operands; at least nMinChecked of them were recomputed.
inline void ExpectArithmeticHolds(const std::string& sheet, const std::string& name, int nMinChecked) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(sheet);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << name << ":\n" << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nMinChecked) << name;
}

// For failure messages: a sheet as a person reads it.
inline std::string Readable(const std::string& cp949) { return Cp949ToUtf8(cp949); }

}  // namespace older_test
