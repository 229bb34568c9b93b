/*
 * Moves bytes between callers and either a stdio stream or a growing vector, behind one set of
 * virtual calls. CFile owns its stream from a successful Open until Close, and opening again
 * closes the earlier stream first. CMemFile replaces the transfer and position calls and uses no
 * stream. With no stream open, CFile reads nothing and reports position and length as 0, but
 * writing bytes throws.
 */
#include "platform/afx/File.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/afx/Exception.h"

CFile::CFile(const char* pszFileName, UINT nOpenFlags) {
  if (!Open(pszFileName, nOpenFlags)) {
    throw CFileException(CFileException::fileNotFound, pszFileName, std::strerror(errno));
  }
}

CFile::~CFile() { CFile::Close(); }

BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags) {
  Close();
  const bool write = (nOpenFlags & (modeWrite | modeReadWrite)) != 0;
  const bool create = (nOpenFlags & modeCreate) != 0;
  const bool keep = (nOpenFlags & modeNoTruncate) != 0;
  const char* mode = "rb";
  // "r+b" neither creates nor empties a file. modeCreate with modeWrite gives "wb", with
  // modeReadWrite "w+b"; adding modeNoTruncate selects "r+b" so that existing contents survive.
  if (write) mode = create && !keep ? ((nOpenFlags & modeReadWrite) ? "w+b" : "wb") : "r+b";
  m_pStream = std::fopen(pszFileName, mode);
  // "r+b" fails on a missing file, so modeCreate with modeNoTruncate needs this second attempt to
  // create it.
  if (!m_pStream && write && create && keep) m_pStream = std::fopen(pszFileName, "w+b");
  if (!m_pStream) return FALSE;
  m_strFileName = pszFileName;
  return TRUE;
}

void CFile::Close() {
  if (m_pStream) std::fclose(m_pStream);
  m_pStream = nullptr;
}

UINT CFile::Read(void* pBuf, UINT nCount) {
  if (!m_pStream || nCount == 0) return 0;
  return static_cast<UINT>(std::fread(pBuf, 1, nCount, m_pStream));
}

void CFile::Write(const void* pBuf, UINT nCount) {
  // Comes before the stream test, so an empty write succeeds even when nothing is open.
  if (nCount == 0) return;
  if (!m_pStream) throw CFileException(CFileException::diskFull, m_strFileName, "not open");
  if (std::fwrite(pBuf, 1, nCount, m_pStream) != nCount)
    throw CFileException(CFileException::diskFull, m_strFileName, std::strerror(errno));
}

ULONGLONG CFile::Seek(long long lOff, UINT nFrom) {
  if (!m_pStream) return 0;
  const int whence = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
  if (std::fseek(m_pStream, static_cast<long>(lOff), whence) != 0)
    throw CFileException(CFileException::badPath, m_strFileName, std::strerror(errno));
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  if (!m_pStream) return 0;
  const long pos = std::ftell(m_pStream);
  return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (!m_pStream) return 0;
  // Measuring moves the stream to its end; without the saved position the next read would find no
  // data.
  const long pos = std::ftell(m_pStream);
  std::fseek(m_pStream, 0, SEEK_END);
  const long len = std::ftell(m_pStream);
  std::fseek(m_pStream, pos, SEEK_SET);
  return len < 0 ? 0 : static_cast<ULONGLONG>(len);
}

void CFile::Flush() {
  if (m_pStream) std::fflush(m_pStream);
}

CMemFile::CMemFile(const void* pData, UINT nSize)
    : m_data(static_cast<const BYTE*>(pData), static_cast<const BYTE*>(pData) + nSize) {}

UINT CMemFile::Read(void* pBuf, UINT nCount) {
  // A position past the end yields 0 bytes instead of a wrapped difference.
  const size_t left = m_nPosition < m_data.size() ? m_data.size() - m_nPosition : 0;
  const size_t n = nCount < left ? nCount : left;
  if (n) std::memcpy(pBuf, m_data.data() + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* pBuf, UINT nCount) {
  if (nCount == 0) return;
  // Also fills any gap left by a seek: with 4 bytes held and position 6, writing 2 resizes to 8
  // and bytes 4 and 5 are zero.
  if (m_nPosition + nCount > m_data.size()) m_data.resize(m_nPosition + nCount);
  std::memcpy(m_data.data() + m_nPosition, pBuf, nCount);
  m_nPosition += nCount;
}

ULONGLONG CMemFile::Seek(long long lOff, UINT nFrom) {
  const long long base = nFrom == end ? static_cast<long long>(m_data.size())
                         : nFrom == current ? static_cast<long long>(m_nPosition)
                                            : 0;
  const long long pos = base + lOff;
  // Only a position before the start is refused; one past the end is kept, and the data grows at
  // the next Write.
  if (pos < 0) throw CFileException(CFileException::badPath, CString(), CString("position " + std::to_string(pos)));
  m_nPosition = static_cast<size_t>(pos);
  return m_nPosition;
}
