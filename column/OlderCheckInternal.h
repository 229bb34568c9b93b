// What the older column checks (CRectColumn, CCirColumn and CWall, and
// CLongColumn for its record) share: the judgement of their records, the
// strength reduction factor by design-code edition, the step of the
// eccentricity search and the points of the nominal interaction diagram.
// The code rules, the quotient and the bisection they read are in design/,
// the display units of their sheets in sheet/.
//
// The older checks calculate in kgf, cm (bar diameters in mm), kgf/cm² and
// kgf·cm, with the record's loads in tonf and tonf·m.
#pragma once

#include <cmath>

#include "model/ConcData.h"
#include "model/Factor.h"
#include "model/RecordCheck.h"
#include "platform/afx/AfxString.h"
#include "util/DPoint.h"

namespace older_check {

// The maximum rebar ratio of the rectangular column and the wall (and of
// the circular column outside mode 2).
const double kRhoMax = 0.08;

// The rebar-ratio verdict: 1 within [ρmin, ρmax] (a limit itself passes),
// 0 above ρmax, -1 below ρmin.
inline long GetRebarRateCode(double rho, double rhoMin, double rhoMax) {
  if (rho > rhoMax) return 0;
  if (rho < rhoMin) return -1;
  return 1;
}

// The reduced area of an oversized column for the minimum ratio: the area
// Pu (tonf) needs at 0.85·fck + 0.01·fy under the factors 0.7 × 0.8, at least
// half the gross area Ag (cm²).
inline double GetAreaEffective(double Pu, double fck, double fy, double Ag) {
  const double Aeff = Pu * 1000 / ((0.85 * fck + 0.01 * fy) * 0.56);
  return Aeff <= Ag / 2 ? Ag / 2 : Aeff;
}

// --- the record ---------------------------------------------------------------
//
// The older checks judge their records by the ranges every check shares
// (record_range, in the older record's cm), each value only where the asked
// calculation or its outputs read it.

// The smallest axial compression an older check divides by (tonf): the
// column check takes a smaller |Pu| as no axial force, and the eccentricity
// Mu/Pu of a smaller one would overflow.
const double kMinAxial = 1e-5;
// The most bars of one side face of the rectangular column that the column
// check can take over: it adds the two corner bars to the count.
const double kMaxSideBars = record_range::kMaxCount - 2;

// A length the older record may hold (cm): 0 to kMaxSizeCm.
inline bool IsLength(double v) { return v >= 0 && v <= record_range::kMaxSizeCm; }

// Pu a compression the eccentricity can divide by: kMinAxial to kMaxForce.
BOOL AxialCompression(CRecordCheck& check, double Pu);
// A size that is 0 or lies in [lo, hi] (the slenderness lengths and factors).
BOOL OptionalRange(CRecordCheck& check, double v, double lo, double hi, const char* pszField, const char* pszUnit);

// The material record: fck, fy and Es within their ranges, Φc and Φf in
// (0, 1] (Φv too with bShear).
void CheckFactor(CRecordCheck& check, const CFactor& f, BOOL bShear);
// The unit word and the design-code word.
void CheckCodeWords(CRecordCheck& check, long nUnit, const CConcData& r);
// The rebar-ratio mode: 0 to 3, the modes of the column check.
void CheckRhoMode(CRecordCheck& check, long nRhoMode);

// What a check reads of one bar group (m_dDiaT… or m_dDiaC…), slot by slot.
struct BarReads {
  BOOL bTension;
  // Distances read: every slot's enters the group's centroid, so each is
  // finite; a slot holding bars lies inside the section, above 0 and below
  // dMaxDist (cm). FALSE: the distances are not read (a group counted by
  // its area alone).
  BOOL bDistances;
  double dMaxDist;
  // The slots whose diameter the outputs print, or a rule reads, whatever
  // their count: bit i for slot i.
  unsigned nDiaRead;
  // The slots whose distance the sheet prints even where the group's
  // centroid does not read it: bit i for slot i.
  unsigned nDistPrinted;
};
// Every slot's count 0 to kMaxCount; a slot holding bars has a diameter of
// the record's bar table (a user table's bad area named with its entry);
// a diameter read without bars is a length; a user table's area of a
// diameter in any slot is finite (it enters the sums times the count).
void CheckBars(CRecordCheck& check, const CConcData& r, const BarReads& reads);
// The distance of tension slot 0, which the strength reduction factor of the
// revised code reads as dt = H - m_dDistT[0] whether or not it holds bars.
void CheckPhiDepth(CRecordCheck& check, const CConcData& r);

// --- calculation -------------------------------------------------------------

// One step of the search for the depth whose forces have the eccentricity
// eTarget (cm) about the axis of M: 0 once M/Pn lies within 0.001 cm of it,
// 1 (deeper) for a tension, no axial force or a larger eccentricity, else
// -1. Pn in kgf, M in kgf·cm.
inline int EccentricityStep(double Pn, double M, double eTarget) {
  if (Pn <= 0) return 1;
  const double e = M / Pn;
  if (std::fabs(eTarget - e) <= 0.001) return 0;
  return std::fabs(e) > eTarget ? 1 : -1;
}

// The strength reduction factor rule's results.
struct PhiResult {
  double phi;
  double epsY, epsT;  // design code not 0 only, else 0
  long bSmallAxial;   // code 0: Φ interpolated; otherwise: the strain floor governed
};
// Design code 0: Φc, or below min(Pb, 0.1·fck·Ag/Φc) the interpolation to
// Φf at no axial force. Otherwise Φ by the net tensile strain at c with
// dt = m_dH - m_dDistT[0] (the rectangle's height, the circle's diameter,
// the wall without its haunch), with the strain floor of an axial load
// below 0.1·fck·Ag (2εy above fy 4000, else 0.004). The design code and Pu
// come from the record, the strengths, Es, Φc and Φf from the material
// record. PnUse = min(Pn, Pn,max) and Pb in kgf, Ag in cm², c in cm.
PhiResult GetReductionFactor(const CConcData& r, const CFactor& f, double PnUse, double Pb, double Ag, double c);
// Φ for a design axial force P (tonf) on the diagram (design code 0): the
// interpolation with bound and divisor both on the design force
// min(Φc·Pb, 0.1·fck·Ag), so that Φ runs from Φf at 0 to Φc at the bound.
double GetPiValue(long nDesignCode, double P, double Pb, double fck, double Ag, double phiC, double phiF);

// The 50 points of the nominal interaction diagram (x Mn tonf·m, y Pn tonf)
// from Pn,max down to pure bending: pts[0] = (0, Pn,max), then from the depth
// of Pn,max to cb in steps of 4 % and from cb towards the depth of pure
// bending in steps of 4 % from 12 %. at(c) gives (Mn kgf·cm, Pn kgf) at c.
template <class At>
void FillPointPM(CDPoint* pts, double PnMax, double cPno, double cb, double cMnx, At at) {
  pts[0] = CDPoint(0, PnMax * 0.001);
  double cPrev = cPno;
  for (int k = 1; k < 50; ++k) {
    const int j = k - 24;
    const double c = cPrev > cb ? cPno - (cPno - cb) * 0.04 * (j + 23) : cb - (cb - cMnx) * 0.04 * j;
    const CDPoint mp = at(c);
    pts[k] = CDPoint(mp.x * 1e-5, mp.y * 0.001);
    cPrev = c;
  }
}

// The 50 points of a refused check: every one (-1, -1).
inline void FillRefusedPM(CDPoint* pts) {
  for (int k = 0; k < 50; ++k) pts[k] = CDPoint(-1.0, -1.0);
}

}  // namespace older_check
