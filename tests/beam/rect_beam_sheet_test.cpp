// The text sheets of CRectBeam: what each sheet holds for the cases an
// engineer reads differently (code editions, the optional sections, two
// bar sets, a refused record, a failing beam), the shear sections' cases,
// the deep-beam and the crack sheet. Whole sheets are in the golden tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_sheet_test_util.h"
#include "util/SheetFormat.h"

namespace {

using namespace beam_sections;
using namespace rect_beam_sheet_test;

// The file's lines, split at "\n" (the form feed line included).
std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t k; (k = text.find('\n', from)) != std::string::npos; from = k + 1)
    lines.push_back(text.substr(from, k - from));
  return lines;
}

// Without a moment a beam has no design sheet. A member that is not a beam
// is refused, and its sheet is its reason (the refusals' sheets are in
// rect_beam_record_check_test.cpp).
TEST(RectBeamSheet, NoSheetForABeamWithoutMoment) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 0;
  CRectBeam b(&r, TRUE);
  EXPECT_EQ(DesignSheet(b), "");
  EXPECT_EQ(b.m_arrOutput.GetSize(), 0);
}

TEST(RectBeamSheet, EveryLineIsIndentedByTwoBlanksAndTheSheetEndsWithAFormFeed) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  const std::vector<std::string> lines = FileLines(DesignSheet(b));
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "【 단철근보 : G1 】");
  EXPECT_EQ(lines[1], "");
  for (size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].substr(0, 2), "  ") << i;
  EXPECT_TRUE(HasLine(lines, "  "));  // blank lines are the two blanks alone
  EXPECT_EQ(lines.back(), "\f");
  // The buffer keeps the sheet: text lines each followed by "\n".
  EXPECT_EQ(b.m_arrOutput[0], " ＊ 단면제원 및 설계가정");
  EXPECT_EQ(b.m_arrOutput[1], "\n");
}

// 8 D29 in G1 under the revised code: c = 205568/(0.85·240·40)/0.85 =
// 29.64 cm, εt = 0.003·(64 − 29.64)/29.64 = 0.00348 between εy = 0.002 and
// 0.005; φ = 0.70 + 0.15·(εt − 0.002)/0.003.
TEST(RectBeamSheet, StrengthReductionFactorSectionByCodeEdition) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam base(&r, TRUE);
  DesignSheet(base);
  std::vector<std::string> lines = Lines(base.m_arrOutput);
  EXPECT_FALSE(HasLine(lines, "강도감소계수")) << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "k1 = 0.85, Φf = 0.85, Φv = 0.80"));

  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dDiaT1[0] = 29;
  r.m_dEaT1[0] = 8;
  r.m_dMu = 20;
  CRectBeam revised(&r, TRUE);
  DesignSheet(revised);
  lines = Lines(revised.m_arrOutput);
  const double c = 8 * 6.424 * 4000 / (0.85 * 240 * 40) / 0.85;
  const double epsT = 0.003 * (64 - c) / c;
  const double phi = 0.70 + (0.85 - 0.70) * (epsT - 0.002) / (0.005 - 0.002);
  ASSERT_NEAR(epsT, 0.00348, 1e-5);
  EXPECT_TRUE(
      HasLine(lines, SheetFormat("εt = 0.00300 x (dt - c) / c = 0.00300 x (64.00 - %.3f) / %.3f = %.5f", c, c, epsT)))
      << Readable(lines);
  EXPECT_TRUE(
      HasLine(lines, SheetFormat("      εy ＜εt ＜ 0.00500 이므로 변화구간단면이며, Φ = %.2f 를 적용한다.", phi)));
  EXPECT_TRUE(HasLine(lines, SheetFormat("      Φ = Φc + (εt-εy) x (Φf-Φc) / (0.00500-εy) = %.4f", phi)));
  EXPECT_TRUE(HasLine(lines, SheetFormat("k1 = 0.85, Φf = %.2f, Φv = 0.80", phi)));
}

// The required-steel section prints its own four equation lines, which
// resemble strings 1, 2, 3 and 8 of the table but carry no line end (and
// the second one blank more), then strings 9 and 10 as they stand.
TEST(RectBeamSheet, RequiredSteelLinesKeepTheirOwnTexts) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  DesignSheet(b);
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  const int i = FindLine(lines, "   ＊ 필요철근량 산정");
  ASSERT_GE(i, 0);
  const std::string expected[] = {
      "       Mu / Φ = As x fy  x (d - a/2)           ----------------   ①",
      "              a = As x fy  / (0.85 x fck  x b)   ----------------   ②",
      "       식②를 식①에 대입하여 이차방정식으로 As를 구한다",
      "                fy ²                                Mu",
      "         ────────── As² - fy  x d x As + ───  =  0 , As =  14.603 cm²",
      "         2 x 0.85 x fck  x b                         Φ\n",
  };
  for (int k = 0; k < 6; ++k) EXPECT_EQ(lines[i + 1 + k], expected[k]) << k;
  CString s2;
  s2.LoadString(2);
  EXPECT_NE(lines[i + 2] + "\n", s2.str());
}

TEST(RectBeamSheet, OptionalSectionsAndBarGroups) {
  CConcBasic r;
  MakeSingly(r);
  r.m_bCheckRebarRate = 0;
  r.m_dDiaT2[0] = 25;  // the same diameter: one bar group of 6
  r.m_dEaT2[0] = 2;
  r.m_dDiaT1[1] = 16;  // a second layer of two diameters
  r.m_dEaT1[1] = 2;
  r.m_dDistT1[1] = 120;
  r.m_dDiaT2[1] = 13;
  r.m_dEaT2[1] = 2;
  CRectBeam b(&r, TRUE);
  DesignSheet(b);
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  EXPECT_FALSE(HasLine(lines, "철근비 검토")) << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "              1단 : H25 -  6.0 EA  (=  30.402 cm²)")) << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "              2단 : H16 -  2.0 EA, H13 -  2.0 EA  (=   6.506 cm²)"));
}

TEST(RectBeamSheet, ShearSectionsOnlyForAShearForceOnABeamThatIsNotDeep) {
  struct Case {
    const char* what;
    void (*make)(CConcBasic&);
    double Vu;
    int bShear;
    bool shear;
  };
  const Case cases[] = {
      {"asked", MakeSingly, 20, TRUE, true},
      {"not asked", MakeSingly, 20, FALSE, false},
      {"Vu = 0", MakeSingly, 0, TRUE, false},
      {"deep beam", MakeDeep, 150, TRUE, false},
  };
  for (const Case& c : cases) {
    CConcBasic r;
    c.make(r);
    r.m_dVu = c.Vu;
    CRectBeam b(&r, TRUE);
    DesignSheet(b, c.bShear);
    EXPECT_EQ(HasLine(Lines(b.m_arrOutput), "전단에 대한 검토"), c.shear) << c.what;
  }
}

// A record the check refuses prints its title, the reason and nothing else.
TEST(RectBeamSheet, ARefusedRecordShowsItsReasonLine) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dB = std::numeric_limits<double>::quiet_NaN();
  CRectBeam b(&r, TRUE);
  ASSERT_FALSE(b.GetRecordCheck().IsAccepted());
  const std::string reason = b.GetRecordCheck().GetSheetLine().str();
  EXPECT_EQ(DesignSheet(b), "【 단철근보 : G1 】\n\n  " + reason + "  \n\f\n");
  EXPECT_EQ(CrackSheet(b), "【 균열검토 : G1 】\n\n" + reason + "\n\n\n\f\n");

  CConcBasic d;
  MakeDeep(d);
  d.m_dCtcWebH = -1;
  CRectBeam deep(&d, TRUE);
  ASSERT_FALSE(deep.GetRecordCheck().IsAccepted());
  EXPECT_EQ(DeepBeamSheet(deep),
            "【 깊은 보 : D1 】\n\n  " + std::string(deep.GetRecordCheck().GetSheetLine().str()) + "  \n\f\n");
}

// Every comparison that fails says N.G on its line: moment, minimum
// stirrups, stirrups below their minimum where they are needed, and shear
// strength.
TEST(RectBeamSheet, AFailingBeamSaysNGOnEveryFailingLine) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 45;  // φMn = 40.680
  r.m_dVu = 40;  // above φVn with D6 stirrups
  r.m_dDiaStirrup = 6;
  r.m_bCheckMinShear = 1;
  CRectBeam b(&r, TRUE);
  DesignSheet(b);
  std::vector<std::string> lines = Lines(b.m_arrOutput);
  const char* failing[] = {"＜ Mu (=  45.000 tonf.m)", "Av_use =  0.633 cm²", "ΦVn ="};
  for (const char* text : failing) {
    const int i = FindLine(lines, text);
    ASSERT_GE(i, 0) << text << "\n" << Readable(lines);
    EXPECT_NE(lines[i].find("N.G"), std::string::npos) << Utf8(lines[i]);
  }

  // φVc carries Vu, the minimum stirrups are not there.
  r.m_dVu = 12;  // φVc/2 = 8.408 < 12 < φVc = 16.816
  r.m_dMu = 30;
  r.m_dDiaStirrup = 0;
  r.m_dEaStirrup = 0;
  CRectBeam none(&r, TRUE);
  DesignSheet(none);
  lines = Lines(none.m_arrOutput);
  EXPECT_TRUE(HasLine(lines, "      ΦVc/2 ＜ Vu (= 12.000 tonf) , 최소 전단철근 보강.")) << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "       Av_use = H0 - 0.0 EA = 0.000 cm²   ∴ 최소 전단철근 부족, N.G"));
}

// A moment beyond what any steel of the singly reinforced section carries
// has no As,req (B² < 4AC): no number that is not finite reaches the sheet,
// the required steel says so with its N.G, no use ratio is printed and the
// moment fails (the no-root lines of every form are in
// rect_beam_record_check_test.cpp).
TEST(RectBeamSheet, NoNumberThatIsNotFiniteReachesTheSheet) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dMu = 500;
  r.m_dVu = 0;
  CRectBeam b(&r, TRUE);
  ASSERT_FALSE(b.IsFoundRebarRequired());
  const std::string text = DesignSheet(b);
  for (const char* bad : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  EXPECT_TRUE(HasLine(lines, ", As : 실근 없음 (단면 부족)   ∴ N.G")) << Readable(lines);
  EXPECT_FALSE(HasLine(lines, "사용률"));
  EXPECT_TRUE(HasLine(lines, "∴ N.G  [안전률"));
}

// The cases of the concrete-strength section (G1: φVc = 16.816 tonf).
TEST(RectBeamSheet, ShearSectionWhenTheConcreteCarriesTheForce) {
  CConcBasic r;
  MakeSingly(r);
  r.m_dVu = 10;
  CRectBeam b(&r, TRUE);
  DesignSheet(b);
  std::vector<std::string> lines = Lines(b.m_arrOutput);
  int i = FindLine(lines, "전단에 대한 검토");
  ASSERT_GE(i, 0);
  EXPECT_EQ(static_cast<int>(lines.size()), i + 4) << Readable(lines);
  EXPECT_EQ(lines.back(), "           ≥ Vu (= 10.000 tonf) , 전단보강 불필요.");

  r.m_dVu = 5;  // below φVc/2 with the minimum rule: its first line alone
  r.m_bCheckMinShear = 1;
  CRectBeam half(&r, TRUE);
  DesignSheet(half);
  lines = Lines(half.m_arrOutput);
  EXPECT_EQ(lines.back(), "      ΦVc/2 ≥ Vu (= 5.000 tonf) , 전단보강 불필요.") << Readable(lines);
  EXPECT_EQ(half.m_arrOutput[half.m_arrOutput.GetSize() - 1], "\n");
  EXPECT_NE(half.m_arrOutput[half.m_arrOutput.GetSize() - 2], "\n");  // no blank line after it
}

// SI under the revised code prints both minimum areas and the larger one:
// 0.0625·√24·400·200/400 = 61.237 and 0.35·400·200/400 = 70.000 mm².
TEST(RectBeamSheet, MinimumStirrupsInSIUnderTheRevisedCode) {
  CConcBasic r;
  MakeCrackSpacingSI(r);
  r.m_dVu = 12;  // φVc/2 = 83.6 kN < 120 kN < φVc
  r.m_bCheckMinShear = 1;
  CRectBeam b(&r, TRUE);
  DesignSheet(b);
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  EXPECT_TRUE(HasLine(lines, "      Av_req1 =  0.0625 x √24.0 x 400.0 x 200.0 / 400.0  = 61.237 mm²"))
      << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "      Av_req2 =  0.35 x 400.0 x 200.0 / 400.0  = 70.000 mm²"));
  EXPECT_TRUE(HasLine(lines, "      Av_req  =  70.000 mm² (Av_req1,Av_req2중 큰 값을 사용)"));
  EXPECT_TRUE(HasLine(lines, "       Av_use = H13 - 2.0 EA = 253.400 mm²   ∴ O.K"));
}

TEST(RectBeamDeepBeamSheet, OnlyForADeepBeam) {
  CConcBasic r;
  MakeSingly(r);
  CRectBeam b(&r, TRUE);
  EXPECT_EQ(DeepBeamSheet(b), "");
  EXPECT_EQ(b.m_arrOutput.GetSize(), 0);
}

// D1 with Vu 30 tonf ≤ φVc = 39.573: the sheet ends with the concrete.
TEST(RectBeamDeepBeamSheet, EndsAfterTheConcreteWhenItCarriesTheForce) {
  CConcBasic r;
  MakeDeep(r);
  r.m_dVu = 30;
  CRectBeam b(&r, TRUE);
  DeepBeamSheet(b);
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  EXPECT_EQ(lines.back(), "           ≥ Vu (= 30.000 tonf) , 전단보강 불필요.") << Readable(lines);
  EXPECT_FALSE(HasLine(lines, "전단철근의 전단강도"));
}

// With a haunch of 300 the effective depth is 150 + 10 − 8 = 152 cm in the
// table, in the Max Vn lines and in Ln/d = 300/152 = 1.974 < 2: the 2.12
// form. φ·2.12·√270·40·152 = 0.8 × 211.83 = 169.46 tonf.
TEST(RectBeamDeepBeamSheet, AHaunchDeepensEveryLineAlike) {
  CConcBasic r;
  MakeDeep(r);
  r.m_dHaunch = 300;
  CRectBeam b(&r, TRUE);
  DeepBeamSheet(b);
  const std::vector<std::string> lines = Lines(b.m_arrOutput);
  EXPECT_TRUE(HasLine(lines, "   ┃   40.00  ┃  300.00  ┃  152.00  ┃   150.000  ┃   270.000  ┃  4000.000  ┃"))
      << Readable(lines);
  EXPECT_TRUE(HasLine(lines, "               = 0.80 x 2.12 x √270 x 40.00 x 152.00"));
  EXPECT_TRUE(
      HasLine(lines, SheetFormat("               = %.3f tonf ≥", 0.8 * 2.12 * std::sqrt(270.0) * 40 * 152 * 0.001)));
}

// A negative Ms with the check on is refused: its sheet is the reason.
TEST(RectBeamCrackSheet, NothingWithoutTheCheckOrAServiceMoment) {
  for (int what = 0; what < 3; ++what) {
    CConcBasic r;
    MakeSingly(r);
    if (what == 0) r.m_bCheckCrack = 0;
    if (what == 1) r.m_dMomentService = 0;
    if (what == 2) {
      r.m_bCheckCrack = 0;
      r.m_dMomentService = -5;
    }
    CRectBeam b(&r, TRUE);
    EXPECT_EQ(CrackSheet(b), "") << what;
    EXPECT_EQ(b.m_arrOutputCrack.GetSize(), 0) << what;
  }
}

TEST(RectBeamCrackSheet, TitlePageBreakAndAFixedAllowableWidth) {
  CConcBasic r;
  MakeSingly(r);
  r.m_nTypeCrackEnv = CRACK_ENV_DEICING;
  CRectBeam b(&r, TRUE);
  const std::string text = CrackSheet(b, FALSE, FALSE);
  EXPECT_EQ(text.substr(0, std::string("   ① 응력 산정\n").size()), "   ① 응력 산정\n");
  EXPECT_EQ(text.find('\f'), std::string::npos);
  const std::vector<std::string> lines = Lines(b.m_arrOutputCrack);
  const int i = FindLine(lines, "      Wa = 0.180 mm, 제빙 화학제");
  ASSERT_GE(i, 0) << Readable(lines);
  EXPECT_EQ(lines[i + 1], "   ② 균열폭 산정");  // no tc line
  // A NULL file fills the buffer alone.
  b.MakeOutputCrackDesign(NULL, TRUE, TRUE);
  EXPECT_EQ(b.m_arrOutputCrack[0], "【 균열검토 : G1 】\n");
}

}  // namespace
