// The beam part of the demo host: how a host checks a rectangular beam,
// writes its sheets and worksheets, and lets it choose tension bars.
#include "examples/demo_beams.h"
#include "examples/demo_print.h"
#include "samples/beams.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <rcdesign.h>


namespace {

// Writes one text file through the check's output operation.
bool WriteText(const std::string& path, const std::function<void(CStdioFile*)>& write) {
  try {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    write(&file);
  } catch (CFileException&) {
    demo_print::CannotWrite(path);
    return false;
  }
  return true;
}

// Bar selection: the check tries D13 up to D32 at a spacing of 100 mm in
// layer 0 (set 1 growing first), then a second layer, and writes the first
// layout that passes into the host's record.
void DemoBarSelection() {
  CConcBasic record;
  beam_sections::MakeSingly(record);
  record.m_dMu = 50;
  record.m_dDistT2[0] = 60;
  record.m_dDistT1[1] = record.m_dDistT2[1] = 120;
  CRectBeam host(&record, TRUE);
  if (!host.OptimizeBeam(&record, 100, 100, 32, 13, TRUE, TRUE, TRUE)) {
    std::printf("   => bar selection for Mu = %.1f tonf.m: no layout passes (%ld trials)\n\n", record.m_dMu,
                host.GetCountTrial());
    return;
  }
  std::printf("   => bar selection for Mu = %.1f tonf.m (%ld trials):\n", record.m_dMu, host.GetCountTrial());
  for (int i = 0; i < 2; ++i) {
    if (record.m_dEaT1[i] > 0)
      std::printf("      layer %d: %g D%g + %g D%g\n", i + 1, record.m_dEaT1[i], record.m_dDiaT1[i], record.m_dEaT2[i],
                  record.m_dDiaT2[i]);
  }
  std::printf("\n");
}

}  // namespace

bool DemoBeams(const std::string& folder, const std::string& member, bool* pFound, demo_print::Tally* pTally) {
  CXLControl xl;  // the beams' workbook; starts with "Sheet1" for the flowing text
  CXLFormatText flowing(&xl);
  long nFlowingRow = 1;

  for (const beam_sections::DemoSample& s : beam_sections::kDemoSamples) {
    // The check copies the record and calculates in its constructor; the
    // host's record is never changed.
    CConcBasic record;
    s.make(record);
    CRectBeam beam(&record, TRUE);  // with the shrinkage-temperature ratio

    const std::string base = folder + "/" + s.file;
    std::vector<std::string> written = {base + ".txt", base + "-summary.txt"};
    bool ok = WriteText(written[0], [&beam](CStdioFile* f) { beam.MakeOutputDesignTextFile(f, TRUE); }) &&
              WriteText(written[1], [&beam](CStdioFile* f) { beam.MakeCheckOutput(f); });
    if (ok && record.IsDeepBeam()) {
      written.push_back(base + "-deep.txt");
      ok = WriteText(written.back(), [&beam](CStdioFile* f) { beam.MakeOutputDeepBeamTextFile(f); });
    }
    if (ok && record.m_dMomentService > 0) {
      written.push_back(base + "-crack.txt");
      ok = WriteText(written.back(), [&beam](CStdioFile* f) { beam.MakeOutputCrackDesign(f, TRUE, TRUE); });
    }
    if (!ok) return false;

    // Worksheet cells: a sheet per beam, design sheet, deep-beam and crack
    // sheets one below the other. Flowing text: every beam on "Sheet1".
    xl.AddSheet(s.file);
    xl.SetActiveSheet(s.file);
    long row = beam.MakeOutputDesignExcelFile(&xl, 0, 0, TRUE, TRUE);
    row = beam.MakeOutputCrackExcelFile(&xl, row + 1, 0, TRUE);
    xl.SetActiveSheet("Sheet1");
    beam.MakeOutputDesignExcelFile(&flowing, nFlowingRow, TRUE, TRUE);
    beam.MakeOutputDeepBeamExcelFile(&flowing, flowing.GetRow() + 2, 0);
    beam.MakeOutputCrackExcelFile(&flowing, flowing.GetRow() + 2, TRUE);
    nFlowingRow = flowing.GetRow() + 3;

    demo_print::Heading("보", record.m_strTitle);
    CStringArray lines;
    beam.MakeCheckOutput(&lines);
    for (int i = 0; i < lines.GetSize(); ++i) demo_print::SayLine(lines[i]);
    pTally->Add(demo_print::SummaryPasses(lines));
    std::printf("   => %s: moment %s, shear %s, rebar ratio code %ld\n", s.file, beam.IsOkMoment() ? "O.K" : "N.G",
                beam.IsOkShearForce() ? "O.K" : "N.G", beam.GetCheckRebarRate());
    for (const std::string& path : written) std::printf("      %s\n", path.c_str());
    std::printf("\n");
    if (member == s.file) {
      *pFound = true;
      for (const std::string& path : written)
        if (path != written[1]) demo_print::PrintFile(path);  // the summary is on the terminal already
    }
  }

  const std::string workbook = folder + "/beams.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    demo_print::CannotSave(xl);
    return false;
  }
  std::printf("   => worksheets of the beams: %s\n\n", workbook.c_str());
  DemoBarSelection();
  return true;
}
