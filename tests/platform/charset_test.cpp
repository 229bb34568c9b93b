// Literals are compiled to code-page-949 bytes.
#include <gtest/gtest.h>

#include <string>

TEST(Charset, LiteralsAreCodePage949) {
  EXPECT_EQ(std::string("²"), std::string("\xA9\xF7"));
  EXPECT_EQ(std::string("도"), std::string("\xB5\xB5"));
  EXPECT_EQ(std::string("kgf/cm²").size(), 8u);  // byte widths are what aligned tables count
  EXPECT_EQ(std::string("갂"), std::string("\x81\x41"));  // a trail byte can be an ASCII letter
}
