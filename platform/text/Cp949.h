// Conversion between the library's code-page-949 text and UTF-8, for
// whatever shows text to a person or reads it from a file made elsewhere
// (.xlsx, SVG, a terminal).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A byte that does not begin a code-page-949 character, or a lead byte
// without a valid trail byte, becomes U+FFFD and the conversion goes on
// with the next byte.
std::string Cp949ToUtf8(const char* pch, size_t nLength);
inline std::string Cp949ToUtf8(const std::string& s) { return Cp949ToUtf8(s.data(), s.size()); }

// A character that code page 949 cannot hold, or a malformed UTF-8
// sequence, becomes "?".
std::string Utf8ToCp949(const char* pch, size_t nLength);
inline std::string Utf8ToCp949(const std::string& s) { return Utf8ToCp949(s.data(), s.size()); }

#if defined(__cpp_char8_t)
// Where the host's standard has char8_t (C++20), a u8"…" literal, a
// std::u8string or a view of one. Inline, so that they follow the standard
// the host compiles with, whatever the library was built with.
inline std::string Utf8ToCp949(std::u8string_view s) {
  return Utf8ToCp949(reinterpret_cast<const char*>(s.data()), s.size());
}
#endif
