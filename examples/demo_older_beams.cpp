// How a host drives the older beam family: it fills a CConcData and a
// CFactor (and hands a CDesignSelect), constructs the check with a unit
// word, and the constructor calculates. Every output appends to the
// check's own line buffer and a file receives the whole buffer, so each
// sheet below is written by a check of its own.
#include "examples/demo_older_beams.h"
#include "samples/older_beams.h"

#include <cstdio>
#include <string>

#include <rcdesign.h>

#include "examples/demo_print.h"

namespace {

// What the terminal shows of one older beam: its summary under its heading
// (the summary is the end of its file), its verdicts and path, and the
// whole file for the member asked for; the member counts in *pTally.
struct CShown {
  std::string member;
  bool* pFound;
  demo_print::Tally* pTally;
};

// Writes <folder>/<name>.txt: the sheets through sheets(file), then the
// summary through summary(file); shows it and counts it as passed when
// bPassed (when given) or else when its summary passes. FALSE (after a
// message) when it cannot be written.
template <class Sheets, class Summary>
bool WriteSheet(const std::string& folder, const std::string& name, const CString& title, const CString& verdicts,
                const CShown& shown, const bool* pbPassed, Sheets sheets, Summary summary) {
  const std::string path = folder + "/" + name + ".txt";
  std::string text, summaryText;
  try {
    demo_print::CKeptFile file(path);
    sheets(file);
    const size_t nSheets = file.m_text.size();
    summary(file);
    text = file.m_text;
    summaryText = text.substr(nSheets);
  } catch (CFileException&) {
    demo_print::CannotWrite(path);
    return false;
  }
  const bool bAsked = name == shown.member;
  if (bAsked) *shown.pFound = true;
  demo_print::ShowMember("보", title, summaryText, verdicts, {path}, bAsked ? &text : nullptr);
  shown.pTally->Add(pbPassed ? *pbPassed : demo_print::SummaryPasses(summaryText));
  return true;
}

// Crack-width coefficient of the Gergely–Lutz form the host passes.
const double kCoefW = 1.08;

}  // namespace

bool DemoOlderBeams(const std::string& folder, const std::string& member, bool* pFound, demo_print::Tally* pTally) {
  const CShown shown = {member, pFound, pTally};
  // The older beams write cells only, no flowing text: the workbook holds
  // one sheet per beam, without the empty "Sheet1" it starts with.
  CXLControl xl;
  xl.QuitXL();
  CDesignSelect select;
  CFactor factor;
  older_materials::MakeFck240(factor);

  // The older beams start calculating in their constructors; the host's
  // verdicts come from a check of their own.
  // Singly reinforced beam G1 in kgf units.
  CConcData single;
  older_beam_sections::MakeSingle(single);
  CSingleBeam g1(&single, &factor, &select, UNIT_KGF, TRUE, 0);
  if (!WriteSheet(
          folder, "older_G1", single.m_strTitle,
          SheetFormat("   => older_G1: moment %s, shear code %ld, rebar ratio code %ld", g1.IsOkMoment() ? "O.K" : "N.G",
                      g1.CheckShearForce(), g1.CheckRebarRate()),
          shown, nullptr,
          [&](CStdioFile& file) {
            CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0).MakeOutputSingleBeam(&file, TRUE);
            CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0)
                .MakeOutputCrackDesign(&file, TRUE, TRUE, FALSE, kCoefW);
          },
          [&](CStdioFile& file) { CSingleBeam(&single, &factor, &select, UNIT_KGF, TRUE, 0).SummaryOutSingle(&file); }))
    return false;
  xl.AddSheet("G1");
  xl.SetActiveSheet("G1");
  g1.MakeOutputXls(&xl, 0, 0, TRUE);  // the sketch comes from the base workbook, when installed

  // Doubly reinforced beam D1 in SI (its flexure sections stay in kgf).
  CConcData dbl;
  older_beam_sections::MakeDouble(dbl);
  CDoubleBeam d1(&dbl, &factor, &select, UNIT_SI, FALSE, 0);
  if (!WriteSheet(
          folder, "older_D1", dbl.m_strTitle,
          SheetFormat("   => older_D1: neutral axis %.3f cm, φ(Mn1 + Mn2) %s", d1.m_dcDist, d1.IsOkMoment() ? "O.K" : "N.G"),
          shown, nullptr,
          [&](CStdioFile& file) {
            CDoubleBeam(&dbl, &factor, &select, UNIT_SI, FALSE, 0).MakeOutputDoubleBeam(&file, TRUE);
          },
          [&](CStdioFile& file) { CDoubleBeam(&dbl, &factor, &select, UNIT_SI, FALSE, 0).SummaryOutDouble(&file); }))
    return false;
  xl.AddSheet("D1");
  xl.SetActiveSheet("D1");
  d1.MakeOutputXls(&xl, TRUE);

  // Deep beam T1 in kgf units: its file is the deep-beam shear sheet, with
  // no summary; it passes on its moment, Max Vn and shear verdicts (shear
  // codes 0, 2 and 3 pass).
  CConcData deep;
  older_beam_sections::MakeDeep(deep);
  CDeepBeam t1(&deep, &factor, &select, UNIT_KGF, FALSE, 0);
  const long nShear = t1.CheckShearForce();
  const bool bT1Passed = t1.IsOkMoment() && t1.IsOKMaxVn() && (nShear == 0 || nShear == 2 || nShear == 3);
  if (!WriteSheet(
          folder, "older_T1", deep.m_strTitle,
          SheetFormat("   => older_T1: deep beam %s, moment %s, Max Vn %s, shear code %ld", t1.IsDeepSection() ? "yes" : "no",
                      t1.IsOkMoment() ? "O.K" : "N.G", t1.IsOKMaxVn() ? "O.K" : "N.G", nShear),
          shown, &bT1Passed,
          [&](CStdioFile& file) { CDeepBeam(&deep, &factor, &select, UNIT_KGF, FALSE, 0).MakeOutputFile(&file); },
          [](CStdioFile&) {}))
    return false;
  xl.AddSheet("T1");
  xl.SetActiveSheet("T1");
  t1.MakeOutputXls(&xl, 0, 1);

  const std::string workbook = folder + "/older_beams.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    demo_print::CannotSave(xl);
    return false;
  }
  std::printf("   => worksheets of the older beams: %s\n\n", workbook.c_str());
  return true;
}
