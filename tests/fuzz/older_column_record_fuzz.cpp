// A seeded mutation loop over the older record pairs of the older column
// family: CRectColumn, CCirColumn, CLongColumn, CWall and CColumn on the
// older pair. Each record is a valid sample with one numeric field (every
// field of CConcData and CFactor in turn, then at random), and up to two
// more, set to NaN, ±∞, 0, -1, 1e300, 1e-300, 1e9, its negative, twice
// itself or a random value; code words, the unit argument, the rebar-ratio
// mode and counts set out of their sets; user bar tables with bad areas.
// Each record runs the check with all its outputs (sheet, summary, both
// worksheet forms, the points of the diagram; the drawings of the column
// check). It is either accepted, and
// then every getter, point, printed line and cell is finite, or refused,
// and then every verdict fails, every getter is 0 (the shear code 3), no
// output says "O.K", each carries the reason line and the record is as it
// was. A slender column whose magnifier does not apply keeps its facts:
// slender, a finite magnifier of at least 1 and lines that end in N.G.
//
// RCDESIGN_OLDER_FUZZ_ITERATIONS sets the records per older check (default
// 600), RCDESIGN_OLDER_COLUMN_FUZZ_ITERATIONS those of CColumn on the older
// pair (default: each field of each sample once), RCDESIGN_FUZZ_SEED the
// seed (default 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "FuzzDriver.h"
#include "RecordFuzz.h"
#include "column/CirColumn.h"
#include "column/Column.h"
#include "column/LongColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "drawing/DrawPM.h"
#include "drawing/DrawSection.h"
#include "platform/draw/Plandor.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"
#include "samples/older_columns.h"
#include "tests/column/sheet_test_util.h"
#include "tests/drawing/drawing_test_util.h"

namespace {

using column_sheet_test::CCaptureFile;

typedef double CConcData::*Field;
typedef double (CConcData::*Slots)[10];
typedef double CFactor::*FactorField;
typedef long CConcData::*Word;
typedef BOOL CConcData::*Flag;

const Field kFields[] = {
    &CConcData::m_dB,          &CConcData::m_dH,           &CConcData::m_dHaunch,     &CConcData::m_dLength,
    &CConcData::m_dOuterDepth, &CConcData::m_dMu,          &CConcData::m_dVu,         &CConcData::m_dPu,
    &CConcData::m_dM1,         &CConcData::m_dM2,          &CConcData::m_dDiaStirrup, &CConcData::m_dEaStirrup,
    &CConcData::m_dCtcStirrup, &CConcData::m_dLu,          &CConcData::m_dK,          &CConcData::m_dBetaD,
    &CConcData::m_dDelta0,     &CConcData::m_dMomentService, &CConcData::m_dShearService, &CConcData::m_dDiaWebH,
    &CConcData::m_dEaWebH,     &CConcData::m_dCtcWebH,     &CConcData::m_dDiaTie,     &CConcData::m_dEaTie,
    &CConcData::m_dLayerTie,   &CConcData::m_dSpare1,      &CConcData::m_dSpare2,
};
const Slots kSlots[] = {&CConcData::m_dDiaT, &CConcData::m_dDistT, &CConcData::m_dEaT,
                        &CConcData::m_dDiaC, &CConcData::m_dDistC, &CConcData::m_dEaC};
const FactorField kFactorFields[] = {&CFactor::m_dFy,  &CFactor::m_dFck, &CFactor::m_dPiF, &CFactor::m_dPiC,
                                     &CFactor::m_dPiV, &CFactor::m_dEs,  &CFactor::m_dEc,  &CFactor::m_dSpare3};
const Word kWords[] = {&CConcData::m_nTypeMember, &CConcData::m_nDesignCode};
const Flag kFlags[] = {&CConcData::m_bSpiral, &CConcData::m_bBraced, &CConcData::m_bCmOne, &CConcData::m_bCheckMinShear,
                       &CConcData::m_bCheckStirrupSpacing};

// The numeric fields in one list, so that iteration k mutates field k.
const size_t kFieldCount = std::size(kFields) + 10 * std::size(kSlots) + std::size(kFactorFields);

// One older record pair with the arguments of its check.
struct Sample {
  CConcData r;
  CFactor f;
  long nUnit = UNIT_KGF;
  long nRhoMode = 0;
};

// The values a number of the record pair is set to.
const std::vector<fuzz::Special> kValues = fuzz::SpecialValues({
    fuzz::Negated(),
    fuzz::Scaled(2),
    fuzz::Shifted(1),
    fuzz::Uniform(-2000, 2000),
});

class CSampleMutator : public fuzz::CDraws {
 public:
  explicit CSampleMutator(std::uint64_t seed) : CDraws(seed) {}

  std::string m_log;

  double Value(double v) {
    const double w = fuzz::SpecialValue(*this, kValues, v);
    m_log += " -> " + std::to_string(w) + ";";
    return w;
  }

  // Field k of the list (k below kFieldCount).
  void MutateField(Sample& s, size_t k) {
    m_log += " field " + std::to_string(k);
    if (k < std::size(kFields)) {
      s.r.*kFields[k] = Value(s.r.*kFields[k]);
      return;
    }
    k -= std::size(kFields);
    if (k < 10 * std::size(kSlots)) {
      double& v = (s.r.*kSlots[k / 10])[k % 10];
      v = Value(v);
      return;
    }
    k -= 10 * std::size(kSlots);
    s.f.*kFactorFields[k] = Value(s.f.*kFactorFields[k]);
  }

  // Any change: a field, a code word or argument, a bar table.
  void Mutate(Sample& s) {
    static const long kWordValues[] = {-1, 0, 1, 2, 3, 4, 5, 6, 8, 99, 1000000000L, -2147483647L - 1};
    switch (Below(6)) {
      case 0:
      case 1:
      case 2:
        MutateField(s, Below(kFieldCount));
        break;
      case 3: {
        const size_t i = Below(std::size(kWords) + std::size(kFlags));
        m_log += " word " + std::to_string(i);
        const long v = kWordValues[Below(std::size(kWordValues))];
        if (i < std::size(kWords))
          s.r.*kWords[i] = v;
        else
          s.r.*kFlags[i - std::size(kWords)] = static_cast<BOOL>(v);
        break;
      }
      case 4:
        m_log += " argument";
        if (Below(2) == 0)
          s.nUnit = kWordValues[Below(std::size(kWordValues))];
        else
          s.nRhoMode = kWordValues[Below(std::size(kWordValues))];
        break;
      default: {
        // A user table that holds the first diameter of a slot.
        m_log += " table";
        CDPointArray table;
        const double dia = Below(2) == 0 ? s.r.m_dDiaT[Below(3)] : s.r.m_dDiaC[Below(3)];
        table.Add(CDPoint(dia, Value(3.871)));
        if (Below(2) == 0) table.Add(CDPoint(s.r.m_dDiaStirrup, 1.267));
        s.r.SetDiaArea(table);
        break;
      }
    }
  }
};

// What one check made of a record.
struct Outcome {
  BOOL bAccepted = TRUE;
  std::string sheetLine;
  std::vector<double> getters;  // every getter and point
  std::vector<double> cells;    // number cells
  std::vector<std::string> outputs;
  // Verdicts: codes and flags that pass (1, the shear codes 4, 6, 7).
  std::vector<std::string> passing;
  // CLongColumn: computed, but the magnifier does not apply.
  BOOL bFacts = FALSE;
};

std::string CellsText(const CXLControl& xl, std::vector<double>& numbers) {
  std::string text;
  for (int i = 0; i < xl.GetSheetCount(); ++i) {
    for (const auto& kv : xl.GetSheet(i)->GetCells()) {
      if (kv.second.IsText()) text += kv.second.strText.str() + "\n";
      if (kv.second.IsNumber()) numbers.push_back(kv.second.dNumber);
    }
  }
  return text;
}

// The sheet, the summary as a file and as cells, and the worksheet of an
// older column or wall, each from a fresh check (the buffers append).
template <class Check, class Make>
void OlderOutputs(Make make, void (Check::*sheet)(CStdioFile*), void (Check::*summary)(CStdioFile*), Outcome& o) {
  {
    Check c = make();
    CCaptureFile file;
    (c.*sheet)(&file);
    o.outputs.push_back(file.m_text);
  }
  {
    Check c = make();
    CCaptureFile file;
    (c.*summary)(&file);
    o.outputs.push_back(file.m_text);
  }
  {
    Check c = make();
    CXLControl xl;
    c.MakeOutputXls(&xl, 0, 0);
    o.outputs.push_back(CellsText(xl, o.cells));
  }
  {
    Check c = make();
    CXLControl xl;
    c.MakeOutputXlsSummary(&xl);
    o.outputs.push_back(CellsText(xl, o.cells));
  }
}

void AddPoints(const CDPoint* pts, std::vector<double>& v) {
  for (int k = 0; k < 50; ++k) {
    v.push_back(pts[k].x);
    v.push_back(pts[k].y);
  }
}

Outcome RunRect(Sample& s) {
  Outcome o;
  CRectColumn c(&s.r, &s.f, s.nRhoMode, s.nUnit);
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  CDPoint pts[50];
  c.GetPointPM(pts);
  o.getters = {c.GetValuePb(),      c.GetValueMb(),     c.GetValue_eb(),   c.GetValue_eDist(),
               c.GetValuePmin(),    c.GetValueAeff(),   c.GetVakueDeltaS(), c.GetAreaRebarUsed(),
               c.GetRebarRate(),    c.GetValuePiPn(),   c.GetValuePiMn(),  c.GetPiValue(s.r.m_dPu),
               c.GetPiValue(0.001)};
  if (o.bAccepted) AddPoints(pts, o.getters);
  if (c.GetRebarRateCheck() == 1) o.passing.push_back("GetRebarRateCheck");
  OlderOutputs<CRectColumn>([&] { return CRectColumn(&s.r, &s.f, s.nRhoMode, s.nUnit); }, &CRectColumn::MakeOutputPost,
                            &CRectColumn::SummaryOutPost, o);
  if (!o.bAccepted) {
    for (int k = 0; k < 50; ++k)
      if (pts[k].x != -1 || pts[k].y != -1) o.passing.push_back("GetPointPM");
  }
  return o;
}

Outcome RunCir(Sample& s) {
  Outcome o;
  CCirColumn c(&s.r, &s.f, s.nRhoMode, s.nUnit);
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  CDPoint pts[50];
  c.GetPointPM(pts);
  o.getters = {c.GetValuePb(),   c.GetValueMb(),   c.GetValue_eb(),   c.GetValue_eDist(),       c.GetValuePmin(),
               c.GetValueAeff(), c.GetVakueDeltaS(), c.GetRebarRate(), c.GetValuePn(),           c.GetValuePiPn(),
               c.GetValuePiMn(), c.GetPiValue(s.r.m_dPu), c.GetPiValue(0.001)};
  if (o.bAccepted) AddPoints(pts, o.getters);
  if (c.GetRebarRateCheck() == 1) o.passing.push_back("GetRebarRateCheck");
  OlderOutputs<CCirColumn>([&] { return CCirColumn(&s.r, &s.f, s.nRhoMode, s.nUnit); },
                           &CCirColumn::MakeOutputColumn, &CCirColumn::SummaryOutColumn, o);
  if (!o.bAccepted) {
    for (int k = 0; k < 50; ++k)
      if (pts[k].x != -1 || pts[k].y != -1) o.passing.push_back("GetPointPM");
  }
  return o;
}

Outcome RunWall(Sample& s) {
  Outcome o;
  CWall c(&s.r, &s.f, s.nUnit);
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  o.getters = {c.GetRebarRate(),  c.GetValuePiPn(),   c.GetValuePiMn(),   c.GetValue_eDist(),  c.GetValue_eb(),
               c.GetValuePiVc(),  c.GetValuePiVn(),   c.GetShearVs(),     c.GetShearVsMax(),   c.GetShearsMax(),
               c.GetShearMinAv(), c.GetShearAvReq(),  c.GetShearAvUse(),  c.GetSafeFactorShear()};
  if (c.GetRebarRateCheck() == 1) o.passing.push_back("GetRebarRateCheck");
  const long nShear = c.GetCheckShearForce();
  if (!o.bAccepted && nShear != 3) o.passing.push_back("GetCheckShearForce");
  OlderOutputs<CWall>([&] { return CWall(&s.r, &s.f, s.nUnit); }, &CWall::MakeOutputWall, &CWall::SummaryOutWall, o);
  return o;
}

Outcome RunLong(Sample& s) {
  Outcome o;
  CLongColumn c(&s.r, &s.f);
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  o.bFacts = !o.bAccepted && c.IsLongColumn() == 1;
  o.getters = {static_cast<double>(c.IsLongColumn()), c.GetDeltaS(), c.GetDistPyunSim()};
  CStringArray arr;
  c.MakeOutput(&arr);
  std::string text;
  for (int i = 0; i < arr.GetSize(); ++i) text += arr.GetAt(i).str();
  o.outputs.push_back(text);
  // A record without slenderness data writes nothing, refused or not.
  if (!(s.r.m_dLu != 0 && s.r.m_dK != 0)) o.outputs.clear();
  return o;
}

Outcome RunColumn(Sample& s) {
  Outcome o;
  CColumn c(&s.r, &s.f, TRUE, s.nRhoMode, -1);
  c.CalculateAll(TRUE);
  o.bAccepted = c.GetRecordCheck().IsAccepted();
  o.sheetLine = c.GetRecordCheck().GetSheetLine().str();
  o.getters = {c.GetPiPn(),          c.GetPiMn(),           c.GetMaxPn(),        c.GetValue_Pb(),
               c.GetValue_Mb(),      c.GetValue_eb(),       c.GetValue_eDist(),  c.GetValuePmin(),
               c.GetValuePmax(),     c.GetSafeFactorAxial(), c.GetSafeFactorShear(), c.GetRebarUsedRate(),
               c.GetAreaColumn(),    c.GetPiVn(),           c.GetAvReq(),        c.GetAvUse()};
  for (int i = 0; i < c.m_arrPointPM.GetSize(); ++i) {
    o.getters.push_back(c.m_arrPointPM.GetAt(i).x);
    o.getters.push_back(c.m_arrPointPM.GetAt(i).y);
  }
  if (c.IsOkAxial()) o.passing.push_back("IsOkAxial");
  if (c.IsOK_RebarRate()) o.passing.push_back("IsOK_RebarRate");
  const long nShear = c.GetCheckShearForce();
  if (!o.bAccepted && (nShear == 4 || nShear == 6 || nShear == 7)) o.passing.push_back("GetCheckShearForce");
  CCaptureFile file;
  c.MakeOutputText(&file);
  o.outputs.push_back(file.m_text);
  CXLControl xl;
  c.MakeOutputExcel(&xl, 1, 1);
  o.outputs.push_back(CellsText(xl, o.cells));
  CXLControl xl2;
  CXLFormatText text(&xl2);
  c.MakeOutputExcel(&text, 1, TRUE);
  o.outputs.push_back(CellsText(xl2, o.cells));
  CStringArray lines;
  c.MakeCheckOutput(&lines);
  std::string summary;
  for (int i = 0; i < lines.GetSize(); ++i) summary += lines.GetAt(i).str() + "\n";
  o.outputs.push_back(summary);
  // The drawings: the diagram, the section sketch and the check text. Their
  // numbers are all finite (a 0 in the getters, a NaN where one is not).
  CPlandor drawing;
  CDrawPM pm(nullptr, 0);
  pm.DrawPM(&drawing, &c, TRUE, TRUE);
  CDrawSection ds;
  ds.DrawColumnSection(&drawing, &c);
  ds.DrawColumnAxis(&drawing, &c);
  ds.DrawColumnRebar(&drawing, &c);
  ds.TextInfoDesignCheck(&drawing, &c, CDPoint(0, 0));
  o.getters.push_back(drawing_test::AllFinite(drawing) ? 0 : std::nan(""));
  std::string texts;
  for (const std::string& t : drawing_test::Texts(drawing)) texts += t + "\n";
  o.outputs.push_back(texts);
  return o;
}

// The host's record as a stored stream, its unit word and labels.
std::string RecordState(CConcData& r) {
  const fuzz::Stream s = fuzz::Store(r);
  return std::string(s.begin(), s.end()) + "|" + r.m_strUnitForce.str() + "|" + r.m_strUnitLength.str();
}

void CheckOutcome(const Outcome& o, const std::string& before, CConcData& r, BOOL bRecordKept,
                  const std::string& where) {
  const std::string line = o.sheetLine;
  for (const std::string& out : o.outputs) {
    std::string text = out;
    for (size_t at; !line.empty() && (at = text.find(line)) != std::string::npos;) text.erase(at, line.size());
    ASSERT_FALSE(fuzz::HasNonFiniteText(Cp949ToUtf8(text))) << where << ":\n" << Cp949ToUtf8(out);
  }
  for (double v : o.cells) ASSERT_TRUE(std::isfinite(v)) << where;
  if (o.bAccepted || o.bFacts) {
    for (size_t i = 0; i < o.getters.size(); ++i)
      ASSERT_TRUE(std::isfinite(o.getters[i])) << where << ": getter " << i << " = " << o.getters[i];
    if (o.bFacts) {
      ASSERT_GE(o.getters[1], 1.0) << where;
      for (const std::string& out : o.outputs) {
        ASSERT_TRUE(out.find("N.G") != std::string::npos || out.find("無效") != std::string::npos)
            << where << ":\n" << Cp949ToUtf8(out);
        ASSERT_EQ(out.find(line), std::string::npos) << where;
      }
    }
    return;
  }
  ASSERT_FALSE(line.empty()) << where;
  for (size_t i = 0; i < o.getters.size(); ++i)
    ASSERT_EQ(o.getters[i], 0) << where << ": refused (" << Cp949ToUtf8(line) << "), getter " << i;
  for (const std::string& p : o.passing) ADD_FAILURE() << where << ": refused, " << p << " passes";
  for (const std::string& out : o.outputs) {
    ASSERT_NE(out.find(line), std::string::npos) << where << ":\n" << Cp949ToUtf8(out);
    ASSERT_EQ(out.find("O.K"), std::string::npos) << where << ":\n" << Cp949ToUtf8(out);
  }
  if (bRecordKept) {
    ASSERT_EQ(RecordState(r), before) << where << ": a refused record was written into";
  }
}

struct Base {
  const char* name;
  void (*make)(Sample&);
};

void RectSI(Sample& s) {
  older_column_sections::MakeRectColumn(s.r);
  older_materials::MakeFck240(s.f);
  s.nUnit = UNIT_SI;
  s.r.m_nDesignCode = DESIGN_CODE_REVISED;
  s.nRhoMode = 1;
}
void RectSlender(Sample& s) {
  older_column_sections::MakeSlenderRectColumn(s.r);
  older_materials::MakeFck240(s.f);
}
void Circle(Sample& s) {
  older_column_sections::MakeCirColumn(s.r);
  older_materials::MakeFck240(s.f);
  s.nUnit = UNIT_SI;
  s.r.m_nDesignCode = DESIGN_CODE_REVISED;
  s.nRhoMode = 2;
}
void CircleSlender(Sample& s) {
  older_column_sections::MakeCirColumn(s.r);
  older_materials::MakeFck240(s.f);
  s.r.m_dH = 40;
  s.r.m_dDistT[0] = 6;
  older_column_sections::SetBracedSlenderness(s.r, 5);
}
void Unbraced(Sample& s) {
  RectSlender(s);
  s.r.m_bBraced = FALSE;
  s.r.m_dVu = 10;
  s.r.m_dDelta0 = 0.48;
}
void Wall(Sample& s) {
  older_column_sections::MakeWall(s.r);
  older_materials::MakeFck240(s.f);
  s.r.m_bCheckMinShear = TRUE;
  s.r.m_nDesignCode = DESIGN_CODE_REVISED;
}
void WallSI(Sample& s) {
  older_column_sections::MakeWall(s.r);
  older_materials::MakeFck240(s.f);
  s.nUnit = UNIT_SI;
  s.r.m_dHaunch = 15;
  s.r.m_dDiaT[1] = 13;
  s.r.m_dDistT[1] = 6;
  s.r.m_dEaT[1] = 5;
}
void RectPlain(Sample& s) {
  older_column_sections::MakeRectColumn(s.r);
  older_materials::MakeFck240(s.f);
}

const Base kRectBases[] = {{"rectangle", RectPlain}, {"rectangle SI", RectSI}, {"rectangle slender", RectSlender}};
const Base kCirBases[] = {{"circle SI", Circle}, {"circle slender", CircleSlender}};
const Base kLongBases[] = {{"braced", RectSlender}, {"unbraced", Unbraced}, {"circle slender", CircleSlender}};
const Base kWallBases[] = {{"wall", Wall}, {"wall SI", WallSI}};
const Base kColumnBases[] = {{"rectangle", RectPlain}, {"circle", Circle}, {"wall", Wall}};

// fallback 0: every field of every sample once.
template <size_t N>
void RunLoop(const char* what, const Base (&bases)[N], Outcome (*run)(Sample&), const char* env, long fallback,
             BOOL bRecordKept) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = fuzz::EnvNumber(env, fallback > 0 ? fallback : static_cast<long>(kFieldCount * N));
  const bool bTrace = fuzz::EnvNumber("RCDESIGN_FUZZ_TRACE", 0) != 0;
  CSampleMutator m(static_cast<std::uint64_t>(seed) * 7919 + N);
  long nRefused = 0;
  for (long i = 0; i < iterations; ++i) {
    const size_t nBase = static_cast<size_t>(i) % N;
    Sample s;
    bases[nBase].make(s);
    m.m_log.clear();
    // Every field of every sample in turn, then one to three changes.
    const long nRound = i / static_cast<long>(N);
    if (nRound < static_cast<long>(kFieldCount)) {
      m.MutateField(s, static_cast<size_t>(nRound));
    } else {
      const size_t n = 1 + m.Below(3);
      for (size_t k = 0; k < n; ++k) m.Mutate(s);
    }
    if (m.Below(4) == 0) m.Mutate(s);
    const std::string where = std::string(what) + ", seed " + std::to_string(seed) + ", iteration " +
                              std::to_string(i) + ", " + bases[nBase].name + ":" + m.m_log;
    if (bTrace) std::fprintf(stderr, "%s\n", where.c_str());
    const std::string before = RecordState(s.r);
    const Outcome o = run(s);
    CheckOutcome(o, before, s.r, bRecordKept, where);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
    nRefused += !o.bAccepted;
  }
  // The loop must reach both sides of the judgement.
  EXPECT_GT(nRefused, 0) << what;
  EXPECT_LT(nRefused, iterations) << what;
}

TEST(FuzzOlderColumnRecord, RectangularColumn) {
  RunLoop("CRectColumn", kRectBases, RunRect, "RCDESIGN_OLDER_FUZZ_ITERATIONS", 600, TRUE);
}
TEST(FuzzOlderColumnRecord, CircularColumn) {
  RunLoop("CCirColumn", kCirBases, RunCir, "RCDESIGN_OLDER_FUZZ_ITERATIONS", 600, TRUE);
}
TEST(FuzzOlderColumnRecord, SlenderColumn) {
  RunLoop("CLongColumn", kLongBases, RunLong, "RCDESIGN_OLDER_FUZZ_ITERATIONS", 600, TRUE);
}
TEST(FuzzOlderColumnRecord, Wall) {
  RunLoop("CWall", kWallBases, RunWall, "RCDESIGN_OLDER_FUZZ_ITERATIONS", 600, TRUE);
}
TEST(FuzzOlderColumnRecord, ColumnCheckOnTheOlderPair) {
  RunLoop("CColumn", kColumnBases, RunColumn, "RCDESIGN_OLDER_COLUMN_FUZZ_ITERATIONS", 0, TRUE);
}

}  // namespace
