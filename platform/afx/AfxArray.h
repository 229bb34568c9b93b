// The class library's arrays of pointers, objects and strings.
//
// One implementation serves the three; indexes are the caller's duty as in
// the class library (GetAt and [] do not check them).
#pragma once

#include <utility>
#include <vector>

#include "platform/afx/Object.h"

template <class T>
class CAfxArray : public CObject {
 public:
  CAfxArray() = default;
  CAfxArray(const CAfxArray&) = default;
  CAfxArray& operator=(const CAfxArray&) = default;

  int GetSize() const { return static_cast<int>(m_data.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_data.empty(); }
  int GetGrowBy() const { return m_nGrowBy; }

  // New slots are value-initialised (null pointers, empty strings); a grow-by
  // of -1 keeps the current one.
  void SetSize(int nNewSize, int nGrowBy = -1) {
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    m_data.resize(nNewSize > 0 ? static_cast<size_t>(nNewSize) : 0);
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const T& GetAt(int i) const { return m_data[static_cast<size_t>(i)]; }
  void SetAt(int i, const T& v) { m_data[static_cast<size_t>(i)] = v; }
  T& ElementAt(int i) { return m_data[static_cast<size_t>(i)]; }
  const T& operator[](int i) const { return m_data[static_cast<size_t>(i)]; }
  T& operator[](int i) { return m_data[static_cast<size_t>(i)]; }
  const T* GetData() const { return m_data.data(); }
  T* GetData() { return m_data.data(); }

  void SetAtGrow(int i, const T& v) {
    if (i >= GetSize()) SetSize(i + 1);
    m_data[static_cast<size_t>(i)] = v;
  }
  int Add(const T& v) {
    m_data.push_back(v);
    return GetSize() - 1;
  }
  int Append(const CAfxArray& src) {
    const int first = GetSize();
    m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    return first;
  }
  void Copy(const CAfxArray& src) { m_data = src.m_data; }
  void InsertAt(int i, const T& v, int nCount = 1) {
    if (nCount <= 0) return;
    if (i > GetSize()) SetSize(i);
    m_data.insert(m_data.begin() + i, static_cast<size_t>(nCount), v);
  }
  void RemoveAt(int i, int nCount = 1) {
    if (nCount <= 0) return;
    m_data.erase(m_data.begin() + i, m_data.begin() + i + nCount);
  }

 protected:
  std::vector<T> m_data;
  int m_nGrowBy = 0;
};

class CString;
