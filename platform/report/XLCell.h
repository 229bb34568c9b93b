// The parts of a worksheet cell: its value, its format and the ranges that
// address cells. Rows and columns are zero-based.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/report/XLCodes.h"

// A rectangle of cells, both corners included, nRow1 <= nRow2 and
// nCol1 <= nCol2.
struct CXLRange {
  long nRow1 = 0;
  long nCol1 = 0;
  long nRow2 = 0;
  long nCol2 = 0;

  CXLRange() = default;
  // The corners in any order.
  CXLRange(long r1, long c1, long r2, long c2);

  BOOL Contains(long nRow, long nCol) const { return nRow >= nRow1 && nRow <= nRow2 && nCol >= nCol1 && nCol <= nCol2; }
  BOOL Overlaps(const CXLRange& r) const {
    return r.nRow1 <= nRow2 && nRow1 <= r.nRow2 && r.nCol1 <= nCol2 && nCol1 <= r.nCol2;
  }
  bool operator==(const CXLRange& r) const {
    return nRow1 == r.nRow1 && nCol1 == r.nCol1 && nRow2 == r.nRow2 && nCol2 == r.nCol2;
  }
};

enum XLEdge { XL_EDGE_LEFT = 0, XL_EDGE_TOP, XL_EDGE_RIGHT, XL_EDGE_BOTTOM, XL_EDGE_COUNT };

// One edge line of a cell.
struct CXLBorder {
  long nLineStyle = XL_LINE_NONE;  // XL_LINE_...
  long nWeight = 0;                // XL_WEIGHT_..., 0 with no line
  long nColorIndex = 0;            // palette index, 0 automatic (black)

  BOOL IsNone() const { return nLineStyle == XL_LINE_NONE; }
  bool operator==(const CXLBorder& b) const {
    return nLineStyle == b.nLineStyle && nWeight == b.nWeight && nColorIndex == b.nColorIndex;
  }
  bool operator!=(const CXLBorder& b) const { return !(*this == b); }
};

struct CXLCellFormat {
  long nFillColor = 0;  // palette index of the shading, 0 none
  CXLBorder border[XL_EDGE_COUNT];
  long nHoriAlign = XL_ALIGN_GENERAL;
  CString strNumberFormat;  // empty: the general format

  BOOL IsDefault() const;
  bool operator==(const CXLCellFormat& f) const;
};

struct CXLCell {
  enum Kind { kindEmpty, kindText, kindNumber };

  Kind nKind = kindEmpty;
  CString strText;       // code page 949, when kindText
  double dNumber = 0.0;  // when kindNumber
  CXLCellFormat format;

  BOOL IsText() const { return nKind == kindText; }
  BOOL IsNumber() const { return nKind == kindNumber; }
  BOOL IsEmpty() const { return nKind == kindEmpty; }
};
