/*
 * Works on closed polygons through their unit edge directions: summed turns give the sense, and
 * cross products against that sense find the vertices to drop. The enclosing rectangle comes from
 * projecting the points on a direction and its left normal; the least-area search repeats this for
 * each edge. For points in space, the plane is first laid flat, the hull is taken and its box
 * direction is carried back as an angle.
 */
#include "util/Polygons.h"

#include <cmath>

#include "util/MathConstants.h"
#include "util/PlaneProducts.h"
#include "util/Rounding.h"
#include "util/StripOutline.h"

namespace {

// Index i of a closed polygon of n vertices, for any i (also negative).
int WrapIndex(int i, int n) {
  // The remainder takes the sign of i, so -1 with n = 5 gives -1 and is lifted to 4.
  const int k = i % n;
  return k < 0 ? k + n : k;
}

// Turn from direction prev to direction cur, in (-pi, pi].
double TurnAngle(CDPoint prev, CDPoint cur) {
  double t = prev.RotateInv(cur).GetAngleRadian();
  // An angle above pi is counted as a right turn: 3pi/2 becomes -pi/2.
  if (t > kPi) t -= kTwoPi;
  return t;
}

}  // namespace

int GetPolygonDirection(const CDPointArray& pts) {
  const int n = pts.GetSize();
  if (n < 1) return 0;
  // Starting from the closing edge makes the turn at vertex 0 count too.
  CDPoint prev = (pts.GetAt(0) - pts.GetAt(n - 1)).Unit();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const CDPoint cur = (pts.GetAt((i + 1) % n) - pts.GetAt(i)).Unit();
    sum += TurnAngle(prev, cur);
    prev = cur;
  }
  // A counter-clockwise square sums four turns of pi/2 to one whole turn, k = 1; a figure of eight
  // cancels to 0. Rounding absorbs the small errors of the sum.
  const int k = static_cast<int>(RoundOff(sum / kTwoPi, 0));
  return (k == 1 || k == -1) ? k : 0;
}

void RemoveReflexVertices(CDPointArray& pts) {
  const int s = GetPolygonDirection(pts);
  if (s == 0) return;
  int n = pts.GetSize();
  int i = 0;
  while (i < n) {
    const int c = WrapIndex(i, n);
    const CDPoint e1 = (pts.GetAt(c) - pts.GetAt(WrapIndex(i - 1, n))).Unit();
    const CDPoint e2 = (pts.GetAt(WrapIndex(i + 1, n)) - pts.GetAt(c)).Unit();
    // Multiplying by s lets one test serve both senses: a right turn in a clockwise polygon has a
    // negative cross product and becomes positive.
    if (PlaneCross(e1, e2) * s <= 1e-10) {
      pts.RemoveAt(c);
      // WrapIndex would divide by zero on an empty polygon.
      if (--n == 0) return;
      // The previous vertex has a new neighbour: test it again.
      --i;
    } else {
      ++i;
    }
  }
}

// Gift wrapping: from the lowest point, each step goes to the point whose direction has the
// largest cosine with the last edge, which is the smallest turn. The start is added last, when the
// walk returns to it.
void GetConvexHull(const CDPointArray& src, CDPointArray& dst) {
  const int n = src.GetSize();
  if (n < 1) return;
  int start = 0;
  for (int j = 1; j < n; ++j) {
    if (src.GetAt(j).y < src.GetAt(start).y) start = j;
  }
  const CDPoint first = src.GetAt(start);
  CDPoint cur = first;
  CDPoint dir(1, 0);
  // If all points coincide, no candidate replaces this index and the walk ends after adding one
  // point.
  int idx = start;
  do {
    double best = -1;
    for (int j = 0; j < n; ++j) {
      const CDPoint v = (src.GetAt(j) - cur).Unit();
      if (IsZeroPoint(v)) continue;
      const double c = PlaneDot(dir, v);
      // Ties go to the later point.
      if (j == 0 || best <= c) {
        idx = j;
        best = c;
      }
    }
    // Close the walk on a tie with the start.
    if (!IsSamePoint(cur, first) && best <= PlaneDot(dir, (first - cur).Unit())) idx = start;
    const CDPoint next = src.GetAt(idx);
    dir = (next - cur).Unit();
    cur = next;
    dst.Add(cur);
  } while (idx != start);
}

CDPoint GetBoundingBoxPoint(CDPointArray& pts, BOOL bOutline, int nPoint, BOOL bMinArea, CDPoint dir) {
  if (pts.GetSize() == 0) return CDPoint(0, 0);
  CDPoint d = dir;
  if (bMinArea) {
    if (!bOutline) MakeOutlineFromPairs(pts);
    RemoveReflexVertices(pts);
    const int n = pts.GetSize();
    // A lone point has no side to align with.
    if (n < 2) return CDPoint(0, 0);
    const CDPoint ref = IsZeroPoint(dir) ? (pts.GetAt(1) - pts.GetAt(0)).Unit() : dir;
    double bestArea = 0;
    for (int i = 0; i < n; ++i) {
      const CDPoint e = (pts.GetAt((i + 1) % n) - pts.GetAt(i)).Unit();
      const CDPoint normal = LeftNormal(e);
      // Edge and normal describe the same rectangle with its sides swapped, so the one closer to
      // ref can be taken without changing the area.
      const CDPoint candidate = std::fabs(PlaneDot(normal, ref)) > std::fabs(PlaneDot(e, ref)) ? normal : e;
      // A least-area rectangle has a side along an edge of the convex polygon, so testing the
      // edges is enough. With bMinArea FALSE the inner call leaves pts unchanged and goes no
      // deeper.
      const CDPoint ext = GetBoundingBoxPoint(pts, TRUE, 4, FALSE, candidate);
      const double area = ext.x * ext.y;
      if (i == 0 || area < bestArea) {
        d = candidate;
        bestArea = area;
      } else if (area == bestArea && std::fabs(PlaneDot(candidate, ref)) > std::fabs(PlaneDot(d, ref))) {
        d = candidate;
      }
    }
  } else if (IsZeroPoint(dir)) {
    const int n = pts.GetSize();
    if (n < 2) return CDPoint(0, 0);
    d = ((bOutline ? pts.GetAt(1) : pts.GetAt(n - 2)) - pts.GetAt(0)).Unit();
  }

  const CDPoint m = LeftNormal(d);
  double umin = 0, umax = 0, vmin = 0, vmax = 0;
  for (int i = 0; i < pts.GetSize(); ++i) {
    const CDPoint p = pts.GetAt(i);
    const double u = p.x * d.x + p.y * d.y;
    const double v = p.x * m.x + p.y * m.y;
    // The first point sets all four limits; otherwise the initial zeros would pull the origin into
    // the box.
    if (i == 0 || u < umin) umin = u;
    if (i == 0 || u > umax) umax = u;
    if (i == 0 || v < vmin) vmin = v;
    if (i == 0 || v > vmax) vmax = v;
  }
  switch (nPoint) {
    case 0:
      return umin * d + vmin * m;
    case 1:
      return umin * d + vmax * m;
    case 2:
      return umax * d + vmin * m;
    case 3:
      return umax * d + vmax * m;
    case 4:
      return CDPoint(umax - umin, vmax - vmin);
    case 5:
      return d;
    default:
      return CDPoint(0, 0);
  }
}

CVector GetPlaneBoxDirection(const CVectorArray& pts, CVector n, CVector ref) {
  const CVector zAxis(0, 0, 1);
  const CVector origin;
  // The turn that lays the plane parallel to the x-y plane.
  const CVector axis = n.Cross(zAxis).Unit();
  CDPoint cs = n.GetCosSin(zAxis);
  // (1, 0) is the cosine and sine of angle 0, so the points are not turned.
  if (IsZeroPoint(cs)) cs = CDPoint(1, 0);

  CDPointArray plane;
  for (int i = 0; i < pts.GetSize(); ++i) {
    const CVector q = pts.GetPtr(i)->RotateAboutAxis(origin, axis, cs);
    plane.Add(CDPoint(q.x, q.y));
  }
  const CVector refTurned = ref.RotateAboutAxis(origin, axis, cs);
  const CDPoint r(refTurned.x, refTurned.y);

  CDPointArray hull;
  GetConvexHull(plane, hull);
  CDPoint d = GetBoundingBoxPoint(hull, TRUE, 5, TRUE, r);
  // d and -d lie along the same side; the one pointing with ref is kept.
  if (PlaneDot(d, r) <= 0) d = CDPoint(-d.x, -d.y);
  // The angle from r to d is the same in the tilted plane, so ref is turned about n by it and d
  // need not be turned back.
  const CDPoint q = r.RotateInv(d);
  return ref.RotateAboutAxis(origin, n, q);
}
