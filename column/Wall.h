// CWall: the older strength check of a reinforced-concrete wall strip on
// the older record pair CConcData and CFactor: rebar-ratio limits, the
// plastic centroid, the balanced state, the nominal strength at the load's
// eccentricity, the maximum axial strength, Φ by design-code edition, and
// the shear design with axial compression.
//
// Units: cm (bar diameters mm), kgf/cm², forces kgf inside the
// calculation, shear results tonf, the record's loads in tonf and tonf·m.
// Flexure uses the effective height Heff = H + haunch/3; the shear design
// the bare H. Only Vc and Vs,max have SI forms (fck in MPa, lengths in
// mm), chosen by the unit system and converted back to tonf.
//
// The constructor writes the unit word into the host's record and runs the
// whole calculation; the records (not owned) must outlive the object. A
// record the check cannot compute is refused (GetRecordCheck), an axial
// tension and a negative moment or shear among them: nothing is
// written into it, every verdict fails, every getter returns 0, and the
// sheet, summary and worksheet carry the refusal line.
//
// What it shares with the older columns (the material values, Pb, Pn,
// Pn,max and Φ with their getters, the sheet's Φ section) is
// COlderMemberBase's.
#pragma once

#include "column/OlderMemberBase.h"
#include "platform/afx/StdioFile.h"

class CXLControl;

class CWall : public COlderMemberBase {
 public:
  CWall(CConcData* pData, CFactor* pFactor, long nUnit);
  virtual ~CWall();
  CWall(const CWall&) = delete;
  CWall& operator=(const CWall&) = delete;

  double GetRebarRate() const;  // (As + As') / (b·Heff)
  // 1 within the limits, 0 above 0.08 (and for a refused record), -1 below
  // the minimum.
  long GetRebarRateCheck() const;
  // ΦPn (tonf) and ΦMn = ΦPn·e (tonf·m); GetValue_eDist, GetValue_eb and
  // GetRecordCheck: COlderMemberBase's.
  using COlderMemberBase::GetValuePiPn, COlderMemberBase::GetValuePiMn;
  double GetValuePiVc() const;                       // tonf
  double GetValuePiVn() const;                       // tonf
  double GetShearVs() const { return m_dVs; }        // tonf
  double GetShearVsMax() const { return m_dVsMax; }  // tonf
  double GetShearsMax() const { return m_dSMax; }    // cm
  double GetShearMinAv() const { return m_dAvMin; }  // cm²
  double GetShearAvReq() const { return m_dAvReq; }  // cm², negative when the concrete suffices
  double GetShearAvUse() const { return m_dAvUse; }  // cm²
  // Φv·Vn / Vu; 0 without a shear force.
  double GetSafeFactorShear() const;
  // 7 no shear bars needed, 5 minimum lacking, 6 minimum present, 1 Vs
  // above Vs,max, 2 spacing above s,max, 3 strength short, 4 sufficient; 3
  // for a refused record.
  long GetCheckShearForce() const;

  void MakeOutputWall(CStdioFile* pFile);
  void SummaryOutWall(CStdioFile* pFile);
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSummary(CXLControl* pXL);

 private:
  void CheckRecord(long nUnit);
  void InitializeData();
  void CalculateAll();
  void CalcXdist();
  void CalcBalanceLoad();
  void CalcUltimateLoad();
  void CalcMaxPn();
  void CalcShearDesign();
  double GetHeightEff() const;   // Heff = H + haunch/3, cm
  double GetDepthShear() const;  // ds = H - dT, cm
  double GetAreaGross() const;   // b·Heff, cm²

  void MakeOutputSectionInfo();
  void MakeOutputRebarCheck();
  void MakeOutputRebarCheckTension();
  void MakeOutputRebarCheckCompression();
  void MakeOutputRebarLayers(BOOL bTension);
  void MakeOutputBalancedLoad();
  void MakeOutputUltimateLoad();
  void MakeOutputCheckPM();
  void MakeOutputShear();
  void MakeOutputShearUsedMinAv();
  void MakeOutputSections();
  long MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol);

  double m_dRhoMin;
  double m_dPhiV;
  double m_dAvMin;  // cm²
  double m_dVs;     // tonf
  double m_dVc;     // tonf
  double m_dVn;     // tonf
  double m_dAvReq;  // cm²
  double m_dAvUse;  // cm²
  double m_dVsMax;  // tonf
  double m_dSMax;   // cm
  double m_dCc0;    // kgf
  double m_dT0;     // kgf
  double m_dCs0;    // kgf
  double m_dXp;     // cm, from the tension face
  double m_dCb;     // cm
  // Mb (the base's) is taken about the plastic centroid Xp.
  double m_dMnT;         // kgf·cm about the tension steel
  double m_dFsC, m_dFs;  // kgf/cm²
  long m_bHalfSMax;
};
