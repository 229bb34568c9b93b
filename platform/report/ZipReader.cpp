/*
 * Loads a whole archive into memory and indexes it by name, so that later reads need no file
 * access. Opening goes from the file's bytes to the end record, found by scanning backwards, and
 * from there through the central directory into the entry map. Reading an entry follows its
 * recorded offset to the local header, then copies or inflates the data behind it and compares
 * size and checksum. A failed open leaves both the bytes and the map empty.
 */
#include "platform/report/ZipReader.h"

#include <zlib.h>

#include <fstream>
#include <utility>

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;

// Assembles a little-endian value: bytes 0x50 0x4B give 0x4B50. The unsigned casts keep bytes from
// 0x80 up from sign-extending. Bounds are the caller's duty.
uint16_t U16(const std::string& d, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8);
}

uint32_t U32(const std::string& d, size_t at) {
  return static_cast<uint32_t>(U16(d, at)) | static_cast<uint32_t>(U16(d, at + 2)) << 16;
}

// True when [at, at + n) lies inside the data.
bool Fits(const std::string& d, size_t at, size_t n) { return at <= d.size() && n <= d.size() - at; }

}  // namespace

BOOL CZipReader::OpenFile(const char* pszPath) {
  m_data.clear();
  m_entries.clear();
  std::ifstream in(pszPath ? pszPath : "", std::ios::binary);
  if (!in) return FALSE;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure, so the sign is tested before the cast, and the cap before the
  // buffer is allocated.
  if (size < 0 || static_cast<unsigned long long>(size) > kMaxArchiveSize) return FALSE;
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) return FALSE;
  return OpenBytes(std::move(bytes));
}

BOOL CZipReader::OpenBytes(std::string bytes) {
  m_data = std::move(bytes);
  m_entries.clear();
  if (ReadDirectory()) return TRUE;
  m_data.clear();
  m_entries.clear();
  return FALSE;
}

BOOL CZipReader::ReadDirectory() {
  const std::string& d = m_data;
  // The lower bound also keeps the subtraction below from wrapping.
  if (d.size() < kEndSize || d.size() > kMaxArchiveSize) return FALSE;
  // The end record sits at the end, before a comment of at most 65535 bytes.
  size_t end = d.size() - kEndSize;
  const size_t lowest = end > 0xFFFF ? end - 0xFFFF : 0;
  while (U32(d, end) != kEndSignature) {
    if (end == lowest) return FALSE;
    --end;
  }
  const size_t count = U16(d, end + 10);
  size_t at = U32(d, end + 16);
  if (!Fits(d, at, U32(d, end + 12))) return FALSE;
  for (size_t i = 0; i < count; ++i) {
    if (!Fits(d, at, kCentralSize) || U32(d, at) != kCentralSignature) return FALSE;
    Entry e;
    e.nFlags = U16(d, at + 8);
    e.nMethod = U16(d, at + 10);
    e.nCrc = U32(d, at + 16);
    e.nCompressedSize = U32(d, at + 20);
    e.nSize = U32(d, at + 24);
    e.nLocalOffset = U32(d, at + 42);
    const size_t nameLength = U16(d, at + 28);
    const size_t extraLength = U16(d, at + 30);
    const size_t commentLength = U16(d, at + 32);
    // The three lengths are 16-bit, so their sum cannot overflow before it is checked.
    if (!Fits(d, at + kCentralSize, nameLength + extraLength + commentLength)) return FALSE;
    // With duplicate names the later directory record replaces the earlier one.
    m_entries[d.substr(at + kCentralSize, nameLength)] = e;
    at += kCentralSize + nameLength + extraLength + commentLength;
  }
  return TRUE;
}

BOOL CZipReader::ReadEntry(const std::string& strName, std::string* pData) const {
  const auto it = m_entries.find(strName);
  if (it == m_entries.end() || !pData) return FALSE;
  const Entry& e = it->second;
  const std::string& d = m_data;
  if ((e.nFlags & 1) != 0 || e.nSize > kMaxEntrySize) return FALSE;  // encrypted, or too large
  if (!Fits(d, e.nLocalOffset, kLocalSize) || U32(d, e.nLocalOffset) != kLocalSignature) return FALSE;
  // The local header carries its own name and extra lengths, which may differ from the
  // directory's. With offset 0, a 10-byte name and no extra field, data starts at 40.
  const size_t start = size_t{e.nLocalOffset} + kLocalSize + U16(d, e.nLocalOffset + 26) + U16(d, e.nLocalOffset + 28);
  if (!Fits(d, start, e.nCompressedSize)) return FALSE;
  std::string out;
  if (e.nMethod == 0) {
    if (e.nCompressedSize != e.nSize) return FALSE;
    out = d.substr(start, e.nSize);
  } else if (e.nMethod == 8) {
    out.assign(e.nSize, '\0');
    z_stream z = {};
    // Negative window bits select raw deflate data, since zip entries have no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return FALSE;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data() + start));
    z.avail_in = e.nCompressedSize;
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = e.nSize;
    // One call suffices because all input and the full output buffer are supplied; data longer
    // than nSize runs out of room and never reaches Z_STREAM_END.
    const int rc = inflate(&z, Z_FINISH);
    const uLong produced = z.total_out;
    inflateEnd(&z);
    if (rc != Z_STREAM_END || produced != e.nSize) return FALSE;
  } else {
    return FALSE;
  }
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size()));
  // The caller's string is assigned after this last check, so a failed read leaves it unchanged.
  if (crc != e.nCrc) return FALSE;
  *pData = std::move(out);
  return TRUE;
}

std::vector<std::string> CZipReader::GetEntryNames() const {
  std::vector<std::string> names;
  for (const auto& entry : m_entries) names.push_back(entry.first);
  return names;
}
