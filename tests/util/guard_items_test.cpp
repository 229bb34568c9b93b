/*
 * Checks the lookup from index to name and back for two lists, type 0 being road and the others
 * tried railway. Each array position is the expected index, so reordering the strings changes what
 * is tested.
 */
#include <gtest/gtest.h>

#include "util/GuardItems.h"

namespace {

const char* const kRoad[] = {"차도",          "방호벽",      "중분대",   "중분대1/2", "보도",
                             "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초",  "다이크"};
const char* const kRailway[] = {"없음",     "연석",      "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상",
                                "자갈도상", "연석+보도", "통신구",         "통신구+보도",    "다이크"};

TEST(GuardItems, RoadAndRailwayLists) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(GetGuardItemName(i, 0), kRoad[i]) << i;
    EXPECT_EQ(GetGuardItemIndex(kRoad[i], 0), i) << i;
  }
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(GetGuardItemName(i, 1), kRailway[i]) << i;
    EXPECT_EQ(GetGuardItemName(i, 7), kRailway[i]) << i;  // every type but 0 is the railway list
    EXPECT_EQ(GetGuardItemIndex(kRailway[i], 1), i) << i;
  }
  // The upper bound depends on the type: 10 is past the road list but still valid for railway.
  EXPECT_EQ(GetGuardItemName(10, 0), "");
  EXPECT_EQ(GetGuardItemName(11, 1), "");
  EXPECT_EQ(GetGuardItemName(-1, 1), "");
}

TEST(GuardItems, IndexByExactName) {
  // The same name has a different index in each list, and -1 means no match, as with a trailing
  // space.
  EXPECT_EQ(GetGuardItemIndex("다이크", 0), 9);
  EXPECT_EQ(GetGuardItemIndex("다이크", 1), 10);
  EXPECT_EQ(GetGuardItemIndex("없음", 0), -1);
  EXPECT_EQ(GetGuardItemIndex("보도 ", 0), -1);
  EXPECT_EQ(GetGuardItemIndex("", 1), -1);
}

}  // namespace
