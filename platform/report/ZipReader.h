// CZipReader: the entries of a zip archive (the container of an .xlsx
// workbook), read into memory. Stored and deflated entries are read;
// zip64 and encrypted entries are not. Every offset and size read from the
// archive is checked against it, and no entry is inflated beyond
// kMaxEntrySize, so a truncated or hostile file only fails to read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/afx/WinTypes.h"

class CZipReader {
 public:
  static constexpr size_t kMaxArchiveSize = size_t{256} << 20;
  static constexpr size_t kMaxEntrySize = size_t{64} << 20;

  // FALSE when the file cannot be read or holds no zip directory; the
  // reader is then empty.
  BOOL OpenFile(const char* pszPath);
  BOOL OpenBytes(std::string bytes);

  BOOL HasEntry(const std::string& strName) const { return m_entries.count(strName) != 0; }
  // The entry's bytes; FALSE when there is no such entry or it cannot be
  // read whole (with a matching checksum).
  BOOL ReadEntry(const std::string& strName, std::string* pData) const;
  std::vector<std::string> GetEntryNames() const;

 private:
  struct Entry {
    uint16_t nMethod = 0;
    uint16_t nFlags = 0;
    uint32_t nCrc = 0;
    uint32_t nCompressedSize = 0;
    uint32_t nSize = 0;
    uint32_t nLocalOffset = 0;
  };

  BOOL ReadDirectory();

  std::string m_data;
  std::map<std::string, Entry> m_entries;
};
