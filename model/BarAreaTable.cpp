/*
 * Gives one bar's area by linear scan of the caller's table or, when empty, GetRebarArea.
 */
#include "model/BarAreaTable.h"

#include "util/RebarValues.h"

double LookupBarArea(const CDPointArray& arrDiaArea, double dDia) {
  if (arrDiaArea.IsEmpty()) return GetRebarArea(dDia);
  for (int i = 0; i < arrDiaArea.GetSize(); ++i) {
    const CDPoint* p = arrDiaArea.GetPtr(i);
    if (p->x == dDia) return p->y;
  }
  return 0;
}
