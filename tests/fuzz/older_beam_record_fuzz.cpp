// A seeded mutation loop over the records of the older beam family:
// sample sections of CSingleBeam, CDoubleBeam and CDeepBeam (kgf and SI,
// both codes, deep or not, Ec and φc left at 0 where no calculation reads
// them) with one to three changes each: a numeric field of the CConcData or
// the CFactor, or a bar slot, set to NaN, ±∞, 0, −1, 10³⁰⁰, 10⁻³⁰⁰, 10⁹, its
// negative, a million times it, a limit of the shared ranges or a value
// just beyond it, or a random value; a code word, a flag, the
// unit word or the crack-width coefficient out of their sets;
// a user bar table with such areas; or a single bit flipped in the stored
// form of the CConcData. Each record runs every output of its
// class, each from a check of its own (calculation sheet, crack sheet,
// summary and their worksheets). A record is either accepted, and then every
// getter and result field is finite and no line or cell shows a NaN or an
// infinity, or refused, and then every verdict fails, every getter is 0,
// the record is as the host gave it and each output carries the reason
// line; an accepted record's crack check, refused for a value only it
// reads, carries its own reason line the same way.
//
// RCDESIGN_OLDER_BEAM_FUZZ_ITERATIONS sets the number of records (default
// 3500, about 12 s in the sanitizer build), RCDESIGN_FUZZ_SEED the seed
// (default 1).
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
#include "samples/older_beams.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/beam/older_beam_outputs.h"

namespace {

using older_beam_outputs::Kind;

typedef double CConcData::*Field;
typedef double (CConcData::*Slots)[10];
typedef double CFactor::*Material;
typedef long CConcData::*Word;

const Field kFields[] = {
    &CConcData::m_dB,         &CConcData::m_dH,       &CConcData::m_dHaunch,        &CConcData::m_dLength,
    &CConcData::m_dMu,        &CConcData::m_dVu,      &CConcData::m_dMomentService, &CConcData::m_dDiaWebH,
    &CConcData::m_dEaWebH,    &CConcData::m_dCtcWebH, &CConcData::m_dDiaStirrup,    &CConcData::m_dEaStirrup,
    &CConcData::m_dCtcStirrup};
const Slots kSlots[] = {&CConcData::m_dDiaT, &CConcData::m_dDistT, &CConcData::m_dEaT,
                        &CConcData::m_dDiaC, &CConcData::m_dDistC, &CConcData::m_dEaC};
const Material kMaterials[] = {&CFactor::m_dFy,  &CFactor::m_dFck, &CFactor::m_dEs, &CFactor::m_dEc,
                               &CFactor::m_dPiF, &CFactor::m_dPiV, &CFactor::m_dPiC};
typedef BOOL CConcData::*Flag;
const Word kWords[] = {&CConcData::m_nDesignCode, &CConcData::m_nTypeMember, &CConcData::m_nTypeCrackEnv,
                       &CConcData::m_bVcCoefHigh};
const Flag kFlags[] = {&CConcData::m_bCheckMinShear, &CConcData::m_bCheckStirrupSpacing,
                       &CConcData::m_bCheckSpacingMinShear};

using older_beam_sections::MakeBeamA;

// The deep sample with compression bars and a second tension layer.
void MakeDeepDouble(CConcData& r) {
  older_beam_sections::MakeDeep(r);
  r.m_dDiaT[2] = 25;
  r.m_dDistT[2] = 16;
  r.m_dEaT[2] = 4;
  r.m_dDiaC[0] = 19;
  r.m_dDistC[0] = 6;
  r.m_dEaC[0] = 3;
}

struct Base {
  void (*make)(CConcData&);
  Kind kind;
  long nUnit, nCode;
  bool bMaterialsRead;  // Ec and φc only where read (the crack check of the sample asks for Ec)
};
const Base kBases[] = {
    {older_beam_sections::MakeSingle, older_beam_outputs::kSingle, 0, 0, true},
    {older_beam_sections::MakeSingle, older_beam_outputs::kSingle, 1, 1, true},
    {MakeBeamA, older_beam_outputs::kSingle, 0, 1, false},
    {older_beam_sections::MakeDouble, older_beam_outputs::kDouble, 0, 0, true},
    {older_beam_sections::MakeDouble, older_beam_outputs::kDouble, 1, 1, false},
    {MakeBeamA, older_beam_outputs::kDouble, 1, 0, false},
    {older_beam_sections::MakeDeep, older_beam_outputs::kDeep, 0, 0, true},
    {older_beam_sections::MakeDeep, older_beam_outputs::kDeep, 1, 1, true},
    {MakeDeepDouble, older_beam_outputs::kDeep, 0, 1, false},
    {older_beam_sections::MakeSingle, older_beam_outputs::kDeep, 1, 0, false},  // not deep
};

// The case under test, as it is built and changed.
struct Case {
  CConcData data;
  CFactor factor;
  CDesignSelect select;
  Kind kind;
  long nUnit;
  double dCoefW = 1.08;
};

// At or just beyond a limit of the shared ranges.
const double kEdges[] = {0.005, 0.01,     0.1, 1,        100, 101,    1000, 1001,
                         1e4,   1.0001e4, 1e5, 1.0001e5, 1e8, 1.01e8, 1e9,  1.01e9};

// The values a number of the records is set to.
const std::vector<fuzz::Special> kValues = fuzz::SpecialValues({
    fuzz::Negated(),
    fuzz::Scaled(1e6),
    fuzz::Fixed(std::numeric_limits<double>::denorm_min()),
    fuzz::ScaledShifted(2, 1),
    fuzz::HalfFloor(),
    fuzz::Pick(kEdges),
    fuzz::Pick(kEdges),
    fuzz::Uniform(-2000, 2000),
});

class CRecordMutator : public fuzz::CDraws {
 public:
  explicit CRecordMutator(std::uint64_t seed) : CDraws(seed) {}

  std::string m_log;  // what the last mutations did, for a failure message

  double Value(double v) {
    const double w = fuzz::SpecialValue(*this, kValues, v);
    m_log += " -> " + std::to_string(w) + ";";
    return w;
  }

  long Word() {
    static const long kWordValues[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 1000000000L, -2147483647L - 1};
    return kWordValues[Below(std::size(kWordValues))];
  }

  void Mutate(Case& c) {
    switch (Below(10)) {
      case 0:
      case 1: {
        const size_t i = Below(std::size(kFields));
        m_log += " field " + std::to_string(i);
        c.data.*kFields[i] = Value(c.data.*kFields[i]);
        break;
      }
      case 2:
      case 3:
      case 4: {
        // Mostly the slots of the first two layers, where the samples have bars.
        const size_t i = Below(std::size(kSlots)), j = Below(3) == 0 ? Below(10) : Below(4);
        m_log += " slots " + std::to_string(i) + "[" + std::to_string(j) + "]";
        double& v = (c.data.*kSlots[i])[j];
        v = Value(v);
        break;
      }
      case 5:
      case 6: {
        const size_t i = Below(std::size(kMaterials));
        m_log += " material " + std::to_string(i);
        c.factor.*kMaterials[i] = Value(c.factor.*kMaterials[i]);
        break;
      }
      case 7: {
        const size_t nWords = std::size(kWords), nFlags = std::size(kFlags);
        const size_t i = Below(nWords + nFlags + 2);
        m_log += " word " + std::to_string(i);
        if (i < nWords)
          c.data.*kWords[i] = Word();
        else if (i < nWords + nFlags)
          c.data.*kFlags[i - nWords] = static_cast<BOOL>(Word());
        else if (i == nWords + nFlags)
          c.nUnit = Word();
        else
          c.dCoefW = Value(c.dCoefW);
        break;
      }
      default: {
        // A user bar table of the sample's diameters, one area changed,
        // perhaps an entry for the diameter 0 of the empty slots.
        m_log += " user table";
        CDPointArray table;
        table.Add(CDPoint(25, 5.067));
        table.Add(CDPoint(22, 3.871));
        table.Add(CDPoint(16, 1.986));
        table.Add(CDPoint(13, 1.267));
        if (Below(4) == 0) table.Add(CDPoint(0, 1));
        const int k = static_cast<int>(Below(static_cast<size_t>(table.GetSize())));
        CDPoint p = table.GetAt(k);
        p.y = Value(p.y);
        CDPointArray changed;
        for (int j = 0; j < table.GetSize(); ++j) changed.Add(j == k ? p : table.GetAt(j));
        c.data.SetDiaArea(changed);
        break;
      }
    }
  }
};

std::string Describe(const Case& c) {
  std::string s = std::string(older_beam_outputs::KindName(c.kind)) + ", unit " + std::to_string(c.nUnit) + ", code " +
                  std::to_string(c.data.m_nDesignCode) + ", kind " + std::to_string(c.data.m_nTypeMember) + "; fields";
  for (size_t i = 0; i < std::size(kFields); ++i) s += " " + std::to_string(c.data.*kFields[i]);
  s += "; materials";
  for (size_t i = 0; i < std::size(kMaterials); ++i) s += " " + std::to_string(c.factor.*kMaterials[i]);
  return s;
}

// What a check may change in the host's record: its stored form (the unit
// word among it) and the labels.
std::string RecordState(CConcData& r) {
  fuzz::Stream s = fuzz::Store(r);
  std::string state(s.begin(), s.end());
  state += r.m_strUnitForce.str() + "|" + r.m_strUnitMoment.str() + "|" + r.m_strUnitLength.str() + "|" +
           r.m_strUnitArea.str() + "|" + r.m_strUnitStress.str();
  return state;
}

template <class Check>
void CheckResults(Case& c, const std::string& where, bool* pAccepted, bool* pCrackAccepted, std::string* pReason,
                  std::string* pCrackReason) {
  const std::string before = RecordState(c.data);
  Check b(&c.data, &c.factor, &c.select, c.nUnit, 1, 0);
  *pAccepted = b.GetRecordCheck().IsAccepted();
  *pReason = Cp949ToUtf8(b.GetRecordCheck().GetSheetLine().str());
  const std::vector<double> results = older_beam_outputs::Results(b);
  if (*pAccepted) {
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_TRUE(std::isfinite(results[i])) << where << ": accepted, result " << i << " = " << results[i] << "\n"
                                             << Describe(c);
  } else {
    ASSERT_FALSE(pReason->empty()) << where;
    for (size_t i = 0; i < results.size(); ++i) ASSERT_EQ(results[i], 0) << where << ": refused, result " << i;
    ASSERT_EQ(b.m_dEc, 0) << where;
    for (long f : older_beam_outputs::Flags(b)) ASSERT_EQ(f, 0) << where;
    ASSERT_NE(b.CheckRebarRate(), 0) << where;
    ASSERT_EQ(b.CSingleBeam::CheckShearForce(), 5) << where;
    ASSERT_EQ(RecordState(c.data), before) << where << ": a refused record was written into";
  }
  b.MakeOutputCrackDesign(NULL, 0, 0, 0, c.dCoefW);
  *pCrackAccepted = b.GetCrackRecordCheck().IsAccepted();
  *pCrackReason = Cp949ToUtf8(b.GetCrackRecordCheck().GetSheetLine().str());
  for (double v : {b.m_dFs, b.m_dFsa, b.m_dW, b.m_dWa, b.m_dSa, b.m_dS, b.m_dSa1, b.m_dSa2})
    ASSERT_TRUE(*pCrackAccepted ? std::isfinite(v) : v == 0) << where << ": crack value " << v;
  if (!*pCrackAccepted) {
    ASSERT_EQ(b.IsOkCrack(), 0) << where;
  }
  if (!*pAccepted) {
    ASSERT_FALSE(*pCrackAccepted) << where;
  }
}

void CheckOneRecord(Case& c, const std::string& where, bool* pAccepted) {
  bool bCrackAccepted = true;
  std::string reason, crackReason;
  if (c.kind == older_beam_outputs::kSingle)
    CheckResults<CSingleBeam>(c, where, pAccepted, &bCrackAccepted, &reason, &crackReason);
  else if (c.kind == older_beam_outputs::kDouble)
    CheckResults<CDoubleBeam>(c, where, pAccepted, &bCrackAccepted, &reason, &crackReason);
  else
    CheckResults<CDeepBeam>(c, where, pAccepted, &bCrackAccepted, &reason, &crackReason);
  if (::testing::Test::HasFatalFailure()) return;

  const std::string before = RecordState(c.data);
  const older_beam_outputs::Records rec{&c.data, &c.factor, &c.select, c.nUnit};
  const older_beam_outputs::Outputs o = older_beam_outputs::Print(c.kind, rec, c.dCoefW);
  // A reason line names a non-finite input as "NaN" or "+∞"; no other text
  // may show one.
  const std::string* const texts[] = {&o.sheet, &o.crack, &o.summary, &o.sheetCells, &o.crackCells, &o.summaryCells};
  for (const std::string* s : texts) {
    std::string rest = older_beam_outputs::Without(older_beam_outputs::Without(*s, reason), crackReason);
    // The summary of a deep section may carry its deep-beam check's reason.
    const size_t at = rest.find(Cp949ToUtf8("※"));
    if (at != std::string::npos && (s == &o.summary || s == &o.summaryCells)) rest.erase(at);
    ASSERT_FALSE(fuzz::HasNonFiniteText(rest)) << where << ":\n" << *s << "\n" << Describe(c);
  }
  for (double v : o.numbers) ASSERT_TRUE(std::isfinite(v)) << where;
  if (!*pAccepted) {
    for (const std::string* s : texts) {
      ASSERT_NE(s->find(reason), std::string::npos) << where << ":\n" << *s;
      ASSERT_EQ(s->find("O.K"), std::string::npos) << where << ":\n" << *s;
    }
    ASSERT_EQ(o.summary, reason + "\n") << where;
    ASSERT_EQ(RecordState(c.data), before) << where << ": a refused record was written into by an output";
  } else if (!bCrackAccepted) {
    for (const std::string* s : {&o.crack, &o.crackCells}) ASSERT_NE(s->find(crackReason), std::string::npos) << where;
  }
}

TEST(FuzzOlderBeamRecord, EveryRecordIsComputedOrRefused) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = fuzz::EnvNumber("RCDESIGN_OLDER_BEAM_FUZZ_ITERATIONS", 3500);
  CRecordMutator m(static_cast<std::uint64_t>(seed));
  long nRefused = 0;
  for (long i = 0; i < iterations; ++i) {
    const size_t nBase = m.Below(std::size(kBases));
    const Base& base = kBases[nBase];
    m.m_log.clear();
    Case c;
    base.make(c.data);
    c.data.m_nDesignCode = base.nCode;
    if (base.bMaterialsRead)
      older_materials::MakeFck240(c.factor);
    else
      older_beam_test::MakeMaterialsWithoutEc(c.factor);
    c.kind = base.kind;
    c.nUnit = base.nUnit;
    if (m.Below(4) == 0) {
      m.m_log += " a bit flip";
      if (!fuzz::FlipStoredBit(c.data, [&m](size_t n) { return m.Below(n); })) continue;
    } else {
      const size_t n = 1 + m.Below(3);
      for (size_t k = 0; k < n; ++k) m.Mutate(c);
    }
    const std::string where = "seed " + std::to_string(seed) + ", iteration " + std::to_string(i) + ", sample " +
                              std::to_string(nBase) + ":" + m.m_log;
    bool bAccepted = true;
    CheckOneRecord(c, where, &bAccepted);
    if (::testing::Test::HasFatalFailure()) return;
    if (!bAccepted) ++nRefused;
  }
  // The loop must reach both sides of the judgement.
  EXPECT_GT(nRefused, 0);
  EXPECT_LT(nRefused, iterations);
}

}  // namespace
