// Numbering marks of sheet sections and list items.
#pragma once

#include "platform/afx/AfxString.h"

// The n-th mark of nStyle, counted from 1 (code page 949, two bytes):
//   0 circled digits ① to ⑮ (1-15)
//   1 circled small letters ⓐ to ⓩ (1-26)
//   2 parenthesised small letters ⒜ to ⒵ (1-26)
//   3 circled Hangul syllables ㉮ to ㉻ (1-14)
//   4 circled Hangul consonants ㉠ to ㉭ (1-14)
//   5 parenthesised Hangul consonants ㈀ to ㈍ (1-14)
// Sheets number their sections in style 3 and subsections in style 4. Any
// other n or style gives n with "%d".
CString GetNumberMark(int n, int nStyle);
