// Code page 949 to UTF-8 and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Cp949.h"

TEST(Cp949Text, ConvertsBothWays) {
  // Plain literals compile to code-page-949 bytes, u8 literals stay UTF-8.
  const struct {
    const char* cp949;
    const char* utf8;
  } cases[] = {
      {"", u8""},
      {"fck=24MPa", u8"fck=24MPa"},
      {"【 기둥 : C1 】", u8"【 기둥 : C1 】"},
      {"kgf/cm²", u8"kgf/cm²"},
      {"Φc=0.65, θ=1.250도", u8"Φc=0.65, θ=1.250도"},
      {"㉮ ㉠ ① ∴ O.K", u8"㉮ ㉠ ① ∴ O.K"},
      {"갂똠", u8"갂똠"},  // extended syllables whose trail bytes are ASCII letters
      {"┌─┬─┐", u8"┌─┬─┐"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp949ToUtf8(c.cp949), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp949(c.utf8), c.cp949) << c.utf8;
  }
}

TEST(Cp949Text, BadInputIsReplacedAndTheRestConverted) {
  const std::string bad = "\xEF\xBF\xBD";
  EXPECT_EQ(Cp949ToUtf8(std::string("a\xFF") + "b"), "a" + bad + "b");
  EXPECT_EQ(Cp949ToUtf8(std::string("a\xB5")), "a" + bad);             // a lead byte cut off at the end
  EXPECT_EQ(Cp949ToUtf8(std::string("\xB5") + "1도"), bad + u8"1도");  // a lead byte before no trail byte
  EXPECT_EQ(Cp949ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));

  const std::string emoji = std::string("a\xF0\x9F\x98\x80") + "b";
  EXPECT_EQ(Utf8ToCp949(emoji), "a?b");  // one mark for a character code page 949 lacks
  EXPECT_EQ(Utf8ToCp949(std::string("a\xC3")), "a?");
  EXPECT_EQ(Utf8ToCp949(std::string("\x80\x80") + u8"도"), "?도");  // stray continuation bytes
}
