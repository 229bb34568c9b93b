// rcdesign_demo: how a host drives the column check.
//
//   rcdesign_demo [output-folder [member]]
//
// For each sample section it fills a section record, checks it, writes the
// calculation sheet (code page 949) to <folder>/<name>.txt and shows on the
// terminal, in UTF-8, the member's check summary under its heading, its
// verdicts and the path; the whole sheet of the member called <member> (a
// <name> of the samples) is shown as well. The worksheets of all sections
// go into one workbook, <folder>/columns.xlsx: one sheet of cells per
// section and one sheet of flowing report text. The other families follow
// (examples/demo_<family>.cpp), and the last line counts the members checked
// and passed and names the folder. Messages go to the standard error
// stream; exit code 1 when a file cannot be written, 2 for an unknown
// member.
#include <sys/stat.h>
#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_beams.h"
#include "examples/demo_corbel_corner.h"
#include "examples/demo_drawings.h"
#include "examples/demo_geometry3d.h"
#include "examples/demo_older_beams.h"
#include "examples/demo_older_columns.h"
#include "examples/demo_print.h"
#include "samples/columns.h"

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "demo-output";
  const std::string member = argc > 2 ? argv[2] : "";
  bool bFound = false;
  demo_print::Tally tally;
  ::mkdir(folder.c_str(), 0755);

  CXLControl xl;  // the workbook of the worksheets; starts with "Sheet1"
  CXLFormatText flowing(&xl);
  long nFlowingRow = 1;

  for (const column_sections::DemoSample& s : column_sections::kDemoSamples) {
    // The host owns the record and the check; the check keeps a pointer to
    // the record and writes the forces it used back into it.
    CConcBasic record;
    s.make(record);
    CColumn column(&record, TRUE, 0, 0);  // inner bars count, standard ratio limits, load case 0

    // The text sheet: the check recalculates and writes through the file.
    const std::string path = folder + "/" + s.file + ".txt";
    try {
      CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
      column.MakeOutputText(&file);
    } catch (CFileException&) {
      demo_print::CannotWrite(path);
      return 1;
    }

    // The check summary, and verdicts for the host's own use, after a
    // calculation.
    CStringArray summary;
    column.MakeCheckOutput(&summary);
    demo_print::Heading("기둥", record.m_strTitle);
    for (int i = 0; i < summary.GetSize(); ++i) demo_print::SayLine(summary[i]);
    tally.Add(demo_print::SummaryPasses(summary));
    column.CalculateAll(TRUE);
    std::printf("   => %s: axial %s, rebar ratio %s, %d points on the interaction diagram\n      %s\n\n", s.file,
                column.IsOkAxial() ? "O.K" : "N.G", column.IsOK_RebarRate() ? "O.K" : "N.G",
                column.m_arrPointPM.GetSize(), path.c_str());
    if (member == s.file) {
      bFound = true;
      demo_print::PrintFile(path);
    }

    // Worksheet cells: a sheet per member, the table at the top left.
    xl.AddSheet(s.file);
    xl.SetActiveSheet(s.file);
    column.MakeOutputExcel(&xl, 0, 0);

    // Flowing report text: every member one after the other on "Sheet1",
    // the title on the row above the one given.
    xl.SetActiveSheet("Sheet1");
    column.MakeOutputExcel(&flowing, nFlowingRow, TRUE);
    nFlowingRow = flowing.GetRow() + 3;
  }
  const std::string workbook = folder + "/columns.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    demo_print::CannotSave(xl);
    return 1;
  }
  std::printf("   => worksheets of the columns: %s\n\n", workbook.c_str());

  if (!DemoBeams(folder, member, &bFound, &tally)) return 1;
  if (!DemoCorbelCorner(folder, member, &bFound, &tally)) return 1;
  if (RunOlderColumnsDemo(folder, member, &bFound, &tally) != 0) return 1;
  if (!DemoOlderBeams(folder, member, &bFound, &tally)) return 1;
  if (!DemoDrawings(folder)) return 1;
  if (!DemoGeometry3d(folder)) return 1;

  std::printf("\n");
  if (!member.empty() && !bFound)
    demo_print::Complain("no member named %s: give the name of one of the files above without its extension\n",
                         member.c_str());
  std::printf("%d members checked, %d passed; their sheets and summaries (code page 949 text), workbooks and drawings are in %s/\n",
              tally.nChecked, tally.nPassed, folder.c_str());
  return !member.empty() && !bFound ? 2 : 0;
}
