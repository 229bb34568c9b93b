// The constants of the plane geometry, as the doubles its results are built on.
#pragma once

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// Radians to degrees.
constexpr double kDegPerRad = 57.29577951308232;
