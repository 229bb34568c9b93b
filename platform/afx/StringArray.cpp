#include "platform/afx/StringArray.h"

#include "platform/afx/Archive.h"

void CStringArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(GetSize()));
    for (const CString& s : m_data) ar << s;
    return;
  }
  const DWORD n = ar.ReadCount();
  ar.RequireCount(n, 1, "string count");  // every string takes at least its one-byte length
  // Read into a copy so that a damaged archive leaves no half-read list.
  std::vector<CString> loaded;
  for (DWORD i = 0; i < n; ++i) {
    CString s;
    ar >> s;
    loaded.push_back(std::move(s));
  }
  m_data.swap(loaded);
}
