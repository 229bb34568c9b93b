// CRectBeam shear of an ordinary beam: Vc, the minimum and required stirrup
// areas, Vs of the stirrups, the spacing limit, the upper limit of Vs and
// Vn, with the shear verdicts. Lengths cm (d without the haunch), areas cm²,
// forces tonf; the SI forms in mm, MPa and kN, converted back.
#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"
#include "util/Units.h"

using namespace rectbeam_detail;

void CRectBeam::CalculateShearDesign() {
  const CConcBasic& r = *m_pConcBasic;
  const double b = r.m_dB / 10;
  const double s = r.m_dCtcStirrup / 10;
  const double dMm = r.m_dH - r.GetRebarDistTension();  // the haunch does not count for shear
  const double d = dMm / 10;
  const double fck = r.m_dFck;
  const double fy = r.m_dFy;
  const double phiV = r.m_dPiV;
  const double fckM = ConvertUnitValue(fck, "kgf/cm²", r.m_strUnitStress, kGravityBase);
  const double fyM = ConvertUnitValue(fy, "kgf/cm²", r.m_strUnitStress, kGravityBase);

  m_dMinAv = 3.5 * b * s / fy;
  if (r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI()) {
    // The revised code in SI also asks 0.0625·√fck·s·b/fy (mm²).
    const double dAv1 = ConvertUnitValue(0.0625 * std::sqrt(fckM) * r.m_dCtcStirrup * r.m_dB / fyM, r.m_strUnitArea,
                                         "cm²", kGravityBase);
    if (dAv1 > m_dMinAv) m_dMinAv = dAv1;
  }
  // Vc and Vs,max: the rules of beam_formulas' GetShearVc… and GetShearVsMax…,
  // but b multiplies before d (and SI Vs,max takes 2/3 before /1000, not
  // /1500), which rounds differently.
  if (r.IsSI()) {
    const double dVcKn = std::sqrt(fckM) * r.m_dB * dMm / (r.m_bVcCoefHigh ? 4 : 6) / 1000;
    m_dVc = ConvertUnitValue(dVcKn, r.m_strUnitForce, "tonf", kGravityBase);
  } else {
    m_dVc = m_dCoefVc * std::sqrt(fck) * b * d * 0.001;
  }
  // Negative when φv·Vc alone carries Vu.
  m_dAvReq = (r.m_dVu - phiV * m_dVc) * s * 1000 / (fy * d * phiV);
  m_dAvUse = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  if (m_dAvUse > 0) m_dVs = beam_formulas::GetShearVs(m_dAvUse, fy, d, s);
  m_dsMax = d / 2 > 60 ? 60 : d / 2;
  if (r.IsSI()) {
    const double dVsMaxKn = 2.0 / 3.0 * std::sqrt(fckM) * r.m_dB * dMm / 1000;
    m_dVsMax = ConvertUnitValue(dVsMaxKn, r.m_strUnitForce, "tonf", kGravityBase);
  } else {
    m_dVsMax = 2.12 * std::sqrt(fck) * b * d * 0.001;
  }
  if (m_dVsMax / 2 < m_dVs) {
    m_dsMax = m_dsMax / 2;
    m_bHalfsMax = TRUE;
  }
  m_dVn = m_dVs + m_dVc;
}

long CRectBeam::GetCheckShearForce() const {
  const CConcBasic& r = *m_pConcBasic;
  if (!IsAccepted()) return 5;
  if (r.IsDeepBeam()) return GetCheckShearForceDeepBeam();
  const double phiVc = r.m_dPiV * m_dVc;
  const double Vu = r.m_dVu;
  const double s = r.m_dCtcStirrup / 10;
  if (phiVc < Vu) {
    if (m_dVsMax < m_dVs) return 3;
    if (s > m_dsMax && r.m_bCheckStirrupSpacing == 1) return 4;
    return IsOkShear() ? 0 : 5;
  }
  if (r.m_bCheckMinShear == 0) return 6;
  if (Vu <= phiVc / 2) return 6;
  if (m_dAvUse < m_dMinAv || m_dAvUse <= 0) return 1;
  if (s > m_dsMax && r.m_bCheckStirrupSpacing == 1 && r.m_bCheckSpacingMinShear == 1) return 4;
  return 2;
}

int CRectBeam::IsOkShear() const {
  if (!IsAccepted()) return 0;
  return m_pConcBasic->m_dPiV * m_dVn >= m_pConcBasic->m_dVu ? 1 : 0;
}

int CRectBeam::IsOkShearForce() const {
  if (!IsOkShear()) return 0;
  const long nCode = GetCheckShearForce();
  if (m_pConcBasic->IsDeepBeam()) return nCode == 0 || nCode == 2 || nCode == 3 ? 1 : 0;
  return nCode == 0 || nCode == 2 || nCode == 6 ? 1 : 0;
}

double CRectBeam::GetSafeFactorShear() const {
  if (!IsAccepted()) return 0;
  return SafetyFactor(m_pConcBasic->m_dPiV * m_dVn, m_pConcBasic->m_dVu);
}
