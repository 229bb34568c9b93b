// The catenary-type axis of an arch in its own plane: span L (dSpan), rise f
// (dRise) and shape coefficient m (dM > 1), abscissae x measured horizontally
// from the crown. The axis lies
//   y(x) = -f*(cosh(k*xi) - 1)/(m - 1),  xi = x/(L/2),
//   k = ln(m + sqrt(m^2 - 1))/ln(2.7182818284),
// below the crown: 0 at the crown, -f at the springings x = +-L/2 (to the
// difference between the ten-decimal base and e). Lengths in and out are mm.
//
// An axis with m = 1, m below 1 (no real k), a zero span or a non-finite
// argument has no shape: its ordinate is 0. The walks along the axis are
// summed in chords of 10 mm and take ranges and lengths up to kArchWalkLimit
// only; beyond it, or for a non-finite argument, the length is 0 and the
// abscissa the start. Hundreds of half spans beyond the crown cosh(k*xi)
// overflows and the axis has no finite ordinate; nothing there is a result.
#pragma once

#include "platform/afx/WinTypes.h"
#include "util/DPoint.h"

// 100 km, in mm: ten million chords.
constexpr double kArchWalkLimit = 1.0e8;

// y(dX) in mm, 0 or negative.
double GetArchAxisY(double dSpan, double dRise, double dM, double dX);
// (ptCrown.x + dX, ptCrown.y + y(dX)).
CDPoint GetArchAxisPoint(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX);
// Unit direction at dX toward increasing x, from the central chord 2 mm long.
CDPoint GetArchAxisTangent(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX);
// Length of the axis from dX1 to dX2 as a sum of chords 10 mm wide; the single
// chord from dX1 to dX2 when dX1 >= dX2.
double GetArchAxisLength(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX1, double dX2);
// Abscissa reached after dLength along the axis from dX0, toward increasing x
// for dLength >= 0 and decreasing x for dLength < 0.
double GetArchAxisXByLength(double dSpan, double dRise, double dM, CDPoint ptCrown, double dX0, double dLength);
// Crossing ptX of the line (ptLine, vDir) with the axis moved up by dShiftY,
// scanned in chords of 500 mm over |dRangeFactor| times the span about the
// crown. Of several crossings the one nearest to ptLine (the later on a tie).
// FALSE, ptX untouched, when nothing crosses.
BOOL IntersectArchAxisLine(double dSpan, double dRise, double dM, CDPoint ptCrown, CDPoint ptLine, CDPoint vDir,
                           CDPoint& ptX, double dShiftY, double dRangeFactor);
