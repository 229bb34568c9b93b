// What the demo's parts share to show text on the terminal.
#pragma once

#include <cstdio>
#include <string>

#include <rcdesign.h>

namespace demo_print {

// A text file's bytes shown on the terminal: the sheets are code page 949.
inline void PrintFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  std::fputs(Cp949ToUtf8(bytes).c_str(), stdout);
}

}  // namespace demo_print
