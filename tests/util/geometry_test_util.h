// Point checks shared by the plane-geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/Vector.h"

// Exact comparison: for values that the arithmetic gives without rounding.
#define EXPECT_POINT_EQ(p, ex, ey) \
  do {                             \
    const CDPoint pt_ = (p);       \
    EXPECT_EQ(pt_.x, (ex));        \
    EXPECT_EQ(pt_.y, (ey));        \
  } while (0)

// Within a few units in the last place.
#define EXPECT_POINT_NEAR(p, ex, ey) \
  do {                               \
    const CDPoint pt_ = (p);         \
    EXPECT_NEAR(pt_.x, (ex), 1e-12); \
    EXPECT_NEAR(pt_.y, (ey), 1e-12); \
  } while (0)

#define EXPECT_VECTOR_NEAR(v, ex, ey, ez) \
  do {                                    \
    const CVector vt_ = (v);              \
    EXPECT_NEAR(vt_.x, (ex), 1e-12);      \
    EXPECT_NEAR(vt_.y, (ey), 1e-12);      \
    EXPECT_NEAR(vt_.z, (ez), 1e-12);      \
  } while (0)

inline bool IsFinitePoint(const CDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline CDPointArray Points(std::initializer_list<CDPoint> list) {
  CDPointArray a;
  for (const CDPoint& p : list) a.Add(p);
  return a;
}

// The points of a, one by one, within a few units in the last place.
inline void ExpectPoints(const CDPointArray& a, std::initializer_list<CDPoint> expected) {
  ASSERT_EQ(a.GetSize(), static_cast<int>(expected.size()));
  int i = 0;
  for (const CDPoint& p : expected) {
    EXPECT_NEAR(a.GetAt(i).x, p.x, 1e-12) << "point " << i;
    EXPECT_NEAR(a.GetAt(i).y, p.y, 1e-12) << "point " << i;
    ++i;
  }
}
