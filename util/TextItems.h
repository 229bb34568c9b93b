// Items of configuration-style text lines: "key = a; b  # note" split into
// items, and "[name]" sections found among lines.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/StringArray.h"

// Splits line at every sep into items trimmed of white space (blank, tab,
// line feed, carriage return, vertical tab, form feed). The line is first cut
// before the first marker (a comment) when marker is not empty. A line that
// is then empty or blanks only returns FALSE and leaves arr as it was;
// otherwise arr is emptied and refilled, empty items left out with
// bSkipEmpty, and TRUE returned. "a,,b" gives a, "" and b; "a," ends in "".
BOOL ParseStringToArray(CStringArray& arr, CString line, char sep, const CString& marker, BOOL bSkipEmpty);

// Lines nFirst to nLast inclusive; nFirst > nLast is an empty section.
struct SectionLines {
  int nFirst;
  int nLast;
};

// The section after the first line that holds key: from the next line to the
// line before the next one holding both "[" and "]" (or to the last line).
// (count, count) when no line holds key.
SectionLines FindSectionInArray(const CStringArray& lines, const CString& key);
