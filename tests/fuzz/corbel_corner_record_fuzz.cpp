// A seeded mutation loop over corbel and frame-corner records, and a sweep
// of realistic ones.
//
// The loop starts from the sample corbel BR1 (older and newer record, both
// unit systems, with a given moment, more bar layers, a failing bracket) and
// the sample corner K1 (every position, haunched and plain, opening and
// closing, half of the main bars, both unit systems and codes), and sets one
// to three numbers to NaN, ±∞, 0, -1, 1e300, 1e-300, 1e9, their negative,
// huge, tiny, boundary or random values, code words out of their sets and
// user bar tables with such areas, or flips one bit of the stored records.
// Each record runs the whole check with its sheet, both worksheet forms and
// both summaries. Every record is either accepted, and then every getter
// and result is finite, or refused, and then every result is 0, both
// corbel verdicts fail, no output says "O.K", the summary is the reason
// line and every other output carries it. No printed line or cell holds a
// NaN or an infinity, and no check writes into the host's records. A
// mutation of fields the check does not read changes nothing at all.
//
// The sweep builds realistic corbels and corners (materials, sizes, bars,
// forces and codes an engineer uses, every other field at its default) and
// requires each to be accepted; every fiftieth sheet is also recomputed by
// the sheet-arithmetic helper.
//
// RCDESIGN_CORBEL_CORNER_FUZZ_ITERATIONS sets the mutated records per class
// (default 1200), RCDESIGN_CORBEL_CORNER_SWEEP the realistic ones (default
// 4000), RCDESIGN_FUZZ_SEED the seed (default 1).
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
#include "beam/Cobel.h"
#include "beam/Corner.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/text/Cp949.h"
#include "samples/corbel_corner.h"
#include "tests/beam/corbel_corner_test_util.h"
#include "tests/support/SheetArithmetic.h"

namespace {

using corbel_corner_test::CCaptureFile;

// ---------------------------------------------------------------- records

typedef double CConcData::*DataField;
typedef double (CConcData::*DataSlots)[10];
typedef double CFactor::*FactorField;
typedef double CConcBasic::*BasicField;
typedef double (CConcBasic::*BasicRow)[3];

// What the corbel reads of an older record and its material record.
const DataField kCorbelDataFields[] = {&CConcData::m_dB,          &CConcData::m_dH,     &CConcData::m_dLength,
                                       &CConcData::m_dOuterDepth, &CConcData::m_dMu,    &CConcData::m_dVu,
                                       &CConcData::m_dDiaTie,     &CConcData::m_dEaTie, &CConcData::m_dLayerTie};
const DataSlots kCorbelDataSlots[] = {&CConcData::m_dDiaT, &CConcData::m_dDistT, &CConcData::m_dEaT};
const FactorField kCorbelFactorFields[] = {&CFactor::m_dFy, &CFactor::m_dFck, &CFactor::m_dPiV, &CFactor::m_dPiF};
// What it leaves unread there.
const DataField kCorbelDataUnread[] = {
    &CConcData::m_dHaunch,     &CConcData::m_dPu,        &CConcData::m_dMomentService, &CConcData::m_dShearService,
    &CConcData::m_dDiaStirrup, &CConcData::m_dEaStirrup, &CConcData::m_dCtcStirrup,    &CConcData::m_dDiaWebH,
    &CConcData::m_dLu,         &CConcData::m_dK};
const DataSlots kCorbelDataSlotsUnread[] = {&CConcData::m_dDiaC, &CConcData::m_dDistC, &CConcData::m_dEaC};
const FactorField kCorbelFactorUnread[] = {&CFactor::m_dPiC, &CFactor::m_dEs, &CFactor::m_dEc};

// What the corbel reads of a newer record.
const BasicField kCorbelBasicFields[] = {&CConcBasic::m_dB,       &CConcBasic::m_dH,      &CConcBasic::m_dLength,
                                         &CConcBasic::m_dHollowH, &CConcBasic::m_dMu,     &CConcBasic::m_dVu,
                                         &CConcBasic::m_dFck,     &CConcBasic::m_dFy,     &CConcBasic::m_dPiV,
                                         &CConcBasic::m_dPiF,     &CConcBasic::m_dDiaTie, &CConcBasic::m_dEaTie,
                                         &CConcBasic::m_dLayerTie};
const BasicRow kCorbelBasicRows[] = {&CConcBasic::m_dDiaT1, &CConcBasic::m_dDistT1, &CConcBasic::m_dEaT1,
                                     &CConcBasic::m_dDiaT2, &CConcBasic::m_dDistT2, &CConcBasic::m_dEaT2};
const BasicField kCorbelBasicUnread[] = {
    &CConcBasic::m_dEs,         &CConcBasic::m_dEc,        &CConcBasic::m_dPiC, &CConcBasic::m_dHaunch,
    &CConcBasic::m_dChamferH,   &CConcBasic::m_dR,         &CConcBasic::m_dPu,  &CConcBasic::m_dMomentService,
    &CConcBasic::m_dDiaStirrup, &CConcBasic::m_dCtcStirrup};
const BasicRow kCorbelBasicRowsUnread[] = {&CConcBasic::m_dDiaC1, &CConcBasic::m_dDistC1, &CConcBasic::m_dEaC1};

// What the corner reads: the outline, Mo, materials and corner bars; the
// main bars only when half of them count.
const BasicField kCornerFields[] = {&CConcBasic::m_dH,
                                    &CConcBasic::m_dB,
                                    &CConcBasic::m_dChamferH,
                                    &CConcBasic::m_dChamferB,
                                    &CConcBasic::m_dMomentService,
                                    &CConcBasic::m_dFy,
                                    &CConcBasic::m_dFck};
const BasicRow kCornerRows[] = {&CConcBasic::m_dDiaC1, &CConcBasic::m_dEaC1};
const BasicRow kCornerMainRows[] = {&CConcBasic::m_dDiaT1, &CConcBasic::m_dEaT1, &CConcBasic::m_dDiaT2,
                                    &CConcBasic::m_dEaT2};
const BasicField kCornerUnread[] = {&CConcBasic::m_dEs,  &CConcBasic::m_dEc,     &CConcBasic::m_dPiC,
                                    &CConcBasic::m_dPiF, &CConcBasic::m_dPiV,    &CConcBasic::m_dMu,
                                    &CConcBasic::m_dVu,  &CConcBasic::m_dLength, &CConcBasic::m_dHollowH,
                                    &CConcBasic::m_dR,   &CConcBasic::m_dDiaTie, &CConcBasic::m_dCtcStirrup};
const BasicRow kCornerRowsUnread[] = {&CConcBasic::m_dDistC1, &CConcBasic::m_dDistT1, &CConcBasic::m_dDiaC2,
                                      &CConcBasic::m_dEaC2};

// ---------------------------------------------------------------- samples

struct CorbelBase {
  BOOL bNewer;
  long nUnit, nStandard;
  void (*older)(CConcData&, CFactor&);
  void (*newer)(CConcBasic&);
};

void OlderBR1(CConcData& d, CFactor& f) { corbel_corner_sections::MakeCorbel(d, f); }
void OlderMoreLayers(CConcData& d, CFactor& f) {
  corbel_corner_sections::MakeCorbel(d, f);
  d.m_dMu = 25;
  d.m_dDiaT[1] = 22, d.m_dEaT[1] = 2, d.m_dDistT[1] = 5;
  d.m_dDiaT[2] = 19, d.m_dEaT[2] = 3, d.m_dDistT[2] = 12;
  d.m_dDiaT[8] = 25, d.m_dEaT[8] = 2, d.m_dDistT[8] = 15;
}
void OlderNotABracket(CConcData& d, CFactor& f) {
  corbel_corner_sections::MakeCorbel(d, f);
  d.m_dLength = 66;
  d.m_dOuterDepth = 20;
}
void NewerBR1(CConcBasic& r) { corbel_corner_sections::MakeCorbel(r); }
void NewerTwoSets(CConcBasic& r) {
  corbel_corner_sections::MakeCorbel(r);
  r.m_dDiaT2[0] = 22, r.m_dEaT2[0] = 2, r.m_dDistT2[0] = 50;
  r.m_dDiaT1[1] = 19, r.m_dEaT1[1] = 3, r.m_dDistT1[1] = 120;
}

const CorbelBase kCorbelBases[] = {
    {FALSE, UNIT_KGF, 0, OlderBR1, nullptr},        {FALSE, UNIT_SI, 1, OlderBR1, nullptr},
    {FALSE, UNIT_KGF, 1, OlderMoreLayers, nullptr}, {FALSE, UNIT_SI, 0, OlderNotABracket, nullptr},
    {TRUE, UNIT_KGF, 0, nullptr, NewerBR1},         {TRUE, UNIT_SI, 2, nullptr, NewerTwoSets},
};

struct CornerBase {
  long nUnit, nCode, nPos;
  void (*make)(CConcBasic&);
};

void CornerK1(CConcBasic& r) { corbel_corner_sections::MakeCorner(r); }
void CornerHalfMain(CConcBasic& r) {
  corbel_corner_sections::MakeCorner(r);
  corbel_corner_sections::AddHalfMainBars(r);
}
void CornerPlain(CConcBasic& r) {
  corbel_corner_sections::MakeCorner(r);
  r.m_dChamferH = r.m_dChamferB = 0;
  r.m_dEaC1[2] = 2, r.m_dDiaC1[2] = 16;
}
void CornerClosing(CConcBasic& r) {
  CornerHalfMain(r);
  r.m_dMomentService = -20;
}

const CornerBase kCornerBases[] = {
    {UNIT_KGF, DESIGN_CODE_BASE, CORNER_LEFT_TOP, CornerK1},
    {UNIT_SI, DESIGN_CODE_REVISED, CORNER_RIGHT_BOTTOM, CornerHalfMain},
    {UNIT_SI, DESIGN_CODE_BASE, CORNER_RIGHT_TOP, CornerPlain},
    {UNIT_KGF, DESIGN_CODE_REVISED, CORNER_LEFT_BOTTOM, CornerClosing},
};

// ---------------------------------------------------------------- mutation

// At or just beyond a limit of the shared ranges.
const double kEdges[] = {0.1, 1, 1000, 1001, 3000, 1e4, 1.0001e4, 1e5, 1.0001e5, 1e9, 1.01e9};

// The values a number of the records is set to.
const std::vector<fuzz::Special> kValues = fuzz::SpecialValues({
    fuzz::Negated(),
    fuzz::Scaled(1e6),
    fuzz::Fixed(std::numeric_limits<double>::max()),
    fuzz::Fixed(std::numeric_limits<double>::denorm_min()),
    fuzz::Scaled(2),
    fuzz::Shifted(1),
    fuzz::HalfFloor(),
    fuzz::Pick(kEdges),
    fuzz::Uniform(0, 1),
    fuzz::Uniform(-2000, 2000),
    fuzz::Uniform(-2000, 2000),
    fuzz::Uniform(-2000, 2000),
});

class CMutator : public fuzz::CDraws {
 public:
  explicit CMutator(std::uint64_t seed) : CDraws(seed) {}

  template <class T, size_t N>
  const T& Pick(const T (&a)[N]) {
    return a[Below(N)];
  }

  std::string m_log;  // what the last mutations did, for a failure message

  // One number of a record: a field, or one element of a row or of the
  // slots, given by their list and named by its index in the log.
  template <class R, size_t N>
  void Change(R& r, double R::*const (&fields)[N]) {
    const size_t i = Below(N);
    m_log += " field " + std::to_string(i);
    r.*fields[i] = Value(r.*fields[i]);
  }
  template <class R, size_t N, size_t M>
  void Change(R& r, double (R::*const (&rows)[N])[M]) {
    const size_t i = Below(N), j = Below(M);
    m_log += " row " + std::to_string(i) + "[" + std::to_string(j) + "]";
    double& v = (r.*rows[i])[j];
    v = Value(v);
  }

  double Value(double v) {
    const double w = fuzz::SpecialValue(*this, kValues, v);
    char buf[64];
    std::snprintf(buf, sizeof buf, " %g -> %g;", v, w);
    m_log += buf;
    return w;
  }

  long Word() {
    static const long kWords[] = {-1, 0, 1, 2, 3, 4, 7, 8, 9, 1000, -2147483647L - 1};
    return Pick(kWords);
  }

  // A user bar table with the given diameters, each area as given, changed
  // or left out.
  CDPointArray Table(const std::vector<CDPoint>& entries) {
    CDPointArray t;
    for (const CDPoint& e : entries) {
      switch (Below(6)) {
        case 0:
          break;  // left out
        case 1:
        case 2:
          t.Add(CDPoint(e.x, Value(e.y)));
          break;
        default:
          t.Add(e);
          break;
      }
    }
    if (Below(4) == 0) t.Add(CDPoint(Value(16), Value(1.986)));
    // Empty slots look up the diameter 0.
    if (Below(4) == 0) t.Add(CDPoint(0, Value(1)));
    m_log += " table of " + std::to_string(t.GetSize()) + ";";
    return t;
  }

  template <class Record>
  BOOL FlipStoredBit(Record& r) {
    m_log += " a bit flip";
    return fuzz::FlipStoredBit(r, [this](size_t n) { return Below(n); });
  }
};

// ---------------------------------------------------------------- outputs

// The printed forms of one check, as UTF-8 text; number cells apart.
struct Outputs {
  std::string sheet, cells, flowing, summary, summaryFile;
  std::vector<double> numbers;
  std::string All() const { return sheet + cells + flowing + summary + summaryFile; }
};

std::string Utf8Lines(const CStringArray& arr) {
  std::string s;
  for (int i = 0; i < arr.GetSize(); ++i) s += Cp949ToUtf8(arr.GetAt(i).str()) + "\n";
  return s;
}

// Each output from a fresh object, as a host asks for one: the corbel's
// buffer only grows.
template <class Make>
Outputs PrintCorbel(const Make& make) {
  Outputs o;
  {
    std::unique_ptr<CCobel> c(make());
    CCaptureFile file;
    c->MakeOutputCobel(&file, TRUE);
    o.sheet = Cp949ToUtf8(file.m_text);
  }
  {
    std::unique_ptr<CCobel> c(make());
    CXLControl xl;
    c->MakeOutputXls(&xl, 0, 0);
    fuzz::AddCells(xl, o.cells, o.numbers);
  }
  {
    std::unique_ptr<CCobel> c(make());
    CXLControl xl;
    CXLFormatText text(&xl);
    c->MakeOutputXls(&text, 0, TRUE);
    fuzz::AddCells(xl, o.flowing, o.numbers);
  }
  std::unique_ptr<CCobel> c(make());
  CStringArray arr;
  arr.Add("earlier");
  c->MakeCheckOutput(&arr);
  o.summary = Utf8Lines(arr);
  CCaptureFile file;
  c->MakeCheckOutput(&file);
  o.summaryFile = Cp949ToUtf8(file.m_text);
  return o;
}

// The corner empties its buffer at each output: one object serves all.
Outputs PrintCorner(CCorner& k) {
  Outputs o;
  CCaptureFile file;
  k.MakeOutputCornerCheck(&file);
  o.sheet = Cp949ToUtf8(file.m_text);
  CXLControl xl;
  k.MakeOutputXls(&xl);
  fuzz::AddCells(xl, o.cells, o.numbers);
  CXLControl xl2;
  CXLFormatText text(&xl2);
  k.MakeOutputXls(&text, 0);
  fuzz::AddCells(xl2, o.flowing, o.numbers);
  CStringArray arr;
  arr.Add("earlier");
  k.MakeCheckOutput(&arr);
  o.summary = Utf8Lines(arr);
  CCaptureFile summary;
  k.MakeCheckOutput(&summary);
  o.summaryFile = Cp949ToUtf8(summary.m_text);
  return o;
}

// Accepted or refused, the outputs agree with the judgement.
void CheckOutputs(const Outputs& o, const CRecordCheck& rc, const std::string& where) {
  const std::string line = Cp949ToUtf8(rc.GetSheetLine().str());
  // The reason names a value that is not finite as "NaN" or "+∞"; no other
  // text may show one.
  for (const std::string* s : {&o.sheet, &o.cells, &o.flowing, &o.summary, &o.summaryFile}) {
    std::string text = *s;
    for (size_t at; !line.empty() && (at = text.find(line)) != std::string::npos;) text.erase(at, line.size());
    ASSERT_FALSE(fuzz::HasNonFiniteText(text)) << where << ":\n" << *s;
  }
  for (double v : o.numbers) ASSERT_TRUE(std::isfinite(v)) << where;
  if (rc.IsAccepted()) return;
  ASSERT_EQ(o.summary, line + "\n") << where;
  ASSERT_EQ(o.summaryFile, line + "\n") << where;
  for (const std::string* s : {&o.sheet, &o.cells, &o.flowing})
    ASSERT_NE(s->find(line), std::string::npos) << where << ":\n" << *s;
  ASSERT_EQ(o.All().find("O.K"), std::string::npos) << where << ": a refused record passes somewhere";
}

// ---------------------------------------------------------------- results

std::vector<double> CorbelResults(const CCobel& c) {
  return {c.GetValueMu(), c.GetValueAsReq(), c.GetValueAsMin(), c.GetValueAsUse(), c.GetValueAhReq(), c.GetValueAhUse(),
          c.m_dFy,        c.m_dFck,          c.m_dK1,           c.m_dPiV,          c.m_dPiF,          c.m_dVu,
          c.m_dNuc,       c.m_dMu,           c.m_dVnMax,        c.m_dAvf,          c.m_dAf,           c.m_dAn,
          c.m_dAsMin,     c.m_dAsReq,        c.m_dAhReq,        c.m_dAsUse,        c.m_dAhUse};
}

std::vector<double> CornerResults(const CCorner& k) {
  std::vector<double> v = {k.m_dFy,    k.m_dFck, k.m_dVca, k.m_dFsa,      k.m_dFta,
                           k.m_dFtMax, k.m_dR,   k.m_dAg,  k.m_dAsCorner, k.m_dAsMain};
  for (int i = 0; i < 3; ++i) v.insert(v.end(), {k.m_dDiaCorner[i], k.m_dEaCorner[i]});
  return v;
}

void CheckCorbelResults(const CCobel& c, const std::string& where) {
  const std::vector<double> v = CorbelResults(c);
  if (c.GetRecordCheck().IsAccepted()) {
    for (size_t i = 0; i < v.size(); ++i) ASSERT_TRUE(std::isfinite(v[i])) << where << ": result " << i << " " << v[i];
    return;
  }
  ASSERT_FALSE(c.GetRecordCheck().GetReason().IsEmpty()) << where;
  for (size_t i = 0; i < v.size(); ++i)
    ASSERT_EQ(v[i], 0) << where << ": refused (" << Cp949ToUtf8(c.GetRecordCheck().GetReason().str()) << "), result "
                       << i;
  ASSERT_EQ(c.IsOkMainRebar(), 0) << where;
  ASSERT_EQ(c.IsOkStirrupRebar(), 0) << where;
}

void CheckCornerResults(const CCorner& k, BOOL bHalfMain, const std::string& where) {
  std::vector<double> v = CornerResults(k);
  if (k.GetRecordCheck().IsAccepted()) {
    if (bHalfMain) {
      for (int i = 0; i < 10; ++i) v.insert(v.end(), {k.m_dDiaMain[i], k.m_dEaMain[i]});
    }
    for (size_t i = 0; i < v.size(); ++i) ASSERT_TRUE(std::isfinite(v[i])) << where << ": result " << i << " " << v[i];
    return;
  }
  ASSERT_FALSE(k.GetRecordCheck().GetReason().IsEmpty()) << where;
  for (int i = 0; i < 10; ++i) v.insert(v.end(), {k.m_dDiaMain[i], k.m_dEaMain[i]});
  for (size_t i = 0; i < v.size(); ++i)
    ASSERT_EQ(v[i], 0) << where << ": refused (" << Cp949ToUtf8(k.GetRecordCheck().GetReason().str()) << "), result "
                       << i;
}

// What a check may not change in the host's records: their stored forms,
// the user bar table and the labels.
template <class Record>
std::string RecordState(Record& r) {
  const fuzz::Stream s = fuzz::Store(r);
  std::string state(s.begin(), s.end());
  for (int i = 0; i < r.m_arrDiaArea.GetSize(); ++i) {
    const CDPoint p = r.m_arrDiaArea.GetAt(i);
    state.append(reinterpret_cast<const char*>(&p.x), sizeof p.x);
    state.append(reinterpret_cast<const char*>(&p.y), sizeof p.y);
  }
  return state + r.m_strUnitForce.str() + "|" + r.m_strUnitLength.str() + "|" + r.m_strUnitArea.str();
}

// What one record gave: the judgement, every result and every output.
struct Outcome {
  BOOL bAccepted = FALSE;
  std::string reason;
  std::vector<double> results;
  Outputs outputs;
};

// The loop of one class. Check::Record is built from one of
// Check::CountBases() samples; each sample as it is must be accepted, and a
// record changed only in fields the check does not read must give exactly
// what its sample gave.
template <class Check>
void RunLoop(const char* pszClass, std::uint64_t nSalt) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = fuzz::EnvNumber("RCDESIGN_CORBEL_CORNER_FUZZ_ITERATIONS", 1200);
  CMutator m(static_cast<std::uint64_t>(seed) * 2 + nSalt);
  std::vector<Outcome> bases;
  for (size_t n = 0; n < Check::CountBases(); ++n) {
    typename Check::Record r;
    Check::Build(r, n);
    Outcome o;
    Check::Run(r, std::string(pszClass) + " base " + std::to_string(n), o);
    ASSERT_TRUE(o.bAccepted) << pszClass << " base " << n << ": " << o.reason;
    bases.push_back(o);
  }
  long nRefused = 0, nRun = 0;
  for (long i = 0; i < iterations; ++i) {
    const size_t nBase = m.Below(Check::CountBases());
    m.m_log.clear();
    typename Check::Record r;
    Check::Build(r, nBase);
    const size_t mode = m.Below(8);
    const BOOL bUnread = mode == 0;
    if (mode == 1) {
      if (!Check::FlipBit(m, r)) continue;
    } else {
      if (bUnread) m.m_log += " unread";
      const size_t n = 1 + m.Below(3);
      for (size_t k = 0; k < n; ++k) Check::Mutate(m, r, bUnread);
    }
    const std::string where = std::string(pszClass) + ": seed " + std::to_string(seed) + ", iteration " +
                              std::to_string(i) + ", base " + std::to_string(nBase) + ":" + m.m_log;
    Outcome o;
    ++nRun;
    Check::Run(r, where, o);
    if (::testing::Test::HasFatalFailure()) return;
    if (!o.bAccepted) ++nRefused;
    if (bUnread) {
      ASSERT_TRUE(o.bAccepted) << where << ": " << o.reason;
      ASSERT_EQ(o.results, bases[nBase].results) << where;
      ASSERT_EQ(o.outputs.All(), bases[nBase].outputs.All()) << where;
    }
  }
  // The loop must reach both sides of the judgement.
  EXPECT_GT(nRefused, 0);
  EXPECT_LT(nRefused, nRun);
}

// ---------------------------------------------------------------- corbel

// One corbel record of either form, built from a base and then changed.
struct CorbelRecord {
  BOOL bNewer = FALSE;
  long nUnit = UNIT_KGF, nStandard = 0;
  CConcData data;
  CFactor factor;
  CConcBasic basic;

  CCobel* Make() { return bNewer ? new CCobel(&basic, nStandard) : new CCobel(&data, &factor, nUnit, nStandard); }
  std::string State() {
    if (bNewer) return RecordState(basic);
    const fuzz::Stream s = fuzz::Store(factor);
    return RecordState(data) + std::string(s.begin(), s.end());
  }
};

void BuildCorbel(CorbelRecord& r, const CorbelBase& b) {
  r.bNewer = b.bNewer;
  r.nUnit = b.nUnit;
  r.nStandard = b.nStandard;
  if (b.bNewer) {
    b.newer(r.basic);
    r.basic.m_nTypeUnit = b.nUnit;
    r.basic.SetStringUnitType();
  } else {
    b.older(r.data, r.factor);
  }
}

// One change of the record; bUnread: only fields the check does not read.
void MutateCorbel(CMutator& m, CorbelRecord& r, BOOL bUnread) {
  if (bUnread) {
    switch (m.Below(4)) {
      case 0:
        if (r.bNewer)
          m.Change(r.basic, kCorbelBasicRowsUnread);
        else
          m.Change(r.data, kCorbelDataSlotsUnread);
        break;
      case 1:
        if (r.bNewer)
          m.Change(r.basic, kCorbelBasicUnread);
        else
          m.Change(r.factor, kCorbelFactorUnread);
        break;
      case 2:
        (r.bNewer ? r.basic.m_nDesignCode : r.data.m_nDesignCode) = m.Word();
        break;
      default:
        if (r.bNewer)
          m.Change(r.basic, kCorbelBasicUnread);
        else
          m.Change(r.data, kCorbelDataUnread);
        break;
    }
    return;
  }
  switch (m.Below(10)) {
    case 0:
      m.m_log += " unit";
      (r.bNewer ? r.basic.m_nTypeUnit : r.nUnit) = m.Word();
      return;
    case 1:
      r.nStandard = m.Word();
      return;
    case 2: {
      const std::vector<CDPoint> entries = {CDPoint(25, 5.067), CDPoint(22, 3.871), CDPoint(19, 2.865),
                                            CDPoint(13, 1.267)};
      if (r.bNewer)
        r.basic.SetDiaArea(m.Table(entries));
      else
        r.data.SetDiaArea(m.Table(entries));
      return;
    }
    default:
      break;
  }
  if (r.bNewer) {
    if (m.Below(2) == 0)
      m.Change(r.basic, kCorbelBasicRows);
    else
      m.Change(r.basic, kCorbelBasicFields);
    return;
  }
  switch (m.Below(3)) {
    case 0:
      m.Change(r.data, kCorbelDataSlots);
      break;
    case 1:
      m.Change(r.factor, kCorbelFactorFields);
      break;
    default:
      m.Change(r.data, kCorbelDataFields);
      break;
  }
}

BOOL FlipCorbelBit(CMutator& m, CorbelRecord& r) {
  if (r.bNewer) return m.FlipStoredBit(r.basic);
  return m.Below(3) == 0 ? m.FlipStoredBit(r.factor) : m.FlipStoredBit(r.data);
}

struct CorbelCheck {
  typedef CorbelRecord Record;
  static size_t CountBases() { return std::size(kCorbelBases); }
  static void Build(Record& r, size_t n) { BuildCorbel(r, kCorbelBases[n]); }
  static void Mutate(CMutator& m, Record& r, BOOL bUnread) { MutateCorbel(m, r, bUnread); }
  static BOOL FlipBit(CMutator& m, Record& r) { return FlipCorbelBit(m, r); }
  // The whole check of one record.
  static void Run(Record& r, const std::string& where, Outcome& o) {
    const std::string before = r.State();
    std::unique_ptr<CCobel> c(r.Make());
    CheckCorbelResults(*c, where);
    if (::testing::Test::HasFatalFailure()) return;
    o.outputs = PrintCorbel([&r] { return r.Make(); });
    CheckOutputs(o.outputs, c->GetRecordCheck(), where);
    EXPECT_EQ(r.State(), before) << where << ": the host's record was written into";
    o.bAccepted = c->GetRecordCheck().IsAccepted();
    o.reason = Cp949ToUtf8(c->GetRecordCheck().GetReason().str());
    o.results = CorbelResults(*c);
  }
};

TEST(FuzzCorbelCornerRecord, EveryCorbelIsComputedOrRefused) { RunLoop<CorbelCheck>("corbel", 1); }

// ---------------------------------------------------------------- corner

void BuildCorner(CConcBasic& r, const CornerBase& b) {
  b.make(r);
  r.m_nTypeUnit = b.nUnit;
  r.m_nDesignCode = b.nCode;
  r.m_nTypeCornerPos = b.nPos;
  r.SetStringUnitType();
}

void MutateCorner(CMutator& m, CConcBasic& r, BOOL bUnread) {
  if (bUnread) {
    switch (m.Below(4)) {
      case 0:
        m.Change(r, kCornerRowsUnread);
        break;
      case 1:
        // The main bars when they do not count, the code outside SI.
        if (!r.m_bCornerHalfMain)
          m.Change(r, kCornerMainRows);
        else if (!r.IsSI())
          r.m_nDesignCode = m.Word();
        break;
      default:
        m.Change(r, kCornerUnread);
        break;
    }
    return;
  }
  switch (m.Below(10)) {
    case 0:
    case 1: {
      // The unit word, the code, the position or the half-main flag.
      long* const words[] = {&r.m_nTypeUnit, &r.m_nDesignCode, &r.m_nTypeCornerPos};
      const size_t i = m.Below(4);
      m.m_log += " word " + std::to_string(i);
      if (i < 3)
        *words[i] = m.Word();
      else
        r.m_bCornerHalfMain = static_cast<BOOL>(m.Word());
      break;
    }
    case 4:
      r.SetDiaArea(m.Table({CDPoint(22, 3.871), CDPoint(19, 2.865), CDPoint(25, 5.067), CDPoint(16, 1.986)}));
      break;
    case 5:
      m.Change(r, kCornerRows);
      break;
    case 6:
      m.Change(r, kCornerMainRows);
      break;
    default:
      m.Change(r, kCornerFields);
      break;
  }
}

struct CornerCheck {
  typedef CConcBasic Record;
  static size_t CountBases() { return std::size(kCornerBases); }
  static void Build(Record& r, size_t n) { BuildCorner(r, kCornerBases[n]); }
  static void Mutate(CMutator& m, Record& r, BOOL bUnread) { MutateCorner(m, r, bUnread); }
  static BOOL FlipBit(CMutator& m, Record& r) { return m.FlipStoredBit(r); }
  static void Run(Record& r, const std::string& where, Outcome& o) {
    const std::string before = RecordState(r);
    CCorner k(&r);
    CheckCornerResults(k, r.m_bCornerHalfMain, where);
    if (::testing::Test::HasFatalFailure()) return;
    o.outputs = PrintCorner(k);
    CheckOutputs(o.outputs, k.GetRecordCheck(), where);
    EXPECT_EQ(RecordState(r), before) << where << ": the host's record was written into";
    o.bAccepted = k.GetRecordCheck().IsAccepted();
    o.reason = Cp949ToUtf8(k.GetRecordCheck().GetReason().str());
    o.results = CornerResults(k);
  }
};

TEST(FuzzCorbelCornerRecord, EveryCornerIsComputedOrRefused) { RunLoop<CornerCheck>("corner", 0); }

// ---------------------------------------------------------------- sweep

// Realistic values an engineer enters, one of each list at random.
const double kFck[] = {180, 210, 240, 270, 300, 350, 400, 500, 600};
const double kFy[] = {3000, 3500, 4000, 5000, 6000};
const double kBars[] = {13, 16, 19, 22, 25, 29, 32, 35};
const double kTies[] = {10, 13, 16, 19};

void ExpectArithmetic(const std::string& text, const std::string& where) {
  const sheet_arithmetic::Report a = sheet_arithmetic::Check(text);
  EXPECT_TRUE(a.disagreements.empty() && a.unread.empty()) << where << "\n" << sheet_arithmetic::Describe(a);
}

// A corbel in cm as the older record holds it; the newer record is the same
// corbel in mm.
void MakeRealisticCorbel(CMutator& m, CConcData& d, CFactor& f) {
  d.m_strTitle = "BR";
  d.m_nTypeMember = DATA_CORBEL;
  d.m_dB = std::round(m.Uniform(20, 150));
  d.m_dH = std::round(m.Uniform(30, 200));
  d.m_dLength = std::round(m.Uniform(0, 1.2 * d.m_dH));
  d.m_dOuterDepth = std::round(m.Uniform(0.3, 1) * d.m_dH);
  d.m_dVu = std::round(m.Uniform(0, 400) * 10) / 10;
  d.m_dMu = m.Below(3) == 0 ? std::round(m.Uniform(0, 150)) : 0;
  const size_t nLayers = 1 + m.Below(3);
  double dist = std::round(m.Uniform(4, 10));
  for (size_t k = 0; k < nLayers; ++k) {
    for (size_t s = 0; s < 1 + m.Below(2); ++s) {
      const size_t i = 2 * k + s;
      d.m_dDiaT[i] = m.Pick(kBars);
      d.m_dEaT[i] = static_cast<double>(2 + m.Below(10));
      d.m_dDistT[i] = dist;
    }
    dist += std::round(m.Uniform(5, 12));
  }
  d.m_dH = std::fmax(d.m_dH, dist + 10);
  d.m_dDiaTie = m.Pick(kTies);
  d.m_dEaTie = static_cast<double>(2 + 2 * m.Below(3));
  d.m_dLayerTie = static_cast<double>(m.Below(8));
  f.m_dFck = m.Pick(kFck);
  f.m_dFy = m.Pick(kFy);
  f.m_dPiV = m.Below(2) ? 0.80 : 0.75;
  f.m_dPiF = m.Below(2) ? 0.85 : 0.90;
}

void ToNewer(const CConcData& d, const CFactor& f, long nUnit, CConcBasic& r) {
  r.m_nTypeUnit = nUnit;
  r.m_strTitle = d.m_strTitle;
  r.m_nTypeMember = MEMBER_CORBEL;
  r.m_dB = d.m_dB * 10;
  r.m_dH = d.m_dH * 10;
  r.m_dLength = d.m_dLength * 10;
  r.m_dHollowH = d.m_dOuterDepth * 10;
  r.m_dVu = d.m_dVu;
  r.m_dMu = d.m_dMu;
  for (int i = 0; i < 3; ++i) {
    r.m_dDiaT1[i] = d.m_dDiaT[2 * i], r.m_dEaT1[i] = d.m_dEaT[2 * i], r.m_dDistT1[i] = d.m_dDistT[2 * i] * 10;
    r.m_dDiaT2[i] = d.m_dDiaT[2 * i + 1], r.m_dEaT2[i] = d.m_dEaT[2 * i + 1];
    r.m_dDistT2[i] = d.m_dDistT[2 * i + 1] * 10;
  }
  r.m_dDiaTie = d.m_dDiaTie, r.m_dEaTie = d.m_dEaTie, r.m_dLayerTie = d.m_dLayerTie;
  r.m_dFck = f.m_dFck, r.m_dFy = f.m_dFy, r.m_dPiV = f.m_dPiV, r.m_dPiF = f.m_dPiF;
  r.SetStringUnitType();
}

void MakeRealisticCorner(CMutator& m, CConcBasic& r) {
  r.m_strTitle = "K";
  r.m_nTypeMember = MEMBER_CORNER;
  r.m_nTypeUnit = static_cast<long>(m.Below(2));
  r.m_nDesignCode = static_cast<long>(m.Below(2));
  r.m_nTypeCornerPos = static_cast<long>(m.Below(4));
  r.m_dH = std::round(m.Uniform(300, 3000) / 10) * 10;
  r.m_dB = std::round(m.Uniform(300, 3000) / 10) * 10;
  if (m.Below(3)) {
    r.m_dChamferH = std::round(m.Uniform(100, 1000) / 10) * 10;
    r.m_dChamferB = m.Below(5) ? std::round(m.Uniform(100, 1000) / 10) * 10 : 0;
  }
  r.m_dMomentService = std::round(m.Uniform(-300, 300) * 10) / 10;
  r.m_dFck = m.Pick(kFck);
  r.m_dFy = m.Pick(kFy);
  for (size_t i = 0; i < 1 + m.Below(3); ++i) {
    r.m_dDiaC1[i] = m.Pick(kBars);
    r.m_dEaC1[i] = static_cast<double>(2 + m.Below(12));
  }
  if (m.Below(2)) {
    r.m_bCornerHalfMain = TRUE;
    for (size_t i = 0; i < 1 + m.Below(3); ++i) {
      r.m_dDiaT1[i] = m.Pick(kBars);
      r.m_dEaT1[i] = static_cast<double>(2 + m.Below(12));
      if (m.Below(2)) r.m_dDiaT2[i] = m.Pick(kBars), r.m_dEaT2[i] = static_cast<double>(1 + m.Below(6));
    }
  }
  r.SetStringUnitType();
}

TEST(FuzzCorbelCornerRecord, RealisticRecordsAreAccepted) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long count = fuzz::EnvNumber("RCDESIGN_CORBEL_CORNER_SWEEP", 4000);
  CMutator m(static_cast<std::uint64_t>(seed) + 77);
  for (long i = 0; i < count; ++i) {
    const std::string where = "sweep: seed " + std::to_string(seed) + ", record " + std::to_string(i);
    const BOOL bPrint = i % 50 == 0;
    CConcData d;
    CFactor f;
    MakeRealisticCorbel(m, d, f);
    const long nUnit = static_cast<long>(m.Below(2)), nStandard = static_cast<long>(m.Below(2));
    CConcBasic b;
    ToNewer(d, f, nUnit, b);
    CCobel older(&d, &f, nUnit, nStandard), newer(&b, nStandard);
    for (const CCobel* c : {&older, &newer}) {
      ASSERT_TRUE(c->GetRecordCheck().IsAccepted())
          << where << " (corbel): " << Cp949ToUtf8(c->GetRecordCheck().GetReason().str());
      CheckCorbelResults(*c, where);
    }
    if (bPrint) {
      CCaptureFile file;
      older.MakeOutputCobel(&file, TRUE);
      older.MakeCheckOutput(&file);
      ExpectArithmetic(file.m_text, where + " (corbel)");
    }

    CConcBasic r;
    MakeRealisticCorner(m, r);
    CCorner k(&r);
    ASSERT_TRUE(k.GetRecordCheck().IsAccepted())
        << where << " (corner): " << Cp949ToUtf8(k.GetRecordCheck().GetReason().str());
    CheckCornerResults(k, r.m_bCornerHalfMain, where);
    if (bPrint) {
      CCaptureFile file;
      k.MakeOutputCornerCheck(&file);
      k.MakeCheckOutput(&file);
      ExpectArithmetic(file.m_text, where + " (corner)");
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
