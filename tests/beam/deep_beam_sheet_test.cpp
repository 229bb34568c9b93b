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

// Web bars that are not there (T1, d 140, Ln/d 3.571, φVc 36.784, Vc
// 45.980 tonf, Vu 60): no spacing verdict, a line that says so and fails,
// and the verdict code of the missing minimum, also where no spacing is
// given (whose minimum 0.0015·b·0 would be 0). By hand: without stirrups
// Vs = 2.534/20·(11 − 3.571)/12·4000·140/1000 = 43.923, φVn = 0.8·89.903 =
// 71.922; without horizontal bars Vs = 3.972/20·4.571/12·560 = 42.368,
// φVn = 70.678.
TEST(DeepBeamSheet, WebBarsThatAreNotThere) {
  const std::string vert =
      "   ＊ 전단철근의 전단강도\n\n"
      "      ⓐ 수직 전단철근\n\n";
  const struct Case {
    const char* what;
    BOOL bStirrups;
    long nCode;
    std::string expected;
  } cases[] = {
      {"no stirrups", FALSE, 8,
       vert + "          Av = 수직 전단철근 없음     ∴ N.G\n\n"
              "      ⓑ 수평 전단철근\n\n"
              "         sh  = 20.00 cm  ≤ d/3 또는 40 cm     ∴ O.K\n\n"
              "         Avh = H13 - 2.0 EA (=2.534 cm²)  ≥  0.0025 x b x sh (=2.000 cm²)    ∴ O.K\n\n"
              "       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = 43.923 tonf\n\n\n"
              "   ＊ 설계 전단강도\n\n"
              "      ΦVn = Φ x (Vs + Vc) = 0.80 x (43.923 + 45.980)\n\n"
              "           = 71.922 tonf ≥ Vu(= 60.000 tonf)   ∴ O.K\n"},
      {"no horizontal bars", TRUE, 9,
       vert + "          s  = 20.00 cm  ≤ d/5 또는 40 cm     ∴ O.K\n\n"
              "          Av = H16 - 2.0 EA (=3.972 cm²)  ≥  0.0015 x b x s (=1.200 cm²)     ∴ O.K\n\n"
              "      ⓑ 수평 전단철근\n\n"
              "         Avh = 수평 전단철근 없음    ∴ N.G\n\n"
              "       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = 42.368 tonf\n\n\n"
              "   ＊ 설계 전단강도\n\n"
              "      ΦVn = Φ x (Vs + Vc) = 0.80 x (42.368 + 45.980)\n\n"
              "           = 70.678 tonf ≥ Vu(= 60.000 tonf)   ∴ O.K\n"},
  };
  for (const Case& k : cases) {
    Sample s(MakeDeep);
    s.data.m_dVu = 60;
    if (k.bStirrups) {
      s.data.m_dDiaWebH = s.data.m_dEaWebH = s.data.m_dCtcWebH = 0;
    } else {
      s.data.m_dDiaStirrup = s.data.m_dEaStirrup = s.data.m_dCtcStirrup = 0;
    }
    CDeepBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
    EXPECT_EQ(beam.CheckShearForce(), k.nCode) << k.what;
    const std::string text = Sheet(s, 0);
    const size_t n = text.find("   ＊ 전단철근의 전단강도");
    ASSERT_NE(n, std::string::npos) << k.what;
    EXPECT_EQ(text.substr(n, k.expected.size()), k.expected) << k.what;
    const sheet_arithmetic::Report r = sheet_arithmetic::Check(text);
    EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << k.what << "\n" << sheet_arithmetic::Describe(r);
  }
}

}  // namespace
