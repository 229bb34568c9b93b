// Helpers of the drawings for the values they read from a member check.
#pragma once

#include <cmath>

// A value that is not finite is drawn as 0: no NaN or infinity reaches a
// drawing's coordinates.
inline double DrawValue(double v) { return std::isfinite(v) ? v : 0.0; }

// The radius of the circle that marks a bar in a section drawing (mm),
// whatever the bar diameter.
const double kBarMarkRadius = 25.0;
