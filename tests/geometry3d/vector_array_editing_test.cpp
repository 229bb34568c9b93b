/*
 * Exercises the CVectorArray calls that change an array in place, and the index walk round a
 * triangle strip's outline. Where order matters, points carry their index as x, so a coordinate
 * read back tells which point landed where. Pointers taken before a call tell whether objects were
 * moved or copied.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/geometry3d/geometry3d_test_util.h"
#include "util/VectorArray.h"

namespace {

TEST(CVectorArrayEditing, ReverseSwapsTheObjects) {
  CVectorArray a = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  const CVector* p0 = a.GetPtr(0);
  const CVector* p2 = a.GetPtr(2);
  a.Reverse();
  // Reverse exchanges the stored pointers, so an address held from before still leads to the same
  // point, now at index 4 instead of 0. The middle one of five stays put.
  EXPECT_EQ(a.GetPtr(4), p0);
  EXPECT_EQ(a.GetPtr(2), p2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.GetAt(i).x, 4 - i);
}

TEST(CVectorArrayEditing, MoveRotateAppendReturnTheArray) {
  CVectorArray a = Vectors({{1, 0, 0}});
  EXPECT_EQ(&a.Move(CVector(0, 0, 2)), &a);
  // CDPoint(0, 1) holds the cosine and sine of a quarter turn. After the move the point is (1, 0,
  // 2), and the turn about z takes it to (0, 1, 2).
  EXPECT_EQ(&a.Rotate(CVector(), CVector(0, 0, 1), CDPoint(0, 1)), &a);
  EXPECT_VECTOR_NEAR(a.GetAt(0), 0, 1, 2);
  const CVectorArray b = Vectors({{5, 5, 5}, {6, 6, 6}});
  EXPECT_EQ(&a.Append(b), &a);
  ASSERT_EQ(a.GetSize(), 3);
  EXPECT_NE(a.GetPtr(1), b.GetPtr(0));  // copies
  a.Append(a);                          // itself: doubled, not endless
  ASSERT_EQ(a.GetSize(), 6);
  EXPECT_VECTOR_NEAR(a.GetAt(5), 6, 6, 6);
}

TEST(CVectorArrayEditing, RemoveCollinearPoints) {
  CVectorArray a = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
  a.RemoveCollinearPoints();
  ASSERT_EQ(a.GetSize(), 4);
  EXPECT_VECTOR_NEAR(a.GetAt(1), 2, 0, 0);

  CVectorArray line = Vectors({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  line.RemoveCollinearPoints();
  // Removal stops at two points even though the whole array is one line. The first point is the
  // one that goes, so index 0 now holds (1, 1, 1).
  ASSERT_EQ(line.GetSize(), 2);
  EXPECT_VECTOR_NEAR(line.GetAt(0), 1, 1, 1);

  CVectorArray rep = Vectors({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  rep.RemoveCollinearPoints();
  // A repeated point counts as collinear with its neighbours, so one of the two (1, 0, 0) goes.
  ASSERT_EQ(rep.GetSize(), 3);

  CVectorArray same = Vectors({{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}});
  same.RemoveCollinearPoints();
  EXPECT_EQ(same.GetSize(), 2);
}

TEST(CVectorArrayEditing, MakeOutlineFromStrip) {
  CVectorArray a;
  for (int i = 0; i < 8; ++i) a.Add(CVector(i, 0, 0));  // a b c d e f g h
  a.MakeOutlineFromStrip();
  const double expected[8] = {0, 2, 4, 6, 7, 5, 3, 1};  // a c e g h f d b
  for (int i = 0; i < 8; ++i) EXPECT_EQ(a.GetAt(i).x, expected[i]) << i;
  CVectorArray three = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  three.MakeOutlineFromStrip();
  // Rail order would give 0, 2, 1 here. A triangle is its own outline already, so the middle point
  // stays.
  EXPECT_EQ(three.GetAt(1).x, 1);
}

// Feeds each returned index back in for n steps from 0. The result has n + 1 entries, and a closed
// round ends with 0 again.
std::vector<int> Walk(int n, BOOL bForward) {
  CVectorArray a;
  for (int i = 0; i < n; ++i) a.Add(CVector(i, 0, 0));
  std::vector<int> w = {0};
  for (int k = 0; k < n; ++k) w.push_back(a.GetStripOutlineNext(w.back(), bForward));
  return w;
}

TEST(CVectorArrayEditing, StripOutlineWalks) {
  EXPECT_EQ(Walk(6, TRUE), (std::vector<int>{0, 1, 3, 5, 4, 2, 0}));
  EXPECT_EQ(Walk(6, FALSE), (std::vector<int>{0, 2, 4, 5, 3, 1, 0}));
  EXPECT_EQ(Walk(2, TRUE), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Walk(2, FALSE), (std::vector<int>{0, 1, 0}));
  // An odd number closes at the last point of the even rail.
  EXPECT_EQ(Walk(5, TRUE), (std::vector<int>{0, 1, 3, 4, 2, 0}));
  EXPECT_EQ(Walk(5, FALSE), (std::vector<int>{0, 2, 4, 3, 1, 0}));
  EXPECT_EQ(Walk(3, TRUE), (std::vector<int>{0, 1, 2, 0}));
  // Every n: each index once, back to 0, never out of range.
  for (int n = 2; n <= 11; ++n) {
    for (BOOL f : {TRUE, FALSE}) {
      const std::vector<int> w = Walk(n, f);
      // The last entry is left out because it repeats the start; n distinct values within 0 to n -
      // 1 then mean that no index was skipped.
      const std::set<int> seen(w.begin(), w.end() - 1);
      EXPECT_EQ(static_cast<int>(seen.size()), n) << n;
      EXPECT_EQ(w.back(), 0) << n;
      EXPECT_GE(*seen.begin(), 0);
      EXPECT_LT(*seen.rbegin(), n);
    }
  }
  CVectorArray one = Vectors({{1, 1, 1}});
  EXPECT_EQ(one.GetStripOutlineNext(0, TRUE), 0);
}

}  // namespace
