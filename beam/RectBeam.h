// CRectBeam: strength check of one rectangular reinforced-concrete beam
// section: rebar-ratio limits, the strength reduction factor for flexure,
// required and used tension steel, the nominal moment of the singly and of
// the doubly reinforced section, stirrup shear, deep-beam shear and crack
// control under the service moment, with verdicts, getters in the record's
// display units, a check summary and the automatic choice of tension bars.
//
// The check works on a private copy of the host's section record and keeps
// no pointer to the host's record: it calculates once, in the constructor,
// and the host only reads. Calculation units whatever the record's unit
// system: lengths cm, areas cm², stresses kgf/cm², forces tonf, moments
// tonf·m (kgf·cm inside a formula). The unit word only picks the SI forms of
// a few code formulas and the units the getters return.
//
// A record the check cannot compute (see RectBeamRecordCheck.cpp for the
// rules) is refused: nothing is calculated, every verdict fails, every
// getter returns 0, every status flag FALSE, and every sheet, worksheet and
// the summary carry the line of GetRecordCheck().
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"

class CConcBasic;
class CConcData;
class CFactor;
class CXLControl;
class CXLFormatText;

class CRectBeam {
 public:
  // bCheckTempRebar: the rebar-ratio verdict also fails below the
  // shrinkage-temperature ratio. The host's record is never changed.
  CRectBeam(CConcBasic* pConc, int bCheckTempRebar);
  // From an older section record and its material record; runs in kgf
  // units under design code 0 whatever the older record holds.
  CRectBeam(CConcData* pData, CFactor* pFactor, int bCheckTempRebar);
  virtual ~CRectBeam();

  // The judgement of the record made before the calculation.
  const CRecordCheck& GetRecordCheck() const { return m_RecordCheck; }

  // --- flexure verdicts ---------------------------------------------------------
  // 0 within the limits (or the check off), 1 below ρmin but As ≥ 4/3·As,req,
  // 2 above ρmax, 3 below ρmin (or below the shrinkage-temperature ratio
  // with that check on).
  long GetCheckRebarRate() const;
  // φ·Mn ≥ Mu with the singly reinforced Mn, also for a doubly reinforced
  // section.
  int IsOkMoment() const;
  // φ·Mn/Mu; 0 without a demand (Mu = 0, or so small that the quotient is
  // not finite).
  double GetSafeFactorMoment() const;
  // FALSE when Mu is beyond what any tension steel of the singly reinforced
  // section carries (no real As,req; As,req is then 0 and the four-thirds
  // rule of the rebar-ratio verdict fails), and for a refused record.
  BOOL IsFoundRebarRequired() const { return m_bAsReqFound; }
  // Neutral-axis search of a doubly reinforced section: iterations made and
  // whether |T − C| came below its tolerance within the cap (TRUE when no
  // search ran, FALSE for a refused record).
  long GetCountIteration_cDist() const { return m_nCountIteration_cDist; }
  BOOL IsToleranceMet_cDist() const { return m_bToleranceMet_cDist; }

  // --- shear verdicts -----------------------------------------------------------
  // Ordinary beam: 0 sufficient, 1 minimum shear bars not met, 2 minimum met,
  // 3 Vs above its limit, 4 stirrup spacing exceeded, 5 insufficient, 6 no
  // shear bars needed. A deep beam answers GetCheckShearForceDeepBeam.
  long GetCheckShearForce() const;
  // 0 sufficient, 1 minimum not met, 2 minimum met, 3 no web bars needed,
  // 4 Max Vn exceeded, 5 and 6 vertical and horizontal spacing exceeded,
  // 7 insufficient, 8 and 9 vertical and horizontal web bars below minimum.
  long GetCheckShearForceDeepBeam() const;
  int IsOkShear() const;       // φv·Vn ≥ Vu
  int IsOkShearForce() const;  // IsOkShear and a passing shear code
  int IsOKMaxVn() const;       // φv·Max Vn ≥ Vu
  // φv·Vn/Vu; 0 without a demand (Vu = 0, or too small for a finite
  // quotient).
  double GetSafeFactorShear() const;

  // --- getters, display units (SI record: mm², mm, kN, kN·m, MPa) ------------------
  double GetRebarAreaRequired() const;
  double GetRebarAreaUse() const;
  double GetMinRebarRate() const;
  double GetMaxRebarRate() const;
  double GetEquRebarRate() const;
  double GetUseRebarRate() const;
  double GetPiMn() const;
  double GetMu() const;
  double GetVu() const;
  double GetVn() const;
  double GetPiVn() const;
  double GetVc() const;
  double GetVs() const;
  double GetVsMax() const;
  double GetAvReq() const;
  double GetAvUse() const;
  double GetMinAv() const;
  double GetMinAh() const;
  double GetsMax() const;
  double GetFs() const;
  double GetFsa() const;
  // Crack demand and limit of the rule that ran, mm: bar spacing S and Sa
  // (SI under design code 1), else the width w and wa; 0 when no crack check
  // ran.
  double GetW() const;
  double GetWa() const;
  double GetS() const;   // mm
  double GetSa() const;  // mm

  // Position of a nominal diameter (mm) in the series 10 … 51 of the bar
  // selection, 0 to 11; −1 for any other value.
  static long GetIdxDia(double dDia);

  // --- check summary --------------------------------------------------------------
  // Eight entries (two ratio lines, "", two moment lines, "", two shear
  // lines), each without a line end; a refused record gives its one line.
  // A NULL array or file is left alone.
  void MakeCheckOutput(CStringArray* pArr) const;
  // The same entries, each followed by "\n".
  void MakeCheckOutput(CStdioFile* pFile) const;

  // --- automatic bar selection ----------------------------------------------------------
  // Chooses the tension bars of pConc: counts b/dCtc per set (not rounded),
  // diameters from dDiaMin up to dDiaMax of the series, growing layer 0
  // (set 1 first with bAlternate) and then, with bAddLayer, layer 1, until a
  // trial check passes the moment safety dSafePercent (percent), the
  // rebar-ratio verdict (code 0 or 1) and the crack limit. Returns TRUE with
  // the passing layout written into pConc's tension rows; FALSE, with pConc
  // as it was, when nothing passes or the arguments give no search (a
  // diameter outside the series, dDiaMin above dDiaMax, dCtc or the width not
  // above 0). This object takes no part except for counting the trials.
  BOOL OptimizeBeam(CConcBasic* pConc, double dCtc, double dSafePercent, double dDiaMax, double dDiaMin, int bAddLayer,
                    int bAlternate, int bCheckTempRebar);
  // Trial checks built by the last OptimizeBeam.
  long GetCountTrial() const { return m_nCountTrial; }

  // --- fields: the private record copy and the results ------------------------------------
  // Owned copy; bar sets 2 without a distance take that of set 1 of their
  // layer, and CheckConcData compacts the tension bars.
  CConcBasic* m_pConcBasic;
  int m_bCheckTempRebar;
  double m_dEpsTLimit;                  // 0.005 for fy < 5000, else 0.00625
  double m_dVs, m_dVc, m_dVn;           // tonf
  double m_dAsReq;                      // cm²
  double m_dAsUse;                      // cm²
  double m_dMn;                         // tonf·m, singly reinforced, kept for a doubly reinforced one
  double m_dRhoMaxFactor;               // f of ρmax = f·ρb
  double m_dRhoMax;                     //
  double m_dRhoMin;                     //
  double m_dRhoBalance;                 // doubly reinforced: ρb + ρ'·fs'/fy
  double m_dcDist;                      // cm, neutral axis of the doubly reinforced section
  double m_dRhoUse;                     //
  double m_dRhoComp;                    // ρ'
  double m_dFs;                         // kgf/cm²: fs', or the crack service stress once that ran
  double m_dMn1, m_dMn2;                // tonf·m, concrete couple and compression-steel couple
  double m_dMinAv, m_dAvReq, m_dAvUse;  // cm²
  double m_dVsMax;                      // tonf
  double m_dsMax;                       // cm
  double m_dPiFApply;                   // φ applied to flexure
  double m_dEpsY;                       // fy/Es (design code 1)
  double m_dEpsT;                       // net tensile strain of the outermost bars (design code 1)
  double m_dMaxVn;                      // tonf
  double m_dshMax;                      // cm
  double m_dsMaxDeep;                   // cm
  double m_dMinAh;                      // cm²
  double m_dLn;                         // cm
  double m_dK1;
  double m_dCoefVc;    // 0.53, or 0.8 with m_bVcCoefHigh
  double m_dFsa;       // kgf/cm²
  double m_dWa, m_dW;  // mm
  double m_dModularRatio;
  double m_dDepthNeutral;  // cm
  double m_dRatioR;
  double m_dTc;                        // mm
  double m_dSa, m_dSa1, m_dSa2, m_dS;  // mm
  CStringArray m_arrOutputCrack;
  CStringArray m_arrOutput;
  char m_cRebarMark;           // 'H' for fy > 3000, else 'D'
  double m_dRhoMin1;           // 14/fy
  double m_dRhoMin2;           // 0.8·√fck/fy (SI 0.25·√fck/fy, MPa)
  double m_dRhoTemp;           // shrinkage-temperature ratio
  int m_bHalfsMax;             // s,max halved for Vs > Vs,max/2
  double m_dRhoBalanceSingle;  // ρb of the singly reinforced section
  double m_dFsc;               // kgf/cm², fs' of the neutral-axis search

 private:
  CRectBeam(const CRectBeam&) = delete;
  CRectBeam& operator=(const CRectBeam&) = delete;

  void InitializeVariables();
  // A record or material record not given: refused with this reason.
  void RefuseMissingRecord(const char* pszReason);
  // Every result 0 and every status flag FALSE.
  void RefuseRecord();
  // A result not finite: refused, naming the input behind it.
  void RefuseOverflow();
  void CalulateAll();
  void FillSetTwoDistances();
  void JudgeRecord();
  void JudgeOlderRecord(const CConcData& d);
  void JudgeRecordAsPlaced();
  void CheckConcData();
  void CalculateRebarRate();
  void CalculatePiValue();
  void CalculateRebarRequired();
  void CalculateMomentMn();
  void Calculate_cDist();
  void CalculateShearDesign();
  void CalculateShearDesignDeepBeam();
  void CalculateCrackDesign();
  // Every result field finite, also as the getters scale it.
  BOOL IsResultFinite() const;

  // Derived lengths of the copy, cm: b, h = H + haunch/3, d to the centroid
  // of all tension bars, dt to the outermost bars.
  double GetWidth() const;
  double GetHeight() const;
  double GetDepth() const;
  double GetDepthOutermost() const;
  // The outermost tension layer that holds bars after compaction (0 unless
  // layer 0 is empty).
  int GetOutermostTensionLayer() const;
  BOOL IsCrackSpacingRule() const;
  BOOL IsAccepted() const { return m_RecordCheck.IsAccepted(); }
  // A calculated value in the record's display unit.
  double ToForce(double tonf) const;
  double ToArea(double cm2) const;
  double ToLength(double cm) const;
  double ToStress(double kgfcm2) const;

  CRecordCheck m_RecordCheck;
  // The older record of the constructor, judged before its conversion;
  // NULL once the constructor returns (the check keeps no host record).
  const CConcData* m_pOlderRecord;
  BOOL m_bAsReqFound;
  long m_nCountIteration_cDist;
  BOOL m_bToleranceMet_cDist;
  long m_nCountTrial;

  // --- calculation sheets and worksheets (RectBeamSheet*.cpp, RectBeamWorksheet.cpp) ---
  // Code-page-949 text; a NULL file or worksheet writes nothing. The sheet
  // lines go into m_arrOutput (the crack sheet into m_arrOutputCrack), each
  // text line one entry followed by an entry "\n"; every public output
  // empties its buffer first and it keeps the last sheet. A record that is
  // not a beam, or has Mu = 0, gives no sheet; a refused record gives every
  // sheet, whatever it asks, with its title and the line of
  // GetRecordCheck() in place of the sections.
 public:
  // The design sheet: section data, φ (revised code), required and used
  // steel, rebar ratio, moment and, with bShear, the shear of a beam that is
  // not deep with Vu > 0. Each entry after two blanks, then "\f\n".
  void MakeOutputDesignTextFile(CStdioFile* pFile, int bShear);
  // The same sheet as flowing report text from row nRow, and in cells from
  // (nRow, nCol), returning the next free row; bTitle adds the title.
  void MakeOutputDesignExcelFile(CXLFormatText* pXL, long nRow, int bShear, int bTitle);
  long MakeOutputDesignExcelFile(CXLControl* pXL, long nRow, long nCol, int bShear, int bTitle);
  // The deep-beam shear sheet; nothing unless the record is a deep beam
  // (the worksheet form also takes a corbel record). The int is not used.
  void MakeOutputDeepBeamTextFile(CStdioFile* pFile);
  void MakeOutputDeepBeamExcelFile(CXLFormatText* pXL, long nRow, int bUnused);
  // The crack sheet, when the crack check is on and Ms > 0; entries are
  // written unchanged, the form feed only with bPageBreak. pFile may be
  // NULL (the buffer alone is filled).
  void MakeOutputCrackDesign(CStdioFile* pFile, int bTitle, int bPageBreak);
  void MakeOutputCrackExcelFile(CXLFormatText* pXL, long nRow, int bTitle);
  long MakeOutputCrackExcelFile(CXLControl* pXL, long nRow, long nCol, int bTitle);

 private:
  BOOL IsDesignSheetAsked() const;
  BOOL IsShearSheetAsked(int bShear) const;
  void MakeOutputDesignSections(int bShear, BOOL bSectionInfoSingle);
  void MakeOutputRefused();
  void MakeOutputSectionInfoSingleBeam();
  void MakeOutputCalculatePI();
  void MakeOutputRequiredAs();
  void MakeOutputUsedRebar();
  void MakeOutputTensionLayers(CStringArray& arr) const;
  void MakeOutputRebarRateSingle();
  void MakeOutputRebarRateVerdict(const char* pszLead);
  void MakeOutputMomentCheckSingle();
  void MakeOutputSectionInfoDoubleBeam();
  void MakeOutputBarRowDouble(const double* dia1, const double* ea1, const double* dia2, const double* ea2, int i,
                              const CString& strRight);
  void MakeOutputRebarRateDouble();
  void MakeOutputMomentCheckDouble();
  void MakeOutputShearForce(int bTitle);
  void MakeOutputShearUsedMinAv();
  void MakeOutputShearUsed();
  void MakeOutputShearCheck();
  CString MakeOutputShearSpacingLine() const;
  void MakeOutputDesignExcel_SectionInfo(CXLFormatText* pXL, long nRow);
  long MakeOutputDesignExcel_SectionInfo(CXLControl* pXL, long nRow, long nCol);
  BOOL IsDeepBeamSheetAsked(BOOL bCorbel) const;
  void MakeOutputDeepBeamSections();
  void MakeOutputSectionInfoDeepBeamFile();
  void MakeOutputDeepBeamMaxVn();
  void MakeOutputDeepBeamVc();
  void MakeOutputDeepBeamVertShear();
  void MakeOutputDeepBeamHoriShear();
  void MakeOutputDeepBeamShearCheck();
  void MakeOutputDesignExcel_SectionInfoDeepBeam(CXLFormatText* pXL, long nRow);
  BOOL IsCrackSheetAsked() const;
  void MakeOutputCrackSpacing();
  void MakeOutputCrackWidth();
};
