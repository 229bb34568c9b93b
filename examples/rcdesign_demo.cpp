// rcdesign_demo: how a host drives the column check.
//
//   rcdesign_demo [output-folder]
//
// For each sample section it fills a section record, checks it, writes the
// calculation sheet (code page 949) to <folder>/<name>.txt and shows it on
// the terminal in UTF-8. The worksheets of all sections go into one
// workbook, <folder>/columns.xlsx: one sheet of cells per section and one
// sheet of flowing report text.
#include <sys/stat.h>
#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_beams.h"
#include "examples/demo_column_samples.h"
#include "examples/demo_corbel_corner.h"
#include "examples/demo_drawings.h"
#include "examples/demo_geometry3d.h"
#include "examples/demo_older_beams.h"
#include "examples/demo_older_columns.h"

namespace {

// A text file's bytes shown on the terminal: the sheets are code page 949.
void PrintSheet(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  std::fputs(Cp949ToUtf8(bytes).c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "demo-output";
  ::mkdir(folder.c_str(), 0755);

  CXLControl xl;  // the workbook of the worksheets; starts with "Sheet1"
  CXLFormatText flowing(&xl);
  long nFlowingRow = 1;

  for (const demo_column::Sample& s : demo_column::kSamples) {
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
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    PrintSheet(path);

    // Verdicts for the host's own use, after a calculation.
    column.CalculateAll(TRUE);
    std::printf("   => %s: axial %s, rebar ratio %s, %d points on the interaction diagram\n\n", s.file,
                column.IsOkAxial() ? "O.K" : "N.G", column.IsOK_RebarRate() ? "O.K" : "N.G",
                column.m_arrPointPM.GetSize());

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

  if (!DemoBeams(folder)) return 1;
  if (!DemoDrawings(folder)) return 1;

  const std::string workbook = folder + "/columns.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", workbook.c_str());
    return 1;
  }
  if (!DemoCorbelCorner(folder)) return 1;
  if (!DemoGeometry3d(folder)) return 1;
  if (RunOlderColumnsDemo(folder) != 0) return 1;
  if (!DemoOlderBeams(folder)) return 1;
  std::printf("Sheets (code page 949) and the workbook are in %s/\n", folder.c_str());
  return 0;
}
