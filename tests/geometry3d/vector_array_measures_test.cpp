#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/geometry3d/geometry3d_test_util.h"
#include "util/VectorArray.h"

namespace {

TEST(CVectorArrayMeasures, UnitSquareBothWays) {
  const CVectorArray sq = UnitSquare();
  EXPECT_VECTOR_NEAR(sq.GetNormal(0), 0, 0, 1);
  EXPECT_DOUBLE_EQ(sq.GetArea(FALSE), 1);
  CVector c(-7, -7, -7);
  EXPECT_DOUBLE_EQ(sq.GetCentroid(c, TRUE), 1);
  EXPECT_VECTOR_NEAR(c, 0.5, 0.5, 0);
  EXPECT_TRUE(sq.IsConvex());

  const CVectorArray rev = Vectors({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
  EXPECT_VECTOR_NEAR(rev.GetNormal(0), 0, 0, -1);
  EXPECT_DOUBLE_EQ(rev.GetArea(FALSE), -1);
  EXPECT_DOUBLE_EQ(rev.GetArea(TRUE), 1);
  EXPECT_DOUBLE_EQ(rev.GetCentroid(c, TRUE), 1);  // measured against its own normal
}

TEST(CVectorArrayMeasures, StripAreaAndCentroid) {
  const CVectorArray strip = Vectors({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}});
  CVector c;
  EXPECT_DOUBLE_EQ(strip.GetCentroid(c, FALSE), 2);
  EXPECT_VECTOR_NEAR(c, 1, 0.5, 0);
}

TEST(CVectorArrayMeasures, DegenerateAndStraightRuns) {
  const CVectorArray line = Vectors({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}});
  EXPECT_VECTOR_NEAR(line.GetNormal(0), 0, 0, 0);
  CVector c(-7, -7, -7);
  EXPECT_EQ(line.GetCentroid(c, TRUE), 0);
  EXPECT_VECTOR_NEAR(c, -7, -7, -7);
  EXPECT_EQ(Vectors({{1, 2, 3}, {4, 5, 6}}).GetCentroid(c, TRUE), 0);
  EXPECT_VECTOR_NEAR(Vectors({{1, 2, 3}, {4, 5, 6}}).GetNormal(0), 0, 0, 0);
  EXPECT_EQ(CVectorArray().GetArea(FALSE), 0);
  EXPECT_FALSE(Vectors({{0, 0, 0}, {1, 0, 0}}).IsConvex());

  // Vertex 0 lies straight on between the last vertex and vertex 1: the
  // normal comes from the next vertex that turns, its sense from the whole
  // polygon (clockwise seen from +z).
  const CVectorArray cw = Vectors({{0.5, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_VECTOR_NEAR(cw.GetNormal(0), 0, 0, -1);
}

TEST(CVectorArrayMeasures, LShapeIsNotConvexAndNeighboursOnly) {
  const CVectorArray l = Vectors({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
  EXPECT_FALSE(l.IsConvex());
  EXPECT_DOUBLE_EQ(l.GetArea(FALSE), 3);
  // Only neighbours are compared: a pentagram turns one way at every vertex
  // and passes, though it is not convex.
  std::vector<CVector> star;
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * 3.141592653589793 * (2 * i) / 5;
    star.push_back(CVector(std::cos(a), std::sin(a), 0));
  }
  CVectorArray s;
  for (const CVector& v : star) s.Add(v);
  EXPECT_TRUE(s.IsConvex());
}

// Shoelace area and centroid of a plane polygon, worked independently.
struct Shoelace {
  double area = 0, cx = 0, cy = 0;
};
Shoelace ShoelaceOf(const std::vector<CDPoint>& p) {
  Shoelace s;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const CDPoint a = p[i], b = p[(i + 1) % n];
    const double cr = a.x * b.y - b.x * a.y;
    s.area += cr / 2;
    s.cx += (a.x + b.x) * cr;
    s.cy += (a.y + b.y) * cr;
  }
  s.cx /= 6 * s.area;
  s.cy /= 6 * s.area;
  return s;
}

TEST(CVectorArrayMeasures, ConcaveAreaAndCentroidOnTurnedAndMovedCopies) {
  // An arrow-head with a reflex vertex, counter-clockwise in its own plane.
  const std::vector<CDPoint> plan = {{0, 0}, {6, 1}, {3, 2.5}, {7, 6}, {-1, 4}};
  const Shoelace s = ShoelaceOf(plan);
  ASSERT_GT(s.area, 0);

  struct Placement {
    CVector axis;  // unit
    double angle;
    CVector move;
  };
  const Placement placements[] = {
      {{0, 0, 1}, 0, {0, 0, 0}},
      {{0, 0, 1}, 2.1, {100, -50, 7}},
      {CVector(1, 2, 3).Unit(), 0.9, {-3, 8, 12}},
      {CVector(1, 0, 0), 1.2, {0.25, 0.5, -1}},
  };
  for (const Placement& pl : placements) {
    const CDPoint cs(std::cos(pl.angle), std::sin(pl.angle));
    const auto place = [&](double x, double y) {
      return CVector(x, y, 0).RotateAboutAxis(CVector(), pl.axis, cs) + pl.move;
    };
    CVectorArray poly;
    for (const CDPoint& p : plan) poly.Add(place(p.x, p.y));
    CVector c;
    EXPECT_NEAR(poly.GetCentroid(c, TRUE), s.area, 1e-9) << pl.angle;
    const CVector ex = place(s.cx, s.cy);
    EXPECT_VECTOR_NEAR(c, ex.x, ex.y, ex.z);
    // The plan area is the true area times the cosine of the plane's tilt.
    const CVector n = CVector(0, 0, 1).RotateAboutAxis(CVector(), pl.axis, cs);
    EXPECT_NEAR(poly.GetArea(FALSE), s.area * n.z, 1e-9) << pl.angle;
    EXPECT_VECTOR_NEAR(poly.GetNormal(0), n.x, n.y, n.z);
    EXPECT_FALSE(poly.IsConvex());
  }
}

}  // namespace
