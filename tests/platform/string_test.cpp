/*
 * Pins down the string class and its lookup in registered string tables. Strings hold code page
 * 949 bytes, so lengths and positions count bytes, while searches and edits must respect two-byte
 * characters. The table test changes shared state and therefore unregisters what it registered.
 */
#include <gtest/gtest.h>

#include "platform/afx/AfxString.h"
#include "platform/afx/StringTable.h"

namespace {

// "갂" is 81 41 in code page 949: its trail byte is the letter 'A'.
const char kTrailA[] = "갂";

TEST(CString, BasicsAndBytewiseComparison) {
  CString s("abc");
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_FALSE(s.IsEmpty());
  s += "de";
  s += 'f';
  EXPECT_EQ(s, "abcdef");
  EXPECT_EQ(CString("x") + CString("y") + "z" + '!', "xyz!");
  EXPECT_TRUE(CString("b") > "a");
  EXPECT_TRUE(CString("\x81") > "z");  // bytes compare unsigned
  EXPECT_EQ(s.Left(2), "ab");
  EXPECT_EQ(s.Mid(2), "cdef");
  EXPECT_EQ(s.Mid(2, 2), "cd");
  // Positions and counts outside the string are clipped: of six bytes, Mid(10) gives none and
  // Right(10) gives them all.
  EXPECT_EQ(s.Mid(10), "");
  EXPECT_EQ(s.Right(2), "ef");
  EXPECT_EQ(s.Right(10), "abcdef");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s[1], 'b');
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(CString('-', 3), "---");
}

TEST(CString, FindAndEditing) {
  CString s("a.b.c");
  EXPECT_EQ(s.Find('.'), 1);
  EXPECT_EQ(s.Find('.', 2), 3);
  EXPECT_EQ(s.Find("b.c"), 2);
  EXPECT_EQ(s.Find("x"), -1);
  EXPECT_EQ(s.Find(".", 4), -1);
  EXPECT_EQ(s.ReverseFind('.'), 3);
  // Replace returns the number of matches, here 2 dots; Remove below counts the 4 colons these
  // left.
  EXPECT_EQ(s.Replace(".", "::"), 2);
  EXPECT_EQ(s, "a::b::c");
  EXPECT_EQ(s.Remove(':'), 4);
  EXPECT_EQ(s, "abc");
  s.Insert(1, "XY");
  EXPECT_EQ(s, "aXYbc");
  s.Insert(99, '!');
  EXPECT_EQ(s, "aXYbc!");
  s.Delete(1, 2);
  EXPECT_EQ(s, "abc!");
  EXPECT_EQ(s.Replace('!', '?'), 1);
  EXPECT_EQ(s, "abc?");

  CString t(" \t x y \r\n");
  t.TrimLeft();
  t.TrimRight();
  EXPECT_EQ(t, "x y");
  CString u("--x--");
  u.TrimLeft('-');
  u.TrimRight('-');
  EXPECT_EQ(u, "x");
}

TEST(CString, TrailBytesNeverMatchSingleByteCharacters) {
  // The bytes are 81 41 41: the 'A' at 1 is half of a character, so the searches must answer 2.
  CString s = CString(kTrailA) + "A";
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(s.Find('A'), 2);
  EXPECT_EQ(s.Find("A"), 2);
  EXPECT_EQ(s.ReverseFind('A'), 2);

  CString r(s);
  EXPECT_EQ(r.Remove('A'), 1);
  EXPECT_EQ(r, kTrailA);

  CString q(s);
  EXPECT_EQ(q.Replace('A', 'B'), 1);
  EXPECT_EQ(q, CString(kTrailA) + "B");

  CString t(s);
  // Trimming byte by byte would also take the trail byte and leave a lone 81.
  t.TrimRight('A');
  EXPECT_EQ(t, kTrailA);
  t.MakeLower();
  EXPECT_EQ(t, kTrailA);  // the trail byte is no letter

  CString k("kgf/cm²");
  // "²" takes two bytes, but the six bytes before it put it at 6.
  EXPECT_EQ(k.Find("²"), 6);
  EXPECT_EQ(k.Find('/'), 3);
}

TEST(CString, FormatFollowsPrintf) {
  CString s;
  s.Format("%5.2f|%-3d|%s|%ld", 3.14159, 7, "ok", 12L);
  EXPECT_EQ(s, " 3.14|7  |ok|12");
  std::string longText(1000, 'x');
  s.Format("%s!", longText.c_str());
  EXPECT_EQ(s.GetLength(), 1001);
}

TEST(CString, LoadStringSearchesRegisteredTables) {
  static const AFX_STRING_RESOURCE table[] = {{9001, "first"}, {9002, "둘째"}};
  static const AFX_STRING_RESOURCE newer[] = {{9001, "newer"}};
  AfxRegisterStringTable(table, 2);
  CString s;
  EXPECT_TRUE(s.LoadString(9002));
  EXPECT_EQ(s, "둘째");
  // Both tables hold 9001: the one registered last wins until it is unregistered, then the older
  // text shows again.
  AfxRegisterStringTable(newer, 1);
  EXPECT_TRUE(s.LoadString(9001));
  EXPECT_EQ(s, "newer");
  AfxUnregisterStringTable(newer);
  EXPECT_TRUE(s.LoadString(9001));
  EXPECT_EQ(s, "first");
  AfxUnregisterStringTable(table);
  // A failed load also empties the string, which still held "first".
  EXPECT_FALSE(s.LoadString(9001));
  EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
