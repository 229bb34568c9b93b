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

namespace {

void MakeFactor(CFactor& f) {
  f.m_dFck = 270;
  f.m_dFy = 4000;
  f.m_dEs = 2000000;
  f.m_dEc = 260000;
  f.m_dPiC = 0.70;
  f.m_dPiF = 0.85;
  f.m_dPiV = 0.80;
}

// 50 × 60 tied column, 5 D25 on each face at 7 cm, 2 D25 on each side
// face, braced over 7 m; shown in kgf units under the revised code.
void MakeRect(CConcData& r) {
  r.m_strTitle = "C-old (rectangular)";
  r.m_nTypeMember = DATA_COLUMN_RECT;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 50;
  r.m_dH = 60;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 7;
  r.m_dEaT[0] = 5;
  r.m_dDiaC[0] = 25;
  r.m_dDistC[0] = 7;
  r.m_dEaC[0] = 2;
  r.m_dPu = 180;
  r.m_dMu = 30;
  r.m_dLu = 7;
  r.m_dK = 1.0;
  r.m_dM1 = 20;
  r.m_dM2 = 30;
  r.m_dBetaD = 0.6;
  r.m_bBraced = TRUE;
}

// Circular column of diameter 80 cm with 16 D25 at 8 cm (m_dB 0 marks the
// circle for the slenderness check); shown in SI.
void MakeCircle(CConcData& r) {
  r.m_strTitle = "P-old (circular)";
  r.m_nTypeMember = DATA_COLUMN_CIRCLE;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 0;
  r.m_dH = 80;
  r.m_dDiaT[0] = 25;
  r.m_dDistT[0] = 8;
  r.m_dEaT[0] = 16;
  r.m_dPu = 300;
  r.m_dMu = 45;
}

// One metre of a 40 cm wall with a haunch of 30 cm, 5 D22 and 5 D16 at
// 7 cm, stirrups D13 × 2 at 15 cm; shown in kgf units.
void MakeWall(CConcData& r) {
  r.m_strTitle = "W-old (wall)";
  r.m_nTypeMember = DATA_WALL;
  r.m_dB = 100;
  r.m_dH = 40;
  r.m_dHaunch = 30;
  r.m_dDiaT[0] = 22;
  r.m_dDistT[0] = 7;
  r.m_dEaT[0] = 5;
  r.m_dDiaC[0] = 16;
  r.m_dDistC[0] = 7;
  r.m_dEaC[0] = 5;
  r.m_dPu = 60;
  r.m_dMu = 18;
  r.m_dVu = 30;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 15;
  r.m_bCheckMinShear = TRUE;
}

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
  MakeFactor(factor);
  CConcData rect, circle, wall;
  MakeRect(rect);
  MakeCircle(circle);
  MakeWall(wall);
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
