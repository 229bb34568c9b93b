// Every "… = result" line of the beam sheets gives its printed result from
// its printed operands: the golden sheets, every sheet of the demo's sample
// beams and the sheets of many random valid beams (both unit systems and
// design codes, deep and not, singly and doubly reinforced, every crack
// environment), recomputed by the sheet-arithmetic helper; the random
// beams' sheets and worksheets also hold no non-finite number, and each
// comparison with a verdict agrees with its printed numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_sheet_golden_cases.h"
#include "tests/beam/rect_beam_sheet_test_util.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using namespace rect_beam_sheet_test;

// A sheet on which the checker reads no line at all has no disagreement either, so nMinChecked
// demands a least count of checked lines. Passing 0 drops that demand, while a disagreement or an
// unread line still fails.
void ExpectArithmeticHolds(const std::string& sheet, const std::string& name, int nMinChecked) {
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(sheet);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << name << ":\n" << sheet_arithmetic::Describe(r);
  EXPECT_GE(r.checked, nMinChecked) << name;
}

TEST(RectBeamSheetArithmetic, GoldenSheets) {
  for (const rect_beam_golden::Case& c : rect_beam_golden::kCases) {
    // Binary mode keeps the golden bytes as stored; a text-mode read on Windows would change the
    // line ends before the check sees them.
    std::ifstream in(golden_file::GoldenPath(c.file), std::ios::binary);
    ASSERT_TRUE(in.good()) << c.file;
    std::stringstream text;
    text << in.rdbuf();
    ExpectArithmeticHolds(text.str(), c.file, 3);
  }
}

TEST(RectBeamSheetArithmetic, DemoBeams) {
  for (const beam_sections::DemoSample& s : beam_sections::kDemoSamples) {
    CConcBasic r;
    s.make(r);
    CRectBeam b(&r, TRUE);
    ExpectArithmeticHolds(DesignSheet(b), std::string(s.file) + " design", 4);
    if (r.IsDeepBeam()) ExpectArithmeticHolds(DeepBeamSheet(b), std::string(s.file) + " deep beam", 3);
    if (r.m_dMomentService > 0) ExpectArithmeticHolds(CrackSheet(b), std::string(s.file) + " crack", 3);
  }
}

// A strength that is no whole number of MPa (245 kgf/cm² = 24.5 MPa) prints
// with its decimal, so √fck and 0.85·fck of the lines give their results.
TEST(RectBeamSheetArithmetic, StrengthWithADecimalInSI) {
  struct Case {
    const char* name;
    void (*make)(CConcBasic&);
  };
  const Case cases[] = {{"singly", beam_sections::MakeSinglySI},
                        {"doubly", beam_sections::MakeDoubleYield},
                        {"doubly elastic", beam_sections::MakeDoubleElastic},
                        {"deep", beam_sections::MakeDeep}};
  for (const Case& c : cases) {
    for (const long code : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED}) {
      CConcBasic r;
      c.make(r);
      // These three settings replace whatever the maker chose, and they come before the CRectBeam
      // is built because the sheets are taken straight from b afterwards.
      r.m_nTypeUnit = UNIT_SI;
      r.m_nDesignCode = code;
      r.m_dFck = 245;
      CRectBeam b(&r, TRUE);
      const std::string name = std::string(c.name) + " code " + std::to_string(code);
      const std::string design = DesignSheet(b);
      // For a deep section the design sheet need not hold any checked line; the minimum of 3 is
      // asked of its deep-beam sheet below instead.
      ExpectArithmeticHolds(design, name + " design", r.IsDeepBeam() ? 0 : 3);
      EXPECT_NE(Utf8(design).find("= 24.5 MPa"), std::string::npos) << name << Utf8(design);
      if (r.IsDeepBeam()) ExpectArithmeticHolds(DeepBeamSheet(b), name + " deep beam", 3);
    }
  }
}

// The signs are spelled as the two bytes they have in the sheets' own encoding, so searches run on
// the raw sheet text, before Utf8, and the operand after a sign starts at its position plus 2.
const char* const kGe = "\xA1\xC3";       // ≥
const char* const kLe = "\xA1\xC2";       // ≤
const char* const kLess = "\xA3\xBC";     // ＜
const char* const kGreater = "\xA3\xBE";  // ＞

// Fills r from the generator g, with n used only for the title. Each draw advances g, so adding,
// removing or reordering one changes the rest of this beam and all beams after it. The standard
// leaves the distributions' algorithms open, so another standard library may give other beams from
// the same seed.
void MakeRandom(std::mt19937& g, CConcBasic& r, int n) {
  auto U = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  auto I = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const double dias[] = {13, 16, 19, 22, 25, 29, 32};
  r.m_strTitle.Format("R%d", n);
  const bool doubly = I(0, 1) == 1;
  r.m_nTypeMember = doubly ? MEMBER_BEAM_2 : MEMBER_BEAM_1;
  r.m_nTypeUnit = I(0, 1) ? UNIT_SI : 0;
  r.m_nDesignCode = I(0, 1) ? DESIGN_CODE_REVISED : DESIGN_CODE_BASE;
  r.m_dB = std::round(U(250, 1000) / 10) * 10;
  r.m_dH = std::round(U(400, 2000) / 10) * 10;
  r.m_dFck = std::round(U(210, 400));
  // Each of the three grades comes up one time in three: 3000 on the first draw, otherwise an even
  // choice between 4000 and 5000.
  r.m_dFy = I(0, 2) == 0 ? 3000 : (I(0, 1) ? 4000 : 5000);
  r.m_dEs = 2000000;
  r.m_dEc = 15000 * std::sqrt(r.m_dFck);
  const int layers = I(1, 3);
  for (int i = 0; i < layers; ++i) {
    r.m_dDiaT1[i] = dias[I(0, 6)];
    // The ranges of the layers never meet: 50 to 80, 90 to 120, then 130 to 160, so the distances
    // rise from layer to layer.
    r.m_dDistT1[i] = 50 + 40 * i + I(0, 30);
    r.m_dEaT1[i] = I(2, 10);
  }
  if (doubly) {
    r.m_dDiaC1[0] = dias[I(0, 4)];
    r.m_dDistC1[0] = I(40, 90);
    r.m_dEaC1[0] = I(2, 6);
  }
  // Forces around what a section of this size carries.
  const double bd2 = r.m_dB / 10 * std::pow(r.m_dH / 10, 2);  // cm³
  // b·h²·fck·0.1 is in kgf·cm; 1e5 turns it into tf·m, and the rounding keeps three decimals. For
  // 400 x 600 mm and fck 240, 144000 · 240 · 0.1 / 1e5 = 34.56, so the moment falls between about
  // 1.73 and 55.3.
  r.m_dMu = std::round(U(0.05, 1.6) * bd2 * r.m_dFck * 0.1 / 1e5 * 1000) / 1000;
  const double bd = r.m_dB / 10 * r.m_dH / 10;
  // One beam in six has no shear. The others get 0.05 to 3 times 0.53·√fck·b·h, in tf: for 400 x
  // 600 mm and fck 225 the base is 0.53 · 15 · 2400 / 1000 = 19.08.
  r.m_dVu = I(0, 5) == 0 ? 0 : std::round(U(0.05, 3.0) * 0.53 * std::sqrt(r.m_dFck) * bd / 1000 * 1000) / 1000;
  // Taken as a share of m_dMu, so it must follow that line. The zero given to one beam in five
  // makes the callers leave out the crack sheet.
  r.m_dMomentService = I(0, 4) == 0 ? 0 : std::round(r.m_dMu * U(0.4, 0.8) * 1000) / 1000;
  r.m_nTypeCrackEnv = I(0, 8);
  r.m_dDiaStirrup = dias[I(0, 2)];
  r.m_dEaStirrup = I(2, 4);
  r.m_dCtcStirrup = I(8, 40) * 10;
  if (I(0, 2) == 0) {  // a deep beam or near one
    // The span is one to six times the depth, so this branch alone does not settle whether the
    // beam is deep; callers ask IsDeepBeam.
    r.m_dLength = std::round(r.m_dH * U(1.0, 6.0));
    r.m_dDiaWebH = dias[I(0, 2)];
    r.m_dEaWebH = 2;
    r.m_dCtcWebH = I(10, 40) * 10;
  }
}

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> out;
  size_t p = 0;
  // The <= lets the text after the last newline through even when it is empty: "a\n" gives "a" and
  // "", and an empty sheet gives one empty line. At the end p becomes size + 1, which stops the
  // loop.
  while (p <= s.size()) {
    size_t q = s.find('\n', p);
    if (q == std::string::npos) q = s.size();
    out.push_back(s.substr(p, q - p));
    p = q + 1;
  }
  return out;
}

// The number ending just before byte e (skipping blanks, "(", "=" and a
// unit), and the first number after byte b.
bool NumberBefore(const std::string& s, size_t e, double& v, int& dec) {
  // i ends just past the last digit before e, and j walks back to the start of that number. In
  // "3.50 MPa" before the sign, t becomes "3.50", v 3.5 and dec 2.
  size_t i = e;
  while (i > 0 && !std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
  if (i == 0) return false;
  size_t j = i;
  while (j > 0 && (std::isdigit(static_cast<unsigned char>(s[j - 1])) || s[j - 1] == '.')) --j;
  if (j > 0 && s[j - 1] == '-') --j;
  const std::string t = s.substr(j, i - j);
  v = std::atof(t.c_str());
  const size_t dot = t.find('.');
  // dec counts the decimals as printed, trailing zeros included, because the caller derives its
  // rounding tolerance from them.
  dec = dot == std::string::npos ? 0 : int(t.size() - dot - 1);
  return true;
}

bool NumberAfter(const std::string& s, size_t b, double& v, int& dec) {
  // A bound given by its formula states its value in "(=…)".
  const size_t given = s.find("(=", b);
  // The "(=" may stand anywhere later on the line, and it counts only if a ")" follows. For "0.75x
  // (=0.0213)" the scan starts at the 0 of 0.0213 and not at 0.75.
  size_t i = given != std::string::npos && s.find(")", given) != std::string::npos ? given + 2 : b;
  while (i < s.size() && !std::isdigit(static_cast<unsigned char>(s[i]))) {
    // Stopping at a double-byte character or a letter keeps a number from further along the line
    // from being taken as the bound; the caller then skips this sign.
    if (static_cast<unsigned char>(s[i]) >= 0x81) return false;  // text first: not a plain bound
    if (std::isalpha(static_cast<unsigned char>(s[i]))) return false;
    ++i;
  }
  if (i == s.size()) return false;
  const bool negative = i > 0 && s[i - 1] == '-';
  size_t j = i;
  while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
  const std::string t = s.substr(i, j - i);
  v = negative ? -std::atof(t.c_str()) : std::atof(t.c_str());
  const size_t dot = t.find('.');
  dec = dot == std::string::npos ? 0 : int(t.size() - dot - 1);
  return true;
}

// Each comparison sign between two printed numbers on a line that gives a
// verdict: the verdict agrees with the comparison of the numbers printed.
std::vector<std::string> ComparisonFaults(const std::string& sheet) {
  std::vector<std::string> faults;
  for (const std::string& line : SplitLines(sheet)) {
    const bool ok = line.find("O.K") != std::string::npos;
    const bool ng = line.find("N.G") != std::string::npos;
    // Without a verdict there is nothing for the numbers to contradict, so such a line is passed
    // over.
    if (!ok && !ng) continue;
    for (const char* sign : {kGe, kLe, kLess, kGreater}) {
      // Only the first place of each sign on a line is looked at.
      size_t p = line.find(sign);
      if (p == std::string::npos) continue;
      // A sign within a double-byte run is a trail byte pair of other text.
      double a, b;
      int da, db;
      if (!NumberBefore(line, p, a, da) || !NumberAfter(line, p + 2, b, db)) continue;
      // Half a unit of the last decimal of the coarser number. With 12.3 against 12.34 the
      // tolerance is 0.05, so ≥ still holds although the printed 12.3 is smaller. The 1e-12
      // absorbs floating-point error right at the half unit.
      const double tol = 0.5 * std::pow(10.0, -std::min(da, db)) + 1e-12;
      // The signs are compared by address, which works because the loop runs over these same four
      // pointers.
      const bool holds = sign == kGe     ? a >= b - tol
                         : sign == kLe   ? a <= b + tol
                         : sign == kLess ? a < b + tol
                                         : a > b - tol;
      const bool strict = sign == kGe ? a >= b : sign == kLe ? a <= b : sign == kLess ? a < b : a > b;
      // ≥ and ≤ state the condition that is met and belong with O.K; ＜ and ＞ state the failed one
      // and belong with N.G. So O.K beside ＜ or ＞ is a fault whatever the numbers are.
      const bool goodSign = sign == kGe || sign == kLe;
      if (goodSign && ok && !holds) faults.push_back("O.K on a failing comparison: " + Utf8(line));
      // Uses the exact comparison, not the tolerant one, so numbers that miss the bound by less
      // than the rounding raise no fault here. Equal printed numbers do raise one.
      if (goodSign && ng && strict) faults.push_back("N.G on a holding comparison: " + Utf8(line));
      if (!goodSign && ok) faults.push_back("O.K with a failing sign: " + Utf8(line));
      if (!goodSign && ng && !holds) faults.push_back("N.G, sign contradicts numbers: " + Utf8(line));
    }
  }
  return faults;
}

bool HasNonFinite(const std::string& s) {
  // Matches anywhere in the text, inside words too. "1.#" is how older Microsoft runtimes begin a
  // printed infinity or NaN.
  for (const char* bad : {"nan", "NaN", "inf", "INF", "1.#"})
    if (s.find(bad) != std::string::npos) return true;
  return false;
}

// Runs both forms of the design output, through CXLControl and through CXLFormatText, then the
// deep-beam and crack outputs where they apply. The blocks start at different rows of one sheet,
// whose cells are read back together.
std::string WorksheetText(CRectBeam& b, const CConcBasic& r) {
  std::string all;
  CXLControl xl;
  long row = b.MakeOutputDesignExcelFile(&xl, 1, 1, TRUE, TRUE);
  CXLFormatText text(&xl);
  b.MakeOutputDesignExcelFile(&text, row + 1, TRUE, TRUE);
  if (r.IsDeepBeam()) b.MakeOutputDeepBeamExcelFile(&text, row + 400, FALSE);
  if (r.m_dMomentService > 0) b.MakeOutputCrackExcelFile(&xl, row + 800, 1, TRUE);
  for (const auto& [key, cell] : xl.GetActiveSheet()->GetCells()) {
    if (cell.IsText()) all += cell.strText.str() + "\n";
    // A numeric cell has no text to search, so a non-finite one is written as "nan" for
    // HasNonFinite to find. Finite numbers are left out.
    if (cell.IsNumber() && !std::isfinite(cell.dNumber)) all += "nan\n";
  }
  return all;
}

TEST(RectBeamSheetArithmetic, RandomBeamsHoldTheirArithmeticAndVerdicts) {
  std::mt19937 g(20261227);
  int nFaults = 0;
  // The fault limit keeps a broad failure from flooding the log. It is tested between beams, so
  // the last beam can carry the count past 30.
  for (int n = 0; n < 400 && nFaults < 30; ++n) {
    CConcBasic r;
    MakeRandom(g, r, n);
    CRectBeam b(&r, TRUE);
    std::vector<std::pair<std::string, std::string>> sheets = {{"design", DesignSheet(b)}};
    if (r.IsDeepBeam()) sheets.push_back({"deep", DeepBeamSheet(b)});
    if (r.m_dMomentService > 0) sheets.push_back({"crack", CrackSheet(b)});
    sheets.push_back({"worksheets", WorksheetText(b, r)});
    for (const auto& [kind, text] : sheets) {
      const std::string where = std::string(r.m_strTitle.str()) + " " + kind + " (unit " +
                                std::to_string(r.m_nTypeUnit) + ", code " + std::to_string(r.m_nDesignCode) +
                                ", member " + std::to_string(r.m_nTypeMember) + ")";
      if (HasNonFinite(text)) {
        ADD_FAILURE() << where << ": non-finite number\n" << Utf8(text);
        ++nFaults;
      }
      // The worksheet text is loose cell strings, not sheet lines, so it is searched for
      // non-finite numbers only.
      if (kind == "worksheets") continue;
      const sheet_arithmetic::Report rep = sheet_arithmetic::Check(text);
      if (!rep.disagreements.empty() || !rep.unread.empty()) {
        ADD_FAILURE() << where << ":\n" << sheet_arithmetic::Describe(rep);
        ++nFaults;
      }
      for (const std::string& f : ComparisonFaults(text)) {
        ADD_FAILURE() << where << ": " << f;
        ++nFaults;
      }
    }
  }
}

}  // namespace
