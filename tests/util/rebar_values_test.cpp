/*
 * Checks the rebar tables and the sums built on them: area by diameter, diameter by list index,
 * the printed mark, and the centroid of bar groups. The index functions come in two numberings,
 * one starting at 10 mm and one at 13 mm, and an index from one must not be passed to the other.
 */
#include <gtest/gtest.h>

#include "util/RebarValues.h"

namespace {

TEST(GetRebarArea, NominalAreasByExactDiameter) {
  const struct {
    double dia, area;
  } cases[] = {
      {6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986},    {19, 2.865}, {22, 3.871},
      {25, 5.067}, {29, 6.424},  {32, 7.942}, {35, 9.566},    {38, 11.4},  {41, 13.4},
      {51, 20.07}, {8, 0},       {0, 0},      {22.000001, 0}, {-22, 0},    {50.999999, 0},
  };
  // Diameters match exactly, without tolerance: 22 gives 3.871, but 22.000001 gives 0, as does a
  // size outside the table.
  for (const auto& c : cases) EXPECT_EQ(GetRebarArea(c.dia), c.area) << c.dia;
  EXPECT_EQ(GetRebarAreaSum(22, 3), 3.871 * 3);
}

TEST(RebarLists, IndexesAndDiameters) {
  const double all[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(GetRebarDiaByIndex(i), all[i]);
    EXPECT_EQ(GetRebarIndexByDia(all[i]), i);
    if (i > 0) {
      // Leaving out 10 mm shifts every index down by one: 13 mm is 1 in the full list and 0 here.
      EXPECT_EQ(GetRebarDiaByIndexFrom13(i - 1), all[i]);
      EXPECT_EQ(GetRebarIndexByDiaFrom13(all[i]), i - 1);
    }
  }
  EXPECT_EQ(GetRebarDiaByIndex(9), -1);
  EXPECT_EQ(GetRebarDiaByIndex(-1), -1);
  EXPECT_EQ(GetRebarDiaByIndexFrom13(8), -1);
  EXPECT_EQ(GetRebarDiaByIndexFrom13(-1), -1);
  // 38 mm has an area but no place in the list, so a nonzero area does not imply a valid index.
  EXPECT_EQ(GetRebarIndexByDia(38), -1);
  EXPECT_EQ(GetRebarIndexByDia(22.5), -1);
  EXPECT_EQ(GetRebarIndexByDiaFrom13(10), -1);
}

TEST(GetRebarMark, LetterFromFy4000AndTwoPlaceDiameter) {
  const struct {
    int index;
    double fy;
    const char* expected;
  } cases[] = {
      {2, 3000, "D19"}, {2, 4000, "H19"}, {7, 3999.99, "D35"}, {7, 4000, "H35"},
      {0, 3000, "D13"}, {8, 3000, "D 0"}, {-1, 5000, "H 0"},
  };
  // The index counts from 13 mm, so 2 is 19 mm. An index outside the list prints as a blank-padded
  // 0, not as -1.
  for (const auto& c : cases) EXPECT_EQ(GetRebarMark(c.index, c.fy), c.expected) << c.index << " " << c.fy;
}

// Ten bar groups: two D22 at 50 and three D25 at 100 (positions in mm).
TEST(GetRebarCentroid, AreaWeightedPosition) {
  double pos[10] = {50, 100, 999};
  double dia[10] = {22, 25, 8};  // 8 mm has no area and does not count
  double count[10] = {2, 3, 4};
  const double area = 3.871 * 2 + 5.067 * 3;  // 22.943 cm²
  EXPECT_EQ(GetRebarAreaSum(nullptr, dia, count), area);
  EXPECT_NEAR(GetRebarCentroid(pos, dia, count), (387.1 + 1520.1) / 22.943, 1e-12);

  double one[10] = {2};
  EXPECT_DOUBLE_EQ(GetRebarCentroid(pos, dia, one), 50);
  const double none[10] = {};
  // With no bars the total area is 0, and the centroid must be 0 instead of the NaN from 0 / 0.
  EXPECT_EQ(GetRebarCentroid(pos, dia, none), 0);
  EXPECT_EQ(GetRebarAreaSum(pos, dia, none), 0);
}

}  // namespace
