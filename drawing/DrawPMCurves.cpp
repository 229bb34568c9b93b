// CDrawPM: the lines, curves and marks on the frame. A point (M, P) in
// tonf·m and tonf is drawn at (M·sx, P·sy). The column's getters give Pb
// and Pten in kgf and Mb and Mten in kgf·cm (0.001 and 0.00001 to tonf and
// tonf·m).
#include <algorithm>

#include "column/Column.h"
#include "design/CodeRules.h"
#include "drawing/DrawPM.h"
#include "drawing/DrawValues.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "platform/draw/VelkorOptionStd.h"
#include "sheet/DisplayUnits.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

namespace {

// The eccentricity e = M/P (m) as a label: mm in SI, cm otherwise. No label
// for a zero axial force, whose eccentricity is unbounded.
CString EccentricityText(const char* pszName, double M, double P, BOOL bSI) {
  if (P == 0) return CString();
  const double e = M / P;
  return bSI ? SheetFormat("%s=%.2fmm", pszName, e * 1000) : SheetFormat("%s=%.3fcm", pszName, e * 100);
}

CDPoint DiagramPoint(const CColumn& col, int i) {
  const CDPoint p = col.m_arrPointPM.GetAt(i);
  return CDPoint(DrawValue(p.x), DrawValue(p.y));
}

}  // namespace

// A dashed line from the origin to (M, P) with its label ending there,
// upright along the line; an empty label is left out.
void CDrawPM::DrawLineFromOrigin(CPlandor* pDrawing, double M, double P, const CString& strLabel) {
  const double x = M * m_dScaleX, y = P * m_dScaleY;
  CPlandor child(pDrawing);
  SetTextEnv(&child, VELKOR_ENV_AUXILIARY);
  child.MoveTo(0, 0);
  child.LineTo(x, y, -1);
  child.SetTextColor(0);
  child.SetTextAngle(GetSlopeAngle(M, P));
  child.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
  if (!strLabel.IsEmpty()) child.TextOut(x, y, strLabel);
  *pDrawing << child;
}

void CDrawPM::DrawPM_BalancedLine(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  const double Pb = DrawValue(pCol->GetValue_Pb()) * 0.001;
  const double Mb = DrawValue(pCol->GetValue_Mb()) * 0.00001;
  DrawLineFromOrigin(pDrawing, Mb, Pb,
                     pData->m_nDesignCode == DESIGN_CODE_BASE ? EccentricityText("eb", Mb, Pb, pData->IsSI())
                                                              : SheetFormat("et=ey(%.4f)", pCol->m_dEpsY));
}

void CDrawPM::DrawPM_PtensionLine(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  if (pData->m_nDesignCode == DESIGN_CODE_BASE) return;
  const double Pt = DrawValue(pCol->GetValue_Pten()) * 0.001;
  const double Mt = DrawValue(pCol->GetValue_Mten()) * 0.00001;
  // The column's tension-control limit of the net tensile strain.
  const double limit = design::GetEpsTLimit(pData->m_dFy);
  DrawLineFromOrigin(pDrawing, Mt, Pt, SheetFormat("et=%.4f", limit));
}

void CDrawPM::DrawPM_Curve(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  const double sx = m_dScaleX, sy = m_dScaleY;
  const int n = pCol->m_arrPointPM.GetSize();
  CPlandor child(pDrawing);
  SetTextEnv(&child, VELKOR_ENV_MAIN);
  const double th = child.GetTextHeight(1);
  if (n >= 2) {
    const CDPoint p0 = DiagramPoint(*pCol, 0);
    child.MoveTo(p0.x * sx, p0.y * sy);
    for (int i = 1; i < n; ++i) {
      const CDPoint p = DiagramPoint(*pCol, i);
      child.LineTo(p.x * sx, p.y * sy, -1);
      if (i > 1) continue;
      // After the first segment: the maximum axial strength and the
      // minimum-eccentricity line through the first point.
      const CString t = SheetFormat("Pn=%.3f", sheet::CDisplayUnits(*pData).Ft(p0.y));
      child.LineTo(0, p0.y * sy, p0.x * sx, p0.y * sy, -1);
      SetTextEnv(&child, VELKOR_ENV_MAIN);
      child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
      child.TextOut(0.1 * p0.x * sx, p0.y * sy + th / 3, t);
      SetTextEnv(&child, VELKOR_ENV_AUXILIARY);
      child.LineTo(0, 0, p0.x * sx, p0.y * sy, -1);
      SetTextEnv(&child, VELKOR_ENV_MAIN);
      child.SetTextColor(0);
      child.SetTextAngle(GetSlopeAngle(p0.x, p0.y));
      child.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
      const CString e = EccentricityText("eMin", p0.x, p0.y, pData->IsSI());
      if (!e.IsEmpty()) child.TextOut(p0.x * sx, p0.y * sy, e);
    }
  }
  *pDrawing << child;
}

void CDrawPM::DrawPM_PiCurve(CPlandor* pDrawing, CColumn* pCol) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  const double sx = m_dScaleX, sy = m_dScaleY;
  const BOOL bByDepth = pData->m_nDesignCode == DESIGN_CODE_REVISED;
  int n = pCol->m_arrPointPM.GetSize();
  // Under the revised code φ follows each point's neutral-axis depth; the
  // column keeps one per point.
  if (bByDepth) n = std::min(n, pCol->m_arrCDistPM.GetSize());
  CPlandor child(pDrawing);
  SetTextEnv(&child, VELKOR_ENV_MAIN);
  const double th = child.GetTextHeight(1);
  auto designPoint = [&](int i) {
    const CDPoint p = DiagramPoint(*pCol, i);
    const double x = bByDepth ? pCol->m_arrCDistPM.GetAt(i) : p.y * pData->m_dPiC * 1000;
    const double phi = DrawValue(pCol->GetValue_PI_C(x));
    return CDPoint(phi * p.x, phi * p.y);
  };
  if (n >= 2) {
    const CDPoint d0 = designPoint(0);
    child.MoveTo(d0.x * sx, d0.y * sy);
    for (int i = 1; i < n; ++i) {
      const CDPoint d = designPoint(i);
      child.LineTo(d.x * sx, d.y * sy, -1);
      if (i > 1) continue;
      child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
      const CString t = SheetFormat("ΦPn=%.3f", sheet::CDisplayUnits(*pData).Ft(d0.y));
      child.LineTo(0, d0.y * sy, d0.x * sx, d0.y * sy, -1);
      child.TextOut(0.1 * d0.x * sx, d0.y * sy + th / 3, t);
    }
  }
  *pDrawing << child;
}

void CDrawPM::DrawPM_MarkPoint(CPlandor* pDrawing, CColumn* pCol) {
  AddRecordLoadPoint(pCol);
  const double sx = m_dScaleX, sy = m_dScaleY;
  CPlandor child(pDrawing);
  for (int i = 0; i < pCol->m_arrPointLoad.GetSize(); ++i) {
    const CDPoint p = pCol->m_arrPointLoad.GetAt(i);
    const double x = DrawValue(p.x) * sx, y = DrawValue(p.y) * sy;
    SetTextEnv(&child, VELKOR_ENV_MAIN);
    const double th = child.GetTextHeight(1);
    child.Circle(x, y, th / 4, 1, 0.0);
    child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
    child.TextOut(x + th / 2, y - th / 3, SheetFormat("%d", i + 1));
  }
  *pDrawing << child;
}

void CDrawPM::DrawPM_MomentLimitLine(CPlandor* pDrawing, CColumn* pCol) {
  const double Pu = DrawValue(pCol->m_pConcBasic->m_dPu);
  const double M = DrawValue(pCol->GetMomentByAxialOnPiPmCurver(Pu));
  const double X = M * m_dScaleX, Y = Pu * m_dScaleY;
  CPlandor child(pDrawing);
  SetTextEnv(&child, VELKOR_ENV_MAIN);
  child.SetScaleDim(pDrawing->GetScaleDim());
  const double th = child.GetTextHeight(1);
  child.LineTo(X, Y, X, 0, -1);
  child.LineTo(X, Y, 0, Y, -1);
  child.Circle(X, Y, th / 4, 1, 0.0);
  child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
  // tonf·m and tonf, whatever the display units.
  child.TextOut(X + th / 2, Y - th / 3, SheetFormat("Mu=%.0f", M));
  child.TextOut(X + th / 2, Y - 4 * th / 3, SheetFormat("Pu=%.0f", Pu));
  *pDrawing << child;
}
