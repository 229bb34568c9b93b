// Plan geometry lifted onto inclined surfaces: the space direction of a plan
// direction on a plane of given gradients, and a point moved across a skew
// line in plan and raised or lowered by two grades. Gradients are rise over
// run; a slope vector is a plan vector (run, rise). Lengths are the caller's.
// A zero run gives its grade no rise (it has no finite gradient).
#pragma once

#include "util/DPoint.h"
#include "util/Vector.h"

// Unit space direction of the plan direction vPlan on the plane that climbs
// by dGradX along x and dGradY along y: the unit vector of
// (vPlan.x, vPlan.y, vPlan.x*dGradX + vPlan.y*dGradY).
CVector GetSlopeDirection(CDPoint vPlan, double dGradX, double dGradY);
// The same with the gradients given as slope vectors.
CVector GetSlopeDirectionByVector(CDPoint vPlan, CDPoint vSlopeX, CDPoint vSlopeY);

// pt moved in plan along vMove so that it crosses the distance d across the
// skew line of direction vSkew (a unit vector; no move for vSkew.y = 0), and
// raised by the first grade dRise1/dRun1 over d and lowered by the second
// grade dRise2/dRun2 over d*vSkew.x/vSkew.y (for positive d and grade; the
// second grade is not applied for a skew direction at a whole multiple of 90
// degrees). pt itself for d = 0.
CVector MovePointOnGrade(CVector pt, double dRun1, double dRise1, double dRun2, double dRise2, CDPoint vSkew,
                         CDPoint vMove, double d);
