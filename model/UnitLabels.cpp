/*
 * Fills a record's unit labels in one pass over a table that pairs each label member with its
 * kgf-system name, from which GetUnitNameSI derives the name for the given unit word.
 */
#include "model/UnitLabels.h"

#include "util/Units.h"

void CUnitLabels::BuildUnitLabels(long nTypeUnit) {
  struct Label {
    CString CUnitLabels::*member;
    const char* base;  // the kgf-system name
  };
  static const Label kLabels[] = {
      {&CUnitLabels::m_strUnitForceSmall, "kgf"},      {&CUnitLabels::m_strUnitForce, "tonf"},
      {&CUnitLabels::m_strUnitMomentSmall, "kgf.m"},   {&CUnitLabels::m_strUnitMoment, "tonf.m"},
      {&CUnitLabels::m_strUnitLength, "cm"},           {&CUnitLabels::m_strUnitArea, "cm²"},
      {&CUnitLabels::m_strUnitStress, "kgf/cm²"},      {&CUnitLabels::m_strUnitPressure, "kgf/m²"},
      {&CUnitLabels::m_strUnitDensity, "kgf/m³"},      {&CUnitLabels::m_strUnitLineLoad, "tonf/m"},
      {&CUnitLabels::m_strUnitSurfaceLoad, "tonf/m²"}, {&CUnitLabels::m_strUnitDensity2, "kgf/m³"},
  };
  // Only members listed in the table are written, so a new label needs its own row.
  for (const Label& l : kLabels) this->*l.member = GetUnitNameSI(l.base, nTypeUnit, 0);
}
