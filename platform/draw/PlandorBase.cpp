/*
 * Records drawing calls as entities in one list, each stamped by NewEntity with the settings in
 * force, so that later changes of a setting leave earlier entities as they are. Lines drawn with
 * the pen and dimension chains also carry a position from call to call: MoveTo and DimMoveTo set
 * it, and each segment moves it on. Child drawings hand over their entities through operator<<,
 * and RotateBy turns what has been collected so far.
 */
#include "platform/draw/PlandorBase.h"

#include <cmath>
#include <utility>

namespace {

CPlandorPoint Pt(double x, double y) {
  CPlandorPoint p;
  p.x = x;
  p.y = y;
  return p;
}

// Turns p counter-clockwise about (cx, cy) by the angle with cosine c and sine s: (2, 0) about (1,
// 0) with c = 0 and s = 1 becomes (1, 1).
CPlandorPoint Turned(const CPlandorPoint& p, double cx, double cy, double c, double s) {
  const double dx = p.x - cx;
  const double dy = p.y - cy;
  return Pt(cx + dx * c - dy * s, cy + dx * s + dy * c);
}

}  // namespace

CPlandorBase& CPlandorBase::operator<<(CPlandorBase& child) {
  // Moving a drawing into itself would grow the list while it is being walked and then empty it.
  if (&child == this) return *this;
  // Ends the pen chain, so that the next LineTo opens a new polyline behind the moved entities
  // instead of growing one in front of them.
  m_nPenChain = -1;
  m_arrEntity.reserve(m_arrEntity.size() + child.m_arrEntity.size());
  for (CPlandorEntity& e : child.m_arrEntity) m_arrEntity.push_back(std::move(e));
  child.RemoveAll();
  return *this;
}

void CPlandorBase::SetEnvironment(const CPlandorEnv& env) {
  m_env = env;
  m_nTextColor = PLANDOR_COLOR_BYENV;
  m_dTextAngle = 0;
  m_nTextAlign = PLANDOR_ALIGN_LEFT;
}

double CPlandorBase::SetScaleDim(double dScale) {
  const double dOld = m_dScaleDim;
  m_dScaleDim = dScale;
  return dOld;
}

void CPlandorBase::InheritSettings(const CPlandorBase& parent) {
  // The pen, the dimension chain's point and its direction are not copied; a child begins with its
  // own.
  m_env = parent.m_env;
  m_dScaleDim = parent.m_dScaleDim;
  m_dTextHeight = parent.m_dTextHeight;
  m_dTextAngle = parent.m_dTextAngle;
  m_nTextAlign = parent.m_nTextAlign;
  m_nTextColor = parent.m_nTextColor;
}

CPlandorEntity CPlandorBase::NewEntity(PlandorEntityType nType) const {
  CPlandorEntity e;
  e.nType = nType;
  e.nEnv = m_env.nCode;
  e.nEnvColor = m_env.nColor;
  e.bDashed = m_env.bDashed;
  e.dScale = m_dScaleDim;
  e.dHeight = GetTextHeight(TRUE);
  e.nColor = m_nTextColor;
  e.dAngle = m_dTextAngle;
  e.nAlign = m_nTextAlign;
  return e;
}

void CPlandorBase::AddEntity(CPlandorEntity&& e) { m_arrEntity.push_back(std::move(e)); }

void CPlandorBase::RemoveAll() {
  m_arrEntity.clear();
  m_nPenChain = -1;
}

void CPlandorBase::TextOut(double x, double y, const CString& strText) {
  CPlandorEntity e = NewEntity(PLANDOR_TEXT);
  e.pts.push_back(Pt(x, y));
  e.strText = strText;
  AddEntity(std::move(e));
}

void CPlandorBase::LineTo(double x1, double y1, double x2, double y2, long /*nWidth*/) {
  CPlandorEntity e = NewEntity(PLANDOR_LINE);
  e.pts.push_back(Pt(x1, y1));
  e.pts.push_back(Pt(x2, y2));
  AddEntity(std::move(e));
  m_ptPen = Pt(x2, y2);
}

void CPlandorBase::MoveTo(double x, double y) {
  m_ptPen = Pt(x, y);
  m_nPenChain = -1;
}

void CPlandorBase::LineTo(double x, double y, long /*nWidth*/) {
  // The polyline is made at the first LineTo, so a MoveTo alone leaves no entity. MoveTo (0, 0)
  // and LineTo (1, 0), (1, 1) give one polyline of three points. The chain is kept as an index
  // because a pointer would dangle when the list reallocates.
  if (m_nPenChain < 0) {
    CPlandorEntity e = NewEntity(PLANDOR_POLYLINE);
    e.pts.push_back(m_ptPen);
    AddEntity(std::move(e));
    m_nPenChain = static_cast<int>(m_arrEntity.size()) - 1;
  }
  m_arrEntity[static_cast<size_t>(m_nPenChain)].pts.push_back(Pt(x, y));
  m_ptPen = Pt(x, y);
}

void CPlandorBase::Circle(double x, double y, double r, int bFill, double /*dWidth*/) {
  CPlandorEntity e = NewEntity(PLANDOR_CIRCLE);
  e.pts.push_back(Pt(x, y));
  e.dRadius = r;
  e.bFill = bFill != 0;
  AddEntity(std::move(e));
}

void CPlandorBase::Arc(double cx, double cy, double r, double dStart, double dSweep) {
  CPlandorEntity e = NewEntity(PLANDOR_ARC);
  e.pts.push_back(Pt(cx, cy));
  e.dRadius = r;
  e.dStart = dStart;
  e.dSweep = dSweep;
  AddEntity(std::move(e));
}

void CPlandorBase::Rectangle(double x1, double y1, double x2, double y2) {
  CPlandorEntity e = NewEntity(PLANDOR_RECTANGLE);
  // All four corners are stored, in order around the edge, because after RotateBy two opposite
  // ones would no longer describe the rectangle.
  e.pts = {Pt(x1, y1), Pt(x2, y1), Pt(x2, y2), Pt(x1, y2)};
  AddEntity(std::move(e));
}

void CPlandorBase::RotateBy(double cx, double cy, double dCos, double dSin) {
  // Points turn by the cosine and sine, stored angles by degrees: cosine 0 and sine 1 add 90. The
  // pair must have length 1, or the points would also be scaled while the radii stay.
  const double dDegrees = std::atan2(dSin, dCos) * 57.29577951308232;
  for (CPlandorEntity& e : m_arrEntity) {
    for (CPlandorPoint& p : e.pts) p = Turned(p, cx, cy, dCos, dSin);
    e.dStart += dDegrees;
    e.dAngle += dDegrees;
    if (e.nType == PLANDOR_DIM) {
      CPlandorDim& d = e.dim;
      for (CPlandorPoint* p : {&d.ptFrom, &d.ptTo, &d.ptLineFrom, &d.ptLineTo, &d.ptText, &d.ptText2})
        *p = Turned(*p, cx, cy, dCos, dSin);
      d.dTextAngle += dDegrees;
    }
    // Only the base point turns; the table's rows and columns stay parallel to the axes.
    if (e.nType == PLANDOR_GRID) e.grid.ptBase = Turned(e.grid.ptBase, cx, cy, dCos, dSin);
  }
  m_ptPen = Turned(m_ptPen, cx, cy, dCos, dSin);
}

// Any string that does not compare equal to LEFT runs the chain along +x.
void CPlandorBase::SetDirection(const CString& strDirection) { m_bDimLeft = strDirection == "LEFT"; }

void CPlandorBase::DimMoveTo(double x, double y, long /*nLevel*/, const CString& /*strText*/, int /*nOption1*/,
                             int /*nOption2*/) {
  m_ptDim = Pt(x, y);
}

void CPlandorBase::DimLineTo(double dLen, long nLevel, const CString& strText, int /*nOption*/) {
  AddDimSegment(dLen, nLevel, strText, CString());
}

void CPlandorBase::DimLineToExtend(double dLen, long nLevel, const CString& strText, const CString& strText2,
                                   int /*nOption1*/, int /*nOption2*/, int /*nOption3*/) {
  AddDimSegment(dLen, nLevel, strText, strText2);
}

double CPlandorBase::GetDimLineOffset(long nLevel) const {
  // At scale 70 level 0 lies 560 units off the object and level 1 lies 980.
  return (kDimFirstLevel + kDimLevelGap * static_cast<double>(nLevel)) * m_dScaleDim;
}

// The dimension line runs parallel to the chain at the level's offset on
// the outer side. The label stands half a paper unit off the line: over it
// as read (above a horizontal line, left of a vertical one, whose text reads
// upwards), the second label as far off on the other side.
void CPlandorBase::AddDimSegment(double dLen, long nLevel, const CString& strText, const CString& strText2) {
  CPlandorEntity e = NewEntity(PLANDOR_DIM);
  // The label points are the middles of the texts, so the alignment in force is overridden.
  e.nAlign = PLANDOR_ALIGN_CENTER;
  CPlandorDim& d = e.dim;
  const double off = GetDimLineOffset(nLevel);
  const double gap = 0.5 * m_dScaleDim;
  const double th = GetTextHeight(TRUE);
  d.nLevel = nLevel;
  d.strText = strText;
  d.strText2 = strText2;
  d.ptFrom = m_ptDim;
  if (m_bDimLeft) {
    d.ptTo = Pt(m_ptDim.x, m_ptDim.y + dLen);
    const double xl = m_ptDim.x - off;
    const double ym = m_ptDim.y + 0.5 * dLen;
    d.ptLineFrom = Pt(xl, m_ptDim.y);
    d.ptLineTo = Pt(xl, d.ptTo.y);
    d.ptText = Pt(xl - gap, ym);
    d.ptText2 = Pt(xl + gap + th, ym);
    d.dTextAngle = 90.0;
  } else {
    d.ptTo = Pt(m_ptDim.x + dLen, m_ptDim.y);
    const double yl = m_ptDim.y - off;
    const double xm = m_ptDim.x + 0.5 * dLen;
    d.ptLineFrom = Pt(m_ptDim.x, yl);
    d.ptLineTo = Pt(d.ptTo.x, yl);
    d.ptText = Pt(xm, yl + gap);
    // A text rises from its baseline, so the second label is lowered by its own height as well.
    // From (0, 0), with length 1000, level 0, scale 70 and text height 140, the line lies at y
    // -560, the first label at -525 and the second at -735, its top 35 below the line.
    d.ptText2 = Pt(xm, yl - gap - th);
    d.dTextAngle = 0.0;
  }
  // The next segment starts where this one ends; this must follow the uses of the old point above.
  m_ptDim = d.ptTo;
  AddEntity(std::move(e));
}
