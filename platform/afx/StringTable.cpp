/*
 * Keeps a process-wide list of string tables, newest first, and finds a text by a linear search in
 * which the first match wins. One mutex guards registering, withdrawing and searching.
 */
#include "platform/afx/StringTable.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/afx/AfxString.h"

namespace {

// Refers to the caller's array without copying it, so the array must stay alive until it is
// withdrawn.
struct Table {
  const AFX_STRING_RESOURCE* pTable;
  int nCount;
};

std::mutex& TablesMutex() {
  static std::mutex m;
  return m;
}

std::vector<Table>& Tables() {
  // Built on first use, so a static initializer elsewhere can register a table.
  static std::vector<Table> tables;
  return tables;
}

}  // namespace

void AfxRegisterStringTable(const AFX_STRING_RESOURCE* pTable, int nCount) {
  if (!pTable || nCount <= 0) return;
  std::lock_guard<std::mutex> lock(TablesMutex());
  Tables().insert(Tables().begin(), Table{pTable, nCount});
}

void AfxUnregisterStringTable(const AFX_STRING_RESOURCE* pTable) {
  std::lock_guard<std::mutex> lock(TablesMutex());
  auto& tables = Tables();
  tables.erase(std::remove_if(tables.begin(), tables.end(), [&](const Table& t) { return t.pTable == pTable; }),
               tables.end());
}

BOOL AfxLoadString(UINT nID, CString& str) {
  std::lock_guard<std::mutex> lock(TablesMutex());
  for (const Table& t : Tables()) {
    for (int i = 0; i < t.nCount; ++i) {
      if (t.pTable[i].nID == nID) {
        // Assigned under the lock, so the table cannot be withdrawn midway.
        str = t.pTable[i].pszText;
        return TRUE;
      }
    }
  }
  str.Empty();
  return FALSE;
}
