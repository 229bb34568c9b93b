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
//
// What it shares lives in COlderColumnBase, with the circular column (ρmin,
// Aeff, δs, the record's opening rules, the sheet's axial force and moment
// check), and in COlderMemberBase, with the wall as well (the material
// values, Pb, Pn, Pn,max and Φ with their getters, the sheet's Φ section).
#pragma once

#include "column/OlderColumnBase.h"
#include "platform/afx/StdioFile.h"
#include "util/DPoint.h"

class CXLControl;
class CEpsillon;

class CRectColumn : public COlderColumnBase {
 public:
  CRectColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit);
  virtual ~CRectColumn();
  CRectColumn(const CRectColumn&) = delete;
  CRectColumn& operator=(const CRectColumn&) = delete;

  // GetValuePb, GetValueMb, GetValuePmin, GetValueAeff and GetVakueDeltaS
  // are COlderColumnBase's; GetValue_eb, GetValue_eDist (the design
  // eccentricity) and GetRecordCheck COlderMemberBase's.
  double GetAreaRebarUsed() const;  // cm², all bars of the section
  double GetRebarRate() const;
  // 1 within the limits (a limit itself passes), 0 above 0.08, -1 below
  // ρmin; 0 for a refused record.
  long GetRebarRateCheck() const;
  // ΦPn (tonf, Φ·min(Pn, Pn,max)) and ΦMn (tonf·m, ΦPn·e).
  using COlderColumnBase::GetValuePiPn, COlderColumnBase::GetValuePiMn;
  // 50 points (x Mn tonf·m about the centre, y Pn tonf) into the caller's
  // array, from Pn,max down to pure bending; all (-1, -1) when refused.
  void GetPointPM(CDPoint* pts) const;
  // Φ for a design axial force P (tonf).
  double GetPiValue(double P) const;

  void MakeOutputPost(CStdioFile* pFile);
  void SummaryOutPost(CStdioFile* pFile);
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSummary(CXLControl* pXL);

 private:
  // The section forces at one neutral-axis depth c (cm).
  struct Forces : AxialForces {
    double Css, Tss;  // kgf, the compressed and the tensioned side bars
    double MnT;       // kgf·cm about the tension-face bars
    double Mn;        // kgf·cm about the centre
  };

  void CheckRecord(long nUnit);
  void InitializeData();
  void CalculateAll();
  void CalcAreaRebarUsed();
  void CalcBalanceLoad();
  void CalcUltimateLoad();
  void CalcMaxPn();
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
  long MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol);

  double m_dAsMain;         // cm², one face
  double m_dAsSide;         // cm², one side face
  double m_dCssb, m_dTssb;  // kgf, the side bars of the balanced state
  double m_dCss, m_dTss;    // kgf, and of the nominal strength
  double m_dMnT;            // kgf·cm
  // d' (cm) as the calculation read it from the record: every section-force
  // evaluation needs it.
  double m_dDistTension;
};
