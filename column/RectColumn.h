// CRectColumn: the older strength check of a rectangular column (record
// kind DATA_COLUMN_RECT) under an axial force and a moment about one axis,
// on the older record pair CConcData and CFactor.
//
// The section is B × H with main bars of area As on the tension face at
// d = H - d' and the same area at d' on the compression face (taken as
// symmetric), and the side bars of the record's compression slots on both
// side faces (Ass = 2·As,side) smeared from d' to d and integrated by the
// band CEpsillon. Units: cm (bar diameters mm), cm², kgf/cm², forces kgf,
// moments kgf·cm; the record's loads in tonf and tonf·m.
//
// The constructor writes the unit word into the host's record and runs the
// whole calculation; the records (not owned) must outlive the object. A
// record the check cannot compute is refused (GetRecordCheck): nothing is
// written into it, every verdict fails, every getter returns 0, and the
// sheet, summary and worksheet carry the refusal line.
//
// A column that its slenderness data make slender (CLongColumn) is checked
// on its magnified moment: δs is CLongColumn's magnifier, the strength is
// found at its design eccentricity Mu·δs/Pu (at least the minimum
// eccentricity), and ΦMn is judged against δs·Mu.
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "util/DPoint.h"

class CConcData;
class CFactor;
class CXLControl;
class CEpsillon;

class CRectColumn {
 public:
  CRectColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit);
  virtual ~CRectColumn();
  CRectColumn(const CRectColumn&) = delete;
  CRectColumn& operator=(const CRectColumn&) = delete;

  double GetValuePb() const;      // tonf
  double GetValueMb() const;      // tonf·m, about the centre
  double GetValue_eb() const;     // cm
  double GetValue_eDist() const;  // cm, the design eccentricity
  double GetValuePmin() const;
  double GetValueAeff() const;  // cm²
  // δs: CLongColumn's magnifier of a slender column, else 1.0.
  double GetVakueDeltaS() const;
  double GetAreaRebarUsed() const;  // cm², all bars of the section
  double GetRebarRate() const;
  // 1 within the limits (a limit itself passes), 0 above 0.08, -1 below
  // ρmin; 0 for a refused record.
  long GetRebarRateCheck() const;
  double GetValuePiPn() const;  // tonf, Φ·min(Pn, Pn,max)
  double GetValuePiMn() const;  // tonf·m, ΦPn·e
  // 50 points (x Mn tonf·m about the centre, y Pn tonf) into the caller's
  // array, from Pn,max down to pure bending; all (-1, -1) when refused.
  void GetPointPM(CDPoint* pts) const;
  // Φ for a design axial force P (tonf).
  double GetPiValue(double P) const;

  void MakeOutputPost(CStdioFile* pFile);
  void SummaryOutPost(CStdioFile* pFile);
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSummary(CXLControl* pXL);

  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

 private:
  // The section forces at one neutral-axis depth c (cm).
  struct Forces {
    double Cc, Cs, Ts, Css, Tss;  // kgf
    double Pn;                    // kgf
    double MnT;                   // kgf·cm about the tension-face bars
    double Mn;                    // kgf·cm about the centre
  };

  void CheckRecord(long nUnit);
  void InitializeData();
  void CalculateAll();
  void CalcAreaRebarUsed();
  void CalcBalanceLoad();
  void CalcUltimateLoad();
  void CalcMaxPn();
  void CalcReductionFactor();
  void CalculatePno();
  void CalculateMnx();
  Forces GetForces(CEpsillon& band, double c) const;
  double GetDistTension() const;   // d', cm
  double GetDistBalanced() const;  // cb, cm
  double GetAreaGross() const;     // Ag = B·H, cm²

  void MakeOutputSections();
  void MakeOutputRebarCheck();
  void MakeOutputBalancedLoad();
  void MakeOutputUltimateLoad();
  void MakeOutputText_CalculatePI();
  void MakeOutputCheckPM();
  long MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol);

  CConcData* m_pConcData;
  CFactor* m_pFactor;
  long m_nRhoMode;
  double m_dPmin;
  double m_dAeff;    // cm²
  double m_dDeltaS;  // δs, 1.0 unless the column is slender
  char m_cBarMark;
  double m_dFy, m_dFck;
  double m_dPhi;
  double m_dEpsY;
  double m_dEpsT;
  double m_dEs;
  double m_dEDist;  // cm, the design eccentricity
  long m_nSpare1;
  double m_dK1;
  double m_dAsMain;  // cm², one face
  double m_dAsSide;  // cm², one side face
  double m_dCcb, m_dCsb, m_dTb, m_dCssb, m_dTssb;
  double m_dPb;  // kgf
  double m_dMb;  // kgf·cm
  double m_dCc, m_dCs, m_dTs, m_dCss, m_dTss;
  double m_dPn;   // kgf
  double m_dMnT;  // kgf·cm
  double m_dC;    // cm
  double m_dPnMax;
  CStringArray m_arrOutput;
  double m_dCPno;
  double m_dCMnx;
  long m_bPhiSmallAxial;
  double m_dEpsTLimit;
  // d' (cm) as the calculation read it from the record: every section-force
  // evaluation needs it.
  double m_dDistTension;
  // The slenderness data make the column slender (older_check::GetDesignMoment):
  // δs and e are CLongColumn's.
  BOOL m_bSlender;
  CRecordCheck m_recordCheck;
};
