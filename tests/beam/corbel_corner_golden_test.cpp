// Whole sheets of the corbel and the frame corner compared byte for byte
// with reviewed files (code page 949) in golden/ (tests/support/GoldenFile.h:
// RCDESIGN_GOLDEN_CANDIDATE writes candidates, never the golden files);
// golden/README.md lists the numbers checked by hand.
//
// Every formula line of the sheets is also recomputed from its printed
// operands by the sheet-arithmetic helper.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "beam/Cobel.h"
#include "beam/Corner.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using corbel_corner_test::CCaptureFile;
using golden_file::ExpectGolden;

void ExpectArithmetic(const std::string& text, int nAtLeast) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(text);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nAtLeast);
}

// A printed number and half a unit of its last digit (0 for a whole
// number printed without a point).
struct Printed {
  double value, half;
};

// The numbers of a line in order, from the first byte at or after nFrom.
std::vector<Printed> Numbers(const std::string& line, size_t nFrom = 0) {
  std::vector<Printed> out;
  for (size_t i = nFrom; i < line.size();) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
      // Skip the trail byte of a double-byte character, which may look
      // like a digit.
      i += static_cast<unsigned char>(line[i]) >= 0x81 ? 2 : 1;
      continue;
    }
    size_t j = i;
    while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '.')) ++j;
    const std::string t = line.substr(i, j - i);
    const size_t dot = t.find('.');
    out.push_back(
        {std::atof(t.c_str()), dot == std::string::npos ? 0 : 0.5 * std::pow(10.0, -double(t.size() - dot - 1))});
    i = j;
  }
  return out;
}

// The stacked fractions of the corner sheet, which the helper does not
// read: "k Mo   k x Mo x F" over "R²W   R²x W" (ftmax) and "2 Mo   2 x Mo
// x F" over "R fsa   R x fsa" (Ag). Each result must lie within what the
// printed operands give at their printed precision.
void ExpectCornerFractions(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  int nFractions = 0;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const BOOL bStress = lines[i].find("ftmax = ") != std::string::npos;
    const BOOL bArea = lines[i].find("Ag  = ") != std::string::npos;
    if (!bStress && !bArea) continue;
    ++nFractions;
    const std::vector<Printed> num = Numbers(lines[i - 1], lines[i - 1].find("Mo") + 2);
    const std::vector<Printed> den = Numbers(lines[i + 1]);
    const std::vector<Printed> res = Numbers(lines[i]);
    ASSERT_EQ(num.size(), 3u) << Cp949ToUtf8(lines[i - 1]);
    ASSERT_EQ(den.size(), 2u) << Cp949ToUtf8(lines[i + 1]);
    ASSERT_FALSE(res.empty());
    auto span = [](const Printed& p, int nSign) { return p.value + nSign * p.half; };
    const int nPowR = bStress ? 2 : 1;
    const double lo =
        span(num[0], -1) * span(num[1], -1) * span(num[2], -1) / (std::pow(span(den[0], 1), nPowR) * span(den[1], 1));
    const double hi =
        span(num[0], 1) * span(num[1], 1) * span(num[2], 1) / (std::pow(span(den[0], -1), nPowR) * span(den[1], -1));
    const Printed r = res.back();
    EXPECT_TRUE(r.value + r.half >= lo && r.value - r.half <= hi)
        << Cp949ToUtf8(lines[i]) << ": the operands give " << lo << " to " << hi;
  }
  EXPECT_EQ(nFractions, 2);
}

// Corbel BR1 with its sheet and its summary, as a host writes them.
std::string CorbelSheet(long nUnit) {
  CConcData d;
  CFactor f;
  corbel_corner_sections::MakeCorbel(d, f);
  CCobel c(&d, &f, nUnit, 0);
  CCaptureFile file;
  c.MakeOutputCobel(&file, TRUE);
  c.MakeCheckOutput(&file);
  return file.m_text;
}

// Corner K1 (kgf units, base code) and the same corner in SI under the
// revised code, where fta governs, with half of its main bars counted:
// H25 × 4 + H22 × 2 in layer 1, H22 × 3 in layer 2.
std::string CornerSheet(long nUnit) {
  CConcBasic r(nUnit, nUnit == UNIT_SI ? DESIGN_CODE_REVISED : DESIGN_CODE_BASE);
  corbel_corner_sections::MakeCorner(r);
  if (nUnit == UNIT_SI) {
    corbel_corner_sections::AddHalfMainBars(r);
    r.m_nTypeCornerPos = CORNER_RIGHT_BOTTOM;
  }
  CCorner k(&r);
  CCaptureFile file;
  k.MakeOutputCornerCheck(&file);
  k.MakeCheckOutput(&file);
  return file.m_text;
}

TEST(CCobelGolden, CorbelInKgfUnits) { ExpectGolden(CorbelSheet(UNIT_KGF), "corbel-kgf.txt"); }
TEST(CCobelGolden, CorbelInSI) { ExpectGolden(CorbelSheet(UNIT_SI), "corbel-si.txt"); }
TEST(CCornerGolden, CornerInKgfUnits) { ExpectGolden(CornerSheet(UNIT_KGF), "corner-kgf.txt"); }
TEST(CCornerGolden, CornerInSIRevisedCode) { ExpectGolden(CornerSheet(UNIT_SI), "corner-si.txt"); }

TEST(CCobelGolden, EveryFormulaLineGivesItsResult) {
  ExpectArithmetic(CorbelSheet(UNIT_KGF), 11);
  ExpectArithmetic(CorbelSheet(UNIT_SI), 11);
}

// Corbels that take the other branches of the sheet: a given moment, a
// failing shear friction, not a bracket, a shallow outer end, no bars, no
// root for Af, in both unit systems.
TEST(CCobelGolden, EveryFormulaLineOfOtherCorbels) {
  void (*const changes[])(CConcData&) = {
      [](CConcData& d) { d.m_dMu = 25; },
      [](CConcData& d) { d.m_dVu = 100; },
      [](CConcData& d) { d.m_dLength = 66; },
      [](CConcData& d) { d.m_dOuterDepth = 20; },
      [](CConcData& d) { d.m_dEaT[0] = 0; },
      [](CConcData& d) { d.m_dMu = 200; },
      [](CConcData& d) {
        d.m_dDiaT[1] = 22, d.m_dEaT[1] = 2, d.m_dDistT[1] = 5, d.m_dDiaT[2] = 19, d.m_dEaT[2] = 3, d.m_dDistT[2] = 12;
      },
  };
  for (auto change : changes) {
    for (long nUnit : {UNIT_KGF, UNIT_SI}) {
      CConcData d;
      CFactor f;
      corbel_corner_sections::MakeCorbel(d, f);
      change(d);
      CCobel c(&d, &f, nUnit, 1);
      CCaptureFile file;
      c.MakeOutputCobel(&file, TRUE);
      c.MakeCheckOutput(&file);
      ExpectArithmetic(file.m_text, 10);
    }
  }
}

// The kgf corner has no formula line the helper reads (R follows from
// named operands, ftmax and Ag are stacked fractions); the SI corner adds
// the half of the main bars.
TEST(CCornerGolden, EveryFormulaLineGivesItsResult) {
  ExpectArithmetic(CornerSheet(UNIT_KGF), 0);
  ExpectArithmetic(CornerSheet(UNIT_SI), 2);
  ExpectCornerFractions(CornerSheet(UNIT_KGF));
  ExpectCornerFractions(CornerSheet(UNIT_SI));
}

// Corners without haunches, in every position, with and without half of
// the main bars, in both unit systems under the base code.
TEST(CCornerGolden, EveryFormulaLineOfOtherCorners) {
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    for (long nPos = 0; nPos < 4; ++nPos) {
      CConcBasic r(nUnit, DESIGN_CODE_BASE);
      corbel_corner_sections::MakeCorner(r);
      r.m_dChamferH = r.m_dChamferB = 0;
      r.m_nTypeCornerPos = nPos;
      r.m_bCornerHalfMain = nPos % 2;
      r.m_dDiaT1[0] = 22;
      r.m_dEaT1[0] = 7;
      r.m_dMomentService = 31.25;
      CCorner k(&r);
      CCaptureFile file;
      k.MakeOutputCornerCheck(&file);
      k.MakeCheckOutput(&file);
      ExpectArithmetic(file.m_text, 0);
      ExpectCornerFractions(file.m_text);
    }
  }
}

}  // namespace
