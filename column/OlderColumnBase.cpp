// COlderColumnBase: the state and steps the older column checks share.
#include "column/OlderColumnBase.h"

#include "column/LongColumn.h"
#include "column/LongColumnInternal.h"
#include "column/OlderCheckInternal.h"
#include "column/OlderSheetInternal.h"
#include "design/CodeRules.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "sheet/DisplayUnits.h"
#include "util/Rounding.h"
#include "util/SheetFormat.h"

// The material record is read during construction, so pFactor must point to a filled record by
// then. The minimum ratio of 0.01 set here stands unless TakeRecord works in mode 1, which
// replaces it.
COlderColumnBase::COlderColumnBase(CConcData* pData, CFactor* pFactor, long nRhoMode)
    : COlderMemberBase(pData, pFactor),
      m_nRhoMode(nRhoMode),
      m_nSpare1(pFactor->m_nSpare1),
      m_dPmin(0.01),
      m_dAeff(0),
      m_dDeltaS(1.0),
      m_dCPno(0),
      m_dCMnx(0),
      m_bSlender(FALSE) {}

void COlderColumnBase::CheckColumnOpening(long nUnit, long nKind, const SectionSize& first, const SectionSize& second) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  check.CodeWord(r.m_nTypeMember, nKind, nKind, "부재 종류");
  older_check::CheckCodeWords(check, nUnit, r);
  older_check::CheckRhoMode(check, m_nRhoMode);
  // FALSE leaves Φv unjudged, since it is checked only where shear is.
  older_check::CheckFactor(check, *m_pFactor, FALSE);
  auto judge = [&check](const SectionSize& s) {
    if (s.bSize)
      check.SizeCm(s.v, s.pszField);
    else
      check.LengthCm(s.v, s.pszField);
  };
  judge(first);
  judge(second);
  // Has to refuse a zero or tiny Pu before any calculation: the eccentricity and the moment line
  // in AppendColumnCheckPM both divide Mu by it.
  older_check::AxialCompression(check, r.m_dPu);
  CheckMoment();
}

void COlderColumnBase::CheckColumnClose() {
  older_check::CheckPhiDepth(m_recordCheck, *m_pConcData);
  older_check::CheckSlenderness(m_recordCheck, m_pConcData, m_pFactor);
}

double COlderColumnBase::GetValuePb() const { return m_dPb * 0.001; }
double COlderColumnBase::GetValueMb() const { return m_dMb * 1e-5; }
double COlderColumnBase::GetValuePmin() const { return m_recordCheck.IsAccepted() ? m_dPmin : 0; }
// Needs no acceptance test like its neighbours, because TakeRecord returns before setting Aeff for
// a refused record and the constructor's 0 remains.
double COlderColumnBase::GetValueAeff() const { return m_dAeff; }
double COlderColumnBase::GetVakueDeltaS() const { return m_recordCheck.IsAccepted() ? m_dDeltaS : 0; }

BOOL COlderColumnBase::StartColumnCalculation(long nKind) {
  // On FALSE the caller must stop: k1 and the strain limit have not been set by StartCalculation,
  // and only the labels are ready for a sheet.
  if (m_pConcData->m_nTypeMember != nKind) {
    m_pConcData->SetStringUnitType();
    return FALSE;
  }
  StartCalculation();
  return TRUE;
}

BOOL COlderColumnBase::TakeRecord(long nUnit, double Ag) {
  if (!TakeUnit(nUnit)) return FALSE;
  m_dAeff = Ag;
  if (m_nRhoMode == 1) {
    // With Pu 200 tonf, fck 240 and fy 4000 the area is 200000 / (244 x 0.56) = 1464 cm². For Ag
    // 1600 this exceeds the floor of 800, so ρmin = 0.01 x 1464 / 1600 = 0.00915, rounded to
    // 0.009. The floor of half of Ag keeps ρmin from falling below 0.005.
    m_dAeff = older_check::GetAreaEffective(m_pConcData->m_dPu, m_dFck, m_dFy, Ag);
    m_dPmin = RoundOff(m_dAeff * 0.01 / Ag, 3);
  }
  return TRUE;
}

// Must run before anything that reads m_dEDist, such as GetValuePiMn and the sheet's tables, which
// would otherwise see the constructor's 0.
void COlderColumnBase::SetDesignMoment() {
  const older_check::DesignMoment moment = older_check::GetDesignMoment(m_pConcData, m_pFactor);
  m_bSlender = moment.bSlender;
  m_dDeltaS = moment.deltaS;
  m_dEDist = moment.e;
}

// Must run before CalcReductionFactor, which caps Pn with this value in kgf. Without spirals, Ag
// 1600, Ast 32, fck 240 and fy 4000 give 0.80 x (0.85 x 240 x 1568 + 128000) = 358298 kgf.
void COlderColumnBase::SetPnMax(double Ag, double Ast) {
  const double k = design::GetPnMaxFactor(m_pConcData->m_bSpiral != 0);
  m_dPnMax = design::GetPnMax(k, m_dFck, m_dFy, Ag, Ast);
}

double COlderColumnBase::GetPiValueFor(double P, double Ag) const {
  if (!m_recordCheck.IsAccepted()) return 0;
  // Φc comes from the material record and not from m_dPhi, which CalcReductionFactor overwrites
  // with the resulting Φ. Pb must already be set by SetBalancedState.
  return older_check::GetPiValue(m_pConcData->m_nDesignCode, P, m_dPb, m_dFck, Ag, m_pFactor->m_dPiC,
                                 m_pFactor->m_dPiF);
}

BOOL COlderColumnBase::FillRefusedPM(CDPoint* pts) const {
  if (m_recordCheck.IsAccepted()) return FALSE;
  // The namespace must be named: the bare name would find this member first and recurse. pts needs
  // room for 50 points.
  older_check::FillRefusedPM(pts);
  return TRUE;
}

BOOL COlderColumnBase::MakeOutputOpening() {
  if (!m_recordCheck.IsAccepted()) {
    AddRefusal("\n\n\n");
    return FALSE;
  }
  CLongColumn slender(m_pConcData, m_pFactor);
  slender.MakeOutput(&m_arrOutput);
  return TRUE;
}

void COlderColumnBase::AddRebarRateVerdict(const CString& strVerdict) {
  if (m_nRhoMode != 1) {
    m_arrOutput.Add(strVerdict + "\n\n");
    return;
  }
  // The blank lines follow the rule here, not the verdict, so that the two stay together on the
  // sheet.
  m_arrOutput.Add(strVerdict);
  m_arrOutput.Add(SheetFormat("    ρmin = %.3f x Aeff / Ag , Aeff = Pu / {Ψ0.8(0.85*fck+0.01*fy)} ≥ ½Ag\n", 0.01) +
                  "\n\n");
}

long COlderColumnBase::MakeOutputSectionTable(CXLControl* pXL, long nRow, long nCol, const char* const names[3],
                                              const double lengths[3], BOOL bFramed) {
  const CConcData& r = *m_pConcData;
  const sheet::CDisplayUnits U(r);
  const CString strMaterial = older_sheet::GetMaterialLine(U, m_dFck, m_dFy, m_dK1, m_pFactor->m_dPiC);
  const BOOL bSI = r.IsSI();
  const char* L = bSI ? "mm" : "cm";
  const CString captions[6] = {SheetFormat("%s(%s)", names[0], L), SheetFormat("%s(%s)", names[1], L),
                               SheetFormat("%s(%s)", names[2], L), bSI ? "Pu(kN)" : "Pu(tonf)",
                               bSI ? "Mu(kN.m)" : "Mu(tonf.m)",    SheetFormat("e(%s)", L)};
  // Mu is the record's own value, while e is the design eccentricity, so for a slender column e
  // need not equal Mu / Pu.
  const double values[6] = {U.L(lengths[0]), U.L(lengths[1]), U.L(lengths[2]),
                            U.Ft(r.m_dPu),   U.Mt(r.m_dMu),   U.L(m_dEDist)};
  return older_sheet::WriteSectionTable(pXL, nRow, nCol, strMaterial, captions, values, 6, bFramed);
}

void COlderColumnBase::MakeOutputCheckPM(double Ag) {
  // Filled by position, so this order must follow the declaration of ColumnCheckPM; two swapped
  // doubles would still compile.
  const older_sheet::ColumnCheckPM s = {m_dPnMax, m_dPn,    m_dPhi,    m_dPb,      m_dFck,
                                        Ag,       m_dEDist, m_dDeltaS, m_bSlender, m_bPhiSmallAxial};
  older_sheet::AppendColumnCheckPM(m_arrOutput, sheet::CDisplayUnits(*m_pConcData), *m_pConcData, *m_pFactor, s);
}
