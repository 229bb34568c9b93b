#include "geometry3d/SlopeDirections.h"

#include <cmath>

#include "util/MathConstants.h"
#include "util/Rounding.h"

namespace {

// (v/run)*rise: the rise over the plan length v on the grade rise/run; 0 for
// a zero run.
double RiseOver(double v, double run, double rise) { return run == 0 ? 0 : (v / run) * rise; }

}  // namespace

CVector GetSlopeDirectionByVector(CDPoint vPlan, CDPoint vSlopeX, CDPoint vSlopeY) {
  const double z = RiseOver(vPlan.x, vSlopeX.x, vSlopeX.y) + RiseOver(vPlan.y, vSlopeY.x, vSlopeY.y);
  return CVector(vPlan.x, vPlan.y, z).Unit();
}

CVector GetSlopeDirection(CDPoint vPlan, double dGradX, double dGradY) {
  return GetSlopeDirectionByVector(vPlan, CDPoint(1, dGradX) / std::sqrt(1 + dGradX * dGradX),
                                   CDPoint(1, dGradY) / std::sqrt(1 + dGradY * dGradY));
}

CVector MovePointOnGrade(CVector pt, double dRun1, double dRise1, double dRun2, double dRise2, CDPoint vSkew,
                         CDPoint vMove, double d) {
  if (d == 0) return pt;
  const double ang = RoundOff(vSkew.GetAngleRadian() * kDegPerRad, 0);
  // The length along vMove that crosses d across the skew line.
  const CDPoint q = vMove * d / std::fabs(vSkew.y);
  CVector R = pt + CVector(q.x, q.y, 0);
  R.z = R.z + RiseOver(d, dRun1, dRise1);
  // The second grade over d*vSkew.x/vSkew.y, the way that lowers R for a
  // positive d and grade in every quadrant.
  const BOOL bLower = (0 < ang && ang < 90) || (180 < ang && ang < 270);
  const BOOL bRaise = (90 < ang && ang < 180) || (270 < ang && ang < 360);
  if ((bLower || bRaise) && vSkew.y != 0) {
    const double T = RiseOver((d / vSkew.y) * vSkew.x, dRun2, dRise2);
    R.z = bLower ? R.z - T : R.z + T;
  }
  return R;
}
