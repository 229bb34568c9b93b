// COwnPtrArray: an array of pointers to heap elements that it owns. Every
// insertion stores a fresh copy; elements are deleted when they are removed,
// when the array shrinks and when it is destroyed.
//
// Archive form (no version word, little-endian): a 32-bit count n, then for
// each element its doubles (CDPoint: x, y; CVector: x, y, z; double: the
// value). Loading replaces the whole content, reusing elements in place.
#pragma once

#include "platform/afx/Archive.h"
#include "platform/afx/PtrArray.h"

template <class T>
struct COwnPtrTraits;

template <class T>
class COwnPtrArray : public CPtrArray {
 public:
  static const int kGrowBy = 16;

  COwnPtrArray() { CPtrArray::SetSize(0, kGrowBy); }
  COwnPtrArray(const COwnPtrArray& src) : CPtrArray() {
    CPtrArray::SetSize(0, kGrowBy);
    for (int i = 0; i < src.GetSize(); ++i) Add(src.GetAt(i));
  }
  ~COwnPtrArray() override { RemoveAll(); }

  COwnPtrArray& operator=(const COwnPtrArray& src) {
    if (&src == this) return *this;
    RemoveAll();
    for (int i = 0; i < src.GetSize(); ++i) Add(src.GetAt(i));
    return *this;
  }

  // Appends a heap copy of v; returns its index.
  int Add(const T& v) { return CPtrArray::Add(new T(v)); }
  // A copy of element i (0 <= i < size is the caller's duty).
  T GetAt(int i) const { return *GetPtr(i); }
  // The stored element, changeable in place.
  T* GetPtr(int i) const { return static_cast<T*>(CPtrArray::GetAt(i)); }

  void RemoveAll() {
    for (int i = 0; i < GetSize(); ++i) DeleteElement(i);
    CPtrArray::RemoveAll();
  }
  void RemoveAt(int i, int n = 1) {
    for (int k = i; k < i + n; ++k) DeleteElement(k);
    CPtrArray::RemoveAt(i, n);
  }
  // Appends zero elements or deletes elements from the end until the size is
  // n; a grow-by of -1 keeps the current one.
  void SetSize(int n, int nGrowBy = -1) {
    if (n < 0) n = 0;
    while (GetSize() < n) CPtrArray::Add(new T());
    while (GetSize() > n) {
      DeleteElement(GetSize() - 1);
      CPtrArray::RemoveAt(GetSize() - 1);
    }
    CPtrArray::SetSize(n, nGrowBy);
  }

  void Serialize(CArchive& ar) override {
    const int k = COwnPtrTraits<T>::kDoubles;
    if (ar.IsStoring()) {
      ar << static_cast<int>(GetSize());
      for (int i = 0; i < GetSize(); ++i) {
        double d[3];
        COwnPtrTraits<T>::ToDoubles(*GetPtr(i), d);
        for (int j = 0; j < k; ++j) ar << d[j];
      }
      return;
    }
    int n;
    ar >> n;
    ar.RequireCount(n, 8u * static_cast<ULONGLONG>(k), "element count");
    SetSize(n, kGrowBy);
    for (int i = 0; i < n; ++i) {
      double d[3] = {0, 0, 0};
      for (int j = 0; j < k; ++j) ar >> d[j];
      COwnPtrTraits<T>::FromDoubles(d, *GetPtr(i));
    }
  }

 private:
  void DeleteElement(int i) {
    T* p = GetPtr(i);
    delete p;  // CVector's virtual destructor; a null slot is skipped
    CPtrArray::SetAt(i, nullptr);
  }
};

template <>
struct COwnPtrTraits<double> {
  static const int kDoubles = 1;
  static void ToDoubles(const double& v, double d[]) { d[0] = v; }
  static void FromDoubles(const double d[], double& v) { v = d[0]; }
};
