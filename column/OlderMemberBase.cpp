// COlderMemberBase: the state and steps the older column and wall checks
// share.
#include "column/OlderMemberBase.h"

#include <algorithm>

#include "column/OlderCheckInternal.h"
#include "column/OlderSheetInternal.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "sheet/DisplayUnits.h"
#include "util/ConcreteValues.h"

// Strengths, Es and Φc are copied once, so a later change to the material record does not reach
// these members, although CalcReductionFactor still reads the record itself through m_pFactor.
COlderMemberBase::COlderMemberBase(CConcData* pData, CFactor* pFactor)
    : m_pConcData(pData),
      m_pFactor(pFactor),
      m_cBarMark(design::BarMark(pFactor->m_dFy)),
      m_dFy(pFactor->m_dFy),
      m_dFck(pFactor->m_dFck),
      m_dPhi(pFactor->m_dPiC),
      m_dEpsY(0),
      m_dEpsT(0),
      m_dEs(pFactor->m_dEs),
      m_dEpsTLimit(0),
      m_dEDist(0),
      m_dK1(0),
      m_dCcb(0),
      m_dCsb(0),
      m_dTb(0),
      m_dPb(0),
      m_dMb(0),
      m_dC(0),
      m_dCc(0),
      m_dCs(0),
      m_dTs(0),
      m_dPn(0),
      m_dPnMax(0),
      m_bPhiSmallAxial(0) {}

COlderMemberBase::~COlderMemberBase() { m_arrOutput.RemoveAll(); }

double COlderMemberBase::GetValue_eb() const { return design::Quotient(m_dMb, m_dPb); }
double COlderMemberBase::GetValue_eDist() const { return m_dEDist; }
double COlderMemberBase::GetValuePiPn() const {
  if (!m_recordCheck.IsAccepted()) return 0;
  // Capped by Pn,max before Φ is applied, the same axial force CalcReductionFactor judges Φ by.
  return m_dPhi * std::min(m_dPn, m_dPnMax) * 0.001;
}
double COlderMemberBase::GetValuePiMn() const { return GetValuePiPn() * m_dEDist * 0.01; }

void COlderMemberBase::CheckMoment() {
  const double Mu = m_pConcData->m_dMu;
  // The upper limit is judged only once the sign has passed.
  if (m_recordCheck.NotNegative(Mu, "계수모멘트 Mu", "tonf.m")) m_recordCheck.Force(Mu, "계수모멘트 Mu", "tonf.m");
}

BOOL COlderMemberBase::TakeUnit(long nUnit) {
  if (!m_recordCheck.IsAccepted()) return FALSE;
  // Has to precede StartCalculation, which makes the unit labels from this word; in the other
  // order the labels would belong to the previous unit.
  m_pConcData->m_nTypeUnit = nUnit;
  return TRUE;
}

void COlderMemberBase::StartCalculation() {
  m_pConcData->SetStringUnitType();
  m_dEpsTLimit = design::GetEpsTLimit(m_dFy);
  m_dK1 = GetValueK1(m_dFck);
}

// Call it after SetBalancedState, SetNominalState and the setting of Pn,max. While m_dPnMax is
// still 0, the minimum below is at most 0 and Φ would be judged for no axial force.
void COlderMemberBase::CalcReductionFactor(double Ag) {
  const older_check::PhiResult out =
      older_check::GetReductionFactor(*m_pConcData, *m_pFactor, std::min(m_dPn, m_dPnMax), m_dPb, Ag, m_dC);
  m_dPhi = out.phi;
  m_bPhiSmallAxial = out.bSmallAxial;
  m_dEpsY = out.epsY;
  m_dEpsT = out.epsT;
}

void COlderMemberBase::SetBalancedState(const AxialForces& f, double Mb) {
  m_dCcb = f.Cc;
  m_dCsb = f.Cs;
  m_dTb = f.Ts;
  m_dPb = f.Pn;
  m_dMb = Mb;
}

void COlderMemberBase::SetNominalState(double c, const AxialForces& f) {
  m_dC = c;
  m_dCc = f.Cc;
  m_dCs = f.Cs;
  m_dTs = f.Ts;
  m_dPn = f.Pn;
}

void COlderMemberBase::MakeOutputText_CalculatePI() {
  const CConcData& r = *m_pConcData;
  // Design code 0 has no strains to show, as its εy and εt stay 0; AppendSmallAxialPhi prints its
  // interpolation within the columns' axial check.
  if (r.m_nDesignCode == DESIGN_CODE_BASE) return;
  // H and the distance of slot 0 are the pair GetReductionFactor takes dt from, so the printed
  // depth matches the calculated one.
  const older_sheet::PhiSection s = {r.m_dH,  r.m_dDistT[0], m_dC,         m_dK1,  m_dFy,           m_dEs,
                                     m_dEpsY, m_dEpsT,       m_dEpsTLimit, m_dPhi, m_bPhiSmallAxial};
  older_sheet::AppendPhiSection(m_arrOutput, sheet::CDisplayUnits(r), s);
}

void COlderMemberBase::AddRefusal(const char* pszEnd) {
  m_arrOutput.Add(older_sheet::RefusalEntry(m_recordCheck, pszEnd));
}
