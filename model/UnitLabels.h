// The twelve unit labels that both section records keep for their sheets,
// built from the record's unit word: the kgf-system name under UNIT_KGF, its
// SI name under UNIT_SI.
#pragma once

#include "platform/afx/AfxString.h"
#include "util/Units.h"

template <class Record>
struct UnitLabel {
  CString Record::*member;
  const char* base;  // the kgf-system name
};

const int kUnitLabels = 12;

template <class Record>
const UnitLabel<Record> (&GetUnitLabels())[kUnitLabels] {
  static const UnitLabel<Record> kLabels[kUnitLabels] = {
      {&Record::m_strUnitForceSmall, "kgf"},      {&Record::m_strUnitForce, "tonf"},
      {&Record::m_strUnitMomentSmall, "kgf.m"},   {&Record::m_strUnitMoment, "tonf.m"},
      {&Record::m_strUnitLength, "cm"},           {&Record::m_strUnitArea, "cm²"},
      {&Record::m_strUnitStress, "kgf/cm²"},      {&Record::m_strUnitPressure, "kgf/m²"},
      {&Record::m_strUnitDensity, "kgf/m³"},      {&Record::m_strUnitLineLoad, "tonf/m"},
      {&Record::m_strUnitSurfaceLoad, "tonf/m²"}, {&Record::m_strUnitDensity2, "kgf/m³"},
  };
  return kLabels;
}

template <class Record>
void BuildUnitLabels(Record& r) {
  for (const UnitLabel<Record>& l : GetUnitLabels<Record>()) r.*l.member = GetUnitNameSI(l.base, r.m_nTypeUnit, 0);
}

// A record's unit word and labels as they stand, to be put back by a check
// that wrote them and then found it could not compute the record.
template <class Record>
class CUnitLabelsSnapshot {
 public:
  void Take(const Record& r) {
    m_nTypeUnit = r.m_nTypeUnit;
    for (int i = 0; i < kUnitLabels; ++i) m_labels[i] = r.*GetUnitLabels<Record>()[i].member;
  }
  void Restore(Record& r) const {
    r.m_nTypeUnit = m_nTypeUnit;
    for (int i = 0; i < kUnitLabels; ++i) r.*GetUnitLabels<Record>()[i].member = m_labels[i];
  }

 private:
  long m_nTypeUnit = 0;
  CString m_labels[kUnitLabels];
};
