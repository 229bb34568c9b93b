/*
 * Checks unit conversion between engineering labels and their SI counterparts, with gravity passed
 * as 10 so that the expected figures stay round. ConvertUnitValue looks up a pair of labels,
 * GetUnitNameSI gives the SI label for one, and ConvertFromBaseUnit scales a value by its label
 * and a mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/Units.h"

namespace {

// Where the pair of labels is not known, the value is expected back unchanged, so expected equals
// v.
struct ConvertCase {
  double v;
  const char* from;
  const char* to;
  double expected;
};

TEST(ConvertUnitValue, TenfoldGravityTable) {
  const ConvertCase cases[] = {
      {240, "kgf/cm²", "MPa", 24},
      {5, "tonf", "kN", 50},
      {50, "kN", "tonf", 5},
      {2, "cm²", "mm²", 200},
      {200, "mm²", "cm²", 2},
      {1, "kgf/cm²", "kN/m²", 100},
      {1, "kgf/cm³", "kN/m³", 10000},
      {3, "tonf.m", "kN.m", 30},
      {2, "tonf/m", "kN/m", 20},
      {7, "cm", "mm", 70},
      {70, "mm", "cm", 7},
      {3000, "kgf", "tonf", 3},
      {3, "tonf", "kgf", 3000},
      {2500, "mm", "m", 2.5},
      {2, "N/mm²", "kN/m²", 2000},
      {4, "N/mm", "kN/m", 4},
      {1, "kgf/mm²", "kgf/cm²", 100},
      {1, " kgf / cm² ", "MPa", 0.1},
      {7, "cm", "m", 7},            // no such pair
      {7, "kgf.cm", "N.m", 7},      // no such pair, though the SI name is N.m
      {7, "KGF", "N", 7},           // case counts
      {7, "tonf", "", 7},           // an empty label passes the value
      {7, "MPa", "N/mm²", 7},
      {7, "tonf", "tonf", 7},
  };
  for (const ConvertCase& c : cases) {
    // The comparison is exact, so a reordered multiplication or division that changes the last bit
    // can fail here. Example: 240 kgf/cm² is 2400 N on 100 mm², which is 24 MPa.
    EXPECT_EQ(ConvertUnitValue(c.v, c.from, c.to, 10.0), c.expected) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(ConvertUnitValue(90, "도", "rad", 10.0), 1.5707963267948966);
}

TEST(ConvertUnitValue, BackwardDividesByTheSameFactor) {
  // MPa back to kgf/cm² divides by the double nearest 0.1; it is not a
  // multiplication by 10.
  const double tenth = std::pow(10.0, -1);
  for (double v : {3.0, 2.4, 0.7, 35.1}) EXPECT_EQ(ConvertUnitValue(v, "MPa", "kgf/cm²", 10.0), v / tenth);
  EXPECT_NE(ConvertUnitValue(0.7, "MPa", "kgf/cm²", 10.0), 0.7 * 10);
}

// A second argument of 0 returns the label as given, known or not; 1 looks up the SI name, and a
// label without an entry gives an empty string. The third argument picks among the stress names.
TEST(GetUnitNameSI, NamesInSI) {
  EXPECT_EQ(GetUnitNameSI("cm", 0, 0), "cm");
  EXPECT_EQ(GetUnitNameSI("anything", 0, 0), "anything");
  EXPECT_EQ(GetUnitNameSI("cm", 1, 0), "mm");
  EXPECT_EQ(GetUnitNameSI("cm²", 1, 0), "mm²");
  EXPECT_EQ(GetUnitNameSI("tonf", 1, 0), "kN");
  EXPECT_EQ(GetUnitNameSI("tonf.m", 1, 0), "kN.m");
  EXPECT_EQ(GetUnitNameSI("kgf/cm²", 1, 0), "MPa");
  EXPECT_EQ(GetUnitNameSI("kgf/cm²", 1, 1), "N/mm²");
  EXPECT_EQ(GetUnitNameSI("kgf/cm²", 1, 2), "kN/m²");
  EXPECT_EQ(GetUnitNameSI("kgf/cm²", 1, 3), "");
  // Blanks are not ignored in this lookup, although ConvertUnitValue accepts the same label with
  // them.
  EXPECT_EQ(GetUnitNameSI("kgf / cm²", 1, 0), "");
  EXPECT_EQ(GetUnitNameSI("m", 1, 0), "");
  EXPECT_EQ(GetUnitNameSI("도", 1, 0), "rad");
  EXPECT_EQ(GetUnitNameSI("kgf.cm", 1, 0), "N.m");
}

// Mode 0 scales within the metric labels, so 250 becomes 0.25 for kgf.m; mode 1 applies the
// tenfold factor to kgf, and mode 2 leaves it alone.
TEST(ConvertFromBaseUnit, ModesZeroAndOne) {
  EXPECT_EQ(ConvertFromBaseUnit(250, "kgf.m", 0), 0.25);
  EXPECT_EQ(ConvertFromBaseUnit(1, "kgf", 1), 10);
  EXPECT_EQ(ConvertFromBaseUnit(1, "kgf", 2), 1);
  EXPECT_EQ(ConvertFromBaseUnit(5, "cm", 0), 0.5);
  EXPECT_EQ(ConvertFromBaseUnit(2, "MPa", 0), 2);
  EXPECT_EQ(ConvertFromBaseUnit(2, "MPa", 1), 20);
  EXPECT_EQ(ConvertFromBaseUnit(180, "도", 1), 180 * 0.017453292519943295);
  EXPECT_EQ(ConvertFromBaseUnit(3, "unknown", 0), 3);
}

}  // namespace
