// The judgement of the record by the older beam family: each check judges
// what it reads and nothing else, within the ranges every check shares in
// the older record's stored units, and a refused record gives 0, FALSE and
// its reason everywhere. Beam A of the newer beam's tests on the older
// record: b = 40, H = 70 cm, 4 D25 (20.268 cm²) at 6 cm, d = 64 cm, D13 of
// two legs at 200 mm, fck 240, fy 4000, Es 2,000,000 kgf/cm², φf 0.85,
// φv 0.80, Mu 30 tonf·m, Vu 20 tonf, Ms 20 tonf·m, span 8 m; the CFactor
// keeps Ec and φc at their default 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/beam/older_beam_outputs.h"
#include "util/SheetFormat.h"

namespace {

using older_beam_outputs::kDeep;
using older_beam_outputs::kDouble;
using older_beam_outputs::Kind;
using older_beam_outputs::kSingle;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Records {
  CConcData data;
  CFactor factor;
  CDesignSelect select;
  Records() {
    older_beam_sections::MakeBeamA(data);
    older_beam_test::MakeMaterialsWithoutEc(factor);
  }
};

// The crack check's reason for the CFactor's default Ec.
const char kEcReason[] = "콘크리트 탄성계수 Ec = 0.000 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖";

// Beam A on a span of 3 m (300/64 < 5: deep) with web bars D13 × 2 at ctc.
void MakeDeepWithWebBars(Records& r, double ctc) {
  r.data.m_dLength = 3;
  r.data.m_dDiaWebH = 13;
  r.data.m_dEaWebH = 2;
  r.data.m_dCtcWebH = ctc;
}

// A user bar table of the bars of beam A with one entry in front, which the
// search finds first.
void SetUserTable(Records& r, const CDPoint& first) {
  CDPointArray t;
  t.Add(first);
  t.Add(CDPoint(25, 5.067));
  t.Add(CDPoint(13, 1.267));
  r.data.SetDiaArea(t);
}

// Sheet text as the library gives it (code page 949, as this file's
// literals are), and as the outputs of older_beam_outputs.h give it.
std::string Text(const CString& s) { return s.str(); }
std::string Utf8(const std::string& s) { return Cp949ToUtf8(s); }

// Beam A with the CFactor's default Ec = 0: flexure and shear compute in
// every class. Mn = As·fy·(d − a/2) with a = 81072/(0.85·240·40) = 9.93529
// cm: 81072·(64 − 4.96765)·1e-5 = 47.8587 tonf·m; Vc = 0.53·√240·40·64·1e-3
// = 21.0195, Vs = 2.534·4000·64/20·1e-3 = 32.4352 tonf. Asked for, the
// crack check refuses the missing Ec by name, and with Ec = 250,000 (n = 8)
// gives x = 19.083 cm, fs = 20e5/(20.268·(64 − 6.361)) = 1711.99 kgf/cm²,
// R = 50.917/44.917, A = 2·6·40/4 = 120 cm², W = 1.08·R·fs·∛720·1e-5 =
// 0.1879 mm ≤ Wa = 0.005·(60 − 12.5) = 0.2375 mm.
TEST(OlderBeamRecord, FlexureAndShearWithoutTheModulusOfConcrete) {
  Records a;
  CSingleBeam single(&a.data, &a.factor, &a.select, 0, 0, 0);
  CDoubleBeam dbl(&a.data, &a.factor, &a.select, 0, 0, 0);
  CDeepBeam deep(&a.data, &a.factor, &a.select, 0, 0, 0);
  for (const CSingleBeam* b : {static_cast<const CSingleBeam*>(&single), static_cast<const CSingleBeam*>(&dbl),
                               static_cast<const CSingleBeam*>(&deep)}) {
    ASSERT_TRUE(b->GetRecordCheck().IsAccepted()) << Utf8(Text(b->GetRecordCheck().GetReason()));
    EXPECT_NEAR(b->GetMomentMn(), 47.8587, 1e-4);
    EXPECT_NEAR(b->GetShearVc(), 21.0195, 1e-4);
    EXPECT_NEAR(b->GetShearVs(), 32.4352, 1e-4);
  }
  EXPECT_EQ(single.IsOkMoment(), 1);  // 0.85·47.859 = 40.680 ≥ 30
  EXPECT_NEAR(single.GetSafeFactorMoment(), 0.85 * 47.8587 / 30, 1e-5);
  EXPECT_NEAR(dbl.m_dPiF * (dbl.m_dMn1 + dbl.m_dMn2), 0.85 * 47.8587, 1e-3);  // no compression bars
  EXPECT_EQ(deep.CheckShearForce(), 0);  // not deep (800/64 ≥ 5): the ordinary verdict

  // The crack check, asked: refused with its reason, in the sheet and the
  // worksheet; flexure and shear stay as they were.
  EXPECT_EQ(single.IsOkCrack(), 1);  // not yet asked
  single.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
  EXPECT_FALSE(single.GetCrackRecordCheck().IsAccepted());
  EXPECT_EQ(Text(single.GetCrackRecordCheck().GetReason()), kEcReason);
  EXPECT_EQ(single.IsOkCrack(), 0);
  EXPECT_EQ(single.m_dFs + single.m_dW + single.m_dWa, 0);
  EXPECT_EQ(Text(single.m_arrOutput.GetAt(single.m_arrOutput.GetSize() - 1)),
            Text(single.GetCrackRecordCheck().GetSheetLine()) + "\n\n");
  EXPECT_TRUE(single.GetRecordCheck().IsAccepted());
  EXPECT_NEAR(single.GetMomentMn(), 47.8587, 1e-4);
  CXLControl xl;
  deep.MakeOutputXlsCrack(&xl, 0, 0, 0, 1.08);
  EXPECT_EQ(Text(xl.GetActiveSheet()->GetText(0, 0)), "※ 계산할 수 없는 입력 : " + std::string(kEcReason) + "  ∴ N.G");

  a.factor.m_dEc = 250000;
  CSingleBeam withEc(&a.data, &a.factor, &a.select, 0, 0, 0);
  withEc.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
  EXPECT_TRUE(withEc.GetCrackRecordCheck().IsAccepted());
  EXPECT_NEAR(withEc.m_dFs, 1711.99, 1e-2);
  EXPECT_NEAR(withEc.m_dW, 0.1879, 1e-4);
  EXPECT_DOUBLE_EQ(withEc.m_dWa, 0.2375);
  EXPECT_EQ(withEc.IsOkCrack(), 1);
}

struct ReadCase {
  const char* what;
  std::function<void(Records&)> spoil;
  Kind kind;
  bool bAccepted;          // by the construction
  const char* pszReason;   // of the construction, or with bAccepted of the crack check ("" = it computes)
  const char* pszSummary;  // a reason line the summary carries, or NULL
  double dCoefW = 1.08;    // of the crack width
};

// Each value is judged by the check that reads it: the base calculation
// reads neither the compression bars nor the span nor the web bars, φc only
// under the revised code below the tension-controlled strain limit, and
// only the crack check reads Ec, Ms and the width coefficient.
TEST(OlderBeamRecord, EachCheckJudgesWhatItReads) {
  const ReadCase cases[] = {
      {"Ms of -1: the crack check refuses it",
       [](Records& r) {
         r.factor.m_dEc = 250000;
         r.data.m_dMomentService = -1;
       },
       kSingle, true, "사용 모멘트 Ms = -1.000 tonf.m : 음수일 수 없음", NULL},
      {"Ms of 1e300",
       [](Records& r) {
         r.factor.m_dEc = 250000;
         r.data.m_dMomentService = 1e300;
       },
       kDeep, true, "사용 모멘트 Ms = 1.0e+300 tonf.m : 크기가 1e+09를 넘음", NULL},
      {"compression bars are no matter of the singly reinforced check", [](Records& r) { r.data.m_dDiaC[0] = kNaN; },
       kSingle, true, kEcReason, NULL},
      {"the doubly reinforced check reads them", [](Records& r) { r.data.m_dDiaC[0] = kNaN; }, kDouble, false,
       "압축철근 (1단 1열) 지름 = NaN mm : 유한한 값이 아님", NULL},
      {"compression bars outside the height",
       [](Records& r) {
         r.data.m_dDiaC[0] = 22;
         r.data.m_dEaC[0] = 2;
         r.data.m_dDistC[0] = 70;
       },
       kDeep, false, "압축철근 (1단 1열) 위치 = 70.000 cm : 철근이 단면 밖에 있음", NULL},
      // The span tells the summary whether the section is deep: it fails
      // the shear of the summary alone.
      {"a span that is no number: the singly reinforced summary", [](Records& r) { r.data.m_dLength = kNaN; }, kSingle,
       true, kEcReason, "지간 길이 Ln = NaN m : 유한한 값이 아님"},
      {"a negative span: the doubly reinforced summary", [](Records& r) { r.data.m_dLength = -1; }, kDouble, true,
       kEcReason, "지간 길이 Ln = -1.000 m : 음수일 수 없음"},
      {"the deep beam reads the span", [](Records& r) { r.data.m_dLength = 101; }, kDeep, false,
       "지간 길이 Ln = 101.000 m : 계산할 수 있는 범위(0 ~ 100) 밖", NULL},
      // Ln/d = 800/64 ≥ 5: no deep section, no web bars read; 300/64 < 5.
      {"web bars of a section that is not deep", [](Records& r) { r.data.m_dCtcWebH = kNaN; }, kDeep, true, kEcReason,
       NULL},
      {"web bars of a deep section", [](Records& r) { MakeDeepWithWebBars(r, kNaN); }, kDeep, false,
       "수평 전단철근 간격 = NaN mm : 유한한 값이 아님", NULL},
      {"the summary's deep-beam check reads them", [](Records& r) { MakeDeepWithWebBars(r, 0); }, kSingle, true,
       kEcReason, "수평 전단철근 간격 = 0.000 mm : 0보다 커야 함"},
      // Revised code, beam A: c = 9.93529/0.85 = 11.6886, εt = 0.003·(64 −
      // c)/c = 0.01343 ≥ 0.005: φ = φf, φc not read.
      {"φc of a tension-controlled section", [](Records& r) { r.data.m_nDesignCode = 1; }, kSingle, true, kEcReason,
       NULL},
      // b 30, H 50, 6 D25 at 6: a = 121608/6120 = 19.8706, c = 23.3772,
      // εt = 0.003·(44 − c)/c = 0.00265 < 0.005: φ by φc.
      {"φc in the transition zone",
       [](Records& r) {
         r.data.m_nDesignCode = 1;
         r.data.m_dB = 30;
         r.data.m_dH = 50;
         r.data.m_dEaT[0] = 6;
       },
       kDouble, false, "강도감소계수 Φc = 0.000 : 허용 범위 밖", NULL},
      {"a width coefficient of 0 under the width rule", [](Records& r) { r.factor.m_dEc = 250000; }, kSingle, true,
       "균열폭 계수 = 0.000 : 0보다 커야 함", NULL, 0},
  };
  for (const ReadCase& c : cases) {
    Records r;
    c.spoil(r);
    older_beam_outputs::Records rec{&r.data, &r.factor, &r.select, 0};
    std::unique_ptr<CSingleBeam> b(c.kind == kSingle   ? new CSingleBeam(&r.data, &r.factor, &r.select, 0, 1, 0)
                                   : c.kind == kDouble ? new CDoubleBeam(&r.data, &r.factor, &r.select, 0, 1, 0)
                                                       : new CDeepBeam(&r.data, &r.factor, &r.select, 0, 1, 0));
    EXPECT_EQ(b->GetRecordCheck().IsAccepted() == TRUE, c.bAccepted) << c.what;
    if (!c.bAccepted) {
      EXPECT_EQ(Text(b->GetRecordCheck().GetReason()), c.pszReason) << c.what;
      continue;
    }
    b->MakeOutputCrackDesign(NULL, 0, 0, 0, c.dCoefW);
    EXPECT_EQ(Text(b->GetCrackRecordCheck().GetReason()), c.pszReason) << c.what;
    older_beam_outputs::Outputs o;
    older_beam_outputs::PrintSummary(c.kind, rec, o);
    const std::string line =
        c.pszSummary ? Utf8("※ 계산할 수 없는 입력 : " + std::string(c.pszSummary) + "  ∴ N.G\n") : "";
    if (c.pszSummary) {
      EXPECT_NE(o.summary.find(line), std::string::npos) << c.what << "\n" << o.summary;
      EXPECT_NE(o.summary.find(Utf8("0.000  N.G\n")), std::string::npos) << c.what;  // φVn and its verdict
    } else {
      EXPECT_EQ(o.summary.find(Utf8("※")), std::string::npos) << c.what << "\n" << o.summary;
    }
  }
}

struct RangeCase {
  const char* what;
  std::function<void(Records&)> spoil;
  Kind kind;
  const char* pszReason;
};

// The ranges of every check in the older record's units, each value named
// with its value (beyond 10⁶ and below 10⁻⁶ in exponent form).
TEST(OlderBeamRecord, RangesOfTheValuesRead) {
  const RangeCase cases[] = {
      {"unit word", [](Records&) {}, kSingle, "단위계 = 5 : 알 수 없는 값"},
      {"fck", [](Records& r) { r.factor.m_dFck = 1e-300; }, kSingle,
       "콘크리트 설계강도 fck = 1.0e-300 kgf/cm² : 계산할 수 있는 범위(1 ~ 10000) 밖"},
      {"fy", [](Records& r) { r.factor.m_dFy = 1e9; }, kSingle,
       "철근 항복강도 fy = 1.0e+09 kgf/cm² : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {"Es", [](Records& r) { r.factor.m_dEs = 0; }, kDouble,
       "철근 탄성계수 Es = 0.000 kgf/cm² : 계산할 수 있는 범위(1 ~ 1e+08) 밖"},
      {"φf", [](Records& r) { r.factor.m_dPiF = 0; }, kSingle, "강도감소계수 Φf = 0.000 : 허용 범위 밖"},
      {"φv", [](Records& r) { r.factor.m_dPiV = kInf; }, kDeep, "강도감소계수 Φv = +∞ : 유한한 값이 아님"},
      {"φv below the least factor", [](Records& r) { r.factor.m_dPiV = 1e-300; }, kSingle,
       "강도감소계수 Φv = 1.0e-300 : 계산할 수 있는 범위(0.01 ~ 1) 밖"},
      {"B", [](Records& r) { r.data.m_dB = 1e-300; }, kSingle,
       "보의 폭 B = 1.0e-300 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
      {"H", [](Records& r) { r.data.m_dH = 1e300; }, kDouble,
       "보의 높이 H = 1.0e+300 cm : 계산할 수 있는 범위(0.1 ~ 10000) 밖"},
      {"haunch", [](Records& r) { r.data.m_dHaunch = -1; }, kSingle, "헌치 높이 = -1.000 cm : 음수일 수 없음"},
      {"Mu", [](Records& r) { r.data.m_dMu = -1; }, kDouble, "계수 모멘트 Mu = -1.000 tonf.m : 음수일 수 없음"},
      {"Vu", [](Records& r) { r.data.m_dVu = 1e9 * 2; }, kSingle,
       "계수 전단력 Vu = 2.0e+09 tonf : 크기가 1e+09를 넘음"},
      // The diameter of a set without bars is read too: it is printed, and
      // the crack check takes the larger diameter of the outermost layer.
      {"a diameter of 1e300 mm", [](Records& r) { r.data.m_dDiaT[1] = 1e300; }, kSingle,
       "인장철근 (1단 2열) 지름 = 1.0e+300 mm : 계산할 수 있는 범위(0 ~ 100000) 밖"},
      {"a count of 1e9", [](Records& r) { r.data.m_dEaT[0] = 1e9; }, kDeep,
       "인장철근 (1단 1열) 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
      {"a negative count", [](Records& r) { r.data.m_dEaT[4] = -1; }, kSingle,
       "인장철근 (3단 1열) 개수 = -1.000 : 음수일 수 없음"},
      {"an unknown diameter", [](Records& r) { r.data.m_dDiaT[0] = 24; }, kSingle,
       "인장철근 (1단 1열) 지름 = 24.000 mm : 철근표에 없는 지름"},
      {"bars on the top face", [](Records& r) { r.data.m_dDistT[0] = 70; }, kSingle,
       "인장철근 (1단 1열) 위치 = 70.000 cm : 철근이 단면 밖에 있음"},
      {"an empty slot at no distance", [](Records& r) { r.data.m_dDistT[3] = -kInf; }, kSingle,
       "인장철근 (2단 2열) 위치 = -∞ cm : 유한한 값이 아님"},
      {"no tension bars", [](Records& r) { r.data.m_dEaT[0] = 0; }, kSingle,
       "인장철근 단면적 = 0.000 cm² : 0보다 커야 함"},
      // 3 D13 and 4 D16 one ulp below the top face: each inside, their
      // centroid rounds onto the face itself (d = 0).
      {"a centroid rounded onto the face",
       [](Records& r) {
         const double h = std::nextafter(70.0, 0.0);
         r.data.m_dDiaT[0] = 13;
         r.data.m_dEaT[0] = 3;
         r.data.m_dDistT[0] = h;
         r.data.m_dDiaT[1] = 16;
         r.data.m_dEaT[1] = 4;
         r.data.m_dDistT[1] = h;
       },
       kSingle, "인장철근 도심 = 70.000 cm : 철근이 단면 밖에 있음"},
      {"stirrups at 1e-300 mm", [](Records& r) { r.data.m_dCtcStirrup = 1e-300; }, kSingle,
       "전단철근 간격 = 1.0e-300 mm : 계산할 수 있는 범위(1 ~ 100000) 밖"},
      {"1e9 stirrup legs", [](Records& r) { r.data.m_dEaStirrup = 1e9; }, kDouble,
       "전단철근 개수 = 1.0e+09 : 계산할 수 있는 범위(0 ~ 1000) 밖"},
      // The user bar table: each area of bars placed is finite, above 0 and
      // at most 1000 cm²; under a count of 0 still finite (0 × ∞ is no
      // number).
      {"an infinite stirrup area", [](Records& r) { SetUserTable(r, CDPoint(13, kInf)); }, kSingle,
       "사용자 철근표 지름 13.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {"an infinite area under a count of 0",
       [](Records& r) {
         SetUserTable(r, CDPoint(22, kInf));
         r.data.m_dDiaT[1] = 22;
       },
       kSingle, "사용자 철근표 지름 22.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
      {"an area that is no number for the empty slots' diameter 0",
       [](Records& r) { SetUserTable(r, CDPoint(0, kNaN)); }, kSingle,
       "사용자 철근표 지름 0.000 mm의 단면적 = NaN cm² : 허용 범위(0 초과 1000 이하) 밖"},
  };
  for (const RangeCase& c : cases) {
    Records r;
    c.spoil(r);
    const long nUnit = std::string(c.what) == "unit word" ? 5 : 0;
    std::unique_ptr<CSingleBeam> b(c.kind == kSingle   ? new CSingleBeam(&r.data, &r.factor, &r.select, nUnit, 1, 0)
                                   : c.kind == kDouble ? new CDoubleBeam(&r.data, &r.factor, &r.select, nUnit, 1, 0)
                                                       : new CDeepBeam(&r.data, &r.factor, &r.select, nUnit, 1, 0));
    EXPECT_FALSE(b->GetRecordCheck().IsAccepted()) << c.what;
    EXPECT_EQ(Text(b->GetRecordCheck().GetReason()), c.pszReason) << c.what;
  }
}

// Within the ranges a result overflows only where an input of extreme
// order of magnitude meets a quotient; the record is refused naming that
// input and left as the host gave it.
TEST(OlderBeamRecord, AnOverflowNamesItsInput) {
  {
    // 1e-300 bars of a user table's 1e-10 cm² under the revised code: As =
    // 1e-310, c = As·4000/8160/0.85 = 5.8e-311 and εt = 0.003·(64 − c)/c
    // overflows.
    Records r;
    r.data.m_nDesignCode = 1;
    SetUserTable(r, CDPoint(25, 1e-10));
    r.data.m_dEaT[0] = 1e-300;
    CDeepBeam b(&r.data, &r.factor, &r.select, 1, 1, 0);
    EXPECT_EQ(Text(b.GetRecordCheck().GetReason()),
              "인장철근 (1단 1열) 개수 = 1.0e-300 : 계산 결과가 유한하지 않게 되는 값");
    EXPECT_EQ(r.data.m_nTypeUnit, 0);  // the unit word and labels put back
    EXPECT_TRUE(r.data.m_strUnitForce.IsEmpty());
    for (double v : older_beam_outputs::Results(b)) EXPECT_EQ(v, 0);
  }
  {
    // φMn/Mu for Mu = 5e-324.
    Records r;
    r.data.m_dMu = 5e-324;
    CDoubleBeam b(&r.data, &r.factor, &r.select, 0, 1, 0);
    EXPECT_EQ(Text(b.GetRecordCheck().GetReason()),
              "계수 모멘트 Mu = 4.9e-324 tonf.m : 계산 결과가 유한하지 않게 되는 값");
  }
  {
    // 1e-300 bars: flexure and shear compute (tiny values), the crack
    // check's fs = 20e5/((d − x/3)·As) overflows.
    Records r;
    r.factor.m_dEc = 250000;
    r.data.m_dEaT[0] = 1e-300;
    CSingleBeam b(&r.data, &r.factor, &r.select, 0, 1, 0);
    EXPECT_TRUE(b.GetRecordCheck().IsAccepted());
    b.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
    EXPECT_EQ(Text(b.GetCrackRecordCheck().GetReason()),
              "인장철근 (1단 1열) 개수 = 1.0e-300 : 계산 결과가 유한하지 않게 되는 값");
    EXPECT_EQ(b.IsOkCrack(), 0);
    EXPECT_EQ(b.m_dW, 0);
  }
}

// A refused record answers 0 and FALSE from every getter, result field and
// status flag, its failing codes from the codes, and each of its outputs,
// from a check of its own, is the reason line: fck that is no number, and
// an infinite stirrup area of the user table (which gave a Vn that is no
// number and the summary "0.000 O.K" for shear).
TEST(OlderBeamRecord, ARefusedRecordGivesItsReasonEverywhere) {
  const struct {
    std::function<void(Records&)> spoil;
    const char* pszReason;
  } spoils[] = {
      {[](Records& r) { r.factor.m_dFck = kNaN; }, "콘크리트 설계강도 fck = NaN kgf/cm² : 유한한 값이 아님"},
      {[](Records& r) { SetUserTable(r, CDPoint(13, kInf)); },
       "사용자 철근표 지름 13.000 mm의 단면적 = +∞ cm² : 허용 범위(0 초과 1000 이하) 밖"},
  };
  for (const auto& spoil : spoils) {
    for (Kind kind : {kSingle, kDouble, kDeep}) {
      Records r;
      r.data.m_dLength = 3;  // deep, for the deep beam's own sheet
      spoil.spoil(r);
      older_beam_outputs::Records rec{&r.data, &r.factor, &r.select, 0};
      const std::string line = Utf8("※ 계산할 수 없는 입력 : " + std::string(spoil.pszReason) + "  ∴ N.G");
      const older_beam_outputs::Outputs o = older_beam_outputs::Print(kind, rec, 1.08);
      const char* name = older_beam_outputs::KindName(kind);
      for (const std::string* s : {&o.sheet, &o.crack, &o.summary, &o.sheetCells, &o.crackCells, &o.summaryCells}) {
        EXPECT_NE(s->find(line), std::string::npos) << name << "\n" << *s;
        EXPECT_EQ(s->find("O.K"), std::string::npos) << name << "\n" << *s;
      }
      EXPECT_EQ(o.summary, line + "\n") << name;
      EXPECT_TRUE(r.data.m_strUnitForce.IsEmpty()) << name;  // nothing written into the record
    }
    Records r;
    spoil.spoil(r);
    CDeepBeam deep(&r.data, &r.factor, &r.select, 0, 1, 0);
    for (double v : older_beam_outputs::Results(deep)) EXPECT_EQ(v, 0);
    for (long f : older_beam_outputs::Flags(deep)) EXPECT_EQ(f, 0);
    EXPECT_EQ(deep.CheckShearForce(), 7);
    EXPECT_EQ(deep.CSingleBeam::CheckShearForce(), 5);
    EXPECT_EQ(deep.CheckRebarRate(), 3);
    EXPECT_EQ(deep.CSingleBeam::CheckRebarRate(), 3);
  }
}

// The independent model of the φ rule's need for φc: c = As·fy/(0.85·fck·
// b)/k1 (k1 = 0.85 up to fck 280), εt = 0.003·(dt − c)/c.
bool ReadsPhiC(const CConcData& r, const CFactor& f) {
  if (r.m_nDesignCode == 0) return false;
  double As = 0;
  for (int i = 0; i < 10; ++i) As += r.m_dEaT[i] * (r.m_dDiaT[i] == 19 ? 2.865 : r.m_dDiaT[i] == 25 ? 5.067 : 7.942);
  const double c = As * f.m_dFy / (0.85 * f.m_dFck * r.m_dB) / 0.85;
  const double dt = r.m_dH + r.m_dHaunch / 3 - r.m_dDistT[0];
  return 0.003 * (dt - c) / c < (f.m_dFy < 5000 ? 0.005 : 0.00625);
}

// Realistic records of every class, kgf and SI, both codes, singly and
// doubly reinforced, deep or not, with stirrups or none, each with every
// field the asked calculation does not read at its default (Ec and φc 0,
// no web bars where the section is not deep, no compression bars for the
// singly reinforced check): none is refused, nor its summary's shear, and
// asked for with Ec the crack check computes. (The fuzz loop of the family
// prints every output of such records.) Where the revised code's φ rule reads φc (below
// the tension-controlled limit) the record is refused naming it, and
// computes with it.
TEST(OlderBeamRecord, NoRealisticRecordIsRefused) {
  int nRecords = 0, nPhiC = 0;
  for (Kind kind : {kSingle, kDouble, kDeep}) {
    for (long nUnit : {0L, 1L}) {
      for (long nCode : {0L, 1L}) {
        for (double b : {30.0, 60.0}) {
          for (double H : {50.0, 80.0, 150.0}) {
            for (double dia : {19.0, 32.0}) {
              for (int nBars : {3, 6}) {
                for (double span : {0.0, 4.0, 9.0}) {
                  for (bool bStirrups : {true, false}) {
                    CConcData data;
                    data.m_strTitle = "S";
                    data.m_nTypeMember = kind == kSingle   ? DATA_BEAM_SINGLE
                                         : kind == kDouble ? DATA_BEAM_1
                                                           : DATA_BEAM_2;
                    data.m_nDesignCode = nCode;
                    data.m_dB = b;
                    data.m_dH = H;
                    data.m_dLength = span;
                    data.m_dHaunch = H > 100 ? 30 : 0;
                    data.m_dDiaT[0] = dia;
                    data.m_dEaT[0] = nBars;
                    data.m_dDistT[0] = 6;
                    if (nBars == 6) {  // a second layer
                      data.m_dDiaT[2] = dia;
                      data.m_dEaT[2] = 2;
                      data.m_dDistT[2] = 12;
                    }
                    if (kind != kSingle) {
                      data.m_dDiaC[0] = 22;
                      data.m_dEaC[0] = 2;
                      data.m_dDistC[0] = 5;
                    }
                    const double d = H - 6;
                    data.m_dMu = 0.1 * b * d * d * 1e-3;  // about a third of the strength
                    data.m_dVu = 0.01 * b * d;
                    data.m_dMomentService = 0.7 * data.m_dMu;
                    if (bStirrups) {
                      data.m_dDiaStirrup = 13;
                      data.m_dEaStirrup = 2;
                      data.m_dCtcStirrup = 150;
                      data.m_bCheckMinShear = 1;
                    }
                    if (kind == kDeep && span > 0 && span * 100 / d < 5) {
                      data.m_dDiaWebH = 13;
                      data.m_dEaWebH = 2;
                      data.m_dCtcWebH = 200;
                    }
                    CFactor factor;
                    older_beam_test::MakeMaterialsWithoutEc(factor);
                    CDesignSelect select;
                    const std::string where =
                        std::string(older_beam_outputs::KindName(kind)) + " unit " + std::to_string(nUnit) + " code " +
                        std::to_string(nCode) + " b " + std::to_string(b) + " H " + std::to_string(H) + " D" +
                        std::to_string(dia) + " x" + std::to_string(nBars) + " span " + std::to_string(span);
                    ++nRecords;
                    older_beam_outputs::Records rec{&data, &factor, &select, nUnit};
                    {
                      CDeepBeam probe(&data, &factor, &select, nUnit, 1, 0);
                      if (ReadsPhiC(data, factor)) {
                        ++nPhiC;
                        ASSERT_FALSE(probe.GetRecordCheck().IsAccepted()) << where;
                        ASSERT_EQ(Text(probe.GetRecordCheck().GetReason()), "강도감소계수 Φc = 0.000 : 허용 범위 밖");
                        factor.m_dPiC = 0.70;
                      }
                    }
                    std::unique_ptr<CSingleBeam> check(
                        kind == kSingle   ? new CSingleBeam(&data, &factor, &select, nUnit, 1, 0)
                        : kind == kDouble ? new CDoubleBeam(&data, &factor, &select, nUnit, 1, 0)
                                          : new CDeepBeam(&data, &factor, &select, nUnit, 1, 0));
                    ASSERT_TRUE(check->GetRecordCheck().IsAccepted())
                        << where << ": " << Utf8(Text(check->GetRecordCheck().GetReason()));
                    check->MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
                    ASSERT_EQ(Text(check->GetCrackRecordCheck().GetReason()).find("콘크리트 탄성계수 Ec = 0.000"), 0u)
                        << where;
                    factor.m_dEc = 250000;
                    CSingleBeam withEc(&data, &factor, &select, nUnit, 1, 0);
                    withEc.MakeOutputCrackDesign(NULL, 0, 0, 0, 1.08);
                    ASSERT_TRUE(withEc.GetCrackRecordCheck().IsAccepted())
                        << where << ": " << Utf8(Text(withEc.GetCrackRecordCheck().GetReason()));
                    // The summary judges the span, and a deep section by a
                    // deep-beam check of its own.
                    older_beam_outputs::Outputs o;
                    older_beam_outputs::PrintSummary(kind, rec, o);
                    ASSERT_EQ(o.summary.find(Utf8("※")), std::string::npos) << where << "\n" << o.summary;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(nRecords, 3 * 2 * 2 * 2 * 3 * 2 * 2 * 3 * 2);
  EXPECT_GT(nPhiC, 0);
}

}  // namespace
