// CLongColumn as the older columns use it: whether it accepts their record,
// and the moment their strength is judged on.
#include "column/LongColumn.h"
#include "column/LongColumnInternal.h"

namespace older_check {

void CheckSlenderness(CRecordCheck& check, CConcData* pData, CFactor* pFactor) {
  if (!check.IsAccepted() || !HasSlendernessData(*pData)) return;
  const CLongColumn slender(pData, pFactor);
  if (!slender.GetRecordCheck().IsAccepted()) check.Fail(slender.GetRecordCheck().GetReason());
}

DesignMoment GetDesignMoment(CConcData* pData, CFactor* pFactor) {
  DesignMoment out = {false, 1.0, pData->m_dMu * 100 / pData->m_dPu};
  if (!HasSlendernessData(*pData)) return out;
  const CLongColumn slender(pData, pFactor);
  if (!slender.IsLongColumn()) return out;
  out.bSlender = true;
  out.deltaS = slender.GetDeltaS();
  out.e = slender.GetDistPyunSim();
  return out;
}

}  // namespace older_check
