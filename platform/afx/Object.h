// CObject: the root of the stored records.
#pragma once

#include "platform/afx/WinTypes.h"

// Declared by name only: references need no definition, and including Archive.h would lead through
// File.h back to this header.
class CArchive;
class CDumpContext;

class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;

  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& dc) const { (void)dc; }
};
