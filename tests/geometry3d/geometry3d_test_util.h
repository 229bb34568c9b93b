// Point lists and checks shared by the space-geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tests/util/geometry_test_util.h"
#include "util/DPointArray.h"
#include "util/VectorArray.h"

inline CVectorArray Vectors(std::initializer_list<CVector> list) {
  CVectorArray a;
  for (const CVector& v : list) a.Add(v);
  return a;
}

inline bool IsFiniteVector(const CVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The unit square at z = 0, counter-clockwise seen from +z.
inline CVectorArray UnitSquare() { return Vectors({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); }
