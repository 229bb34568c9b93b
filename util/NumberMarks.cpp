#include "util/NumberMarks.h"

#include <iterator>

namespace {

// The marks of a style are consecutive code-page-949 characters under one
// lead byte.
struct MarkRun {
  unsigned char lead;
  unsigned char firstTrail;
  int nLast;
};

const MarkRun kRuns[] = {
    {0xA8, 0xE7, 15},  // ①
    {0xA8, 0xCD, 26},  // ⓐ
    {0xA9, 0xCD, 26},  // ⒜
    {0xA8, 0xBF, 14},  // ㉮
    {0xA8, 0xB1, 14},  // ㉠
    {0xA9, 0xB1, 14},  // ㈀
};

}  // namespace

CString GetNumberMark(int n, int nStyle) {
  if (nStyle >= 0 && nStyle < static_cast<int>(std::size(kRuns)) && n >= 1 && n <= kRuns[nStyle].nLast) {
    const MarkRun& r = kRuns[nStyle];
    const char mark[2] = {static_cast<char>(r.lead), static_cast<char>(r.firstTrail + n - 1)};
    return CString(mark, 2);
  }
  CString s;
  s.Format("%d", n);
  return s;
}
