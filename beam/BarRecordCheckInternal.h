// The record rule for one bar slot of a member check: a diameter and a
// count that are finite and not negative, and a known diameter wherever
// bars are counted (an unknown one has no area, and the check would count
// the bars as missing without saying why). Record is CConcBasic or
// CConcData: both look diameters up in their user bar table or the
// standard one.
#pragma once

#include <cmath>

#include "model/BarAreaTable.h"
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

// The same slot within the ranges every check shares: a diameter of 0 to
// 10⁵ mm, a count of 0 to 1000 (fractions allowed), and where bars are
// counted a diameter the bar table knows with an area above 0 and at most
// 1000 cm². A slot without bars still looks its diameter up, and the area
// sums multiply that area by the count 0: an area that is not finite would
// make them NaN, so such a user table entry is named too.
template <class Record>
BOOL CheckBarSlotInRange(CRecordCheck& rc, const Record& r, double dDia, double dCount, const char* pszBars) {
  const CString strDia = SheetFormat("%s 지름", pszBars);
  if (!rc.LengthMm(dDia, strDia)) return FALSE;
  if (!rc.Count(dCount, SheetFormat("%s 개수", pszBars))) return FALSE;
  if (dCount > 0) return rc.KnownBar(dDia, dCount, r.m_arrDiaArea, strDia);
  if (!std::isfinite(LookupBarArea(r.m_arrDiaArea, dDia))) return rc.KnownBar(dDia, 1, r.m_arrDiaArea, strDia);
  return TRUE;
}
