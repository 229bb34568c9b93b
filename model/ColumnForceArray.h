// CColumnForceArray: the typed list of a section record's load cases. It
// owns nothing; the record creates and deletes the cases.
#pragma once

#include "model/ColumnForce.h"
#include "platform/afx/ObArray.h"

class CArchive;

class CColumnForceArray : public CObArray {
 public:
  CColumnForceArray() = default;
  CColumnForceArray(const CColumnForceArray&) = delete;
  CColumnForceArray& operator=(const CColumnForceArray&) = delete;
  ~CColumnForceArray() override = default;

  CColumnForce* GetAt(int i) const { return static_cast<CColumnForce*>(CObArray::GetAt(i)); }
  CColumnForce* operator[](int i) const { return GetAt(i); }
  void SetAt(int i, CColumnForce* p) { CObArray::SetAt(i, p); }
  int Add(CColumnForce* p) { return CObArray::Add(p); }
};

// Brings the list to n cases: appends new default cases at the end or
// deletes the surplus from the end; a negative n changes nothing.
void ResizeObArray(long n, CColumnForceArray& list);

// The load-case block of a section record's archive form: a long count m,
// then each case's own form. Loading throws badIndex on a negative count or
// one that the bytes left cannot hold, then brings the list to m cases,
// reusing those in it, and loads each in order; a case that fails to load
// is left as it was.
void SerializeObArray(CArchive& ar, CColumnForceArray& list);
