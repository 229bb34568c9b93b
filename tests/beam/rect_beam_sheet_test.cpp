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
#include "tests/support/SheetArithmetic.h"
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
  EXPECT_TRUE(HasLine(lines, "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족, N.G"));
}

// A beam without stirrups (G1: b 40, d 64 cm, fy 4000, φv 0.8, φVc =
// 0.8·0.53·√240·40·64/1000 = 16.816 tonf, Vc 21.019, Vs,max 84.078; in SI
// φVc = 0.8·√24·400·640/6/1000 = 167.218 kN, Vs,max 836.092 kN), in every
// form of the design sheet: without a spacing the areas are given per unit
// of spacing, a line says that no stirrups are placed and fails, Vs = 0
// with no formula and no spacing verdict. By hand:
//   Av/s = (40 − 16.816)·1000/(4000·64·0.8) = 0.113 cm²/cm;
//   at 50 cm (1.5625 × s,max 32): 5.660 cm², the minimum 3.5·40·50/4000 = 1.750;
//   the minimum per cm 3.5·40/4000 = 0.035 cm²/cm;
//   SI: (400 − 167.218)·1000/(400·640·0.8) = 1.137 mm²/mm, the minimum
//   0.35·400/400 = 0.350 mm²/mm, under the revised code also
//   0.0625·√24·400/400 = 0.306 mm²/mm (the larger 0.350 governs).
TEST(RectBeamSheet, ShearWithoutStirrups) {
  const std::vector<std::string> kgfHead = {
      "   ＊ 전단에 대한 검토 (d = 64.00 cm)",
      "      ΦVc = 0.80 x 0.53 x √fck x b x d",
      "           = 0.80 x 0.53 x √240 x  40.00 x  64.00 =  16.816 tonf",
  };
  const std::vector<std::string> kgfNoBars = {
      "      Av_use =  전단철근 없음   ∴ N.G",
      "          Vs =  0.000 tonf",
      "      Vs_Max =  2.12√240.0 x  40.00 x  64.00 / 1000 =   84.078 tonf ≥    0.000 tonf   ∴ O.K",
      "        ΦVn =  0.80 x ( 21.019 +   0.000)     =    16.816 tonf ＜   40.000 tonf   ∴ N.G",
  };
  const std::vector<std::string> siHead = {
      "   ＊ 전단에 대한 검토 (d = 640.00 mm)",
      "      ΦVc = 0.80 x 1/6 x √fck x b x d",
      "           = 0.80 x 1/6 x √24 x 400.00 x 640.00 = 167.218 kN",
  };
  auto Join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  struct Case {
    const char* what;
    BOOL bSI;
    long nCode;      // design code
    double Vu, s;    // tonf, mm
    BOOL bMinShear;  // the minimum rule
    long nShearCode;
    std::vector<std::string> shear;  // the shear section, by hand
  };
  const Case cases[] = {
      {"no spacing", FALSE, 0, 40, 0, FALSE, 5,
       Join({kgfHead,
             {"           ＜ Vu (= 40.000 tonf) , 전단보강 필요.",
              "      Av_req/s =  (40.000-16.816) / (4000x64.00xΦ) x 1000 = 0.113 cm²/cm"},
             kgfNoBars})},
      {"no spacing, minimum", FALSE, 0, 40, 0, TRUE, 5,
       Join({kgfHead,
             {"           ＜ Vu (= 40.000 tonf) , 전단보강 필요.",
              "      Av_req/s =  (40.000-16.816) / (4000x64.00xΦ) x 1000 = 0.113 cm²/cm",
              "      Av_min/s =  3.50 x 40.00 / 4000                     = 0.035 cm²/cm"},
             kgfNoBars})},
      // The spacing exceeds s,max: no spacing line for stirrups that are not
      // there (the summary code stays 4, the spacing rule of the check).
      {"a spacing beyond s,max, minimum", FALSE, 0, 40, 500, TRUE, 4,
       Join({kgfHead,
             {"           ＜ Vu (= 40.000 tonf) , 전단보강 필요.",
              "      Av_req =  (40.000-16.816) x 50.00 / (4000x64.00xΦ) x 1000 = 5.660 cm²",
              "      Av_min =  3.50 x 40.00 x 50.00 / 4000                     = 1.750 cm²"},
             kgfNoBars})},
      {"minimum zone, no spacing", FALSE, 0, 12, 0, TRUE, 1,
       Join({kgfHead,
             {"      ΦVc/2 ＜ Vu (= 12.000 tonf) , 최소 전단철근 보강.",
              "       Av_req/s = 3.50 x 40.00 / 4000 = 0.035 cm²/cm",
              "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족, N.G"}})},
      {"minimum zone, a spacing", FALSE, 0, 12, 200, TRUE, 1,
       Join({kgfHead,
             {"      ΦVc/2 ＜ Vu (= 12.000 tonf) , 최소 전단철근 보강.",
              "       Av_req = 3.50 x 40.00 x 20.00 / 4000 = 0.700 cm²",
              "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족, N.G"}})},
      {"SI, no spacing, minimum", TRUE, 0, 40, 0, TRUE, 5,
       Join({siHead,
             {"           ＜ Vu (= 400.000 kN) , 전단보강 필요.",
              "      Av_req/s =  (400.000-167.218) / (400x640.00xΦ) x 1000 = 1.137 mm²/mm",
              "      Av_min/s =  0.35 x 400.00 / 400                     = 0.350 mm²/mm",
              "      Av_use =  전단철근 없음   ∴ N.G", "          Vs =  0.000 kN",
              "      Vs_Max =  2√24.0 / 3 x 400.00 x 640.00 / 1000 =  836.092 kN ≥    0.000 kN   ∴ O.K",
              "        ΦVn =  0.80 x (209.023 +   0.000)     =   167.218 kN ＜  400.000 kN   ∴ N.G"}})},
      {"SI revised code, no spacing, minimum", TRUE, 1, 40, 0, TRUE, 5,
       Join({siHead,
             {"           ＜ Vu (= 400.000 kN) , 전단보강 필요.",
              "      Av_req/s =  (400.000-167.218) / (400x640.00xΦ) x 1000 = 1.137 mm²/mm",
              "      Av_min1/s =  0.0625 x √24.0 x 400.0 / 400.0  = 0.306 mm²/mm",
              "      Av_min2/s =  0.35 x 400.0 / 400.0  = 0.350 mm²/mm",
              "      Av_min/s  =  0.350 mm²/mm (Av_min1,Av_min2중 큰 값을 사용)",
              "      Av_use =  전단철근 없음   ∴ N.G", "          Vs =  0.000 kN",
              "      Vs_Max =  2√24.0 / 3 x 400.00 x 640.00 / 1000 =  836.092 kN ≥    0.000 kN   ∴ O.K",
              "        ΦVn =  0.80 x (209.023 +   0.000)     =   167.218 kN ＜  400.000 kN   ∴ N.G"}})},
      {"SI revised code, minimum zone, no spacing", TRUE, 1, 12, 0, TRUE, 1,
       Join({siHead,
             {"      ΦVc/2 ＜ Vu (= 120.000 kN) , 최소 전단철근 보강.",
              "      Av_req1/s =  0.0625 x √24.0 x 400.0 / 400.0  = 0.306 mm²/mm",
              "      Av_req2/s =  0.35 x 400.0 / 400.0  = 0.350 mm²/mm",
              "      Av_req/s  =  0.350 mm²/mm (Av_req1,Av_req2중 큰 값을 사용)",
              "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족, N.G"}})},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    if (k.bSI)
      MakeSinglySI(r);
    else
      MakeSingly(r);
    r.m_nDesignCode = k.nCode;
    r.m_dVu = k.Vu;
    r.m_dDiaStirrup = r.m_dEaStirrup = 0;
    r.m_dCtcStirrup = k.s;
    r.m_bCheckMinShear = k.bMinShear;
    r.m_bCheckStirrupSpacing = r.m_bCheckSpacingMinShear = 1;
    CRectBeam b(&r, TRUE);
    ASSERT_TRUE(b.GetRecordCheck().IsAccepted()) << k.what;
    EXPECT_EQ(b.GetCheckShearForce(), k.nShearCode) << k.what;
    const std::string sheet = DesignSheet(b);
    const std::vector<std::string> lines = Lines(b.m_arrOutput);
    const int n = FindLine(lines, "전단에 대한 검토");
    ASSERT_GE(n, 0) << k.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + n, lines.end()), k.shear) << k.what << "\n" << Readable(lines);
    const sheet_arithmetic::Report report = sheet_arithmetic::Check(sheet);
    EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << k.what << "\n"
                                                                       << sheet_arithmetic::Describe(report);
    // Both worksheet forms hold the same lines.
    const std::string cells = DesignCells(b), flowing = DesignFlowing(b);
    for (const std::string& line : k.shear) {
      EXPECT_NE(cells.find(line), std::string::npos) << k.what << ": " << Utf8(line);
      EXPECT_NE(flowing.find(line), std::string::npos) << k.what << ": " << Utf8(line);
    }
  }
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

// Web bars that are not there (D1: d 142, Ln/d 2.113, φVc 39.573, Vc
// 49.466 tonf): no spacing verdict, a line that says so and fails, and the
// verdict code of the missing minimum, also where no spacing is given (whose
// minimum 0.0015·b·0 would be 0). By hand: without stirrups Vs =
// 2.534/25·(11 − 2.113)/12·4000·142/1000 = 42.639, φVn = 0.8·92.105 =
// 73.684 ≥ Vu 60; without horizontal bars Vs = 2.534/20·3.113/12·568 =
// 18.667, φVn = 0.8·68.133 = 54.506 ≥ Vu 45.
TEST(RectBeamDeepBeamSheet, WebBarsThatAreNotThere) {
  const struct Case {
    const char* what;
    BOOL bStirrups;
    double Vu;
    long nCode;
    std::vector<std::string> expected;
  } cases[] = {
      {"no stirrups",
       FALSE,
       60,
       8,
       {"   ＊ 전단철근의 전단강도", "      ⓐ 수직 전단철근", "          Av = 수직 전단철근 없음     ∴ N.G",
        "      ⓑ 수평 전단철근", "         sh  = 25.00 cm  ≤ d/3 또는 40 cm     ∴ O.K",
        "         Avh = H13 - 2.0 EA (=2.534 cm²)  ≥  0.0025 x b x sh (=2.500 cm²)    ∴ O.K",
        "       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = 42.639 tonf", "   ＊ 설계 전단강도",
        "      ΦVn = Φ x (Ss + Sc) = 0.80 x (42.639 + 49.466)",
        "           = 73.684 tonf ≥ Vu(= 60.000 tonf)   ∴ O.K"}},
      {"no horizontal bars",
       TRUE,
       45,
       9,
       {"   ＊ 전단철근의 전단강도", "      ⓐ 수직 전단철근", "          s  = 20.00 cm  ≤ d/5 또는 40 cm     ∴ O.K",
        "          Av = H13 - 2.0 EA (=2.534 cm²)  ≥  0.0015 x b x s (=1.200 cm²)     ∴ O.K", "      ⓑ 수평 전단철근",
        "         Avh = 수평 전단철근 없음    ∴ N.G",
        "       → Vs = [Av/s x (1+Ln/d)/12 + Avh/sh x (11-Ln/d)/12 ] x fy x d = 18.667 tonf", "   ＊ 설계 전단강도",
        "      ΦVn = Φ x (Ss + Sc) = 0.80 x (18.667 + 49.466)",
        "           = 54.506 tonf ≥ Vu(= 45.000 tonf)   ∴ O.K"}},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeDeep(r);
    r.m_dVu = k.Vu;
    if (k.bStirrups)
      r.m_dDiaWebH = r.m_dEaWebH = r.m_dCtcWebH = 0;
    else
      r.m_dDiaStirrup = r.m_dEaStirrup = r.m_dCtcStirrup = 0;
    CRectBeam b(&r, TRUE);
    ASSERT_TRUE(b.GetRecordCheck().IsAccepted()) << k.what;
    EXPECT_EQ(b.GetCheckShearForce(), k.nCode) << k.what;
    const std::string sheet = DeepBeamSheet(b);
    const std::vector<std::string> lines = Lines(b.m_arrOutput);
    const int n = FindLine(lines, "전단철근의 전단강도");
    ASSERT_GE(n, 0) << k.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + n, lines.end()), k.expected) << k.what << "\n"
                                                                                    << Readable(lines);
    const sheet_arithmetic::Report report = sheet_arithmetic::Check(sheet);
    EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << k.what << "\n"
                                                                       << sheet_arithmetic::Describe(report);
  }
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
