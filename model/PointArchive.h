// A plane point in an archive: its two doubles x and y.
#pragma once

#include "platform/afx/Archive.h"
#include "util/DPoint.h"

CArchive& operator>>(CArchive& ar, CDPoint& pt);
