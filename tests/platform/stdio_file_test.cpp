/*
 * Checks the text file class against the C runtime: written bytes must reach the disk unchanged,
 * lines come back without their line end, and a missing file is reported by an exception or a
 * false return.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/afx/StdioFile.h"

TEST(CStdioFile, WriteStringWritesTheBytesAsTheyAre) {
  const std::string path = ::testing::TempDir() + "rcdesign_stdio_test.txt";
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString("【 기둥 】\n");
    file.WriteString("\f");
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[64];
  const size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), std::string("【 기둥 】\n\f"));

  CStdioFile in(path.c_str(), CFile::modeRead);
  CString line;
  EXPECT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, "【 기둥 】");
  // The form feed is a last line with no line end; it still counts as read, and the call after it
  // returns false.
  EXPECT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, "\f");
  EXPECT_FALSE(in.ReadString(line));
}

TEST(CFile, OpeningAMissingFileThrows) {
  try {
    CFile("/nonexistent/dir/file", CFile::modeRead);
    ADD_FAILURE() << "opened";
  } catch (const std::exception& e) {  // as a host catches it
    EXPECT_NE(dynamic_cast<const CFileException*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "file /nonexistent/dir/file: cannot open: No such file or directory");
  }
  CFile f;
  // Open reports the same failure by its return value, without throwing.
  EXPECT_FALSE(f.Open("/nonexistent/dir/file", CFile::modeRead));
}
