/*
 * Translates between item names and indexes over two fixed lists. ListOf picks the list for both
 * directions, so an index has a meaning only together with its nType.
 */
#include "util/GuardItems.h"

#include <iterator>

namespace {

// The position is the index handed out, so inserting or reordering entries shifts indexes. The
// same name can differ between lists: the last one is 9 here and 10 below.
const char* const kRoadItems[] = {
    "차도", "방호벽", "중분대", "중분대1/2", "보도", "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초", "다이크",
};

const char* const kRailwayItems[] = {
    "없음",     "연석",      "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상",
    "자갈도상", "연석+보도", "통신구",         "통신구+보도",    "다이크",
};

struct ItemList {
  const char* const* names;
  int nCount;
};

ItemList ListOf(int nType) {
  if (nType == 0) return {kRoadItems, static_cast<int>(std::size(kRoadItems))};
  return {kRailwayItems, static_cast<int>(std::size(kRailwayItems))};
}

}  // namespace

CString GetGuardItemName(int nIndex, int nType) {
  const ItemList list = ListOf(nType);
  if (nIndex < 0 || nIndex >= list.nCount) return CString();
  return list.names[nIndex];
}

int GetGuardItemIndex(CString strName, int nType) {
  const ItemList list = ListOf(nType);
  for (int i = 0; i < list.nCount; ++i) {
    if (strName == list.names[i]) return i;
  }
  return -1;
}
