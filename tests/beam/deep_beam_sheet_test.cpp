// CDeepBeam sheet beyond the golden sheets: the Max Vn forms, the sheet
// that ends after the concrete, and a section that is not deep.
#include <gtest/gtest.h>

#include <string>

#include "beam/DeepBeam.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using older_beam_sections::MakeDeep;
using older_beam_test::CCaptureFile;
using older_beam_test::Sample;

bool Has(const std::string& text, const char* psz) { return text.find(psz) != std::string::npos; }

std::string Sheet(Sample& s, long nUnit) {
  CDeepBeam beam(&s.data, &s.factor, &s.select, nUnit, 0, 0);
  CCaptureFile file;
  beam.MakeOutputFile(&file);
  return file.m_text;
}

// Ln/d < 2 in kgf (span 2.5 m): the 2.12 form of the string table, whose
// substitution and result give φ·Max Vn = 0.80 × 2.12 × √240 × 40 × 140.
TEST(DeepBeamSheet, TheShortSpanForm) {
  Sample s(MakeDeep);
  s.data.m_dLength = 2.5;
  const std::string text = Sheet(s, 0);
  EXPECT_TRUE(Has(text,
                  "      ΦMax Vn = Φx 2.12 x √fck x b x d\n\n"
                  "               = 0.80 x 2.12 x √240 x 40.00 x 140.00\n\n"
                  "               = 147.136 tonf ＜ Vu(= 150.000 tonf)   ∴ N.G\n"));
}

// φv·Vc ≥ Vu: the sheet ends after the concrete shear strength.
TEST(DeepBeamSheet, TheConcreteAloneCarriesVu) {
  Sample s(MakeDeep);
  s.data.m_dVu = 30;
  const std::string text = Sheet(s, 0);
  EXPECT_TRUE(Has(text, "   ＊ 콘크리트의 전단강도\n"));
  EXPECT_FALSE(Has(text, "전단철근의 전단강도"));
  EXPECT_FALSE(Has(text, "설계 전단강도"));
  // Called with bHeading 0: no heading, and a blank line after the minimum area.
  EXPECT_FALSE(Has(text, "전단에 대한 검토"));
  EXPECT_TRUE(Has(text, " cm²\n\n       Av_use = H16 - 2.0 EA"));
}

// A section that is not deep prints the ordinary shear design, not a Max
// Vn of 0 with its N.G.
TEST(DeepBeamSheet, ASectionThatIsNotDeep) {
  Sample s(MakeDeep);
  s.data.m_dLength = 8;
  s.data.m_dVu = 100;
  const std::string text = Sheet(s, 0);
  EXPECT_FALSE(Has(text, "최대전단강도"));
  EXPECT_TRUE(Has(text, "   ＊ 전단에 대한 검토 (d = 140.00 cm)\n\n"));
  EXPECT_TRUE(Has(text, "∴ O.K\n"));
  EXPECT_FALSE(Has(text, "N.G"));
}

}  // namespace
