// The record rule for one bar slot of a member check: a diameter and a
// count that are finite and not negative, and a known diameter wherever
// bars are counted (an unknown one has no area, and the check would count
// the bars as missing without saying why). Record is CConcBasic or
// CConcData: both look diameters up in their user bar table or the
// standard one.
#pragma once

#include "model/RecordCheck.h"
#include "util/SheetFormat.h"

template <class Record>
BOOL CheckBarSlot(CRecordCheck& rc, const Record& r, double dDia, double dCount, const char* pszBars) {
  if (!rc.NotNegative(dDia, SheetFormat("%s 지름", pszBars), "mm")) return FALSE;
  if (!rc.NotNegative(dCount, SheetFormat("%s 개수", pszBars))) return FALSE;
  if (dCount > 0 && r.GetAreaRebar(dDia, 1) <= 0)
    return rc.Fail(SheetFormat("%s 지름 = %.0f mm : 알 수 없는 철근 지름", pszBars, dDia));
  return TRUE;
}
