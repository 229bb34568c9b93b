// CColumn: construction and the calculation driver.
#include "column/Column.h"

#include "column/ColumnInternal.h"
#include "design/CodeRules.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "util/Rounding.h"

// Stores the record pointer and zeroes the fields without calculating. m_nCountPnMn is cleared
// here and not in InitData, so it runs on over repeated calculations.
CColumn::CColumn(CConcBasic* pData, int bInnerRebar, long nRhoMode, long nForceIndex)
    : m_pConcBasic(pData),
      m_bCalculated(0),
      m_dEpsY(0),
      m_bInnerRebar(bInnerRebar),
      m_bMirrorRebar(TRUE),
      m_dEpsTLimit(0),
      m_dSectionH(0),
      m_dSectionB(0),
      m_dSectionHollowH(0),
      m_dSectionHollowB(0),
      m_nRhoMode(nRhoMode),
      m_nForceIndex(nForceIndex),
      m_nNumberSection(0),
      m_nNumberSubSection(0),
      m_dPmin(0),
      m_dPmax(0),
      m_dAeff(0),
      m_dMinAv(0),
      m_dVs(0),
      m_dVc(0),
      m_dVn(0),
      m_dAvReq(0),
      m_dAvUse(0),
      m_dVsMax(0),
      m_dsMax(0),
      m_bUnstable(FALSE),
      m_nCountPnMn(0),
      m_bCacheValid(FALSE),
      m_dCacheAngle(0),
      m_cacheOuter(),
      m_cacheHollow() {
  ResetResults();
}

// A record converted from an older pair is freed by m_pOwnedConcBasic; the host's own record is
// left alone. That member needs CConcBasic as a complete type here, so model/ConcBasic.h has to
// stay included.
CColumn::~CColumn() {
  m_arrOutput.RemoveAll();
  for (int i = 0; i < 3; ++i) {
    m_arrRebarInner[i].RemoveAll();
    m_arrRebarOuter[i].RemoveAll();
  }
  m_arrPMTableText.RemoveAll();
  m_arrPointLoad.RemoveAll();
  m_arrPointPM.RemoveAll();
  m_arrCDistPM.RemoveAll();
}

void CColumn::SetFactor(CFactor* pFactor) { m_pConcBasic->SetFactor(pFactor); }

BOOL CColumn::IsWall() { return m_pConcBasic->m_nTypeMember == MEMBER_WALL; }

// The derived results from the plastic-centroid terms to the void's bottom
// (m_dAeff and the wall shear results excepted).
void CColumn::ResetResults() {
  m_dCcOuter = m_dCcHollow = m_dCsOuter = m_dCsInner = 0;
  m_dXp = 0;
  m_dDistRebarTension = m_dDistRebarCompression = 0;
  m_dPb = m_dCcBalanced = m_dCsBalanced = m_dTsBalanced = 0;
  m_dMb = m_dMccBalanced = m_dMcsBalanced = m_dMtsBalanced = 0;
  m_deb = m_dcDistBalanced = m_dDistCompBalanced = m_dAreaCompBalanced = 0;
  m_deDist = m_dcDist = 0;
  m_dCc = m_dCs = m_dTs = m_dMcc = m_dMcs = m_dMts = 0;
  m_dPn = m_dMn = m_dDistComp = m_dAreaComp = 0;
  m_dMaxPn = m_dMinPiPn = m_dPnUse = m_dPi = m_dFactorMaxPn = 0;
  m_bLowAxial = FALSE;
  m_dEpsT = 0;
  m_dcDistPno = m_dcDistMnx = m_dcDistPmin = m_dcDistEt0005 = 0;
  m_dCentroidOuter = m_dCentroidHollow = 0;
  m_dTopOuter = m_dTopHollow = m_dBottomOuter = m_dBottomHollow = 0;
}

void CColumn::InitData() {
  const CConcBasic* pData = m_pConcBasic;
  m_nNumberSection = 1;
  m_nNumberSubSection = 1;
  m_dSectionH = pData->m_dH;
  // A wall's haunch adds a third of its size to the working depth: H = 600 and a haunch of 90 give
  // 630 mm.
  if (pData->m_nTypeMember == MEMBER_WALL) m_dSectionH = pData->m_dH + pData->m_dHaunch / 3;
  m_dSectionB = pData->m_dB;
  m_dSectionHollowH = pData->m_dHollowH;
  m_dSectionHollowB = pData->m_dHollowB;
  m_dEpsY = 0;
  ResetResults();
  m_bCalculated = 0;
  m_bUnstable = FALSE;
  // Outlines turned for an earlier run must not serve this one, since the record may have changed
  // in between.
  m_bCacheValid = FALSE;
}

// Sets defaults first and lets later rules override them, so the order decides. The wall rule at
// the end replaces ρmin even under mode 2 but leaves that mode's ρmax of 0.06. InitData has to run
// before this, because ResetResults clears m_dFactorMaxPn, which is set here.
void CColumn::SetRebarRateLimits() {
  const CConcBasic* pData = m_pConcBasic;
  const BOOL bWall = IsWall();
  m_dPmin = bWall ? 0.0015 : 0.01;
  m_dPmax = 0.08;

  const double Ag = GetAreaColumn() * 0.01;  // cm²
  m_dFactorMaxPn = design::GetPnMaxFactor(pData->m_bSpiral != 0);

  if (!bWall && m_nRhoMode == 1) {
    // Reduced minimum ratio of an oversized column: the area that would be
    // needed for Pu at the tied (0.7) or spiral (0.75) factor.
    const double F = (0.85 * pData->m_dFck + 0.01 * pData->m_dFy) * m_dFactorMaxPn;
    const double phi = pData->m_bSpiral != 0 ? 0.75 : 0.7;
    const double Pu = pData->m_dPu * 1000;  // kgf
    const double dNeed = F > 0 ? Pu / (phi * F) : 0;
    // At least half the gross area counts. With fck 240, fy 4000, a Pn,max factor of 0.8 and φ
    // 0.7, Pu = 300 tonf needs 300000 / (0.7 · 195.2) ≈ 2196 cm². For Ag = 3600 that stands and
    // ρmin becomes 0.006; for Ag = 10000 the half, 5000, governs and ρmin is 0.005.
    m_dAeff = dNeed > Ag / 2 ? dNeed : Ag / 2;
    if (Ag > 0) m_dPmin = RoundOff(0.01 * m_dAeff / Ag, 3);
  } else if (m_nRhoMode == 2) {
    m_dPmin = 0.004;
    m_dPmax = 0.06;
  }

  // Walls under a small axial load keep the plain-concrete wall minimum.
  if (pData->m_dFy >= 4000 && bWall && IsWallConc()) {
    BOOL bLarge = FALSE;
    for (int i = 0; i < 3; ++i) {
      // Both bar sets are searched. A D16 still counts as small, and one thicker bar in either set
      // raises ρmin from 0.0012 to 0.0015.
      if (pData->m_dDiaT1[i] > 16 || pData->m_dDiaT2[i] > 16) bLarge = TRUE;
    }
    m_dPmin = bLarge ? 0.0015 : 0.0012;
  }
}

void CColumn::TakeLoadCase() {
  CConcBasic* pData = m_pConcBasic;
  if (pData->m_bSlenderness != 0) {
    CalculateExtMoment();
    return;
  }
  // Index -1 or an empty list leaves the record's own forces in place.
  if (m_nForceIndex < 0 || m_nForceIndex >= pData->m_arrColumnForce.GetSize()) return;
  const CColumnForce* pForce = pData->m_arrColumnForce.GetAt(static_cast<int>(m_nForceIndex));
  pData->m_dPu = pForce->m_dPu;
  pData->m_dMux = pForce->m_dM2ns[0] + pForce->m_dM2s[0];
  pData->m_dMuy = pForce->m_dM2ns[1] + pForce->m_dM2s[1];
}

void CColumn::SetRecordLoadPoints() {
  CDPointArray& arr = m_pConcBasic->m_arrPointLoad;
  const CDPoint P(m_pConcBasic->m_dMu, m_pConcBasic->m_dPu);
  // A list of at most one point is replaced by the present load, so repeated checks of a single
  // load do not pile up points. A longer list is kept, and the load joins it unless a point within
  // 1e-5 in both values is already there.
  if (arr.GetSize() <= 1) {
    arr.RemoveAll();
    arr.Add(P);
    return;
  }
  for (int i = 0; i < arr.GetSize(); ++i) {
    const CDPoint q = arr.GetAt(i);
    if (Compare(q.x, P.x, "=", 1e-5) && Compare(q.y, P.y, "=", 1e-5)) return;
  }
  arr.Add(P);
}

void CColumn::CalculateAll(BOOL bWithPMDiagram) {
  CConcBasic* pData = m_pConcBasic;
  InitData();
  // Has to come before TakeLoadCase, which writes the chosen case into the host's record. InitData
  // has already set m_bCalculated to 0, and the early return below never reaches the line that
  // sets it to 1.
  JudgeRecord();
  if (IsRefused()) {
    RefuseRecord();
    return;
  }
  m_dEpsTLimit = design::GetEpsTLimit(pData->m_dFy);
  SetRebarRateLimits();
  TakeLoadCase();

  // From here on the record's forces and the outline stay as they are.
  CCalcScope scope(*this);
  SetDistConcCentroid();
  if (!IsWall()) {
    for (int i = 0; i < 3; ++i) {
      m_arrRebarOuter[i].RemoveAll();
      m_arrRebarInner[i].RemoveAll();
      GetPointArrayRebar(m_arrRebarOuter[i], i, TRUE, TRUE);
      GetPointArrayRebar(m_arrRebarInner[i], i, FALSE, TRUE);
    }
  }
  SetDistRebarTension();
  SetDistRebarCompression();
  if (IsWall())
    CalculatePlasticCentroidWall();
  else
    CalculatePlasticCentroid();
  CalculateBalancedLoad();
  CalculateUltimateLoad();
  CalculateMaxPn();
  CheckShearForce();
  SetRecordLoadPoints();

  if (bWithPMDiagram) {
    CalculatePno();
    CalculateMnx();
    CalculatePmin_cDist();
    if (pData->m_nDesignCode == DESIGN_CODE_REVISED) calculateEt0005_cDist();
    SetPointArrayPM_Diagram();
    // Copied after SetRecordLoadPoints, so the diagram's list includes the load just checked.
    m_arrPointLoad.RemoveAll();
    for (int i = 0; i < pData->m_arrPointLoad.GetSize(); ++i) m_arrPointLoad.Add(pData->m_arrPointLoad.GetAt(i));
  }

  m_bCalculated = 1;
  pData->SetStringUnitType();
}
