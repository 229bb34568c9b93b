// The archive form of the section record, version 5. Each field added
// after version 0 is read only when the stored version word holds it:
//   version 1: the host's strings m_arrStrUser
//   version 2: m_nDesignCode
//   version 3: m_bCheckSpacingMinShear
//   version 4: m_bCheckRebarRate
//   version 5: m_nSpare, m_dSpare
// A default record takes 915 bytes: 20 (version word, unit, code, kind,
// native flag) + 1 (empty title) + 216 + 456 (bar layers) + 72 + 40 (check
// flags) + 32 + 20 + 32 + 4 + 4 (no load points) + 2 (no strings) + 4 (no
// load cases) + 12.
#include "model/ArchiveTransfer.h"
#include "model/ConcBasic.h"

namespace {

typedef double CConcBasic::*DoubleField;
typedef double (CConcBasic::*BarRow)[3];

// clang-format off
const DoubleField kMaterialsOutlineForces[] = {
    &CConcBasic::m_dFy, &CConcBasic::m_dFck, &CConcBasic::m_dEs, &CConcBasic::m_dEc,
    &CConcBasic::m_dWc, &CConcBasic::m_dPiC, &CConcBasic::m_dPiF, &CConcBasic::m_dPiV,
    &CConcBasic::m_dB, &CConcBasic::m_dH, &CConcBasic::m_dR, &CConcBasic::m_dChamferH,
    &CConcBasic::m_dChamferB, &CConcBasic::m_dHollowB, &CConcBasic::m_dHollowH, &CConcBasic::m_dHollowR,
    &CConcBasic::m_dHollowChamferH, &CConcBasic::m_dHollowChamferB, &CConcBasic::m_dLength, &CConcBasic::m_dHaunch,
    &CConcBasic::m_dPu, &CConcBasic::m_dMux, &CConcBasic::m_dMuy, &CConcBasic::m_dVu,
    &CConcBasic::m_dShearService, &CConcBasic::m_dMu, &CConcBasic::m_dMomentService,
};
// clang-format on

// 19 rows a layer: m_dDistT2 is not part of the form.
const BarRow kStoredBarRows[] = {
    &CConcBasic::m_dDistT1,      &CConcBasic::m_dDiaT1,       &CConcBasic::m_dEaT1,        &CConcBasic::m_dEaOuterSide,
    &CConcBasic::m_dEaOuterArc,  &CConcBasic::m_dDistC1,      &CConcBasic::m_dDiaC1,       &CConcBasic::m_dEaC1,
    &CConcBasic::m_dEaInnerSide, &CConcBasic::m_dEaInnerArc,  &CConcBasic::m_dDiaT2,       &CConcBasic::m_dEaT2,
    &CConcBasic::m_dDistC2,      &CConcBasic::m_dDiaC2,       &CConcBasic::m_dEaC2,        &CConcBasic::m_dLayerExtra1,
    &CConcBasic::m_dLayerExtra2, &CConcBasic::m_dLayerExtra3, &CConcBasic::m_dLayerExtra4,
};

// The ties are stored here although operator= leaves them out; CopyStoredState brings them back
// into the record.
const DoubleField kWebStirrupsTies[] = {
    &CConcBasic::m_dDiaWebH,    &CConcBasic::m_dEaWebH,    &CConcBasic::m_dCtcWebH,
    &CConcBasic::m_dDiaStirrup, &CConcBasic::m_dEaStirrup, &CConcBasic::m_dCtcStirrup,
    &CConcBasic::m_dDiaTie,     &CConcBasic::m_dEaTie,     &CConcBasic::m_dLayerTie,
};

// Table order is byte order, and this one differs from kColumnLengths in ConcBasic.cpp, so neither
// can stand in for the other.
const DoubleField kEffectiveLength[] = {&CConcBasic::m_dKBraced, &CConcBasic::m_dKSway, &CConcBasic::m_dLu,
                                        &CConcBasic::m_dLc};

const DoubleField kFrameStiffness[] = {&CConcBasic::m_dInertiaBeam, &CConcBasic::m_dInertiaFooting,
                                       &CConcBasic::m_dColumnCount, &CConcBasic::m_dSpanBeam};

template <int N>
void ArchiveMembers(CArchive& ar, CConcBasic& r, const DoubleField (&fields)[N]) {
  for (DoubleField f : fields) ArchiveField(ar, r.*f);
}

}  // namespace

void CConcBasic::Serialize(CArchive& ar) {
  // Passes its own copy, because the overload that uses plain assignment would lose the ties,
  // m_nTypeDeltaS, the corner fields and the spares when the staged record is copied back.
  SerializeVersioned(
      ar, *this, kArchiveVersion, [](CConcBasic& r, CArchive& a, LONG nVersion) { r.SerializeFields(a, nVersion); },
      [](CConcBasic& dst, const CConcBasic& src) { dst.CopyStoredState(src); });
  // The copy back brings the loaded m_nTypeUnit but not the labels, so they are rebuilt here; a
  // load that throws does not get this far and keeps the old ones.
  if (ar.IsLoading()) SetStringUnitType();
}

// When storing, nVersion is 5 and every condition holds; when loading an older form, a skipped
// field keeps the value the record had before. A default record at version 0 would take 915 - 2 -
// 4 - 4 - 4 - 12 = 889 bytes. A new field needs a higher kArchiveVersion and its own condition, or
// older streams are read out of step.
void CConcBasic::SerializeFields(CArchive& ar, long nVersion) {
  ArchiveField(ar, m_nTypeUnit);
  if (nVersion > 1) ArchiveField(ar, m_nDesignCode);
  ArchiveField(ar, m_nTypeMember);
  ArchiveField(ar, m_bNativeData);
  ArchiveField(ar, m_strTitle);
  ArchiveMembers(ar, *this, kMaterialsOutlineForces);
  // Layer by layer: all 19 rows of layer 0, then of layer 1, then of layer 2, 3 * 19 * 8 = 456
  // bytes. Swapping the loops would change the byte order.
  for (int i = 0; i < 3; ++i) {
    for (BarRow row : kStoredBarRows) ArchiveField(ar, (this->*row)[i]);
  }
  ArchiveMembers(ar, *this, kWebStirrupsTies);

  ArchiveField(ar, m_bCheckMinShear);
  ArchiveField(ar, m_bCheckStirrupSpacing);
  if (nVersion > 2) ArchiveField(ar, m_bCheckSpacingMinShear);
  ArchiveField(ar, m_bVcCoefHigh);
  ArchiveField(ar, m_bSpiral);
  ArchiveField(ar, m_nTypeCrackEnv);
  ArchiveField(ar, m_bCornerHalfMain);
  ArchiveField(ar, m_nTypeCornerPos);
  if (nVersion > 3) ArchiveField(ar, m_bCheckRebarRate);
  ArchiveField(ar, m_bCheckCrack);

  ArchiveMembers(ar, *this, kEffectiveLength);
  ArchiveField(ar, m_nTypeSway);
  ArchiveField(ar, m_bCmOne);
  ArchiveField(ar, m_bSlenderness);
  ArchiveField(ar, m_bKByPsi);
  ArchiveField(ar, m_nTypeDeltaS);
  ArchiveMembers(ar, *this, kFrameStiffness);
  ArchiveField(ar, m_nTypeRebarCentroid);

  m_arrPointLoad.Serialize(ar);
  // A version 0 stream has no strings block, so the next bytes are already the load-case count.
  if (nVersion > 0) m_arrStrUser.Serialize(ar);
  // Each case carries its own version word, apart from the record's. An error in a case abandons
  // the whole staged record, whose destructor deletes its cases.
  SerializeObArray(ar, m_arrColumnForce);
  if (nVersion > 4) {
    ArchiveField(ar, m_nSpare);
    ArchiveField(ar, m_dSpare);
  }
}
