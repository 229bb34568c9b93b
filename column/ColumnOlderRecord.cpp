// CColumn on the older record pair (CConcData with CFactor).
#include "column/Column.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"

// The converted record keeps the defaults of every member the conversion
// does not write: design code 0 and the kgf units, unless the host changes
// m_pConcBasic afterwards.
CColumn::CColumn(CConcData* pData, CFactor* pFactor, int bInnerRebar, long nRhoMode, long nForceIndex)
    : CColumn(new CConcBasic, bInnerRebar, nRhoMode, nForceIndex) {
  m_pOwnedConcBasic.reset(m_pConcBasic);
  m_pConcBasic->ConvertConcDataToBasic(pData, pFactor);
}
