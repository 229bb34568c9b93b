// The level-line crossings must give the bits of the general functions they
// stand for: every case compares both, one height at a time and eight
// heights side by side, bit for bit, NaN and signed zeros included.
#include "util/LevelCrossings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "util/Intersections.h"

namespace {

const double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kMargin = 0.001;  // a line this far beyond a piece is not tried

std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

::testing::AssertionResult SameBits(const CDPoint& got, const CDPoint& want) {
  if (Bits(got.x) == Bits(want.x) && Bits(got.y) == Bits(want.y)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") instead of (" << want.x << ", " << want.y
                                       << ")";
}

// The pieces of an outline as the general functions cross them.
struct RefPiece {
  bool bArc;
  CDPoint a1, a2;  // segment
  CDPoint c;       // arc
  double r, angStart, angEnd;
  double yMin, yMax;
};

// The first two crossings in the order of the pieces, pieces more than the
// margin beyond a line not tried.
void ReferenceCross(const std::vector<RefPiece>& pieces, double x0, double y, CDPoint& p1, CDPoint& p2) {
  int nFound = 0;
  for (const RefPiece& p : pieces) {
    if (y < p.yMin - kMargin || y > p.yMax + kMargin) continue;
    CDPoint x[2];
    int n;
    if (p.bArc)
      n = IntersectLineArc(CDPoint(x0, y), CDPoint(1, 0), p.c, p.r, p.angStart, p.angEnd, x[0], x[1]);
    else
      n = IntersectSegLine(p.a1, p.a2, CDPoint(x0, y), CDPoint(1, 0), x[0]) ? 1 : 0;
    for (int k = 0; k < n; ++k) {
      if (nFound == 0) {
        p1 = x[k];
        nFound = 1;
      } else {
        p2 = x[k];
        return;
      }
    }
  }
}

CLevelCrossingOutline Prepare(const std::vector<RefPiece>& pieces, double x0) {
  CLevelCrossingOutline o(x0);
  for (const RefPiece& p : pieces) {
    if (p.bArc)
      o.AddArc(p.c, p.r, p.angStart, p.angEnd, p.yMin, p.yMax);
    else
      o.AddSegment(p.a1, p.a2, p.yMin, p.yMax);
  }
  return o;
}

// Compares Cross and CrossLanes with want(y, p1, p2) at every height, eight
// heights to a call of CrossLanes. p1 and p2 start at a value that must
// survive where nothing is written.
template <class Want>
void ExpectSameAtHeights(const CLevelCrossingOutline& o, const std::vector<double>& ys, Want want) {
  const CDPoint kStart(-77, 0.5);
  for (size_t i0 = 0; i0 < ys.size(); i0 += kLevelLanes) {
    LevelLanes lanes;
    for (int j = 0; j < kLevelLanes; ++j) {
      lanes.y[j] = ys[(i0 + j) % ys.size()];
      lanes.x1x[j] = lanes.x2x[j] = kStart.x;
      lanes.x1y[j] = lanes.x2y[j] = kStart.y;
    }
    o.CrossLanes(lanes);
    for (int j = 0; j < kLevelLanes; ++j) {
      const double y = lanes.y[j];
      CDPoint w1 = kStart, w2 = kStart;
      want(y, w1, w2);
      CDPoint g1 = kStart, g2 = kStart;
      o.Cross(y, g1, g2);
      EXPECT_TRUE(SameBits(g1, w1)) << "Cross, p1 at y = " << y;
      EXPECT_TRUE(SameBits(g2, w2)) << "Cross, p2 at y = " << y;
      EXPECT_TRUE(SameBits(CDPoint(lanes.x1x[j], lanes.x1y[j]), w1)) << "CrossLanes, p1 at y = " << y;
      EXPECT_TRUE(SameBits(CDPoint(lanes.x2x[j], lanes.x2y[j]), w2)) << "CrossLanes, p2 at y = " << y;
    }
  }
}

// Heights that try a piece spanning lo..hi: its ends and their neighbours
// in the last place, the end tolerance of IntersectSegLine and the margin
// on both sides, the middle, zeros, values that are not finite, and random
// heights over the span and a little beyond.
std::vector<double> HeightsAround(double lo, double hi, std::mt19937_64& rng) {
  std::vector<double> ys = {0.0, -0.0, kNaN, kInf, -kInf, (lo + hi) / 2};
  for (double e : {lo, hi}) {
    for (double d : {0.0, 5e-5, kMargin, 2 * kMargin}) {
      ys.push_back(e + d);
      ys.push_back(e - d);
    }
    ys.push_back(std::nextafter(e, kInf));
    ys.push_back(std::nextafter(e, -kInf));
    ys.push_back(std::nextafter(e + kMargin, kInf));
    ys.push_back(std::nextafter(e - kMargin, -kInf));
  }
  const double pad = (hi - lo) * 0.1 + 0.01;
  std::uniform_real_distribution<double> over(lo - pad, hi + pad);
  for (int i = 0; i < 40; ++i) ys.push_back(over(rng));
  return ys;
}

TEST(CLevelCrossingOutline, SegmentsGiveTheBitsOfIntersectSegLine) {
  std::mt19937_64 rng(20240601);
  std::uniform_real_distribution<double> coord(-1000, 1000);
  std::vector<std::pair<CDPoint, CDPoint>> segments = {
      {CDPoint(-200, -300), CDPoint(200, 300)},
      {CDPoint(100, -50), CDPoint(-100, -50)},              // level
      {CDPoint(150, -300), CDPoint(150, 300)},              // upright
      {CDPoint(0, -10), CDPoint(80, 30)},                   // starts at x0 = 0
      {CDPoint(-500, 7), CDPoint(500, 7 + 1e-12)},          // all but level
      {CDPoint(3, 4), CDPoint(3, 4)},                       // no length
      {CDPoint(0.1, 0.2), CDPoint(0.1 + 1e-300, 0.3)},      // width below the last place of x
      {CDPoint(1e200, -1e200), CDPoint(-1e200, 1e200)},     // squares overflow
      {CDPoint(1e-200, -1e-200), CDPoint(2e-200, 3e-200)},  // squares underflow
      {CDPoint(kNaN, 0), CDPoint(1, 1)},
  };
  for (int i = 0; i < 200; ++i) segments.push_back({CDPoint(coord(rng), coord(rng)), CDPoint(coord(rng), coord(rng))});
  for (const auto& s : segments) {
    for (double x0 : {0.0, 37.5}) {
      const double yMin = s.first.y < s.second.y ? s.first.y : s.second.y;
      const double yMax = s.first.y < s.second.y ? s.second.y : s.first.y;
      const std::vector<RefPiece> pieces = {{false, s.first, s.second, CDPoint(), 0, 0, 0, yMin, yMax}};
      SCOPED_TRACE(::testing::Message() << "segment (" << s.first.x << ", " << s.first.y << ") - (" << s.second.x
                                        << ", " << s.second.y << "), x0 " << x0);
      std::vector<double> ys = HeightsAround(yMin, yMax, rng);
      ys.push_back(s.first.y);  // the line through a1 itself when x0 == a1.x
      ExpectSameAtHeights(Prepare(pieces, x0), ys,
                          [&](double y, CDPoint& p1, CDPoint& p2) { ReferenceCross(pieces, x0, y, p1, p2); });
    }
  }
}

TEST(CLevelCrossingOutline, ArcsGiveTheBitsOfIntersectLineArc) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> unit(0, 1);
  struct ArcCase {
    CDPoint c;
    double r, angStart, angEnd;
  };
  std::vector<ArcCase> arcs = {
      {CDPoint(100, 200), 50, 0, kPi / 2},  // quarter arcs of an outline not turned
      {CDPoint(-100, 200), 50, kPi / 2, kPi}, {CDPoint(-100, -200), 50, kPi, 1.5 * kPi},
      {CDPoint(100, -200), 50, 1.5 * kPi, 0},  // ends on the positive x axis
      {CDPoint(0, 0), 300, 0, kPi},            // half circle: left to IsAngleInArc
      {CDPoint(0, 0), 300, 0.3, 0.3 + 1e-9},   // a sliver
      {CDPoint(0, 0), 300, 0.3, 0.2},          // all but a full circle
      {CDPoint(5, 5), 0, 0, kPi / 2},          // no radius
      {CDPoint(1e120, 0), 1e110, 0, kPi / 2},  // offsets too large for the quick test
      {CDPoint(0, 0), 1e-120, 0, kPi / 2},     // and too small
      {CDPoint(-0.0, -0.5), 1, kPi / 2, kPi},  // the sign of a zero foot at y = -0
  };
  for (int i = 0; i < 120; ++i) {
    // Quarter arcs of a turned outline, as the column check builds them.
    const double start = unit(rng) * 2 * kPi;
    const CDPoint c(unit(rng) * 1000 - 500, unit(rng) * 1000 - 500);
    const double r = 1 + unit(rng) * 400;
    const CDPoint a = c + CDPoint(std::cos(start), std::sin(start)) * r;
    const CDPoint b = c + CDPoint(std::cos(start + kPi / 2), std::sin(start + kPi / 2)) * r;
    arcs.push_back({c, r, (a - c).GetAngleRadian(), (b - c).GetAngleRadian()});
  }
  for (const ArcCase& a : arcs) {
    SCOPED_TRACE(::testing::Message() << "arc about (" << a.c.x << ", " << a.c.y << ") r " << a.r << " from "
                                      << a.angStart << " to " << a.angEnd);
    // Spans wider than the circle: every height is tried.
    const double yMin = a.c.y - a.r - 1, yMax = a.c.y + a.r + 1;
    const std::vector<RefPiece> pieces = {{true, CDPoint(), CDPoint(), a.c, a.r, a.angStart, a.angEnd, yMin, yMax}};
    std::vector<double> ys = HeightsAround(a.c.y - a.r, a.c.y + a.r, rng);
    // The heights of the ends and their neighbours, and the centre's.
    for (double ang : {a.angStart, a.angEnd}) {
      const double ye = a.c.y + a.r * std::sin(ang);
      for (double d : {0.0, 1e-9, -1e-9, 1e-7, -1e-7}) ys.push_back(ye + d * a.r);
      ys.push_back(std::nextafter(ye, kInf));
      ys.push_back(std::nextafter(ye, -kInf));
    }
    ys.push_back(a.c.y);
    ExpectSameAtHeights(Prepare(pieces, 0), ys,
                        [&](double y, CDPoint& p1, CDPoint& p2) { ReferenceCross(pieces, 0, y, p1, p2); });
  }
}

TEST(CLevelCrossingOutline, CirclesGiveTheBitsOfIntersectSegCircle) {
  std::mt19937_64 rng(11);
  struct CircleCase {
    CDPoint c;
    double r, xFrom, xTo;
  };
  const CircleCase circles[] = {
      {CDPoint(0, 0), 400, -800, 800},                                       // the column's chord
      {CDPoint(0, 0), 0.3, -0.6, 0.6}, {CDPoint(12.5, -40), 100, -300, 50},  // a chord that ends inside
      {CDPoint(0, 0), 100, 300, -300},                                       // run backwards
      {CDPoint(0, 0), 100, 5, 5},                                            // a chord of no length
      {CDPoint(0, 0), 0, 0, 0},        {CDPoint(3, 1e-300), 1e-300, -1, 1},
  };
  for (const CircleCase& k : circles) {
    SCOPED_TRACE(::testing::Message() << "circle about (" << k.c.x << ", " << k.c.y << ") r " << k.r << ", chord "
                                      << k.xFrom << " to " << k.xTo);
    CLevelCrossingOutline o(0);
    o.SetCircle(k.c, k.r, k.xFrom, k.xTo);
    const std::vector<double> ys = HeightsAround(k.c.y - k.r, k.c.y + k.r, rng);
    ExpectSameAtHeights(o, ys, [&](double y, CDPoint& p1, CDPoint& p2) {
      IntersectSegCircle(CDPoint(k.xFrom, y), CDPoint(k.xTo, y), k.c, k.r, p1, p2);
    });
    std::vector<double> length(ys.size());
    o.ChordLengths(ys.data(), static_cast<int>(ys.size()), length.data());
    for (size_t i = 0; i < ys.size(); ++i) {
      CDPoint p1, p2;
      IntersectSegCircle(CDPoint(k.xFrom, ys[i]), CDPoint(k.xTo, ys[i]), k.c, k.r, p1, p2);
      EXPECT_EQ(Bits(length[i]), Bits((p1 - p2).GetLength())) << "chord at y = " << ys[i];
    }
  }
}

// Whole outlines: the first two crossings in the order of the pieces, the
// shared vertices of neighbouring pieces included.
TEST(CLevelCrossingOutline, OutlinesGiveTheFirstTwoCrossingsInTheirOrder) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 60; ++i) {
    const double th = i < 4 ? i * kPi / 2 : unit(rng) * 2 * kPi;  // not turned, then turned
    const double B = 100 + unit(rng) * 600, H = 100 + unit(rng) * 600, R = i % 3 == 2 ? 0 : 20 + unit(rng) * 150;
    const bool bChamfer = i % 3 == 1;
    auto turn = [&](CDPoint p) {
      return CDPoint(p.x * std::cos(th) + p.y * std::sin(th), p.y * std::cos(th) - p.x * std::sin(th));
    };
    // Counter-clockwise: right edge, corner, top edge, corner, ...
    const CDPoint corner[4] = {CDPoint(B / 2, H / 2), CDPoint(-B / 2, H / 2), CDPoint(-B / 2, -H / 2),
                               CDPoint(B / 2, -H / 2)};
    const CDPoint out[4] = {CDPoint(R, 0), CDPoint(0, R), CDPoint(-R, 0), CDPoint(0, -R)};
    std::vector<RefPiece> pieces;
    for (int k = 0; k < 4; ++k) {
      const CDPoint from = turn(corner[(k + 3) % 4] + out[k]), to = turn(corner[k] + out[k]);
      const CDPoint a = turn(corner[k] + out[k]), b = turn(corner[k] + out[(k + 1) % 4]);
      RefPiece edge = {false, from, to, CDPoint(), 0, 0, 0, std::fmin(from.y, to.y), std::fmax(from.y, to.y)};
      pieces.push_back(edge);
      if (R == 0) continue;
      RefPiece bend = {false, a, b, CDPoint(), 0, 0, 0, std::fmin(a.y, b.y), std::fmax(a.y, b.y)};
      if (!bChamfer) {
        const CDPoint c = turn(corner[k]);
        bend.bArc = true;
        bend.c = c;
        bend.r = R;
        bend.angStart = (a - c).GetAngleRadian();
        bend.angEnd = (b - c).GetAngleRadian();
        if (IsAngleInArc(kPi / 2, bend.angStart, bend.angEnd)) bend.yMax = c.y + R;
        if (IsAngleInArc(kPi * 1.5, bend.angStart, bend.angEnd)) bend.yMin = c.y - R;
      }
      pieces.push_back(bend);
    }
    double lo = pieces[0].yMin, hi = pieces[0].yMax;
    std::vector<double> ys;
    for (const RefPiece& p : pieces) {
      lo = std::fmin(lo, p.yMin);
      hi = std::fmax(hi, p.yMax);
      for (double y : {p.yMin, p.yMax}) {
        ys.push_back(y);
        ys.push_back(std::nextafter(y, kInf));
        ys.push_back(std::nextafter(y, -kInf));
      }
    }
    for (int k = 0; k < 200; ++k) ys.push_back(lo + (k + 0.5) * (hi - lo) * 0.005);  // strips
    SCOPED_TRACE(::testing::Message() << "outline " << i << " turned by " << th);
    const CLevelCrossingOutline o = Prepare(pieces, 0);
    ExpectSameAtHeights(o, ys, [&](double y, CDPoint& p1, CDPoint& p2) { ReferenceCross(pieces, 0, y, p1, p2); });

    // The chord lengths of all the heights at once (blocks of them, the
    // last one short), a height that is not a number among them.
    ys.push_back(kNaN);
    std::vector<double> length(ys.size());
    o.ChordLengths(ys.data(), static_cast<int>(ys.size()), length.data());
    for (size_t k = 0; k < ys.size(); ++k) {
      CDPoint p1, p2;
      ReferenceCross(pieces, 0, ys[k], p1, p2);
      EXPECT_EQ(Bits(length[k]), Bits((p1 - p2).GetLength())) << "chord at y = " << ys[k];
    }
  }
}

TEST(CLevelCrossingOutline, NoBoundaryCrossesNothingAndAFullOneTakesNoMore) {
  CLevelCrossingOutline o;
  CDPoint p1(1, 2), p2(3, 4);
  o.Cross(5, p1, p2);
  EXPECT_TRUE(SameBits(p1, CDPoint(1, 2)));
  EXPECT_TRUE(SameBits(p2, CDPoint(3, 4)));

  // Eight upright segments above the line y = 0 fill the boundary; a ninth
  // across the line is not taken.
  for (int k = 0; k < CLevelCrossingOutline::kMaxPiece; ++k) o.AddSegment(CDPoint(k, 5), CDPoint(k, 6), 5, 6);
  o.AddSegment(CDPoint(50, -1), CDPoint(50, 1), -1, 1);
  o.Cross(0, p1, p2);
  EXPECT_TRUE(SameBits(p1, CDPoint(1, 2)));
  EXPECT_TRUE(SameBits(p2, CDPoint(3, 4)));
}

}  // namespace
