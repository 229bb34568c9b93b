// CColumnForce: one load case of a column, with the end moments split into
// their non-sway and sway parts, the inputs of the stability index and of
// the sustained-load ratio, and the slenderness results that the column
// check writes back. Arrays [2] are indexed by direction: 0 about X, 1 about
// Y. Forces in tonf, moments in tonf.m, drifts and eccentricities in m.
//
// Archive form, version 1 (little-endian, longs 4 bytes): version word,
// m_dPu, then for direction 0 and then 1: the eight input doubles M1ns M1s
// M2ns M2s BetaDBraced BetaDSway VuStorey DeltaStorey, the five result flags
// Braced OkStability Slender DeltaSOver KByPsi, m_bUserMoment (from version
// 1), the nine result doubles EMin DeltaNs DeltaS Cm K Q EI Pc Mc and
// m_dMuUser (from version 1); last m_dSpare. 356 bytes; 332 at version 0.
// m_dSlenderness is not stored: the column check recomputes it.
#pragma once

#include "platform/afx/Object.h"

class CArchive;

class CColumnForce : public CObject {
 public:
  static const long kArchiveVersion = 1;
  // Bytes of the shortest stored form (version 0).
  static const int kMinArchiveBytes = 332;

  CColumnForce();
  ~CColumnForce() override = default;
  CColumnForce& operator=(const CColumnForce& src) = default;

  // Above a slenderness ratio of 100 moment magnification no longer applies
  // and a second-order (P-delta) analysis is needed. nDir is 0 or 1.
  BOOL IsNeedCalcPdelta(long nDir) const { return m_dSlenderness[nDir] > 100; }

  // Loading throws CArchiveException on a truncated stream or a version word
  // outside 0..1 and then leaves the case as it was.
  void Serialize(CArchive& ar) override;

  // Inputs of the host.
  double m_dPu;              // tonf
  double m_dM1ns[2];         // smaller end moment, non-sway part, tonf.m
  double m_dM1s[2];          // smaller end moment, sway part, tonf.m
  double m_dM2ns[2];         // larger end moment, non-sway part, tonf.m
  double m_dM2s[2];          // larger end moment, sway part, tonf.m
  double m_dBetaDBraced[2];  // sustained-load ratio of a braced column
  double m_dBetaDSway[2];    // sustained-load ratio of an unbraced column
  double m_dVuStorey[2];     // storey shear of Q, tonf
  double m_dDeltaStorey[2];  // relative storey drift of Q, m
  // Results of the column check, except m_bUserMoment.
  long m_bBraced[2];
  long m_bOkStability[2];
  long m_bSlender[2];
  long m_bDeltaSOver[2];     // delta-s from Q exceeded 1.5 and came from Pc
  long m_bKByPsi[2];         // k was taken from the psi factors
  long m_bUserMoment[2];     // input: design with m_dMuUser
  double m_dSlenderness[2];  // k.Lu/r
  double m_dEMin[2];         // minimum eccentricity, m
  double m_dDeltaNs[2];
  double m_dDeltaS[2];
  double m_dCm[2];
  double m_dK[2];
  double m_dQ[2];
  double m_dEI[2];      // tonf.m²
  double m_dPc[2];      // tonf
  double m_dMc[2];      // magnified design moment, tonf.m
  double m_dMuUser[2];  // input: the user's design moment, tonf.m
  double m_dSpare;

 private:
  void SerializeFields(CArchive& ar, long nVersion);
};
