/*
 * Gives a load case its defaults and archives it through SerializeVersioned, which runs the one
 * field list of SerializeFields for both storing and loading.
 */
#include "model/ColumnForce.h"

#include "model/ArchiveTransfer.h"

CColumnForce::CColumnForce()
    : m_dPu(0),
      m_dM1ns{0, 0},
      m_dM1s{0, 0},
      m_dM2ns{0, 0},
      m_dM2s{0, 0},
      m_dBetaDBraced{0, 0},
      m_dBetaDSway{0, 0},
      m_dVuStorey{0, 0},
      m_dDeltaStorey{0, 0},
      m_bBraced{0, 0},
      m_bOkStability{1, 1},
      m_bSlender{0, 0},
      m_bDeltaSOver{0, 0},
      m_bKByPsi{0, 0},
      m_bUserMoment{0, 0},
      m_dSlenderness{0, 0},
      m_dEMin{0, 0},
      m_dDeltaNs{0, 0},
      m_dDeltaS{0, 0},
      m_dCm{0, 0},
      m_dK{0, 0},
      m_dQ{0, 0},
      m_dEI{0, 0},
      m_dPc{0, 0},
      m_dMc{0, 0},
      m_dMuUser{0, 0},
      m_dSpare(0) {}

// Plain assignment serves as the staging copy, so m_dSlenderness, which the form skips, keeps its
// value through a load.
void CColumnForce::Serialize(CArchive& ar) {
  SerializeVersioned(ar, *this, kArchiveVersion,
                     [](CColumnForce& r, CArchive& a, LONG nVersion) { r.SerializeFields(a, nVersion); });
}

// Each direction takes 8 * 8 + 5 * 4 + 9 * 8 = 156 bytes at version 0, so a case has 4 + 8 + 2 *
// 156 + 8 = 332; version 1 adds 12 a direction, giving 356.
void CColumnForce::SerializeFields(CArchive& ar, long nVersion) {
  ArchiveField(ar, m_dPu);
  for (int d = 0; d < 2; ++d) {
    for (double* v : {&m_dM1ns[d], &m_dM1s[d], &m_dM2ns[d], &m_dM2s[d], &m_dBetaDBraced[d], &m_dBetaDSway[d],
                      &m_dVuStorey[d], &m_dDeltaStorey[d]}) {
      ArchiveField(ar, *v);
    }
    for (long* b : {&m_bBraced[d], &m_bOkStability[d], &m_bSlender[d], &m_bDeltaSOver[d], &m_bKByPsi[d]}) {
      ArchiveField(ar, *b);
    }
    if (nVersion > 0) ArchiveField(ar, m_bUserMoment[d]);
    for (double* v :
         {&m_dEMin[d], &m_dDeltaNs[d], &m_dDeltaS[d], &m_dCm[d], &m_dK[d], &m_dQ[d], &m_dEI[d], &m_dPc[d], &m_dMc[d]}) {
      ArchiveField(ar, *v);
    }
    if (nVersion > 0) ArchiveField(ar, m_dMuUser[d]);
  }
  ArchiveField(ar, m_dSpare);
}
