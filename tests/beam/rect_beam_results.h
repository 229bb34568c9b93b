// The results of a rectangular beam check in two lists, read alike by the
// pinned digests, the judgement tests and the fuzz loop. The order is the
// digests' order: append, never reorder.
#pragma once

#include <vector>

#include "beam/RectBeam.h"

namespace rect_beam_results {

// The public result fields, from the strain limit to fs' of the neutral-axis
// search.
inline std::vector<double> ResultFields(const CRectBeam& c) {
  return {c.m_dEpsTLimit,
          c.m_dVs,
          c.m_dVc,
          c.m_dVn,
          c.m_dAsReq,
          c.m_dAsUse,
          c.m_dMn,
          c.m_dRhoMaxFactor,
          c.m_dRhoMax,
          c.m_dRhoMin,
          c.m_dRhoBalance,
          c.m_dcDist,
          c.m_dRhoUse,
          c.m_dRhoComp,
          c.m_dFs,
          c.m_dMn1,
          c.m_dMn2,
          c.m_dMinAv,
          c.m_dAvReq,
          c.m_dAvUse,
          c.m_dVsMax,
          c.m_dsMax,
          c.m_dPiFApply,
          c.m_dEpsY,
          c.m_dEpsT,
          c.m_dMaxVn,
          c.m_dshMax,
          c.m_dsMaxDeep,
          c.m_dMinAh,
          c.m_dLn,
          c.m_dK1,
          c.m_dCoefVc,
          c.m_dFsa,
          c.m_dWa,
          c.m_dW,
          c.m_dModularRatio,
          c.m_dDepthNeutral,
          c.m_dRatioR,
          c.m_dTc,
          c.m_dSa,
          c.m_dSa1,
          c.m_dSa2,
          c.m_dS,
          c.m_dRhoMin1,
          c.m_dRhoMin2,
          c.m_dRhoTemp,
          c.m_dRhoBalanceSingle,
          c.m_dFsc};
}

// Every getter that returns a double, the safety factors first.
typedef double (CRectBeam::*Getter)() const;
const Getter kGetters[] = {
    &CRectBeam::GetSafeFactorMoment,
    &CRectBeam::GetSafeFactorShear,
    &CRectBeam::GetRebarAreaRequired,
    &CRectBeam::GetRebarAreaUse,
    &CRectBeam::GetMinRebarRate,
    &CRectBeam::GetMaxRebarRate,
    &CRectBeam::GetEquRebarRate,
    &CRectBeam::GetUseRebarRate,
    &CRectBeam::GetPiMn,
    &CRectBeam::GetMu,
    &CRectBeam::GetVu,
    &CRectBeam::GetVn,
    &CRectBeam::GetPiVn,
    &CRectBeam::GetVc,
    &CRectBeam::GetVs,
    &CRectBeam::GetVsMax,
    &CRectBeam::GetAvReq,
    &CRectBeam::GetAvUse,
    &CRectBeam::GetMinAv,
    &CRectBeam::GetMinAh,
    &CRectBeam::GetsMax,
    &CRectBeam::GetFs,
    &CRectBeam::GetFsa,
    &CRectBeam::GetW,
    &CRectBeam::GetWa,
    &CRectBeam::GetS,
    &CRectBeam::GetSa,
};

inline std::vector<double> GetterValues(const CRectBeam& c) {
  std::vector<double> v;
  for (Getter g : kGetters) v.push_back((c.*g)());
  return v;
}

}  // namespace rect_beam_results
