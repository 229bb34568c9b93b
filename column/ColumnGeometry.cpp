// CColumn: section outline, key points, the turned frame of the neutral axis,
// extreme fibres, areas, second moments, centroids and the compression zone.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "model/ConcBasic.h"
#include "util/Intersections.h"
#include "util/PlaneTransforms.h"
#include "util/Rounding.h"

using column_detail::kRadPerDeg;

namespace {

enum OutlineShape { SHAPE_NONE, SHAPE_CIRCLE, SHAPE_RECT, SHAPE_ROUND, SHAPE_CHAMFER };

OutlineShape GetShape(double B, double H, double R, double Ch, double Cb) {
  if (B == 0 && H == 0) return R > 0 ? SHAPE_CIRCLE : SHAPE_NONE;
  if (R > 0) return SHAPE_ROUND;
  if (Ch > 0 && Cb > 0) return SHAPE_CHAMFER;
  return SHAPE_RECT;
}

CDPoint MirrorY(CDPoint p) { return CDPoint(-p.x, p.y); }  // about the y axis
CDPoint MirrorX(CDPoint p) { return CDPoint(p.x, -p.y); }  // about the x axis

// Second moment (m⁴) about the axis along B of the outline B × H widened by a
// corner radius R or chamfers of legs Ch (along H) and Cb (along B), sizes in m.
double SecondMoment(double B, double H, double R, double Ch, double Cb) {
  const BOOL bBothChamfers = Ch != 0 && Cb != 0;
  if (B == 0 && H == 0 && R > 0 && !bBothChamfers) return std::pow(2 * R, 4) * 0.04908738521234052;
  if (B > 0 && H > 0 && R == 0 && !bBothChamfers) return std::pow(H, 3) * B / 12;
  if (R <= 0 && Ch != 0 && Cb != 0) {
    return std::pow(2 * Ch + H, 3) * B / 12 + std::pow(H, 3) * Cb / 6 + 4 * (Cb * Ch) * std::pow(Ch, 2) / 36 +
           4 * 0.5 * (Cb * Ch) * std::pow(Ch / 3 + H / 2, 2);
  }
  return std::pow(2 * R + H, 3) * B / 12 + 4 * 0.055 * std::pow(R, 4) + std::pow(H, 3) * R / 6 +
         4 * (kPi / 4) * std::pow(R, 2) * std::pow(0.4244 * R + H / 2, 2);
}

// Area (mm²) of the outline B × H widened by R, or by chamfers when both
// chamfer legs are positive.
double OutlineArea(double B, double H, double R, double Ch, double Cb) {
  if (Ch > 0 && Cb > 0) return (2 * Ch + H) * B + 2 * (Ch + H) * Cb;
  return (2 * H + kPi * R) * R + (2 * R + H) * B;
}

// The key points of a bar line, as GetPointSectionRebar numbers them: the
// ends of the top edge (0 left, 1 right), of the bottom edge (2, 3), of the
// left edge (4 top, 5 bottom) and of the right edge (6, 7). d1 and d2 are
// the covers of the B and the H edges (mm), s is -1 for the outer ring (the
// line moves inwards) and 1 for the inner one (outwards, off the void).

// A circle of radius Rp: the top, bottom, left and right points, each twice.
void CircleBarLine(double Rp, CDPoint pts[8]) {
  pts[0] = pts[1] = CDPoint(0, Rp);
  pts[2] = pts[3] = CDPoint(0, -Rp);
  pts[4] = pts[5] = CDPoint(-Rp, 0);
  pts[6] = pts[7] = CDPoint(Rp, 0);
}

// A rectangle Bp × Hp: each corner ends two edges.
void RectBarLine(double Bp, double Hp, CDPoint pts[8]) {
  pts[0] = pts[4] = CDPoint(-Bp / 2, Hp / 2);
  pts[1] = pts[6] = CDPoint(Bp / 2, Hp / 2);
  pts[2] = pts[5] = CDPoint(-Bp / 2, -Hp / 2);
  pts[3] = pts[7] = CDPoint(Bp / 2, -Hp / 2);
}

// Rounded corners: the straight edges and, between them, quarter arcs of
// the mean radius of the two covers.
void RoundBarLine(double B, double H, double R, double s, double d1, double d2, CDPoint pts[8]) {
  const double rc = R + s * (d1 + d2) / 2;
  const double Bs = 2 * (R + s * d1) + B - 2 * rc;
  const double Hs = 2 * (R + s * d2) + H - 2 * rc;
  pts[0] = CDPoint(-Bs / 2, Hs / 2 + rc);
  pts[1] = CDPoint(Bs / 2, Hs / 2 + rc);
  pts[2] = CDPoint(-Bs / 2, -Hs / 2 - rc);
  pts[3] = CDPoint(Bs / 2, -Hs / 2 - rc);
  pts[4] = CDPoint(-Bs / 2 - rc, Hs / 2);
  pts[5] = CDPoint(-Bs / 2 - rc, -Hs / 2);
  pts[6] = CDPoint(Bs / 2 + rc, Hs / 2);
  pts[7] = CDPoint(Bs / 2 + rc, -Hs / 2);
}

// Chamfered corners: the top-left chamfer moved by the mean cover, cut by
// the moved top and left edges (or by its mirror image where the edge has no
// length), and mirrored to the other corners.
void ChamferBarLine(double B, double H, double Ch, double Cb, double s, double d1, double d2, CDPoint pts[8]) {
  CDPoint a(-B / 2, H / 2 + Ch);
  CDPoint b(-B / 2 - Cb, H / 2);
  OffsetSegment(a, b, s * (d1 + d2) / 2);
  CDPoint p0, p4;
  if (B == 0) {
    IntersectSegSeg(a, b, MirrorY(a), MirrorY(b), p0, 0.001);
  } else {
    // The top edge moved by s·d2, run from right to left.
    IntersectSegLineBehind(a, b, CDPoint(-B / 2, H / 2 + Ch + s * d2), CDPoint(-1, 0), p0);
  }
  if (H == 0) {
    IntersectSegSeg(a, b, MirrorX(a), MirrorX(b), p4, 0.001);
  } else {
    // The left edge moved by s·d1, run downwards.
    IntersectSegLineBehind(a, b, CDPoint(-B / 2 - Cb - s * d1, H / 2), CDPoint(0, -1), p4);
  }
  pts[0] = p0;
  pts[4] = p4;
  pts[1] = MirrorY(p0);
  pts[6] = MirrorY(p4);
  pts[2] = MirrorX(pts[0]);
  pts[3] = MirrorX(pts[1]);
  pts[5] = MirrorX(pts[4]);
  pts[7] = MirrorX(pts[6]);
}

}  // namespace

CColumn::OutlineSize CColumn::GetOutlineSize(BOOL bOuter) const {
  const CConcBasic* pData = m_pConcBasic;
  if (bOuter) return OutlineSize{m_dSectionB, m_dSectionH, pData->m_dR, pData->m_dChamferH, pData->m_dChamferB};
  return OutlineSize{m_dSectionHollowB, m_dSectionHollowH, pData->m_dHollowR, pData->m_dHollowChamferH,
                     pData->m_dHollowChamferB};
}

BOOL CColumn::IsRectColumn() { return !IsWall() && m_pConcBasic->m_dR == 0 && m_pConcBasic->m_dHollowR == 0; }

BOOL CColumn::IsWallConc() {
  if (!IsWall()) return FALSE;
  const double Ag = GetAreaColumn() * 0.01;  // cm²
  const double As = GetAreaRebarSection();
  return m_pConcBasic->m_dPu * 1000 <= 0.4 * m_pConcBasic->m_dFck * Ag && As <= 0.01 * Ag;
}

double CColumn::GetValue_I33(BOOL bOuter) {
  if (IsRefused()) return 0;
  const OutlineSize s = GetOutlineSize(bOuter);
  return SecondMoment(s.B * 0.001, s.H * 0.001, s.R * 0.001, s.Ch * 0.001, s.Cb * 0.001);
}

double CColumn::GetValue_I22(BOOL bOuter) {
  if (IsRefused()) return 0;
  const OutlineSize s = GetOutlineSize(bOuter);
  return SecondMoment(s.H * 0.001, s.B * 0.001, s.R * 0.001, s.Cb * 0.001, s.Ch * 0.001);
}

double CColumn::GetAreaColumn() {
  if (IsRefused()) return 0;
  const OutlineSize o = GetOutlineSize(TRUE);
  const OutlineSize h = GetOutlineSize(FALSE);
  return OutlineArea(o.B, o.H, o.R, o.Ch, o.Cb) - OutlineArea(h.B, h.H, h.R, h.Ch, h.Cb);
}

double CColumn::GetAngleAxisNeutral() {
  if (m_bCacheValid) return m_dCacheAngle;
  if (IsRefused()) return 0;
  const double Mux = m_pConcBasic->m_dMux;
  const double Muy = m_pConcBasic->m_dMuy;
  if (Mux == 0 && Muy == 0) return 0;
  if (Mux == 0) return Muy > 0 ? 90 : -90;
  if (Muy == 0 && Mux > 0) return 0;
  const double I33 = GetValue_I33(TRUE) - GetValue_I33(FALSE);
  const double I22 = GetValue_I22(TRUE) - GetValue_I22(FALSE);
  const double den = I22 * Mux;
  // A section without stiffness about one axis: the axis follows the sign
  // of the quotient's limit.
  if (den == 0) {
    const double num = I33 * Muy;
    if (num == 0) return 0;
    return (num > 0) == (Mux > 0) ? 90 : -90;
  }
  return std::atan(I33 * Muy / den) * kDegPerRad;
}

double CColumn::GetAngleRadianAxis() { return GetAngleAxisNeutral() * kRadPerDeg; }

void CColumn::GetPointSectionRebar(long nLayer, CDPoint pts[8], CDPoint centres[4], BOOL bOuter, BOOL bRotate) {
  const CConcBasic* pData = m_pConcBasic;
  const OutlineSize sz = GetOutlineSize(bOuter);
  const double B = sz.B, H = sz.H, R = sz.R, Ch = sz.Ch, Cb = sz.Cb;
  const OutlineShape shape = GetShape(B, H, R, Ch, Cb);
  if (shape == SHAPE_NONE || IsRefused()) return;

  double d1 = 0, d2 = 0;
  if (nLayer >= 0 && nLayer < 3) {
    d1 = bOuter ? pData->m_dDistT1[nLayer] : pData->m_dDistC1[nLayer];
    d2 = bOuter ? pData->m_dDistT2[nLayer] : pData->m_dDistC2[nLayer];
    if (d2 == 0) d2 = d1;
  }
  // The bar line lies inside the outline and outside the void.
  const double s = bOuter ? -1 : 1;

  switch (shape) {
    case SHAPE_CIRCLE:
      CircleBarLine(R + s * d1, pts);
      break;
    case SHAPE_RECT:
      RectBarLine(B + 2 * s * d1, H + 2 * s * d2, pts);
      break;
    case SHAPE_ROUND:
      RoundBarLine(B, H, R, s, d1, d2, pts);
      break;
    case SHAPE_CHAMFER:
      ChamferBarLine(B, H, Ch, Cb, s, d1, d2, pts);
      break;
    case SHAPE_NONE:
      break;
  }
  centres[0] = CDPoint(pts[0].x, pts[4].y);
  centres[1] = CDPoint(pts[1].x, pts[6].y);
  centres[2] = CDPoint(pts[2].x, pts[5].y);
  centres[3] = CDPoint(pts[3].x, pts[7].y);

  if (bRotate && shape != SHAPE_CIRCLE) {
    const double th = GetAngleRadianAxis();
    const CDPoint cs(std::cos(th), -std::sin(th));
    const CDPoint o(0, 0);
    for (int i = 0; i < 8; ++i) pts[i] = RotatePointByVector(o, pts[i], cs);
    for (int i = 0; i < 4; ++i) centres[i] = RotatePointByVector(o, centres[i], cs);
  }
}

// The boundary runs counter-clockwise: right edge, top-right corner, top
// edge, top-left corner, left edge, bottom-left corner, bottom edge,
// bottom-right corner. Pieces of zero length are left out.
void CColumn::BuildTurnedOutline(BOOL bOuter, TurnedOutline& o) {
  const OutlineSize sz = GetOutlineSize(bOuter);
  const OutlineShape shape = GetShape(sz.B, sz.H, sz.R, sz.Ch, sz.Cb);
  o.bEmpty = shape == SHAPE_NONE;
  o.bCircle = shape == SHAPE_CIRCLE;
  o.R = sz.R;
  o.nPiece = 0;
  o.cross = CLevelCrossingOutline(0);
  if (o.bEmpty) return;
  if (o.bCircle) {
    // Crossed as the chord from (-2R, y) to (2R, y).
    o.cross.SetCircle(CDPoint(0, 0), sz.R, -2 * sz.R, 2 * sz.R);
    return;
  }

  CDPoint pts[8], cen[4];
  GetPointSectionRebar(-1, pts, cen, bOuter, TRUE);
  struct Run {
    int from, to, centre;  // centre -1: an edge
  };
  static const Run kRuns[8] = {{7, 6, -1}, {6, 1, 1}, {1, 0, -1}, {0, 4, 0},
                               {4, 5, -1}, {5, 2, 2}, {2, 3, -1}, {3, 7, 3}};
  for (const Run& run : kRuns) {
    OutlinePiece p;
    p.a = pts[run.from];
    p.b = pts[run.to];
    p.bArc = run.centre >= 0 && shape == SHAPE_ROUND;
    p.c = run.centre >= 0 ? cen[run.centre] : CDPoint();
    p.r = sz.R;
    p.angStart = p.angEnd = 0;
    p.yMin = p.a.y < p.b.y ? p.a.y : p.b.y;
    p.yMax = p.a.y < p.b.y ? p.b.y : p.a.y;
    if (p.bArc) {
      p.angStart = (p.a - p.c).GetAngleRadian();
      p.angEnd = (p.b - p.c).GetAngleRadian();
      if (IsAngleInArc(kPi / 2, p.angStart, p.angEnd)) p.yMax = p.c.y + p.r;
      if (IsAngleInArc(kPi * 1.5, p.angStart, p.angEnd)) p.yMin = p.c.y - p.r;
      o.cross.AddArc(p.c, p.r, p.angStart, p.angEnd, p.yMin, p.yMax);
    } else if (p.a.x == p.b.x && p.a.y == p.b.y) {
      continue;
    } else {
      o.cross.AddSegment(p.a, p.b, p.yMin, p.yMax);
    }
    o.piece[o.nPiece++] = p;
  }
}

// The first two crossings of the horizontal line at height y with the
// boundary, in the order of the pieces. A line 1 µm or more beyond the
// heights of a piece cannot cross it, not even within the end tolerance
// (5e-5) of IntersectSegLine: skipping such pieces changes no crossing and no
// order.
void CColumn::CrossTurnedOutline(const TurnedOutline& o, double y, CDPoint& p1, CDPoint& p2) {
  o.cross.Cross(y, p1, p2);
}

void CColumn::IntegrateStrips(const TurnedOutline& o, double bottom, double height, int nStrip, double factor,
                              BOOL bSubtract, double& area, double& moment) {
  const double delta = height * factor;
  const int kBlock = 64;
  double y[kBlock], width[kBlock];
  double A = area, S = moment;
  for (int i0 = 0; i0 < nStrip; i0 += kBlock) {
    const int n = nStrip - i0 < kBlock ? nStrip - i0 : kBlock;
    for (int j = 0; j < n; ++j) y[j] = (i0 + j + 0.5) * delta + bottom;
    // |p1 - p2| of each strip's line.
    o.cross.ChordLengths(y, n, width);
    for (int j = 0; j < n; ++j) {
      const double a = width[j] * delta;
      if (bSubtract) {
        A -= a;
        S -= y[j] * a;
      } else {
        A += a;
        S += y[j] * a;
      }
    }
  }
  area = A;
  moment = S;
}

const CColumn::TurnedOutline& CColumn::GetTurnedOutline(BOOL bOuter, TurnedOutline& tmp) {
  if (m_bCacheValid) return bOuter ? m_cacheOuter : m_cacheHollow;
  BuildTurnedOutline(bOuter, tmp);
  return tmp;
}

void CColumn::GetPointExternal_RectColumn(double y, CDPoint& p1, CDPoint& p2, BOOL bOuter) {
  TurnedOutline tmp;
  CrossTurnedOutline(GetTurnedOutline(bOuter, tmp), y, p1, p2);
}

BOOL CColumn::GetTangentXY(CDPoint c, CDPoint a, CDPoint b, double r, CDPoint dir, CDPoint& pt) {
  const CDPoint P1 = c + CDPoint(-dir.y, dir.x) * r;
  const CDPoint P2 = c + CDPoint(dir.y, -dir.x) * r;
  const double angA = (a - c).GetAngleRadian() * kDegPerRad;
  const double angB = (b - c).GetAngleRadian() * kDegPerRad;
  // On the counter-clockwise sweep from a to b, ends included.
  auto onArc = [angA, angB](double ang) {
    return angA <= angB ? (angA <= ang && ang <= angB) : (ang >= angA || ang <= angB);
  };
  if (onArc((P1 - c).GetAngleRadian() * kDegPerRad)) {
    pt = P1;
    return TRUE;
  }
  if (onArc((P2 - c).GetAngleRadian() * kDegPerRad)) {
    pt = P2;
    return TRUE;
  }
  return FALSE;
}

double CColumn::GetDistSectionExt(BOOL bOuter, BOOL bTop) {
  TurnedOutline tmp;
  const TurnedOutline& o = GetTurnedOutline(bOuter, tmp);
  if (o.bEmpty) return 0;
  if (o.bCircle) return bTop ? o.R : -o.R;
  double ext = 0;
  for (int i = 0; i < o.nPiece; ++i) {
    const OutlinePiece& p = o.piece[i];
    double cand = bTop ? (p.a.y > p.b.y ? p.a.y : p.b.y) : (p.a.y < p.b.y ? p.a.y : p.b.y);
    CDPoint t;
    if (p.bArc && GetTangentXY(p.c, p.a, p.b, p.r, CDPoint(1, 0), t)) cand = t.y;
    if (bTop ? cand > ext : cand < ext) ext = cand;
  }
  return ext;
}

double CColumn::GetValue_SectionHeight() { return m_dTopOuter - m_dBottomOuter; }

void CColumn::SetDistConcCentroid() {
  m_dCentroidOuter = 0;
  m_dCentroidHollow = 0;
  m_dTopOuter = GetDistSectionExt(TRUE, TRUE);
  m_dBottomOuter = GetDistSectionExt(TRUE, FALSE);
  TurnedOutline tmp;
  double A = 0, S = 0;
  IntegrateStrips(GetTurnedOutline(TRUE, tmp), m_dBottomOuter, GetValue_SectionHeight(), 400, 0.0025, FALSE, A, S);
  // An outline of no area has no centroid; it stays at the origin.
  if (A != 0) m_dCentroidOuter = RoundOff(S / A, 5);

  m_dTopHollow = GetDistSectionExt(FALSE, TRUE);
  m_dBottomHollow = GetDistSectionExt(FALSE, FALSE);
  if (m_dTopHollow == m_dBottomHollow) return;
  A = 0;
  S = 0;
  IntegrateStrips(GetTurnedOutline(FALSE, tmp), m_dBottomHollow, m_dTopHollow - m_dBottomHollow, 400, 0.0025, FALSE, A,
                  S);
  if (A != 0) m_dCentroidHollow = RoundOff(S / A, 5);
}

void CColumn::GetDistAndAreaSectionByDist(double y, double& area, double& yBar, BOOL bAbove) {
  double A = 0, S = 0;
  double bottom = bAbove ? (y > m_dBottomOuter ? y : m_dBottomOuter) : m_dBottomOuter;
  double top = bAbove ? m_dTopOuter : (y < m_dTopOuter ? y : m_dTopOuter);
  TurnedOutline tmp;
  if (top > bottom) IntegrateStrips(GetTurnedOutline(TRUE, tmp), bottom, top - bottom, 200, 0.005, FALSE, A, S);

  const CConcBasic* pData = m_pConcBasic;
  if (m_dSectionHollowB > 0 || m_dSectionHollowH > 0 || pData->m_dHollowR > 0) {
    bottom = bAbove ? (y > m_dBottomHollow ? y : m_dBottomHollow) : m_dBottomHollow;
    top = bAbove ? m_dTopHollow : (y < m_dTopHollow ? y : m_dTopHollow);
    if (top > bottom) IntegrateStrips(GetTurnedOutline(FALSE, tmp), bottom, top - bottom, 200, 0.005, TRUE, A, S);
  }
  area = A;
  // An empty zone shrinks onto its cut line.
  if (A != 0) {
    yBar = S / A;
  } else {
    yBar = y > m_dTopOuter ? m_dTopOuter : (y < m_dBottomOuter ? m_dBottomOuter : y);
  }
}

CColumn::CCalcScope::CCalcScope(CColumn& col) : m_col(col), m_bOwner(!col.m_bCacheValid) {
  if (!m_bOwner) return;
  col.m_dCacheAngle = col.GetAngleAxisNeutral();
  col.m_bCacheValid = TRUE;
  col.BuildTurnedOutline(TRUE, col.m_cacheOuter);
  col.BuildTurnedOutline(FALSE, col.m_cacheHollow);
}

CColumn::CCalcScope::~CCalcScope() {
  if (m_bOwner) m_col.m_bCacheValid = FALSE;
}
