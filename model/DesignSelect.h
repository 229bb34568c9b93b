// CDesignSelect: the option record that the older beam checks are handed;
// nothing in the library reads its members.
//
// Archive form, version 0, 24 bytes: version word, m_nSelect1, m_nSelect2,
// m_nSelect3 (longs, 4 bytes each), m_dSelect4 (double). A version word
// other than 0 throws badSchema.
#pragma once

#include "platform/afx/Object.h"

class CArchive;

class CDesignSelect : public CObject {
 public:
  static const long kArchiveVersion = 0;

  CDesignSelect();
  ~CDesignSelect() override = default;

  // Loading is all or nothing: a short stream throws CArchiveException and
  // leaves the record as it was.
  void Serialize(CArchive& ar) override;

  long m_nSelect1;
  long m_nSelect2;
  long m_nSelect3;
  double m_dSelect4;

 private:
  void SerializeFields(CArchive& ar);
};
