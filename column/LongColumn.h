// CLongColumn: the older slender-column check. Decides whether a column of
// the older record (CConcData with CFactor) is slender and magnifies its
// moment: braced frames by δns with Cm, unbraced frames by δs from the
// stability index Q, recomputed from the critical load Pc above 1.5. Ends
// with the design eccentricity, at least 1.5 + 0.03·H cm.
//
// Units: section and lengths in m (the record's cm × 0.01, bar areas
// cm² × 0.0001), loads in tonf and tonf·m as the record holds them, Ec and
// Es in kgf/cm², EI in tonf·m², eccentricities in cm. Its sheet lines carry
// these unit words whatever the record's unit system.
//
// The constructor calculates. The record (not owned) must outlive the
// object; MakeOutput reads it again. It judges what its calculation reads:
// the section, Pu, Mu and the slenderness data always, the storey shear
// and drift of an unbraced slender column, and the moduli, βd, Φc and bars
// where the magnifier comes from the critical load Pc.
//
// GetRecordCheck() is not accepted in two cases:
//  - a record it cannot compute: IsLongColumn and every getter return 0 and
//    MakeOutput writes the refusal line;
//  - a slender column whose magnifier does not apply: k·lu/r above 100, or
//    Pu above Φc·Pc or at 0.75·Pc and beyond where the magnifier needs Pc
//    (the column buckles). Its facts stand: IsLongColumn is 1, GetDeltaS
//    the magnifier (1.0 where its denominator is not positive) and
//    GetDistPyunSim the design eccentricity; MakeOutput writes the
//    slenderness lines, which end in their N.G (or "無效") line. The older
//    columns refuse such a record: their strength would rest on that
//    magnifier.
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/StringArray.h"

class CConcData;
class CFactor;

class CLongColumn {
 public:
  CLongColumn(CConcData* pData, CFactor* pFactor);
  CLongColumn(const CLongColumn& src) = default;
  CLongColumn& operator=(const CLongColumn& src) = default;
  virtual ~CLongColumn() = default;

  // 1 when k·lu/r reaches its limit (equality is slender).
  int IsLongColumn() const;
  double GetDeltaS() const { return m_dDelta; }
  double GetDistPyunSim() const { return m_dEDist; }  // cm
  // Appends the slenderness lines (entries ending in "\n"), or the refusal
  // line of a record it cannot compute, to the caller's array when the
  // record's lu and k are both non-zero.
  void MakeOutput(CStringArray* pArr);

  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

 private:
  // The section, the loads and the slenderness data.
  void CheckRecord();
  // What a slender column's magnifier reads besides.
  void CheckSlenderInputs(const CFactor& f);
  void CalculateDeltaS();
  void SetValiables();
  void SetSeJangBee();
  void CalculatePc();
  void CalculateDeltaS_FixColumn();
  void CalculateDeltaS_MoveColumn();
  void CalculateEccentricity();
  // Tells a slender column whose magnifier does not apply (GetRecordCheck).
  void CheckMagnifier();
  BOOL UsesPc() const;  // the magnifier comes from Pc
  // Q = Pu·Δ0/(Vu·lu) of an unbraced column, at most 0.6 (a storey shear of
  // 0 taken as 0.001 tonf).
  double GetStabilityIndex() const;
  // A slender column buckles when Pu passes Φc·Pc (the sheet's N.G) or
  // reaches 0.75·Pc (no positive denominator of the magnifier).
  BOOL IsBeyondPhiPc() const;
  BOOL IsBeyondPc75() const;
  // M1 and M2 as the limit and Cm take them, and as the limit's sheet line
  // prints them: 0.0001 for 0 or less.
  double GetM1() const;
  double GetM2() const;
  void MakeOutputFix(CStringArray* pArr);
  void MakeOutputMove(CStringArray* pArr);
  // The ΦPc lines; FALSE when the column buckles, after the N.G and "無效"
  // lines that say so.
  BOOL MakeOutputPiPc(CStringArray* pArr);
  void MakeOutputMomentSet(CStringArray* pArr);
  // Over 100 the magnifier method does not apply.
  void MakeOutputOver100(CStringArray* pArr);

  CConcData* m_pConcData;
  double m_dFy, m_dFck;
  double m_dPhiF, m_dPhiC;
  double m_dEs, m_dEc;  // kgf/cm²
  double m_dDelta;      // δns (braced) or δs (unbraced), at least 1.0
  double m_dEDist;      // cm
  double m_dSlenderness;
  double m_dSlenderLimit;
  double m_dRadius;      // m
  double m_dSteelThick;  // m, the bars smeared into a tube along the bar line
  double m_dIg;          // m⁴
  double m_dIse;         // m⁴
  double m_dAg;          // m²
  double m_dCm;
  double m_dPc;           // tonf
  double m_dEI1, m_dEI2;  // tonf·m²
  double m_dQ;
  // The record passed the rules of CheckRecord and CheckSlenderInputs: the
  // results are the calculation's.
  BOOL m_bComputed;
  CRecordCheck m_recordCheck;
};
