// How a host drives the older beam family: it fills a CConcData and a
// CFactor (and hands a CDesignSelect), constructs the check with a unit
// word, and the constructor calculates. Every output appends to the
// check's own line buffer and a file receives the whole buffer, so each
// sheet below is written by a check of its own.
#include "examples/demo_older_beams.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_older_beams_samples.h"

namespace {

void Say(const CString& text) { std::fputs(Cp949ToUtf8(text.str()).c_str(), stdout); }

// Writes <folder>/<name>.txt through write(file) and shows its path on the
// terminal, and its whole text when name is the member asked for; FALSE
// (after a message) when it cannot be written.
template <class Write>
bool WriteSheet(const std::string& folder, const std::string& name, const std::string& member, bool* pFound,
                Write write) {
  const std::string path = folder + "/" + name + ".txt";
  try {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    write(file);
  } catch (CFileException&) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("      %s\n", path.c_str());
  if (name != member) return true;
  *pFound = true;
  CStdioFile in(path.c_str(), CFile::modeRead | CFile::typeText);
  for (CString line; in.ReadString(line);) Say(line + "\n");
  return true;
}

// Crack-width coefficient of the Gergely–Lutz form the host passes.
const double kCoefW = 1.08;

}  // namespace

bool DemoOlderBeams(const std::string& folder, const std::string& member, bool* pFound) {
  CXLControl xl;
  CDesignSelect select;
  CFactor factor;
  demo_older_beams::MakeMaterials(factor);

  // Singly reinforced beam G1 in kgf units.
  CConcData single;
  demo_older_beams::MakeSingle(single);
  if (!WriteSheet(folder, "older_G1", member, pFound, [&](CStdioFile& file) {
        CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0).MakeOutputSingleBeam(&file, TRUE);
        CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0)
            .MakeOutputCrackDesign(&file, TRUE, TRUE, FALSE, kCoefW);
        CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0).SummaryOutSingle(&file);
      }))
    return false;
  CSingleBeam g1(&single, &factor, &select, UNIT_KGF, TRUE, 0);
  Say(SheetFormat("   => G1: moment %s, shear code %ld, rebar ratio code %ld\n\n", g1.IsOkMoment() ? "O.K" : "N.G",
                  g1.CheckShearForce(), g1.CheckRebarRate()));
  xl.AddSheet("G1");
  xl.SetActiveSheet("G1");
  g1.MakeOutputXls(&xl, 0, 0, TRUE);  // the sketch comes from the base workbook, when installed

  // Doubly reinforced beam D1 in SI (its flexure sections stay in kgf).
  CConcData dbl;
  demo_older_beams::MakeDouble(dbl);
  if (!WriteSheet(folder, "older_D1", member, pFound, [&](CStdioFile& file) {
        CDoubleBeam(&dbl, &factor, &select, UNIT_SI, FALSE, 0).MakeOutputDoubleBeam(&file, TRUE);
        CDoubleBeam(&dbl, &factor, &select, UNIT_SI, FALSE, 0).SummaryOutDouble(&file);
      }))
    return false;
  CDoubleBeam d1(&dbl, &factor, &select, UNIT_SI, FALSE, 0);
  Say(SheetFormat("   => D1: neutral axis %.3f cm, φ(Mn1 + Mn2) %s\n\n", d1.m_dcDist, d1.IsOkMoment() ? "O.K" : "N.G"));
  xl.AddSheet("D1");
  xl.SetActiveSheet("D1");
  d1.MakeOutputXls(&xl, TRUE);

  // Deep beam T1 in kgf units.
  CConcData deep;
  demo_older_beams::MakeDeep(deep);
  if (!WriteSheet(folder, "older_T1", member, pFound, [&](CStdioFile& file) {
        CDeepBeam(&deep, &factor, &select, UNIT_KGF, FALSE, 0).MakeOutputFile(&file);
      }))
    return false;
  CDeepBeam t1(&deep, &factor, &select, UNIT_KGF, FALSE, 0);
  Say(SheetFormat("   => T1: deep beam %s, Max Vn %s, shear code %ld\n\n", t1.IsDeepSection() ? "yes" : "no",
                  t1.IsOKMaxVn() ? "O.K" : "N.G", t1.CheckShearForce()));
  xl.AddSheet("T1");
  xl.SetActiveSheet("T1");
  t1.MakeOutputXls(&xl, 0, 1);

  const std::string workbook = folder + "/older_beams.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", workbook.c_str());
    return false;
  }
  return true;
}
