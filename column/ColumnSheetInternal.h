// What the sheet files of CColumn share: the buffer's entry convention and
// the few display conversions that the column's unit getters do not cover.
#pragma once

#include "model/ConcBasic.h"
#include "platform/afx/StringArray.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

namespace column_sheet {

// A text line is one entry, followed by an entry that is exactly "\n".
inline void AddLine(CStringArray& arr, const CString& line) {
  arr.Add(line);
  arr.Add("\n");
}
// A blank line.
inline void AddBlank(CStringArray& arr) { arr.Add("\n"); }

// A stress (kgf/cm²) in the record's stress unit.
inline double Stress(const CConcBasic& r, double v) { return ConvertUnitValue(v, "kgf/cm²", r.m_strUnitStress, 10.0); }

// An outline length (mm) as the design-conditions tables show it: mm under
// SI, cm otherwise, without unit conversion.
inline double OutlineLength(const CConcBasic& r, double mm) { return r.IsSI() ? mm : mm * 0.1; }

// Bar mark letter: 'H' for high-strength bars.
inline char BarMark(const CConcBasic& r) { return r.m_dFy > 3000 ? 'H' : 'D'; }

}  // namespace column_sheet
