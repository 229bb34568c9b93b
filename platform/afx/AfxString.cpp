/*
 * Implements the byte string class on top of std::string, with text taken as code page 949, where
 * a character is one or two bytes. Lengths and indexes count bytes. The searching, case and most
 * trimming methods walk from the start in steps of CharLengthAt, because the second byte of a
 * Korean character can equal an ASCII letter and must not be matched or changed alone. Null
 * pointers to text are treated as empty strings, and out-of-range positions are mostly clamped
 * before std::string sees them.
 */
#include "platform/afx/AfxString.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/afx/StringTable.h"

namespace {

bool IsWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

CString::CString(const char* psz) : m_str(psz ? psz : "") {}

// The explicit length lets the text hold NUL bytes; a null pointer or a length of 0 or less gives
// an empty string.
CString::CString(const char* pch, int nLength)
    : m_str(pch && nLength > 0 ? std::string(pch, static_cast<size_t>(nLength)) : std::string()) {}

CString::CString(char ch, int nRepeat) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}

CString& CString::operator=(const char* psz) {
  m_str = psz ? psz : "";
  return *this;
}

CString& CString::operator=(char ch) {
  m_str.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const CString& s) {
  m_str += s.m_str;
  return *this;
}

CString& CString::operator+=(const char* psz) {
  if (psz) m_str += psz;
  return *this;
}

CString& CString::operator+=(char ch) {
  m_str += ch;
  return *this;
}

// Right only when i is the start of a character: from the middle of one, a second byte could
// itself pass for a lead byte. Callers therefore begin at 0 and advance by the result.
int CString::CharLengthAt(int i) const {
  const size_t n = m_str.size();
  const size_t k = static_cast<size_t>(i);
  // A lead byte that is last in the string or followed by NUL counts as one byte, so a walk never
  // steps past the end.
  if (k + 1 < n && IsCp949LeadByte(static_cast<unsigned char>(m_str[k])) && m_str[k + 1] != '\0') return 2;
  return 1;
}

int CString::Compare(const char* psz) const { return m_str.compare(psz ? psz : ""); }

// Lowers copies of both sides, so neither operand changes and only A to Z are folded.
int CString::CompareNoCase(const char* psz) const {
  CString a(*this), b(psz);
  a.MakeLower();
  b.MakeLower();
  return a.m_str.compare(b.m_str);
}

// A start beyond the end makes the count negative, which the two-argument form turns into an empty
// result.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst < 0 ? 0 : nFirst)); }

CString CString::Mid(int nFirst, int nCount) const {
  const int len = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  if (nFirst >= len) return CString();
  // Compares with the remaining length instead of adding nFirst and nCount, which could overflow
  // int. With 5 bytes, Mid(3, 10) takes 2.
  if (nCount > len - nFirst) nCount = len - nFirst;
  return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Left(int nCount) const {
  if (nCount < 0) nCount = 0;
  if (nCount > GetLength()) nCount = GetLength();
  return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const {
  if (nCount < 0) nCount = 0;
  // Without this limit the unsigned subtraction below would wrap round and substr would throw.
  if (nCount > GetLength()) nCount = GetLength();
  return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

void CString::MakeUpper() {
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    char& c = m_str[static_cast<size_t>(i)];
    // Changes single-byte letters only; altering the second byte of a pair would turn it into
    // another character.
    if (CharLengthAt(i) == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

void CString::MakeLower() {
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    char& c = m_str[static_cast<size_t>(i)];
    if (CharLengthAt(i) == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

void CString::TrimLeft() {
  // Can go byte by byte, since no white-space byte is a lead byte and the scan stops at the first
  // other byte.
  size_t k = 0;
  while (k < m_str.size() && IsWhite(static_cast<unsigned char>(m_str[k]))) ++k;
  m_str.erase(0, k);
}

void CString::TrimRight() {
  // Walk forward so that the end found is always a character boundary.
  int end = 0;
  // end stays 0 when every character is white space, which empties the string.
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    if (CharLengthAt(i) == 2 || !IsWhite(static_cast<unsigned char>(m_str[static_cast<size_t>(i)])))
      end = i + CharLengthAt(i);
  }
  m_str.resize(static_cast<size_t>(end));
}

void CString::TrimLeft(char chTarget) {
  int i = 0;
  while (i < GetLength() && CharLengthAt(i) == 1 && m_str[static_cast<size_t>(i)] == chTarget) ++i;
  m_str.erase(0, static_cast<size_t>(i));
}

void CString::TrimRight(char chTarget) {
  int end = 0;
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    if (CharLengthAt(i) == 2 || m_str[static_cast<size_t>(i)] != chTarget) end = i + CharLengthAt(i);
  }
  m_str.resize(static_cast<size_t>(end));
}

int CString::Find(char ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  // Starts at 0 even for a later nStart, since nStart may fall inside a two-byte character and
  // boundaries are known only from the front.
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    if (i >= nStart && CharLengthAt(i) == 1 && m_str[static_cast<size_t>(i)] == ch) return i;
  }
  return -1;
}

int CString::Find(const char* pszSub, int nStart) const {
  if (nStart < 0) nStart = 0;
  if (nStart > GetLength()) return -1;
  const size_t n = pszSub ? std::strlen(pszSub) : 0;
  // An empty or null pattern matches at once at nStart, even when that equals the length.
  if (n == 0) return nStart;
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    // Near the end compare sees fewer than n bytes and reports a difference, so no separate bounds
    // check is needed.
    if (i >= nStart && m_str.compare(static_cast<size_t>(i), n, pszSub, n) == 0) return i;
  }
  return -1;
}

// Walks forward and keeps the last hit, because character boundaries cannot be told reliably from
// the end.
int CString::ReverseFind(char ch) const {
  int found = -1;
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    if (CharLengthAt(i) == 1 && m_str[static_cast<size_t>(i)] == ch) found = i;
  }
  return found;
}

int CString::Remove(char ch) {
  std::string out;
  int removed = 0;
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    const int w = CharLengthAt(i);
    if (w == 1 && m_str[static_cast<size_t>(i)] == ch) {
      ++removed;
      continue;
    }
    out.append(m_str, static_cast<size_t>(i), static_cast<size_t>(w));
  }
  m_str.swap(out);
  return removed;
}

int CString::Replace(char chOld, char chNew) {
  int count = 0;
  for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
    if (CharLengthAt(i) == 1 && m_str[static_cast<size_t>(i)] == chOld) {
      m_str[static_cast<size_t>(i)] = chNew;
      ++count;
    }
  }
  return count;
}

// Builds the result apart from the source, so inserted text is never searched again: replacing
// "aa" by "a" in "aaaa" gives "aa" and returns 2.
int CString::Replace(const char* pszOld, const char* pszNew) {
  const size_t n = pszOld ? std::strlen(pszOld) : 0;
  if (n == 0) return 0;
  const char* repl = pszNew ? pszNew : "";
  std::string out;
  int count = 0;
  int i = 0;
  while (i < GetLength()) {
    if (m_str.compare(static_cast<size_t>(i), n, pszOld, n) == 0) {
      out += repl;
      i += static_cast<int>(n);
      ++count;
      continue;
    }
    const int w = CharLengthAt(i);
    out.append(m_str, static_cast<size_t>(i), static_cast<size_t>(w));
    i += w;
  }
  m_str.swap(out);
  return count;
}

int CString::Insert(int nIndex, char ch) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  m_str.insert(static_cast<size_t>(nIndex), 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, const char* psz) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  if (psz) m_str.insert(static_cast<size_t>(nIndex), psz);
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  // erase limits a count that runs past the end, but throws for a start beyond it, hence the test
  // of nIndex.
  if (nCount > 0 && nIndex < GetLength()) m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
  return GetLength();
}

void CString::Format(const char* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

// Formats into a local buffer first and assigns afterwards, so an argument pointing into this
// string's own text stays readable during formatting.
void CString::FormatV(const char* pszFormat, va_list args) {
  va_list copy;
  // The first vsnprintf uses up its argument list, so it gets a copy and args remains for a second
  // pass.
  va_copy(copy, args);
  char small[256];
  const int n = std::vsnprintf(small, sizeof small, pszFormat, copy);
  va_end(copy);
  if (n < 0) {
    m_str.clear();
    return;
  }
  // n leaves out the terminating NUL: 255 bytes still fit the small buffer, while 256 need the
  // heap buffer of 257.
  if (static_cast<size_t>(n) < sizeof small) {
    m_str.assign(small, static_cast<size_t>(n));
    return;
  }
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
  m_str.assign(buf.data(), static_cast<size_t>(n));
}

BOOL CString::LoadString(UINT nID) { return AfxLoadString(nID, *this); }

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(a + b.str()); }

// Comparisons go by byte value, not by any language's sort order, and those with a C string go
// through Compare, so a null pointer equals an empty string.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// Compare is called on the right operand, so the sign is reversed: a < b holds when b compares
// greater than a.
bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return b < a; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return !(b < a); }
bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }
