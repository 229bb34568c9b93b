#include "util/LevelCrossings.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "util/Intersections.h"
#include "util/MathConstants.h"
#include "util/PlaneProducts.h"

// The lane helpers below take and give 32-byte vectors. They are always
// inlined into the functions of this file, so no call ever uses the calling
// convention that this warning is about.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// Machines with AVX2 take four lanes per instruction, the others two; the
// operations and so the bits are the same. RCDESIGN_PORTABLE_LANES builds the
// portable copy alone, so that tests can run it on any machine.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(RCDESIGN_PORTABLE_LANES)
#define LEVEL_LANES_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LEVEL_LANES_CLONES
#endif

namespace {

#define LANE_INLINE inline __attribute__((always_inline))

typedef double Lane __attribute__((vector_size(32)));
typedef decltype(Lane{} < Lane{}) LaneMask;  // per lane -1 (true) or 0
const int kLaneWidth = 4;
static_assert(kLevelLanes % kLaneWidth == 0, "whole vectors of lanes");
const LaneMask kAll = {-1, -1, -1, -1};
const LaneMask kNone = {0, 0, 0, 0};

// A line more than this beyond the heights of a piece is not tried: a
// crossing of IntersectSegLine lies within its end tolerance (half a unit of
// the fourth decimal) of the segment.
const double kLevelMargin = 0.001;

// ClearSide decides only where the sine of the angle between the point and
// an end of the arc exceeds kSideMargin. The angles that IsAngleInArc
// compares are off the exact ones by far less: acos near ±1 turns an error
// of a few units in the last place into at most about 1e-7 rad, and the
// angle passes acos twice.
const double kSideMargin = 1e-5;
// Offsets from the centre between these sizes square without overflow or
// underflow.
const double kTinyOffset = 1e-100;
const double kHugeOffset = 1e100;
// Sweeps within this angle of 0 or pi are left to IsAngleInArc.
const double kSweepMargin = 0.2;

LANE_INLINE Lane Load(const double* p) {
  Lane v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
LANE_INLINE void Store(double* p, const Lane& v) { std::memcpy(p, &v, sizeof v); }
LANE_INLINE Lane Sqrt(const Lane& v) {
  Lane r;
  for (int i = 0; i < kLaneWidth; ++i) r[i] = std::sqrt(v[i]);
  return r;
}
LANE_INLINE Lane Abs(const Lane& v) { return (Lane)((LaneMask)v & 0x7fffffffffffffff); }
LANE_INLINE LaneMask MaskOf(bool b) { return b ? kAll : kNone; }
// The sign bits of the lanes of a mask, lane i in bit i.
LANE_INLINE int SignBits(const LaneMask& m) {
#if defined(__SSE2__)
  __m128d lo, hi;
  std::memcpy(&lo, &m, sizeof lo);
  std::memcpy(&hi, reinterpret_cast<const char*>(&m) + sizeof lo, sizeof hi);
  return _mm_movemask_pd(lo) | _mm_movemask_pd(hi) << 2;
#else
  return (m[0] < 0) | (m[1] < 0) << 1 | (m[2] < 0) << 2 | (m[3] < 0) << 3;
#endif
}
LANE_INLINE bool Any(const LaneMask& m) { return SignBits(m) != 0; }
LANE_INLINE bool All(const LaneMask& m) { return SignBits(m) == 0xf; }
LANE_INLINE Lane CountOf(const LaneMask& m) { return m ? Lane{1, 1, 1, 1} : Lane{0, 0, 0, 0}; }

struct LanePoint {
  Lane x, y;
};
LANE_INLINE LanePoint Select(const LaneMask& m, const LanePoint& a, const LanePoint& b) {
  return LanePoint{m ? a.x : b.x, m ? a.y : b.y};
}

// IntersectSegLine(a1, a2, (x0, y), (1, 0), x) with D = (Dx, Dy), for a
// segment whose u is neither zero nor level (bCommon): the cross product
// (1, 0) x D = 1*Dy - 0*Dx and the dot product (1, 0).D = 1*Dx + 0*Dy, 1*v
// being v exactly. done where den != 0 and x passes the segment test without
// square roots: the general function then gives TRUE and this x. Its one
// special case left, a1 on the line's point (x0, y), makes D = (0, 0) and
// den = 0 (or, for a u that is not finite, x not a number): never done.
LANE_INLINE void CrossSegment(const CLevelCrossingOutline::Segment& s, const Lane& y, LanePoint& x, LaneMask& done) {
  const Lane Dy = y - s.a1.y;
  const Lane cross2 = Dy - s.zeroDx;
  // den, |D| and t = |D|*|D|*((1, 0) x D)/den of IntersectLineLine.
  const Lane den = cross2 * (s.uxDx + s.u.y * Dy) - (s.u.x * Dy - s.uyDx) * (s.Dx + 0.0 * Dy);
  const Lane len = Sqrt(s.DxDx + Dy * Dy);
  const Lane t = len * len * cross2 / den;
  x.x = s.a1.x + s.u.x * t;
  x.y = s.a1.y + s.u.y * t;
  // The test without square roots of IsCrossingOnSegment: (a1 - x).(a2 - x) <= 0.
  const LaneMask onSegment = (s.a1.x - x.x) * (s.a2.x - x.x) + (s.a1.y - x.y) * (s.a2.y - x.y) <= 0.0;
  done = (den != 0.0) & onSegment;
}

// The end of IntersectLineCircle from the foot f on a line of direction u:
// cross where d = |f - c| <= r (x1 and x2 written), x1 = f + h*u and
// x2 = f - h*u with h = sqrt(r*r - d*d), and x2 = (0, 0) for a tangent
// (h == 0), where only x1 counts.
struct LaneCircleCrossing {
  LaneMask cross, two;
  LanePoint x1, x2;
};
LANE_INLINE LaneCircleCrossing CrossCircleFromFoot(const LanePoint& f, CDPoint u, CDPoint c, double r) {
  LaneCircleCrossing k;
  const Lane dx = f.x - c.x, dy = f.y - c.y;
  const Lane d = Sqrt(dx * dx + dy * dy);
  const Lane h = Sqrt(r * r - d * d);
  k.cross = ~(d > r);
  k.two = k.cross & (h != 0.0);
  k.x1 = LanePoint{f.x + h * u.x, f.y + h * u.y};
  k.x2 = Select(k.two, LanePoint{f.x - h * u.x, f.y - h * u.y}, LanePoint{Lane{}, Lane{}});
  return k;
}

// The segment test of IntersectSegCircle, a1 = (xFrom, y) and a2 = (xTo, y):
// (a1 - x).(a2 - x) <= 0.
LANE_INLINE LaneMask IsOnChord(const CLevelCrossingOutline::Circle& o, const Lane& y, const LanePoint& x) {
  return (o.xFrom - x.x) * (o.xTo - x.x) + (y - x.y) * (y - x.y) <= 0.0;
}

// IntersectSegCircle((xFrom, y), (xTo, y), c, r, x1, x2) for a finite y: the
// direction (xTo - xFrom, y - y) of the segment is then (xTo - xFrom, +0),
// and the foot of IntersectLineCircle is a1 + ((c - a1).u)*u with
// (c - a1).u = (c.x - xFrom)*u.x + (c.y - y)*u.y. Where done, x1 and x2 are
// as the general function leaves them (written where k.cross).
LANE_INLINE void CrossCircle(const CLevelCrossingOutline::Circle& o, const Lane& y, LanePoint& x1, LanePoint& x2,
                             LaneMask& done) {
  const CDPoint u = o.u;
  const Lane s = o.cxu + (o.c.y - y) * u.y;
  const LaneCircleCrossing k = CrossCircleFromFoot(LanePoint{o.xFrom + s * u.x, y + s * u.y}, u, o.c, o.r);
  const LaneMask keep1 = k.cross & IsOnChord(o, y, k.x1);
  const LaneMask keep2 = k.two & IsOnChord(o, y, k.x2);
  done = MaskOf(o.bCommon) & (Abs(y) <= DBL_MAX);
  const LaneMask write = done & k.cross;
  x1 = Select(write, Select(~keep1 & keep2, k.x2, k.x1), x1);
  x2 = Select(write, k.x2, x2);
}

// 1 (on) where x lies clearly on the arc, off where clearly not; neither
// where only IsAngleInArc(AngleAbout(x, c), angStart, angEnd) can tell.
// With the sweep e in (0.2, pi - 0.2): a sine of the angle from the start
// above the margin puts x at an angle in (margin, pi - margin) past the
// start, and a sine of the angle to the end above the margin at least the
// margin before the end; either sine below minus the margin puts x more than
// the margin behind the start, or past the end and short of a full turn.
// IsAngleInArc compares the same angles within far less than the margin.
LANE_INLINE void ClearSide(const CLevelCrossingOutline::Arc& a, const LanePoint& x, LaneMask& on, LaneMask& off) {
  const Lane dx = x.x - a.c.x, dy = x.y - a.c.y;
  // At least the margin times |x - c|.
  const Lane margin = kSideMargin * (Abs(dx) + Abs(dy));
  const Lane fromStart = a.s.x * dy - a.s.y * dx;
  const Lane toEnd = dx * a.w.y - dy * a.w.x;
  const LaneMask sized = (margin > kTinyOffset) & (margin < kHugeOffset);
  on = sized & (fromStart > margin) & (toEnd > margin);
  off = sized & ((fromStart < -margin) | (toEnd < -margin));
}

// IntersectLineArc((x0, y), (1, 0), c, r, angStart, angEnd, x1, x2):
// (1, 0).Unit() is (1, 0), and the foot of IntersectLineCircle is
// p + s*(1, 0) with s = (c.x - x0)*1 + (c.y - y)*0, for an arc whose sweep
// lies well within (0, pi) (bClear). done where ClearSide decides every
// crossing that the general function tests; there count and
// the crossings it keeps are its own.
LANE_INLINE void CrossArc(const CLevelCrossingOutline::Arc& a, double x0, const Lane& y, LanePoint& x1, LanePoint& x2,
                          Lane& count, LaneMask& done) {
  const CDPoint u(1, 0);
  const Lane s = a.cx0 + (a.c.y - y) * 0.0;
  const LaneCircleCrossing k = CrossCircleFromFoot(LanePoint{x0 + s, y + s * 0.0}, u, a.c, a.r);
  LaneMask on1, off1, on2, off2;
  ClearSide(a, k.x1, on1, off1);
  ClearSide(a, k.x2, on2, off2);
  done = (~k.cross | on1 | off1) & (~k.two | on2 | off2);
  const LaneMask keep1 = k.cross & on1;
  const LaneMask keep2 = k.two & on2;
  count = CountOf(keep1) + CountOf(keep2);
  const LaneMask write = done & k.cross;
  x1 = Select(write, Select(~keep1 & keep2, k.x2, k.x1), x1);
  // IntersectLineArc then clears x2 of a lone crossing; only its x1 is taken.
  x2 = Select(write, k.x2, x2);
}

}  // namespace

// The first two crossings of the lines at the heights of nv vectors y, into
// p1 and p2. Piece by piece over all the vectors, so that the vectors'
// crossings are worked out side by side.
struct LevelLaneKernel {
  static LANE_INLINE void Cross(const CLevelCrossingOutline& o, const Lane* y, int nv, LanePoint* p1, LanePoint* p2) {
    if (o.m_bCircle) {
      for (int v = 0; v < nv; ++v) CrossCircleVector(o.m_circle, y[v], p1[v], p2[v]);
      return;
    }
    Lane nFound[kMaxVectors];
    // The heights of the block, to pass over the pieces out of reach of all
    // of them at once (not where a height is not a number: such a line is
    // tried against every piece).
    Lane lo = y[0], hi = y[0];
    LaneMask nan = kNone;
    for (int v = 0; v < nv; ++v) {
      nFound[v] = Lane{};
      lo = y[v] < lo ? y[v] : lo;
      hi = y[v] > hi ? y[v] : hi;
      nan |= y[v] != y[v];
    }
    double yLo = lo[0], yHi = hi[0];
    for (int i = 1; i < kLaneWidth; ++i) {
      yLo = lo[i] < yLo ? lo[i] : yLo;
      yHi = hi[i] > yHi ? hi[i] : yHi;
    }
    const bool bNaN = Any(nan);
    for (int k = 0; k < o.m_nPiece; ++k) {
      const CLevelCrossingOutline::Piece& p = o.m_piece[k];
      if (!bNaN && (yHi < p.lo || yLo > p.hi)) continue;
      for (int v = 0; v < nv; ++v) CrossPieceVector(p, o.m_x0, y[v], p1[v], p2[v], nFound[v]);
    }
  }

  static const int kMaxVectors = 16;

 private:
  static LANE_INLINE void CrossCircleVector(const CLevelCrossingOutline::Circle& c, const Lane& y, LanePoint& p1,
                                            LanePoint& p2) {
    LaneMask done;
    CrossCircle(c, y, p1, p2, done);
    if (!All(done)) CrossCircleGeneral(c, y, ~done, p1, p2);
  }

  // IntersectSegCircle itself on the lanes of mask m. Out of line, so that
  // the vectors stay in registers on the common path.
  static __attribute__((noinline)) void CrossCircleGeneral(const CLevelCrossingOutline::Circle& c, const Lane& y,
                                                           const LaneMask& m, LanePoint& p1, LanePoint& p2) {
    for (int i = 0; i < kLaneWidth; ++i) {
      if (!m[i]) continue;
      CDPoint x1(p1.x[i], p1.y[i]), x2(p2.x[i], p2.y[i]);
      IntersectSegCircle(CDPoint(c.xFrom, y[i]), CDPoint(c.xTo, y[i]), c.c, c.r, x1, x2);
      p1.x[i] = x1.x;
      p1.y[i] = x1.y;
      p2.x[i] = x2.x;
      p2.y[i] = x2.y;
    }
  }

  // IntersectSegLine or IntersectLineArc itself on the lanes of mask m.
  static __attribute__((noinline)) void CrossGeneral(const CLevelCrossingOutline::Piece& p, double x0, const Lane& y,
                                                     const LaneMask& m, LanePoint& x1, LanePoint& x2, Lane& count) {
    for (int i = 0; i < kLaneWidth; ++i) {
      if (!m[i]) continue;
      const CDPoint at(x0, y[i]);
      CDPoint a(0, 0), b(0, 0);
      int n;
      if (p.bArc)
        n = IntersectLineArc(at, CDPoint(1, 0), p.arc.c, p.arc.r, p.arc.angStart, p.arc.angEnd, a, b);
      else
        n = IntersectSegLine(p.seg.a1, p.seg.a2, at, CDPoint(1, 0), a) ? 1 : 0;
      count[i] = n;
      x1.x[i] = a.x;
      x1.y[i] = a.y;
      x2.x[i] = b.x;
      x2.y[i] = b.y;
    }
  }

  // nFound: the crossings found so far, 0 to 2.
  static LANE_INLINE void CrossPieceVector(const CLevelCrossingOutline::Piece& p, double x0, const Lane& y,
                                           LanePoint& p1, LanePoint& p2, Lane& nFound) {
    // Whether a lane is still searching decides only the merge below, so
    // that the crossings of successive pieces do not wait on each other.
    const LaneMask outside = (y < p.lo) | (y > p.hi);
    if (All(outside)) return;
    const LaneMask want = ~outside & (nFound < 2.0);
    // The piece's crossings, (0, 0) where not written.
    LanePoint x1{Lane{}, Lane{}}, x2{Lane{}, Lane{}};
    Lane count = {};
    LaneMask done = kNone;
    if (!p.bQuick) {
      // Every lane to the general function.
    } else if (p.bArc) {
      CrossArc(p.arc, x0, y, x1, x2, count, done);
    } else {
      CrossSegment(p.seg, y, x1, done);
      count = CountOf(done);
    }
    const LaneMask general = want & ~done;
    if (Any(general)) {
      // Through copies, so that x1, x2 and count need no memory on the
      // common path.
      LanePoint g1 = x1, g2 = x2;
      Lane gCount = count;
      CrossGeneral(p, x0, y, general, g1, g2, gCount);
      x1 = g1;
      x2 = g2;
      count = gCount;
    }
    // In order: the first crossing found goes to p1, the second to p2, and
    // then the lane is done.
    const Lane n = want ? count : Lane{};
    const LaneMask first = (nFound == 0.0) & (n != 0.0);
    const LaneMask secondOfTwo = first & (n == 2.0);
    const LaneMask second = (nFound == 1.0) & (n != 0.0);
    p1 = Select(first, x1, p1);
    p2 = Select(secondOfTwo, x2, Select(second, x1, p2));
    const Lane sum = nFound + n;
    nFound = sum < 2.0 ? sum : Lane{2, 2, 2, 2};
  }
};

CLevelCrossingOutline::CLevelCrossingOutline(double x0) : m_x0(x0), m_bCircle(false), m_circle(), m_nPiece(0) {}

void CLevelCrossingOutline::SetCircle(CDPoint c, double r, double xFrom, double xTo) {
  m_bCircle = true;
  m_nPiece = 0;
  Circle& o = m_circle;
  o.c = c;
  o.r = r;
  o.xFrom = xFrom;
  o.xTo = xTo;
  o.u = CDPoint(xTo - xFrom, 0.0).Unit().Unit();
  o.bCommon = !IsZeroPoint(o.u);
  o.cxu = (c.x - xFrom) * o.u.x;
}

CLevelCrossingOutline::Piece* CLevelCrossingOutline::AppendPiece(bool bArc, double yMin, double yMax) {
  if (m_nPiece == kMaxPiece) return nullptr;
  Piece* p = &m_piece[m_nPiece++];
  p->bArc = bArc;
  p->lo = yMin - kLevelMargin;
  p->hi = yMax + kLevelMargin;
  return p;
}

void CLevelCrossingOutline::AddSegment(CDPoint a1, CDPoint a2, double yMin, double yMax) {
  Piece* p = AppendPiece(false, yMin, yMax);
  if (!p) return;
  Segment& s = p->seg;
  s.a1 = a1;
  s.a2 = a2;
  s.u = (a2 - a1).Unit();
  s.bCommon = !IsZeroPoint(s.u) && PlaneCross(s.u, CDPoint(1, 0)) != 0;
  p->bQuick = s.bCommon;
  s.Dx = m_x0 - a1.x;
  s.zeroDx = 0.0 * s.Dx;
  s.uxDx = s.u.x * s.Dx;
  s.uyDx = s.u.y * s.Dx;
  s.DxDx = s.Dx * s.Dx;
}

void CLevelCrossingOutline::AddArc(CDPoint c, double r, double angStart, double angEnd, double yMin, double yMax) {
  Piece* p = AppendPiece(true, yMin, yMax);
  if (!p) return;
  Arc& a = p->arc;
  a.c = c;
  a.r = r;
  a.angStart = angStart;
  a.angEnd = angEnd;
  a.cx0 = c.x - m_x0;
  a.s = CDPoint(std::cos(angStart), std::sin(angStart));
  a.w = CDPoint(std::cos(angEnd), std::sin(angEnd));
  // The sweep as IsAngleInArc measures it.
  const double sweep = a.s.RotateInv(a.w).GetAngleRadian();
  a.bClear = sweep > kSweepMargin && sweep < kPi - kSweepMargin;
  p->bQuick = a.bClear;
}

void CLevelCrossingOutline::Cross(double y, CDPoint& p1, CDPoint& p2) const {
  LevelLanes lanes;
  for (int j = 0; j < kLevelLanes; ++j) {
    lanes.y[j] = y;
    lanes.x1x[j] = p1.x;
    lanes.x1y[j] = p1.y;
    lanes.x2x[j] = p2.x;
    lanes.x2y[j] = p2.y;
  }
  CrossLanes(lanes);
  p1 = CDPoint(lanes.x1x[0], lanes.x1y[0]);
  p2 = CDPoint(lanes.x2x[0], lanes.x2y[0]);
}

LEVEL_LANES_CLONES
void CLevelCrossingOutline::CrossLanes(LevelLanes& lanes) const {
  const int nv = kLevelLanes / kLaneWidth;
  Lane y[nv];
  LanePoint p1[nv], p2[nv];
  for (int v = 0; v < nv; ++v) {
    const int j = v * kLaneWidth;
    y[v] = Load(lanes.y + j);
    p1[v] = LanePoint{Load(lanes.x1x + j), Load(lanes.x1y + j)};
    p2[v] = LanePoint{Load(lanes.x2x + j), Load(lanes.x2y + j)};
  }
  LevelLaneKernel::Cross(*this, y, nv, p1, p2);
  for (int v = 0; v < nv; ++v) {
    const int j = v * kLaneWidth;
    Store(lanes.x1x + j, p1[v].x);
    Store(lanes.x1y + j, p1[v].y);
    Store(lanes.x2x + j, p2[v].x);
    Store(lanes.x2y + j, p2[v].y);
  }
}

LEVEL_LANES_CLONES
void CLevelCrossingOutline::ChordLengths(const double* y, int n, double* length) const {
  const int kBlock = LevelLaneKernel::kMaxVectors * kLaneWidth;
  for (int i0 = 0; i0 < n; i0 += kBlock) {
    const int m = n - i0 < kBlock ? n - i0 : kBlock;
    const int nv = (m + kLaneWidth - 1) / kLaneWidth;
    Lane yv[LevelLaneKernel::kMaxVectors];
    LanePoint p1[LevelLaneKernel::kMaxVectors], p2[LevelLaneKernel::kMaxVectors];
    for (int v = 0; v < nv; ++v) {
      const int i = i0 + v * kLaneWidth;
      if (i + kLaneWidth <= n) {
        yv[v] = Load(y + i);
      } else {
        // A last vector short of lanes repeats the last height.
        for (int k = 0; k < kLaneWidth; ++k) yv[v][k] = y[i + k < n ? i + k : n - 1];
      }
      p1[v] = p2[v] = LanePoint{Lane{}, Lane{}};
    }
    LevelLaneKernel::Cross(*this, yv, nv, p1, p2);
    for (int v = 0; v < nv; ++v) {
      // (p1 - p2).GetLength()
      const Lane dx = p1[v].x - p2[v].x, dy = p1[v].y - p2[v].y;
      const Lane len = Sqrt(dx * dx + dy * dy);
      const int i = i0 + v * kLaneWidth;
      if (i + kLaneWidth <= n) {
        Store(length + i, len);
      } else {
        for (int k = 0; i + k < n; ++k) length[i + k] = len[k];
      }
    }
  }
}
