// The bar-area lookup of the section records.
#pragma once

#include "util/DPointArray.h"

// Area in cm² of one bar of nominal diameter dDia (mm). When the record's
// user table arrDiaArea (x diameter in mm, y area in cm²) is not empty it
// alone is searched, first exact match; otherwise the built-in table of
// deformed bars D6 to D51 (GetRebarArea). A diameter that the table
// searched does not hold exactly gives 0.
double LookupBarArea(const CDPointArray& arrDiaArea, double dDia);
