/*
 * Checks arrays that own their elements through pointers: points, vectors and doubles. Adding and
 * assigning must make separate copies, and resizing and removing must keep the right elements. The
 * archive tests go through Store and Load and compare with bytes written out by hand, a four-byte
 * count followed by the elements' doubles, so the stored form itself is fixed. Loading must reuse
 * existing elements, and a load that fails must leave the array as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/DPointArray.h"
#include "util/DoubleArray.h"
#include "util/VectorArray.h"

namespace {

std::vector<BYTE> Bytes(std::initializer_list<int> list) {
  std::vector<BYTE> v;
  for (int b : list) v.push_back(static_cast<BYTE>(b));
  return v;
}

template <class A>
std::vector<BYTE> Store(A& arr) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  arr.Serialize(ar);
  // The bytes are copied while the archive is still open, so they must have reached the file by
  // the time Serialize returns.
  return file.GetBytes();
}

template <class A>
void Load(A& arr, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  arr.Serialize(ar);
}

// {(1, 2), (3, 4)} as the count and the four doubles, written out by hand.
const std::vector<BYTE> kTwoPoints = Bytes({0x02, 0x00, 0x00, 0x00,                          //
                                            0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0x40,  //
                                            0, 0, 0, 0, 0, 0, 0x08, 0x40, 0, 0, 0, 0, 0, 0, 0x10, 0x40});

TEST(COwnPtrArray, AddStoresSeparateCopies) {
  CDPointArray arr;
  CDPoint p(1, 2);
  EXPECT_EQ(arr.Add(p), 0);
  EXPECT_EQ(arr.Add(p), 1);
  EXPECT_EQ(arr.Add(p), 2);
  p.x = 99;
  EXPECT_EQ(arr.GetAt(0).x, 1);
  EXPECT_NE(arr.GetPtr(0), arr.GetPtr(1));
  arr.GetPtr(1)->y = 5;
  EXPECT_EQ(arr.GetAt(1).y, 5);
  // No call here sets the grow step; 16 is what the array brings itself.
  EXPECT_EQ(arr.GetGrowBy(), 16);
}

TEST(COwnPtrArray, SetSizeAssignmentAndRemoval) {
  CDPointArray arr;
  arr.SetSize(3, -1);
  ASSERT_EQ(arr.GetSize(), 3);
  EXPECT_EQ(arr.GetAt(2).x, 0);
  arr.GetPtr(0)->x = 7;
  arr.SetSize(1, -1);
  ASSERT_EQ(arr.GetSize(), 1);
  EXPECT_EQ(arr.GetAt(0).x, 7);

  // An assignment that emptied its target before copying would lose the element here.
  arr = arr;
  EXPECT_EQ(arr.GetSize(), 1);
  CDPointArray five;
  five.SetSize(5);
  CDPointArray two;
  two.Add(CDPoint(1, 1));
  two.Add(CDPoint(2, 2));
  // The target is longer than the source, so the assignment must also drop the three elements left
  // over.
  five = two;
  ASSERT_EQ(five.GetSize(), 2);
  EXPECT_EQ(five.GetAt(1).x, 2);
  EXPECT_NE(five.GetPtr(0), two.GetPtr(0));

  CVectorArray vecs;
  for (int i = 0; i < 4; ++i) vecs.Add(CVector(i, 0, 0));
  // Takes out two elements from index 1 on: of x = 0, 1, 2, 3 the first and the last remain.
  vecs.RemoveAt(1, 2);
  ASSERT_EQ(vecs.GetSize(), 2);
  EXPECT_EQ(vecs.GetAt(0).x, 0);
  EXPECT_EQ(vecs.GetAt(1).x, 3);

  const CDPointArray copy(two);
  ASSERT_EQ(copy.GetSize(), 2);
  EXPECT_NE(copy.GetPtr(0), two.GetPtr(0));
}

TEST(COwnPtrArray, ArchiveFormOfTwoPoints) {
  CDPointArray arr;
  arr.Add(CDPoint(1, 2));
  arr.Add(CDPoint(3, 4));
  EXPECT_EQ(Store(arr), kTwoPoints);

  CDPointArray back;
  Load(back, kTwoPoints);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back.GetAt(1).x, 3);
  EXPECT_EQ(back.GetAt(1).y, 4);
}

TEST(COwnPtrArray, LoadingReplacesTheContentInPlace) {
  CDPointArray arr;
  for (int i = 0; i < 3; ++i) arr.Add(CDPoint(9, 9));
  // The address is kept to show that loading writes into the element already there: a pointer
  // taken before the load still points to the first element, while the two surplus ones go.
  CDPoint* first = arr.GetPtr(0);
  Load(arr, Bytes({0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0x40}));
  ASSERT_EQ(arr.GetSize(), 1);
  EXPECT_EQ(arr.GetPtr(0), first);
  EXPECT_EQ(arr.GetAt(0).x, 1);
  EXPECT_EQ(arr.GetAt(0).y, 2);
  Load(arr, Bytes({0, 0, 0, 0}));
  EXPECT_EQ(arr.GetSize(), 0);
}

TEST(COwnPtrArray, VectorAndDoubleForms) {
  CVectorArray vecs;
  vecs.Add(CVector(1, 2, 3));
  const auto bytes = Store(vecs);
  // The count takes 4 bytes and the three doubles of one vector 8 each.
  ASSERT_EQ(bytes.size(), 4u + 24u);
  CVectorArray back;
  Load(back, bytes);
  EXPECT_EQ(back.GetAt(0).z, 3);

  CDoubleArray depths;
  depths.Add(2.0);
  EXPECT_EQ(Store(depths), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x40}));
}

TEST(COwnPtrArray, DamagedArchivesThrowAndKeepTheArray) {
  // The count 7FFFFFFF with four bytes behind it must end in CArchiveException, not in an attempt
  // to make that many elements. In the last case the first point is complete and only the final
  // byte of the second is absent, so nothing may be written to the array until all the data has
  // been read.
  const std::vector<std::vector<BYTE>> damaged = {
      Bytes({}),                                       // no count
      Bytes({0x02, 0x00}),                             // count cut
      Bytes({0xFF, 0xFF, 0xFF, 0xFF}),                 // negative count
      Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}),     // impossible count
      std::vector<BYTE>(kTwoPoints.begin(), kTwoPoints.end() - 1),  // last double cut
  };
  for (const auto& bytes : damaged) {
    CDPointArray arr;
    arr.Add(CDPoint(5, 6));
    EXPECT_THROW(Load(arr, bytes), CArchiveException);
    // Stops before GetAt(0) if the failed load has emptied the array.
    ASSERT_EQ(arr.GetSize(), 1);
    EXPECT_EQ(arr.GetAt(0).x, 5);
  }
}

}  // namespace
