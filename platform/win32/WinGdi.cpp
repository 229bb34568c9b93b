/*
 * Keeps logical fonts as plain LOGFONT copies in one mutex-guarded table, keyed by handle;
 * creation adds a copy, GetObject copies it out and deletion erases it.
 */
#include "platform/win32/WinGdi.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace {

// Handles are numbers never given out twice, so a deleted font's handle
// stays dead.
struct FontTable {
  std::mutex mutex;
  std::uintptr_t nLastHandle = 0;
  std::map<HGDIOBJ, LOGFONT> fonts;
};

// Allocated once and never freed, so calls made during process exit still find a live mutex.
FontTable& Table() {
  static FontTable* table = new FontTable;
  return *table;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* lpLogFont) {
  if (!lpLogFont) return nullptr;
  FontTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Counting starts at 1, so a null handle never names a font.
  HFONT hFont = reinterpret_cast<HFONT>(++t.nLastHandle);
  t.fonts[hFont] = *lpLogFont;
  return hFont;
}

BOOL DeleteObject(HGDIOBJ hObject) {
  FontTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  return t.fonts.erase(hObject) == 1;
}

int GetObject(HGDIOBJ hObject, int nCount, void* lpObject) {
  FontTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.fonts.find(hObject);
  if (it == t.fonts.end() || nCount != static_cast<int>(sizeof(LOGFONT)) || !lpObject) return 0;
  std::memcpy(lpObject, &it->second, sizeof(LOGFONT));
  return nCount;
}
