// CDrawSection: sketches of a member's cross-section in a drawing of the
// host, each operation in a child drawing of its own that it moves into the
// drawing given; none sets an environment, so the children draw with the
// settings they start with.
//
// Column sections are drawn in section coordinates in mm, the origin at the
// centre of the outline, x along m_dB and y along m_dH. Rectangular beam
// sections are drawn in mm from the lower-left corner: x across the width
// B, y up the height H, the tension face at y = 0. The block of check text
// lists the short verdict summary of a column or a rectangular beam, its
// failing lines in colour 1 (red), the others in colour 7.
#pragma once

#include "util/DPoint.h"

class CColumn;
class CConcBasic;
class CPlandor;

class CDrawSection {
 public:
  CDrawSection();
  CDrawSection(const CDrawSection&);
  CDrawSection& operator=(const CDrawSection&);
  virtual ~CDrawSection();

  // --- column ---------------------------------------------------------------
  // The outer outline and the void: straight edges, corner arcs (R > 0)
  // and chamfers (both legs > 0), from the column's outline points; for a
  // column whose record was refused, its reason line instead.
  void DrawColumnSection(CPlandor* pDrawing, CColumn* pCol);
  // The X and Y axes past the outline and, when its angle θ is not 0, the
  // neutral axis turned by θ with "θ=…".
  void DrawColumnAxis(CPlandor* pDrawing, CColumn* pCol);
  // A circle of radius 25 mm at every bar of layers 0 to 2, outer then
  // inner group, whatever the bar diameter.
  void DrawColumnRebar(CPlandor* pDrawing, CColumn* pCol);

  // --- rectangular beam -----------------------------------------------------
  void DrawRectBeamSection(CPlandor* pDrawing, CConcBasic* pBasic);
  // A circle of radius 25 mm for every bar: per layer the bars of both sets
  // share one row at set 1's distance, spread evenly across the width.
  void DrawRectBeamRebar(CPlandor* pDrawing, CConcBasic* pBasic);
  // The width below the section; on the left the chain of layer distances
  // from the tension face up, and the overall height on the second level.
  void DimRectBeam(CPlandor* pDrawing, CConcBasic* pBasic);
  // The tension bar area over the innermost tension layer and, for a
  // doubly reinforced beam, the compression bar area (cm² also in SI).
  void TextInfoRectBeam(CPlandor* pDrawing, CConcBasic* pBasic);
  // The lines of the tension and (double beam) compression bar centroids,
  // with their distances from the faces.
  void TextInfoRebarDistRectBeam(CPlandor* pDrawing, CConcBasic* pBasic);

  // --- check text -----------------------------------------------------------
  // The summary lines from pt (the block's upper-left point) down. The beam
  // overload runs a rectangular beam check of its own on the record (the
  // shrinkage-temperature ratio included) and leaves the record unchanged;
  // a column not yet calculated is calculated once, without its diagram.
  void TextInfoDesignCheck(CPlandor* pDrawing, CConcBasic* pBasic, CDPoint pt);
  void TextInfoDesignCheck(CPlandor* pDrawing, CColumn* pCol, CDPoint pt);
};
