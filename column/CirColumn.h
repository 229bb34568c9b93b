// CCirColumn: the older strength check of a circular column (record kind
// DATA_COLUMN_CIRCLE, diameter m_dH) under an axial force and a moment, on
// the older record pair CConcData and CFactor.
//
// The compression zone is a circular segment in closed form (area, first
// moment and centroid from its half-angle α); the bars of the tension slots
// form one ring, taken as mirrored pairs on one half of the circle. Units:
// cm (bar diameters mm), cm², kgf/cm², forces kgf, moments kgf·cm; the
// record's loads in tonf and tonf·m.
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
// What it shares lives in COlderColumnBase, with the rectangular column (ρmin,
// Aeff, δs, the record's opening rules, the sheet's axial force and moment
// check), and in COlderMemberBase, with the wall as well (the material
// values, Pb, Pn, Pn,max and Φ with their getters, the sheet's Φ section).
#pragma once

#include <vector>

#include "column/OlderColumnBase.h"
#include "platform/afx/StdioFile.h"
#include "util/DPoint.h"

class CXLControl;

class CCirColumn : public COlderColumnBase {
 public:
  CCirColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit);
  virtual ~CCirColumn();
  CCirColumn(const CCirColumn&) = delete;
  CCirColumn& operator=(const CCirColumn&) = delete;

  // GetValuePb, GetValueMb, GetValuePmin, GetValueAeff and GetVakueDeltaS
  // are COlderColumnBase's; GetValue_eb, GetValue_eDist (the design
  // eccentricity) and GetRecordCheck COlderMemberBase's.
  double GetRebarRate() const;  // As / Ag
  // 1 within the limits (a limit itself passes), 0 above ρmax, -1 below
  // ρmin; 0 for a refused record.
  long GetRebarRateCheck() const;
  double GetValuePn() const;  // tonf, min(Pn, Pn,max)
  // ΦPn = Φ·GetValuePn() (tonf) and ΦMn = ΦPn·e (tonf·m): Φ multiplies the
  // value in tonf, so these are the circle's own.
  double GetValuePiPn() const;
  double GetValuePiMn() const;
  // 50 points (x Mn tonf·m, y Pn tonf) into the caller's array, from Pn,max
  // down to pure bending; all (-1, -1) when refused.
  void GetPointPM(CDPoint* pts) const;
  // Φ for a design axial force P (tonf).
  double GetPiValue(double P) const;

  void MakeOutputColumn(CStdioFile* pFile);
  void SummaryOutColumn(CStdioFile* pFile);
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSummary(CXLControl* pXL);

 private:
  struct Forces : AxialForces {
    double alpha, Ac, Qc;  // rad, cm², cm³
    double Mcs, Mts;       // kgf·cm
    double Mn;             // kgf·cm about the centre
  };

  void CheckRecord(long nUnit);
  void InitializeData();
  void CalculateAll();
  void CalculateRebarDist();
  void CalcBalanceLoad();
  void CalcUltimateLoad();
  void CalcMaxPn();
  void CalculateMnx();
  void CalculatePno();
  double Calc_Alpha(double D, double a) const;
  double Calc_A(double D, double alpha) const;
  double Calc_Q(double D, double alpha) const;
  double Calc_Fs(double c, double y, double fy) const;
  Forces GetForces(double c) const;
  double GetAreaGross() const;     // π (D/2)², cm²
  double GetDistBalanced() const;  // cb, cm

  void MakeOutputSections();
  void MakeOutputRebarCheck();
  void MakeOutputBalanceLoad();
  void MakeOutputUltimateLoad();
  long MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol);

  double m_dPmax;
  double m_dMcsb;  // kgf·cm
  double m_dMtb;
  double m_dMcs, m_dMts;  // kgf·cm
  double m_dMn;           // kgf·cm
  double m_dAlpha;        // rad
  double m_dAc;           // cm²
  double m_dQc;           // cm³
  double m_dXc;           // cm
  double m_dAreaBarPair;  // cm², 2·As/n
  long m_nBarCount;
  double m_dDistBar;  // dc, cm: the deepest bar position from the tension face
  // cos θ of each mirrored pair of the ring, θ from the compression side:
  // every section-force evaluation runs over them.
  std::vector<double> m_arrBarCos;
};
