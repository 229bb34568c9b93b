// CVectorArray: the owning list of space points.
#pragma once

#include "util/OwnPtrArray.h"
#include "util/Vector.h"

template <>
struct COwnPtrTraits<CVector> {
  static const int kDoubles = 3;
  static void ToDoubles(const CVector& v, double d[]) {
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
  }
  static void FromDoubles(const double d[], CVector& v) {
    v.x = d[0];
    v.y = d[1];
    v.z = d[2];
  }
};

class CVectorArray : public COwnPtrArray<CVector> {
 public:
  CVectorArray() = default;
  CVectorArray(const CVectorArray& src) = default;
  CVectorArray& operator=(const CVectorArray& src) = default;
  ~CVectorArray() override = default;
};
