// CFile: a disk file, and the interface that archives read and write through.
// CMemFile: a file held in memory.
#pragma once

#include <cstdio>
#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/afx/Exception.h"
#include "platform/afx/Object.h"

class CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeNoTruncate = 0x0100,
    modeCreate = 0x1000,
    typeText = 0x4000,
    typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens the file; throws CFileException when it cannot.
  CFile(const char* pszFileName, UINT nOpenFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE when the file cannot be opened.
  virtual BOOL Open(const char* pszFileName, UINT nOpenFlags);
  virtual void Close();

  // Reads up to nCount bytes; returns how many were read (0 at the end).
  virtual UINT Read(void* pBuf, UINT nCount);
  // Writes all nCount bytes or throws CFileException.
  virtual void Write(const void* pBuf, UINT nCount);
  virtual ULONGLONG Seek(long long lOff, UINT nFrom);
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void Flush();

  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  const CString& GetFilePath() const { return m_strFileName; }
  BOOL IsOpen() const { return m_pStream != nullptr; }

 protected:
  std::FILE* m_pStream = nullptr;
  CString m_strFileName;
};

class CMemFile : public CFile {
 public:
  CMemFile() = default;
  // A file that starts with a copy of the given bytes, positioned at 0.
  CMemFile(const void* pData, UINT nSize);
  ~CMemFile() override = default;

  BOOL Open(const char*, UINT) override { return FALSE; }
  void Close() override {}
  UINT Read(void* pBuf, UINT nCount) override;
  void Write(const void* pBuf, UINT nCount) override;
  ULONGLONG Seek(long long lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  ULONGLONG GetLength() const override { return m_data.size(); }
  void Flush() override {}

  const std::vector<BYTE>& GetBytes() const { return m_data; }

 private:
  std::vector<BYTE> m_data;
  size_t m_nPosition = 0;
};
