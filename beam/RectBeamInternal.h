// What the topic files of CRectBeam share.
#pragma once

#include <cmath>

#include "column/OlderCheck.h"

namespace rectbeam_detail {

// Gravity base of every unit conversion: 1 tonf = 10 kN, 1 kgf/cm² = 0.1 MPa.
const double kGravityBase = 10.0;
// tonf·m to kgf·cm.
const double kTonfMToKgfCm = 100000;
// Ultimate concrete strain, as the column checks take it.
using older_check::kEpsCu;

// The nominal diameters (mm) of the bar selection, by GetIdxDia.
const double kDiaSeries[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
const long kCountDiaSeries = sizeof kDiaSeries / sizeof kDiaSeries[0];

// a / b, or 0 where the divisor is 0.
using older_check::Quotient;

// Capacity over demand, or 0 without a demand: a demand of 0, or one so
// small that the quotient is not finite, has no safety factor.
inline double SafetyFactor(double capacity, double demand) {
  const double f = Quotient(capacity, demand);
  return std::isfinite(f) ? f : 0;
}

}  // namespace rectbeam_detail
