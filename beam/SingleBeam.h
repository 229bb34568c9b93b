// CSingleBeam: strength check of one singly reinforced rectangular beam
// section on the older section records: rebar-ratio limits, the strength
// reduction factor for flexure, the required and the provided tension
// steel, the nominal moment, the stirrup shear design and, when the host
// asks, crack control under the service moment; with the calculation sheet,
// the check summary and the worksheets.
//
// The check keeps pointers to the host's records (CConcData for the section
// in cm, bar diameters in mm and the stirrup spacing in mm, CFactor for the
// materials, CDesignSelect passed on only) and calculates once, in the
// constructor; a host that changes its records afterwards constructs a new
// check. The constructor writes its unit word into the host's CConcData and
// rebuilds the record's unit labels. Calculation units whatever the unit
// system: cm, cm², kgf/cm², tonf and tonf·m (kgf and kgf·cm inside a
// formula); the unit word picks the SI form of a few code formulas and the
// display units of the sheets. Getters return the internal units.
//
// A record the check cannot compute (see SingleBeamRecord.cpp for the
// rules) is refused: nothing is written into the host's record, every
// verdict fails, every getter and result field is 0, every status flag
// FALSE, and the summary, sheets and worksheets carry the line of
// GetRecordCheck(). Each check judges only what it reads: the singly
// reinforced check neither the compression bars nor the span, no check the
// modulus of the concrete or the service moment, which the crack check
// judges when it is asked for (GetCrackRecordCheck).
//
// Every output operation appends to one line buffer, m_arrOutput (each
// entry ends with its own "\n"), which no operation empties: a file or a
// worksheet written by a later call receives the lines of the earlier calls
// too. CDoubleBeam and CDeepBeam derive from this class.
#pragma once

#include <vector>

#include "model/RecordCheck.h"
#include "model/UnitLabels.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"

class CConcData;
class CFactor;
class CDesignSelect;
class CXLControl;

class CSingleBeam {
 public:
  // bCheckTempRebar: the rebar-ratio verdict also fails below the
  // shrinkage-temperature ratio. nOption: the deep beam's choice of minimum
  // web-bar ratios (stored here, read by CDeepBeam).
  CSingleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
              int nOption);
  virtual ~CSingleBeam();
  CSingleBeam(const CSingleBeam&) = delete;
  CSingleBeam& operator=(const CSingleBeam&) = delete;

  // The judgement of the record made before the calculation.
  const CRecordCheck& GetRecordCheck() const { return m_RecordCheck; }
  // The judgement of the last crack check asked for (MakeOutputCrackDesign,
  // MakeOutputXlsCrack): accepted before the first; refused with the
  // record, or for a value only the crack check reads (Ec, Ms, the width
  // coefficient), and then IsOkCrack is 0 and every crack value 0.
  const CRecordCheck& GetCrackRecordCheck() const { return m_CrackCheck; }

  // --- flexure verdicts ---------------------------------------------------------
  // 0 within ρmin … ρmax, 1 below ρmin but As ≥ 4/3·As,req, 2 above ρmax,
  // 3 below ρmin (or below the shrinkage-temperature ratio with that check
  // on).
  long CheckRebarRate() const;
  int IsOkMoment() const;              // Mu ≤ φ·Mn
  double GetSafeFactorMoment() const;  // φ·Mn/Mu; 0 for Mu = 0
  // FALSE when Mu is beyond what any tension steel of the section carries
  // (no real As,req): As,req is then 0 and the four-thirds rule fails.
  // FALSE for a refused record.
  BOOL IsFoundRebarRequired() const { return IsAccepted() && m_bAsReqFound; }
  int IsOkCrack() const { return m_bOkCrack; }

  // --- shear verdicts -----------------------------------------------------------
  int IsOkShear() const;              // Vu ≤ φv·Vn
  double GetSafeFactorShear() const;  // φv·Vn/Vu; 0 for Vu = 0
  // 0 sufficient, 1 minimum stirrups needed but fewer given, 2 minimum
  // needed and given, 3 Vs above Vs,max, 4 stirrup spacing above s,max,
  // 5 insufficient, 6 no shear reinforcement needed. 0, 2 and 6 pass.
  long CheckShearForce() const;

  // --- getters, internal units ------------------------------------------------------
  double GetMinRebarRate() const { return m_dRhoMin; }
  double GetMaxRebarRate() const { return m_dRhoMax; }
  double GetEquRebarRate() const { return m_dRhoBalance; }
  double GetUseRebarRate() const { return m_dRhoUse; }
  double GetRebarAreaReq() const { return m_dAsReq; }  // cm²
  double GetRebarAreaUse() const { return m_dAsUse; }  // cm²
  double GetMomentMn() const { return m_dMn; }         // tonf·m
  double GetPiFApply() const { return m_dPiFApply; }
  double GetShearVc() const { return m_dVc; }  // tonf
  double GetShearVs() const { return m_dVs; }
  double GetShearVn() const { return m_dVn; }
  double GetShearVsMax() const { return m_dVsMax; }
  double GetShearMinAv() const { return m_dMinAv; }  // cm²
  double GetShearAvReq() const { return m_dAvReq; }
  double GetShearAvUse() const { return m_dAvUse; }
  double GetShearsMax() const { return m_dsMax; }  // cm

  // --- output -----------------------------------------------------------------------
  // The calculation sheet (with the shear sections when bShear); with a
  // file, the whole buffer and a form feed go to it.
  void MakeOutputSingleBeam(CStdioFile* pFile, int bShear);
  // Two to six summary lines: widths, bars, φMn and φVn with their verdicts,
  // the forces and safety factors.
  void SummaryOutSingle(CStdioFile* pFile);
  // The sheet as a worksheet below its section table, with the sketch of
  // the base workbook; returns the next free row.
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol, int bShear);
  void MakeOutputXlsSummary(CXLControl* pXL);
  // Crack control under the service moment (computed here, not in the
  // constructor): the width rule (coefficient dCoefW of the Gergely–Lutz
  // form) or, SI under the revised code, the bar-spacing rule; with
  // bMakeSheet the crack sheet, and with a file the whole buffer.
  void MakeOutputCrackDesign(CStdioFile* pFile, int bMakeSheet, int bPageBreak, int bStarHeadings, double dCoefW);
  long MakeOutputXlsCrack(CXLControl* pXL, long nRow, long nCol, int bStarHeadings, double dCoefW);

  // --- fields ---------------------------------------------------------------------------
  int m_bCheckTempRebar;
  int m_nOption;
  // Crack check (MakeOutputCrackDesign): fs and its allowable value kgf/cm²;
  // demand and limit of the rule that ran (W and Wa, or S and Sa), mm.
  double m_dFs, m_dFsa, m_dW, m_dWa, m_dSa, m_dS;
  CConcData* m_pData;        // not owned
  CFactor* m_pFactor;        // not owned
  CDesignSelect* m_pSelect;  // not owned, passed on only
  double m_dFy, m_dFck;      // kgf/cm²
  double m_dPiF, m_dPiV;
  double m_dEs, m_dEc;  // kgf/cm²
  double m_dK1;
  char m_cRebarMark;  // 'H' for fy > 3000, else 'D'
  double m_dRhoMin1;  // 14/fy
  double m_dRhoMin2;  // 0.8·√fck/fy (SI: 0.25·√fck/fy in MPa)
  double m_dRhoTemp;  // shrinkage-temperature ratio
  double m_dRhoMin;
  double m_dVs, m_dVc, m_dVn;  // tonf
  CStringArray m_arrOutput;
  double m_dAsReq;  // cm²
  double m_dAsUse;  // cm², every tension slot
  double m_dMn;     // tonf·m
  double m_dRhoMax;
  double m_dRhoMaxFactor;  // f of ρmax = f·ρb
  double m_dRhoBalance;
  double m_dRhoUse;
  double m_dCoefVc;                     // 0.53, or 0.8 with m_bVcCoefHigh
  double m_dMinAv, m_dAvReq, m_dAvUse;  // cm²
  double m_dVsMax;                      // tonf
  double m_dsMax;                       // cm
  int m_bOkCrack;
  int m_bHalfsMax;  // s,max halved for Vs > Vs,max/2
  double m_dPiFApply;
  double m_dEpsY;         // fy/Es (revised code)
  double m_dEpsT;         // net tensile strain of the outermost bars (revised code)
  double m_dSa1, m_dSa2;  // mm
  double m_dEpsTLimit;

 protected:
  // What a check of the family reads beyond the singly reinforced section,
  // and so judges: the compression bars (CDoubleBeam, CDeepBeam), the span
  // and, on a deep section, the horizontal web bars (CDeepBeam).
  enum { kReadsCompression = 1, kReadsSpan = 2 };
  CSingleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
              int nOption, int nReads);

  BOOL IsAccepted() const { return m_RecordCheck.IsAccepted(); }
  // A result a sheet can print: finite, and not beyond 10³⁰⁰.
  static BOOL IsPrintableResult(double v);
  // The results of a check's calculation: when one of them is not
  // printable, the record is refused naming the input that caused it, every
  // result of this class is set back to 0 and the host's unit word and
  // labels to what the constructor found; FALSE then, and a derived check
  // clears its own.
  BOOL AcceptResults(const double* pResults, int nResults);

  // Sheet sections, each appending to the buffer.
  void MakeOutputSectionInfo();
  void MakeOutputCalculatePI();
  void MakeOutputRequiredAs();
  void MakeOutputUsedRebar();
  void MakeOutputRebarRate();
  void MakeOutputMomentCheck();
  void MakeOutputShearForce(int bHeading);
  void MakeOutputShearUsed();
  void MakeOutputShearUsedMinAv(int bBlankLine);
  void MakeOutputShearCheck();
  // The three shear sections in their order.
  void MakeOutputShearSections();
  // The refused record's line as a buffer entry.
  void MakeOutputRefused();
  // The shear column of a summary: "O.K" or "N.G" and φv·Vn, tonf; a deep
  // section judged by a deep-beam check of the same records. The span tells
  // whether the section is deep: where it fails its rule, or the deep-beam
  // check refuses the records, the column is "N.G" and 0 and rc gives the
  // reason.
  void GetSummaryShear(const char** ppszVerdict, double* pPhiVn, CRecordCheck& rc) const;
  // The span (m), which a deep-beam check reads.
  BOOL JudgeSpan(CRecordCheck& rc) const;

  long MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol);
  // The text of line before its first "\n" into one cell; the next row, one
  // further when the line holds "\n\n\n".
  long WriteXL(CXLControl* pXL, long nRow, long nCol, CString line);
  // Every entry of the buffer from the first, from row nRow on.
  long WriteBufferXL(CXLControl* pXL, long nRow, long nCol);
  // Every entry of the buffer from the first into the file.
  void WriteBuffer(CStdioFile* pFile) const;

  // Derived lengths, cm: h = H + haunch/3, d = h − centroid of the tension
  // bars, dt to the outermost tension bars, ds = H − centroid (shear, no
  // haunch).
  double GetHeight() const;
  double GetDepth() const;
  double GetDepthOutermost() const;
  double GetDepthShear() const;
  // The first tension slot that holds bars (slot 0 unless the host left
  // the outermost layer empty); its distance is the cover of the
  // outermost bars.
  int GetOutermostTensionSlot() const;
  // A value of the internal unit strFrom in the record's label strTo.
  static double ToDisplay(double v, const char* pszFrom, const CString& strTo);

  CRecordCheck m_RecordCheck;
  CRecordCheck m_CrackCheck;
  BOOL m_bAsReqFound;

 private:
  void ClearResults();
  // The rules of the record (SingleBeamRecord.cpp), in the order their
  // fields are named; the crack check's own before it computes.
  void JudgeRecord(long nTypeUnit);
  double JudgeBarSlots(const double* dia, const double* dist, const double* ea, const char* pszSide);
  void JudgeShearBars(double dia, double ea, double ctc, const char* pszBars);
  void JudgeCrack(double dCoefW, BOOL bWidthRule);
  // The values the check read, named, for a result that came out not
  // finite: those of the calculation, and with bCrack the crack check's.
  void ListInputs(std::vector<RecordInput>& inputs, BOOL bCrack, double dCoefW) const;
  void ListBarInputs(std::vector<RecordInput>& inputs, const double* dia, const double* dist, const double* ea,
                     const char* pszSide) const;
  // 0.003·(dt − c)/c for the tension steel of every slot.
  double GetNetTensileStrain(double As, double k1) const;
  void CalculateAll();
  void CalcK1Value();
  void CalcMaxRebarRate();
  void CalcMinRebarRate();
  void CalcUseRebarRate();
  void CalcRebarAreaUse();
  void CalculatePiValue();
  void CalcRebarAreaReq();
  void CalcMomentMn();
  void CalcShearDesign();
  // The flexure sections after the section table, the shear sections with
  // bShear.
  void MakeOutputCheckSections(int bShear);
  // The cracked elastic section and the values of the crack rule.
  struct CrackSection;
  void CalcCrack(CrackSection& cs, double dCoefW);
  // Refuses the crack check (values 0, verdict FALSE) when a value it
  // computed is not finite, or the neutral axis does not lie above the bars.
  void AcceptCrack(const CrackSection& cs, double dCoefW);
  void ClearCrack();
  void MakeOutputCrackSheet(const CrackSection& cs, int bStarHeadings, double dCoefW);
  // The steps of the crack sheet: the stress section, then the width rule or
  // the bar-spacing rule.
  void MakeOutputCrackStress(const CrackSection& cs, int bStarHeadings);
  void MakeOutputCrackWidth(const CrackSection& cs, int bStarHeadings, double dCoefW);
  void MakeOutputCrackSpacing(const CrackSection& cs, int bStarHeadings);
  void InsertSketch(CXLControl* pXL, long nRow, long nCol) const;

  int m_nReads;
  // The host's unit word and labels before the constructor wrote them.
  CUnitLabelsSnapshot<CConcData> m_unitsFound;
};
