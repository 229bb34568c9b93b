// The section record filled from an older record pair, so that the newer
// checks can work on data kept in the older form. The older record holds
// lengths in cm and spans in m; this record holds mm.
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"

namespace {

const double kCmToMm = 10;
const double kMToMm = 1000;

// The older beam and deep-beam checks read the stirrup and web-bar spacings
// in mm, the older wall (and column) checks in cm like every other length of
// the older record.
double SpacingToMm(const CConcData& old, double dCtc) {
  switch (old.m_nTypeMember) {
    case DATA_BEAM_SINGLE:
    case DATA_BEAM_1:
    case DATA_BEAM_2:
      return dCtc;
    default:
      return dCtc * kCmToMm;
  }
}

void ConvertBars(CConcBasic& r, const CConcData& old) {
  for (int i = 0; i < 3; ++i) {
    switch (old.m_nTypeMember) {
      case DATA_COLUMN_CIRCLE:
        r.m_dDiaT1[i] = old.m_dDiaT[i];
        r.m_dDistT1[i] = old.m_dDistT[i] * kCmToMm;
        r.m_dEaOuterArc[i] = old.m_dEaT[i];
        break;
      case DATA_COLUMN_RECT:
        r.m_dDiaT1[i] = old.m_dDiaT[i];
        r.m_dDistT1[i] = old.m_dDistT[i] * kCmToMm;
        r.m_dEaT1[i] = old.m_dEaT[i];
        // The older side count leaves out the two corner bars.
        r.m_dEaOuterSide[i] = old.m_dEaC[i] > 0 ? old.m_dEaC[i] + 2 : 0;
        break;
      default: {
        const int s1 = 2 * i;  // bar set 1 of layer i; set 2 in the next slot
        const int s2 = 2 * i + 1;
        r.m_dDiaT1[i] = old.m_dDiaT[s1];
        r.m_dDistT1[i] = old.m_dDistT[s1] * kCmToMm;
        r.m_dEaT1[i] = old.m_dEaT[s1];
        r.m_dDiaT2[i] = old.m_dDiaT[s2];
        r.m_dDistT2[i] = old.m_dDistT[s2] * kCmToMm;
        r.m_dEaT2[i] = old.m_dEaT[s2];
        r.m_dDiaC1[i] = old.m_dDiaC[s1];
        r.m_dDistC1[i] = old.m_dDistC[s1] * kCmToMm;
        r.m_dEaC1[i] = old.m_dEaC[s1];
        r.m_dDiaC2[i] = old.m_dDiaC[s2];
        r.m_dDistC2[i] = old.m_dDistC[s2] * kCmToMm;
        r.m_dEaC2[i] = old.m_dEaC[s2];
        break;
      }
    }
  }
}

// The outline and the member length: a circle's diameter becomes the
// radius, a corner's haunch its depth and its legs the chamfers; the older
// column's length is its unbraced length lu (m).
void ConvertOutline(CConcBasic& r, const CConcData& old) {
  const long nKind = old.m_nTypeMember;
  const bool bCircle = nKind == DATA_COLUMN_CIRCLE;
  const bool bCorner = nKind == DATA_CORNER;
  r.m_dB = bCircle ? 0 : old.m_dB * kCmToMm;
  r.m_dH = bCircle ? 0 : (bCorner ? old.m_dHaunch : old.m_dH) * kCmToMm;
  if (bCircle) r.m_dR = old.m_dH * 5;  // diameter in cm to radius in mm
  r.m_dChamferH = bCorner ? old.m_dOuterDepth * kCmToMm : 0;
  r.m_dChamferB = bCorner ? old.m_dH * kCmToMm : 0;
  r.m_dHollowH = old.m_dOuterDepth * kCmToMm;
  r.m_dHollowChamferH = 0;
  r.m_dHollowChamferB = 0;
  r.m_dHaunch = old.m_dHaunch * kCmToMm;
  if (old.IsColumn()) {
    r.m_dLength = old.m_dLu * kMToMm;
  } else if (nKind == DATA_CORBEL) {
    r.m_dLength = old.m_dLength * kCmToMm;  // the corbel's shear span is in cm
  } else {
    r.m_dLength = old.m_dLength * kMToMm;
  }
}

// The record's own forces; a corbel carries no moment.
void ConvertForces(CConcBasic& r, const CConcData& old) {
  r.m_dMu = old.m_nTypeMember == DATA_CORBEL ? 0 : old.m_dMu;
  r.m_dMux = old.m_dMu;
  r.m_dMuy = 0;
  r.m_dPu = old.m_dPu;
  r.m_dVu = old.m_dVu;
  r.m_dMomentService = old.m_dMomentService;
  r.m_dShearService = old.m_dShearService;
}

// The web bars, the stirrups and a corbel's ties.
void ConvertShearBars(CConcBasic& r, const CConcData& old) {
  r.m_dDiaWebH = old.m_dDiaWebH;
  r.m_dEaWebH = old.m_dEaWebH;
  r.m_dCtcWebH = SpacingToMm(old, old.m_dCtcWebH);
  r.m_dDiaStirrup = old.m_dDiaStirrup;
  r.m_dEaStirrup = old.m_dEaStirrup;
  r.m_dCtcStirrup = SpacingToMm(old, old.m_dCtcStirrup);
  if (old.m_nTypeMember == DATA_CORBEL) {
    r.m_dDiaTie = old.m_dDiaTie;
    r.m_dEaTie = old.m_dEaTie;
    r.m_dLayerTie = old.m_dLayerTie;
  }
}

// The check options, and the older column's k, lu and frame, with the
// slenderness check left off.
void ConvertOptions(CConcBasic& r, const CConcData& old) {
  r.m_bCheckMinShear = old.m_bCheckMinShear;
  r.m_nTypeCrackEnv = old.m_nTypeCrackEnv;
  r.m_bCheckStirrupSpacing = old.m_bCheckStirrupSpacing;
  r.m_bCheckSpacingMinShear = old.m_bCheckSpacingMinShear;
  r.m_bSpiral = old.m_bSpiral;
  r.m_bCmOne = old.m_bCmOne;
  r.m_bVcCoefHigh = old.m_bVcCoefHigh == 1 ? 1 : 0;
  r.m_bSlenderness = FALSE;
  r.m_dKBraced = old.m_dK;
  r.m_dKSway = old.m_dK;
  r.m_dLu = old.m_dLu;  // m
  r.m_dLc = old.m_dLu;
  r.m_nTypeSway = old.m_bBraced ? SWAY_BRACED : SWAY_UNBRACED;
}

}  // namespace

void CConcBasic::ConvertConcDataToBasic(CConcData* pData, CFactor* pFactor) {
  const CConcData& old = *pData;
  const long nKind = old.m_nTypeMember;
  m_nTypeMember = nKind == DATA_CORBEL ? static_cast<long>(MEMBER_CORBEL) : nKind;
  m_bNativeData = 0;
  m_strTitle = old.m_strTitle;
  ConvertOutline(*this, old);
  SetFactor(pFactor);
  ConvertForces(*this, old);
  ConvertBars(*this, old);
  for (int i = 0; i < 3; ++i) {
    m_dLayerExtra1[i] = old.m_dLayerExtra1[i];
    m_dLayerExtra2[i] = old.m_dLayerExtra2[i];
    m_dLayerExtra3[i] = old.m_dLayerExtra3[i];
    m_dLayerExtra4[i] = old.m_dLayerExtra4[i];
  }
  ConvertShearBars(*this, old);
  ConvertOptions(*this, old);
  if (old.IsColumn()) {
    // The older column's forces as the one load case, M2ns and the storey
    // shear about X.
    CColumnForce* pForce = new CColumnForce();
    pForce->m_dPu = old.m_dPu;
    pForce->m_dM2ns[0] = old.m_dMu;
    pForce->m_dVuStorey[0] = old.m_dVu;
    m_arrColumnForce.Add(pForce);
  }
  m_arrPointLoad.RemoveAll();
  m_arrStrUser.RemoveAll();
}
