/*
 * Checks which two-byte code page 949 character GetNumberMark returns for a number and a style.
 * Chosen marks are compared as hex bytes, then whole styles against literal strings. Numbers or
 * styles out of range must come back as plain decimal text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "util/NumberMarks.h"

namespace {

std::string Hex(const CString& s) {
  std::string out;
  char buf[4];
  for (int i = 0; i < s.GetLength(); ++i) {
    // Without the cast, a byte such as A8 in a signed char would widen to FFFFFFA8 and not fit the
    // two digits.
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(s[i]));
    out += buf;
  }
  return out;
}

TEST(GetNumberMark, CodePage949Bytes) {
  EXPECT_EQ(Hex(GetNumberMark(1, 0)), "A8E7");
  EXPECT_EQ(Hex(GetNumberMark(15, 0)), "A8F5");
  EXPECT_EQ(Hex(GetNumberMark(26, 1)), "A8E6");
  EXPECT_EQ(Hex(GetNumberMark(1, 2)), "A9CD");
  EXPECT_EQ(Hex(GetNumberMark(1, 3)), "A8BF");
  EXPECT_EQ(Hex(GetNumberMark(14, 4)), "A8BE");
  EXPECT_EQ(Hex(GetNumberMark(14, 5)), "A9BE");
}

// Every mark of every style against the characters written out.
TEST(GetNumberMark, EveryMarkOfEveryStyle) {
  const char* const styles[] = {
      "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮",
      "ⓐⓑⓒⓓⓔⓕⓖⓗⓘⓙⓚⓛⓜⓝⓞⓟⓠⓡⓢⓣⓤⓥⓦⓧⓨⓩ",
      "⒜⒝⒞⒟⒠⒡⒢⒣⒤⒥⒦⒧⒨⒩⒪⒫⒬⒭⒮⒯⒰⒱⒲⒳⒴⒵",
      "㉮㉯㉰㉱㉲㉳㉴㉵㉶㉷㉸㉹㉺㉻",
      "㉠㉡㉢㉣㉤㉥㉦㉧㉨㉩㉪㉫㉬㉭",
      "㈀㈁㈂㈃㈄㈅㈆㈇㈈㈉㈊㈋㈌㈍",
  };
  for (int style = 0; style < 6; ++style) {
    const CString marks = styles[style];
    // Counting and cutting by two needs the literals in code page 949; in UTF-8 each of these
    // characters takes three bytes.
    const int nLast = marks.GetLength() / 2;
    for (int n = 1; n <= nLast; ++n) EXPECT_EQ(GetNumberMark(n, style), marks.Mid(2 * (n - 1), 2)) << n << " " << style;
    EXPECT_EQ(GetNumberMark(nLast + 1, style), std::to_string(nLast + 1).c_str()) << style;
  }
}

TEST(GetNumberMark, NumberOutsideTheStyle) {
  const struct {
    int n, nStyle;
    const char* expected;
  } cases[] = {{16, 0, "16"}, {0, 3, "0"}, {5, 6, "5"}, {-2, 1, "-2"}, {1, -1, "1"}, {27, 2, "27"}};
  for (const auto& c : cases) EXPECT_EQ(GetNumberMark(c.n, c.nStyle), c.expected) << c.n << " " << c.nStyle;
}

}  // namespace
