// Whole sheets of the older beam family compared byte for byte with
// reviewed files (code page 949) in golden/ (tests/support/GoldenFile.h:
// RCDESIGN_GOLDEN_CANDIDATE writes candidates, never the golden files);
// golden/README.md lists the numbers checked by hand. Every formula line is
// also recomputed from its printed operands by the sheet-arithmetic helper.
#include <gtest/gtest.h>

#include <string>

#include "beam/DeepBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using golden_file::ExpectGolden;
using older_beam_test::CCaptureFile;
using older_beam_test::Sample;

// The deep-beam sheet sets its result lines ("= 169.544 tonf ≥ Vu …") one
// blank line below their substitution lines; joined here, so that the
// helper reads them as one formula.
std::string JoinResultLines(const std::string& text) {
  std::string out = text;
  for (size_t k; (k = out.find("\n\n               = ")) != std::string::npos;) out.erase(k, 1);
  for (size_t k; (k = out.find("\n\n           = ")) != std::string::npos;) out.erase(k, 1);
  return out;
}

void ExpectArithmetic(const std::string& text, int nAtLeast) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(JoinResultLines(text));
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nAtLeast);
}

// Each output from a fresh check, so that each appears once.
std::string SingleSheets(long nUnit, long nCode) {
  Sample s(older_beam_sections::MakeSingle);
  s.data.m_nDesignCode = nCode;
  CCaptureFile file;
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).MakeOutputSingleBeam(&file, 1);
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).MakeOutputCrackDesign(&file, 1, 1, 0, 1.08);
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).SummaryOutSingle(&file);
  return file.m_text;
}

std::string DoubleSheets(long nUnit) {
  Sample s(older_beam_sections::MakeDouble);
  CCaptureFile file;
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputDoubleBeam(&file, 1);
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputCrackDesign(&file, 1, 0, 1, 1.08);
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).SummaryOutDouble(&file);
  return file.m_text;
}

std::string DeepSheets(long nUnit, long nCode) {
  Sample s(older_beam_sections::MakeDeep);
  s.data.m_nDesignCode = nCode;
  CCaptureFile file;
  CDeepBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputFile(&file);
  CDeepBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).SummaryOutDouble(&file);
  return file.m_text;
}

TEST(OlderBeamGolden, SingleBeamKgf) {
  const std::string text = SingleSheets(0, 0);
  ExpectGolden(text, "older-single-kgf.txt");
  ExpectArithmetic(text, 8);
}

// SI under the revised code: the φ section and the crack spacing rule.
TEST(OlderBeamGolden, SingleBeamSI) {
  const std::string text = SingleSheets(1, 1);
  ExpectGolden(text, "older-single-si.txt");
  ExpectArithmetic(text, 12);
}

TEST(OlderBeamGolden, DoubleBeamKgf) {
  const std::string text = DoubleSheets(0);
  ExpectGolden(text, "older-double-kgf.txt");
  ExpectArithmetic(text, 14);
}

// The doubly reinforced sections stay in kgf; the shear and crack sections
// follow the record's SI labels.
TEST(OlderBeamGolden, DoubleBeamSI) {
  const std::string text = DoubleSheets(1);
  ExpectGolden(text, "older-double-si.txt");
  ExpectArithmetic(text, 14);
}

TEST(OlderBeamGolden, DeepBeamKgf) {
  const std::string text = DeepSheets(0, 0);
  ExpectGolden(text, "older-deep-kgf.txt");
  ExpectArithmetic(text, 3);
}

TEST(OlderBeamGolden, DeepBeamSI) {
  const std::string text = DeepSheets(1, 1);
  ExpectGolden(text, "older-deep-si.txt");
  ExpectArithmetic(text, 3);
}

}  // namespace
