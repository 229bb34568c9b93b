// CColumn: section forces by strain compatibility, the plastic centroid, the
// balanced state, the strength at the load eccentricity, the maximum axial
// strength, the strength reduction factor and the depths that bound the
// interaction diagram.
#include <cmath>
#include <limits>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/Bisection.h"
#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "model/ConcBasic.h"
#include "util/ConcreteValues.h"
#include "util/Rounding.h"

using column_detail::IsAxialTension;
using design::Bisect;
using design::BisectStep;
using design::Quotient;

namespace {

// e = Mn/Pn (cm) as the eccentricity searches compare it; at Pn = 0 the
// limit, infinite with the sign of Mn.
double MomentRatio(double Mn, double Pn) {
  if (Pn != 0) return Mn / Pn;
  // Without this case 0/0 would give NaN, and the searches' comparisons against it would all be
  // false.
  if (Mn == 0) return 0;
  const double inf = std::numeric_limits<double>::infinity();
  return Mn > 0 ? inf : -inf;
}

}  // namespace

// Adds up the section forces for a neutral axis at depth c below the top edge. Stresses in kgf/cm²
// act on areas in cm², so forces come out in kgf and moments in kgf·cm about the plastic centroid
// m_dXp, which must be set beforehand. Compression counts as positive in Pn; Ts is kept as a
// positive pull and subtracted.
void CColumn::CalculatePnMnByDist(double c, double& Pn, double& Mn, double& Cc, double& Cs, double& Ts, double& Mcc,
                                  double& Mcs, double& Mts, double& areaComp, double& distComp) {
  // Callers such as GetPnByDist pass uninitialised locals, so a refused record must still fill
  // each output.
  if (IsRefused()) {
    Pn = Mn = Cc = Cs = Ts = Mcc = Mcs = Mts = areaComp = distComp = 0;
    return;
  }
  ++m_nCountPnMn;
  if (IsWall()) {
    CalculatePnMnByDistWall(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, areaComp, distComp);
    return;
  }
  const CConcBasic* pData = m_pConcBasic;
  const double fck = pData->m_dFck;
  const double top = m_dTopOuter;
  // The uniform stress block is shallower or deeper than c by the factor k1: with k1 = 0.85 and c
  // = 200 mm it reaches 170 mm down from the top.
  const double a = GetValueK1(fck) * c;
  GetDistAndAreaSectionByDist(top - a, areaComp, distComp, TRUE);

  Cc = Cs = Ts = Mcc = Mcs = Mts = 0;
  const double yNA = top - c;
  const double yA = top - a;
  for (int layer = 0; layer < 3; ++layer) {
    for (int ring = 0; ring < 2; ++ring) {
      const double dia = ring == 0 ? pData->m_dDiaT1[layer] : pData->m_dDiaC1[layer];
      const CDPointArray& bars = ring == 0 ? m_arrRebarOuter[layer] : m_arrRebarInner[layer];
      if (bars.GetSize() == 0) continue;
      const double ab = pData->GetAreaRebar(dia, 1);
      for (int k = 0; k < bars.GetSize(); ++k) {
        const double y = bars.GetPtr(k)->y;
        double fs = pData->GetFs(c, top - y);
        // The side of the neutral axis, not the sign of fs, decides between pull and push. A bar
        // exactly on the axis goes to the tension sum.
        if (y <= yNA) {
          Ts += ab * fs;
          // The arm is signed, so a pulled bar above the plastic centroid reduces the moment. The
          // factor 0.1 takes the arm from mm to cm.
          Mts += (m_dXp - y) * ab * fs * 0.1;
        } else {
          // Inside the block the bar displaces concrete already counted.
          if (y > yA) fs -= 0.85 * fck;
          Cs += ab * fs;
          Mcs += (y - m_dXp) * ab * fs * 0.1;
        }
      }
    }
  }
  // The factor 0.01 turns mm² into cm²: fck = 240 over 100000 mm² gives 240 · 1000 · 0.85 = 204000
  // kgf.
  Cc = fck * areaComp * 0.85 * 0.01;
  Pn = Cc + Cs - Ts;
  Mcc = (distComp - m_dXp) * Cc * 0.1;
  Mn = Mcs + Mts + Mcc;
}

// Walls: a rectangle B × H with one tension and one compression bar group;
// moments are taken about the tension group and moved to the plastic
// centroid at the end.
void CColumn::CalculatePnMnByDistWall(double c, double& Pn, double& Mn, double& Cc, double& Cs, double& Ts, double& Mcc,
                                      double& Mcs, double& Mts, double& areaComp, double& distComp) {
  const CConcBasic* pData = m_pConcBasic;
  const double fck = pData->m_dFck;
  const double H = m_dSectionH, B = m_dSectionB;
  const double dT = m_dDistRebarTension, dC = m_dDistRebarCompression;
  const double top = m_dTopOuter;
  const double d = H - dT;
  const double a = GetValueK1(fck) * c;
  areaComp = a * B;
  distComp = H / 2 - a;
  Cc = Cs = Ts = Mcc = Mcs = Mts = 0;
  const double yNA = top - c;
  const double yA = top - a;

  // The tension group is the moment reference, so its force enters Ts or Cs without a moment term.
  // Once c exceeds d the group lies above the neutral axis and counts as a push.
  const double AsT = pData->GetRebarAreaTension(-1);
  const double yT = top - d;
  const double fsT = pData->GetFs(c, d);
  if (yT <= yNA)
    Ts += fsT * AsT;
  else
    Cs += (yT > yA ? fsT - 0.85 * fck : fsT) * AsT;

  const double AsC = pData->GetRebarAreaCompression(-1);
  const double yC = top - dC;
  const double fsC = pData->GetFs(c, dC);
  if (yC <= yNA) {
    // A pull at the compression group turns the other way about the
    // tension group than a push.
    Ts += fsC * AsC;
    Mts -= (d - dC) * fsC * AsC * 0.1;
  } else {
    const double fs = yC > yA ? fsC - 0.85 * fck : fsC;
    Cs += fs * AsC;
    Mcs += (d - dC) * fs * AsC * 0.1;
  }

  Cc = fck * areaComp * 0.85 * 0.01;
  Pn = Cc + Cs - Ts;
  Mcc = (d - a / 2) * Cc * 0.1;
  // The bracket is the distance from the tension group to the plastic centroid. It relies on the
  // wall's m_dXp being positive towards the tension face, the reverse of the y axis used for the
  // bar levels.
  Mn = Mcs + Mts + Mcc - (H / 2 - m_dXp - dT) * Pn * 0.1;
}

// Serves the depth searches that need the axial force alone. The stored strength results stay
// untouched; only the call counter moves on.
double CColumn::GetPnByDist(double c) {
  double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
  return Pn;
}

// Finds the level at which the resultant acts when all concrete carries 0.85·fck and all steel
// carries fy. Moments in CalculatePnMnByDist refer to this level, so it has to be known before any
// strength search.
void CColumn::CalculatePlasticCentroid() {
  const CConcBasic* pData = m_pConcBasic;
  SetDistConcCentroid();
  const double y0 = m_dBottomOuter;
  const OutlineSize o = GetOutlineSize(TRUE);
  const OutlineSize h = GetOutlineSize(FALSE);
  // B and H are the straight lengths between the rounded corners. With R = 50, B = 300 and H = 500
  // the area is (1000 + 157.08) · 50 + 600 · 300 = 237854 mm²; with B = H = 0 the formula leaves
  // the circle π·R².
  const double Ao = (2 * o.H + kPi * o.R) * o.R + (2 * o.R + o.H) * o.B;
  const double Ah = (2 * h.H + kPi * h.R) * h.R + (2 * h.R + h.H) * h.B;
  const double fck = pData->m_dFck, fy = pData->m_dFy;
  m_dCcOuter = 0.85 * fck * Ao;
  m_dCcHollow = 0.85 * fck * Ah;
  // Steel areas in cm² are scaled by 100 to match the concrete's mm². These four values are
  // therefore weights in a common scale, 100 times a force in kgf, and the scale cancels in num /
  // den.
  m_dCsOuter = fy * GetAreaRebarUsed(TRUE, -1) * 100;
  m_dCsInner = fy * GetAreaRebarUsed(FALSE, -1) * 100;
  const double dO = GetDistRebarUsed(TRUE, -1);
  const double dI = GetDistRebarUsed(FALSE, -1);
  const double num = m_dCcOuter * (m_dCentroidOuter - y0) - m_dCcHollow * (m_dCentroidHollow - y0) +
                     m_dCsOuter * (dO - y0) + m_dCsInner * (dI - y0);
  const double den = m_dCcOuter - m_dCcHollow + m_dCsOuter + m_dCsInner;
  // Without concrete and steel strength the centroid of the outline stands.
  m_dXp = den != 0 ? RoundOff(y0 + num / den, 5) : m_dCentroidOuter;
}

// Puts the wall's origin at mid-height and sets the outer edges that CalculatePnMnByDistWall
// measures from, so it must run before any wall strength.
void CColumn::CalculatePlasticCentroidWall() {
  const CConcBasic* pData = m_pConcBasic;
  const double H = m_dSectionH, B = m_dSectionB;
  const double dT = m_dDistRebarTension, dC = m_dDistRebarCompression;
  m_dCentroidOuter = 0;
  m_dTopOuter = H / 2;
  m_dBottomOuter = -H / 2;
  m_dCcOuter = 0.85 * pData->m_dFck * B * H;
  m_dCcHollow = 0;
  m_dCsOuter = pData->GetRebarAreaTension(-1) * 100 * pData->m_dFy;
  m_dCsInner = pData->GetRebarAreaCompression(-1) * 100 * pData->m_dFy;
  const double den = m_dCsInner + m_dCcOuter + m_dCsOuter;
  // The arms are positive towards the tension face, so heavier tension steel moves m_dXp that way.
  // With equal steel and equal covers the two terms cancel and the result is 0.
  m_dXp = den != 0 ? RoundOff(((H / 2 - dT) * m_dCsOuter + (dC - H / 2) * m_dCsInner) / den, 5) : 0;
}

// Takes the depth at which the concrete edge reaches kEpsCu just as the steel at its mean depth
// yields. If kEpsCu · Es is 6000 and fy is 4000, cb is 0.6 of that depth.
void CColumn::CalculateBalancedLoad() {
  const CConcBasic* pData = m_pConcBasic;
  const double h = GetValue_SectionHeight();
  const double Es = pData->m_dEs, fy = pData->m_dFy;
  const double cb = Quotient((h - m_dDistRebarTension) * design::kEpsCu * Es, design::kEpsCu * Es + fy);
  m_dcDistBalanced = cb;
  CalculatePnMnByDist(cb, m_dPb, m_dMb, m_dCcBalanced, m_dCsBalanced, m_dTsBalanced, m_dMccBalanced, m_dMcsBalanced,
                      m_dMtsBalanced, m_dAreaCompBalanced, m_dDistCompBalanced);
  m_deb = Quotient(m_dMb, m_dPb);
  if (pData->m_nDesignCode == DESIGN_CODE_REVISED) {
    // The depth from the extreme tension layer, whole mm; the balanced forces
    // stay those of the mean steel depth.
    m_dEpsY = Quotient(fy, Es);
    m_dcDistBalanced = RoundOff(design::kEpsCu * (h - pData->m_dDistT1[0]) / (m_dEpsY + design::kEpsCu), 0);
  }
}

// Searches for the neutral axis depth whose Mn/Pn equals the load's Mu/Pu. Each trial writes
// straight into the members, so they end up holding the forces of the last depth tried, and later
// steps read them from there.
void CColumn::CalculateUltimateLoad() {
  CConcBasic* pData = m_pConcBasic;
  const double d = GetValue_SectionHeight() - m_dDistRebarTension;
  // The resultant of both moments is written back to the record, where the moment verdict and the
  // sheets read it.
  pData->m_dMu = std::sqrt(pData->m_dMux * pData->m_dMux + pData->m_dMuy * pData->m_dMuy);
  const double Pu = pData->m_dPu;
  const BOOL bZero = Compare(Pu, 0, "=", 1e-5);
  // Tonf·m over tonf, times 100, gives cm: Mu = 20 and Pu = 100 make 20 cm. A force within the
  // tolerance of zero sets the target to 0 instead of dividing by it.
  m_deDist = bZero ? 0 : pData->m_dMu * 100 / Pu;
  // Under axial tension the strength lies on the tension side of the
  // diagram (Pn < 0), at shallower depths than any point in compression.
  const bool bTension = IsAxialTension(Pu);
  Bisect(0, 5 * d, true, [&](double c) {
    m_dcDist = c;
    CalculatePnMnByDist(c, m_dPn, m_dMn, m_dCc, m_dCs, m_dTs, m_dMcc, m_dMcs, m_dMts, m_dAreaComp, m_dDistComp);
    const double r = MomentRatio(m_dMn, m_dPn);
    BisectStep s;
    if (bTension) {
      // Both ratios are negative here. For a target of -20, a trial of -5 needs a deeper axis and
      // one of -50 a shallower one; a trial without net pull is already too deep.
      s.bRaise = m_dPn < 0 && r > m_deDist;
      s.bStop = m_dPn < 0 && std::fabs(m_deDist - r) <= 0.001;
    } else {
      // Eccentricity falls as the axis deepens: for a target of 20, a trial of 35 raises the depth
      // and one of 12 lowers it. A net pull means the axis is still too shallow.
      s.bRaise = m_dPn < 0 || r > m_deDist;
      s.bStop = std::fabs(m_deDist - r) <= 0.001;
    }
    return s;
  });
}

// Uses m_dPn and m_dcDist from CalculateUltimateLoad and, under the base code, m_dPb from
// CalculateBalancedLoad, so both must have run.
void CColumn::CalculateMaxPn() {
  const CConcBasic* pData = m_pConcBasic;
  const double fck = pData->m_dFck, fy = pData->m_dFy;
  const double phiC = pData->m_dPiC, phiF = pData->m_dPiF;
  const double Ast = GetAreaRebarSection();
  const double Ag = GetAreaColumn() * 0.01;
  m_dMaxPn = design::GetPnMax(m_dFactorMaxPn, fck, fy, Ag, Ast);
  m_dPnUse = m_dPn < m_dMaxPn ? m_dPn : m_dMaxPn;

  if (pData->m_nDesignCode == DESIGN_CODE_BASE) {
    const double dPb = phiC * m_dPb;
    const double dLow = 0.1 * fck * Ag;
    // The factor runs from phiF at zero force to phiC at this threshold. With 0.85 and 0.70, a
    // factored force at half the threshold gives 0.85 - 0.15 · 0.5 = 0.775.
    m_dMinPiPn = dPb < dLow ? dPb : dLow;
    m_bLowAxial = phiC * m_dPnUse < m_dMinPiPn;
    if (m_dPnUse < 0)
      m_dPi = phiF;  // axial tension: the flexure factor
    else
      m_dPi = m_bLowAxial ? phiF - (phiF - phiC) * phiC * m_dPnUse / m_dMinPiPn : phiC;
    return;
  }

  m_dMinPiPn = 0.1 * fck * Ag;
  // The factor 0.001 brings kgf to tonf, the unit of Pu.
  m_bLowAxial = 0.1 * fck * Ag * 0.001 > pData->m_dPu;
  const double dt = GetValue_SectionHeight() - pData->m_dDistT1[0];
  m_dEpsY = Quotient(fy, pData->m_dEs);
  m_dEpsT = Quotient(design::kEpsCu * (dt - m_dcDist), m_dcDist);
  if (m_bLowAxial) {
    const double dMin = fy > 4000 ? 2 * m_dEpsY : 0.004;
    m_bLowAxial = m_dEpsT <= dMin;
    if (m_dEpsT < dMin) m_dEpsT = dMin;
  }
  // The order of the tests keeps the divisor positive, since the ramp is reached only for m_dEpsY
  // < m_dEpsT < m_dEpsTLimit. From 0.002 to 0.005, a strain of 0.0035 lies halfway: 0.65 and 0.85
  // give 0.75.
  if (m_dEpsT >= m_dEpsTLimit)
    m_dPi = phiF;
  else if (m_dEpsY < m_dEpsT)
    m_dPi = phiC + (phiF - phiC) * (m_dEpsT - m_dEpsY) / (m_dEpsTLimit - m_dEpsY);
  else
    m_dPi = phiC;
}

// Finds the depth at which the uncapped Pn meets the cap m_dMaxPn within 1 kgf, so CalculateMaxPn
// has to come first.
void CColumn::CalculatePno() {
  const double target = m_dMaxPn;
  Bisect(0, 2 * (GetValue_SectionHeight() - m_dDistRebarTension), true, [&](double c) {
    m_dcDistPno = c;
    const double Pn = GetPnByDist(c);
    return BisectStep{std::fabs(Pn - target) <= 1.0, Pn < target};
  });
}

// Finds the depth of pure bending, where push and pull balance and Pn is within 1 kgf of zero.
void CColumn::CalculateMnx() {
  Bisect(0, 2 * (GetValue_SectionHeight() - m_dDistRebarTension), false, [&](double c) {
    m_dcDistMnx = c;
    const double Pn = GetPnByDist(c);
    return BisectStep{std::fabs(Pn) < 1.0, Pn < 0};
  });
}

void CColumn::CalculatePmin_cDist() {
  // The threshold is a factored force while the search compares nominal ones, hence the division:
  // 70 at a factor of 0.7 becomes 100.
  const double target = Quotient(m_dMinPiPn, m_pConcBasic->m_dPiC);
  Bisect(0, 2 * (GetValue_SectionHeight() - m_dDistRebarTension), false, [&](double c) {
    m_dcDistPmin = c;
    const double Pn = GetPnByDist(c);
    return BisectStep{std::fabs(Pn - target) <= 1.0, Pn < target};
  });
}

// Solves the linear strain profile for the depth that gives the extreme tension layer the strain
// m_dEpsTLimit. With 0.003 in the concrete and 0.005 in the steel, c is 3/8 of that layer's depth.
void CColumn::calculateEt0005_cDist() {
  m_dcDistEt0005 =
      (GetValue_SectionHeight() - m_pConcBasic->m_dDistT1[0]) * design::kEpsCu / (design::kEpsCu + m_dEpsTLimit);
}

// The meaning of x depends on the design code: a factored axial force under the base code, a
// neutral axis depth otherwise.
double CColumn::GetValue_PI_C(double x) {
  if (IsRefused()) return 0;
  const CConcBasic* pData = m_pConcBasic;
  const double phiC = pData->m_dPiC, phiF = pData->m_dPiF;
  if (pData->m_nDesignCode == DESIGN_CODE_BASE) {
    if (x >= m_dMinPiPn) return phiC;
    if (m_dMinPiPn == 0) return phiF;  // only a pull lies below a zero threshold
    return phiF - (phiF - phiC) * x / m_dMinPiPn;
  }
  // A zero depth has no strain profile: the compression factor.
  const double epsT = Quotient((GetValue_SectionHeight() - pData->m_dDistT1[0] - x) * design::kEpsCu, x);
  if (epsT >= m_dEpsTLimit) return phiF;
  if (m_dEpsY < epsT) return phiC + (phiF - phiC) * (epsT - m_dEpsY) / (m_dEpsTLimit - m_dEpsY);
  return phiC;
}

// Evaluates the section afresh at m_dcDistEt0005, so calculateEt0005_cDist must have set that
// depth; GetValue_Mten does the same for the moment.
double CColumn::GetValue_Pten() {
  double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  CalculatePnMnByDist(m_dcDistEt0005, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
  return Pn;
}

double CColumn::GetValue_Mten() {
  double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  CalculatePnMnByDist(m_dcDistEt0005, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
  return Mn;
}
