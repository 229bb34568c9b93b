/*
 * Reads a point from an archive, x before y.
 */
#include "model/PointArchive.h"

CArchive& operator>>(CArchive& ar, CDPoint& pt) { return ar >> pt.x >> pt.y; }
