// Checks of the SVG files the drawing tests write: that the document is
// well-formed XML, and that a real SVG renderer (rsvg-convert of librsvg,
// installed by scripts/deps.sh) turns it into a PNG that is not blank.
// Header-only; the PNG is read with zlib's inflate.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace svg_render {

// A file in the test temporary folder, named apart for this process so that
// builds testing side by side do not share it.
inline std::string TempSvgPath(const std::string& name) {
  return ::testing::TempDir() + name + "-" + std::to_string(static_cast<long>(::getpid())) + ".svg";
}

inline bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == ':' || c == '.';
}

// Well-formed in the sense that matters for a renderer: one root element,
// every element closed in order, attributes quoted, no raw '<' or a stray
// '&' in text or attribute values, no control characters.
inline ::testing::AssertionResult IsWellFormed(const std::string& xml) {
  std::vector<std::string> open;
  size_t i = 0;
  int nRoots = 0;
  auto fail = [&](const std::string& why) {
    return ::testing::AssertionFailure() << why << " at byte " << i << ": " << xml.substr(i > 40 ? i - 40 : 0, 80);
  };
  auto checkText = [&](size_t from, size_t to) -> bool {
    for (size_t k = from; k < to; ++k) {
      const unsigned char c = static_cast<unsigned char>(xml[k]);
      if (c < 0x20 && c != '\n' && c != '\t' && c != '\r') return false;
      if (c == '&') {
        const size_t semi = xml.find(';', k);
        if (semi == std::string::npos || semi > to) return false;
        const std::string ent = xml.substr(k, semi - k + 1);
        if (ent != "&amp;" && ent != "&lt;" && ent != "&gt;" && ent != "&quot;" && ent != "&apos;") return false;
      }
    }
    return true;
  };
  while (i < xml.size()) {
    const size_t lt = xml.find('<', i);
    if (lt == std::string::npos) {
      if (!checkText(i, xml.size())) return fail("bad text");
      break;
    }
    if (!checkText(i, lt)) return fail("bad text");
    i = lt;
    if (xml.compare(i, 5, "<?xml") == 0) {
      const size_t end = xml.find("?>", i);
      if (end == std::string::npos) return fail("open declaration");
      i = end + 2;
      continue;
    }
    if (xml.compare(i, 2, "</") == 0) {
      size_t k = i + 2;
      while (k < xml.size() && IsNameChar(xml[k])) ++k;
      const std::string name = xml.substr(i + 2, k - i - 2);
      if (open.empty() || open.back() != name) return fail("mismatched </" + name + ">");
      open.pop_back();
      if (k >= xml.size() || xml[k] != '>') return fail("bad end tag");
      i = k + 1;
      continue;
    }
    size_t k = i + 1;
    while (k < xml.size() && IsNameChar(xml[k])) ++k;
    const std::string name = xml.substr(i + 1, k - i - 1);
    if (name.empty()) return fail("empty element name");
    if (open.empty()) {
      if (++nRoots > 1) return fail("second root");
    }
    // Attributes: name="value".
    for (;;) {
      while (k < xml.size() && (xml[k] == ' ' || xml[k] == '\n')) ++k;
      if (k >= xml.size()) return fail("open tag");
      if (xml[k] == '>') {
        open.push_back(name);
        i = k + 1;
        break;
      }
      if (xml.compare(k, 2, "/>") == 0) {
        i = k + 2;
        break;
      }
      const size_t a = k;
      while (k < xml.size() && IsNameChar(xml[k])) ++k;
      if (k == a || k + 1 >= xml.size() || xml[k] != '=' || (xml[k + 1] != '"' && xml[k + 1] != '\''))
        return fail("bad attribute");
      const char q = xml[k + 1];
      const size_t end = xml.find(q, k + 2);
      if (end == std::string::npos) return fail("open attribute");
      for (size_t m = k + 2; m < end; ++m)
        if (xml[m] == '<') return fail("'<' in attribute");
      if (!checkText(k + 2, end)) return fail("bad attribute value");
      k = end + 1;
    }
  }
  if (!open.empty()) return ::testing::AssertionFailure() << "unclosed <" << open.back() << ">";
  if (nRoots != 1) return ::testing::AssertionFailure() << "no root element";
  return ::testing::AssertionSuccess();
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline uint32_t Be32(const std::string& b, size_t i) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[i])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[i + 3]));
}

struct Ink {
  long nPixels = -1;  // pixels not (nearly) white; -1: not a PNG this reads
  long nTotal = 0;
};

// Counts the pixels of an 8-bit RGB or RGBA PNG that are darker than near
// white (any channel below 200, alpha above 0).
inline Ink CountInk(const std::string& pngPath) {
  Ink ink;
  const std::string b = ReadFile(pngPath);
  if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return ink;
  const uint32_t w = Be32(b, 16), h = Be32(b, 20);
  const int depth = static_cast<unsigned char>(b[24]), type = static_cast<unsigned char>(b[25]);
  if (depth != 8 || (type != 2 && type != 6) || w == 0 || h == 0 || w > 20000 || h > 20000) return ink;
  const size_t bpp = type == 6 ? 4 : 3;
  std::string idat;
  for (size_t i = 8; i + 12 <= b.size();) {
    const uint32_t len = Be32(b, i);
    if (i + 12 + len > b.size()) return ink;
    if (b.compare(i + 4, 4, "IDAT") == 0) idat.append(b, i + 8, len);
    i += 12 + len;
  }
  const size_t stride = w * bpp;
  std::vector<unsigned char> raw((stride + 1) * h);
  uLongf rawLen = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawLen, reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) !=
          Z_OK ||
      rawLen != raw.size())
    return ink;
  std::vector<unsigned char> prev(stride, 0), cur(stride);
  ink.nPixels = 0;
  ink.nTotal = static_cast<long>(w) * static_cast<long>(h);
  for (uint32_t y = 0; y < h; ++y) {
    const unsigned char* row = &raw[y * (stride + 1)];
    const int filter = row[0];
    for (size_t x = 0; x < stride; ++x) {
      const int a = x >= bpp ? cur[x - bpp] : 0, up = prev[x], c = x >= bpp ? prev[x - bpp] : 0;
      int v = row[x + 1];
      switch (filter) {
        case 1:
          v += a;
          break;
        case 2:
          v += up;
          break;
        case 3:
          v += (a + up) / 2;
          break;
        case 4: {
          const int p = a + up - c, pa = std::abs(p - a), pb = std::abs(p - up), pc = std::abs(p - c);
          v += (pa <= pb && pa <= pc) ? a : pb <= pc ? up : c;
          break;
        }
        default:
          break;
      }
      cur[x] = static_cast<unsigned char>(v & 0xFF);
    }
    for (size_t x = 0; x < stride; x += bpp) {
      const bool opaque = bpp == 3 || cur[x + 3] > 0;
      if (opaque && (cur[x] < 200 || cur[x + 1] < 200 || cur[x + 2] < 200)) ++ink.nPixels;
    }
    prev.swap(cur);
  }
  return ink;
}

// Renders the SVG to a PNG beside it with rsvg-convert and counts its ink;
// both files are removed when the test passes and kept for a look when it fails.
// The test is skipped when the renderer is missing, except under CI, whose
// dependency step installs it.
#define EXPECT_SVG_RENDERS_WITH_INK(svgPath)                                                              \
  do {                                                                                                    \
    if (std::system("rsvg-convert --version >/dev/null 2>&1") != 0) {                                     \
      if (std::getenv("CI")) FAIL() << "rsvg-convert is missing (scripts/deps.sh installs librsvg2-bin)"; \
      GTEST_SKIP() << "rsvg-convert is not installed";                                                    \
    }                                                                                                     \
    const std::string svgFile_ = (svgPath);                                                               \
    const std::string pngFile_ = svgFile_ + ".png";                                                       \
    std::remove(pngFile_.c_str());                                                                        \
    const std::string cmd_ = "rsvg-convert -o '" + pngFile_ + "' '" + svgFile_ + "' 2>&1";                \
    ASSERT_EQ(std::system(cmd_.c_str()), 0) << cmd_;                                                      \
    const ::svg_render::Ink ink_ = ::svg_render::CountInk(pngFile_);                                      \
    ASSERT_GE(ink_.nPixels, 0) << pngFile_ << " is not an 8-bit RGB(A) PNG";                              \
    EXPECT_GT(ink_.nPixels, ink_.nTotal / 1000) << pngFile_ << " is blank";                               \
    if (!::testing::Test::HasFailure()) {                                                                 \
      std::remove(pngFile_.c_str());                                                                      \
      std::remove(svgFile_.c_str());                                                                      \
    }                                                                                                     \
  } while (0)

}  // namespace svg_render
