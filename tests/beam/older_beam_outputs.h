// Every output of an older beam check as a host writes it, each from a
// check of its own (the line buffer is never emptied, so each output shows
// only its own lines): the calculation sheet, the crack sheet, the summary
// and the worksheets of the three, as UTF-8 text, and the getters and
// result fields a host reads. The record test and the record fuzz loop
// judge them.
#pragma once

#include <string>
#include <vector>

#include "beam/DeepBeam.h"
#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"
#include "platform/report/XLControl.h"
#include "platform/text/Cp949.h"
#include "tests/fuzz/RecordFuzz.h"
#include "tests/support/CaptureFile.h"

namespace older_beam_outputs {

enum Kind { kSingle, kDouble, kDeep };
inline const char* KindName(Kind k) {
  return k == kSingle ? "CSingleBeam" : k == kDouble ? "CDoubleBeam" : "CDeepBeam";
}

struct Outputs {
  std::string sheet, crack, summary;                 // text files
  std::string sheetCells, crackCells, summaryCells;  // worksheets, one cell a line
  std::vector<double> numbers;                       // number cells of every worksheet
};

// One check of the kind on the records.
struct Records {
  CConcData* pData;
  CFactor* pFactor;
  CDesignSelect* pSelect;
  long nUnit;
};

template <class Check>
Check Make(const Records& r) {
  return Check(r.pData, r.pFactor, r.pSelect, r.nUnit, 1, 0);
}

// The calculation sheet the kind writes (the deep beam its shear sheet),
// into a file and as a worksheet.
inline void PrintSheet(Kind kind, const Records& rec, Outputs& o) {
  capture_file::CCaptureFile file;
  CXLControl xl;
  if (kind == kSingle) {
    Make<CSingleBeam>(rec).MakeOutputSingleBeam(&file, 1);
    Make<CSingleBeam>(rec).MakeOutputXls(&xl, 0, 0, 1);
  } else if (kind == kDouble) {
    Make<CDoubleBeam>(rec).MakeOutputDoubleBeam(&file, 1);
    Make<CDoubleBeam>(rec).MakeOutputXls(&xl, 1);
  } else {
    Make<CDeepBeam>(rec).MakeOutputFile(&file);
    Make<CDeepBeam>(rec).MakeOutputXls(&xl, 0, 1);
  }
  o.sheet = Cp949ToUtf8(file.m_text);
  fuzz::AddCells(xl, o.sheetCells, o.numbers);
}

inline void PrintSummary(Kind kind, const Records& rec, Outputs& o) {
  capture_file::CCaptureFile file;
  CXLControl xl;
  if (kind == kSingle) {
    Make<CSingleBeam>(rec).SummaryOutSingle(&file);
    Make<CSingleBeam>(rec).MakeOutputXlsSummary(&xl);
  } else if (kind == kDouble) {
    Make<CDoubleBeam>(rec).SummaryOutDouble(&file);
    Make<CDoubleBeam>(rec).MakeOutputXlsSummary(&xl);
  } else {
    Make<CDeepBeam>(rec).SummaryOutDouble(&file);
    Make<CDeepBeam>(rec).MakeOutputXlsSummary(&xl);
  }
  o.summary = Cp949ToUtf8(file.m_text);
  fuzz::AddCells(xl, o.summaryCells, o.numbers);
}

// The crack check of the base of the family, on a check of the kind.
template <class Check>
void PrintCrack(const Records& rec, double dCoefW, Outputs& o) {
  capture_file::CCaptureFile file;
  Make<Check>(rec).MakeOutputCrackDesign(&file, 1, 1, 0, dCoefW);
  o.crack = Cp949ToUtf8(file.m_text);
  CXLControl xl;
  Make<Check>(rec).MakeOutputXlsCrack(&xl, 0, 0, 0, dCoefW);
  fuzz::AddCells(xl, o.crackCells, o.numbers);
}

inline Outputs Print(Kind kind, const Records& rec, double dCoefW) {
  Outputs o;
  PrintSheet(kind, rec, o);
  PrintSummary(kind, rec, o);
  if (kind == kSingle)
    PrintCrack<CSingleBeam>(rec, dCoefW, o);
  else if (kind == kDouble)
    PrintCrack<CDoubleBeam>(rec, dCoefW, o);
  else
    PrintCrack<CDeepBeam>(rec, dCoefW, o);
  return o;
}

// Every getter and result field of the family that a host reads, and the
// copies of the materials the calculation read (m_dEc, the host's Ec until
// the crack check judges it, apart).
inline std::vector<double> Results(const CSingleBeam& b) {
  return {b.GetMinRebarRate(),
          b.GetMaxRebarRate(),
          b.GetEquRebarRate(),
          b.GetUseRebarRate(),
          b.GetRebarAreaReq(),
          b.GetRebarAreaUse(),
          b.GetMomentMn(),
          b.GetPiFApply(),
          b.GetShearVc(),
          b.GetShearVs(),
          b.GetShearVn(),
          b.GetShearVsMax(),
          b.GetShearMinAv(),
          b.GetShearAvReq(),
          b.GetShearAvUse(),
          b.GetShearsMax(),
          b.GetSafeFactorMoment(),
          b.GetSafeFactorShear(),
          b.m_dFy,
          b.m_dFck,
          b.m_dPiF,
          b.m_dPiV,
          b.m_dEs,
          b.m_dK1,
          b.m_dRhoMin1,
          b.m_dRhoMin2,
          b.m_dRhoTemp,
          b.m_dRhoMaxFactor,
          b.m_dCoefVc,
          b.m_dEpsY,
          b.m_dEpsT,
          b.m_dEpsTLimit,
          b.m_dFs,
          b.m_dFsa,
          b.m_dW,
          b.m_dWa,
          b.m_dSa,
          b.m_dS,
          b.m_dSa1,
          b.m_dSa2};
}

inline std::vector<double> Results(const CDoubleBeam& b) {
  std::vector<double> v = Results(static_cast<const CSingleBeam&>(b));
  for (double x : {b.GetMaxRebarRate(), b.GetSafeFactorMoment(), b.m_dcDist, b.m_dRhoMaxDouble, b.m_dRhoBalanceDouble,
                   b.m_dRhoTension, b.m_dRhoComp, b.m_dFsc, b.m_dMn1, b.m_dMn2})
    v.push_back(x);
  return v;
}

inline std::vector<double> Results(const CDeepBeam& b) {
  std::vector<double> v = Results(static_cast<const CDoubleBeam&>(b));
  for (double x : {b.GetSafeFactorMoment(), b.GetSafeFactorShear(), b.GetShearVn(), b.m_dMaxVn, b.m_dshMax,
                   b.m_dsMaxDeep, b.m_dMinAvDeep, b.m_dMinAh, b.m_dLn, b.m_dRatioMinAv, b.m_dRatioMinAh})
    v.push_back(x);
  return v;
}

// The verdicts and status flags: all 0 or FALSE for a refused record (the
// codes at their failing values are tested apart).
inline std::vector<long> Flags(const CSingleBeam& b) {
  return {b.IsOkMoment(), b.IsOkShear(), b.IsOkCrack(), b.IsFoundRebarRequired(), b.m_bHalfsMax};
}
inline std::vector<long> Flags(const CDoubleBeam& b) {
  std::vector<long> v = Flags(static_cast<const CSingleBeam&>(b));
  v.push_back(b.IsOkMoment());
  v.push_back(b.IsToleranceMet_cDist());
  v.push_back(b.GetCountIteration_cDist());
  return v;
}
inline std::vector<long> Flags(const CDeepBeam& b) {
  std::vector<long> v = Flags(static_cast<const CDoubleBeam&>(b));
  v.push_back(b.IsOKMaxVn());
  v.push_back(b.IsDeepSection());
  return v;
}

// s without every copy of line.
inline std::string Without(std::string s, const std::string& line) {
  for (size_t at; !line.empty() && (at = s.find(line)) != std::string::npos;) s.erase(at, line.size());
  return s;
}

}  // namespace older_beam_outputs
