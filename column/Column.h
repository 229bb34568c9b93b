// CColumn: strength check of one reinforced-concrete column or wall section
// under axial force and biaxial moment by strain compatibility (equivalent
// rectangular stress block 0.85·fck over a = k1·c, ultimate concrete strain
// 0.003), with the interaction diagram, slender-column moment magnification,
// wall shear and the rebar-ratio limits.
//
// The check works on the host's section record (not owned) and writes back
// into it the design forces it used, the load points and, with slenderness
// on, the results of the load case. Units of the fields: section lengths,
// covers, neutral-axis depths and section y in mm; eccentricities in cm;
// concrete areas in mm², bar areas in cm²; stresses in kgf/cm²; strengths in
// kgf and kgf·cm; the record's forces in tonf and tonf·m.
#pragma once

#include <memory>

#include "model/RecordCheck.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/DoubleArray.h"
#include "util/LevelCrossings.h"

class CConcBasic;
class CConcData;
class CFactor;
class CXLControl;
class CXLFormatText;

class CColumn {
 public:
  // pData: the host's section record; not owned, it must outlive the check.
  // Nothing is calculated until CalculateAll.
  //
  // bInnerRebar: TRUE lets the bars near the void (the inner ring) count in
  // the depth of the tension steel, the weighted mean of the layers' covers
  // from the outer face that sets the effective depth of round, chamfered and
  // hollow sections. The inner bars count in the strength either way;
  // rectangular columns and walls take that depth from the record.
  //
  // nRhoMode: the rebar-ratio limits ρmin and ρmax.
  //   0  ρmin 0.01 (walls 0.0015), ρmax 0.08;
  //   1  columns: ρmin = 0.01·Aeff/Ag to three places, Aeff the concrete area
  //      the axial force needs (not less than Ag/2), for an oversized column;
  //      walls as 0;
  //   2  ρmin 0.004, ρmax 0.06;
  //   3  as 0, and a wall (arch rib) needs 6 cm² of bars on each face.
  // Whatever the mode, a wall with fy ≥ 4000 kgf/cm² under a small axial load
  // takes ρmin 0.0012 (no bar above D16) or 0.0015.
  //
  // nForceIndex: the load case of the record's m_arrColumnForce to check.
  // The check writes its Pu, and Mux and Muy as M2ns + M2s, into the record
  // (with slenderness on, the magnified moments of that case). Only -1 (and
  // 0 on an empty list) checks the record's own Pu, Mux and Muy, without
  // slenderness; any other index outside 0 to count − 1 is refused
  // (GetRecordCheck).
  CColumn(CConcBasic* pData, int bInnerRebar, long nRhoMode, long nForceIndex);
  // On an older record pair: converts it once into a section record of its
  // own (the host's pair is not read again, and nothing is written back to
  // it), which the check owns and frees. Calculates nothing, like the first.
  // A pair whose lengths or side-bar counts the conversion cannot carry over
  // (not finite, out of range, a count it would drop) is refused by every
  // CalculateAll, with the older field named.
  CColumn(CConcData* pData, CFactor* pFactor, int bInnerRebar, long nRhoMode, long nForceIndex);
  virtual ~CColumn();

  // Runs the whole check. Without the diagram it skips the interaction
  // points and the copy of the load points into the column.
  // Each call first judges the record and the chosen load case (see
  // GetRecordCheck); a refused record is not calculated.
  void CalculateAll(BOOL bWithPMDiagram);
  void SetFactor(CFactor* pFactor);

  // --- record judgement -------------------------------------------------------
  // The judgement of the last CalculateAll (accepted before the first). A
  // refused record has every verdict failing, every getter 0, the diagram
  // and bar lists empty and nothing written back into the host's record;
  // the summary, the sheet and the worksheets carry GetSheetLine() in place
  // of their numbers.
  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

  // --- section geometry -----------------------------------------------------
  // Eight key points and four corner centres of the outline (bOuter) or of
  // the void, or of the bar line of layer nLayer near it (-1: the concrete
  // face itself); turned by minus the neutral-axis angle with bRotate.
  // Writes nothing when B, H and R of that outline are all 0.
  void GetPointSectionRebar(long nLayer, CDPoint pts[8], CDPoint centres[4], BOOL bOuter, BOOL bRotate);
  double GetAngleAxisNeutral();      // degrees
  double GetValue_I33(BOOL bOuter);  // m⁴, about the horizontal axis
  double GetValue_I22(BOOL bOuter);  // m⁴, about the vertical axis
  double GetAreaColumn();            // mm², net of the void
  double GetValue_SectionHeight();   // mm, across the neutral axis

  // --- bars -----------------------------------------------------------------
  void GetPointArrayRebar(CDPointArray& arr, long nLayer, BOOL bOuter, BOOL bRotate);
  void GetPointArrayRebarExt(CDPointArray& arr, long nLayer, BOOL bOuter, BOOL bRotate);
  void GetPointArrayRebar_RectColumn(CDPointArray& arr, long nLayer, BOOL bOuter, BOOL bRotate);
  double GetAreaRebarUsed(BOOL bOuter, long nLayer);                          // cm²; nLayer -1: layers 0 to 2
  double GetDistRebarTension() const { return m_dDistRebarTension; }          // mm
  double GetDistRebarCompression() const { return m_dDistRebarCompression; }  // mm

  // --- strength -------------------------------------------------------------
  // Section forces at the neutral-axis depth c (mm): forces in kgf, moments
  // in kgf·cm about the plastic centroid, compression block in mm² and mm.
  void CalculatePnMnByDist(double c, double& Pn, double& Mn, double& Cc, double& Cs, double& Ts, double& Mcc,
                           double& Mcs, double& Mts, double& areaComp, double& distComp);
  // φ of a diagram point: x = φc·Pn (kgf) under design code 0, the point's
  // neutral-axis depth (mm) otherwise.
  double GetValue_PI_C(double x);
  double GetValue_Pten();  // kgf, at the tension-control depth
  double GetValue_Mten();  // kgf·cm
  // Number of section-force evaluations since construction (for the
  // benchmark).
  long GetCountPnMnByDist() const { return m_nCountPnMn; }

  // --- interaction diagram ----------------------------------------------------
  void SetPointArrayPM_Diagram();
  double GetValue_MinPiPn() const { return m_dMinPiPn; }  // kgf
  double GetValue_Pb() const { return m_dPb; }            // kgf
  double GetValue_Mb() const { return m_dMb; }            // kgf·cm
  double GetMaxPn() const { return m_dMaxPn; }            // kgf
  double GetPiPn() const;                                 // tonf
  double GetPiMn() const;                                 // tonf·m
  // φMn (tonf·m) on the design curve at the axial force P (tonf).
  double GetMomentByAxialOnPiPmCurver(double P);

  // --- verdicts, getters, summary ---------------------------------------------
  double GetValuePmin() const { return m_dPmin; }
  double GetValuePmax() const { return m_dPmax; }
  double GetValueAeff() const { return m_dAeff; }
  double GetValue_eDist() const { return m_deDist; }  // cm
  double GetValue_eb() const;                         // cm
  // Wall shear (Vu ≠ 0), with φVc = φv·Vc and φVn = φv·(Vc + Vs):
  //   1  N.G: Vs exceeds its upper limit 2.12 √fck·b·d;
  //   2  N.G: the stirrup spacing exceeds the maximum sMax;
  //   3  N.G: φVn < Vu;
  //   4  O.K: φVn ≥ Vu;
  //   5  N.G: φVc ≥ Vu, but the minimum shear steel is asked for (the
  //      record's m_bCheckMinShear, and Vu > φVc/2) and not provided;
  //   6  O.K: φVc ≥ Vu and the minimum shear steel is provided;
  //   7  O.K: φVc ≥ Vu and no shear steel is needed.
  // Codes 1 to 4 come when φVc < Vu, in that order of precedence.
  long GetCheckShearForce();
  double GetRebarUsedRate();  // ρ = As/Ag
  // 1 within the limits (the limits themselves included), 0 above ρmax,
  // -1 below ρmin.
  long GetCheckRebarRate();
  long GetCheckRebarUsedRate() { return GetCheckRebarRate(); }
  // ρ within the limits and, under mode 3, 6 cm² on each face of a wall.
  BOOL IsOK_RebarRate();
  // φPn ≥ Pu: the section carries its axial force at the load's
  // eccentricity, and so its moment (a tensile Pu against the tensile
  // strength); FALSE for a load case that cannot stand (m_bUnstable).
  BOOL IsOkAxial() const;
  double GetSafeFactorAxial() const;  // φPn/Pu to three places; 0 without Pu
  double GetSafeFactorShear() const;  // φv·Vn/Vu to three places; 0 without Vu
  void MakeCheckOutput(CStringArray* pArr);
  void MakeCheckOutput(CStdioFile* pFile);

  // Wall shear in the record's display units.
  double GetVu() const;
  double GetVn() const;
  double GetVc() const;
  double GetVs() const;
  double GetVsMax() const;
  double GetPiVn() const;
  double GetAvReq() const;
  double GetsMax() const;
  double GetAvUse() const;
  double GetMinAv() const;

  // --- calculation sheet and worksheets ---------------------------------------
  // Each recalculates without the interaction diagram, rebuilds m_arrOutput
  // and numbers its sections from 1. The host's file and report objects are
  // only used.
  void MakeOutputText(CStdioFile* pFile);
  // Cells from (nRow, nCol) on, one sheet line a row; returns the next free
  // row.
  long MakeOutputExcel(CXLControl* pXL, long nRow, long nCol);
  // Flowing text from row nRow on, with the member's title on the row above
  // when bTitle.
  void MakeOutputExcel(CXLFormatText* pText, long nRow, BOOL bTitle);
  // The slender-column section alone, for the directions asked.
  void MakeOutputExcelExtendMoment(CXLFormatText* pText, long nRow, BOOL bX, BOOL bY);

  // --- fields ---------------------------------------------------------------
  CConcBasic* m_pConcBasic;
  BOOL m_bCalculated;
  double m_dEpsY;                 // fy/Es (design code 1)
  CDoubleArray m_arrCDistPM;      // mm, depth of each diagram point
  CDPointArray m_arrPointPM;      // x = Mn tonf·m, y = Pn tonf
  CDPointArray m_arrPointLoad;    // x = Mu tonf·m, y = Pu tonf
  CStringArray m_arrPMTableText;  // filled by the host
  BOOL m_bInnerRebar;
  BOOL m_bMirrorRebar;
  double m_dEpsTLimit;
  double m_dSectionH;  // mm; walls H + haunch/3
  double m_dSectionB;
  double m_dSectionHollowH;
  double m_dSectionHollowB;
  long m_nRhoMode;
  long m_nForceIndex;
  long m_nNumberSection;
  long m_nNumberSubSection;
  double m_dPmin;
  double m_dPmax;
  double m_dAeff;  // cm²
  // Plastic-centroid terms, kgf/cm² times mm² (100 times kgf).
  double m_dCcOuter;
  double m_dCcHollow;
  double m_dCsOuter;
  double m_dCsInner;
  double m_dXp;  // mm; walls: from mid-depth towards the tension face
  double m_dDistRebarTension;
  double m_dDistRebarCompression;
  double m_dPb;
  double m_dCcBalanced, m_dCsBalanced, m_dTsBalanced;
  double m_dMb;
  double m_dMccBalanced, m_dMcsBalanced, m_dMtsBalanced;
  double m_deb;
  double m_dcDistBalanced;
  double m_dDistCompBalanced, m_dAreaCompBalanced;
  double m_deDist;
  double m_dcDist;
  double m_dCc, m_dCs, m_dTs;
  double m_dMcc, m_dMcs, m_dMts;
  double m_dPn, m_dMn;
  double m_dDistComp, m_dAreaComp;
  double m_dMaxPn;
  double m_dMinPiPn;
  double m_dPnUse;
  double m_dPi;
  double m_dFactorMaxPn;
  BOOL m_bLowAxial;
  double m_dEpsT;
  double m_dcDistPno;
  double m_dcDistMnx;
  double m_dcDistPmin;
  double m_dcDistEt0005;
  double m_dCentroidOuter, m_dCentroidHollow;
  double m_dTopOuter, m_dTopHollow;
  double m_dBottomOuter, m_dBottomHollow;
  CDPointArray m_arrRebarOuter[3];
  CDPointArray m_arrRebarInner[3];
  double m_dMinAv;             // cm²
  double m_dVs, m_dVc, m_dVn;  // tonf
  double m_dAvReq, m_dAvUse;   // cm²
  double m_dVsMax;             // tonf
  double m_dsMax;              // cm
  CStringArray m_arrOutput;
  // The selected load case cannot carry its axial force: a moment-magnifier
  // denominator (1 - Pu/0.75Pc or 1 - Q) reached zero or less.
  BOOL m_bUnstable;

 private:
  CColumn(const CColumn&) = delete;
  CColumn& operator=(const CColumn&) = delete;

  // Five sizes of the outline or the void (mm).
  struct OutlineSize {
    double B, H, R, Ch, Cb;
  };
  // One boundary piece of a turned outline: a straight piece from a to b, or
  // a quarter arc about c of radius r from angle angStart to angEnd.
  struct OutlinePiece {
    BOOL bArc;
    CDPoint a, b, c;
    double r, angStart, angEnd;
    double yMin, yMax;  // heights the piece spans
  };
  // The concrete outline or the void turned into the frame of the neutral
  // axis, ready to be crossed by horizontal lines.
  struct TurnedOutline {
    BOOL bEmpty;
    BOOL bCircle;
    double R;
    int nPiece;
    OutlinePiece piece[8];
    CLevelCrossingOutline cross;  // the boundary prepared for the lines through (0, y)
  };

  void InitData();
  void ResetResults();
  // The judgement (ColumnRecordCheck.cpp), in the order the fields are
  // named: code words, materials, outline and void, bars, forces and the
  // load case, slenderness inputs.
  void JudgeRecord();
  void JudgeCodeWords();
  void JudgeMaterials();
  void JudgeOutline();
  void JudgeRingBars(BOOL bOuter);
  void JudgeRingLayer(BOOL bOuter, long nLayer);
  // The steps of JudgeRingLayer: the edges and corners its bars need, the
  // bar line's shape and spacing, every bar in the concrete.
  struct RingLayerBars;
  BOOL JudgeRingPlaces(const RingLayerBars& l);
  BOOL JudgeRingLine(const RingLayerBars& l);
  void JudgeRingBarsInConcrete(const RingLayerBars& l);
  void JudgeWallBars();
  void JudgeForces();
  void JudgeSlenderness();
  // The older record pair, before its conversion (ColumnOlderRecord.cpp):
  // the values the conversion scales or drops, in the older record's units.
  void JudgeOlderRecord(const CConcData& old);
  // Every result of a refused record 0, its lists empty.
  void RefuseRecord();
  BOOL IsRefused() const { return !m_recordCheck.IsAccepted(); }
  BOOL IsRectColumn();
  BOOL IsWall();
  BOOL IsWallConc();
  double GetAreaRebarSection();  // cm², every bar the section holds
  void CalculateExtMoment();
  void SetDistConcCentroid();
  void SetDistRebarTension();
  void SetDistRebarCompression();
  void CalculatePlasticCentroid();
  void CalculatePlasticCentroidWall();
  void CalculateBalancedLoad();
  void CalculateUltimateLoad();
  void CalculateMaxPn();
  void CheckShearForce();
  void CalculatePno();
  void CalculateMnx();
  void CalculatePmin_cDist();
  void calculateEt0005_cDist();
  void SetRebarRateLimits();
  void TakeLoadCase();
  void SetRecordLoadPoints();

  OutlineSize GetOutlineSize(BOOL bOuter) const;
  double GetAngleRadianAxis();
  void BuildTurnedOutline(BOOL bOuter, TurnedOutline& o);
  static void CrossTurnedOutline(const TurnedOutline& o, double y, CDPoint& p1, CDPoint& p2);
  // The cached outline inside a calculation, else tmp built afresh.
  const TurnedOutline& GetTurnedOutline(BOOL bOuter, TurnedOutline& tmp);
  // Adds (bSubtract: takes away) the area (mm²) and first moment (mm³) of
  // nStrip strips of o of depth height·factor each, from bottom upwards.
  static void IntegrateStrips(const TurnedOutline& o, double bottom, double height, int nStrip, double factor,
                              BOOL bSubtract, double& area, double& moment);
  void GetPointExternal_RectColumn(double y, CDPoint& p1, CDPoint& p2, BOOL bOuter);
  BOOL GetTangentXY(CDPoint c, CDPoint a, CDPoint b, double r, CDPoint dir, CDPoint& pt);
  double GetDistSectionExt(BOOL bOuter, BOOL bTop);
  void GetDistAndAreaSectionByDist(double y, double& area, double& yBar, BOOL bAbove);

  double GetDistRebarUsed(BOOL bOuter, long nLayer);
  double GetLengthRebarByLayer(long nLayer, BOOL bOuter);
  double GetAreaRebarByDist(double y, BOOL bAbove, BOOL bOnLine);

  void CalculatePnMnByDistWall(double c, double& Pn, double& Mn, double& Cc, double& Cs, double& Ts, double& Mcc,
                               double& Mcs, double& Mts, double& areaComp, double& distComp);
  // Nominal Pn (kgf) at depth c, for the searches that need no other result.
  double GetPnByDist(double c);
  BOOL IsOkMoment() const;

  double GetValueTonf(double v) const;
  double GetValueTonfM(double v) const;
  double GetValueTonf_M2(double v) const;
  double GetValueCm2(double v) const;
  double GetValueCm(double v) const;

  // Sheet sections, appended to m_arrOutput; nDir 0 is X, 1 is Y.
  void MakeOutputText_Condition();
  CString GetConditionMaterialLine();
  CString GetConditionValueRow(const char* strValues);
  void MakeOutputText_ExtendedMoment(BOOL bX, BOOL bY);
  void MakeOutputText_ExtendedMoment_CalcQ(long nDir);
  void MakeOutputText_ExtendedMoment_Calculate_k(long nDir, BOOL bTitle);
  void MakeOutputText_ExtendedMoment_CheckLongColumnRestrained(long nDir);
  void MakeOutputText_ExtendedMoment_CheckLongColumnNonRestrained(long nDir);
  void MakeOutputText_ExtendedMoment_CalculatePc(long nDir, BOOL bTitle);
  void MakeOutputText_ExtendedMoment_CalculateDeltaS_Restrained(long nDir);
  void MakeOutputText_ExtendedMoment_CalculateDeltaS_NonRestrained(long nDir);
  // The rebar-ratio section and the five after it.
  void MakeOutputText_Checks();
  void MakeOutputText_RebarRate();
  void MakeOutputText_RebarRate_WallBars();
  void MakeOutputText_RebarRate_ColumnBars(double rhoUse);
  void MakeOutputText_RebarRate_Limits(double rhoUse);
  void MakeOutputText_BalancedLoad();
  void MakeOutputText_UltimateLoad();
  void MakeOutputText_CalculatePI();
  void MakeOutputText_CheckPM();
  void MakeOutputText_ShearCheck();
  // The wall's shear section: the reinforced case after ΦVc < Vu, with the
  // values the whole section prints.
  struct ShearSheetValues;
  void MakeOutputShearRequiredAv(const ShearSheetValues& v, double dRootUnit);
  void MakeOutputShearSpacing(const ShearSheetValues& v);
  void MakeOutputShearUsedMinAv();
  // The sections of the short check summary (MakeCheckOutput).
  void MakeCheckOutput_RebarRate(CStringArray* pArr);
  void MakeCheckOutput_Axial(CStringArray* pArr);
  void MakeCheckOutput_Moment(CStringArray* pArr, double Mm);
  void MakeCheckOutput_Shear(CStringArray* pArr);
  long MakeOutputExcel_Condition(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputExcel_Condition(CXLFormatText* pText, long nRow);
  // One field of the design-conditions table of the worksheets.
  struct SheetField {
    CString strCaption;
    double dValue;
    BOOL bRadius;  // the corner radius, sent without the text mark
  };
  // The fields in table order; returns their number (at most 9).
  int GetSheetFields(SheetField fields[9]);
  CString GetSheetMaterialLine();
  // The member's name on the sheet: with "nForce/nCount" behind it (after
  // strJoin) when the record holds more than one load case.
  CString GetSheetMemberName(const char* strJoin);

  CRecordCheck m_recordCheck;
  // The judgement of the older record pair the check was built on (always
  // accepted for a section record); a refusal there refuses every
  // calculation.
  CRecordCheck m_olderRecordCheck;
  long m_nCountPnMn;
  // Within one calculation the neutral-axis angle and the turned outlines do
  // not change; they are kept here while m_bCacheValid holds.
  BOOL m_bCacheValid;
  double m_dCacheAngle;
  TurnedOutline m_cacheOuter;
  TurnedOutline m_cacheHollow;
  // The record converted from an older pair; m_pConcBasic points to it.
  std::unique_ptr<CConcBasic> m_pOwnedConcBasic;
  class CCalcScope;
};
