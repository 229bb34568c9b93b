#include "platform/text/Cp949.h"

#include <iconv.h>

#include <cerrno>

namespace {

// One conversion descriptor per direction and thread, opened on first use.
class CIconv {
 public:
  CIconv(const char* pszTo, const char* pszFrom) : m_cd(iconv_open(pszTo, pszFrom)) {}
  ~CIconv() {
    if (IsOpen()) iconv_close(m_cd);
  }
  CIconv(const CIconv&) = delete;
  CIconv& operator=(const CIconv&) = delete;

  bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts all of [pch, pch + n); an input character that cannot be
  // converted is replaced by szBad. A UTF-8 input skips the whole sequence
  // (its continuation bytes), other input one byte.
  std::string Convert(const char* pch, size_t n, const char* szBad, bool bUtf8Input) {
    std::string out;
    if (!IsOpen()) return out;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    out.reserve(n * 3 / 2 + 4);
    char* in = const_cast<char*>(pch);
    size_t inLeft = n;
    char buf[256];
    while (inLeft > 0) {
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      const size_t rc = iconv(m_cd, &in, &inLeft, &dst, &dstLeft);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ, or EINVAL for a sequence cut off at the end.
      out += szBad;
      size_t skip = 1;
      if (bUtf8Input)
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t m_cd;
};

}  // namespace

std::string Cp949ToUtf8(const char* pch, size_t nLength) {
  thread_local CIconv cd("UTF-8", "CP949");
  return cd.Convert(pch, nLength, "\xEF\xBF\xBD", false);
}

std::string Utf8ToCp949(const char* pch, size_t nLength) {
  thread_local CIconv cd("CP949", "UTF-8");
  return cd.Convert(pch, nLength, "?", true);
}
