// Golden files: whole outputs compared byte for byte with reviewed files in
// the golden/ folder beside the test. A difference fails the test. With
// RCDESIGN_GOLDEN_CANDIDATE set, the output that was made is written next
// to the golden file as <name>.candidate for review; the golden file itself
// is never written. Each test folder's golden/README.md says which numbers
// were checked by hand.
//
// Needs RCDESIGN_TEST_DIR (the test folder, set by the build).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/Cp949.h"

namespace golden_file {

inline std::string GoldenPath(const char* name) { return std::string(RCDESIGN_TEST_DIR) + "/golden/" + name; }

// text is code page 949; a failure shows it in UTF-8.
inline void ExpectGolden(const std::string& text, const char* name) {
  if (std::getenv("RCDESIGN_GOLDEN_CANDIDATE")) {
    std::ofstream(GoldenPath(name) + ".candidate", std::ios::binary) << text;
  }
  std::ifstream in(GoldenPath(name), std::ios::binary);
  ASSERT_TRUE(in.good()) << "no golden file " << GoldenPath(name);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_TRUE(golden.str() == text) << "the output differs from " << name << "; made:\n" << Cp949ToUtf8(text);
}

}  // namespace golden_file
