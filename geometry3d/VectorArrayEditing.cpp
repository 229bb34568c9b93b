// CVectorArray: reversing, moving, turning, appending, removing points on
// straight runs, and the outline of a strip of point pairs.
#include "util/StripOutline.h"
#include "util/VectorArray.h"

void CVectorArray::Reverse() {
  const int n = GetSize();
  for (int i = 0; i < n / 2; ++i) {
    void* p = CPtrArray::GetAt(i);
    CPtrArray::SetAt(i, CPtrArray::GetAt(n - 1 - i));
    CPtrArray::SetAt(n - 1 - i, p);
  }
}

CVectorArray& CVectorArray::Move(const CVector& v) {
  for (int i = 0; i < GetSize(); ++i) *GetPtr(i) += v;
  return *this;
}

CVectorArray& CVectorArray::Rotate(const CVector& axisPoint, const CVector& axisDir, const CDPoint& cosSin) {
  for (int i = 0; i < GetSize(); ++i) *GetPtr(i) = GetPtr(i)->RotateAboutAxis(axisPoint, axisDir, cosSin);
  return *this;
}

CVectorArray& CVectorArray::Append(const CVectorArray& other) {
  // The count is taken first: appending an array to itself doubles it.
  const int m = other.GetSize();
  for (int i = 0; i < m; ++i) Add(other.GetAt(i));
  return *this;
}

void CVectorArray::RemoveCollinearPoints() {
  int i = 0;
  while (i < GetSize() && GetSize() > 2) {
    const int n = GetSize();
    const CVector p = GetAt(i);
    if ((p - GetAt((i - 1 + n) % n)).Cross(GetAt((i + 1) % n) - p).IsZero()) {
      RemoveAt(i);  // the point moving up into i is examined next
    } else {
      ++i;
    }
  }
}

void CVectorArray::MakeOutlineFromStrip() { MakeOutlineFromPairs(*this); }

int CVectorArray::GetStripOutlineNext(int i, BOOL bForward) const {
  const int n = GetSize();
  if (n < 2) return 0;
  // The outline runs up the odd rail to its last point, across to the last
  // point of the even rail and back down it. With an even n the odd rail
  // ends at n - 1, with an odd n at n - 2.
  const int lastOdd = n % 2 == 0 ? n - 1 : n - 2;
  const int lastEven = n % 2 == 0 ? n - 2 : n - 1;
  if (bForward) {
    if (i == 0) return 1;
    if (i == lastOdd) return lastEven;
    return i % 2 == 0 ? i - 2 : i + 2;
  }
  if (i == 1) return 0;
  if (i == lastEven) return lastOdd;
  return i % 2 == 0 ? i + 2 : i - 2;
}
