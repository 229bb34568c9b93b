// CRectBeam flexure: rebar-ratio limits, the strength reduction factor, the
// required tension steel, the nominal moment of the singly reinforced
// section and the neutral axis of the doubly reinforced one. Lengths cm,
// areas cm², stresses kgf/cm², forces kgf, moments kgf·cm inside and tonf·m
// in the results.
#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"

using namespace rectbeam_detail;

namespace {

// Factor f of ρmax = f·ρb under the revised code: the rule of
// beam_formulas::GetRhoMaxFactorRevised, but the slope is divided by 1000
// before it multiplies fy − 3000 (or fy − 4000), which moves the last bit
// for some grades.
double GetRhoMaxFactorRevised(double fy) {
  if (fy == 3500) return 0.679;
  if (fy == 4000) return 0.714;
  if (fy <= 3000) return 0.643;
  if (fy <= 4000) return 0.643 + (0.714 - 0.643) / 1000 * (fy - 3000);
  if (fy < 5000) return 0.714 - (0.714 - 0.688) / 1000 * (fy - 4000);
  return 0.688;
}

}  // namespace

void CRectBeam::CalculateRebarRate() {
  const CConcBasic& r = *m_pConcBasic;
  const double fy = r.m_dFy;
  const double fck = r.m_dFck;
  m_dRhoMin1 = 14 / fy;
  // In MPa under SI; 14/fy keeps kgf/cm², both being pure ratios.
  m_dRhoMin2 = beam_formulas::GetRhoMinSecond(fck, fy, r.IsSI(), r.m_strUnitStress);
  m_dRhoTemp = fy <= 4000 ? 0.002 : 8 / fy;
  m_dRhoMin = m_dRhoMin1 > m_dRhoMin2 ? m_dRhoMin1 : m_dRhoMin2;
  m_dRhoBalance = beam_formulas::GetRhoBalance(m_dK1, fck, fy, r.m_dEs);
  m_dRhoBalanceSingle = m_dRhoBalance;
  m_dRhoMaxFactor = r.m_nDesignCode == DESIGN_CODE_BASE ? 0.75 : GetRhoMaxFactorRevised(fy);
  m_dRhoMax = m_dRhoMaxFactor * m_dRhoBalance;

  // b·d in cm² from the record's mm, in this order.
  const double bd = r.m_dB * (r.m_dH + r.m_dHaunch / 3 - r.GetRebarDistTension()) * 0.01;
  m_dAsUse = r.GetRebarAreaTension(-1);
  m_dRhoUse = m_dAsUse / bd;
  m_dRhoComp = r.GetRebarAreaCompression(-1) / bd;
}

void CRectBeam::CalculatePiValue() {
  const CConcBasic& r = *m_pConcBasic;
  m_dPiFApply = r.m_dPiF;
  if (r.m_nDesignCode == DESIGN_CODE_BASE) return;
  // Net tensile strain of the outermost bars at the singly reinforced block,
  // also for a doubly reinforced section.
  const double c = beam_formulas::GetWhitneyDepth(m_dAsUse, r.m_dFy, r.m_dFck, GetWidth()) / m_dK1;
  m_dEpsY = r.m_dFy / r.m_dEs;
  m_dEpsT = kEpsCu * (GetDepthOutermost() - c) / c;
  m_dPiFApply = beam_formulas::GetPiByStrain(m_dEpsT, m_dEpsY, m_dEpsTLimit, r.m_dPiF, r.m_dPiC);
}

void CRectBeam::CalculateRebarRequired() {
  const CConcBasic& r = *m_pConcBasic;
  // Where no tension steel of the singly reinforced section carries Mu no
  // As,req exists, and the verdicts that compare with it fail. Mu is not
  // negative (the record is judged so), so the root found is not either.
  m_bAsReqFound = beam_formulas::GetRebarAreaRequired(r.m_dMu * kTonfMToKgfCm / m_dPiFApply, r.m_dFy, r.m_dFck,
                                                      GetWidth(), GetDepth(), &m_dAsReq);
}

void CRectBeam::CalculateMomentMn() {
  const CConcBasic& r = *m_pConcBasic;
  m_dMn = beam_formulas::GetMomentSingly(m_dAsUse, r.m_dFy, r.m_dFck, GetWidth(), GetDepth());
}

// Neutral-axis depth of the doubly reinforced section, found by the shared
// search with this check's own factor of ρmax.
void CRectBeam::Calculate_cDist() {
  const CConcBasic& r = *m_pConcBasic;
  const double dComp = 0.1 * r.GetRebarDistCompression();  // d'
  if (!r.IsDoubleBeam() || dComp == 0) return;
  beam_formulas::DoublyInput in;
  in.b = GetWidth();
  in.d = GetDepth();
  in.dComp = dComp;
  in.As = r.GetRebarAreaTension(-1);
  in.AsC = r.GetRebarAreaCompression(-1);
  in.fy = r.m_dFy;
  in.fck = r.m_dFck;
  in.Es = r.m_dEs;
  in.k1 = m_dK1;
  in.rhoB = m_dRhoBalanceSingle;
  in.dRhoMaxFactor = m_dRhoMaxFactor;
  m_dRhoUse = in.As / (in.b * in.d);
  m_dRhoComp = in.AsC / (in.b * in.d);
  const beam_formulas::DoublyResult res = beam_formulas::SearchNeutralAxisDoubly(in);
  m_dcDist = res.c;
  m_dFs = m_dFsc = res.fs;
  m_dMn1 = res.Mn1;
  m_dMn2 = res.Mn2;
  m_dRhoBalance = res.rhoB;
  m_dRhoMax = res.rhoMax;
  m_nCountIteration_cDist = res.nIteration;
  m_bToleranceMet_cDist = res.bToleranceMet;
}
