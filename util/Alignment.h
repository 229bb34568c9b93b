// Road-alignment helpers: the clothoid transition curve, circular arcs given
// by chord and rise, and the split of a station into kilometres and metres.
#pragma once

#include "util/DPoint.h"

// Point at arc length L on the clothoid of parameter A (radius times arc
// length equals A^2), in the frame of its start: x along the start tangent,
// y to the left for positive A and L. Six terms of each Fresnel series.
// (0, 0) when A or L is 0.
CDPoint GetClothoidXY(double A, double L);

// Rise of the arc of radius r over the chord p1p2; r when the chord is
// longer than the diameter.
double GetSagitta(CDPoint p1, CDPoint p2, double r);

// Centre of the arc through p1 and p2 whose rise is s: for 0 < s < half the
// chord the centre lies right of p1 -> p2 and the arc bulges to the left; a
// negative s mirrors this. A zero rise (a straight chord) has no centre and
// gives (0, 0).
CDPoint GetArcCenterFromSagitta(CDPoint p1, CDPoint p2, double s);
// Distance from the midpoint of a chord of half length h to the centre of the
// arc over it whose rise is s (s not 0): R - s with the radius
// R = (h^2 + s^2)/(2s), negative once the rise passes h. Shared by the plane
// and the space arc centre.
double GetArcCenterOffset(double h, double s);

// k whole kilometres of the station v (m), truncated toward zero, and the
// metres beyond them, never negative: 12500 gives 12 and 500, -1500 gives -1
// and 500.
void SplitStationKm(double v, int& k, double& rest);
