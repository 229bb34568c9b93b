// What the topic files of CRectBeam share.
#pragma once

#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "sheet/DisplayUnits.h"

namespace rectbeam_detail {

// The floor's rules as the topic files name them.
using design::kEpsCu;
using design::Quotient;
using design::SafetyFactor;
using sheet::kGravityBase;

// tonf·m to kgf·cm.
const double kTonfMToKgfCm = 100000;

// The nominal diameters (mm) of the bar selection, by GetIdxDia.
const double kDiaSeries[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
const long kCountDiaSeries = sizeof kDiaSeries / sizeof kDiaSeries[0];

}  // namespace rectbeam_detail
