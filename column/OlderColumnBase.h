// COlderColumnBase: what the older column checks (CRectColumn,
// CCirColumn) add to COlderMemberBase: the rebar-ratio mode with the
// minimum ratio and the effective area of mode 1, the moment magnifier δs
// of a slender column (CLongColumn), the two neutral-axis depths that bound
// the interaction diagram, Φ for a design axial force, and the sheet's
// opening and axial force and moment check.
//
// Its public getters are those of both columns, reached through them; the
// rest serves the columns alone.
#pragma once

#include "column/OlderMemberBase.h"
#include "util/DPoint.h"

class CXLControl;

class COlderColumnBase : public COlderMemberBase {
 public:
  double GetValuePb() const;  // tonf
  double GetValueMb() const;  // tonf·m, about the centre
  // ρmin and δs (CLongColumn's magnifier of a slender column, else 1.0); 0
  // for a refused record.
  double GetValuePmin() const;
  double GetValueAeff() const;  // cm²
  double GetVakueDeltaS() const;

 protected:
  // ρmin 0.01, Aeff 0, δs 1.0; copies the material record's m_nSpare1.
  COlderColumnBase(CConcData* pData, CFactor* pFactor, long nRhoMode);
  ~COlderColumnBase() = default;

  // A size of the section, cm: above 0 (bSize), else a length that may be
  // 0.
  struct SectionSize {
    double v;
    const char* pszField;
    BOOL bSize;
  };
  // The rules an older column's record opens with, in the order they name
  // a fault: the member kind nKind, the unit and design-code words, the
  // rebar-ratio mode, the material record, the section's two sizes, then Pu
  // a compression e = Mu/Pu can divide by and Mu (CheckMoment). The record
  // closes, after its bars, with the depth dt that Φ reads and a slender
  // column that stands (older_check::CheckSlenderness).
  void CheckColumnOpening(long nUnit, long nKind, const SectionSize& first, const SectionSize& second);
  void CheckColumnClose();

  // StartCalculation for a record of the kind nKind; FALSE, with only the
  // unit labels set, for another kind (nothing is calculated).
  BOOL StartColumnCalculation(long nKind);
  // A record the check accepted takes the unit word (TakeUnit) and
  // Aeff = Ag (cm²), in mode 1 the reduced area the axial force needs with
  // ρmin = 0.01·Aeff/Ag to three decimals. Returns whether it was accepted.
  BOOL TakeRecord(long nUnit, double Ag);
  // δs and e (m_bSlender, m_dDeltaS, m_dEDist): CLongColumn's magnifier and
  // design eccentricity of a slender column, else 1.0 and Mu/Pu.
  void SetDesignMoment();
  // Pn,max = k·(0.85·fck·(Ag - Ast) + fy·Ast), k 0.85 with spirals, else
  // 0.80; Ag and Ast (all bars of the section) in cm².
  void SetPnMax(double Ag, double Ast);
  // Φ for a design axial force P (tonf), Ag in cm²; 0 for a refused record.
  double GetPiValueFor(double P, double Ag) const;
  // The 50 points (-1, -1) of a refused record's diagram: TRUE when refused.
  BOOL FillRefusedPM(CDPoint* pts) const;

  // The sheet's opening: the refused record's line, or else CLongColumn's
  // slenderness lines. Returns whether the record was accepted.
  BOOL MakeOutputOpening();
  // The rebar-ratio verdict line, with the rule of ρmin under it in mode 1.
  void AddRebarRateVerdict(const CString& strVerdict);
  // The axial force and moment check, Ag in cm².
  void MakeOutputCheckPM(double Ag);
  // The worksheet's section-data table at (nRow, nCol): the material line,
  // the section's three lengths (cm) under the captions names, then Pu, Mu
  // and e; bFramed draws a double line under the captions and a medium
  // outline. Returns the next row.
  long MakeOutputSectionTable(CXLControl* pXL, long nRow, long nCol, const char* const names[3],
                              const double lengths[3], BOOL bFramed);

  long m_nRhoMode;
  long m_nSpare1;
  double m_dPmin;
  double m_dAeff;    // cm²
  double m_dDeltaS;  // δs, 1.0 unless the column is slender
  double m_dCPno;    // cm, the depth at which Pn reaches Pn,max
  double m_dCMnx;    // cm, the depth of pure bending
  // The slenderness data make the column slender (older_check::GetDesignMoment):
  // δs and e are CLongColumn's.
  BOOL m_bSlender;
};
