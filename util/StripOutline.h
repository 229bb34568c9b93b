// The strip of point pairs a0 b0 a1 b1 ... a_k b_k (two rails in zig-zag
// order) reordered into its closed outline a0 a1 ... a_k b_k ... b1 b0: for
// k = n - 3, n - 5, ... while k > 0, the point at k is removed (deleted) and a
// copy of it appended. Three points or fewer stay as they are.
#pragma once

#include "util/OwnPtrArray.h"

template <class T>
void MakeOutlineFromPairs(COwnPtrArray<T>& pts) {
  const int n = pts.GetSize();
  for (int k = n - 3; k > 0; k -= 2) {
    const T p = pts.GetAt(k);
    pts.RemoveAt(k);
    pts.Add(p);
  }
}
