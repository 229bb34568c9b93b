// How a host drives the corbel and frame-corner checks. Both calculate in
// their constructors; the host then reads verdicts and asks for sheets.
#include "examples/demo_corbel_corner.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_corbel_corner_samples.h"

namespace {

// A line of the library's text (code page 949) on the terminal.
void Say(const CString& text) { std::fputs(Cp949ToUtf8(text.str()).c_str(), stdout); }

// A sheet file that also shows what is written to it on the terminal while
// m_bShown is set.
class CShownFile : public CStdioFile {
 public:
  explicit CShownFile(const std::string& path)
      : CStdioFile(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText) {}
  void WriteString(const char* psz) override {
    CStdioFile::WriteString(psz);
    if (m_bShown) Say(psz);
  }
  bool m_bShown = true;
};

// Writes <folder>/<name>.txt: the sheet through sheet(file), shown on the
// terminal only for the member asked for, then the summary through
// summary(file), always shown. FALSE (after a message) when it cannot be
// written.
template <class Sheet, class Summary>
bool WriteSheet(const std::string& folder, const std::string& name, const std::string& member, bool* pFound,
                Sheet sheet, Summary summary) {
  const std::string path = folder + "/" + name + ".txt";
  try {
    CShownFile file(path);
    file.m_bShown = name == member;
    if (file.m_bShown) *pFound = true;
    sheet(file);
    file.m_bShown = true;
    summary(file);
  } catch (CFileException&) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("      %s\n", path.c_str());
  return true;
}

}  // namespace

bool DemoCorbelCorner(const std::string& folder, const std::string& member, bool* pFound) {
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
    const bool bWritten = WriteSheet(
        folder, name, member, pFound, [&](CStdioFile& file) { corbel.MakeOutputCobel(&file, TRUE); },
        [&](CStdioFile& file) { corbel.MakeCheckOutput(&file); });
    if (!bWritten) return false;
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
  const bool bWritten = WriteSheet(
      folder, "K1-corner", member, pFound, [&](CStdioFile& file) { corner.MakeOutputCornerCheck(&file); },
      [&](CStdioFile& file) { corner.MakeCheckOutput(&file); });
  if (!bWritten) return false;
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
