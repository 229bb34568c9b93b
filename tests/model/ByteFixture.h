// Hand-written archive bytes for the record tests, and the store and load
// round of a record through a memory file.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/afx/Archive.h"
#include "platform/afx/File.h"

// Appends values in the archive's little-endian Win32 form.
class ByteWriter {
 public:
  ByteWriter& Byte(int v) {
    m_bytes.push_back(static_cast<BYTE>(v));
    return *this;
  }
  ByteWriter& Word(int v) { return LE(static_cast<std::uint32_t>(v), 2); }
  ByteWriter& Long(std::int32_t v) { return LE(static_cast<std::uint32_t>(v), 4); }
  ByteWriter& Longs(std::initializer_list<std::int32_t> vs) {
    for (std::int32_t v : vs) Long(v);
    return *this;
  }
  ByteWriter& Double(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return LE(bits, 8);
  }
  // n doubles first, first + 1, ...
  ByteWriter& Doubles(double first, int n) {
    for (int i = 0; i < n; ++i) Double(first + i);
    return *this;
  }
  // A string shorter than 255 bytes: its length byte, then the bytes.
  ByteWriter& ShortString(const char* s) {
    const size_t n = std::strlen(s);
    Byte(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) Byte(static_cast<unsigned char>(s[i]));
    return *this;
  }
  const std::vector<BYTE>& Bytes() const { return m_bytes; }
  size_t Size() const { return m_bytes.size(); }

 private:
  ByteWriter& LE(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
    return *this;
  }
  std::vector<BYTE> m_bytes;
};

template <class Record>
std::vector<BYTE> StoreBytes(Record& r) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  r.Serialize(ar);
  return file.GetBytes();
}

template <class Record>
void LoadBytes(Record& r, const std::vector<BYTE>& bytes, size_t n) {
  CMemFile file(bytes.data(), static_cast<UINT>(n));
  CArchive ar(&file, CArchive::load);
  r.Serialize(ar);
}

template <class Record>
void LoadBytes(Record& r, const std::vector<BYTE>& bytes) {
  LoadBytes(r, bytes, bytes.size());
}

// The double stored at a byte offset.
inline double DoubleAt(const std::vector<BYTE>& b, size_t offset) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[offset + static_cast<size_t>(i)];
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

inline std::int32_t LongAt(const std::vector<BYTE>& b, size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[offset + static_cast<size_t>(i)];
  return static_cast<std::int32_t>(v);
}

// A load case of the given version word, written out from the documented
// form: m_dPu = 10; direction d's input doubles 100(d+1) + 1..8, its flags
// alternate starting with 1 - d, m_bUserMoment 1, its result doubles
// 100(d+1) + 11..19, m_dMuUser 100(d+1) + 20; m_dSpare -1. 356 bytes at
// version 1, 332 at version 0.
inline void AppendHandWrittenCase(ByteWriter& w, int nVersion) {
  w.Long(nVersion).Double(10);
  for (int d = 0; d < 2; ++d) {
    const double base = 100 * (d + 1);
    w.Doubles(base + 1, 8).Longs({1 - d, d, 1 - d, d, 1 - d});
    if (nVersion > 0) w.Long(1);
    w.Doubles(base + 11, 9);
    if (nVersion > 0) w.Double(base + 20);
  }
  w.Double(-1);
}
