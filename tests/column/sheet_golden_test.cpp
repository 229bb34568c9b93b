// Whole calculation sheets compared byte for byte with reviewed files (code
// page 949) in golden/; golden/README.md says which numbers were checked by
// hand. A difference fails the test. With RCDESIGN_GOLDEN_CANDIDATE set, the
// sheet that was made is written next to the golden file as
// <name>.candidate for review; the golden file itself is never written.
#include <gtest/gtest.h>

#include <string>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "tests/column/sheet_test_util.h"
#include "tests/support/GoldenFile.h"

namespace {

using column_sheet_test::MakeUniaxial;
using column_sheet_test::SheetText;
using golden_file::ExpectGolden;

// One metre of a 300 wall, 5 D16 on the tension face and 5 D13 on the other
// at 60, fck 240, fy 4000, Pu 40 tonf, Mu 8 tonf·m, Vu 20 tonf, stirrups
// D13 × 2 at 100; SI units, revised code.
void MakeWallSI(CConcBasic& r) {
  r.m_strTitle = "W1";
  r.m_nTypeMember = MEMBER_WALL;
  r.m_nTypeUnit = UNIT_SI;
  r.m_nDesignCode = DESIGN_CODE_REVISED;
  r.m_dB = 1000;
  r.m_dH = 300;
  r.m_dFy = 4000;
  r.m_dFck = 240;
  r.m_dDiaT1[0] = 16;
  r.m_dDistT1[0] = 60;
  r.m_dEaT1[0] = 5;
  r.m_dDiaC1[0] = 13;
  r.m_dDistC1[0] = 60;
  r.m_dEaC1[0] = 5;
  r.m_dPu = 40;
  r.m_dMux = 8;
  r.m_dVu = 20;
  r.m_dDiaStirrup = 13;
  r.m_dEaStirrup = 2;
  r.m_dCtcStirrup = 100;
}

TEST(CColumnSheetGolden, UniaxialRectangleInKgfUnits) {
  // C1, the 400 × 600 rectangle bent about X only (Pu 150 tonf, Mu 30
  // tonf·m); kgf units, base code.
  CConcBasic r;
  MakeUniaxial(r);
  CColumn c(&r, TRUE, 0, -1);
  ExpectGolden(SheetText(c), "rectangle-kgf.txt");
}

TEST(CColumnSheetGolden, WallWithShearInSI) {
  CConcBasic r;
  MakeWallSI(r);
  CColumn c(&r, TRUE, 0, -1);
  ExpectGolden(SheetText(c), "wall-si.txt");
}

}  // namespace
