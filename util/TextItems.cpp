/*
 * Cuts a configuration line into trimmed items and finds which lines belong to a section; the two
 * functions are independent and keep no state between calls.
 */
#include "util/TextItems.h"

namespace {

BOOL IsBlanksOnly(const CString& s) {
  for (int i = 0; i < s.GetLength(); ++i) {
    // Only ' ' counts here: a line holding just a tab goes on to be split, and trimming turns it
    // into one empty item.
    if (s[i] != ' ') return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL ParseStringToArray(CStringArray& arr, CString line, char sep, const CString& marker, BOOL bSkipEmpty) {
  if (!marker.IsEmpty()) {
    const int nComment = line.Find(marker);
    if (nComment >= 0) line = line.Left(nComment);
  }
  if (IsBlanksOnly(line)) return FALSE;

  arr.RemoveAll();
  CString rest = line;
  for (;;) {
    const int nSep = rest.Find(sep);
    CString item = nSep < 0 ? rest : rest.Left(nSep);
    item.TrimLeft();
    item.TrimRight();
    if (!(bSkipEmpty && item.IsEmpty())) arr.Add(item);
    if (nSep < 0) break;
    rest = rest.Mid(nSep + 1);
  }
  return TRUE;
}

SectionLines FindSectionInArray(const CStringArray& lines, const CString& key) {
  const int nCount = lines.GetSize();
  int nKey = 0;
  while (nKey < nCount && lines[nKey].Find(key) < 0) ++nKey;
  // nLast reaches the count only here; a section that is found ends at count - 1 at most.
  if (nKey == nCount) return {nCount, nCount};

  const int nFirst = nKey + 1;
  int nNext = nFirst;
  while (nNext < nCount && (lines[nNext].Find('[') < 0 || lines[nNext].Find(']') < 0)) ++nNext;
  return {nFirst, nNext - 1};
}
