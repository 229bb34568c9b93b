// The older column family as a host drives it: it fills a CConcData
// (lengths in cm, bar diameters in mm, forces in tonf, moments in tonf·m)
// and a CFactor (kgf/cm²), constructs the check with them and a unit word,
// and the constructor calculates. The older checks never empty their line
// buffers, so each output below is taken from a fresh object.
#include "examples/demo_older_columns.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_print.h"
#include "samples/older_columns.h"

namespace {

// What the terminal shows of the older checks: each one's summary under
// its heading with its verdicts and paths, and the whole sheet of the
// member asked for (by the name of either of its files).
struct CShown {
  std::string member;
  bool* pFound;
  demo_print::Tally* pTally;
};

// Writes one output of a fresh check into <folder>/older-<name>.txt and
// keeps what it wrote; FALSE (after a message) when it cannot be written.
template <class Write>
bool WriteText(const std::string& folder, const std::string& name, Write write, std::string* pPath,
               std::string* pText) {
  *pPath = folder + "/older-" + name + ".txt";
  try {
    demo_print::CKeptFile out(*pPath);
    write(&out);
    *pText = out.m_text;
  } catch (CFileException&) {
    demo_print::CannotWrite(*pPath);
    return false;
  }
  return true;
}

// One older check's sheet <folder>/older-<name>.txt and summary
// older-<name>-summary.txt, written by sheet(file) and summary(file), then
// shown and counted.
template <class Sheet, class Summary>
bool WriteAndShow(const std::string& folder, const std::string& name, const char* pszKind, const CString& title,
                  const CString& verdicts, const CShown& shown, Sheet sheet, Summary summary) {
  std::string sheetPath, sheetText, summaryPath, summaryText;
  if (!WriteText(folder, name, sheet, &sheetPath, &sheetText) ||
      !WriteText(folder, name + "-summary", summary, &summaryPath, &summaryText))
    return false;
  const std::string file = "older-" + name;
  if (shown.member == file || shown.member == file + "-summary") *shown.pFound = true;
  demo_print::ShowMember(pszKind, title, summaryText, verdicts, {sheetPath, summaryPath},
                         shown.member == file ? &sheetText : nullptr);
  shown.pTally->Add(demo_print::SummaryPasses(summaryText));
  return true;
}

}  // namespace

int RunOlderColumnsDemo(const std::string& folder, const std::string& member, bool* pFound,
                        demo_print::Tally* pTally) {
  const CShown shown = {member, pFound, pTally};
  CFactor factor;
  older_materials::MakeFck270(factor);
  CConcData rect, circle, wall;
  older_column_sections::MakeRectColumn50x60(rect);
  older_column_sections::MakeCirColumn80(circle);
  older_column_sections::MakeHaunchedWall(wall);
  // The older checks write cells only, no flowing text: the workbook holds
  // one sheet per worksheet or summary, without the empty "Sheet1" it
  // starts with.
  CXLControl xl;
  xl.QuitXL();

  // The slender-column check alone: a host may ask it before the column.
  const CLongColumn slender(&rect, &factor);
  // The newer column check on the same older pair: it converts the pair
  // into a record of its own.
  CColumn newer(&rect, &factor, TRUE, 0, -1);
  newer.CalculateAll(TRUE);

  // The rectangular column: its sheet begins with the slenderness lines.
  bool bOk = WriteAndShow(
      folder, "rect", "기둥", rect.m_strTitle,
      SheetFormat("   => older-rect: slender %s, magnifier %.3f, design eccentricity %.3f cm;\n"
                  "      by the newer check: axial %s (phi Pn %.3f tonf against Pu %.3f tonf)",
                  slender.IsLongColumn() ? "yes" : "no", slender.GetDeltaS(), slender.GetDistPyunSim(),
                  newer.IsOkAxial() ? "O.K" : "N.G", newer.GetPiPn(), rect.m_dPu),
      shown, [&](CStdioFile* f) { CRectColumn(&rect, &factor, 0, UNIT_KGF).MakeOutputPost(f); },
      [&](CStdioFile* f) { CRectColumn(&rect, &factor, 0, UNIT_KGF).SummaryOutPost(f); });
  xl.AddSheet("rect");
  xl.SetActiveSheet("rect");
  CRectColumn(&rect, &factor, 0, UNIT_KGF).MakeOutputXls(&xl, 0, 0);

  // The circular column in SI (its getters answer in tonf and tonf·m).
  const CCirColumn cir(&circle, &factor, 0, UNIT_SI);
  bOk = bOk && WriteAndShow(
                   folder, "circle", "기둥", circle.m_strTitle,
                   SheetFormat("   => older-circle: phi Pn %.3f tonf, phi Mn %.3f tonf.m, rebar ratio code %ld",
                               cir.GetValuePiPn(), cir.GetValuePiMn(), cir.GetRebarRateCheck()),
                   shown, [&](CStdioFile* f) { CCirColumn(&circle, &factor, 0, UNIT_SI).MakeOutputColumn(f); },
                   [&](CStdioFile* f) { CCirColumn(&circle, &factor, 0, UNIT_SI).SummaryOutColumn(f); });
  xl.AddSheet("circle");
  xl.SetActiveSheet("circle");
  CCirColumn(&circle, &factor, 0, UNIT_SI).MakeOutputXls(&xl, 0, 0);

  // The wall, with its shear.
  const CWall w(&wall, &factor, UNIT_KGF);
  bOk = bOk && WriteAndShow(
                   folder, "wall", "벽체", wall.m_strTitle,
                   SheetFormat("   => older-wall: phi Pn %.3f tonf, phi Vn %.3f tonf, rebar ratio code %ld, shear code %ld",
                               w.GetValuePiPn(), w.GetValuePiVn(), w.GetRebarRateCheck(), w.GetCheckShearForce()),
                   shown, [&](CStdioFile* f) { CWall(&wall, &factor, UNIT_KGF).MakeOutputWall(f); },
                   [&](CStdioFile* f) { CWall(&wall, &factor, UNIT_KGF).SummaryOutWall(f); });
  xl.AddSheet("wall");
  xl.SetActiveSheet("wall");
  CWall(&wall, &factor, UNIT_KGF).MakeOutputXls(&xl, 0, 0);
  xl.AddSheet("wall summary");
  xl.SetActiveSheet("wall summary");
  CWall(&wall, &factor, UNIT_KGF).MakeOutputXlsSummary(&xl);
  if (!bOk) return 1;

  const std::string workbook = folder + "/older-columns.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    demo_print::CannotSave(xl);
    return 1;
  }
  std::printf("   => worksheets of the older columns and the wall: %s\n\n", workbook.c_str());
  return 0;
}
