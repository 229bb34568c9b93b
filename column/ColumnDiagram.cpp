// CColumn: the nominal interaction diagram and the design-curve queries.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/Bisection.h"
#include "design/Quotient.h"
#include "model/ConcBasic.h"

using design::Bisect;
using design::BisectStep;
using design::Quotient;

void CColumn::SetPointArrayPM_Diagram() {
  m_arrPointPM.RemoveAll();
  m_arrCDistPM.RemoveAll();
  const BOOL bCode0 = m_pConcBasic->m_nDesignCode == DESIGN_CODE_BASE;
  const double c0 = m_dcDistPno, cb = m_dcDistBalanced, cm = m_dcDistMnx;
  // The end of the compression-controlled range gets a point of its own.
  const double cx = bCode0 ? m_dcDistPmin : m_dcDistEt0005;
  double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  double prev = c0;
  // 51 depths from c0 down to cb in steps of 2 % of (c0 - cb), then 49 from
  // cb down to cm in steps of 2 % of (cb - cm).
  for (int i = 0; i < 100; ++i) {
    const double c = prev > cb ? c0 - (c0 - cb) * 0.02 * i : cb - (cb - cm) * 0.02 * (i - 49);
    if (i > 0 && prev > cx && cx > c) {
      CalculatePnMnByDist(cx, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
      m_arrPointPM.Add(CDPoint(Mn * 1e-5, Pn * 0.001));
      if (!bCode0) m_arrCDistPM.Add(cx);
    }
    CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
    m_arrPointPM.Add(CDPoint(Mn * 1e-5, Pn * 0.001));
    m_arrCDistPM.Add(c);
    prev = c;
  }
}

double CColumn::GetPiPn() const { return m_dPi * m_dPnUse * 0.001; }

double CColumn::GetPiMn() const { return m_dPi * m_dPnUse * m_deDist * 1e-5; }

// The design curve runs from its top, φc times the maximum axial strength,
// down to pure bending (P = 0). Outside that range the column has no moment
// capacity on it: 0.
double CColumn::GetMomentByAxialOnPiPmCurver(double P) {
  if (IsRefused()) return 0;
  if (!(P >= 0 && P <= m_pConcBasic->m_dPiC * m_dMaxPn * 0.001)) return 0;
  CCalcScope scope(*this);
  const double hi = 2 * (GetValue_SectionHeight() - m_dDistRebarTension);
  double Pn = 0, Mn = 0, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  if (m_pConcBasic->m_nDesignCode == DESIGN_CODE_BASE) {
    const double phi = GetValue_PI_C(P * 1000);
    const double Pt = Quotient(P, phi);  // tonf, on the nominal curve
    Bisect(0, hi, false, [&](double c) {
      CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
      const double pn = Pn * 0.001;
      return BisectStep{std::fabs(Pt - pn) < 0.1, pn < Pt};
    });
    return phi * Mn * 1e-5;
  }
  // φ follows the net tensile strain of each depth, as on the drawn design
  // curve: the search meets φ·Pn = P there.
  double phi = 0;
  Bisect(0, hi, false, [&](double c) {
    CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
    phi = GetValue_PI_C(c);
    const double pn = phi * Pn * 0.001;
    return BisectStep{std::fabs(P - pn) < 0.1, pn < P};
  });
  return phi * Mn * 1e-5;
}
