// Whole sheets of the older column family compared byte for byte with
// reviewed files (code page 949) in golden/ (tests/support/GoldenFile.h:
// RCDESIGN_GOLDEN_CANDIDATE writes candidates, never the golden files);
// golden/README.md lists the numbers checked by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "column/CirColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "samples/older_columns.h"
#include "tests/column/older_test_util.h"
#include "tests/support/GoldenFile.h"

namespace {

using namespace older_column_sections;
using older_test::Sheet;

struct Case {
  const char* name;
  const char* file;
  std::string (*sheet)();
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

const Case kCases[] = {
    // The slender column of the tests under the revised code in kgf units.
    {"RectangularColumn", "older-rect-kgf.txt",
     [] {
       Pair<MakeSlenderRectColumn> s;
       s.r.m_nDesignCode = DESIGN_CODE_REVISED;
       CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
       return Sheet(c);
     }},
    // The circle of the tests under the revised code in SI.
    {"CircularColumn", "older-circle-si.txt",
     [] {
       Pair<MakeCirColumn> s;
       s.r.m_nDesignCode = DESIGN_CODE_REVISED;
       CCirColumn c(&s.r, &s.f, 0, UNIT_SI);
       return Sheet(c);
     }},
    // The wall of the tests under the revised code in kgf units, with the
    // minimum shear check.
    {"Wall", "older-wall-kgf.txt",
     [] {
       Pair<MakeWall> s;
       s.r.m_nDesignCode = DESIGN_CODE_REVISED;
       s.r.m_bCheckMinShear = TRUE;
       CWall c(&s.r, &s.f, UNIT_KGF);
       return Sheet(c);
     }},
};

class OlderColumnGolden : public ::testing::TestWithParam<Case> {};

TEST_P(OlderColumnGolden, SheetMatchesTheReviewedFile) {
  golden_file::ExpectGolden(GetParam().sheet(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OlderColumnGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
