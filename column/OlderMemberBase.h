// COlderMemberBase: what the older strength checks of a column or a wall
// strip (CRectColumn, CCirColumn, CWall) hold and do alike, on the older
// record pair CConcData and CFactor: the material values they copy, the
// balanced state Pb and Mb, the nominal strength Pn at the neutral-axis
// depth c of the load's eccentricity e, Pn,max, the strength reduction
// factor Φ by design-code edition with the sheet section that derives it,
// the line buffer of the sheets and the judgement of the record.
//
// Its public getters are those of every older check; a host reaches them
// through the checks (the constructor and destructor are protected). The
// rest serves the checks alone.
//
// Units as the checks': cm (bar diameters mm), kgf/cm², forces kgf,
// moments kgf·cm; the record's loads in tonf and tonf·m.
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/StringArray.h"

class CConcData;
class CFactor;

class COlderMemberBase {
 public:
  double GetValue_eb() const;     // cm, Mb / Pb (0 without Pb)
  double GetValue_eDist() const;  // cm, the design eccentricity
  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

 protected:
  // Stores the records (not owned: they must outlive the check), copies
  // fy, fck, Φc (into m_dPhi) and Es, sets the bar mark; every result 0.
  COlderMemberBase(CConcData* pData, CFactor* pFactor);
  ~COlderMemberBase();
  COlderMemberBase(const COlderMemberBase&) = delete;
  COlderMemberBase& operator=(const COlderMemberBase&) = delete;

  // The forces at one neutral-axis depth that every older check names
  // alike, kgf: the concrete Cc, the compression bars Cs (less the concrete
  // they displace; the circle's sum over its compressed bars), the tension
  // bars Ts and the axial force Pn.
  struct AxialForces {
    double Cc, Cs, Ts;
    double Pn;
  };

  // ΦPn (tonf, Φ·min(Pn, Pn,max)) and ΦMn (tonf·m, ΦPn·e), 0 for a
  // refused record: CRectColumn and CWall make them public. CCirColumn has
  // its own pair (Φ times the value in tonf); nothing in the bases calls
  // these.
  double GetValuePiPn() const;
  double GetValuePiMn() const;

  // Mu (tonf·m) not negative and within the forces the checks take.
  void CheckMoment();
  // A record the check accepted takes the unit word nUnit (the host's
  // record is changed). Returns whether it was accepted.
  BOOL TakeUnit(long nUnit);
  // The record's unit labels for its unit word (SetStringUnitType), then
  // the strain limit εt of a tension-controlled section and k1.
  void StartCalculation();
  // Φ at the nominal strength (m_dPhi, m_bPhiSmallAxial, m_dEpsY, m_dEpsT),
  // Ag the gross area of the check's section, cm².
  void CalcReductionFactor(double Ag);
  // The balanced state's forces with Mb (kgf·cm about the check's centre),
  // and the nominal strength's depth c (cm) with its forces.
  void SetBalancedState(const AxialForces& f, double Mb);
  void SetNominalState(double c, const AxialForces& f);

  // The sheet's strength reduction factor section (design code not 0).
  void MakeOutputText_CalculatePI();
  // The refused record's line, ending in pszEnd, into the line buffer.
  void AddRefusal(const char* pszEnd);

  CConcData* m_pConcData;
  CFactor* m_pFactor;
  char m_cBarMark;  // 'H' above fy 3000 kgf/cm², else 'D'
  double m_dFy, m_dFck;
  double m_dPhi;  // Φc until CalcReductionFactor
  double m_dEpsY;
  double m_dEpsT;
  double m_dEs;
  double m_dEpsTLimit;  // εt of a tension-controlled section
  double m_dEDist;      // cm
  double m_dK1;
  double m_dCcb, m_dCsb, m_dTb;  // kgf, the balanced state
  double m_dPb;                  // kgf
  double m_dMb;                  // kgf·cm
  double m_dC;                   // cm, the neutral-axis depth of the nominal strength
  double m_dCc, m_dCs, m_dTs;    // kgf, the nominal strength
  double m_dPn;                  // kgf
  double m_dPnMax;               // kgf
  long m_bPhiSmallAxial;
  // Entries carry their own line ends and are never removed: every output
  // appends and then writes the buffer from its first entry.
  CStringArray m_arrOutput;
  CRecordCheck m_recordCheck;
};
