// Whole sheets compared byte for byte with reviewed files (code page 949)
// in the golden/ folder of a test directory. A difference fails the test.
// With RCDESIGN_GOLDEN_CANDIDATE set, the sheet that was made is written
// next to the golden file as <name>.candidate for review; the golden file
// itself is never written.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/Cp949.h"

namespace golden_file {

// dir: the test directory (RCDESIGN_TEST_DIR).
inline std::string Path(const char* dir, const char* name) { return std::string(dir) + "/golden/" + name; }

// The golden file's bytes; empty when it cannot be read.
inline std::string Read(const char* dir, const char* name) {
  std::ifstream in(Path(dir, name), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void Expect(const char* dir, const std::string& text, const char* name) {
  if (std::getenv("RCDESIGN_GOLDEN_CANDIDATE")) {
    std::ofstream(Path(dir, name) + ".candidate", std::ios::binary) << text;
  }
  std::ifstream in(Path(dir, name), std::ios::binary);
  ASSERT_TRUE(in.good()) << "no golden file " << Path(dir, name);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_TRUE(golden.str() == text) << "the sheet differs from " << name << "; made:\n" << Cp949ToUtf8(text);
}

}  // namespace golden_file
