// Every "… = result" line of the column sheets gives its printed result from
// its printed operands: the golden sheets and the sheets of the demo's sample
// sections (samples/columns.h), recomputed by the sheet-arithmetic helper.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"
#include "tests/column/sheet_test_util.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using column_sheet_test::SheetText;

void ExpectArithmeticHolds(const std::string& sheet, const std::string& name, int nMinChecked) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(sheet);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << name << ":\n" << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nMinChecked) << name;
}

TEST(CColumnSheetArithmetic, GoldenSheets) {
  for (const char* name : {"rectangle-kgf.txt", "wall-si.txt"}) {
    std::ifstream in(std::string(RCDESIGN_TEST_DIR) + "/golden/" + name, std::ios::binary);
    ASSERT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    ExpectArithmeticHolds(text.str(), name, 4);
  }
}

TEST(CColumnSheetArithmetic, DemoSections) {
  for (const column_sections::DemoSample& s : column_sections::kDemoSamples) {
    CConcBasic r;
    s.make(r);
    CColumn c(&r, TRUE, 0, 0);
    ExpectArithmeticHolds(SheetText(c), s.file, 8);
  }
}

}  // namespace
