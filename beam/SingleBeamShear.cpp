// CSingleBeam shear: Vc, the minimum and required stirrup areas, the
// strength of the stirrups provided, the limits of Vs and of the spacing,
// and the shear verdicts. b and the depths in cm (ds without the haunch),
// the stirrup spacing s of the record in mm, areas cm², forces tonf; the SI
// forms in mm, MPa and kN, converted back.
#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "beam/SingleBeam.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "sheet/DisplayUnits.h"
#include "util/Units.h"

using namespace beam_formulas;
using design::Quotient;
using sheet::kGravityBase;

void CSingleBeam::CalcShearDesign() {
  const CConcData& r = *m_pData;
  const double ds = GetDepthShear();
  const double b = r.m_dB;
  const double s = r.m_dCtcStirrup;  // mm
  const double fckM = ConvertUnitValue(m_dFck, "kgf/cm²", r.m_strUnitStress, kGravityBase);
  const double fyM = ConvertUnitValue(m_dFy, "kgf/cm²", r.m_strUnitStress, kGravityBase);

  m_dMinAv = 0.35 * b * s / m_dFy;  // 3.5·b·(s/10)/fy
  if (r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI()) {
    // The revised code in SI also asks 0.0625·√fck·bw·s/fy (mm²).
    const double dAvMm = 0.625 * std::sqrt(fckM) * b * s / fyM;
    const double dAv = ConvertUnitValue(dAvMm, r.m_strUnitArea, "cm²", kGravityBase);
    if (dAv > m_dMinAv) m_dMinAv = dAv;
  }
  if (r.IsSI()) {
    const double dVcKn = GetShearVcSIKn(fckM, 10 * b, 10 * ds, r.m_bVcCoefHigh == 1);
    m_dVc = ConvertUnitValue(dVcKn, r.m_strUnitForce, "tonf", kGravityBase);
  } else {
    m_dVc = GetShearVcKgf(m_dCoefVc, m_dFck, b, ds);
  }
  // Negative when φv·Vc alone carries Vu.
  m_dAvReq = (r.m_dVu - m_dPiV * m_dVc) * s * 100 / (ds * m_dFy) / m_dPiV;
  m_dAvUse = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  m_dVs = m_dAvUse > 0 ? beam_formulas::GetShearVs(m_dAvUse, m_dFy, ds, 0.1 * s) : 0;
  m_dsMax = ds / 2 > 60 ? 60 : ds / 2;
  if (r.IsSI()) {
    m_dVsMax = ConvertUnitValue(GetShearVsMaxSIKn(fckM, 10 * b, 10 * ds), r.m_strUnitForce, "tonf", kGravityBase);
  } else {
    m_dVsMax = GetShearVsMaxKgf(m_dFck, b, ds);
  }
  if (m_dVs > m_dVsMax / 2) {
    m_bHalfsMax = TRUE;
    m_dsMax = m_dsMax / 2;
  }
  m_dVn = m_dVc + m_dVs;
}

int CSingleBeam::IsOkShear() const {
  if (!IsAccepted()) return 0;
  return m_pData->m_dVu <= m_dPiV * m_dVn ? 1 : 0;
}

double CSingleBeam::GetSafeFactorShear() const {
  if (!IsAccepted()) return 0;
  return Quotient(m_dPiV * m_dVn, m_pData->m_dVu);
}

long CSingleBeam::CheckShearForce() const {
  if (!IsAccepted()) return 5;
  const CConcData& r = *m_pData;
  const double phiVc = m_dPiV * m_dVc;
  const double Vu = r.m_dVu;
  const double s = 0.1 * r.m_dCtcStirrup;  // cm
  const BOOL bSpacing = r.m_bCheckStirrupSpacing == 1;
  if (phiVc < Vu) {
    if (m_dVs > m_dVsMax) return 3;
    if (s > m_dsMax && bSpacing) return 4;
    return IsOkShear() ? 0 : 5;
  }
  if (r.m_bCheckMinShear == 0 || phiVc / 2 >= Vu) return 6;
  if (m_dAvUse < m_dMinAv || m_dAvUse <= 0) return 1;
  if (s > m_dsMax && bSpacing && r.m_bCheckSpacingMinShear == 1) return 4;
  return 2;
}
