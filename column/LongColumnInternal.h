// What the older columns take from the slender-column check CLongColumn:
// whether their record is slender, whether that check accepts it, and the
// moment their strength is judged on. Defined with CLongColumn
// (LongColumn.cpp), so that the helpers of the older checks build no check.
#pragma once

#include "model/ConcData.h"
#include "model/Factor.h"
#include "model/RecordCheck.h"

namespace older_check {

// A column has slenderness data when its lu and k are both non-zero; only
// then does CLongColumn write its lines or magnify its moment.
inline bool HasSlendernessData(const CConcData& r) { return r.m_dLu != 0 && r.m_dK != 0; }

// A column with slenderness data whose slender-column check does not accept
// it (a record that check cannot compute, or a slender column whose
// magnifier does not apply: beyond k·lu/r = 100, or buckling) is refused
// with the same reason: its strength verdicts would pass on a moment that
// has no magnifier.
void CheckSlenderness(CRecordCheck& check, CConcData* pData, CFactor* pFactor);

// The moment an older column's strength is judged on. A column that its
// slenderness data make slender by CLongColumn's rule is designed for the
// magnified moment: δs is CLongColumn's magnifier δ and the eccentricity
// its design eccentricity Mu·δ/Pu, at least the minimum 1.5 + 0.03·H cm.
// Any other column keeps δs = 1 and e = Mu/Pu. The record is one the check
// accepted (Pu > 0).
struct DesignMoment {
  bool bSlender;
  double deltaS;
  double e;  // cm
};
DesignMoment GetDesignMoment(CConcData* pData, CFactor* pFactor);

}  // namespace older_check
