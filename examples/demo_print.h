// What the demo's parts share to show text on the terminal and to count
// the members they check.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <rcdesign.h>

namespace demo_print {

// Text of the library (code page 949) on the terminal, in UTF-8.
inline void Say(const CString& text) { std::fputs(Cp949ToUtf8(text.str()).c_str(), stdout); }
inline void SayLine(const CString& line) {
  Say(line);
  std::fputc('\n', stdout);
}

// A message on the standard error stream. What the standard output holds
// goes out first, so that the two keep their order when both are
// redirected to one file.
inline void Complain(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
inline void Complain(const char* pszFormat, ...) {
  std::fflush(stdout);
  va_list args;
  va_start(args, pszFormat);
  std::vfprintf(stderr, pszFormat, args);
  va_end(args);
}

inline void CannotWrite(const std::string& path) { Complain("cannot write %s\n", path.c_str()); }
// The reason of a workbook's failed save.
inline void CannotSave(const CXLControl& xl) { Complain("%s\n", Cp949ToUtf8(xl.GetSaveError().str()).c_str()); }

// The heading a member's summary stands under: "【 kind : title 】".
inline void Heading(const char* pszKind, const CString& title) {
  SayLine(SheetFormat("【 %s : %s 】", pszKind, title.GetString()));
}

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

// A text file that keeps a copy of what is written to it, to be shown on
// the terminal afterwards.
class CKeptFile : public CStdioFile {
 public:
  explicit CKeptFile(const std::string& path)
      : CStdioFile(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText) {}
  void WriteString(const char* psz) override {
    CStdioFile::WriteString(psz);
    m_text += psz;
  }
  std::string m_text;
};

// A check summary passes when it judges something "O.K" and nothing "N.G"
// (a refused record's summary holds its reason instead).
inline bool SummaryPasses(const std::string& text) {
  return text.find("O.K") != std::string::npos && text.find("N.G") == std::string::npos;
}
inline bool SummaryPasses(const CStringArray& lines) {
  std::string text;
  for (int i = 0; i < lines.GetSize(); ++i) text += lines[i].str() + "\n";
  return SummaryPasses(text);
}

// The members the demo checked, and how many of them passed.
struct Tally {
  int nChecked = 0;
  int nPassed = 0;
  void Add(bool bPassed) {
    ++nChecked;
    if (bPassed) ++nPassed;
  }
};

// One member on the terminal, in the order of every member of the demo:
// its check summary (code page 949) under its heading, the host's verdict
// line, the paths of its files and, for the member asked for, its whole
// sheet.
inline void ShowMember(const char* pszKind, const CString& title, const std::string& summary, const CString& verdicts,
                       const std::vector<std::string>& paths, const std::string* pSheet) {
  Heading(pszKind, title);
  const size_t nText = summary.find_first_not_of('\n');  // the file's blank lines before it aside
  if (nText != std::string::npos) Say(CString(summary.substr(nText)));
  SayLine(verdicts);
  for (const std::string& path : paths) std::printf("      %s\n", path.c_str());
  std::printf("\n");
  if (pSheet) Say(CString(*pSheet));
}

}  // namespace demo_print
