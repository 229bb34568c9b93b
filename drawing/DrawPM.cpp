// CDrawPM: construction, the whole diagram, the frame with its axes and the
// value table.
#include "drawing/DrawPM.h"

#include <cmath>

#include "column/Column.h"
#include "drawing/DrawValues.h"
#include "model/ConcBasic.h"
#include "platform/draw/GridPlandorEx.h"
#include "platform/draw/VelkorOptionStd.h"
#include "sheet/DisplayUnits.h"
#include "util/MathConstants.h"
#include "util/NumberMarks.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

namespace {

// The moment (tonf·m) and axial force (tonf) that fill 7000 drawing units.
const double kDiagramSpan = 7000.0;
const double kFrameFactor = 1.05;

// Po = Pn of the first point / 0.8 and the largest Mn from 0 (negative
// moments do not count); FALSE when either is not above 0, or Po or a
// scale overflows (the frame would have no size and the axis no end).
BOOL GetDiagramSize(const CColumn& col, double& Po, double& Mmax) {
  if (col.m_arrPointPM.GetSize() == 0) return FALSE;
  Po = DrawValue(col.m_arrPointPM.GetPtr(0)->y) / 0.8;
  Mmax = 0;
  for (int i = 0; i < col.m_arrPointPM.GetSize(); ++i) {
    const double M = DrawValue(col.m_arrPointPM.GetPtr(i)->x);
    if (M > Mmax) Mmax = M;
  }
  return Po > 0 && Mmax > 0 && std::isfinite(Po) && std::isfinite(kDiagramSpan / Po) &&
         std::isfinite(kDiagramSpan / Mmax);
}

CString NumberText(double v) { return SheetFormat("%.0f", v); }

// A refused column has no diagram: its drawing holds the reason line.
void DrawRefusal(CPlandor* pDrawing, const CColumn& col) {
  CPlandor child(pDrawing);
  child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
  child.TextOut(0, 0, col.GetRecordCheck().GetSheetLine());
  *pDrawing << child;
}

}  // namespace

CDrawPM::CDrawPM(CVelkorOptionStd* pOptionStd, int nFlag)
    : m_pOptionStd(pOptionStd), m_dScaleX(1.0), m_dScaleY(1.0), m_nFlag(nFlag) {}

CDrawPM::~CDrawPM() = default;

void CDrawPM::SetEnv(CPlandor* pDrawing, long nEnv) const {
  if (m_pOptionStd) m_pOptionStd->SetEnvType(pDrawing, nEnv, 0, -1);
}

void CDrawPM::SetTextEnv(CPlandor* pDrawing, long nEnv) const {
  SetEnv(pDrawing, nEnv);
  pDrawing->SetTextHeight(2.0);
}

double CDrawPM::GetSlopeAngle(double M, double P) const {
  const double y = P * m_dScaleY, x = M * m_dScaleX;
  if (x == 0 && y == 0) return 0;
  return DrawValue(std::atan(y / x) * kDegPerRad);
}

void CDrawPM::AddRecordLoadPoint(CColumn* pCol) {
  if (pCol->m_arrPointLoad.GetSize() > 0) return;
  pCol->m_arrPointLoad.Add(CDPoint(pCol->m_pConcBasic->m_dMu, pCol->m_pConcBasic->m_dPu));
}

double CDrawPM::GetTickStep(double dLength) {
  const double target = dLength / 16;
  if (!(target > 10)) return 10;  // also a NaN length
  static const double kBase[4] = {10, 12.5, 25, 50};
  double prev = 10;
  // Up to the largest powers of ten: a candidate beyond any finite target
  // is reached before the scale overflows.
  for (double scale = 1; std::isfinite(scale); scale *= 10) {
    for (double b : kBase) {
      const double c = b * scale;
      if (c >= target) return std::fabs(prev - target) < std::fabs(c - target) ? prev : c;
      prev = c;
    }
  }
  return prev;
}

void CDrawPM::DrawPM(CPlandor* pDrawing, CColumn* pCol, BOOL bMomentLimit, BOOL bTableText) {
  if (!pCol->GetRecordCheck().IsAccepted()) {
    DrawRefusal(pDrawing, *pCol);
    return;
  }
  double Po, Mmax;
  if (!GetDiagramSize(*pCol, Po, Mmax)) return;
  CPlandor child(pDrawing);
  SetEnv(&child, VELKOR_ENV_MAIN);
  child.SetScaleDim(70.0);
  DrawPM_Axis(&child, pCol, bTableText);
  DrawPM_BalancedLine(&child, pCol);
  DrawPM_PtensionLine(&child, pCol);
  DrawPM_Curve(&child, pCol);
  DrawPM_PiCurve(&child, pCol);
  DrawPM_MarkPoint(&child, pCol);
  if (bMomentLimit) DrawPM_MomentLimitLine(&child, pCol);
  *pDrawing << child;
}

void CDrawPM::DrawPM_Axis(CPlandor* pDrawing, CColumn* pCol, BOOL bTableText) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  const sheet::CDisplayUnits U(*pData);
  double Po, Mmax;
  if (!GetDiagramSize(*pCol, Po, Mmax)) return;

  // 1. Scales and frame size.
  m_dScaleX = kDiagramSpan / Mmax;
  m_dScaleY = kDiagramSpan / Po;
  const double sx = m_dScaleX, sy = m_dScaleY;
  const double W = kFrameFactor * Mmax * sx;
  const double Ht = kFrameFactor * Po * sy;

  // 2. Frame.
  CPlandor child(pDrawing);
  SetTextEnv(&child, VELKOR_ENV_MAIN);
  child.LineTo(0, 0, W, 0, -1);
  child.LineTo(0, 0, 0, Ht, -1);
  child.LineTo(0, Ht, W, Ht, -1);
  child.LineTo(W, 0, W, Ht, -1);

  // 3-4. The origin and the moment values, upright along the axis.
  SetTextEnv(&child, VELKOR_ENV_AXIS_TEXT);
  const double th = child.GetTextHeight(1);
  child.TextOut(-th, -0.5 * th, "0");
  child.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
  child.SetTextAngle(90.0);
  const double stepM = GetTickStep(Mmax);
  for (int k = 1; k * stepM < Mmax; ++k) {
    const double v = k * stepM;
    child.TextOut(v * sx, -0.5 * th, NumberText(U.Mt(v)));
  }

  // 5. Moment title at the end of the axis (the environment turns the text
  // back to 0 degrees and to the left).
  SetTextEnv(&child, VELKOR_ENV_AXIS_TEXT);
  child.TextOut(W, -2.2 * th, SheetFormat("Mn(%s)", GetUnitNameSI("tonf.m", pData->m_nTypeUnit, 0).GetString()));

  // 6. Axial values and title.
  SetTextEnv(&child, VELKOR_ENV_AXIS_TEXT);
  child.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
  const double stepP = GetTickStep(Po);
  for (int k = 1; k * stepP < Po; ++k) {
    const double v = k * stepP;
    child.TextOut(-0.5 * th, v * sy - 0.5 * th, NumberText(U.Ft(v)));
  }
  child.TextOut(-0.5 * th, Ht, SheetFormat("Pn(%s)", GetUnitNameSI("tonf", pData->m_nTypeUnit, 0).GetString()));

  // 7. The axial force below which φ leaves φc (design code 0).
  if (pData->m_nDesignCode == DESIGN_CODE_BASE) {
    SetTextEnv(&child, VELKOR_ENV_AUXILIARY);
    const double P = DrawValue(pCol->GetValue_MinPiPn()) * 0.001;
    child.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
    child.TextOut(W, P * sy + 0.2 * th, SheetFormat(" ΦPn=%.3f", U.Ft(P)));
    child.LineTo(0, P * sy, W, P * sy, -1);
  }
  *pDrawing << child;

  // 9-10. Load point and value table.
  AddRecordLoadPoint(pCol);
  DrawPM_Table(pDrawing, pCol, bTableText, W, Ht);
}

// The table of the load points in the upper right corner of the frame:
// a caption row, one row per load point (its mark, Pu, Mu) and the host's
// table texts over the two value columns.
void CDrawPM::DrawPM_Table(CPlandor* pDrawing, CColumn* pCol, BOOL bTableText, double W, double Ht) {
  const CConcBasic* pData = pCol->m_pConcBasic;
  const sheet::CDisplayUnits U(*pData);
  const int nLoad = pCol->m_arrPointLoad.GetSize();
  const int nExtra = bTableText ? pCol->m_arrPMTableText.GetSize() : 0;
  const long kCentred = 9;

  CGridPlandorEx grid(pDrawing);
  SetTextEnv(&grid, VELKOR_ENV_MAIN);
  const double S = grid.GetScaleDim();
  grid.SetBasePoint(W - 40 * S, Ht);
  grid.SetColumnCount(3);
  grid.SetRowCount(1 + nLoad + nExtra);
  for (int r = 0; r < grid.GetRowCount(); ++r) grid.SetRowHeight(r, 4 * S);
  for (int c = 0; c < 3; ++c) grid.SetColumnWidth(c, 15 * S);
  grid.SetColumnWidth(0, 10 * S);

  grid.SetTextMatrix(0, 0, "구분", kCentred);
  grid.SetTextMatrix(0, 1, "Pu", kCentred);
  grid.SetTextMatrix(0, 2, "Mu", kCentred);
  for (int i = 0; i < nLoad; ++i) {
    const CDPoint p = pCol->m_arrPointLoad.GetAt(i);
    grid.SetTextMatrix(i + 1, 0, GetNumberMark(i + 1, 0), kCentred);
    grid.SetTextMatrix(i + 1, 1, NumberText(U.Ft(p.y)), kCentred);
    grid.SetTextMatrix(i + 1, 2, NumberText(U.Mt(p.x)), kCentred);
  }
  for (int j = 0; j < nExtra; ++j) {
    const int row = 1 + nLoad + j;
    grid.SetMergeCol(row, 1, 2, 1);
    grid.SetTextMatrix(row, 1, pCol->m_arrPMTableText.GetAt(j), kCentred);
  }
  grid.Draw(0, 1);
  SetEnv(&grid, VELKOR_ENV_MAIN);
  grid.DrawOutLine();
  *pDrawing << grid;
}
