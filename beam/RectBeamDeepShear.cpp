// CRectBeam deep-beam shear: Max Vn by the span-to-depth ratio, the web
// bars' share of Vs, their minimum areas and spacing limits, and the deep
// beam's verdict. Runs after the ordinary shear design and replaces its
// Av,min, Vs and Vn. Lengths cm (d with a third of the haunch), areas cm²,
// forces tonf.
#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"
#include "util/Units.h"

using namespace rectbeam_detail;

void CRectBeam::CalculateShearDesignDeepBeam() {
  const CConcBasic& r = *m_pConcBasic;
  if (!r.IsDeepBeam()) return;
  m_dLn = r.m_dLength / 10;
  const double dMm = r.m_dH + r.m_dHaunch / 3 - r.GetRebarDistTension();
  const double d = dMm / 10;
  const double b = r.m_dB / 10;
  const double s = r.m_dCtcStirrup / 10;
  const double sh = r.m_dCtcWebH / 10;
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  const BOOL bRevisedSI = r.m_nDesignCode == DESIGN_CODE_REVISED && r.IsSI();

  if (r.IsSI()) {
    const double fckM = ConvertUnitValue(r.m_dFck, "kgf/cm²", r.m_strUnitStress, kGravityBase);
    const double ratio = 10 * m_dLn / dMm;
    double dMaxVnKn;
    if (r.m_nDesignCode == DESIGN_CODE_REVISED)
      dMaxVnKn = 5.0 / 6.0 * std::sqrt(fckM) * r.m_dB * dMm / 1000;
    else if (ratio < 2)
      dMaxVnKn = 2.0 / 3.0 * std::sqrt(fckM) * r.m_dB * dMm / 1000;
    else
      dMaxVnKn = (10 + ratio) / 18 * std::sqrt(fckM) * r.m_dB * dMm / 1000;
    m_dMaxVn = ConvertUnitValue(dMaxVnKn, r.m_strUnitForce, "tonf", kGravityBase);
  } else {
    m_dMaxVn = beam_formulas::GetDeepMaxVnKgf(r.m_dFck, b, d, m_dLn / d);
  }

  // The revised code in SI swaps the minimum ratios of vertical and
  // horizontal web bars and caps both spacings at d/5 and 30 cm.
  if (bRevisedSI) {
    m_dMinAv = 0.0025 * b * s;
    m_dMinAh = 0.0015 * b * sh;
    m_dsMaxDeep = d / 5 >= 30 ? 30 : d / 5;
    m_dshMax = d / 5 >= 30 ? 30 : d / 5;
  } else {
    m_dMinAv = 0.0015 * b * s;
    m_dMinAh = 0.0025 * b * sh;
    m_dsMaxDeep = d / 5 >= 40 ? 40 : d / 5;
    m_dshMax = d / 3 >= 40 ? 40 : d / 3;
  }

  // Web bars in the kgf form in both unit systems.
  if (Av > 0 || Avh > 0) m_dVs = beam_formulas::GetDeepShearVs(Av, s, Avh, sh, m_dLn / d, r.m_dFy, d);
  m_dVn = m_dVc + m_dVs < m_dMaxVn ? m_dVc + m_dVs : m_dMaxVn;
}

long CRectBeam::GetCheckShearForceDeepBeam() const {
  const CConcBasic& r = *m_pConcBasic;
  if (!IsAccepted()) return 7;
  const double phiV = r.m_dPiV;
  const double Vu = r.m_dVu;
  const double s = r.m_dCtcStirrup / 10;
  const double sh = r.m_dCtcWebH / 10;
  const double Av = r.GetAreaRebar(r.m_dDiaStirrup, r.m_dEaStirrup);
  const double Avh = r.GetAreaRebar(r.m_dDiaWebH, r.m_dEaWebH);
  if (phiV * m_dVc >= Vu) {
    if (r.m_bCheckMinShear == 0) return 3;
    if (Vu <= phiV * m_dVc / 2) return 3;
    if (Av < m_dMinAv || Av <= 0) return 1;
    return 2;
  }
  // Unlike the ordinary beam, the spacing rules here ignore the record's
  // spacing flags.
  if (!IsOKMaxVn()) return 4;
  if (s > m_dsMaxDeep) return 5;
  if (sh > m_dshMax) return 6;
  if (phiV * m_dVn < Vu) return 7;
  // Web bars that are not there do not meet their minimum, whatever the
  // spacing given for them (the minimum of a spacing of 0 is 0).
  if (Av < m_dMinAv || Av <= 0) return 8;
  if (Avh < m_dMinAh || Avh <= 0) return 9;
  return 0;
}

int CRectBeam::IsOKMaxVn() const {
  if (!IsAccepted()) return 0;
  return m_pConcBasic->m_dPiV * m_dMaxVn >= m_pConcBasic->m_dVu ? 1 : 0;
}
