// CSingleBeam sheet sections, summary and worksheets beyond the golden
// sheets: the layer list, the sections that depend on the code and the
// shear case, the summary lines and the sketch of the base workbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "beam/DeepBeam.h"
#include "platform/afx/WinApp.h"
#include "platform/report/XLControl.h"
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/beam/older_beam_outputs.h"
#include "tests/support/SheetArithmetic.h"
#include "util/SheetFormat.h"

namespace {

using older_beam_sections::MakeSingle;
using older_beam_test::CCaptureFile;
using older_beam_test::Sample;

std::string Sheet(CSingleBeam& beam, int bShear = 1) {
  CCaptureFile file;
  beam.MakeOutputSingleBeam(&file, bShear);
  return file.m_text;
}

std::string Summary(CSingleBeam& beam) {
  CCaptureFile file;
  beam.SummaryOutSingle(&file);
  return file.m_text;
}

bool Has(const std::string& text, const char* psz) { return text.find(psz) != std::string::npos; }

// Layer 1: D25 × 5 at 6; layer 2: a diameter without bars (D22 × 0);
// layer 3: set 2 only (D19 × 2 at 18 cm). The empty layer shows its own
// bars (none), never the text of the layer before; set 2 alone shows its
// own distance.
TEST(SingleBeamSheet, TheLayerList) {
  Sample s(MakeSingle);
  s.data.m_dDiaT[2] = 22;
  s.data.m_dDistT[2] = 12;
  s.data.m_dDiaT[5] = 19;
  s.data.m_dEaT[5] = 2;
  s.data.m_dDistT[5] = 18;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string text = Sheet(beam);
  EXPECT_TRUE(Has(text, "          1단 : H25 -  5.0 EA (=  25.335 cm²) , d1 = 6.00 cm\n"));
  EXPECT_TRUE(Has(text, "          2단 : H22 -  0.0 EA (=  0.000 cm²) , d2 = 12.00 cm\n"));
  EXPECT_TRUE(Has(text, "          3단 : H19 -  2.0 EA (=  5.730 cm²) , d3 = 18.00 cm\n"));
  // A gap stops the list, while "Use As" counts every slot.
  Sample g(MakeSingle);
  g.data.m_dDiaT[4] = 22;
  g.data.m_dEaT[4] = 2;
  g.data.m_dDistT[4] = 12;
  CSingleBeam gap(&g.data, &g.factor, &g.select, 0, 0, 0);
  const std::string gapText = Sheet(gap);
  EXPECT_TRUE(Has(gapText, "       Use As =  33.077 cm²"));
  EXPECT_FALSE(Has(gapText, "3단"));
}

TEST(SingleBeamSheet, ThePhiSectionFollowsTheCode) {
  Sample s(MakeSingle);
  CSingleBeam base(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string baseText = Sheet(base);
  EXPECT_FALSE(Has(baseText, "강도감소계수(Φ)"));
  EXPECT_FALSE(Has(baseText, "필요철근량 산정"));
  // The revised code in the transition zone (b 30, H 50, 6 D25): two
  // verdict lines and no blank line after them.
  s.data.m_nDesignCode = 1;
  s.data.m_dB = 30;
  s.data.m_dH = 50;
  s.data.m_dEaT[0] = 6;
  CSingleBeam revised(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string text = Sheet(revised);
  EXPECT_TRUE(Has(text,
                  "      εy ＜εt ＜ 0.0050 이므로 변화구간단면이며, Φ = 0.73 를 적용한다.\n"
                  "      Φ = Φc + (εt-εy) x (Φf-Φc) / (0.00500-εy) = 0.7323\n   ＊ 필요철근량 산정"));
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(text);
  EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
}

// φv·Vc/2 < Vu ≤ φv·Vc with the minimum check on: the minimum-stirrup
// block replaces the "≥ Vu" line, and no Av,req or Vs,max lines follow.
TEST(SingleBeamSheet, MinimumStirrupBlock) {
  Sample s(MakeSingle);
  s.data.m_dVu = 12;
  s.data.m_bCheckSpacingMinShear = 1;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string text = Sheet(beam);
  EXPECT_TRUE(Has(text, "      ΦVc/2 ＜ Vu (= 12.000 tonf) , 최소 전단철근 보강.\n\n"));
  EXPECT_TRUE(Has(text, "       Av_req = 3.50 x 40.00 x 20.00 / 4000 = 0.700 cm²\n"));
  EXPECT_TRUE(Has(text, "       Av_use = H13 - 2.0 EA = 2.534 cm²   ∴ O.K\n"));
  EXPECT_TRUE(Has(text, "           s =  20.000 ≤  32.000 "));
  EXPECT_FALSE(Has(text, "Vs_Max"));
  // The minimum check off: the "불필요" line alone.
  s.data.m_bCheckMinShear = 0;
  CSingleBeam off(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string offText = Sheet(off);
  EXPECT_TRUE(Has(offText, "           ≥ Vu (= 12.000 tonf) , 전단보강 불필요.\n"));
  EXPECT_FALSE(Has(offText, "Av_"));
}

// The revised code in SI: the minimum area line is that of the form that
// governs, so that it gives its printed result. 0.0625·√24·400·s/400 with
// s = 200: 12.25 mm² against 0.35·400·200/400 = 70 mm² — the second
// governs; with fck 800 kgf/cm² (80 MPa) and b 20 cm: 0.0625·√80·200·200/400
// = 55.9 against 35 mm² — the first.
TEST(SingleBeamSheet, MinimumAreaInSIPrintsTheGoverningForm) {
  for (double fck : {240.0, 800.0}) {
    Sample s(MakeSingle);
    s.data.m_nDesignCode = 1;
    s.data.m_dVu = 12;
    s.factor.m_dFck = fck;
    if (fck > 300) {
      s.data.m_dB = 20;
      s.data.m_dVu = 15;
    }
    CSingleBeam beam(&s.data, &s.factor, &s.select, 1, 0, 0);
    const std::string text = Sheet(beam);
    EXPECT_TRUE(
        Has(text, fck > 300 ? "      Av_min =  0.0625 x √80.0" : "       Av_req = 0.35 x 400.00 x 200.00 / 400"))
        << fck;
    const sheet_arithmetic::Report r = sheet_arithmetic::Check(text);
    EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
  }
}

// The shear sections without stirrups, as the sheets of the three older
// beams print them (the doubly reinforced and the deep beam that is not
// deep call the sections of the base): without a spacing the areas per
// unit of spacing, a line that says no stirrups are placed and fails, Vs =
// 0 without a formula and no spacing verdict. By hand, G1 (b 40, d 64 cm):
// φVc = 0.8·0.53·√240·40·64/1000 = 16.816 tonf, (40 − 16.816)·1000/(4000·
// 64·0.8) = 0.113 cm²/cm, the minimum 3.5·40/4000 = 0.035 cm²/cm; in SI
// φVc = 0.8·√24·400·640/6000 = 167.218 kN, 232.782·1000/204 800 = 1.137
// mm²/mm. D1 (b 30, d 60 − 8 = 52): φVc = 0.8·0.53·√240·30·52/1000 =
// 10.247, at 50 cm (s,max 26) (40 − 10.247)·50·1000/(4000·52·0.8) = 8.940
// cm², Vs,max = 2.12·√240·1560/1000 = 51.235. G1 with b 20 cm, fck 80 MPa
// under the revised code in SI: φVc = 0.8·√80·200·640/6000 = 152.649 kN,
// the minimum per mm 0.0625·√80·200/400 = 0.280 mm²/mm above 0.35·200/400
// = 0.175.
TEST(OlderBeamSheet, ShearWithoutStirrups) {
  using older_beam_outputs::Kind;
  struct Case {
    const char* what;
    Kind kind;
    long nUnit;
    double Vu, s;  // tonf, mm
    long nShearCode;
    std::string shear;  // the shear section, by hand
  };
  const std::string g1 =
      "   ＊ 전단에 대한 검토 (d = 64.00 cm)\n\n"
      "      ΦVc = 0.80 x 0.53 x √fck x b x d\n"
      "           = 0.80 x 0.53 x √240 x  40.00 x  64.00 =  16.816 tonf\n";
  const Case cases[] = {
      {"single, no spacing", older_beam_outputs::kSingle, 0, 40, 0, 5,
       g1 + "           ＜ Vu (= 40.000 tonf) , 전단보강 필요.\n"
            "      Av_req/s =  (40.000 - 16.816) / (4000 x 64.00 x Φ) = 0.113 cm²/cm\n"
            "      Av_use =  전단철근 없음   ∴ N.G\n"
            "          Vs =  0.000 tonf\n"
            "      Vs_Max =  2.12 x √240.0 x  40.00 x  64.00 =   84.078 tonf ≥    0.000 tonf   ∴ O.K\n"
            "        ΦVn =  0.80 x ( 21.019 +   0.000)       =   16.816 tonf ＜   40.000 tonf   ∴ N.G\n"},
      {"single, minimum zone, no spacing", older_beam_outputs::kSingle, 0, 12, 0, 1,
       g1 + "      ΦVc/2 ＜ Vu (= 12.000 tonf) , 최소 전단철근 보강.\n\n"
            "       Av_req/s = 3.50 x 40.00 / 4000 = 0.035 cm²/cm\n"
            "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n"},
      {"single, SI, no spacing", older_beam_outputs::kSingle, 1, 40, 0, 5,
       "   ＊ 전단에 대한 검토 (d = 640.00 mm)\n\n"
       "      ΦVc = 0.80 x 1/6 x √fck x b x d\n"
       "           = 0.80 x 1/6 x √24 x 400.00 x 640.00 = 167.218 kN\n"
       "           ＜ Vu (= 400.000 kN) , 전단보강 필요.\n"
       "      Av_req/s =  (400.000 - 167.218) / (400 x 640.00 x Φ) = 1.137 mm²/mm\n"
       "      Av_use =  전단철근 없음   ∴ N.G\n"
       "          Vs =  0.000 kN\n"
       "      Vs_Max =  2 x √24 / 3 x  400.0 x  640.0 =  836.092 kN ≥    0.000 kN   ∴ O.K\n"
       "        ΦVn =  0.80 x (209.023 +   0.000)       =  167.218 kN ＜  400.000 kN   ∴ N.G\n"},
      // Beyond s,max the code stays 4 (the spacing rule of the check); no
      // spacing line is printed for stirrups that are not there.
      {"double, a spacing beyond s,max", older_beam_outputs::kDouble, 0, 40, 500, 4,
       "   ＊ 전단에 대한 검토 (d = 52.00 cm)\n\n"
       "      ΦVc = 0.80 x 0.53 x √fck x b x d\n"
       "           = 0.80 x 0.53 x √240 x  30.00 x  52.00 =  10.247 tonf\n"
       "           ＜ Vu (= 40.000 tonf) , 전단보강 필요.\n"
       "      Av_req =  (40.000 - 10.247) x 50.00 / (4000 x 52.00 x Φ) = 8.940 cm²\n"
       "      Av_use =  전단철근 없음   ∴ N.G\n"
       "          Vs =  0.000 tonf\n"
       "      Vs_Max =  2.12 x √240.0 x  30.00 x  52.00 =   51.235 tonf ≥    0.000 tonf   ∴ O.K\n"
       "        ΦVn =  0.80 x ( 12.809 +   0.000)       =   10.247 tonf ＜   40.000 tonf   ∴ N.G\n"},
      {"deep beam that is not deep, SI revised, minimum zone", older_beam_outputs::kDeep, 1, 15, 0, 1,
       "   ＊ 전단에 대한 검토 (d = 640.00 mm)\n\n"
       "      ΦVc = 0.80 x 1/6 x √fck x b x d\n"
       "           = 0.80 x 1/6 x √80 x 200.00 x 640.00 = 152.649 kN\n"
       "      ΦVc/2 ＜ Vu (= 150.000 kN) , 최소 전단철근 보강.\n\n"
       "      Av_min/s =  0.0625 x √80.0 x 200.0 / 400.0  = 0.280 mm²/mm (≥ 0.35b/fy)\n"
       "       Av_use = 전단철근 없음   ∴ 최소 전단철근 부족\n"},
  };
  for (const Case& k : cases) {
    Sample s(k.kind == older_beam_outputs::kDouble ? older_beam_sections::MakeDouble : MakeSingle);
    if (k.kind == older_beam_outputs::kDeep) {
      s.data.m_nTypeMember = DATA_BEAM_2;
      s.data.m_nDesignCode = 1;
      s.data.m_dB = 20;
      s.factor.m_dFck = 800;
    }
    s.data.m_dVu = k.Vu;
    s.data.m_dDiaStirrup = s.data.m_dEaStirrup = 0;
    s.data.m_dCtcStirrup = k.s;
    s.data.m_bCheckSpacingMinShear = 1;
    const older_beam_outputs::Records rec = {&s.data, &s.factor, &s.select, k.nUnit};
    long nCode = 0;
    if (k.kind == older_beam_outputs::kSingle)
      nCode = older_beam_outputs::Make<CSingleBeam>(rec).CheckShearForce();
    else if (k.kind == older_beam_outputs::kDouble)
      nCode = older_beam_outputs::Make<CDoubleBeam>(rec).CheckShearForce();
    else
      nCode = older_beam_outputs::Make<CDeepBeam>(rec).CheckShearForce();
    EXPECT_EQ(nCode, k.nShearCode) << k.what;
    older_beam_outputs::Outputs o;
    older_beam_outputs::PrintSheet(k.kind, rec, o);
    const std::string expected = Cp949ToUtf8(k.shear);
    const size_t n = o.sheet.find(Cp949ToUtf8(std::string("   ＊ 전단에 대한 검토")));
    ASSERT_NE(n, std::string::npos) << k.what << "\n" << o.sheet;
    EXPECT_EQ(o.sheet.substr(n, expected.size()), expected) << k.what << "\n" << o.sheet.substr(n);
    EXPECT_EQ(o.sheet.find("Av_", n + expected.size()), std::string::npos) << k.what;
    const sheet_arithmetic::Report report = sheet_arithmetic::Check(Utf8ToCp949(o.sheet));
    EXPECT_TRUE(report.disagreements.empty() && report.unread.empty()) << k.what << "\n"
                                                                       << sheet_arithmetic::Describe(report);
    // The worksheet holds the same lines.
    for (size_t from = 0, at; (at = expected.find('\n', from)) != std::string::npos; from = at + 1) {
      const std::string line = expected.substr(from, at - from);
      if (!line.empty()) {
        EXPECT_NE(o.sheetCells.find(line), std::string::npos) << k.what << ": " << line;
      }
    }
  }
}

// A section without a moment passes, in the sheet and in the summary.
TEST(SingleBeamSummary, NoMomentPasses) {
  Sample s(MakeSingle);
  s.data.m_dMu = 0;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string text = Summary(beam);
  EXPECT_TRUE(Has(text, "  B =   40.00 cm    H25- 5.0EA                    49.780  O.K       42.764  O.K\n"));
  EXPECT_TRUE(Has(text, "  H =   70.00 cm                                   0.000  0.00      20.000  2.14\n"));
  Sample d(older_beam_sections::MakeDouble);
  d.data.m_dMu = 0;
  CDoubleBeam dbl(&d.data, &d.factor, &d.select, 0, 0, 0);
  CCaptureFile file;
  dbl.SummaryOutDouble(&file);
  EXPECT_TRUE(Has(file.m_text, "43.481  O.K"));
}

// Slot 1 (set 2 of layer 1) goes on the second line with "*"; slot 3 (set
// 2 of layer 2) is listed below with "*", slot 2 without.
TEST(SingleBeamSummary, BarLines) {
  Sample s(MakeSingle);
  s.data.m_dDiaT[1] = 22;
  s.data.m_dEaT[1] = 2;
  s.data.m_dDistT[1] = 6;
  s.data.m_dDiaT[2] = 19;
  s.data.m_dEaT[2] = 3;
  s.data.m_dDistT[2] = 12;
  s.data.m_dDiaT[3] = 16;
  s.data.m_dEaT[3] = 2;
  s.data.m_dDistT[3] = 12;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  const std::string text = Summary(beam);
  EXPECT_TRUE(Has(text, "  H =   70.00 cm    H22- 2.0EA*"));
  EXPECT_TRUE(Has(text, "\n                    H19- 3.0EA\n                    H16- 2.0EA*\n"));
}

// A deep section takes φVn and the shear verdict from a deep-beam check
// of the same records; the printed factor stays the ordinary one.
TEST(SingleBeamSummary, ADeepSectionJudgesShearAsADeepBeam) {
  Sample s(older_beam_sections::MakeDeep);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CDeepBeam deep(&s.data, &s.factor, &s.select, 0, 1, 0);
  const std::string text = Summary(beam);
  EXPECT_TRUE(Has(text, SheetFormat("%8.3f  N.G\n", deep.GetShearVn() * 0.8).GetString()));
  EXPECT_TRUE(Has(text, SheetFormat("150.000  %4.2f\n", beam.GetSafeFactorShear()).GetString()));
}

// A base workbook in a folder of the host's settings: the sketch goes two
// rows before the "→  Req As" entry (entry 3 under the base code), two
// columns right of the sheet, and the later lines move down two rows.
TEST(SingleBeamWorksheet, TheSketchOfTheBaseWorkbook) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "older_beam_base";
  std::filesystem::create_directories(dir);
  {
    CXLControl base;
    ASSERT_TRUE(base.AddSheet("Pic1"));
    ASSERT_TRUE(base.SetActiveSheet("Pic1"));
    CXLPicture pic;
    pic.strName = "단철근보";
    static const char kPng[] =  // a PNG of 2 × 1 pixels
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02"
        "\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04\xFF\x01\x07\x00"
        "\x01\xFF\xE2\x23\x9E\x59\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
    pic.data = std::string(kPng, sizeof kPng - 1);
    base.GetActiveSheet()->AddPicture(pic);
    ASSERT_TRUE(base.SaveXL((dir / "QuindleExcelBase.dll").string().c_str()));
  }
  CWinApp app;
  app.WriteProfileString("Afx Directory", "Fixed Directory", dir.string().c_str());
  Sample s(MakeSingle);
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl;
  const long nNext = beam.MakeOutputXls(&xl, 0, 1, 1);
  const CXLSheet* sheet = xl.GetActiveSheet();
  ASSERT_EQ(sheet->GetPictures().size(), 1u);
  EXPECT_EQ(sheet->GetPictures()[0].nRow, 7);  // 4 table rows, 3 entries of one row each
  EXPECT_EQ(sheet->GetPictures()[0].nCol, 3);
  EXPECT_STREQ(sheet->GetText(9, 1).GetString(), "         →  Req As =  12.045 cm²");
  EXPECT_STREQ(sheet->GetText(2, 2).GetString(), "B (cm)");
  EXPECT_EQ(sheet->At(3, 5).dNumber, 70);  // a number, shown "0.000"
  EXPECT_STREQ(sheet->At(3, 5).format.strNumberFormat.GetString(), "0.000");

  // Without the workbook nothing is inserted and the rows advance the same.
  app.WriteProfileString("Afx Directory", "Fixed Directory", (dir / "missing").string().c_str());
  CSingleBeam again(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl2;
  EXPECT_EQ(again.MakeOutputXls(&xl2, 0, 1, 1), nNext);
  EXPECT_TRUE(xl2.GetActiveSheet()->GetPictures().empty());
  EXPECT_STREQ(xl2.GetActiveSheet()->GetText(9, 1).GetString(), "         →  Req As =  12.045 cm²");
}

// Under the revised code with a tension-controlled section the sketch goes
// before entry 9; a summary worksheet starts at row 0, column 0, and an
// entry ending in "\n\n\n" takes two rows.
TEST(SingleBeamWorksheet, RowsOfTheRevisedCodeAndTheSummary) {
  Sample s(MakeSingle);
  s.data.m_nDesignCode = 1;
  CSingleBeam beam(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl;
  beam.MakeOutputXls(&xl, 0, 0, 0);
  const CXLSheet* sheet = xl.GetActiveSheet();
  EXPECT_STREQ(sheet->GetText(12, 0).GetString(),
               "       Mu / Φ = As x fy  x (d - a/2)           ----------------   (1)");
  EXPECT_STREQ(sheet->GetText(15, 0).GetString(),
               "             a = As x fy  / (0.85 x fck  x b)   ----------------   (2)");
  CSingleBeam summary(&s.data, &s.factor, &s.select, 0, 0, 0);
  CXLControl xl2;
  summary.MakeOutputXlsSummary(&xl2);
  EXPECT_EQ(xl2.GetActiveSheet()->GetText(0, 0).Find("  B =   40.00 cm"), 0);
  EXPECT_EQ(xl2.GetActiveSheet()->GetText(1, 0).Find("  H =   70.00 cm"), 0);
}

// A host without a workbook passes no report object: the worksheet writers
// of the three classes then write nothing and return the row they were
// given, as the corbel and the corner do.
TEST(OlderBeamWorksheet, NoWorkbookWritesNothing) {
  Sample single(MakeSingle), dbl(older_beam_sections::MakeDouble), deep(older_beam_sections::MakeDeep);
  CSingleBeam g1(&single.data, &single.factor, &single.select, 0, 1, 0);
  EXPECT_EQ(g1.MakeOutputXls(NULL, 7, 1, 1), 7);
  EXPECT_EQ(g1.MakeOutputXlsCrack(NULL, 5, 0, 0, 1.08), 5);
  g1.MakeOutputXlsSummary(NULL);
  EXPECT_EQ(g1.m_arrOutput.GetSize(), 0);
  CDoubleBeam d1(&dbl.data, &dbl.factor, &dbl.select, 0, 0, 0);
  d1.MakeOutputXls(NULL, 1);
  d1.MakeOutputXlsSummary(NULL);
  EXPECT_EQ(d1.m_arrOutput.GetSize(), 0);
  CDeepBeam t1(&deep.data, &deep.factor, &deep.select, 0, 0, 0);
  EXPECT_EQ(t1.MakeOutputXls(NULL, 3, 0), 3);
  EXPECT_EQ(t1.m_arrOutput.GetSize(), 0);
  // A refused record likewise.
  CSingleBeam none(NULL, NULL, NULL, 0, 0, 0);
  EXPECT_EQ(none.MakeOutputXls(NULL, 2, 0, 1), 2);
}

}  // namespace
