/*
 * Sets up, copies and clears the section record. The constructors run InitData and then build the
 * unit labels; operator= copies the working data, and CopyStoredState adds the members that
 * operator= leaves, which makes it the copy used when a record is loaded. Tables of member
 * pointers drive the zeroing and copying, so a double listed in one of them is handled wherever
 * that table is used. The load cases are heap objects owned by the record: copies are made case by
 * case, and DeleteColumnForces frees them.
 */
#include "model/ConcBasic.h"

#include <cmath>

#include "model/Factor.h"
#include "util/Rounding.h"

namespace {

typedef double CConcBasic::*DoubleField;
typedef double (CConcBasic::*BarRow)[3];

// A row missing here would be neither zeroed by InitData, copied by operator= nor cleared by
// ClearRebarLayer.
const BarRow kBarRows[] = {
    &CConcBasic::m_dDiaT1,       &CConcBasic::m_dDistT1,      &CConcBasic::m_dEaT1,        &CConcBasic::m_dEaOuterSide,
    &CConcBasic::m_dEaOuterArc,  &CConcBasic::m_dDiaC1,       &CConcBasic::m_dDistC1,      &CConcBasic::m_dEaC1,
    &CConcBasic::m_dEaInnerSide, &CConcBasic::m_dEaInnerArc,  &CConcBasic::m_dDiaT2,       &CConcBasic::m_dDistT2,
    &CConcBasic::m_dEaT2,        &CConcBasic::m_dDiaC2,       &CConcBasic::m_dDistC2,      &CConcBasic::m_dEaC2,
    &CConcBasic::m_dLayerExtra1, &CConcBasic::m_dLayerExtra2, &CConcBasic::m_dLayerExtra3, &CConcBasic::m_dLayerExtra4,
};

// m_dB to m_dShearService: outline and forces.
// clang-format off
const DoubleField kOutlineAndForces[] = {
    &CConcBasic::m_dB, &CConcBasic::m_dH, &CConcBasic::m_dR, &CConcBasic::m_dChamferH,
    &CConcBasic::m_dChamferB, &CConcBasic::m_dHollowB, &CConcBasic::m_dHollowH, &CConcBasic::m_dHollowR,
    &CConcBasic::m_dHollowChamferH, &CConcBasic::m_dHollowChamferB, &CConcBasic::m_dHaunch, &CConcBasic::m_dLength,
    &CConcBasic::m_dMu, &CConcBasic::m_dMomentService, &CConcBasic::m_dMux, &CConcBasic::m_dMuy,
    &CConcBasic::m_dPu, &CConcBasic::m_dVu, &CConcBasic::m_dShearService,
};
// clang-format on

const DoubleField kMaterials[] = {
    &CConcBasic::m_dFy, &CConcBasic::m_dFck, &CConcBasic::m_dEs,  &CConcBasic::m_dEc,
    &CConcBasic::m_dWc, &CConcBasic::m_dPiC, &CConcBasic::m_dPiF, &CConcBasic::m_dPiV,
};

const DoubleField kWebAndStirrups[] = {
    &CConcBasic::m_dDiaWebH,    &CConcBasic::m_dEaWebH,    &CConcBasic::m_dCtcWebH,
    &CConcBasic::m_dDiaStirrup, &CConcBasic::m_dEaStirrup, &CConcBasic::m_dCtcStirrup,
};

const DoubleField kTies[] = {&CConcBasic::m_dDiaTie, &CConcBasic::m_dEaTie, &CConcBasic::m_dLayerTie};

const DoubleField kColumnLengths[] = {
    &CConcBasic::m_dLu,          &CConcBasic::m_dLc,          &CConcBasic::m_dKBraced,
    &CConcBasic::m_dKSway,       &CConcBasic::m_dInertiaBeam, &CConcBasic::m_dInertiaFooting,
    &CConcBasic::m_dColumnCount, &CConcBasic::m_dSpanBeam,
};

template <int N>
void CopyFields(CConcBasic& dst, const CConcBasic& src, const DoubleField (&fields)[N]) {
  for (DoubleField f : fields) dst.*f = src.*f;
}

template <int N>
void ZeroFields(CConcBasic& dst, const DoubleField (&fields)[N]) {
  for (DoubleField f : fields) dst.*f = 0;
}

}  // namespace

CConcBasic::CConcBasic() {
  InitData();
  SetStringUnitType();
}

CConcBasic::CConcBasic(long nTypeUnit) {
  InitData();
  // The unit is set after InitData, which resets it to UNIT_KGF, and before the labels, which are
  // built from it.
  m_nTypeUnit = nTypeUnit;
  SetStringUnitType();
}

CConcBasic::CConcBasic(long nTypeUnit, long nDesignCode) {
  InitData();
  m_nTypeUnit = nTypeUnit;
  m_nDesignCode = nDesignCode;
  SetStringUnitType();
}

CConcBasic::~CConcBasic() { DeleteColumnForces(); }

void CConcBasic::InitData() {
  m_arrDiaArea.RemoveAll();
  m_nDesignCode = DESIGN_CODE_BASE;
  m_nTypeUnit = UNIT_KGF;
  m_nTypeMember = -1;
  m_bNativeData = 1;
  m_strTitle.Empty();

  m_dWc = 2.35;
  m_dFck = 240;
  m_dFy = 3000;
  m_dEs = 2000000;
  // Needs m_dWc and m_dFck set above: 4270 * 2.35^1.5 * sqrt(240) is about 238306 kgf/cm².
  m_dEc = RoundOff(4270 * std::pow(m_dWc, 1.5) * std::sqrt(m_dFck), 0);
  m_dPiC = 0.70;
  m_dPiF = 0.85;
  m_dPiV = 0.80;

  // The materials are left out, as they already have their defaults.
  ZeroFields(*this, kOutlineAndForces);
  for (BarRow row : kBarRows) {
    for (double& v : this->*row) v = 0;
  }
  ZeroFields(*this, kWebAndStirrups);
  ZeroFields(*this, kTies);
  ZeroFields(*this, kColumnLengths);

  m_bCheckStirrupSpacing = TRUE;
  m_bCheckCrack = TRUE;
  m_bKByPsi = TRUE;
  m_bCheckRebarRate = TRUE;
  m_nTypeRebarCentroid = 0;
  m_bCheckMinShear = FALSE;
  m_bCheckSpacingMinShear = FALSE;
  m_bVcCoefHigh = FALSE;
  m_bSpiral = FALSE;
  m_nTypeCrackEnv = CRACK_ENV_DRY;
  m_bCornerHalfMain = FALSE;
  m_nTypeCornerPos = CORNER_LEFT_TOP;
  m_nTypeSway = SWAY_BY_Q;
  m_nTypeDeltaS = DELTAS_Q_THEN_PC;
  m_bCmOne = FALSE;
  m_bSlenderness = FALSE;
  m_nSpare = 0;
  m_dSpare = 0;

  m_arrPointLoad.RemoveAll();
  m_arrStrUser.RemoveAll();
  DeleteColumnForces();
}

// The array holds bare pointers, so the cases are deleted before it is emptied; a second call then
// finds nothing to delete.
void CConcBasic::DeleteColumnForces() {
  for (int i = 0; i < m_arrColumnForce.GetSize(); ++i) delete m_arrColumnForce.GetAt(i);
  m_arrColumnForce.RemoveAll();
}

CConcBasic& CConcBasic::operator=(const CConcBasic& src) {
  // Without this, self-assignment would empty m_arrStrUser below before its strings were copied.
  if (&src == this) return *this;
  m_nTypeMember = src.m_nTypeMember;
  m_bNativeData = src.m_bNativeData;
  m_nTypeUnit = src.m_nTypeUnit;
  m_nDesignCode = src.m_nDesignCode;
  m_strTitle = src.m_strTitle;
  CopyFields(*this, src, kMaterials);
  CopyFields(*this, src, kOutlineAndForces);
  for (BarRow row : kBarRows) {
    for (int i = 0; i < 3; ++i) (this->*row)[i] = (src.*row)[i];
  }
  CopyFields(*this, src, kWebAndStirrups);
  m_bCheckMinShear = src.m_bCheckMinShear;
  m_nTypeCrackEnv = src.m_nTypeCrackEnv;
  m_bCheckCrack = src.m_bCheckCrack;
  m_bCheckStirrupSpacing = src.m_bCheckStirrupSpacing;
  m_bCheckSpacingMinShear = src.m_bCheckSpacingMinShear;
  m_bVcCoefHigh = src.m_bVcCoefHigh;
  m_bSpiral = src.m_bSpiral;
  m_bCheckRebarRate = src.m_bCheckRebarRate;
  CopyFields(*this, src, kColumnLengths);
  m_nTypeSway = src.m_nTypeSway;
  m_bCmOne = src.m_bCmOne;
  m_bSlenderness = src.m_bSlenderness;
  m_bKByPsi = src.m_bKByPsi;

  m_arrPointLoad = src.m_arrPointLoad;
  m_arrStrUser.RemoveAll();
  for (int i = 0; i < src.m_arrStrUser.GetSize(); ++i) m_arrStrUser.Add(src.m_arrStrUser[i]);
  m_nTypeRebarCentroid = src.m_nTypeRebarCentroid;
  // Gives the target as many cases of its own as the source has, then copies values, so that the
  // two records do not share a case that both destructors would delete.
  ResizeObArray(src.m_arrColumnForce.GetSize(), m_arrColumnForce);
  for (int i = 0; i < src.m_arrColumnForce.GetSize(); ++i) *m_arrColumnForce[i] = *src.m_arrColumnForce[i];
  m_arrDiaArea = src.m_arrDiaArea;
  return *this;
}

// LoadStaged uses this copy in both directions, so a stored member missed here would be lost after
// loading. It also carries m_dDistT2 and m_arrDiaArea, which the form leaves out, so they survive
// a load.
void CConcBasic::CopyStoredState(const CConcBasic& src) {
  *this = src;
  CopyFields(*this, src, kTies);
  m_nTypeDeltaS = src.m_nTypeDeltaS;
  m_bCornerHalfMain = src.m_bCornerHalfMain;
  m_nTypeCornerPos = src.m_nTypeCornerPos;
  m_nSpare = src.m_nSpare;
  m_dSpare = src.m_dSpare;
}

// m_dEc is taken as given, not recomputed, and m_dWc keeps its value; pFactor must not be null.
void CConcBasic::SetFactor(CFactor* pFactor) {
  m_dFy = pFactor->m_dFy;
  m_dFck = pFactor->m_dFck;
  m_dEs = pFactor->m_dEs;
  m_dEc = pFactor->m_dEc;
  m_dPiC = pFactor->m_dPiC;
  m_dPiF = pFactor->m_dPiF;
  m_dPiV = pFactor->m_dPiV;
}

// To be called after a change of m_nTypeUnit, since the labels do not follow it by themselves.
void CConcBasic::SetStringUnitType() { BuildUnitLabels(m_nTypeUnit); }

// nLayer indexes the rows unchecked; the -1 that means all layers in the area queries is not
// accepted here.
void CConcBasic::ClearRebarLayer(long nLayer) {
  for (BarRow row : kBarRows) (this->*row)[nLayer] = 0;
}

void CConcBasic::SetDiaArea(CDPointArray arrDiaArea) { m_arrDiaArea = arrDiaArea; }
