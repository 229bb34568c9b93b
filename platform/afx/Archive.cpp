/*
 * Turns numbers, counts and strings into little-endian bytes on a CFile and back. The stream
 * operators pass through WriteLE or ReadLE to Write or ReadExact, and the direction fixed at
 * construction is checked before the file is touched. The archive keeps no buffer of its own, so
 * its position is simply the file's. No type marks are written, so a loader must read the same
 * types in the order in which they were stored.
 */
#include "platform/afx/Archive.h"

#include <cstdint>
#include <cstring>
#include <string>

CArchive::CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}

CArchive::~CArchive() = default;

void CArchive::ThrowException(int cause, const CString& strDetail) const {
  throw CArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString(), strDetail);
}

void CArchive::CheckStoring() const {
  if (!IsStoring()) ThrowException(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const {
  if (!IsLoading()) ThrowException(CArchiveException::writeOnly);
}

void CArchive::Write(const void* pBuf, UINT nCount) {
  CheckStoring();
  m_pFile->Write(pBuf, nCount);
}

UINT CArchive::Read(void* pBuf, UINT nCount) {
  CheckLoading();
  return m_pFile->Read(pBuf, nCount);
}

void CArchive::ReadExact(void* pBuf, UINT nCount) {
  const UINT nRead = Read(pBuf, nCount);
  if (nRead == nCount) return;
  CString strDetail;
  strDetail.Format("%u bytes wanted, %u read", nCount, nRead);
  ThrowException(CArchiveException::endOfFile, strDetail);
}

ULONGLONG CArchive::BytesLeft() const {
  const ULONGLONG len = m_pFile->GetLength();
  const ULONGLONG pos = m_pFile->GetPosition();
  // A seek can leave the position beyond the end; the unsigned difference would then wrap to a
  // huge number, so that case counts as nothing left.
  return pos < len ? len - pos : 0;
}

void CArchive::RequireCount(long long nCount, ULONGLONG nBytesEach, const char* pszWhat) const {
  CString strDetail;
  // Tested while still signed, because -1 cast to ULONGLONG would become the largest possible
  // count.
  if (nCount < 0) {
    strDetail.Format("%s %lld", pszWhat, nCount);
    ThrowException(CArchiveException::badIndex, strDetail);
  }
  const ULONGLONG nBytes = static_cast<ULONGLONG>(nCount) * nBytesEach;
  const ULONGLONG nLeft = BytesLeft();
  if (nBytes <= nLeft) return;
  strDetail.Format("%s %lld: %llu bytes wanted, %llu left", pszWhat, nCount, static_cast<unsigned long long>(nBytes),
                   static_cast<unsigned long long>(nLeft));
  ThrowException(CArchiveException::badIndex, strDetail);
}

void CArchive::WriteLE(unsigned long long v, int nBytes) {
  BYTE b[8];
  // Shifting puts the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes gives 34
  // 12. nBytes must not exceed the 8 bytes of b.
  for (int i = 0; i < nBytes; ++i) b[i] = static_cast<BYTE>(v >> (8 * i));
  Write(b, static_cast<UINT>(nBytes));
}

unsigned long long CArchive::ReadLE(int nBytes) {
  BYTE b[8];
  ReadExact(b, static_cast<UINT>(nBytes));
  unsigned long long v = 0;
  // Starts from the last byte, the highest one: 34 12 gives 0x12, then 0x1234.
  for (int i = nBytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

void CArchive::WriteCount(DWORD dwCount) {
  // 65535 itself needs the long form, since FFFF is the mark that ReadCount looks for: 65534 gives
  // FE FF, 65535 gives FF FF FF FF 00 00.
  if (dwCount < 0xFFFF) {
    *this << static_cast<WORD>(dwCount);
  } else {
    *this << static_cast<WORD>(0xFFFF);
    *this << dwCount;
  }
}

DWORD CArchive::ReadCount() {
  WORD w;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD dw;
  *this >> dw;
  return dw;
}

void CArchive::Flush() { m_pFile->Flush(); }

// The CFile stays open; closing it is left to its owner.
void CArchive::Close() { Flush(); }

CArchive& CArchive::operator<<(BYTE v) {
  WriteLE(v, 1);
  return *this;
}
CArchive& CArchive::operator<<(WORD v) {
  WriteLE(v, 2);
  return *this;
}
CArchive& CArchive::operator<<(int v) {
  WriteLE(static_cast<std::uint32_t>(v), 4);
  return *this;
}
CArchive& CArchive::operator<<(LONG v) {
  // Matters where long has 64 bits: the cast below would silently drop the upper half.
  if (v < INT32_MIN || v > INT32_MAX) {
    CString strDetail;
    strDetail.Format("long %ld does not fit in 32 bits", static_cast<long>(v));
    ThrowException(CArchiveException::generic, strDetail);
  }
  WriteLE(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)), 4);
  return *this;
}
CArchive& CArchive::operator<<(DWORD v) {
  WriteLE(v, 4);
  return *this;
}
CArchive& CArchive::operator<<(float v) {
  std::uint32_t bits;
  // Copies the bit pattern; a cast would convert the value and lose the fraction.
  std::memcpy(&bits, &v, 4);
  WriteLE(bits, 4);
  return *this;
}
CArchive& CArchive::operator<<(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  WriteLE(bits, 8);
  return *this;
}

CArchive& CArchive::operator<<(const CString& s) {
  CheckStoring();
  const unsigned long long n = static_cast<unsigned long long>(s.GetLength());
  // Length 254 is the single byte FE, 255 becomes FF FF 00 and 300 becomes FF 2C 01.
  if (n < 0xFF) {
    *this << static_cast<BYTE>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
  }
  Write(s.GetString(), static_cast<UINT>(n));
  return *this;
}

CArchive& CArchive::operator>>(BYTE& v) {
  v = static_cast<BYTE>(ReadLE(1));
  return *this;
}
CArchive& CArchive::operator>>(WORD& v) {
  v = static_cast<WORD>(ReadLE(2));
  return *this;
}
CArchive& CArchive::operator>>(int& v) {
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLE(4)));
  return *this;
}
CArchive& CArchive::operator>>(LONG& v) {
  // The step through int32_t restores the sign: FF FF FF FF must load as -1, not as 4294967295,
  // where long has 64 bits.
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLE(4)));
  return *this;
}
CArchive& CArchive::operator>>(DWORD& v) {
  v = static_cast<DWORD>(ReadLE(4));
  return *this;
}
CArchive& CArchive::operator>>(float& v) {
  const std::uint32_t bits = static_cast<std::uint32_t>(ReadLE(4));
  std::memcpy(&v, &bits, 4);
  return *this;
}
CArchive& CArchive::operator>>(double& v) {
  const std::uint64_t bits = ReadLE(8);
  std::memcpy(&v, &bits, 8);
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  CheckLoading();
  BYTE b;
  *this >> b;
  DWORD n = b;
  if (b == 0xFF) {
    WORD w;
    *this >> w;
    n = w;
    if (w == 0xFFFF) *this >> n;
  }
  RequireCount(n, 1, "string length");
  std::string text(n, '\0');
  ReadExact(text.data(), n);
  // Assigned last, so a bad length or a short read throws with s unchanged.
  s = CString(text);
  return *this;
}
