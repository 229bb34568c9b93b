// The result fields of a column check in one list: the pinned digests and
// the fuzz loop read the same results.
#pragma once

#include <vector>

#include "column/Column.h"

namespace column_results {

// The stored results of a calculation, from the yield strain to the wall
// shear. The order is the digests' order: append, never reorder.
inline std::vector<double> ResultFields(const CColumn& c) {
  return {c.m_dEpsY,
          c.m_dCcOuter,
          c.m_dCcHollow,
          c.m_dCsOuter,
          c.m_dCsInner,
          c.m_dXp,
          c.m_dDistRebarTension,
          c.m_dDistRebarCompression,
          c.m_dPb,
          c.m_dCcBalanced,
          c.m_dCsBalanced,
          c.m_dTsBalanced,
          c.m_dMb,
          c.m_dMccBalanced,
          c.m_dMcsBalanced,
          c.m_dMtsBalanced,
          c.m_deb,
          c.m_dcDistBalanced,
          c.m_dDistCompBalanced,
          c.m_dAreaCompBalanced,
          c.m_deDist,
          c.m_dcDist,
          c.m_dCc,
          c.m_dCs,
          c.m_dTs,
          c.m_dMcc,
          c.m_dMcs,
          c.m_dMts,
          c.m_dPn,
          c.m_dMn,
          c.m_dDistComp,
          c.m_dAreaComp,
          c.m_dMaxPn,
          c.m_dMinPiPn,
          c.m_dPnUse,
          c.m_dPi,
          c.m_dEpsT,
          c.m_dcDistPno,
          c.m_dcDistMnx,
          c.m_dcDistPmin,
          c.m_dcDistEt0005,
          c.m_dCentroidOuter,
          c.m_dCentroidHollow,
          c.m_dTopOuter,
          c.m_dTopHollow,
          c.m_dBottomOuter,
          c.m_dBottomHollow,
          c.m_dVs,
          c.m_dVc,
          c.m_dVn,
          c.m_dAvReq,
          c.m_dsMax};
}

}  // namespace column_results
