// The twelve unit labels that both section records keep for their sheets,
// built from the record's unit word: the kgf-system name under UNIT_KGF, its
// SI name under UNIT_SI.
#pragma once

#include "platform/afx/AfxString.h"
#include "util/Units.h"

template <class Record>
void BuildUnitLabels(Record& r) {
  struct Label {
    CString Record::*member;
    const char* base;
  };
  static const Label kLabels[] = {
      {&Record::m_strUnitForceSmall, "kgf"},      {&Record::m_strUnitForce, "tonf"},
      {&Record::m_strUnitMomentSmall, "kgf.m"},   {&Record::m_strUnitMoment, "tonf.m"},
      {&Record::m_strUnitLength, "cm"},           {&Record::m_strUnitArea, "cm²"},
      {&Record::m_strUnitStress, "kgf/cm²"},      {&Record::m_strUnitPressure, "kgf/m²"},
      {&Record::m_strUnitDensity, "kgf/m³"},      {&Record::m_strUnitLineLoad, "tonf/m"},
      {&Record::m_strUnitSurfaceLoad, "tonf/m²"}, {&Record::m_strUnitDensity2, "kgf/m³"},
  };
  for (const Label& l : kLabels) r.*l.member = GetUnitNameSI(l.base, r.m_nTypeUnit, 0);
}
