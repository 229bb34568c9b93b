/*
 * Puts the corners of a range in order and compares cell formats field by field, borders included.
 */
#include "platform/report/XLCell.h"

CXLRange::CXLRange(long r1, long c1, long r2, long c2)
    : nRow1(r1 < r2 ? r1 : r2), nCol1(c1 < c2 ? c1 : c2), nRow2(r1 < r2 ? r2 : r1), nCol2(c1 < c2 ? c2 : c1) {}

BOOL CXLCellFormat::IsDefault() const { return *this == CXLCellFormat(); }

// IsDefault rests on this comparison, so a new field belongs here too.
bool CXLCellFormat::operator==(const CXLCellFormat& f) const {
  for (int e = 0; e < XL_EDGE_COUNT; ++e)
    if (border[e] != f.border[e]) return false;
  return nFillColor == f.nFillColor && nHoriAlign == f.nHoriAlign && strNumberFormat == f.strNumberFormat;
}
