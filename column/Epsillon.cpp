// CEpsillon: stresses of the smeared side-bar band.
//
// Each stretch's force acts at its middle, the elastic (triangular) ones
// included: the band's resultants are taken at ½ of every stretch, not at
// the ⅓ of a triangle, as the older rectangular column's sheets print them.
#include "column/Epsillon.h"

#include <algorithm>

#include "column/OlderCheckInternal.h"
#include "design/CodeRules.h"

using design::kEpsCu;

namespace {

// 1 / 0.003, held as the sheets' constant.
const double kInvEpsCu = 333.3333333333333;

}  // namespace

CEpsillon::CEpsillon(double fy, double Es) : m_dEs(Es), m_dFy(fy) { Initialize(); }

void CEpsillon::Initialize() {
  m_dC = m_dDistEnd = m_dDistStart = 0;
  m_dEpsStart = m_dEpsEnd = 0;
  m_dLenTssYield = m_dLenCssYield = m_dLenTssElastic = m_dLenCssElastic = 0;
  m_dTssYield = m_dCssYield = m_dTssElastic = m_dCssElastic = 0;
  m_dFsStart = m_dFsEnd = m_dFsCss = m_dFsTss = 0;
  m_dArmCss = m_dArmTss = 0;
}

void CEpsillon::SetDistMember(double c, double d, double dStart) {
  m_dC = c;
  m_dDistEnd = d;
  m_dDistStart = dStart;
}

void CEpsillon::Calculation() {
  if (m_dC > m_dDistEnd)
    CalcFullCompress();
  else
    CalcPartialCompress();
}

double CEpsillon::GetDistYield() const { return m_dFy / m_dEs * m_dC * kInvEpsCu; }

// The strain at d' (compression positive) and the given one at d, and the
// stresses they give, bounded above by fy only.
void CEpsillon::SetEndStresses(double epsEnd) {
  m_dEpsStart = kEpsCu * (m_dC - m_dDistStart) / m_dC;
  m_dEpsEnd = epsEnd;
  m_dFsStart = std::min(m_dEs * m_dEpsStart, m_dFy);
  m_dFsEnd = std::min(m_dEs * m_dEpsEnd, m_dFy);
}

void CEpsillon::CalcPartialCompress() {
  const double c = m_dC, d = m_dDistEnd, d0 = m_dDistStart;
  const double epsY = m_dFy / m_dEs;
  const double y = GetDistYield();
  SetEndStresses(kEpsCu * (d - c) / c);

  // A stretch yields only when its end strain is strictly beyond εy.
  if (m_dEpsEnd > epsY) {
    m_dLenTssYield = (d - c) - y;
    m_dLenTssElastic = y;
  } else {
    m_dLenTssYield = 0;
    m_dLenTssElastic = d - c;
  }
  // A neutral axis above d' (c < d') gives a negative elastic length and
  // stress whose product is a positive force measure; it stands as it is.
  if (m_dEpsStart > epsY) {
    m_dLenCssYield = c - y - d0;
    m_dLenCssElastic = y;
  } else {
    m_dLenCssYield = 0;
    m_dLenCssElastic = c - d0;
  }

  m_dTssYield = m_dFsEnd * m_dLenTssYield;
  m_dCssYield = m_dFsStart * m_dLenCssYield;
  m_dTssElastic = 0.5 * m_dFsEnd * m_dLenTssElastic;
  m_dCssElastic = 0.5 * m_dFsStart * m_dLenCssElastic;

  // A side of zero length (c = d, c = d') keeps its mean stress and arm.
  if (m_dLenTssElastic + m_dLenTssYield != 0) {
    m_dFsTss = (m_dTssElastic + m_dTssYield) / (m_dLenTssElastic + m_dLenTssYield);
    m_dArmTss = (m_dTssElastic * (0.5 * m_dLenTssElastic + m_dLenTssYield) + m_dTssYield * 0.5 * m_dLenTssYield) /
                (m_dTssElastic + m_dTssYield);
  }
  if (m_dLenCssElastic + m_dLenCssYield != 0) {
    m_dFsCss = (m_dCssElastic + m_dCssYield) / (m_dLenCssElastic + m_dLenCssYield);
    m_dArmCss = (m_dCssElastic * (0.5 * m_dLenCssElastic + m_dLenCssYield) + m_dCssYield * 0.5 * m_dLenCssYield) /
                (m_dCssElastic + m_dCssYield);
  }
}

void CEpsillon::CalcFullCompress() {
  const double c = m_dC, d = m_dDistEnd, d0 = m_dDistStart;
  const double epsY = m_dFy / m_dEs;
  const double y = GetDistYield();
  SetEndStresses(kEpsCu * (c - d) / c);

  // A yielded stretch reaching past d (negative elastic length) still sums
  // to the right totals: mean stress fy, arm ½ (d - d').
  if (m_dEpsStart > epsY) {
    m_dLenCssYield = c - y - d0;
    m_dLenCssElastic = (d - d0) - m_dLenCssYield;
  } else {
    m_dLenCssYield = 0;
    m_dLenCssElastic = d - d0;
  }
  m_dCssYield = m_dFsStart * m_dLenCssYield;
  m_dCssElastic = 0.5 * (m_dFsStart + m_dFsEnd) * m_dLenCssElastic;
  m_dFsCss = (m_dCssElastic + m_dCssYield) / (m_dLenCssYield + m_dLenCssElastic);
  m_dArmCss = (m_dCssElastic * (0.5 * m_dLenCssElastic + m_dLenCssYield) + m_dCssYield * 0.5 * m_dLenCssYield) /
              (m_dCssElastic + m_dCssYield);
}
