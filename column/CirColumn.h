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
#pragma once

#include <vector>

#include "model/RecordCheck.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "util/DPoint.h"

class CConcData;
class CFactor;
class CXLControl;

class CCirColumn {
 public:
  CCirColumn(CConcData* pData, CFactor* pFactor, long nRhoMode, long nUnit);
  virtual ~CCirColumn();
  CCirColumn(const CCirColumn&) = delete;
  CCirColumn& operator=(const CCirColumn&) = delete;

  double GetValuePb() const;      // tonf
  double GetValueMb() const;      // tonf·m
  double GetValue_eb() const;     // cm
  double GetValue_eDist() const;  // cm, the design eccentricity
  double GetValuePmin() const;
  double GetValueAeff() const;  // cm²
  // δs: CLongColumn's magnifier of a slender column, else 1.0.
  double GetVakueDeltaS() const;
  double GetRebarRate() const;  // As / Ag
  // 1 within the limits (a limit itself passes), 0 above ρmax, -1 below
  // ρmin; 0 for a refused record.
  long GetRebarRateCheck() const;
  double GetValuePn() const;    // tonf, min(Pn, Pn,max)
  double GetValuePiPn() const;  // tonf
  double GetValuePiMn() const;  // tonf·m, ΦPn·e
  // 50 points (x Mn tonf·m, y Pn tonf) into the caller's array, from Pn,max
  // down to pure bending; all (-1, -1) when refused.
  void GetPointPM(CDPoint* pts) const;
  // Φ for a design axial force P (tonf).
  double GetPiValue(double P) const;

  void MakeOutputColumn(CStdioFile* pFile);
  void SummaryOutColumn(CStdioFile* pFile);
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSummary(CXLControl* pXL);

  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

 private:
  struct Forces {
    double alpha, Ac, Qc;  // rad, cm², cm³
    double Cc, Cs, Ts;     // kgf
    double Mcs, Mts;       // kgf·cm
    double Pn, Mn;         // kgf, kgf·cm about the centre
  };

  void CheckRecord(long nUnit);
  void InitializeData();
  void CalculateAll();
  void CalculateRebarDist();
  void CalcBalanceLoad();
  void CalcUltimateLoad();
  void CalcMaxPn();
  void CalcReductionFactor();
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
  void MakeOutputText_CalculatePI();
  void MakeOutputCheckPM();
  long MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol);

  CConcData* m_pConcData;
  CFactor* m_pFactor;
  long m_nRhoMode;
  double m_dAeff;  // cm²
  double m_dPmin;
  double m_dPmax;
  double m_dDeltaS;  // δs, 1.0 unless the column is slender
  char m_cBarMark;
  double m_dFy, m_dFck;
  double m_dPhi;
  double m_dEpsY;
  double m_dEpsT;
  double m_dEs;
  double m_dEDist;  // cm, the design eccentricity
  long m_nSpare1;
  double m_dPb;
  double m_dCcb;
  double m_dCsb;
  double m_dTb;
  double m_dMb;
  double m_dMcsb;
  double m_dMtb;
  double m_dC;
  double m_dPnMax;
  double m_dCc, m_dCs, m_dTs;
  double m_dMcs, m_dMts;
  double m_dPn;
  double m_dMn;
  double m_dAlpha;
  double m_dAc;
  double m_dQc;
  double m_dXc;
  CStringArray m_arrOutput;
  double m_dK1;
  double m_dAreaBarPair;  // cm², 2·As/n
  long m_nBarCount;
  double m_dDistBar;  // dc, cm: the deepest bar position from the tension face
  double m_dCPno;
  double m_dCMnx;
  long m_bPhiSmallAxial;
  double m_dEpsTLimit;
  // cos θ of each mirrored pair of the ring, θ from the compression side:
  // every section-force evaluation runs over them.
  std::vector<double> m_arrBarCos;
  // The slenderness data make the column slender (older_check::GetDesignMoment):
  // δs and e are CLongColumn's.
  BOOL m_bSlender;
  CRecordCheck m_recordCheck;
};
