// What the sheet files of CRectBeam share: the display values of the
// section that every sheet prints. The buffer's entry convention, the
// string-table lines and flowing text are the floor's (sheet/SheetLines.h).
#pragma once

#include <cmath>
#include <cstdlib>

#include "model/ConcBasic.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "sheet/WorksheetRows.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

namespace rectbeam_sheet {

using sheet::AddBlank;
using sheet::AddLine;
using sheet::FlowingText;
using sheet::LoadSheetString;
using sheet::OutlineLength;  // mm of the record: mm under SI, cm otherwise

// A concrete strength as the sheets print it: whole numbers (240 kgf/cm²,
// 24 MPa) without decimals, any other value with the few decimals it needs
// (24.5 MPa from 245 kgf/cm²), so that √fck and 0.85·fck of a formula line
// give its printed result.
inline CString StrengthFigure(double v) {
  static const char* const kFormats[3] = {"%.0f", "%.1f", "%.2f"};
  for (const char* pszFormat : kFormats) {
    const CString s = SheetFormat(pszFormat, v);
    if (std::fabs(std::atof(s) - v) <= 1e-9 * std::fabs(v)) return s;
  }
  return SheetFormat("%.3f", v);
}

// An area of the record (cm²) as the sheets show it: mm² under SI.
inline double SheetArea(const CConcBasic& r, double cm2) { return r.IsSI() ? cm2 * 100 : cm2; }

// The unit names of the sheets: "cm" or "mm", "cm²" or "mm²".
inline CString LengthName(const CConcBasic& r) { return GetUnitNameSI("cm", r.m_nTypeUnit, 0); }
inline CString AreaName(const CConcBasic& r) { return GetUnitNameSI("cm²", r.m_nTypeUnit, 0); }

// The effective height H + haunch/3 and its depth d to the centroid of all
// tension bars, record mm.
inline double HeightMm(const CConcBasic& r) { return r.m_dH + r.m_dHaunch / 3; }
inline double DepthMm(const CConcBasic& r) { return HeightMm(r) - r.GetRebarDistTension(); }

// The six fields of the section-data table of a singly reinforced beam, in
// their order: b, H, d, cover (mm in SI, cm otherwise), Mu (kN·m or
// tonf·m), Vu (kN or tonf).
inline void GetSectionTableValues(const CConcBasic& r, double v[6]) {
  v[0] = OutlineLength(r, r.m_dB);
  v[1] = OutlineLength(r, HeightMm(r));
  v[2] = v[1] - OutlineLength(r, r.GetRebarDistTension());
  v[3] = OutlineLength(r, r.m_dDistT1[0]);
  // Mu converts as tonf/m to the line-load label (kN/m in SI), by the
  // factor of tonf·m to kN·m.
  v[4] = sheet::ToDisplay(r.m_dMu, "tonf/m", r.m_strUnitLineLoad);
  v[5] = sheet::CDisplayUnits(r).Ft(r.m_dVu);
}

// Writes every entry of the buffer to the file, each after two blanks, and
// the form feed that ends a sheet.
inline void WriteIndented(CStdioFile* pFile, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    pFile->WriteString("  ");
    pFile->WriteString(arr[i]);
  }
  pFile->WriteString("\f\n");
}

// The buffer as flowing report text from row nRow, each entry a sheet line.
inline void WriteFlowing(CXLFormatText* pXL, const CStringArray& arr, long nRow) {
  pXL->GoPosition(-1, static_cast<int>(nRow));
  sheet::SendFlowingLines(pXL, arr);
}

}  // namespace rectbeam_sheet
