// The entities a drawing keeps: what was drawn, in drawing units (y up) and
// with the settings in force when it was drawn, so that a host or a test can
// read it back and the SVG writer can show it.
#pragma once

#include <numeric>
#include <vector>

#include "platform/afx/AfxString.h"

enum PlandorEntityType {
  PLANDOR_LINE,       // pts[0] to pts[1]
  PLANDOR_POLYLINE,   // pts in order: a pen chain (MoveTo, then LineTo to each next point)
  PLANDOR_ARC,        // centre pts[0], radius, start and sweep in degrees (counter-clockwise)
  PLANDOR_CIRCLE,     // centre pts[0], radius; filled when bFill
  PLANDOR_RECTANGLE,  // the four corners pts[0..3] in order
  PLANDOR_TEXT,       // at pts[0]
  PLANDOR_DIM,        // one dimension segment, see CPlandorDim
  PLANDOR_GRID,       // one table, see CPlandorGrid
};

// Horizontal alignment codes of texts: where the point lies on the
// baseline.
enum PlandorTextAlign {
  PLANDOR_ALIGN_LEFT = 0,
  PLANDOR_ALIGN_RIGHT = 2,
  PLANDOR_ALIGN_CENTER = 6,
};

// Colour indexes: 0 takes the colour of the environment; 1 red, 2 yellow,
// 3 green, 4 cyan, 5 blue, 6 magenta, 7 the foreground (black on paper),
// 8 and 9 greys. Any other index shows as the foreground.
enum PlandorColor {
  PLANDOR_COLOR_BYENV = 0,
  PLANDOR_COLOR_RED = 1,
  PLANDOR_COLOR_GREEN = 3,
  PLANDOR_COLOR_BLUE = 5,
  PLANDOR_COLOR_FOREGROUND = 7,
};

struct CPlandorPoint {
  double x = 0;
  double y = 0;
};

// One segment of a dimension chain: the measured points on the object, the
// ends of the dimension line drawn off them, the label over the line
// (strText, its upper side when read) and, for an extended segment, the
// label on the other side of the line (strText2).
struct CPlandorDim {
  CPlandorPoint ptFrom, ptTo;          // on the object
  CPlandorPoint ptLineFrom, ptLineTo;  // the dimension line
  CPlandorPoint ptText, ptText2;       // label points (centre of the baseline)
  double dTextAngle = 0;               // degrees
  long nLevel = 0;
  CString strText;
  CString strText2;
};

// One cell of a table; a merged cell keeps its text in its first column and
// the last column it covers in nMergeLast.
struct CPlandorGridCell {
  CString strText;
  long nFormat = 0;  // low two bits: 0 left, 1 centre, 2 right; 8: centred vertically
  int nMergeLast = -1;
  bool bCovered = false;  // inside another cell's merge
};

// A table drawn from its base point (upper left) to the right and downwards.
struct CPlandorGrid {
  CPlandorPoint ptBase;
  std::vector<double> arrColumnWidth;
  std::vector<double> arrRowHeight;
  std::vector<CPlandorGridCell> arrCell;  // row by row
  int nFirstRow = 0;                      // rows drawn from here on
  bool bInnerLines = true;                // the lines between the cells
  int GetColumnCount() const { return static_cast<int>(arrColumnWidth.size()); }
  int GetRowCount() const { return static_cast<int>(arrRowHeight.size()); }
  // The column widths and the row heights summed in order.
  double GetWidth() const { return std::accumulate(arrColumnWidth.begin(), arrColumnWidth.end(), 0.0); }
  double GetHeight() const { return std::accumulate(arrRowHeight.begin(), arrRowHeight.end(), 0.0); }
  const CPlandorGridCell& GetCell(int row, int col) const {
    return arrCell[static_cast<size_t>(row) * arrColumnWidth.size() + static_cast<size_t>(col)];
  }
};

struct CPlandorEntity {
  PlandorEntityType nType = PLANDOR_LINE;
  long nEnv = 0;       // environment code in force
  long nColor = 0;     // colour index of a text (0: the environment's)
  long nEnvColor = 7;  // the environment's colour index (lines, and texts of colour 0)
  bool bDashed = false;
  double dScale = 1.0;  // dimension scale in force
  std::vector<CPlandorPoint> pts;
  double dRadius = 0;
  double dStart = 0, dSweep = 0;  // degrees
  bool bFill = false;
  CString strText;
  double dHeight = 0;  // drawing units: the text height times the dimension scale
  double dAngle = 0;   // degrees, counter-clockwise
  long nAlign = PLANDOR_ALIGN_LEFT;
  CPlandorDim dim;
  CPlandorGrid grid;

  // The colour index shown: the text's own, else the environment's.
  long GetShownColor() const { return nType == PLANDOR_TEXT && nColor != 0 ? nColor : nEnvColor; }
};
