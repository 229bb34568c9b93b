/*
 * Fills, copies, checks and stores the section record of the older checks, and works out its bar
 * areas and centroids. Copying is layered: CopyObject takes the section data, operator= adds the
 * settings, extra arrays and bar table, and CopyStoredState adds the two spares. Loading hands
 * over a staged record through CopyStoredState, so a field added to SerializeFields must also be
 * covered by that chain. Areas are looked up by diameter with the record's own bar table, so a
 * table set by SetDiaArea affects the centroids and the deep-beam test as well.
 */
#include "model/ConcData.h"

#include <algorithm>

#include "model/ArchiveTransfer.h"
#include "model/BarAreaTable.h"

namespace {

// Must equal the length of the bar and m_dArrExtra arrays in the class. It also sets how many
// slots are archived, so changing it changes the stored form.
const int kSlots = 10;

// N is deduced from both arguments, so arrays of different lengths do not compile.
template <class T, int N>
void CopyArray(T (&dst)[N], const T (&src)[N]) {
  std::copy(src, src + N, dst);
}

}  // namespace

CConcData::CConcData() {
  InitializeData();
  // InitializeData leaves the user bar table alone, so the constructor empties it separately.
  m_arrDiaArea.RemoveAll();
}

void CConcData::InitializeData() {
  m_nTypeUnit = UNIT_KGF;
  m_nDesignCode = DESIGN_CODE_BASE;
  m_nTypeMember = -1;
  m_strTitle.Empty();
  m_bSpiral = FALSE;
  m_bVcCoefHigh = 0;
  m_bCheckStirrupSpacing = TRUE;
  m_bCheckSpacingMinShear = FALSE;
  // The class gives these members no initial values, so a scalar double left out of this list
  // would be indeterminate in a new record.
  for (double* v : {&m_dB,         &m_dH,          &m_dHaunch,  &m_dLength, &m_dOuterDepth,    &m_dSpare1,
                    &m_dSpare2,    &m_dMu,         &m_dVu,      &m_dPu,     &m_dMomentService, &m_dShearService,
                    &m_dM1,        &m_dM2,         &m_dDiaWebH, &m_dEaWebH, &m_dCtcWebH,       &m_dDiaStirrup,
                    &m_dEaStirrup, &m_dCtcStirrup, &m_dDiaTie,  &m_dEaTie,  &m_dLayerTie,      &m_dLu,
                    &m_dK,         &m_dBetaD,      &m_dDelta0}) {
    *v = 0;
  }
  for (double* a : {m_dDiaT, m_dDistT, m_dEaT, m_dDiaC, m_dDistC, m_dEaC, m_dArrExtra1, m_dArrExtra2}) {
    std::fill(a, a + kSlots, 0.0);
  }
  // These arrays hold one value per layer, three in all, so a fill of kSlots would run past their
  // ends.
  for (double* a : {m_dLayerExtra1, m_dLayerExtra2, m_dLayerExtra3, m_dLayerExtra4}) std::fill(a, a + 3, 0.0);
  m_bCheckMinShear = FALSE;
  m_bBraced = FALSE;
  m_bCmOne = FALSE;
  m_nTypeCrackEnv = CRACK_ENV_WET;
  m_nSpare = -1;
}

CConcData& CConcData::operator=(const CConcData& src) {
  if (&src == this) return *this;
  CopyObject(&src);
  // Only the unit code changes here; the labels stay as they were until SetStringUnitType is
  // called.
  m_nTypeUnit = src.m_nTypeUnit;
  m_nDesignCode = src.m_nDesignCode;
  m_bVcCoefHigh = src.m_bVcCoefHigh;
  m_bCheckStirrupSpacing = src.m_bCheckStirrupSpacing;
  m_bCheckSpacingMinShear = src.m_bCheckSpacingMinShear;
  CopyArray(m_dArrExtra1, src.m_dArrExtra1);
  CopyArray(m_dArrExtra2, src.m_dArrExtra2);
  CopyArray(m_dLayerExtra1, src.m_dLayerExtra1);
  CopyArray(m_dLayerExtra2, src.m_dLayerExtra2);
  CopyArray(m_dLayerExtra3, src.m_dLayerExtra3);
  CopyArray(m_dLayerExtra4, src.m_dLayerExtra4);
  m_arrDiaArea = src.m_arrDiaArea;
  return *this;
}

// pSrc is dereferenced at once and must not be null.
void CConcData::CopyObject(const CConcData* pSrc) {
  const CConcData& src = *pSrc;
  m_nTypeMember = src.m_nTypeMember;
  m_strTitle = src.m_strTitle;
  // A list of member pointers lets one loop copy the same field from src to this record. The two
  // spares are absent; CopyStoredState adds them.
  for (double CConcData::*f : {&CConcData::m_dB,
                               &CConcData::m_dH,
                               &CConcData::m_dHaunch,
                               &CConcData::m_dLength,
                               &CConcData::m_dOuterDepth,
                               &CConcData::m_dMu,
                               &CConcData::m_dVu,
                               &CConcData::m_dPu,
                               &CConcData::m_dMomentService,
                               &CConcData::m_dShearService,
                               &CConcData::m_dM1,
                               &CConcData::m_dM2,
                               &CConcData::m_dDiaWebH,
                               &CConcData::m_dEaWebH,
                               &CConcData::m_dCtcWebH,
                               &CConcData::m_dDiaStirrup,
                               &CConcData::m_dEaStirrup,
                               &CConcData::m_dCtcStirrup,
                               &CConcData::m_dDiaTie,
                               &CConcData::m_dEaTie,
                               &CConcData::m_dLayerTie,
                               &CConcData::m_dLu,
                               &CConcData::m_dK,
                               &CConcData::m_dBetaD,
                               &CConcData::m_dDelta0}) {
    this->*f = src.*f;
  }
  m_bSpiral = src.m_bSpiral;
  CopyArray(m_dDiaT, src.m_dDiaT);
  CopyArray(m_dDistT, src.m_dDistT);
  CopyArray(m_dEaT, src.m_dEaT);
  CopyArray(m_dDiaC, src.m_dDiaC);
  CopyArray(m_dDistC, src.m_dDistC);
  CopyArray(m_dEaC, src.m_dEaC);
  m_bCheckMinShear = src.m_bCheckMinShear;
  m_bBraced = src.m_bBraced;
  m_bCmOne = src.m_bCmOne;
  m_nTypeCrackEnv = src.m_nTypeCrackEnv;
  m_nSpare = src.m_nSpare;
}

void CConcData::CopyStoredState(const CConcData& src) {
  *this = src;
  // operator= skips the spares although they are archived, so without these two lines a load would
  // lose them.
  m_dSpare1 = src.m_dSpare1;
  m_dSpare2 = src.m_dSpare2;
}

BOOL CConcData::IsValidData(int bCheckForce) const {
  const long k = m_nTypeMember;
  if (m_strTitle.Compare("") == 0) return FALSE;
  if (m_dH == 0 && k != DATA_CORNER) return FALSE;
  // A circular column has its diameter in m_dH and needs no width.
  if (m_dB == 0 && k != DATA_COLUMN_CIRCLE) return FALSE;
  if (bCheckForce) {
    // The codes up to DATA_WALL are the three beams and the wall, along with the unset kind -1. A
    // wall must therefore have a moment here and also an axial force below.
    if (m_dMu == 0 && k <= DATA_WALL) return FALSE;
    if (m_dVu == 0 && k == DATA_CORBEL) return FALSE;
    if (m_dPu == 0 && (k == DATA_WALL || k == DATA_COLUMN_RECT || k == DATA_COLUMN_CIRCLE)) return FALSE;
  }
  // The corner returns before the bar test, so it is valid without tension bars.
  if (k == DATA_CORNER) return m_dHaunch != 0 && m_dMomentService != 0;
  // Only slot 0 is examined; bars entered solely in later slots do not make the record valid.
  return m_dDiaT[0] != 0 && m_dDistT[0] != 0 && m_dEaT[0] != 0;
}

double CConcData::GetAreaRebar(double dDia, double dCount) const { return LookupBarArea(m_arrDiaArea, dDia) * dCount; }

double CConcData::GetRebarArea(const double* dist, const double* dia, const double* ea) const {
  (void)dist;
  double dArea = 0;
  // All ten slots are summed whatever they stand for, so the same loop serves the
  // two-sets-per-layer beams and the one-slot-per-layer columns.
  for (int i = 0; i < kSlots; ++i) dArea += GetAreaRebar(dia[i], 1) * ea[i];
  return dArea;
}

double CConcData::GetRebarDist(const double* dist, const double* dia, const double* ea) const {
  double dMoment = 0;
  for (int i = 0; i < kSlots; ++i) dMoment += GetAreaRebar(dia[i], 1) * ea[i] * dist[i];
  // Leaves early when there are no bars, and also when the bars lie at distance 0, where the
  // result is 0 anyway. Otherwise 8 cm² at 5 cm and 4 cm² at 11 cm give 84 / 12 = 7 cm.
  if (dMoment == 0) return 0;
  // Counts of opposite sign can cancel the area while the moment remains.
  const double dArea = GetRebarArea(dist, dia, ea);
  return dArea == 0 ? 0 : dMoment / dArea;
}

BOOL CConcData::IsDeepBeam() const {
  // Assumes a span in m, as beams keep it; a corbel keeps m_dLength in cm, so the result has no
  // meaning for one.
  const double L = m_dLength * 100;          // span, m to cm
  const double d = m_dH - GetDistTension();  // cm
  if (L == 0 || d == 0) return FALSE;
  const double dLimit = m_nDesignCode == DESIGN_CODE_REVISED ? 4 : 5;
  return L / d < dLimit;
}

// i is a slot, not a layer: set 2 of beam layer 1 is slot 3. Five bars per metre give 1000 / 5 =
// 200 mm.
double CConcData::GetRebarCTC(long i, int bTension) const {
  const double dCount = bTension ? m_dEaT[i] : m_dEaC[i];
  return dCount == 0 ? 0 : 1000 / dCount;
}

// Inverse of GetRebarCTC. The count is not rounded: a spacing of 150 mm stores 6.67 bars, which
// keeps the spacing recoverable.
void CConcData::SetRebarEa(long i, double dCtc, int bTension) {
  (bTension ? m_dEaT : m_dEaC)[i] = dCtc == 0 ? 0 : 1000 / dCtc;
}

void CConcData::SetStringUnitType() { BuildUnitLabels(m_nTypeUnit); }

void CConcData::SetDiaArea(CDPointArray arrDiaArea) { m_arrDiaArea = arrDiaArea; }

void CConcData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SerializeFields(ar);
    return;
  }
  // The stream is read into a staged record, and the second function then copies the result into
  // this one.
  LoadStaged(
      *this, [&ar](CConcData& staged) { staged.SerializeFields(ar); },
      [](CConcData& dst, const CConcData& src) { dst.CopyStoredState(src); });
}

// The order of these calls is the archive layout. With no version word to tell layouts apart,
// moving, adding or removing a field makes existing archives load wrongly.
void CConcData::SerializeFields(CArchive& ar) {
  ArchiveField(ar, m_nTypeMember);
  ArchiveField(ar, m_strTitle);
  for (double* v : {&m_dB, &m_dH, &m_dHaunch, &m_dLength, &m_dOuterDepth, &m_dMu, &m_dVu, &m_dPu, &m_dMomentService,
                    &m_dShearService, &m_dM1, &m_dM2}) {
    ArchiveField(ar, *v);
  }
  // Stored slot by slot, not array by array: the six values of slot 0 come first, then those of
  // slot 1. The block takes 10 × 6 × 8 = 480 bytes.
  for (int i = 0; i < kSlots; ++i) {
    for (double* a : {m_dDiaT, m_dDistT, m_dEaT, m_dDiaC, m_dDistC, m_dEaC}) ArchiveField(ar, a[i]);
  }
  for (double* v : {&m_dDiaWebH, &m_dEaWebH, &m_dCtcWebH, &m_dDiaStirrup, &m_dEaStirrup, &m_dCtcStirrup, &m_dDiaTie,
                    &m_dEaTie, &m_dLayerTie}) {
    ArchiveField(ar, *v);
  }
  ArchiveField(ar, m_bCheckMinShear);
  for (double* v : {&m_dLu, &m_dK, &m_dBetaD, &m_dDelta0}) ArchiveField(ar, *v);
  ArchiveField(ar, m_bBraced);
  ArchiveField(ar, m_bCmOne);
  for (int i = 0; i < kSlots; ++i) {
    ArchiveField(ar, m_dArrExtra1[i]);
    ArchiveField(ar, m_dArrExtra2[i]);
  }
  ArchiveField(ar, m_nTypeCrackEnv);
  // Placeholders that hold 48 bytes of the layout; dropping them would shift each field that
  // follows.
  for (int i = 0; i < 6; ++i) ArchiveReserved<double>(ar);
  // Spare 2 comes before spare 1, and the layer arrays below go 2, 4, 1, 3. Sorting them would
  // still compile but would exchange values in existing archives.
  ArchiveField(ar, m_dSpare2);
  ArchiveField(ar, m_dSpare1);
  for (double* a : {m_dLayerExtra2, m_dLayerExtra4, m_dLayerExtra1, m_dLayerExtra3}) {
    for (int i = 0; i < 3; ++i) ArchiveField(ar, a[i]);
  }
  for (int i = 0; i < 3; ++i) ArchiveReserved<LONG>(ar);
  ArchiveField(ar, m_bCheckSpacingMinShear);
  ArchiveField(ar, m_nTypeUnit);
  ArchiveField(ar, m_nDesignCode);
  ArchiveField(ar, m_bCheckStirrupSpacing);
  ArchiveField(ar, m_bVcCoefHigh);
  ArchiveField(ar, m_bSpiral);
  ArchiveField(ar, m_nSpare);
}
