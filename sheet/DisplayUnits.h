// Display units: the conversion of a computed value to the unit a record's
// labels name, the one conversion of every sheet, worksheet, summary and
// display getter of either record (both derive from CUnitLabels).
//
// The checks compute in kgf, tonf, cm, kgf/cm², kgf·cm and tonf·m; a value is
// converted once, when it is shown, with the gravity base of every
// conversion of the library: 1 kgf counts as 10 N, 1 tonf as 10 kN,
// 1 kgf/cm² as 0.1 MPa.
#pragma once

#include "model/ConcBasic.h"
#include "model/UnitLabels.h"
#include "platform/afx/AfxString.h"
#include "util/Units.h"

namespace sheet {

// Gravity base of every unit conversion: 1 tonf = 10 kN, 1 kgf/cm² = 0.1 MPa.
const double kGravityBase = 10.0;

// v in unit pszFrom shown in unit strTo.
inline double ToDisplay(double v, const char* pszFrom, const CString& strTo) {
  return ConvertUnitValue(v, pszFrom, strTo, kGravityBase);
}

// The conversions to a record's labels. The short names are the sheets'
// shorthand: L length from cm, A area from cm², S stress from kgf/cm², Fk the
// small force from kgf, F the force from kgf and Ft from tonf, M the moment
// from kgf·cm and Mt from tonf·m; l(), a(), s(), fk(), f(), m() their labels.
class CDisplayUnits {
 public:
  explicit CDisplayUnits(const CUnitLabels& labels) : m_u(labels) {}
  double L(double cm) const { return ToDisplay(cm, "cm", m_u.m_strUnitLength); }
  double A(double cm2) const { return ToDisplay(cm2, "cm²", m_u.m_strUnitArea); }
  double S(double kgfcm2) const { return ToDisplay(kgfcm2, "kgf/cm²", m_u.m_strUnitStress); }
  double Fk(double kgf) const { return ToDisplay(kgf, "kgf", m_u.m_strUnitForceSmall); }
  double F(double kgf) const { return Ft(kgf * 0.001); }
  double Ft(double tonf) const { return ToDisplay(tonf, "tonf", m_u.m_strUnitForce); }
  double M(double kgfcm) const { return Mt(kgfcm * 1e-5); }
  double Mt(double tonfm) const { return ToDisplay(tonfm, "tonf.m", m_u.m_strUnitMoment); }
  // A surface load from tonf/m².
  double SurfaceLoad(double tonfPerM2) const { return ToDisplay(tonfPerM2, "tonf/m²", m_u.m_strUnitSurfaceLoad); }
  const char* l() const { return m_u.m_strUnitLength; }
  const char* a() const { return m_u.m_strUnitArea; }
  const char* s() const { return m_u.m_strUnitStress; }
  const char* fk() const { return m_u.m_strUnitForceSmall; }
  const char* f() const { return m_u.m_strUnitForce; }
  const char* m() const { return m_u.m_strUnitMoment; }

 private:
  const CUnitLabels& m_u;
};

// An outline length of the newer record (mm) as the design-conditions
// tables show it: mm under SI, cm otherwise, without unit conversion.
inline double OutlineLength(const CConcBasic& r, double mm) { return r.IsSI() ? mm : mm * 0.1; }

}  // namespace sheet
