// CDeepBeam: the older shear check of a deep beam (span short against the
// depth). The base constructors compute the singly and doubly reinforced
// results; then, for a record that describes a deep beam
// (CConcData::IsDeepBeam), this class limits the nominal shear strength to
// Max Vn by the span-to-depth ratio Ln/d, adds the horizontal web bars to
// the strength of the reinforcement and sets the minimum areas and spacing
// limits of the vertical and horizontal web bars. Its verdicts hide the
// base's. Units: cm, cm², tonf; the spacings of the record in mm.
//
// On a section that is not deep the ordinary stirrup design of CSingleBeam
// stands: there is no Max Vn to exceed, the shear code is the ordinary one
// told in this class's codes, and the sheet is the ordinary shear sheet.
#pragma once

#include "beam/DoubleBeam.h"

class CDeepBeam : public CDoubleBeam {
 public:
  // nOption not 0: minimum web-bar ratios 0.0025 vertical, 0.0015
  // horizontal; 0: the reverse (the revised code in SI always the first).
  CDeepBeam(CConcData* pData, CFactor* pFactor, CDesignSelect* pSelect, long nTypeUnit, int bCheckTempRebar,
            int nOption);
  ~CDeepBeam() override;

  // 0 design strength sufficient, 1 minimum web bars not met, 2 minimum met,
  // 3 no web bars needed, 4 Max Vn exceeded, 5 vertical spacing exceeded,
  // 6 horizontal spacing exceeded, 7 design strength insufficient, 8 and 9
  // vertical and horizontal web bars below their minimum. 0, 2 and 3 pass.
  long CheckShearForce() const;
  int IsOKMaxVn() const;  // φv·Max Vn ≥ Vu (1 on a section that is not deep)
  // The doubly reinforced factor with compression bars in layer 0, else
  // the singly reinforced one.
  double GetSafeFactorMoment() const;
  double GetSafeFactorShear() const;  // φv·Vn/Vu; 0 for Vu = 0
  double GetShearVn() const { return m_dVn; }
  // Whether the deep-beam rules ran (the record describes a deep beam).
  BOOL IsDeepSection() const { return m_bDeep; }

  // The deep-beam shear sheet, with the section table; the whole buffer
  // goes to the file.
  void MakeOutputFile(CStdioFile* pFile);
  // The section table at (nRow, nCol), the sheet one line per row below it
  // one column to the left (column 0 at the least); returns the next row.
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);

  double m_dMaxVn;      // tonf
  double m_dshMax;      // cm
  double m_dsMaxDeep;   // cm
  double m_dMinAvDeep;  // cm², for the spacing s
  double m_dMinAh;      // cm², for the spacing sh
  double m_dLn;         // cm
  double m_dRatioMinAv;
  double m_dRatioMinAh;

 private:
  void ClearDeepResults();
  void CalculateAll();
  BOOL IsRevisedSI() const;
  long CheckShearForceDeep() const;
  void MakeOutputDeepShear(int bSectionText);
  void MakeOutputSectionInfoFile();
  long MakeOutputSectionInfo(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputMaxVn();
  void MakeOutputVc();
  void MakeOutputVertShear();
  void MakeOutputHoriShear();
  void MakeOutputShearCheck();

  BOOL m_bDeep;
};
