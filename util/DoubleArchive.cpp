/*
 * Moves a double through an archive as its raw bit pattern, so the value loaded is bit for bit the
 * one stored.
 */
#include "util/DoubleArchive.h"

#include <cstdint>
#include <cstring>

void SerializeDouble(CArchive& ar, double& v) {
  std::uint64_t bits;
  if (ar.IsStoring()) {
    std::memcpy(&bits, &v, sizeof bits);
    ar << static_cast<DWORD>(bits & 0xFFFFFFFFu) << static_cast<DWORD>(bits >> 32);
    return;
  }
  DWORD low, high;
  ar >> low >> high;
  bits = static_cast<std::uint64_t>(high) << 32 | low;
  std::memcpy(&v, &bits, sizeof v);
}
