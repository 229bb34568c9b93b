// The twelve unit labels that both section records keep for their sheets,
// built from the record's unit word: the kgf-system name under UNIT_KGF, its
// SI name under UNIT_SI. Both records derive from this struct, so a host
// reads and writes them as members of its record (r.m_strUnitForce); they
// are neither stored nor copied with the record.
#pragma once

#include "platform/afx/AfxString.h"

struct CUnitLabels {
  CString m_strUnitForceSmall;
  CString m_strUnitForce;
  CString m_strUnitMomentSmall;
  CString m_strUnitMoment;
  CString m_strUnitLength;
  CString m_strUnitArea;
  CString m_strUnitStress;
  CString m_strUnitPressure;
  CString m_strUnitDensity;
  CString m_strUnitLineLoad;
  CString m_strUnitSurfaceLoad;
  CString m_strUnitDensity2;

  // Every label in the unit system nTypeUnit (UnitType).
  void BuildUnitLabels(long nTypeUnit);
  // The labels alone, as one set.
  CUnitLabels& GetUnitLabels() { return *this; }
  const CUnitLabels& GetUnitLabels() const { return *this; }
};

// A record's unit word and labels as they stand, to be put back by a check
// that wrote them and then found it could not compute the record.
template <class Record>
class CUnitLabelsSnapshot {
 public:
  void Take(const Record& r) {
    m_nTypeUnit = r.m_nTypeUnit;
    m_labels = r.GetUnitLabels();
  }
  void Restore(Record& r) const {
    r.m_nTypeUnit = m_nTypeUnit;
    r.GetUnitLabels() = m_labels;
  }

 private:
  long m_nTypeUnit = 0;
  CUnitLabels m_labels;
};
