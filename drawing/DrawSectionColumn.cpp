// CDrawSection: construction and the column section.
#include <algorithm>
#include <cmath>

#include "column/Column.h"
#include "drawing/DrawSection.h"
#include "drawing/DrawValues.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "util/DPointArray.h"
#include "util/SheetFormat.h"

namespace {

// A point that is not finite is drawn at 0 in that coordinate (a record
// whose sizes are not numbers gives the column no finite points).
CDPoint DrawPoint(const CDPoint& p) { return CDPoint(DrawValue(p.x), DrawValue(p.y)); }

void Line(CPlandor& d, const CDPoint& a, const CDPoint& b) {
  const CDPoint p = DrawPoint(a), q = DrawPoint(b);
  d.LineTo(p.x, p.y, q.x, q.y, -1);
}

// One outline (B, H, R and the chamfer legs Ch, Cb in mm) from the column's
// eight edge ends and four corner centres.
void DrawOutline(CPlandor& d, CColumn* pCol, BOOL bOuter, double B, double H, double R, double Ch, double Cb) {
  if (B == 0 && H == 0 && R == 0) return;
  CDPoint p[8], c[4];
  pCol->GetPointSectionRebar(-1, p, c, bOuter, FALSE);
  Line(d, p[0], p[1]);
  Line(d, p[2], p[3]);
  Line(d, p[6], p[7]);
  Line(d, p[4], p[5]);
  if (R > 0) {
    for (CDPoint& k : c) k = DrawPoint(k);
    d.Arc(c[0].x, c[0].y, R, 90, 90);
    d.Arc(c[2].x, c[2].y, R, 180, 90);
    d.Arc(c[3].x, c[3].y, R, 270, 90);
    d.Arc(c[1].x, c[1].y, R, 0, 90);
  }
  if (Ch > 0 && Cb > 0) {
    Line(d, p[0], p[4]);
    Line(d, p[2], p[5]);
    Line(d, p[6], p[1]);
    Line(d, p[7], p[3]);
  }
}

}  // namespace

CDrawSection::CDrawSection() = default;
CDrawSection::CDrawSection(const CDrawSection&) = default;
CDrawSection& CDrawSection::operator=(const CDrawSection&) = default;
CDrawSection::~CDrawSection() = default;

void CDrawSection::DrawColumnSection(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* r = pCol->m_pConcBasic;
  CPlandor child(pDrawing);
  // The outline of a refused record would come from the values refused:
  // the sketch is the reason line.
  if (!pCol->GetRecordCheck().IsAccepted()) {
    child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
    child.TextOut(0, 0, pCol->GetRecordCheck().GetSheetLine());
    *pDrawing << child;
    return;
  }
  DrawOutline(child, pCol, TRUE, DrawValue(r->m_dB), DrawValue(r->m_dH), DrawValue(r->m_dR), DrawValue(r->m_dChamferH),
              DrawValue(r->m_dChamferB));
  DrawOutline(child, pCol, FALSE, DrawValue(r->m_dHollowB), DrawValue(r->m_dHollowH), DrawValue(r->m_dHollowR),
              DrawValue(r->m_dHollowChamferH), DrawValue(r->m_dHollowChamferB));
  *pDrawing << child;
}

void CDrawSection::DrawColumnAxis(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* r = pCol->m_pConcBasic;
  const double B = DrawValue(r->m_dB), H = DrawValue(r->m_dH), R = DrawValue(r->m_dR);
  const double Ch = DrawValue(r->m_dChamferH), Cb = DrawValue(r->m_dChamferB);
  if (B == 0 && H == 0 && R == 0) return;
  // The axes reach a fifth of the smaller size past the outline.
  const double e = (std::min(B, H) + R) * 0.2;
  const double LX = B + 2 * e + std::max(2 * R, 2 * Cb);
  const double LY = H + 2 * e + std::max(2 * R, 2 * Ch);

  CPlandor child(pDrawing);
  child.SetTextColor(7);
  child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
  const double th = child.GetTextHeight(1);
  child.LineTo(-LX / 2, 0, LX / 2, 0, -1);
  child.TextOut(LX / 2, -th / 2, "X-Axis");
  *pDrawing << child;

  const double theta = DrawValue(pCol->GetAngleAxisNeutral());  // degrees
  if (theta != 0) {
    child.LineTo(-LX / 2, 0, LX / 2, 0, -1);
    child.TextOut(LX / 2, -th / 2, SheetFormat("θ=%.2f", theta));
    const double a = theta * 0.017453292519943295;
    child.Rotate(CDPoint(0, 0), CDPoint(std::cos(a), std::sin(a)));
    *pDrawing << child;
  }

  child.SetTextAlignHorz(PLANDOR_ALIGN_CENTER);
  child.LineTo(0, -LY / 2, 0, LY / 2, -1);
  child.TextOut(0, -LY / 2 - th, "Y-Axis");
  *pDrawing << child;
}

void CDrawSection::DrawColumnRebar(CPlandor* pDrawing, CColumn* pCol) {
  CPlandor child(pDrawing);
  CDPointArray arr;  // owns its points
  for (BOOL bOuter : {TRUE, FALSE}) {
    for (long nLayer = 0; nLayer < 3; ++nLayer) {
      pCol->GetPointArrayRebar(arr, nLayer, bOuter, FALSE);
      for (int i = 0; i < arr.GetSize(); ++i) {
        const CDPoint p = DrawPoint(arr.GetAt(i));
        child.Circle(p.x, p.y, kBarMarkRadius, 1, 0.0);
      }
    }
  }
  *pDrawing << child;
}
