// CRectBeam flexure: rebar-ratio limits, the strength reduction factor, the
// required tension steel, the nominal moment of the singly reinforced
// section and the neutral axis of the doubly reinforced one. Lengths cm,
// areas cm², stresses kgf/cm², forces kgf, moments kgf·cm inside and tonf·m
// in the results.
#include <cmath>

#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/ConcBasic.h"
#include "util/Units.h"

using namespace rectbeam_detail;

namespace {

// Factor f of ρmax = f·ρb under the revised code, by fy (kgf/cm²): 0.643 up
// to 3000, straight lines through 0.714 at 4000 to 0.688 at 5000 and above;
// the code's table gives 0.679 at 3500, which the line would put at 0.6785.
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
  if (r.IsSI()) {
    // In MPa; 14/fy keeps kgf/cm², both being pure ratios.
    const double fckM = ConvertUnitValue(fck, "kgf/cm²", r.m_strUnitStress, kGravityBase);
    const double fyM = ConvertUnitValue(fy, "kgf/cm²", r.m_strUnitStress, kGravityBase);
    m_dRhoMin2 = 0.25 * std::sqrt(fckM) / fyM;
  } else {
    m_dRhoMin2 = 0.8 * std::sqrt(fck) / fy;
  }
  m_dRhoTemp = fy <= 4000 ? 0.002 : 8 / fy;
  m_dRhoMin = m_dRhoMin1 > m_dRhoMin2 ? m_dRhoMin1 : m_dRhoMin2;
  m_dRhoBalance = 0.85 * m_dK1 * (fck / fy) * (kEpsCu * r.m_dEs / (kEpsCu * r.m_dEs + fy));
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
  const double c = m_dAsUse * r.m_dFy / (0.85 * r.m_dFck * GetWidth()) / m_dK1;
  m_dEpsY = r.m_dFy / r.m_dEs;
  m_dEpsT = kEpsCu * (GetDepthOutermost() - c) / c;
  if (m_dEpsT >= m_dEpsTLimit)
    m_dPiFApply = r.m_dPiF;
  else if (m_dEpsT > m_dEpsY)
    m_dPiFApply = r.m_dPiC + (r.m_dPiF - r.m_dPiC) * (m_dEpsT - m_dEpsY) / (m_dEpsTLimit - m_dEpsY);
  else
    m_dPiFApply = r.m_dPiC;
}

void CRectBeam::CalculateRebarRequired() {
  const CConcBasic& r = *m_pConcBasic;
  // The smaller root of A·As² − B·As + C = 0, from Mu/φ = As·fy·(d − a/2).
  const double A = r.m_dFy * r.m_dFy / (1.7 * r.m_dFck * GetWidth());
  const double B = r.m_dFy * GetDepth();
  const double C = r.m_dMu * kTonfMToKgfCm / m_dPiFApply;
  const double dDisc = B * B - 4 * A * C;
  // Beyond B²/(4A) no tension steel of the singly reinforced section carries
  // Mu: no As,req exists, and the verdicts that compare with it fail.
  m_bAsReqFound = dDisc >= 0;
  m_dAsReq = m_bAsReqFound ? (B - std::sqrt(dDisc)) / (2 * A) : 0;
  // A moment of the other sense (Mu < 0) gives a negative root: this face
  // needs no tension steel for it.
  if (m_dAsReq < 0) m_dAsReq = 0;
}

void CRectBeam::CalculateMomentMn() {
  const CConcBasic& r = *m_pConcBasic;
  const double a = m_dAsUse * r.m_dFy / (0.85 * r.m_dFck * GetWidth());
  m_dMn = m_dAsUse * r.m_dFy * (GetDepth() - a / 2) * 1e-5;
}

// Neutral-axis depth of the doubly reinforced section by bisection on the
// force balance T = C, with the compression steel at its strain-compatible
// stress fs' (capped at fy). Three cases by where the compression bars lie:
// below the neutral axis (they pull), between it and the block, inside the
// block (less the concrete they displace).
void CRectBeam::Calculate_cDist() {
  const CConcBasic& r = *m_pConcBasic;
  const double dComp = 0.1 * r.GetRebarDistCompression();  // d'
  if (!r.IsDoubleBeam() || dComp == 0) return;
  const double b = GetWidth();
  const double d = GetDepth();
  const double fy = r.m_dFy;
  const double fck = r.m_dFck;
  const double Es = r.m_dEs;
  const double As = r.GetRebarAreaTension(-1);
  const double AsC = r.GetRebarAreaCompression(-1);
  m_dRhoUse = As / (b * d);
  m_dRhoComp = AsC / (b * d);
  const double rhoB0 = m_dRhoBalanceSingle;

  double c = 0.1 * d;
  double lo = 0;
  double hi = d;
  m_bToleranceMet_cDist = FALSE;
  for (m_nCountIteration_cDist = 1;; ++m_nCountIteration_cDist) {
    const double a = m_dK1 * c;
    double fs, T, C;
    if (dComp >= c) {
      fs = kEpsCu * Es * (dComp - c) / c;
      if (fs > fy) fs = fy;
      T = As * fy + AsC * fs;
      C = 0.85 * fck * a * b;
      m_dRhoBalance = rhoB0;
      m_dRhoMax = m_dRhoMaxFactor * rhoB0;
      const double a0 = As * fy / (0.85 * fck * b);
      m_dMn1 = As * fy * (d - a0 / 2) * 1e-5;
      m_dMn2 = 0;
    } else {
      fs = kEpsCu * Es * (c - dComp) / c;
      if (fs > fy) fs = fy;
      // Inside the block the bars displace concrete stressed at 0.85·fck.
      const double fsNet = dComp < a ? fs - 0.85 * fck : fs;
      T = As * fy;
      C = 0.85 * fck * a * b + AsC * fsNet;
      m_dRhoBalance = rhoB0 + m_dRhoComp * fs / fy;
      m_dRhoMax = m_dRhoMaxFactor * rhoB0 + m_dRhoComp * fs / fy;
      m_dMn1 = 0.85 * fck * a * b * (d - a / 2) * 1e-5;
      m_dMn2 = AsC * fsNet * (d - dComp) * 1e-5;
    }
    m_dFs = m_dFsc = fs;
    m_dcDist = c;
    if (std::fabs(T - C) < kTolerance_cDist) {
      m_bToleranceMet_cDist = TRUE;
      return;
    }
    // Where C jumps as d' passes into the block no depth may balance within
    // the tolerance: the last iterate stands and the flag says so.
    if (m_nCountIteration_cDist >= kMaxIteration_cDist) return;
    if (T > C) {
      lo = c;
      c = c + std::fabs(hi - c) / 2;
    } else {
      hi = c;
      c = c - std::fabs(c - lo) / 2;
    }
  }
}
