#include <gtest/gtest.h>

#include <vector>

#include "util/TextItems.h"

namespace {

std::vector<std::string> Items(const CStringArray& arr) {
  std::vector<std::string> v;
  for (int i = 0; i < arr.GetSize(); ++i) v.push_back(arr[i].str());
  return v;
}

CStringArray Lines(std::initializer_list<const char*> list) {
  CStringArray arr;
  for (const char* s : list) arr.Add(s);
  return arr;
}

struct ParseCase {
  const char* line;
  char sep;
  const char* marker;
  BOOL bSkipEmpty;
  std::vector<std::string> items;
};

TEST(ParseStringToArray, TrimmedItems) {
  const ParseCase cases[] = {
      {"  x ; y  # note; z", ';', "#", FALSE, {"x", "y"}},
      {"a,,b", ',', "", FALSE, {"a", "", "b"}},
      {"a,,b", ',', "", TRUE, {"a", "b"}},
      {"a,", ',', "", FALSE, {"a", ""}},
      {",a", ',', "", FALSE, {"", "a"}},
      {"\tkey = 1\r\n", '=', "", FALSE, {"key", "1"}},
      {"one", ',', "//", FALSE, {"one"}},
      {"a // b, c", ',', "//", FALSE, {"a"}},
      // Only the blank counts as empty: a tab alone is one empty item.
      {"\t", ',', "", FALSE, {""}},
      // A trail byte equal to sep is part of its double-byte character.
      {"\x81\x61"
       "a b",
       'a',
       "",
       FALSE,
       {"\x81\x61", "b"}},
  };
  for (const ParseCase& c : cases) {
    CStringArray arr;
    arr.Add("old");
    EXPECT_TRUE(ParseStringToArray(arr, c.line, c.sep, c.marker, c.bSkipEmpty)) << c.line;
    EXPECT_EQ(Items(arr), c.items) << c.line;
  }
}

TEST(ParseStringToArray, NothingInTheLineLeavesTheArray) {
  for (const char* line : {"", "   ", "# comment only", "   # after blanks"}) {
    CStringArray arr = Lines({"kept"});
    EXPECT_FALSE(ParseStringToArray(arr, line, ',', "#", FALSE)) << line;
    EXPECT_EQ(Items(arr), std::vector<std::string>{"kept"}) << line;
  }
}

TEST(FindSectionInArray, LinesUpToTheNextBracketedLine) {
  const CStringArray lines = Lines({"[A]", "a1", "a2", "[B]", "b1"});
  const struct {
    const char* key;
    int nFirst, nLast;
  } cases[] = {
      {"[A]", 1, 2}, {"[B]", 4, 4}, {"b1", 5, 4},  // key on the last line: an empty section
      {"[C]", 5, 5}, {"a", 2, 2},                  // the first line that holds the key, anywhere in it: a1
  };
  for (const auto& c : cases) {
    const SectionLines s = FindSectionInArray(lines, c.key);
    EXPECT_EQ(s.nFirst, c.nFirst) << c.key;
    EXPECT_EQ(s.nLast, c.nLast) << c.key;
  }

  // A header is any line holding both brackets, in either order.
  const SectionLines odd = FindSectionInArray(Lines({"[A]", "a1", "x ] y [", "z"}), "[A]");
  EXPECT_EQ(odd.nFirst, 1);
  EXPECT_EQ(odd.nLast, 1);
  const SectionLines none = FindSectionInArray(CStringArray(), "[A]");
  EXPECT_EQ(none.nFirst, 0);
  EXPECT_EQ(none.nLast, 0);
}

}  // namespace
