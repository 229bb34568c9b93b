// CDoubleArray: the owning list of doubles (the column check's neutral-axis
// depth of every interaction-diagram point).
#pragma once

#include "util/OwnPtrArray.h"

class CDoubleArray : public COwnPtrArray<double> {
 public:
  CDoubleArray() = default;
  CDoubleArray(const CDoubleArray& src) = default;
  CDoubleArray& operator=(const CDoubleArray& src) = default;
  ~CDoubleArray() override = default;
};
