// CDoubleBeam: the older check of a rectangular beam section with
// compression bars. The base constructor computes every singly reinforced
// result (its shear design stands unchanged); this class then finds the
// neutral-axis depth with the compression bars by halving an interval, the
// stress fs' of the compression bars, the balanced and maximum ratios that
// count them, and the concrete couple Mn1 and the compression-steel couple
// Mn2. Its verdicts of the rebar ratio and the moment hide the base's (none
// is virtual: a call through a CSingleBeam pointer reaches the base's).
// Units as the base: cm, cm², kgf/cm², tonf·m.
#pragma once

#include "beam/SingleBeam.h"

class CDoubleBeam : public CSingleBeam {
 public:
  CDoubleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
              int nOption);
  ~CDoubleBeam() override;

  // 0 within ρmin … ρmax (ρmax counting the compression bars), 1 below ρmin
  // but φf·(Mn1 + Mn2) ≥ 4/3·Mu, 2 above ρmax, 3 below ρmin.
  long CheckRebarRate() const;
  int IsOkMoment() const;  // φf·(Mn1 + Mn2) ≥ Mu
  // φf·Mn/Mu with the singly reinforced Mn; 0 for Mu = 0.
  double GetSafeFactorMoment() const;
  double GetMaxRebarRate() const { return m_dRhoMaxDouble; }
  // The neutral-axis search: iterations made, and whether |T − C| came
  // below its tolerance within the cap (a section whose C jumps as the
  // block passes the compression bars may have no balancing depth); 0 and
  // FALSE for a refused record.
  long GetCountIteration_cDist() const { return m_nCountIteration_cDist; }
  BOOL IsToleranceMet_cDist() const { return m_bToleranceMet_cDist; }

  // The calculation sheet (with the shear sections of the base when
  // bShear); with a file, the whole buffer and a form feed go to it.
  void MakeOutputDoubleBeam(CStdioFile* pFile, int bShear);
  // The sheet one line per row from row 2, its title in row 0.
  void MakeOutputXls(CXLControl* pXL, int bShear);
  void SummaryOutDouble(CStdioFile* pFile);
  void MakeOutputXlsSummary(CXLControl* pXL);

  double m_dcDist;  // cm, neutral-axis depth c
  double m_dRhoMaxDouble;
  double m_dRhoBalanceDouble;
  double m_dRhoTension;  // As/(b·d)
  double m_dRhoComp;     // As'/(b·d)
  double m_dFsc;         // kgf/cm², fs'
  double m_dMn1;         // tonf·m, concrete couple (or tension steel alone)
  double m_dMn2;         // tonf·m, compression-steel couple

 protected:
  // With the parts of the record a derived check reads besides
  // (CSingleBeam::kReadsSpan).
  CDoubleBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
              int nOption, int nReads);
  // The results of this class 0, its status flag FALSE: a refused check.
  void ClearDoubleResults();

  void MakeOutputSectionInfo();
  void MakeOutputRebarRate();
  void MakeOutputMomentCheck();

 private:
  void CalculateAll();
  void Calclate_cDist();
  void AppendSheetSections(int bShear);

  long m_nCountIteration_cDist;
  BOOL m_bToleranceMet_cDist;
};
