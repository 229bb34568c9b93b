// How a host drives the corbel and frame-corner checks. Both calculate in
// their constructors; the host then reads verdicts and asks for sheets.
#include "examples/demo_corbel_corner.h"
#include "samples/corbel_corner.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_print.h"

namespace {

// What one member's file <folder>/<name>.txt holds: its sheet, then its
// summary.
struct CWritten {
  std::string path;
  std::string sheet;
  std::string summary;
};

// Writes the sheet through sheet(file), then the summary through
// summary(file), and keeps both texts; FALSE (after a message) when the
// file cannot be written.
template <class Sheet, class Summary>
bool WriteSheet(const std::string& folder, const std::string& name, Sheet sheet, Summary summary, CWritten* pOut) {
  pOut->path = folder + "/" + name + ".txt";
  try {
    demo_print::CKeptFile file(pOut->path);
    sheet(file);
    pOut->sheet = file.m_text;
    summary(file);
    pOut->summary = file.m_text.substr(pOut->sheet.size());
  } catch (CFileException&) {
    demo_print::CannotWrite(pOut->path);
    return false;
  }
  return true;
}

}  // namespace

bool DemoCorbelCorner(const std::string& folder, const std::string& member, bool* pFound,
                      demo_print::Tally* pTally) {
  CXLControl xl;  // "Sheet1" takes the flowing text of every member
  CXLFormatText flowing(&xl);
  long nFlowingRow = 1;

  // The corbel from an older record and its material record, shown once in
  // kgf units and once in SI (the unit word goes into the check's own copy
  // of the record; the caller's record is not changed).
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    CConcData data;
    CFactor factor;
    corbel_corner_sections::MakeCorbel(data, factor);
    CCobel corbel(&data, &factor, nUnit, 0);  // 0: road-bridge clause labels
    const std::string name = nUnit == UNIT_SI ? "BR1-si" : "BR1-kgf";
    CWritten w;
    if (!WriteSheet(
            folder, name, [&](CStdioFile& file) { corbel.MakeOutputCobel(&file, TRUE); },
            [&](CStdioFile& file) { corbel.MakeCheckOutput(&file); }, &w))
      return false;
    const bool bAsked = name == member;
    if (bAsked) *pFound = true;
    demo_print::ShowMember("브래킷", data.m_strTitle, w.summary,
                           SheetFormat("   => %s: main bars %s, ties %s (As,req %.3f cm², As,use %.3f cm²)",
                                       name.c_str(), corbel.IsOkMainRebar() ? "O.K" : "N.G",
                                       corbel.IsOkStirrupRebar() ? "O.K" : "N.G", corbel.GetValueAsReq(),
                                       corbel.GetValueAsUse()),
                           {w.path}, bAsked ? &w.sheet : nullptr);
    pTally->Add(demo_print::SummaryPasses(w.summary));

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
  corbel_corner_sections::MakeCorner(record);
  CCorner corner(&record);
  CWritten w;
  if (!WriteSheet(
          folder, "K1-corner", [&](CStdioFile& file) { corner.MakeOutputCornerCheck(&file); },
          [&](CStdioFile& file) { corner.MakeCheckOutput(&file); }, &w))
    return false;
  const bool bAsked = member == "K1-corner";
  if (bAsked) *pFound = true;
  demo_print::ShowMember("우각부", record.m_strTitle, w.summary,
                         SheetFormat("   => K1-corner: R = %.3f cm, ftmax = %.3f kgf/cm², Ag = %.3f cm², corner bars %.3f cm²",
                                     corner.m_dR, corner.m_dFtMax, corner.m_dAg, corner.m_dAsCorner),
                         {w.path}, bAsked ? &w.sheet : nullptr);
  pTally->Add(demo_print::SummaryPasses(w.summary));
  xl.AddSheet("K1-corner");
  xl.SetActiveSheet("K1-corner");
  corner.MakeOutputXls(&xl);
  xl.SetActiveSheet("Sheet1");
  corner.MakeOutputXls(&flowing, nFlowingRow);

  const std::string workbook = folder + "/corbel_corner.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    demo_print::CannotSave(xl);
    return false;
  }
  std::printf("   => worksheets of the corbel and the corner: %s\n\n", workbook.c_str());
  return true;
}
