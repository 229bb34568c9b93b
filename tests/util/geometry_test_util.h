// Point checks shared by the plane-geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "util/DPoint.h"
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
