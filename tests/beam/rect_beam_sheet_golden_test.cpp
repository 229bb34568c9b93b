// Whole beam sheets compared byte for byte with reviewed files (code page
// 949) in golden/ (tests/support/GoldenFile.h): the design sheet of a singly
// and of a doubly reinforced beam, the deep-beam sheet and the crack sheet,
// each in kgf units and in SI. golden/README.md lists the numbers checked by
// hand; rect_beam_sheet_arithmetic_test.cpp recomputes every formula line.
#include <gtest/gtest.h>

#include <string>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_sheet_golden_cases.h"
#include "tests/support/GoldenFile.h"

namespace {

TEST(RectBeamSheetGolden, EverySheetMatchesItsReviewedFile) {
  for (const rect_beam_golden::Case& c : rect_beam_golden::kCases) {
    SCOPED_TRACE(c.file);
    golden_file::ExpectGolden(rect_beam_golden::MakeSheet(c), c.file);
  }
}

}  // namespace
