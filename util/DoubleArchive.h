// The archive form of one double: two 32-bit words, the low-order word of
// the IEEE bit pattern first; the same 8 bytes as the double little-endian.
#pragma once

#include "platform/afx/Archive.h"

// Stores v or loads it, as the archive's mode says. A truncated archive
// throws CArchiveException and leaves v as it was.
void SerializeDouble(CArchive& ar, double& v);
