// How a host drives the corbel and frame-corner checks. Both calculate in
// their constructors; the host then reads verdicts and asks for sheets.
#include "examples/demo_corbel_corner.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_corbel_corner_samples.h"

namespace {

// The text file's bytes shown on the terminal: the sheets are code page 949.
void PrintFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  std::fputs(Cp949ToUtf8(bytes).c_str(), stdout);
}

// A line of the library's text (code page 949) on the terminal.
void Say(const CString& text) { std::fputs(Cp949ToUtf8(text.str()).c_str(), stdout); }

// Opens <folder>/<name>.txt for a sheet; NULL (after a message) when it
// cannot be written.
CStdioFile* OpenSheet(const std::string& path) {
  try {
    return new CStdioFile(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
  } catch (CFileException&) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return nullptr;
  }
}

}  // namespace

bool DemoCorbelCorner(const std::string& folder) {
  CXLControl xl;  // "Sheet1" takes the flowing text of every member
  CXLFormatText flowing(&xl);
  long nFlowingRow = 1;

  // The corbel from an older record and its material record, shown once in
  // kgf units and once in SI (the unit word goes into the check's own copy
  // of the record; the caller's record is not changed).
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    CConcData data;
    CFactor factor;
    demo_corbel_corner::MakeCorbel(data, factor);
    CCobel corbel(&data, &factor, nUnit, 0);  // 0: road-bridge clause labels
    const std::string name = nUnit == UNIT_SI ? "BR1-si" : "BR1-kgf";
    const std::string path = folder + "/" + name + ".txt";
    CStdioFile* pFile = OpenSheet(path);
    if (!pFile) return false;
    corbel.MakeOutputCobel(pFile, TRUE);
    corbel.MakeCheckOutput(pFile);
    delete pFile;
    PrintFile(path);
    Say(SheetFormat("   => %s: main bars %s, ties %s (As,req %.3f cm², As,use %.3f cm²)\n\n", name.c_str(),
                    corbel.IsOkMainRebar() ? "O.K" : "N.G", corbel.IsOkStirrupRebar() ? "O.K" : "N.G",
                    corbel.GetValueAsReq(), corbel.GetValueAsUse()));

    // The worksheet forms append to the check's line buffer, so each takes
    // a check of its own.
    xl.AddSheet(name.c_str());
    xl.SetActiveSheet(name.c_str());
    CCobel(&data, &factor, nUnit, 0).MakeOutputXls(&xl, 0, 0);
    xl.SetActiveSheet("Sheet1");
    CCobel(&data, &factor, nUnit, 0).MakeOutputXls(&flowing, nFlowingRow, TRUE);
    nFlowingRow = flowing.GetRow() + 3;
  }

  // The frame corner on a newer record, which must outlive the check.
  CConcBasic record;
  demo_corbel_corner::MakeCorner(record);
  CCorner corner(&record);
  const std::string path = folder + "/K1-corner.txt";
  CStdioFile* pFile = OpenSheet(path);
  if (!pFile) return false;
  corner.MakeOutputCornerCheck(pFile);
  corner.MakeCheckOutput(pFile);
  delete pFile;
  PrintFile(path);
  Say(SheetFormat("   => K1: R = %.3f cm, ftmax = %.3f kgf/cm², Ag = %.3f cm², corner bars %.3f cm²\n\n", corner.m_dR,
                  corner.m_dFtMax, corner.m_dAg, corner.m_dAsCorner));
  xl.AddSheet("K1-corner");
  xl.SetActiveSheet("K1-corner");
  corner.MakeOutputXls(&xl);
  xl.SetActiveSheet("Sheet1");
  corner.MakeOutputXls(&flowing, nFlowingRow);

  const std::string workbook = folder + "/corbel_corner.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", workbook.c_str());
    return false;
  }
  return true;
}
