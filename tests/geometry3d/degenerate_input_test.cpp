// Every function of the space geometry on random degenerate input: points
// drawn from a few coordinates, so that repeated points, zero-length
// segments, points on one line, parallel and coincident planes and zero
// vectors come up often. Nothing may loop without end or give a value that
// is not finite. The sanitizer build runs this test as well; run it longer
// with another seed by hand:
//
//   RCDESIGN_GEOMETRY_SEED=7 RCDESIGN_GEOMETRY_ROUNDS=200000 build-san/tests/test_geometry3d --gtest_filter=Degen*
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <random>

#include "geometry3d/ArcCurves.h"
#include "geometry3d/ArchAxis.h"
#include "geometry3d/PlanePoints.h"
#include "geometry3d/PlanePolygons.h"
#include "geometry3d/PointArrayMoves.h"
#include "geometry3d/SlopeDirections.h"
#include "geometry3d/SpaceLines.h"
#include "geometry3d/SpaceMeasures.h"
#include "tests/geometry3d/geometry3d_test_util.h"

namespace {

// An unset or empty variable gives the default. strtoul reads a leading decimal number and returns
// 0 when there is none, which for the round count means that no round runs.
unsigned long EnvOr(const char* name, unsigned long value) {
  const char* s = std::getenv(name);
  return s && *s ? std::strtoul(s, nullptr, 10) : value;
}

// Every draw advances the one generator, so adding, dropping or moving a draw changes all the
// input after it for a given seed. The order in which function arguments are evaluated and the
// mapping inside uniform_int_distribution are left to the implementation, so a seed repeats its
// input only with the same compiler and library.
class Degenerate {
 public:
  explicit Degenerate(unsigned seed) : m_rng(seed) {}

  double Coord() {
    // Zero fills three of the ten places, so a whole vector is zero in about 0.3 * 0.3 * 0.3 =
    // 2.7% of the draws. The bounds 0 to 9 must follow the table's size.
    static const double kValues[] = {0, 0, 0, 1, -1, 2, 0.5, -3, 1e-9, 10};
    return kValues[std::uniform_int_distribution<int>(0, 9)(m_rng)];
  }
  double Length() {
    static const double kValues[] = {0, 0, 1, -1, 2.5, 1e-12, 1000, -20};
    return kValues[std::uniform_int_distribution<int>(0, 7)(m_rng)];
  }
  // The list must not be empty, since Count(-1) would have an upper bound below its lower one.
  // Repeating a value raises its weight: 0 twice among six values comes up a third of the time.
  double Pick(std::initializer_list<double> values) { return values.begin()[Count(int(values.size()) - 1)]; }
  // Both ends are included: Count(2) gives 0, 1 or 2. The maximum must not be negative.
  int Count(int max) { return std::uniform_int_distribution<int>(0, max)(m_rng); }
  BOOL Flag() { return Count(1); }
  CDPoint Point() { return CDPoint(Coord(), Coord()); }
  CVector Vector() { return CVector(Coord(), Coord(), Coord()); }
  CDPoint CosSin() {
    // Besides true cosine and sine pairs there is (0, 0), which is no rotation, and a cosine one
    // rounding step beyond -1, where an acos without a clamp would give NaN.
    static const CDPoint kValues[] = {{1, 0}, {0, 1}, {-1, 0}, {0, 0}, {0.6, 0.8}, {-1.0000000000000002, 0}};
    return kValues[Count(5)];
  }
  // A list whose next point often repeats an earlier one.
  CVectorArray Vectors(int max) {
    CVectorArray a;
    const int n = Count(max);
    // One item in three copies an earlier one; for i = 3 that is item 0, 1 or 2. The test i > 0
    // has to come first, because Count(i - 1) has no valid range for the first item.
    for (int i = 0; i < n; ++i) a.Add(i > 0 && Count(2) == 0 ? a.GetAt(Count(i - 1)) : Vector());
    return a;
  }
  CDPointArray Points(int max) {
    CDPointArray a;
    const int n = Count(max);
    for (int i = 0; i < n; ++i) a.Add(i > 0 && Count(2) == 0 ? a.GetAt(Count(i - 1)) : Point());
    return a;
  }

 private:
  std::mt19937 m_rng;
};

// These checks are not fatal, so the rest of a round still runs and reports after a bad value. The
// array forms check item by item and pass on an empty array.
void ExpectFinite(double v, const char* what) { EXPECT_TRUE(std::isfinite(v)) << what << " = " << v; }
void ExpectFinite(const CDPoint& p, const char* what) { EXPECT_TRUE(IsFinitePoint(p)) << what; }
void ExpectFinite(const CVector& v, const char* what) { EXPECT_TRUE(IsFiniteVector(v)) << what; }
void ExpectFinite(const CVectorArray& a, const char* what) {
  for (int i = 0; i < a.GetSize(); ++i) ExpectFinite(a.GetAt(i), what);
}
void ExpectFinite(const CDPointArray& a, const char* what) {
  for (int i = 0; i < a.GetSize(); ++i) ExpectFinite(a.GetAt(i), what);
}

void SpaceLinesAndMeasures(Degenerate& g) {
  const CVector a = g.Vector(), b = g.Vector(), c = g.Vector(), d = g.Vector(), e = g.Vector(), f = g.Vector();
  CVector x, y;
  ExpectFinite(ProjectPointOnLine3D(a, b, (c - b).Unit()), "ProjectPointOnLine3D");
  // Here and in the calls below that return a success flag, the output point is checked only after
  // true; on false its content is left open.
  if (IntersectPlaneLine(a, b, c, d, x)) ExpectFinite(x, "IntersectPlaneLine");
  if (IntersectPlaneSeg(a, b, c, d, x)) ExpectFinite(x, "IntersectPlaneSeg");
  if (GetClosestPointsLineLine(a, b, c, d, x, y)) {
    ExpectFinite(x, "GetClosestPointsLineLine 1");
    ExpectFinite(y, "GetClosestPointsLineLine 2");
  }
  if (IntersectSegSeg3D(a, b, c, d, x)) ExpectFinite(x, "IntersectSegSeg3D");
  if (IntersectThreePlanes(a, b, c, d, e, f, x)) ExpectFinite(x, "IntersectThreePlanes");
  ExpectFinite(GetDistPointSeg3D(a, b, c), "GetDistPointSeg3D");
  ExpectFinite(GetDistSegSeg3D(a, b, c, d), "GetDistSegSeg3D");
  ExpectFinite(RotatePointAboutAxis(a, b, c.Unit(), g.CosSin()), "RotatePointAboutAxis");
  ExpectFinite(GetArcCenter3D(a, b, c, g.Length()), "GetArcCenter3D");
  ExpectFinite(GetOffsetCornerPoint3D(a, b, c, g.Length()), "GetOffsetCornerPoint3D");
  ExpectFinite(GetVectorAngles(a), "GetVectorAngles");
  ExpectFinite(GetVectorAngles(a.Unit()), "GetVectorAngles of a unit vector");
}

void PlaneHelpers(Degenerate& g) {
  const CDPoint a = g.Point(), b = g.Point(), p = g.Point();
  ExpectFinite(MirrorPointByLine(a, b, p), "MirrorPointByLine");
  ExpectFinite(MirrorAngleByLine(a, b, g.Coord()), "MirrorAngleByLine");
  // The answers of these two tests are dropped, as either is acceptable for such input; the calls
  // only have to return.
  IsPointLeftOfLine(p, a, b);
  IsPointOnSegment(a, b, p);
  ExpectFinite(GetExtendOffsetPointEx(a, b, g.Length(), g.Length(), g.Length(), g.Flag(), g.Flag()),
               "GetExtendOffsetPointEx");
  // The sweep reaches 3 * 10 = 30 radians, well over a full turn, and goes down to -9.
  const CDRect r = GetArcExtent(a, g.Length(), g.Coord(), g.Coord() * 3);
  ExpectFinite(CDPoint(r.left, r.top), "GetArcExtent");
  ExpectFinite(CDPoint(r.right, r.bottom), "GetArcExtent");
  // Angles are multiples of 90 degrees except 45 from 0.5 and almost 0 from 1e-9, and run from
  // -270 to 900, so they also lie outside one turn. The last argument is -1, 0 or 1.
  ExpectFinite(GetArcAnglesFromTangents(g.Coord() * 90, g.Coord() * 90, g.Count(2) - 1), "GetArcAnglesFromTangents");
  ExpectFinite(GetCurveHeight(g.Coord(), g.Coord(), g.Coord(), g.Count(3)), "GetCurveHeight");
  ExpectFinite(GetSlopeDirectionByVector(a, b, p), "GetSlopeDirectionByVector");
  ExpectFinite(GetSlopeDirection(a, g.Coord(), g.Coord()), "GetSlopeDirection");
  ExpectFinite(MovePointOnGrade(g.Vector(), g.Coord(), g.Coord(), g.Coord(), g.Coord(), a, b, g.Length()),
               "MovePointOnGrade");
}

void PlanePolygonsAndArch(Degenerate& g) {
  CDPointArray poly = g.Points(6);
  OffsetPolygon(poly, g.Length());
  ExpectFinite(poly, "OffsetPolygon");
  ExpectFinite(OffsetPolyline(g.Points(6), g.Length(), g.Point()), "OffsetPolyline");
  const CVector quad[4] = {g.Vector(), g.Vector(), g.Vector(), g.Vector()};
  IsPointInQuad(quad, g.Point());
  const CDPoint line[4] = {g.Point(), g.Point(), g.Point(), g.Point()};
  CDPoint x;
  // The count of points passed runs from 0 to 4 and must not exceed the size of the array above.
  if (IntersectSegPolyline(g.Point(), g.Point(), line, g.Count(4), x)) ExpectFinite(x, "IntersectSegPolyline");

  // Spans, rises, shape coefficients and abscissae of an arch, degenerate
  // ones among them (no span, no rise, m = 1 and m below 1, equal ends).
  const double L = g.Pick({0, 30000, -30000, 60000}), f = g.Pick({0, 5000, -5000, 12000});
  // With L = 30000 the springings are at -15000 and 15000, so x1 can fall on one of them, and
  // 40000 lies beyond the half span of either length.
  const double m = g.Pick({1, 0.5, 0, 1.5, 3}), x1 = g.Pick({0, 0, 15000, -15000, 40000, 5});
  const double x2 = g.Pick({0, 0, 15000, -15000, 40000, 5});
  const CDPoint crown = g.Point();
  ExpectFinite(GetArchAxisPoint(L, f, m, crown, x1), "GetArchAxisPoint");
  ExpectFinite(GetArchAxisTangent(L, f, m, crown, x1), "GetArchAxisTangent");
  ExpectFinite(GetArchAxisLength(L, f, m, crown, x1, x2), "GetArchAxisLength");
  // Here x2 serves as the length to walk from x1, so it may be zero or negative.
  ExpectFinite(GetArchAxisXByLength(L, f, m, crown, x1, x2), "GetArchAxisXByLength");
  if (IntersectArchAxisLine(L, f, m, crown, g.Point(), g.Point(), x, g.Length(), g.Coord())) {
    ExpectFinite(x, "IntersectArchAxisLine");
  }
}

void PointArrays(Degenerate& g) {
  CVectorArray a = g.Vectors(6);
  // The four unit vectors are drawn independently, so they are in general not perpendicular, and
  // they may be parallel or come from a zero vector.
  TransformVectorArray(a, g.Vector(), g.Vector(), g.Vector().Unit(), g.Vector().Unit(), g.Vector().Unit(),
                       g.Vector().Unit());
  ExpectFinite(a, "TransformVectorArray");
  PlaceVectorArrayUpright(a, g.Vector(), g.Vector(), g.Point());
  ExpectFinite(a, "PlaceVectorArrayUpright");
  ExpectFinite(GetTriangleNormal(g.Vector(), g.Vector(), g.Vector(), g.Flag()), "GetTriangleNormal");
  CVectorArray poly = g.Vectors(6);
  CDPointArray flat;
  FlattenPolygon(poly, flat);
  ExpectFinite(flat, "FlattenPolygon");
}

void PolygonMembers(Degenerate& g) {
  CVectorArray a = g.Vectors(7);
  const CVectorArray b = g.Vectors(7);
  const int n = a.GetSize();
  // An empty polygon has no valid index, and Count(n - 1) would have no valid range.
  if (n > 0) ExpectFinite(a.GetNormal(g.Count(n - 1)), "GetNormal");
  ExpectFinite(a.GetArea(g.Flag()), "GetArea");
  CVector c;
  ExpectFinite(a.GetCentroid(c, g.Flag()), "GetCentroid area");
  ExpectFinite(c, "GetCentroid");
  a.IsConvex();
  CVector proj, x;
  // Unlike the flagged outputs of the space line functions, proj and the x below are checked
  // whatever the call answers, so they must be finite on a miss too.
  a.IsPointInside(g.Vector(), proj, g.Vector(), g.Flag(), 0.0001);
  ExpectFinite(proj, "IsPointInside proj");
  a.IntersectSegment(x, g.Vector(), g.Vector(), g.Vector(), g.Flag(), 0.0001);
  ExpectFinite(x, "IntersectSegment");
  ExpectFinite(a.GetDistanceToPoint(g.Vector(), g.Vector()), "GetDistanceToPoint");
  ExpectFinite(a.GetDistanceToPointByStrip(g.Vector()), "GetDistanceToPointByStrip");
  ExpectFinite(a.GetDistanceToSegment(g.Vector(), g.Vector(), g.Vector()), "GetDistanceToSegment");
  ExpectFinite(a.GetDistance(b, g.Flag(), g.Flag()), "GetDistance");
  ExpectFinite(a.GetDistanceToOutline(b, g.Flag()), "GetDistanceToOutline");
  ExpectFinite(a.GetDistanceToOutlineByStrip(b, g.Flag()), "GetDistanceToOutlineByStrip");
  for (int i = 0; i < n; ++i) {
    // The next index has to stay within the list for every start, including lists of one or two
    // points.
    const int k = a.GetStripOutlineNext(i, g.Flag());
    EXPECT_TRUE(k >= 0 && k < n) << "GetStripOutlineNext " << i << " of " << n;
  }
  // The edits come last because they change the list, while n and the queries above refer to it as
  // drawn. Each edit works on the result of the one before, and only the final list is checked.
  a.RemoveCollinearPoints();
  a.MakeOutlineFromStrip();
  a.Reverse();
  a.Append(b).Rotate(g.Vector(), g.Vector(), g.CosSin()).Move(g.Vector());
  ExpectFinite(a, "editing");
}

// A loop without end has no check of its own; it shows as a run that does not finish.
TEST(DegenerateInput, EveryFunctionEndsWithFiniteResults) {
  const unsigned seed = static_cast<unsigned>(EnvOr("RCDESIGN_GEOMETRY_SEED", 20261227));
  const unsigned long rounds = EnvOr("RCDESIGN_GEOMETRY_ROUNDS", 3000);
  Degenerate g(seed);
  for (unsigned long round = 0; round < rounds; ++round) {
    // The generator is not seeded again for each round, so a failure in round 41 is repeated by
    // running the same seed for at least 42 rounds.
    SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
    SpaceLinesAndMeasures(g);
    PlaneHelpers(g);
    PlanePolygonsAndArch(g);
    PointArrays(g);
    PolygonMembers(g);
    // Stops after the first failing round, once all five groups have reported, so that one fault
    // does not flood the output.
    if (HasFailure()) break;
  }
}

}  // namespace
