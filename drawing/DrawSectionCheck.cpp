// CDrawSection: the block of check text.
#include "beam/RectBeam.h"
#include "column/Column.h"
#include "drawing/DrawSection.h"
#include "platform/afx/StringArray.h"
#include "platform/draw/Plandor.h"

namespace {

// The lines from pt down: each one text height below the last, a line with
// text 0.3 of a height more; a line holding "N.G" in colour 1, every other
// in colour 7.
void DrawCheckLines(CPlandor* pDrawing, const CStringArray& arr, CDPoint pt) {
  CPlandor child(pDrawing);
  child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
  const double th = child.GetTextHeight(1);
  double y = pt.y;
  for (int i = 0; i < arr.GetSize(); ++i) {
    const CString& line = arr.GetAt(i);
    y -= th;
    child.SetTextColor(line.Find("N.G") >= 0 ? PLANDOR_COLOR_RED : PLANDOR_COLOR_FOREGROUND);
    child.TextOut(pt.x, y, line);
    if (!line.IsEmpty()) y -= 0.3 * th;
  }
  *pDrawing << child;
}

}  // namespace

void CDrawSection::TextInfoDesignCheck(CPlandor* pDrawing, CConcBasic* pBasic, CDPoint pt) {
  CStringArray arr;
  const CRectBeam beam(pBasic, 1);  // a copy of the record, checked in construction
  beam.MakeCheckOutput(&arr);
  DrawCheckLines(pDrawing, arr, pt);
}

void CDrawSection::TextInfoDesignCheck(CPlandor* pDrawing, CColumn* pCol, CDPoint pt) {
  if (!pCol->m_bCalculated) pCol->CalculateAll(FALSE);
  CStringArray arr;
  pCol->MakeCheckOutput(&arr);
  DrawCheckLines(pDrawing, arr, pt);
}
