// CStringArray: an array of strings with the class library's archive form
// (a count, then each string in the CString form).
#pragma once

#include "platform/afx/AfxArray.h"
#include "platform/afx/AfxString.h"

class CStringArray : public CAfxArray<CString> {
 public:
  void Serialize(CArchive& ar) override;
};
