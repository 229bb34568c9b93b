// CDPointArray: the owning list of plane points (bar positions, load points,
// interaction-diagram points, the user bar table as (diameter, area) pairs).
#pragma once

#include "util/DPoint.h"
#include "util/OwnPtrArray.h"

template <>
struct COwnPtrTraits<CDPoint> {
  static const int kDoubles = 2;
  static void ToDoubles(const CDPoint& p, double d[]) {
    d[0] = p.x;
    d[1] = p.y;
  }
  static void FromDoubles(const double d[], CDPoint& p) {
    p.x = d[0];
    p.y = d[1];
  }
};

class CDPointArray : public COwnPtrArray<CDPoint> {
 public:
  CDPointArray() = default;
  CDPointArray(const CDPointArray& src) = default;
  CDPointArray& operator=(const CDPointArray& src) = default;
  ~CDPointArray() override = default;
};
