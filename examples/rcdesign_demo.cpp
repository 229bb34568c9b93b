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

#include "demo_beams.h"

namespace {

// --- sample sections --------------------------------------------------------
// The record keeps lengths in mm, stresses in kgf/cm², forces in tonf and
// moments in tonf·m whatever the unit system; m_nTypeUnit only chooses what
// the sheets show (UNIT_SI: mm, kN, MPa; UNIT_KGF: cm, tonf, kgf/cm²).

// 500 × 700 tied column bent about both axes, shown in kgf units: 12 D25 at
// cover 60 (4 on each 500 edge, 4 on each 700 edge with the corners
// counted once).
void MakeBiaxialRectangle(CConcBasic& r) {
  r.m_strTitle = "C1 (biaxial)";
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_nTypeUnit = UNIT_KGF;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 500;
  r.m_dH = 700;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 25;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 4;
  r.m_dEaOuterSide[0] = 4;
  r.m_dPu = 250;
  r.m_dMux = 45;
  r.m_dMuy = 20;
}

// Circular column of diameter 900 with 16 H29 around it, shown in SI.
void MakeCircle(CConcBasic& r) {
  r.m_strTitle = "P1 (circular)";
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dR = 450;
  r.m_dFck = 300;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 29;
  r.m_dDistT1[0] = 80;
  r.m_dEaOuterArc[0] = 16;
  r.m_dPu = 420;
  r.m_dMux = 60;
  r.m_dMuy = 35;
}

// Hollow pier 1200 × 1800 with rounded corners (R 300) around a void of
// 800 × 1400 (R 150), bars near both faces, slender, with one load case.
void MakeHollowPier(CConcBasic& r) {
  r.m_strTitle = "Pier P2 (hollow)";
  r.m_nTypeMember = MEMBER_COLUMN_ROUND;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 1200;
  r.m_dH = 1800;
  r.m_dR = 300;
  r.m_dHollowB = 800;
  r.m_dHollowH = 1400;
  r.m_dHollowR = 150;
  r.m_dFck = 300;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 29;
  r.m_dDistT1[0] = 100;
  r.m_dEaT1[0] = 6;
  r.m_dEaOuterSide[0] = 9;
  r.m_dEaOuterArc[0] = 2;
  r.m_dDiaC1[0] = 22;
  r.m_dDistC1[0] = 80;
  r.m_dEaC1[0] = 4;
  r.m_dEaInnerSide[0] = 7;
  r.m_dEaInnerArc[0] = 1;

  // Slenderness: the check magnifies the moments of the load case.
  r.m_bSlenderness = TRUE;
  r.m_dLu = 18.0;
  r.m_dLc = 19.5;
  r.m_dKBraced = 1.0;
  r.m_dKSway = 1.2;
  r.m_nTypeSway = SWAY_BY_Q;
  r.m_nTypeDeltaS = DELTAS_Q_THEN_PC;
  CColumnForce* f = new CColumnForce;  // owned by the record from here on
  f->m_dPu = 900;
  f->m_dM1ns[0] = 80;
  f->m_dM2ns[0] = 140;
  f->m_dM1ns[1] = 30;
  f->m_dM2ns[1] = 60;
  f->m_dBetaDBraced[0] = f->m_dBetaDBraced[1] = 0.6;
  f->m_dVuStorey[0] = f->m_dVuStorey[1] = 120;
  f->m_dDeltaStorey[0] = f->m_dDeltaStorey[1] = 0.002;
  r.m_arrColumnForce.Add(f);
}

// One metre of a 400 wall with a shear force: 5 D22 on the tension face and
// 5 D16 on the other, so that the plastic centroid lies off mid-depth;
// stirrups D13 (2 legs) at 150; shown in SI.
void MakeWall(CConcBasic& r) {
  r.m_strTitle = "W1 (wall)";
  r.m_nTypeMember = MEMBER_WALL;
  r.m_nTypeUnit = UNIT_SI;
  r.m_dB = 1000;
  r.m_dH = 400;
  r.m_dFck = 270;
  r.m_dFy = 4000;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 70;
  r.m_dEaT1[0] = 5;
  r.m_dDiaC1[0] = 16;
  r.m_dDistC1[0] = 70;
  r.m_dEaC1[0] = 5;
  r.m_dPu = 60;
  r.m_dMux = 18;
  r.m_dVu = 30;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 150;
}

struct Sample {
  const char* file;  // file name without extension, also the worksheet name
  void (*make)(CConcBasic&);
};

const Sample kSamples[] = {
    {"C1-biaxial", MakeBiaxialRectangle},
    {"P1-circular", MakeCircle},
    {"P2-hollow", MakeHollowPier},
    {"W1-wall", MakeWall},
};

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

  for (const Sample& s : kSamples) {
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

  const std::string workbook = folder + "/columns.xlsx";
  if (!xl.SaveXL(workbook.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", workbook.c_str());
    return 1;
  }
  std::printf("Sheets (code page 949) and the workbook are in %s/\n", folder.c_str());
  return 0;
}
