// CColumn: bar centres of the outer and inner rings, their areas and mean
// positions, and the tension and compression steel depths.
#include <cmath>

#include "column/Column.h"
#include "column/ColumnInternal.h"
#include "design/Quotient.h"
#include "model/ConcBasic.h"
#include "util/PlaneTransforms.h"
#include "util/Rounding.h"

namespace {

struct RingRow {
  double dia, cover, nB, nH, nArc;
};

RingRow GetRingRow(const CConcBasic* pData, long nLayer, BOOL bOuter) {
  if (bOuter) {
    return RingRow{pData->m_dDiaT1[nLayer], pData->m_dDistT1[nLayer], pData->m_dEaT1[nLayer],
                   pData->m_dEaOuterSide[nLayer], pData->m_dEaOuterArc[nLayer]};
  }
  return RingRow{pData->m_dDiaC1[nLayer], pData->m_dDistC1[nLayer], pData->m_dEaC1[nLayer],
                 pData->m_dEaInnerSide[nLayer], pData->m_dEaInnerArc[nLayer]};
}

// Adds a point and its mirror images as the bar layout asks for them.
void AddFour(CDPointArray& arr, CDPoint p) {
  arr.Add(p);
  arr.Add(CDPoint(-p.x, p.y));
  arr.Add(CDPoint(p.x, -p.y));
  arr.Add(CDPoint(-p.x, -p.y));
}

// The bars of the corners of a bar line (pts, cen as GetPointSectionRebar
// gives them), nArc on each, end bars excluded, repeated to every corner:
// along a chamfer, around a circle, on the quarter arcs of rounded corners
// or the half circles of an outline of B or H 0. B, H, R and the chamfer
// legs Ch, Cb are the outline's (mm).
void AddCornerBars(CDPointArray& arr, const CDPoint pts[8], const CDPoint cen[4], double B, double H, double R,
                   double Ch, double Cb, double nArc) {
  const CDPoint o(0, 0);
  if (R == 0 && Cb > 0 && Ch > 0) {
    const CDPoint v = pts[0] - pts[4];
    const double len = v.GetLength();
    const double s = len / (nArc + 1);
    const CDPoint u = len != 0 ? v / len : v;
    for (int k = 1; k <= nArc; ++k) AddFour(arr, pts[4] + u * (k * s));
    if (B == 0) {
      arr.Add(pts[0]);
      arr.Add(pts[2]);
    }
    if (H == 0) {
      arr.Add(pts[4]);
      arr.Add(pts[6]);
    }
  } else if (R > 0 && B == 0 && H == 0) {
    for (int k = 1; k <= nArc; ++k) arr.Add(RotatePointByAngle(o, pts[6], k * kTwoPi / nArc));
  } else if (R > 0 && B > 0 && H > 0) {
    for (int k = 1; k <= nArc; ++k) AddFour(arr, RotatePointByAngle(cen[0], pts[0], k * (kPi / 2) / (nArc + 1)));
  } else if (R > 0 && B == 0 && H > 0) {
    for (int k = 1; k <= nArc; ++k) {
      const CDPoint p = RotatePointByAngle(cen[0], pts[6], k * kPi / (nArc + 1));
      arr.Add(p);
      arr.Add(CDPoint(p.x, -p.y));
    }
  } else if (R > 0 && B > 0 && H == 0) {
    for (int k = 1; k <= nArc; ++k) {
      const CDPoint p = RotatePointByAngle(cen[0], pts[0], k * kPi / (nArc + 1));
      arr.Add(p);
      arr.Add(CDPoint(-p.x, p.y));
    }
  }
}

}  // namespace

void CColumn::GetPointArrayRebar(CDPointArray& arr, long nLayer, BOOL bOuter, BOOL bRotate) {
  GetPointArrayRebarExt(arr, nLayer, bOuter, bRotate);
}

void CColumn::GetPointArrayRebar_RectColumn(CDPointArray&, long, BOOL, BOOL) {}

void CColumn::GetPointArrayRebarExt(CDPointArray& arr, long nLayer, BOOL bOuter, BOOL bRotate) {
  arr.RemoveAll();
  if (nLayer < 0 || nLayer > 2 || IsRefused()) return;
  const OutlineSize sz = GetOutlineSize(bOuter);
  const double B = sz.B, H = sz.H;
  const RingRow row = GetRingRow(m_pConcBasic, nLayer, bOuter);
  const double nB = row.nB, nH = row.nH, nArc = row.nArc;
  if (nB == 0 && nH == 0 && nArc == 0) return;

  CDPoint pts[8], cen[4];
  GetPointSectionRebar(nLayer, pts, cen, bOuter, FALSE);

  // Edges of length B, both end bars included; a lone bar sits at the middle.
  if (B > 0 && nB > 0) {
    const double s = (pts[0] - pts[1]).GetLength() / (nB - 1);
    for (int k = 0; k < nB; ++k) {
      const CDPoint p = nB <= 1 ? CDPoint((pts[0].x + pts[1].x) / 2, pts[0].y) : CDPoint(pts[0].x + k * s, pts[0].y);
      arr.Add(p);
      if (m_bMirrorRebar) arr.Add(CDPoint(p.x, -p.y));
    }
  }
  // Edges of length H, upwards from pts[5]. Where they meet the B edges in a
  // corner the end bars are already there.
  if (H > 0 && nH > 0) {
    const double s = (pts[5] - pts[4]).GetLength() / (nH - 1);
    const BOOL bCorner = Compare(pts[2], pts[5], "=", 1e-5);
    const int n = static_cast<int>(nH);
    for (int k = bCorner ? 1 : 0; k < (bCorner ? n - 1 : n); ++k) {
      const CDPoint p = nH <= 1 ? CDPoint(pts[5].x, (pts[4].y + pts[5].y) / 2) : CDPoint(pts[5].x, pts[5].y + k * s);
      arr.Add(p);
      if (m_bMirrorRebar) arr.Add(CDPoint(-p.x, p.y));
    }
  }
  if (nArc > 0) AddCornerBars(arr, pts, cen, sz.B, sz.H, sz.R, sz.Ch, sz.Cb, nArc);

  if (bRotate && (B > 0 || H > 0)) {
    const double th = GetAngleRadianAxis();
    const CDPoint cs(std::cos(th), -std::sin(th));
    const CDPoint o(0, 0);
    for (int i = 0; i < arr.GetSize(); ++i) *arr.GetPtr(i) = RotatePointByVector(o, arr.GetAt(i), cs);
  }
}

double CColumn::GetAreaRebarUsed(BOOL bOuter, long nLayer) {
  if (nLayer > 2 || IsRefused()) return 0;
  const long first = nLayer < 0 ? 0 : nLayer;
  const long last = nLayer < 0 ? 2 : nLayer;
  double area = 0;
  CDPointArray arr;
  for (long i = first; i <= last; ++i) {
    GetPointArrayRebar(arr, i, bOuter, FALSE);
    area += m_pConcBasic->GetAreaRebar(GetRingRow(m_pConcBasic, i, bOuter).dia, arr.GetSize());
  }
  return area;
}

// A wall holds its tension group on one face and its compression group on
// the other, whatever the bar layout mirrors for the strength calculation.
double CColumn::GetAreaRebarSection() {
  const CConcBasic* pData = m_pConcBasic;
  if (IsWall()) return pData->GetRebarAreaTension(-1) + pData->GetRebarAreaCompression(-1);
  return GetAreaRebarUsed(TRUE, -1) + GetAreaRebarUsed(FALSE, -1);
}

double CColumn::GetDistRebarUsed(BOOL bOuter, long nLayer) {
  if (nLayer > 2) return 0;
  const long first = nLayer < 0 ? 0 : nLayer;
  const long last = nLayer < 0 ? 2 : nLayer;
  double sumA = 0, sumAy = 0;
  CDPointArray arr;
  for (long i = first; i <= last; ++i) {
    GetPointArrayRebar(arr, i, bOuter, FALSE);
    const double a = m_pConcBasic->GetAreaRebar(GetRingRow(m_pConcBasic, i, bOuter).dia, 1);
    if (arr.GetSize() == 0 || a == 0) continue;
    for (int k = 0; k < arr.GetSize(); ++k) {
      sumA += a;
      sumAy += a * arr.GetPtr(k)->y;
    }
  }
  if (sumA == 0) return 0;
  return RoundOff(sumAy / sumA, 5);
}

double CColumn::GetLengthRebarByLayer(long nLayer, BOOL bOuter) {
  if (nLayer < 0 || nLayer > 2) return 0;
  const CConcBasic* pData = m_pConcBasic;
  const double d = bOuter ? pData->m_dDistT1[nLayer] : pData->m_dDistC1[nLayer];
  if (d == 0) return 0;
  const OutlineSize sz = GetOutlineSize(bOuter);
  double r = 0;
  if (bOuter)
    r = sz.R - d > 0 ? sz.R - d : 0;
  else
    r = sz.R != 0 ? sz.R + d : 0;
  if (r != 0) return 2 * (sz.H + sz.B) + 2 * kPi * r;
  return bOuter ? 2 * (sz.H + sz.B - 2 * d) : 2 * (sz.H + sz.B + 2 * d);
}

double CColumn::GetAreaRebarByDist(double y, BOOL bAbove, BOOL bOnLine) {
  double area = 0;
  CDPointArray arr;
  for (int ring = 0; ring < 2; ++ring) {
    const BOOL bOuter = ring == 0;
    for (long i = 0; i < 3; ++i) {
      GetPointArrayRebar(arr, i, bOuter, TRUE);
      const double a = m_pConcBasic->GetAreaRebar(GetRingRow(m_pConcBasic, i, bOuter).dia, 1);
      for (int k = 0; k < arr.GetSize(); ++k) {
        const double yb = arr.GetPtr(k)->y;
        if (yb == y ? bOnLine : (bAbove ? yb > y : yb < y)) area += a;
      }
    }
  }
  return area;
}

void CColumn::SetDistRebarTension() {
  const CConcBasic* pData = m_pConcBasic;
  if (IsWall() || pData->m_nTypeMember == MEMBER_COLUMN_RECT) {
    m_dDistRebarTension = pData->GetRebarDistTension();
    return;
  }
  double Lo[3], Ao[3], Li[3] = {0, 0, 0}, Ai[3] = {0, 0, 0};
  for (long i = 0; i < 3; ++i) {
    Lo[i] = GetLengthRebarByLayer(i, TRUE) * 0.1;
    Ao[i] = GetAreaRebarUsed(TRUE, i);
    if (m_bInnerRebar) {
      Li[i] = GetLengthRebarByLayer(i, FALSE) * 0.1;
      Ai[i] = GetAreaRebarUsed(FALSE, i);
    }
  }
  // Thickness between the outer face and the void. With rounded corners
  // outside: the radii's difference over a rounded void, else the straight
  // thickness plus the outer radius.
  const double hh = m_dSectionH - m_dSectionHollowH;
  const double bb = m_dSectionB - m_dSectionHollowB;
  double t = (hh < bb ? hh : bb) / 2;
  if (pData->m_dR > 0) t = pData->m_dHollowR > 0 ? pData->m_dR - pData->m_dHollowR : pData->m_dR + t;

  const long nType = pData->m_nTypeRebarCentroid;
  if (nType != 0 && nType != 1) {
    m_dDistRebarTension = 0;
    return;
  }
  // Weights by bar area per unit length of the bar line (0) or by area (1).
  // A layer whose bar line has no length (cover 0) carries no weight.
  double sumW = 0, sumWd = 0;
  for (int i = 0; i < 3; ++i) {
    if (Ao[i] > 0 && (nType == 1 || Lo[i] != 0)) {
      const double w = nType == 0 ? Ao[i] / Lo[i] : Ao[i];
      sumW += w;
      sumWd += w * pData->m_dDistT1[i];
    }
    if (Ai[i] > 0 && (nType == 1 || Li[i] != 0)) {
      const double w = nType == 0 ? Ai[i] / Li[i] : Ai[i];
      sumW += w;
      sumWd += w * (t - pData->m_dDistC1[i]);
    }
  }
  // No bars: the steel sits at the face, d = h.
  m_dDistRebarTension = design::Quotient(sumWd, sumW);
}

void CColumn::SetDistRebarCompression() {
  if (IsWall()) m_dDistRebarCompression = m_pConcBasic->GetRebarDistCompression();
}
