// The older column family as a host drives it: it fills a CConcData
// (lengths in cm, bar diameters in mm, forces in tonf, moments in tonf·m)
// and a CFactor (kgf/cm²), constructs the check with them and a unit word,
// and the constructor calculates. The older checks never empty their line
// buffers, so each output below is taken from a fresh object.
#include "examples/demo_older_columns.h"

#include <cstdio>

#include <rcdesign.h>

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

// The host's text file, keeping a copy of what it is given to show it on
// the terminal (the sheets are code page 949, the terminal UTF-8).
class CShownFile : public CStdioFile {
 public:
  using CStdioFile::CStdioFile;
  void WriteString(const char* psz) override {
    CStdioFile::WriteString(psz);
    m_text += psz;
  }
  std::string m_text;
};

// What the terminal shows: every summary and the path of every file, and
// the whole sheet of the member asked for by its file name.
struct CShown {
  std::string member;
  bool* pFound;
};

// Writes one output of a fresh check into <folder>/older-<name>.txt.
template <class Write>
bool WriteText(const std::string& folder, const char* name, const CShown& shown, Write write) {
  const std::string file = std::string("older-") + name;
  const std::string path = folder + "/" + file + ".txt";
  try {
    CShownFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    write(&out);
    const bool bSummary = file.find("-summary") != std::string::npos;
    if (file == shown.member) *shown.pFound = true;
    if (bSummary || file == shown.member) std::fputs(Cp949ToUtf8(out.m_text).c_str(), stdout);
    std::printf("      %s\n", path.c_str());
  } catch (CFileException&) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int RunOlderColumnsDemo(const std::string& folder, const std::string& member, bool* pFound) {
  const CShown shown = {member, pFound};
  CFactor factor;
  MakeFactor(factor);
  CConcData rect, circle, wall;
  MakeRect(rect);
  MakeCircle(circle);
  MakeWall(wall);
  CXLControl xl;  // worksheets and summaries, one sheet each

  // The slender-column check alone: a host may ask it before the column.
  const CLongColumn slender(&rect, &factor);
  std::printf("%s: slender %s, magnifier %.3f, design eccentricity %.3f cm\n\n",
              Cp949ToUtf8(rect.m_strTitle.str()).c_str(), slender.IsLongColumn() ? "yes" : "no", slender.GetDeltaS(),
              slender.GetDistPyunSim());

  // The rectangular column: its sheet begins with the slenderness lines.
  bool bOk = WriteText(folder, "rect", shown,
                       [&](CStdioFile* f) { CRectColumn(&rect, &factor, 0, UNIT_KGF).MakeOutputPost(f); });
  bOk = bOk && WriteText(folder, "rect-summary", shown,
                         [&](CStdioFile* f) { CRectColumn(&rect, &factor, 0, UNIT_KGF).SummaryOutPost(f); });
  xl.AddSheet("rect");
  xl.SetActiveSheet("rect");
  CRectColumn(&rect, &factor, 0, UNIT_KGF).MakeOutputXls(&xl, 0, 0);

  // The circular column in SI.
  bOk = bOk && WriteText(folder, "circle", shown,
                         [&](CStdioFile* f) { CCirColumn(&circle, &factor, 0, UNIT_SI).MakeOutputColumn(f); });
  bOk = bOk && WriteText(folder, "circle-summary", shown,
                         [&](CStdioFile* f) { CCirColumn(&circle, &factor, 0, UNIT_SI).SummaryOutColumn(f); });
  xl.AddSheet("circle");
  xl.SetActiveSheet("circle");
  CCirColumn(&circle, &factor, 0, UNIT_SI).MakeOutputXls(&xl, 0, 0);

  // The wall, with its shear.
  bOk = bOk &&
        WriteText(folder, "wall", shown, [&](CStdioFile* f) { CWall(&wall, &factor, UNIT_KGF).MakeOutputWall(f); });
  bOk = bOk && WriteText(folder, "wall-summary", shown,
                         [&](CStdioFile* f) { CWall(&wall, &factor, UNIT_KGF).SummaryOutWall(f); });
  xl.AddSheet("wall");
  xl.SetActiveSheet("wall");
  CWall(&wall, &factor, UNIT_KGF).MakeOutputXls(&xl, 0, 0);
  xl.AddSheet("wall summary");
  xl.SetActiveSheet("wall summary");
  CWall(&wall, &factor, UNIT_KGF).MakeOutputXlsSummary(&xl);

  // The newer column check on the same older pair: it converts the pair
  // into a record of its own.
  CColumn newer(&rect, &factor, TRUE, 0, -1);
  newer.CalculateAll(TRUE);
  std::printf("%s by the newer check: axial %s (phi Pn %.3f tonf against Pu %.3f tonf)\n\n",
              Cp949ToUtf8(rect.m_strTitle.str()).c_str(), newer.IsOkAxial() ? "O.K" : "N.G", newer.GetPiPn(),
              rect.m_dPu);
  if (!bOk) return 1;

  const std::string workbook = folder + "/older-columns.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", workbook.c_str());
    return 1;
  }
  return 0;
}
