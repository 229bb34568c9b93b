// The beam part of the demo host: how a host checks a rectangular beam and
// lets it choose tension bars.
#include "examples/demo_beams.h"

#include <cstdio>

#include <rcdesign.h>

#include "tests/beam/beam_sections.h"

namespace {

struct BeamSample {
  const char* file;  // file name without extension
  void (*make)(CConcBasic&);
};

// Sections worked by hand in tests/beam/beam_sections.h.
const BeamSample kBeams[] = {
    {"G1-singly", beam_sections::MakeSingly},
    {"G2-doubly", beam_sections::MakeDoubleYield},
    {"D1-deep-SI", beam_sections::MakeDeepRevisedSI},
};

void PrintLine(const CString& line) { std::printf("%s\n", Cp949ToUtf8(line.GetString()).c_str()); }

}  // namespace

bool DemoBeams(const std::string& folder) {
  for (const BeamSample& s : kBeams) {
    // The check copies the record and calculates in its constructor; the
    // host's record is never changed.
    CConcBasic record;
    s.make(record);
    CRectBeam beam(&record, TRUE);  // with the shrinkage-temperature ratio

    PrintLine(SheetFormat("【 보 : %s 】", record.m_strTitle.GetString()));
    CStringArray lines;
    beam.MakeCheckOutput(&lines);
    for (int i = 0; i < lines.GetSize(); ++i) PrintLine(lines[i]);
    std::printf("   => %s: moment %s, shear %s, rebar ratio code %ld\n\n", s.file, beam.IsOkMoment() ? "O.K" : "N.G",
                beam.IsOkShearForce() ? "O.K" : "N.G", beam.GetCheckRebarRate());

    const std::string path = folder + "/" + s.file + "-summary.txt";
    try {
      CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
      beam.MakeCheckOutput(&file);
    } catch (CFileException&) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
  }

  // Bar selection: the check tries D13 up to D32 at a spacing of 100 mm in
  // layer 0 (set 1 growing first), then a second layer, and writes the first
  // layout that passes into the host's record.
  CConcBasic record;
  beam_sections::MakeSingly(record);
  record.m_dMu = 50;
  record.m_dDistT2[0] = 60;
  record.m_dDistT1[1] = record.m_dDistT2[1] = 120;
  CRectBeam host(&record, TRUE);
  if (!host.OptimizeBeam(&record, 100, 100, 32, 13, TRUE, TRUE, TRUE)) {
    std::printf("   => bar selection for Mu = %.1f tonf.m: no layout passes (%ld trials)\n\n", record.m_dMu,
                host.GetCountTrial());
    return true;
  }
  std::printf("   => bar selection for Mu = %.1f tonf.m (%ld trials):\n", record.m_dMu, host.GetCountTrial());
  for (int i = 0; i < 2; ++i) {
    if (record.m_dEaT1[i] > 0)
      std::printf("      layer %d: %g D%g + %g D%g\n", i + 1, record.m_dEaT1[i], record.m_dDiaT1[i], record.m_dEaT2[i],
                  record.m_dDiaT2[i]);
  }
  std::printf("\n");
  return true;
}
