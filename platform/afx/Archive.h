// CArchive: the class library's binary archive over a CFile.
//
// Every value is written little-endian in Win32's size: BYTE 1, WORD 2,
// int, LONG (long), DWORD and float 4, double 8 bytes. A long that does not
// fit in 32 bits cannot be stored and throws.
//
// Strings take the class library's form: a one-byte length n below 255; else
// FF and a 16-bit n below FFFE; else FF, FFFF and a 32-bit n; then the n bytes
// without a terminator. Counts (WriteCount) take a 16-bit word below FFFF,
// else FFFF and a 32-bit word.
//
// Loading past the end of the data, a length or count longer than what is
// left, or the wrong direction of transfer throws CArchiveException; nothing
// is allocated from a length before it has been checked against the bytes
// that remain.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/Exception.h"
#include "platform/afx/File.h"

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* pFile, UINT nMode);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }

  void Write(const void* pBuf, UINT nCount);
  // Reads up to nCount bytes and returns how many were read.
  UINT Read(void* pBuf, UINT nCount);
  // Reads exactly nCount bytes or throws endOfFile.
  void ReadExact(void* pBuf, UINT nCount);

  // Bytes that remain to be read from the file.
  ULONGLONG BytesLeft() const;
  // Throws badIndex for a negative nCount, or unless nCount items of at
  // least nBytesEach bytes each remain to be read; pszWhat names the count
  // in the exception's text ("load-case count 9000: 2988000 bytes wanted,
  // 12 left").
  void RequireCount(long long nCount, ULONGLONG nBytesEach, const char* pszWhat) const;
  // Throws CArchiveException(cause) naming the archive's file and strDetail.
  [[noreturn]] void ThrowException(int cause, const CString& strDetail = CString()) const;

  void WriteCount(DWORD dwCount);
  DWORD ReadCount();

  void Flush();
  void Close();

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(int v);
  CArchive& operator<<(LONG v);
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(const char* psz) { return *this << CString(psz); }

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(LONG& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& s);

 private:
  void CheckStoring() const;
  void CheckLoading() const;
  void WriteLE(unsigned long long v, int nBytes);
  unsigned long long ReadLE(int nBytes);

  CFile* m_pFile;
  UINT m_nMode;
};
