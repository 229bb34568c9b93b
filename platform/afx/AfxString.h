// CString: a byte string of code-page-949 text.
//
// Lengths and indexes count bytes. The searching, trimming and replacing
// members step over double-byte characters, so a trail byte that happens to
// equal an ASCII letter never matches a single-byte character.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/afx/WinTypes.h"

#if defined(__GNUC__)
#define AFX_PRINTF_MEMBER(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define AFX_PRINTF_MEMBER(fmt, args)
#endif

class CString {
 public:
  CString() = default;
  CString(const CString& s) = default;
  CString(CString&& s) noexcept = default;
  CString(const char* psz);  // NOLINT: implicit, as the class library's
  CString(const char* pch, int nLength);
  CString(char ch, int nRepeat = 1);
  explicit CString(const std::string& s) : m_str(s) {}

  CString& operator=(const CString& s) = default;
  CString& operator=(CString&& s) noexcept = default;
  CString& operator=(const char* psz);
  CString& operator=(char ch);

  operator const char*() const { return m_str.c_str(); }  // NOLINT
  const char* GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  char GetAt(int i) const { return m_str[static_cast<size_t>(i)]; }
  char operator[](int i) const { return GetAt(i); }
  void SetAt(int i, char ch) { m_str[static_cast<size_t>(i)] = ch; }

  CString& operator+=(const CString& s);
  CString& operator+=(const char* psz);
  CString& operator+=(char ch);

  // Byte-wise comparison: <0, 0, >0.
  int Compare(const char* psz) const;
  int CompareNoCase(const char* psz) const;

  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;

  void MakeUpper();
  void MakeLower();

  // White space: blank, tab, line feed, vertical tab, form feed, carriage return.
  void TrimLeft();
  void TrimRight();
  void TrimLeft(char chTarget);
  void TrimRight(char chTarget);

  // Byte index of the first match at or after nStart, or -1.
  int Find(char ch) const { return Find(ch, 0); }
  int Find(char ch, int nStart) const;
  int Find(const char* pszSub) const { return Find(pszSub, 0); }
  int Find(const char* pszSub, int nStart) const;
  int ReverseFind(char ch) const;

  int Remove(char ch);
  int Replace(char chOld, char chNew);
  int Replace(const char* pszOld, const char* pszNew);
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, const char* psz);
  int Delete(int nIndex, int nCount = 1);

  void Format(const char* pszFormat, ...) AFX_PRINTF_MEMBER(2, 3);
  void FormatV(const char* pszFormat, va_list args);

  // Loads string resource nID from the registered string tables; FALSE (and
  // the text left empty) when no table holds it.
  BOOL LoadString(UINT nID);

  // Length in bytes of the character that starts at byte i (1 or 2).
  int CharLengthAt(int i) const;

 private:
  std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);

// TRUE for a byte that opens a double-byte character of code page 949.
inline BOOL IsCp949LeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
