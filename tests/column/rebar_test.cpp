#include <gtest/gtest.h>

#include <cmath>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

const double kPi = 3.141592653589793;

void ExpectPoints(const CDPointArray& arr, const CDPoint* expected, int n, const char* name) {
  ASSERT_EQ(arr.GetSize(), n) << name;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(arr.GetAt(i).x, expected[i].x, 1e-9) << name << " bar " << i;
    EXPECT_NEAR(arr.GetAt(i).y, expected[i].y, 1e-9) << name << " bar " << i;
  }
}

TEST(CColumnRebar, RectangleEdgesThenSidesWithoutRepeatingCorners) {
  CConcBasic r;
  column_sections::MakeRectangle(r);  // 400 × 600, cover 50, 3 and 4 bars
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  CDPointArray arr;
  arr.Add(CDPoint(1, 1));  // old contents go
  col.GetPointArrayRebar(arr, 0, TRUE, FALSE);
  const double y1 = -250 + 500.0 / 3, y2 = -250 + 1000.0 / 3;
  const CDPoint expected[] = {{-150, 250}, {-150, -250}, {0, 250},  {0, -250},  {150, 250},
                              {150, -250}, {-150, y1},   {150, y1}, {-150, y2}, {150, y2}};
  ExpectPoints(arr, expected, 10, "rectangle");
  EXPECT_NEAR(col.GetAreaRebarUsed(TRUE, -1), 10 * 3.871, 1e-12);
  EXPECT_EQ(col.GetAreaRebarUsed(TRUE, 1), 0);

  // Turned with the section: each bar keeps its distance from the centre.
  col.GetPointArrayRebar(arr, 0, TRUE, TRUE);
  EXPECT_NEAR(arr.GetAt(0).GetLength(), std::sqrt(150.0 * 150 + 250 * 250), 1e-9);
  EXPECT_NEAR(arr.GetAt(0).y, 150 * 0.6 + 250 * 0.8, 1e-9);
}

TEST(CColumnRebar, ArcsCirclesAndLoneBars) {
  CConcBasic r;
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_dR = 300;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 60;
  r.m_dEaOuterArc[0] = 8;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  CDPointArray arr;
  col.GetPointArrayRebar(arr, 0, TRUE, TRUE);  // a circle is never turned
  ASSERT_EQ(arr.GetSize(), 8);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(arr.GetAt(k - 1).x, 240 * std::cos(k * kPi / 4), 1e-9);
    EXPECT_NEAR(arr.GetAt(k - 1).y, 240 * std::sin(k * kPi / 4), 1e-9);
  }

  // One bar in the middle of each quarter arc of radius 100 - 50 about the
  // corner centres (±100, ±200).
  CConcBasic q;
  q.m_nTypeMember = MEMBER_COLUMN_ROUND;
  q.m_dB = 200;
  q.m_dH = 400;
  q.m_dR = 100;
  q.m_dDiaT1[0] = 22;
  q.m_dDistT1[0] = 50;
  q.m_dEaOuterArc[0] = 1;
  CColumn round(&q, TRUE, 0, -1);
  round.CalculateAll(FALSE);
  round.GetPointArrayRebar(arr, 0, TRUE, FALSE);
  const double e = 50 / std::sqrt(2.0);
  const CDPoint arcs[] = {{-100 - e, 200 + e}, {100 + e, 200 + e}, {-100 - e, -200 - e}, {100 + e, -200 - e}};
  ExpectPoints(arr, arcs, 4, "rounded corners");

  // A lone bar on a straight edge sits at its middle (no spacing to divide).
  q.m_dEaOuterArc[0] = 0;
  q.m_dEaT1[0] = 1;
  q.m_dEaOuterSide[0] = 1;
  round.GetPointArrayRebar(arr, 0, TRUE, FALSE);
  const CDPoint lone[] = {{0, 250}, {0, -250}, {-150, 0}, {150, 0}};
  ExpectPoints(arr, lone, 4, "lone bars");

  // The same on a rectangle: the corner bars of the B edges stand alone.
  CConcBasic s;
  column_sections::MakeRectangle(s);
  s.m_dEaT1[0] = 1;
  s.m_dEaOuterSide[0] = 1;
  CColumn rect(&s, TRUE, 0, -1);
  rect.CalculateAll(TRUE);
  rect.GetPointArrayRebar(arr, 0, TRUE, FALSE);
  const CDPoint mid[] = {{0, 250}, {0, -250}};
  ExpectPoints(arr, mid, 2, "lone bar of a rectangle edge");
  EXPECT_TRUE(std::isfinite(rect.m_dPn) && std::isfinite(rect.m_dMn));
}

// Hollow circle: outer ring D25 × 16 at cover 60 in R 600, inner ring D19 × 12
// at cover 50 outside a void of R 400. The wall is 200 thick, so the inner
// bars lie 200 - 50 = 150 from the outer face.
void MakeRing(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_dR = 600;
  r.m_dHollowR = 400;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 60;
  r.m_dEaOuterArc[0] = 16;
  r.m_dDiaC1[0] = 19;
  r.m_dDistC1[0] = 50;
  r.m_dEaInnerArc[0] = 12;
  r.m_dPu = 300;
  r.m_dMux = 50;
}

TEST(CColumnRebar, TensionSteelDepthByRingLengthOrByArea) {
  const double Ao = 16 * 5.067, Ai = 12 * 2.865;
  const double Lo = 2 * kPi * (600 - 60) * 0.1, Li = 2 * kPi * (400 + 50) * 0.1;  // cm
  struct Case {
    long nType;
    BOOL bInner;
    double expected;
  } cases[] = {
      {0, TRUE, (Ao / Lo * 60 + Ai / Li * 150) / (Ao / Lo + Ai / Li)},
      {1, TRUE, (Ao * 60 + Ai * 150) / (Ao + Ai)},
      {1, FALSE, 60},
      {2, TRUE, 0},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    MakeRing(r);
    r.m_nTypeRebarCentroid = k.nType;
    CColumn col(&r, k.bInner, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_NEAR(col.GetDistRebarTension(), k.expected, 1e-9) << k.nType << " " << k.bInner;
  }
}

TEST(CColumnRebar, TensionDepthWhereALengthOrTheBarsAreMissing) {
  // A second layer of bars on the face (cover 0) would stick half out of
  // the concrete: the record is refused and has no steel depth.
  CConcBasic r;
  MakeRing(r);
  r.m_dDiaT1[1] = 25;
  r.m_dEaOuterArc[1] = 8;
  r.m_nTypeRebarCentroid = 0;
  CColumn col(&r, FALSE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_FALSE(col.GetRecordCheck().IsAccepted());
  EXPECT_EQ(col.GetDistRebarTension(), 0);

  // A rounded outline (R 100, 400 × 400 straight) around a square void of
  // 200 without radius: the wall is (600 - 200)/2 = 200 thick.
  CConcBasic q;
  q.m_nTypeMember = MEMBER_COLUMN_ROUND;
  q.m_dB = 400;
  q.m_dH = 400;
  q.m_dR = 100;
  q.m_dHollowB = 200;
  q.m_dHollowH = 200;
  q.m_dDiaC1[0] = 22;
  q.m_dDistC1[0] = 50;
  q.m_dEaC1[0] = 3;
  q.m_dEaInnerSide[0] = 3;
  q.m_nTypeRebarCentroid = 1;
  CColumn hollow(&q, TRUE, 0, -1);
  hollow.CalculateAll(FALSE);
  EXPECT_NEAR(hollow.GetDistRebarTension(), 200 - 50, 1e-9);

  // No bars at all: the steel depth is the full section, not 0/0.
  CConcBasic n;
  n.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  n.m_dR = 300;
  CColumn none(&n, TRUE, 0, -1);
  none.CalculateAll(TRUE);
  EXPECT_EQ(none.GetDistRebarTension(), 0);
  EXPECT_EQ(none.GetAreaRebarUsed(TRUE, -1), 0);
}

}  // namespace
