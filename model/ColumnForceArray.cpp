/*
 * Resizes and archives the list, creating and deleting the cases that it points to.
 */
#include "model/ColumnForceArray.h"

#include "platform/afx/Archive.h"

void ResizeObArray(long n, CColumnForceArray& list) {
  if (n < 0) return;
  while (list.GetSize() < n) list.Add(new CColumnForce());
  while (list.GetSize() > n) {
    const int last = list.GetUpperBound();
    delete list[last];
    list.RemoveAt(last);
  }
}

void SerializeObArray(CArchive& ar, CColumnForceArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<LONG>(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) list[i]->Serialize(ar);
    return;
  }
  LONG n;
  ar >> n;
  // Comes before the resize, so a damaged count throws before any case is created or deleted.
  ar.RequireCount(n, CColumnForce::kMinArchiveBytes, "load-case count");
  ResizeObArray(n, list);
  for (int i = 0; i < n; ++i) list[i]->Serialize(ar);
}
