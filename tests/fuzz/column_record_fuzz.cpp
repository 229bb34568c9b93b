// A seeded mutation loop over column and wall records: valid sections with
// one to three fields set to NaN, ±∞, 0, their negative, huge, tiny or a
// random value, code words and the load-case index set out of their sets,
// and single bit flips of the stored record. Each mutated record runs the
// whole check (CalculateAll with the diagram, the calculation sheet, both
// worksheet forms, the slender-column worksheet and the check summary).
// Every record is either accepted, and then every getter, result, diagram
// point and bar is finite, or refused, and then every verdict fails, every
// getter is 0, the record is as it was and each output is the reason line.
// No printed line or cell holds a NaN or an infinity.
//
// RCDESIGN_COLUMN_FUZZ_ITERATIONS sets the number of records (default 2500),
// RCDESIGN_FUZZ_SEED the seed (default 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "FuzzDriver.h"
#include "RecordFuzz.h"
#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "platform/afx/StdioFile.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"
#include "samples/columns.h"
#include "tests/column/column_results.h"
#include "tests/column/sheet_test_util.h"

namespace {

typedef double CConcBasic::*Field;
typedef double (CConcBasic::*Row)[3];
typedef double CColumnForce::*ForceField;
typedef double (CColumnForce::*ForcePair)[2];

const Field kFields[] = {
    &CConcBasic::m_dFy,
    &CConcBasic::m_dFck,
    &CConcBasic::m_dEs,
    &CConcBasic::m_dEc,
    &CConcBasic::m_dPiC,
    &CConcBasic::m_dPiF,
    &CConcBasic::m_dPiV,
    &CConcBasic::m_dB,
    &CConcBasic::m_dH,
    &CConcBasic::m_dR,
    &CConcBasic::m_dChamferH,
    &CConcBasic::m_dChamferB,
    &CConcBasic::m_dHollowB,
    &CConcBasic::m_dHollowH,
    &CConcBasic::m_dHollowR,
    &CConcBasic::m_dHollowChamferH,
    &CConcBasic::m_dHollowChamferB,
    &CConcBasic::m_dHaunch,
    &CConcBasic::m_dMux,
    &CConcBasic::m_dMuy,
    &CConcBasic::m_dPu,
    &CConcBasic::m_dVu,
    &CConcBasic::m_dDiaStirrup,
    &CConcBasic::m_dEaStirrup,
    &CConcBasic::m_dCtcStirrup,
    &CConcBasic::m_dLu,
    &CConcBasic::m_dLc,
    &CConcBasic::m_dKBraced,
    &CConcBasic::m_dKSway,
    &CConcBasic::m_dInertiaBeam,
    &CConcBasic::m_dInertiaFooting,
    &CConcBasic::m_dColumnCount,
    &CConcBasic::m_dSpanBeam,
};

const Row kRows[] = {
    &CConcBasic::m_dDiaT1,       &CConcBasic::m_dDistT1,     &CConcBasic::m_dEaT1,   &CConcBasic::m_dEaOuterSide,
    &CConcBasic::m_dEaOuterArc,  &CConcBasic::m_dDiaC1,      &CConcBasic::m_dDistC1, &CConcBasic::m_dEaC1,
    &CConcBasic::m_dEaInnerSide, &CConcBasic::m_dEaInnerArc, &CConcBasic::m_dDiaT2,  &CConcBasic::m_dDistT2,
    &CConcBasic::m_dEaT2,        &CConcBasic::m_dDiaC2,      &CConcBasic::m_dDistC2, &CConcBasic::m_dEaC2,
};

const ForcePair kForcePairs[] = {
    &CColumnForce::m_dM1ns,     &CColumnForce::m_dM1s,         &CColumnForce::m_dM2ns,
    &CColumnForce::m_dM2s,      &CColumnForce::m_dBetaDBraced, &CColumnForce::m_dBetaDSway,
    &CColumnForce::m_dVuStorey, &CColumnForce::m_dDeltaStorey, &CColumnForce::m_dMuUser,
};

typedef long CConcBasic::*Word;
const Word kWords[] = {&CConcBasic::m_nDesignCode,        &CConcBasic::m_nTypeUnit, &CConcBasic::m_nTypeMember,
                       &CConcBasic::m_nTypeRebarCentroid, &CConcBasic::m_nTypeSway, &CConcBasic::m_nTypeDeltaS};

// The slender rectangle of the sheet tests with the psi factors' inputs,
// the sway inputs and a second load case.
void MakeSlender(CConcBasic& r) {
  CColumnForce* f = column_sheet_test::MakeSlender(r);
  r.m_dInertiaBeam = 0.01;
  r.m_dInertiaFooting = 0.02;
  r.m_dColumnCount = 3;
  r.m_dSpanBeam = 8;
  f->m_dM2ns[1] = 8;
  f->m_dVuStorey[0] = 50;
  f->m_dDeltaStorey[0] = 0.01;
  CColumnForce* g = new CColumnForce;
  *g = *f;
  g->m_dPu = 250;
  g->m_dM2s[0] = 5;
  r.m_arrColumnForce.Add(g);
}

void MakeSlenderSway(CConcBasic& r) {
  MakeSlender(r);
  r.m_nTypeSway = SWAY_UNBRACED;
  r.m_nTypeUnit = UNIT_SI;
  r.SetStringUnitType();
}

void MakeWallSI(CConcBasic& r) {
  column_sections::MakeWall(r);
  r.m_nTypeUnit = UNIT_SI;
  r.m_dHaunch = 150;
  r.SetStringUnitType();
}

struct Base {
  void (*make)(CConcBasic&);
  long nForceIndex;
};
const Base kBases[] = {
    {column_sections::MakeRectangle, -1},
    {column_sections::MakeCircle, -1},
    {column_sections::MakeHollowRounded, -1},
    {column_sections::MakeChamfered, -1},
    {column_sections::MakeWall, -1},
    {MakeWallSI, -1},
    {MakeSlender, 0},
    {MakeSlenderSway, 1},
};

// The values a number of the record is set to.
const std::vector<fuzz::Special> kValues = {
    fuzz::Fixed(std::nan("")),
    fuzz::Fixed(std::numeric_limits<double>::infinity()),
    fuzz::Fixed(-std::numeric_limits<double>::infinity()),
    fuzz::Fixed(0),
    fuzz::Negated(),
    fuzz::Scaled(1e6),
    fuzz::Fixed(1e300),
    fuzz::Fixed(std::numeric_limits<double>::max()),
    fuzz::Fixed(1e-300),
    fuzz::Fixed(std::numeric_limits<double>::denorm_min()),
    fuzz::Scaled(2),
    fuzz::Shifted(1),
    fuzz::HalfFloor(),
    fuzz::Uniform(-2000, 2000),
};

class CRecordMutator : public fuzz::CDraws {
 public:
  explicit CRecordMutator(std::uint64_t seed) : CDraws(seed) {}

  // What the last mutations did, for the failure message.
  std::string m_log;

  double Value(double v) {
    const double w = fuzz::SpecialValue(*this, kValues, v);
    m_log += " -> " + std::to_string(w) + ";";
    return w;
  }

  long Word() {
    static const long kWordValues[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000, -2147483647L - 1};
    return kWordValues[Below(std::size(kWordValues))];
  }

  // One change of the record, or of the index of the load case.
  void Mutate(CConcBasic& r, long& nForceIndex, long& nRhoMode) {
    switch (Below(10)) {
      case 0:
      case 1: {
        const size_t i = Below(std::size(kFields));
        m_log += " field " + std::to_string(i);
        const Field f = kFields[i];
        r.*f = Value(r.*f);
        break;
      }
      case 2:
      case 3:
      case 4: {
        const size_t i = Below(std::size(kRows)), j = Below(3);
        m_log += " row " + std::to_string(i) + "[" + std::to_string(j) + "]";
        double(&row)[3] = r.*kRows[i];
        double& v = row[j];
        v = Value(v);
        break;
      }
      case 5: {
        if (r.m_arrColumnForce.GetSize() == 0) {
          r.m_dPu = Value(r.m_dPu);
          break;
        }
        CColumnForce* f = r.m_arrColumnForce.GetAt(static_cast<int>(Below(r.m_arrColumnForce.GetSize())));
        if (Below(4) == 0) {
          f->m_dPu = Value(f->m_dPu);
        } else {
          const size_t i = Below(std::size(kForcePairs)), j = Below(2);
          m_log += " force pair " + std::to_string(i) + "[" + std::to_string(j) + "]";
          double(&pair)[2] = f->*kForcePairs[i];
          double& v = pair[j];
          v = Value(v);
          if (Below(3) == 0) f->m_bUserMoment[Below(2)] = TRUE;
        }
        break;
      }
      case 6:
        if (Below(5) == 0)
          r.m_bSlenderness = !r.m_bSlenderness;
        else
          r.*kWords[Below(std::size(kWords))] = Word();
        break;
      case 7:
        if (Below(2) == 0)
          nForceIndex = Word();
        else
          nRhoMode = Word();
        break;
      case 8: {
        CDPointArray table;
        table.Add(CDPoint(r.m_dDiaT1[0], Value(5)));
        r.SetDiaArea(table);
        break;
      }
      default:
        r.m_arrPointLoad.Add(CDPoint(Value(10), Value(100)));
        break;
    }
  }

  // A single bit flip of the stored record, loaded back into r; FALSE when
  // the damaged stream does not load (r then stays as it was).
  BOOL FlipStoredBit(CConcBasic& r) {
    return fuzz::FlipStoredBit(r, [this](size_t n) { return Below(n); });
  }
};

// The record's words and non-zero values, for a failure message.
std::string Describe(const CConcBasic& r) {
  std::string s = "kind " + std::to_string(r.m_nTypeMember) + ", unit " + std::to_string(r.m_nTypeUnit) + ", code " +
                  std::to_string(r.m_nDesignCode) + ", slender " + std::to_string(r.m_bSlenderness) + "; fields";
  for (size_t i = 0; i < std::size(kFields); ++i) {
    if (r.*kFields[i] != 0) s += " " + std::to_string(i) + "=" + std::to_string(r.*kFields[i]);
  }
  s += "; rows";
  for (size_t i = 0; i < std::size(kRows); ++i) {
    for (int j = 0; j < 3; ++j) {
      if ((r.*kRows[i])[j] != 0)
        s += " " + std::to_string(i) + "[" + std::to_string(j) + "]=" + std::to_string((r.*kRows[i])[j]);
    }
  }
  return s;
}

// Every getter and result field that a host reads, in one list.
std::vector<double> Results(CColumn& c) {
  std::vector<double> v = {c.GetAngleAxisNeutral(),
                           c.GetValue_I33(TRUE),
                           c.GetValue_I33(FALSE),
                           c.GetValue_I22(TRUE),
                           c.GetValue_I22(FALSE),
                           c.GetAreaColumn(),
                           c.GetValue_SectionHeight(),
                           c.GetAreaRebarUsed(TRUE, -1),
                           c.GetAreaRebarUsed(FALSE, -1),
                           c.GetDistRebarTension(),
                           c.GetDistRebarCompression(),
                           c.GetValue_PI_C(c.m_dcDist),
                           c.GetValue_Pten(),
                           c.GetValue_Mten(),
                           c.GetValue_MinPiPn(),
                           c.GetValue_Pb(),
                           c.GetValue_Mb(),
                           c.GetMaxPn(),
                           c.GetPiPn(),
                           c.GetPiMn(),
                           c.GetMomentByAxialOnPiPmCurver(c.m_pConcBasic->m_dPu),
                           c.GetValuePmin(),
                           c.GetValuePmax(),
                           c.GetValueAeff(),
                           c.GetValue_eDist(),
                           c.GetValue_eb(),
                           c.GetRebarUsedRate(),
                           c.GetSafeFactorAxial(),
                           c.GetSafeFactorShear(),
                           c.GetVu(),
                           c.GetVn(),
                           c.GetVc(),
                           c.GetVs(),
                           c.GetVsMax(),
                           c.GetPiVn(),
                           c.GetAvReq(),
                           c.GetsMax(),
                           c.GetAvUse(),
                           c.GetMinAv()};
  for (double f : column_results::ResultFields(c)) v.push_back(f);
  return v;
}

std::vector<double> Points(const CColumn& c) {
  std::vector<double> v;
  for (int i = 0; i < c.m_arrPointPM.GetSize(); ++i) {
    v.push_back(c.m_arrPointPM.GetAt(i).x);
    v.push_back(c.m_arrPointPM.GetAt(i).y);
  }
  for (int i = 0; i < c.m_arrCDistPM.GetSize(); ++i) v.push_back(c.m_arrCDistPM.GetAt(i));
  for (int k = 0; k < 3; ++k) {
    for (const CDPointArray* a : {&c.m_arrRebarOuter[k], &c.m_arrRebarInner[k]}) {
      for (int i = 0; i < a->GetSize(); ++i) {
        v.push_back(a->GetAt(i).x);
        v.push_back(a->GetAt(i).y);
      }
    }
  }
  return v;
}

// The printed forms of the check, as UTF-8 text, one line or cell a line.
struct Outputs {
  std::string sheet, cells, flowing, slender, summary;
  std::vector<double> numbers;  // number cells
};

Outputs Print(CColumn& c) {
  Outputs o;
  column_sheet_test::CCaptureFile file;
  c.MakeOutputText(&file);
  o.sheet = Cp949ToUtf8(file.m_text);
  CXLControl xl;
  c.MakeOutputExcel(&xl, 1, 1);
  fuzz::AddCells(xl, o.cells, o.numbers);
  CXLControl xl2;
  CXLFormatText text(&xl2);
  c.MakeOutputExcel(&text, 1, TRUE);
  fuzz::AddCells(xl2, o.flowing, o.numbers);
  CXLControl xl3;
  CXLFormatText text3(&xl3);
  c.MakeOutputExcelExtendMoment(&text3, 1, TRUE, TRUE);
  fuzz::AddCells(xl3, o.slender, o.numbers);
  CStringArray lines;
  c.MakeCheckOutput(&lines);
  for (int i = 0; i < lines.GetSize(); ++i) o.summary += Cp949ToUtf8(lines.GetAt(i).str()) + "\n";
  return o;
}

// What the check may change in the record: the stored form, the
// not-stored covers and the labels.
std::string RecordState(CConcBasic& r) {
  fuzz::Stream s = fuzz::Store(r);
  std::string state(s.begin(), s.end());
  state.append(reinterpret_cast<const char*>(r.m_dDistT2), sizeof r.m_dDistT2);
  state += r.m_strUnitForce.str() + "|" + r.m_strUnitMoment.str() + "|" + r.m_strUnitLength.str();
  return state;
}

void CheckOneRecord(CConcBasic& r, long nForceIndex, long nRhoMode, const std::string& where, BOOL& bAccepted) {
  const std::string before = RecordState(r);
  CColumn c(&r, TRUE, nRhoMode, nForceIndex);
  c.CalculateAll(TRUE);
  bAccepted = c.GetRecordCheck().IsAccepted();
  const std::vector<double> results = Results(c);
  const std::vector<double> points = Points(c);
  if (bAccepted) {
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_TRUE(std::isfinite(results[i])) << where << ": accepted, result " << i << " = " << results[i] << "\n"
                                             << Describe(r);
    for (double v : points) ASSERT_TRUE(std::isfinite(v)) << where << ": accepted, a point is " << v;
    ASSERT_TRUE(std::isfinite(r.m_dMu) && std::isfinite(r.m_dPu)) << where;
  } else {
    const std::string reason = Cp949ToUtf8(c.GetRecordCheck().GetReason().str());
    ASSERT_FALSE(reason.empty()) << where;
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_EQ(results[i], 0) << where << ": refused (" << reason << "), result " << i;
    ASSERT_TRUE(points.empty()) << where;
    ASSERT_FALSE(c.IsOkAxial()) << where;
    ASSERT_FALSE(c.IsOK_RebarRate()) << where;
    ASSERT_NE(c.GetCheckRebarRate(), 1) << where;
    const long nShear = c.GetCheckShearForce();
    ASSERT_TRUE(nShear == 1 || nShear == 2 || nShear == 3 || nShear == 5) << where;
    ASSERT_EQ(RecordState(r), before) << where << ": a refused record was written into";
  }

  const Outputs o = Print(c);
  ASSERT_EQ(c.GetRecordCheck().IsAccepted(), bAccepted) << where << ": the sheets judged otherwise";
  // The reason line names a non-finite input as "NaN" or "+∞"; no other
  // text may show one.
  const std::string reason = Cp949ToUtf8(c.GetRecordCheck().GetSheetLine().str());
  for (const std::string* s : {&o.sheet, &o.cells, &o.flowing, &o.slender, &o.summary}) {
    std::string text = *s;
    for (size_t at; !reason.empty() && (at = text.find(reason)) != std::string::npos;) text.erase(at, reason.size());
    ASSERT_FALSE(fuzz::HasNonFiniteText(text)) << where << ":\n" << *s;
  }
  for (double v : o.numbers) ASSERT_TRUE(std::isfinite(v)) << where;
  if (!bAccepted) {
    const std::string line = Cp949ToUtf8(c.GetRecordCheck().GetSheetLine().str());
    ASSERT_EQ(o.summary, line + "\n") << where;
    for (const std::string* s : {&o.sheet, &o.cells, &o.flowing, &o.slender})
      ASSERT_NE(s->find(line), std::string::npos) << where << ":\n" << *s;
    ASSERT_EQ(RecordState(r), before) << where << ": a refused record was written into by a sheet";
  }
}

TEST(FuzzColumnRecord, EveryRecordIsComputedOrRefused) {
  const long seed = fuzz::EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = fuzz::EnvNumber("RCDESIGN_COLUMN_FUZZ_ITERATIONS", 2500);
  // RCDESIGN_FUZZ_TRACE=1 names each record on stderr before it runs.
  const bool bTrace = fuzz::EnvNumber("RCDESIGN_FUZZ_TRACE", 0) != 0;
  CRecordMutator m(static_cast<std::uint64_t>(seed));
  long nRefused = 0, nRun = 0;
  for (long i = 0; i < iterations; ++i) {
    const size_t nBase = m.Below(std::size(kBases));
    const Base& base = kBases[nBase];
    m.m_log.clear();
    CConcBasic r;
    base.make(r);
    long nForceIndex = base.nForceIndex, nRhoMode = static_cast<long>(m.Below(4));
    if (m.Below(4) == 0) {
      m.m_log += " a bit flip";
      if (!m.FlipStoredBit(r)) continue;
    } else {
      const size_t n = 1 + m.Below(3);
      for (size_t k = 0; k < n; ++k) m.Mutate(r, nForceIndex, nRhoMode);
    }
    const std::string where = "seed " + std::to_string(seed) + ", iteration " + std::to_string(i) + ", section " +
                              std::to_string(nBase) + ":" + m.m_log;
    if (bTrace) std::fprintf(stderr, "%s\n", where.c_str());
    BOOL bAccepted = TRUE;
    ++nRun;
    CheckOneRecord(r, nForceIndex, nRhoMode, where, bAccepted);
    if (::testing::Test::HasFatalFailure()) return;
    if (!bAccepted) ++nRefused;
  }
  // The loop must reach both sides of the judgement.
  EXPECT_GT(nRefused, 0);
  EXPECT_LT(nRefused, nRun);
}

}  // namespace
