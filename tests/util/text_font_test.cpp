/*
 * Checks the font that CreateTextFont makes by reading its LOGFONT back with GetObject, so the
 * expectations apply to what the system stored, not to the arguments passed in. One test covers
 * the fields, with and without explicit width and weight, and the other the shortening of long
 * face names. Each font is deleted by the test that made it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "util/TextFont.h"

namespace {

LOGFONT FontOf(HFONT hFont) {
  LOGFONT lf;
  // The filler makes a field that GetObject leaves unwritten show up as a wrong value rather than
  // as a chance zero.
  std::memset(&lf, 0x55, sizeof lf);
  EXPECT_EQ(GetObject(hFont, sizeof lf, &lf), static_cast<int>(sizeof lf));
  return lf;
}

TEST(CreateTextFont, FieldsOfTheLogicalFont) {
  HFONT hFont = CreateTextFont("굴림체", 15);
  ASSERT_NE(hFont, nullptr);
  const LOGFONT lf = FontOf(hFont);
  EXPECT_EQ(lf.lfHeight, 15);
  // With no width given, half the height is expected: 15 / 2 is 7 in whole numbers. The weight
  // then falls back to 100.
  EXPECT_EQ(lf.lfWidth, 7);
  EXPECT_EQ(lf.lfWeight, 100);
  EXPECT_EQ(lf.lfEscapement, 0);
  EXPECT_EQ(lf.lfOrientation, 0);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, 1);
  EXPECT_EQ(lf.lfOutPrecision, 5);
  EXPECT_EQ(lf.lfClipPrecision, 0x10);
  EXPECT_EQ(lf.lfQuality, 0);
  EXPECT_EQ(lf.lfPitchAndFamily, 0);
  EXPECT_STREQ(lf.lfFaceName, "굴림체");
  EXPECT_TRUE(DeleteObject(hFont));

  // A negative height asks for the character height; the width truncates
  // toward zero.
  hFont = CreateTextFont("Arial", -15);
  EXPECT_EQ(FontOf(hFont).lfWidth, -7);
  EXPECT_TRUE(DeleteObject(hFont));

  hFont = CreateTextFont("Arial", 20, 9, 700);
  EXPECT_EQ(FontOf(hFont).lfHeight, 20);
  EXPECT_EQ(FontOf(hFont).lfWidth, 9);
  EXPECT_EQ(FontOf(hFont).lfWeight, 700);
  EXPECT_TRUE(DeleteObject(hFont));
}

// "가" is the two bytes B0 A1 in code page 949.
TEST(CreateTextFont, FaceNameCutAtWholeCharacters) {
  const CString a29('a', 29), a30('a', 30), a40('a', 40);
  const struct {
    CString face;
    CString expected;
  } cases[] = {
      {a40, CString('a', 31)},
      {a29 + "가", a29 + "가"},  // 31 bytes: kept whole
      {a30 + "가", a30},         // 가 would take bytes 31 and 32
      {CString("가가가가가가가가가가가가가가가가"), CString("가가가가가가가가가가가가가가가")},
      {CString(""), CString("")},
  };
  for (const auto& c : cases) {
    HFONT hFont = CreateTextFont(c.face, 12);
    const LOGFONT lf = FontOf(hFont);
    EXPECT_EQ(CString(lf.lfFaceName), c.expected) << c.face.GetString();
    EXPECT_TRUE(DeleteObject(hFont));
  }
}

}  // namespace
