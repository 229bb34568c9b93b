// Whole sheets of the older beam family compared byte for byte with
// reviewed files (code page 949) in golden/ (tests/support/GoldenFile.h:
// RCDESIGN_GOLDEN_CANDIDATE writes candidates, never the golden files);
// golden/README.md lists the numbers checked by hand. Every formula line is
// also recomputed from its printed operands by the sheet-arithmetic helper.
#include <gtest/gtest.h>

#include <ostream>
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

// The outputs of one sample as a host writes them into one file, each
// from a fresh check, so that each appears once: the calculation sheet
// with its shear sections, the crack sheet and the summary (the deep beam:
// its shear sheet and the doubly reinforced summary).
void WriteSingle(Sample& s, long nUnit, CStdioFile* f) {
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).MakeOutputSingleBeam(f, 1);
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).MakeOutputCrackDesign(f, 1, 1, 0, 1.08);
  CSingleBeam(&s.data, &s.factor, &s.select, nUnit, 1, 0).SummaryOutSingle(f);
}

void WriteDouble(Sample& s, long nUnit, CStdioFile* f) {
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputDoubleBeam(f, 1);
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputCrackDesign(f, 1, 0, 1, 1.08);
  CDoubleBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).SummaryOutDouble(f);
}

void WriteDeep(Sample& s, long nUnit, CStdioFile* f) {
  CDeepBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).MakeOutputFile(f);
  CDeepBeam(&s.data, &s.factor, &s.select, nUnit, 0, 0).SummaryOutDouble(f);
}

// One golden file: the outputs of one sample in one unit system and code,
// and how many formula lines the arithmetic helper must at least recompute.
struct Case {
  const char* name;
  const char* file;
  void (*make)(CConcData&);
  void (*write)(Sample&, long nUnit, CStdioFile*);
  long nUnit, nCode;
  int nChecked;
};

using older_beam_sections::MakeDeep;
using older_beam_sections::MakeDouble;
using older_beam_sections::MakeSingle;

const Case kCases[] = {
    {"SingleBeamKgf", "older-single-kgf.txt", MakeSingle, WriteSingle, 0, 0, 8},
    // SI under the revised code: the φ section and the crack spacing rule.
    {"SingleBeamSI", "older-single-si.txt", MakeSingle, WriteSingle, 1, 1, 12},
    {"DoubleBeamKgf", "older-double-kgf.txt", MakeDouble, WriteDouble, 0, 0, 14},
    // The doubly reinforced sections stay in kgf; the shear and crack
    // sections follow the record's SI labels.
    {"DoubleBeamSI", "older-double-si.txt", MakeDouble, WriteDouble, 1, 0, 14},
    {"DeepBeamKgf", "older-deep-kgf.txt", MakeDeep, WriteDeep, 0, 0, 3},
    {"DeepBeamSI", "older-deep-si.txt", MakeDeep, WriteDeep, 1, 1, 3},
};

std::string Sheets(const Case& c) {
  Sample s(c.make);
  s.data.m_nDesignCode = c.nCode;
  CCaptureFile file;
  c.write(s, c.nUnit, &file);
  return file.m_text;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

class OlderBeamGolden : public ::testing::TestWithParam<Case> {};

TEST_P(OlderBeamGolden, SheetsMatchTheReviewedFileAndTheirArithmetic) {
  const Case& c = GetParam();
  const std::string text = Sheets(c);
  ExpectGolden(text, c.file);
  ExpectArithmetic(text, c.nChecked);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OlderBeamGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
