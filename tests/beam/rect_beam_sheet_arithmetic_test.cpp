// Every "… = result" line of the beam sheets gives its printed result from
// its printed operands: the golden sheets and every sheet of the demo's
// sample beams, recomputed by the sheet-arithmetic helper.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "beam/RectBeam.h"
#include "examples/demo_beam_samples.h"
#include "model/ConcBasic.h"
#include "tests/beam/rect_beam_sheet_golden_cases.h"
#include "tests/beam/rect_beam_sheet_test_util.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using namespace rect_beam_sheet_test;

void ExpectArithmeticHolds(const std::string& sheet, const std::string& name, int nMinChecked) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(sheet);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << name << ":\n" << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nMinChecked) << name;
}

TEST(RectBeamSheetArithmetic, GoldenSheets) {
  for (const rect_beam_golden::Case& c : rect_beam_golden::kCases) {
    std::ifstream in(golden_file::GoldenPath(c.file), std::ios::binary);
    ASSERT_TRUE(in.good()) << c.file;
    std::stringstream text;
    text << in.rdbuf();
    ExpectArithmeticHolds(text.str(), c.file, 3);
  }
}

TEST(RectBeamSheetArithmetic, DemoBeams) {
  for (const demo_beam::Sample& s : demo_beam::kSamples) {
    CConcBasic r;
    s.make(r);
    CRectBeam b(&r, TRUE);
    ExpectArithmeticHolds(DesignSheet(b), std::string(s.file) + " design", 4);
    if (r.IsDeepBeam()) ExpectArithmeticHolds(DeepBeamSheet(b), std::string(s.file) + " deep beam", 3);
    if (r.m_dMomentService > 0) ExpectArithmeticHolds(CrackSheet(b), std::string(s.file) + " crack", 3);
  }
}

}  // namespace
