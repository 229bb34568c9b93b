// A seeded mutation loop over the records of the rectangular beam check:
// the beam sections of the tests (samples/beams.h) and the older
// record pairs of the demo, with one to three fields set to NaN, ±∞, 0, −1,
// 1e300, 1e−300, 1e9, their negative, a multiple or a random value, code
// words, flags and counts out of their sets, and user bar tables with one
// entry spoilt. Each record runs the whole check and every output: the
// design, deep-beam and crack sheets, their worksheet forms (cells and
// flowing text), the summary and the section drawing with its check text as
// SVG. Every record is either accepted, and then every getter and result is
// finite and no line, cell or drawing shows a number that is not, or
// refused, and then every verdict fails, every getter is 0, every status
// flag FALSE, the host's record is as it was and every output carries the
// reason line.
//
// RCDESIGN_RECT_BEAM_FUZZ_ITERATIONS sets the number of records (default
// 2000), RCDESIGN_FUZZ_SEED the seed (default 1), RCDESIGN_FUZZ_TRACE=1
// names each record on stderr before it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzDriver.h"
#include "RecordFuzz.h"
#include "beam/RectBeam.h"
#include "drawing/DrawSection.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/draw/Plandor.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"
#include "samples/beams.h"
#include "samples/older_beams.h"
#include "tests/beam/rect_beam_results.h"
#include "tests/drawing/drawing_test_util.h"
#include "tests/support/CaptureFile.h"

namespace {

// --- the newer record -------------------------------------------------------

typedef double CConcBasic::*Field;
typedef double (CConcBasic::*Row)[3];
typedef long CConcBasic::*Word;
typedef BOOL CConcBasic::*Flag;

// What the check reads, and a few fields it does not.
const Field kFields[] = {
    &CConcBasic::m_dFy,         &CConcBasic::m_dFck,       &CConcBasic::m_dEs,
    &CConcBasic::m_dEc,         &CConcBasic::m_dPiC,       &CConcBasic::m_dPiF,
    &CConcBasic::m_dPiV,        &CConcBasic::m_dB,         &CConcBasic::m_dH,
    &CConcBasic::m_dHaunch,     &CConcBasic::m_dLength,    &CConcBasic::m_dHollowB,
    &CConcBasic::m_dMu,         &CConcBasic::m_dVu,        &CConcBasic::m_dMomentService,
    &CConcBasic::m_dDiaStirrup, &CConcBasic::m_dEaStirrup, &CConcBasic::m_dCtcStirrup,
    &CConcBasic::m_dDiaWebH,    &CConcBasic::m_dEaWebH,    &CConcBasic::m_dCtcWebH,
    &CConcBasic::m_dR,          &CConcBasic::m_dPu,        &CConcBasic::m_dHollowH,
};

const Row kRows[] = {
    &CConcBasic::m_dDiaT1,  &CConcBasic::m_dDistT1, &CConcBasic::m_dEaT1,   &CConcBasic::m_dDiaT2,
    &CConcBasic::m_dDistT2, &CConcBasic::m_dEaT2,   &CConcBasic::m_dDiaC1,  &CConcBasic::m_dDistC1,
    &CConcBasic::m_dEaC1,   &CConcBasic::m_dDiaC2,  &CConcBasic::m_dDistC2, &CConcBasic::m_dEaC2,
};

const Word kWords[] = {&CConcBasic::m_nDesignCode, &CConcBasic::m_nTypeUnit, &CConcBasic::m_nTypeMember,
                       &CConcBasic::m_nTypeCrackEnv};

const Flag kFlags[] = {&CConcBasic::m_bCheckCrack,          &CConcBasic::m_bCheckMinShear,
                       &CConcBasic::m_bCheckStirrupSpacing, &CConcBasic::m_bCheckSpacingMinShear,
                       &CConcBasic::m_bCheckRebarRate,      &CConcBasic::m_bVcCoefHigh};

// The samples; those without a service moment or Ec get them, so that the
// crack check runs on every one.
void MakeSinglyKind0(CConcBasic& r) {
  beam_sections::MakeSingly(r);
  r.m_nTypeMember = MEMBER_BEAM_SINGLE;
  r.m_nTypeCrackEnv = CRACK_ENV_DEICING;
}
void MakeDoubleYieldCrack(CConcBasic& r) {
  beam_sections::MakeDoubleYield(r);
  r.m_dMomentService = 25;
  r.m_dEc = 250000;
}
void MakeDoubleElasticSI(CConcBasic& r) {
  beam_sections::MakeDoubleElastic(r);
  r.m_nTypeUnit = UNIT_SI;
  r.m_dMomentService = 18;
  r.m_dEc = 250000;
}
void MakeDeepHaunched(CConcBasic& r) {
  beam_sections::MakeDeep(r);
  r.m_dHaunch = 300;
  r.m_dMomentService = 40;
  r.m_dEc = 260000;
}

void (*const kBases[])(CConcBasic&) = {
    beam_sections::MakeSingly,
    beam_sections::MakeSinglySI,
    beam_sections::MakeDoubleYield,
    beam_sections::MakeDoubleElastic,
    beam_sections::MakeDeep,
    beam_sections::MakeDeepRevisedSI,
    beam_sections::MakeCrackSpacingSI,
    MakeSinglyKind0,
    MakeDoubleYieldCrack,
    MakeDoubleElasticSI,
    MakeDeepHaunched,
};

// --- the older record -------------------------------------------------------

typedef double CConcData::*DataField;
typedef double (CConcData::*DataSlots)[10];
typedef double CFactor::*FactorField;

const DataField kDataFields[] = {
    &CConcData::m_dB,         &CConcData::m_dH,          &CConcData::m_dHaunch,        &CConcData::m_dLength,
    &CConcData::m_dMu,        &CConcData::m_dVu,         &CConcData::m_dMomentService, &CConcData::m_dDiaStirrup,
    &CConcData::m_dEaStirrup, &CConcData::m_dCtcStirrup, &CConcData::m_dDiaWebH,       &CConcData::m_dEaWebH,
    &CConcData::m_dCtcWebH,   &CConcData::m_dOuterDepth,
};
const DataSlots kDataSlots[] = {&CConcData::m_dDiaT, &CConcData::m_dDistT, &CConcData::m_dEaT,
                                &CConcData::m_dDiaC, &CConcData::m_dDistC, &CConcData::m_dEaC};
const FactorField kFactorFields[] = {&CFactor::m_dFy,  &CFactor::m_dFck, &CFactor::m_dEs, &CFactor::m_dEc,
                                     &CFactor::m_dPiF, &CFactor::m_dPiV, &CFactor::m_dPiC};
void (*const kOlderBases[])(CConcData&) = {older_beam_sections::MakeSingle, older_beam_sections::MakeDouble,
                                           older_beam_sections::MakeDeep};

// The values of the list, or one derived from the field's value.
const std::vector<fuzz::Special> kValues = fuzz::SpecialValues({
    fuzz::Fixed(-1e9),
    fuzz::Fixed(std::numeric_limits<double>::denorm_min()),
    fuzz::Negated(),
    fuzz::Scaled(1e6),
    fuzz::Scaled(2),
    fuzz::HalfFloor(),
    fuzz::Uniform(-2000, 2000),
    fuzz::Uniform(-2000, 2000),
});

class CMutator : public fuzz::CDraws {
 public:
  explicit CMutator(std::uint64_t seed) : CDraws(seed) {}

  // What the mutations of this record did, for the failure message.
  std::string m_log;

  double Value(double v) {
    const double w = fuzz::SpecialValue(*this, kValues, v);
    char buf[64];
    std::snprintf(buf, sizeof buf, " %.17g -> %.17g;", v, w);
    m_log += buf;
    return w;
  }

  long WordValue() {
    static const long kValues[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99, 1000000000, -2147483647L - 1};
    const long w = kValues[Below(std::size(kValues))];
    m_log += " -> " + std::to_string(w) + ";";
    return w;
  }

  void Mutate(CConcBasic& r) {
    switch (Below(12)) {
      case 0:
      case 1:
      case 2: {
        const size_t i = Below(std::size(kFields));
        m_log += " field " + std::to_string(i);
        r.*kFields[i] = Value(r.*kFields[i]);
        break;
      }
      case 3:
      case 4:
      case 5:
      case 6: {
        const size_t i = Below(std::size(kRows)), j = Below(3);
        m_log += " row " + std::to_string(i) + "[" + std::to_string(j) + "]";
        double& v = (r.*kRows[i])[j];
        v = Value(v);
        break;
      }
      case 7: {
        const size_t i = Below(std::size(kWords));
        m_log += " word " + std::to_string(i);
        r.*kWords[i] = WordValue();
        break;
      }
      case 8: {
        const size_t i = Below(std::size(kFlags));
        m_log += " flag " + std::to_string(i);
        r.*kFlags[i] = static_cast<BOOL>(WordValue());
        break;
      }
      default:
        MutateTable(r.m_arrDiaArea);
        break;
    }
  }

  void Mutate(CConcData& d, CFactor& f) {
    switch (Below(10)) {
      case 0:
      case 1:
      case 2: {
        const size_t i = Below(std::size(kDataFields));
        m_log += " data field " + std::to_string(i);
        d.*kDataFields[i] = Value(d.*kDataFields[i]);
        break;
      }
      case 3:
      case 4:
      case 5: {
        const size_t i = Below(std::size(kDataSlots)), j = Below(10);
        m_log += " slot " + std::to_string(i) + "[" + std::to_string(j) + "]";
        double& v = (d.*kDataSlots[i])[j];
        v = Value(v == 0 && Below(2) == 0 ? 25 : v);
        break;
      }
      case 6: {
        const size_t i = Below(std::size(kFactorFields));
        m_log += " factor " + std::to_string(i);
        f.*kFactorFields[i] = Value(f.*kFactorFields[i]);
        break;
      }
      case 7:
        m_log += " older kind";
        d.m_nTypeMember = WordValue();
        break;
      case 8:
        m_log += " older environment";
        d.m_nTypeCrackEnv = WordValue();
        break;
      default: {
        CDPointArray table;
        for (int i = 0; i < d.m_arrDiaArea.GetSize(); ++i) table.Add(d.m_arrDiaArea.GetAt(i));
        MutateTable(table);
        d.SetDiaArea(table);
        break;
      }
    }
  }

 private:
  // A user bar table of the diameters the samples use, one entry spoilt (an
  // area or a diameter), or one more entry.
  void MutateTable(CDPointArray& t) {
    if (t.GetSize() == 0) {
      const CDPoint kBars[] = {{13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067}};
      for (const CDPoint& p : kBars) t.Add(p);
    }
    const int i = static_cast<int>(Below(static_cast<size_t>(t.GetSize())));
    CDPoint p = t.GetAt(i);
    m_log += " table " + std::to_string(i);
    if (Below(3) == 0)
      p.x = Value(p.x);
    else
      p.y = Value(p.y);
    if (Below(4) == 0)
      t.Add(p);
    else
      *t.GetPtr(i) = p;
  }
};

// --- what a host reads and prints -------------------------------------------

std::vector<double> Results(const CRectBeam& c) {
  std::vector<double> v = rect_beam_results::GetterValues(c);
  for (double f : rect_beam_results::ResultFields(c)) v.push_back(f);
  return v;
}

// The printed forms, one line or cell a line, in code page 949.
struct Outputs {
  std::string summary;
  std::vector<std::string> sheets;  // every sheet and worksheet form
  std::vector<double> numbers;      // number cells
  std::string svg;
};

void AddCells(const CXLControl& xl, std::string& text, std::vector<double>& numbers) {
  for (int i = 0; i < xl.GetSheetCount(); ++i) {
    for (const auto& kv : xl.GetSheet(i)->GetCells()) {
      if (kv.second.IsText()) text += kv.second.strText.str() + "\n";
      if (kv.second.IsNumber()) numbers.push_back(kv.second.dNumber);
    }
  }
}

// pDrawn: the record the host draws (the host's own, or the older pair
// converted).
Outputs Print(CRectBeam& b, CConcBasic* pDrawn) {
  Outputs o;
  CStringArray lines;
  b.MakeCheckOutput(&lines);
  for (int i = 0; i < lines.GetSize(); ++i) o.summary += lines.GetAt(i).str() + "\n";
  capture_file::CCaptureFile design, deep, crack;
  b.MakeOutputDesignTextFile(&design, TRUE);
  b.MakeOutputDeepBeamTextFile(&deep);
  b.MakeOutputCrackDesign(&crack, TRUE, TRUE);
  o.sheets = {design.m_text, deep.m_text, crack.m_text};
  {
    CXLControl cells;
    b.MakeOutputDesignExcelFile(&cells, 1, 1, TRUE, TRUE);
    std::string text;
    AddCells(cells, text, o.numbers);
    o.sheets.push_back(text);
  }
  {
    CXLControl xl;
    CXLFormatText flowing(&xl);
    b.MakeOutputDesignExcelFile(&flowing, 1, TRUE, TRUE);
    std::string text;
    AddCells(xl, text, o.numbers);
    o.sheets.push_back(text);
  }
  {
    CXLControl xl;
    CXLFormatText flowing(&xl);
    b.MakeOutputDeepBeamExcelFile(&flowing, 1, 0);
    std::string text;
    AddCells(xl, text, o.numbers);
    o.sheets.push_back(text);
  }
  {
    CXLControl cells;
    b.MakeOutputCrackExcelFile(&cells, 1, 1, TRUE);
    CXLControl xl;
    CXLFormatText flowing(&xl);
    b.MakeOutputCrackExcelFile(&flowing, 1, TRUE);
    std::string text;
    AddCells(cells, text, o.numbers);
    o.sheets.push_back(text);
    text.clear();
    AddCells(xl, text, o.numbers);
    o.sheets.push_back(text);
  }
  // The drawing of the section and its check text.
  CDrawSection ds;
  CPlandor root;
  ds.DrawRectBeamSection(&root, pDrawn);
  ds.DrawRectBeamRebar(&root, pDrawn);
  ds.DimRectBeam(&root, pDrawn);
  ds.TextInfoRectBeam(&root, pDrawn);
  ds.TextInfoRebarDistRectBeam(&root, pDrawn);
  ds.TextInfoDesignCheck(&root, pDrawn, CDPoint(0, -500));
  EXPECT_TRUE(drawing_test::AllFinite(root));
  o.svg = root.GetSvg();
  return o;
}

std::string Without(std::string text, const std::string& part) {
  for (size_t at; !part.empty() && (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

// Runs the check and every output on the newer record (pConc) or the older
// pair.
void CheckOneRecord(CConcBasic* pConc, CConcData* pData, CFactor* pFactor, const std::string& where, BOOL& bAccepted) {
  fuzz::Stream before, beforeData, beforeFactor;
  if (pConc) before = fuzz::Store(*pConc);
  if (pData) {
    beforeData = fuzz::Store(*pData);
    beforeFactor = fuzz::Store(*pFactor);
  }
  std::unique_ptr<CRectBeam> p(pConc ? new CRectBeam(pConc, TRUE) : new CRectBeam(pData, pFactor, TRUE));
  CRectBeam& b = *p;
  bAccepted = b.GetRecordCheck().IsAccepted();
  const std::vector<double> results = Results(b);
  const std::string reason = Cp949ToUtf8(b.GetRecordCheck().GetReason().str());
  if (bAccepted) {
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_TRUE(std::isfinite(results[i])) << where << ": accepted, result " << i << " = " << results[i];
  } else {
    ASSERT_FALSE(reason.empty()) << where;
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_EQ(results[i], 0) << where << ": refused (" << reason << "), result " << i;
    ASSERT_EQ(b.IsOkMoment(), 0) << where;
    ASSERT_EQ(b.IsOkShear(), 0) << where;
    ASSERT_EQ(b.IsOkShearForce(), 0) << where;
    ASSERT_EQ(b.IsOKMaxVn(), 0) << where;
    ASSERT_EQ(b.GetCheckRebarRate(), 3) << where;
    ASSERT_EQ(b.GetCheckShearForce(), 5) << where;
    ASSERT_EQ(b.GetCheckShearForceDeepBeam(), 7) << where;
    ASSERT_FALSE(b.IsFoundRebarRequired()) << where;
    ASSERT_FALSE(b.IsToleranceMet_cDist()) << where;
  }

  // The check text of the drawing runs a check of its own on the record
  // drawn: for the older pair, on the record converted as a host would.
  CConcBasic converted;
  if (pData) converted.ConvertConcDataToBasic(pData, pFactor);
  CConcBasic* pDrawn = pConc ? pConc : &converted;
  const std::string drawnLine = CRectBeam(pDrawn, TRUE).GetRecordCheck().GetSheetLine().str();
  const Outputs o = Print(b, pDrawn);
  if (::testing::Test::HasFailure()) {
    ADD_FAILURE() << where << ": a drawing holds a number that is not finite";
    return;
  }
  // The reason line names a value that is not finite as "NaN" or "+∞"; no
  // other text may show one.
  const std::string line = b.GetRecordCheck().GetSheetLine().str();
  for (const std::string& s : o.sheets)
    ASSERT_FALSE(fuzz::HasNonFiniteText(Cp949ToUtf8(Without(s, line)))) << where << ":\n" << Cp949ToUtf8(s);
  ASSERT_FALSE(fuzz::HasNonFiniteText(Cp949ToUtf8(Without(o.summary, line)))) << where << ":\n"
                                                                              << Cp949ToUtf8(o.summary);
  // The font's name holds "Nan".
  ASSERT_FALSE(fuzz::HasNonFiniteText(Without(Without(o.svg, Cp949ToUtf8(drawnLine)), "NanumGothic"))) << where;
  for (double v : o.numbers) ASSERT_TRUE(std::isfinite(v)) << where;
  if (!bAccepted) {
    ASSERT_EQ(o.summary, line + "\n") << where;
    for (const std::string& s : o.sheets)
      ASSERT_NE(s.find(line), std::string::npos) << where << ":\n" << Cp949ToUtf8(s);
  }
  if (!drawnLine.empty()) {
    ASSERT_NE(o.svg.find(Cp949ToUtf8(drawnLine)), std::string::npos) << where;
  }
  if (pConc) {
    ASSERT_EQ(drawnLine, line) << where;
  }
  // The check keeps a private copy: the host's records are as they were.
  if (pConc) {
    ASSERT_EQ(fuzz::Store(*pConc), before) << where;
  }
  if (pData) {
    ASSERT_EQ(fuzz::Store(*pData), beforeData) << where;
    ASSERT_EQ(fuzz::Store(*pFactor), beforeFactor) << where;
  }
}

TEST(FuzzRectBeamRecord, EveryRecordIsComputedOrRefused) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = fuzz::EnvNumber("RCDESIGN_RECT_BEAM_FUZZ_ITERATIONS", 2000);
  const bool bTrace = fuzz::EnvNumber("RCDESIGN_FUZZ_TRACE", 0) != 0;
  CMutator m(static_cast<std::uint64_t>(seed));
  long nRefused = 0, nRun = 0;
  for (long i = 0; i < iterations; ++i) {
    m.m_log.clear();
    const bool bOlder = m.Below(5) == 0;
    const size_t nBase = bOlder ? m.Below(std::size(kOlderBases)) : m.Below(std::size(kBases));
    CConcBasic r;
    CConcData d;
    CFactor f;
    const size_t n = 1 + m.Below(3);
    if (bOlder) {
      kOlderBases[nBase](d);
      older_materials::MakeFck240(f);
      for (size_t k = 0; k < n; ++k) m.Mutate(d, f);
    } else {
      kBases[nBase](r);
      for (size_t k = 0; k < n; ++k) m.Mutate(r);
    }
    const std::string where = "seed " + std::to_string(seed) + ", iteration " + std::to_string(i) + ", " +
                              (bOlder ? "older " : "") + "section " + std::to_string(nBase) + ":" + m.m_log;
    if (bTrace) std::fprintf(stderr, "%s\n", where.c_str());
    BOOL bAccepted = TRUE;
    ++nRun;
    if (bOlder)
      CheckOneRecord(nullptr, &d, &f, where, bAccepted);
    else
      CheckOneRecord(&r, nullptr, nullptr, where, bAccepted);
    if (::testing::Test::HasFailure()) return;
    if (!bAccepted) ++nRefused;
  }
  // The loop must reach both sides of the judgement.
  EXPECT_GT(nRefused, 0);
  EXPECT_LT(nRefused, nRun);
}

}  // namespace
