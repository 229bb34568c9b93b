// CColumn: the text calculation sheet, its frame and the design-conditions
// section.
#include "column/Column.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/ConcreteValues.h"
#include "util/NumberMarks.h"
#include "util/Rounding.h"
#include "util/SheetFormat.h"

using sheet::AddBlank;
using sheet::AddLine;
using sheet::OutlineLength;

namespace {

// The box-drawn table of one member kind: borders, captions under SI and
// kgf units, and the value row under SI and kgf units.
struct ConditionTable {
  const char* top;
  const char* middle;
  const char* bottom;
  // The captions for one member kind must name the cells in the order GetConditionValueRow passes
  // its values, because the heading and the numbers are joined only by position.
  const char* captionSI;
  const char* captionKgf;
  // A printf format whose conversions must match, in number, type and order, the arguments
  // GetConditionValueRow passes for the same member kind. The widths are minimums: a longer number
  // is not cut but pushes the borders to its right out of line.
  const char* valuesSI;
  const char* valuesKgf;
};

// The borders line up when a box glyph takes two text columns: five ━ cover a ten-character cell
// such as "  B (mm)  ", six cover twelve. Changing a cell's width means changing all three
// borders, both captions and both value rows.
const char* const kWallTop = "   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┳━━━━━┳━━━━┓";
const char* const kWallMiddle = "   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━╋━━━━┫";
const char* const kWallBottom = "   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┻━━━━━┻━━━━┛";
const char* const kCircleTop = "   ┏━━━━━━┳━━━━━━┳━━━━━━┳━━━━━━━┳━━━━━━━┓";
const char* const kCircleMiddle = "   ┣━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━━╋━━━━━━━┫";
const char* const kCircleBottom = "   ┗━━━━━━┻━━━━━━┻━━━━━━┻━━━━━━━┻━━━━━━━┛";
// Shared by the rectangular, round and chamfered tables, so a width changed here affects all
// three.
const char* const kColumnTop = "   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓";
const char* const kColumnMiddle = "   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫";
const char* const kColumnBottom = "   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛";

const ConditionTable kWallTable = {
    kWallTop,
    kWallMiddle,
    kWallBottom,
    "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃   Pu (kN)  ┃  Mu (kN.m) ┃  Vu (kN) ┃ e (mm) ┃",
    "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃ Vu (tonf)┃ e (cm) ┃",
    "   ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃ %10.3f ┃ %10.3f ┃%9.3f ┃ %6.1f ┃",
    "   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃ %10.3f ┃ %10.3f ┃%9.3f ┃ %6.2f ┃",
};
const ConditionTable kCircleTable = {
    kCircleTop,
    kCircleMiddle,
    kCircleBottom,
    "   ┃   D (mm)   ┃   d (mm)   ┃  피복(mm)  ┃    Pu (kN)   ┃   Mu (kN.m)  ┃",
    "   ┃   D (cm)   ┃   d (cm)   ┃  피복(cm)  ┃   Pu (tonf)  ┃  Mu (tonf.m) ┃",
    "   ┃   %6.1f   ┃   %6.1f   ┃   %6.1f   ┃ %10.3f   ┃ %10.3f   ┃",
    "   ┃   %6.2f   ┃   %6.2f   ┃   %6.2f   ┃ %10.3f   ┃ %10.3f   ┃",
};
const ConditionTable kRectTable = {
    kColumnTop,
    kColumnMiddle,
    kColumnBottom,
    "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃ 피복(mm) ┃   Pu (kN)  ┃  Mu (kN.m) ┃",
    "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ 피복(cm) ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
    "   ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃%10.3f  ┃%10.3f  ┃",
    "   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%10.3f  ┃%10.3f  ┃",
};
// Borrows the row formats of kRectTable and so must stay defined below it. The formats fit because
// both kinds print four lengths and two forces, though the third and fourth cells here hold R and
// d instead of d and cover.
const ConditionTable kRoundTable = {
    kColumnTop,
    kColumnMiddle,
    kColumnBottom,
    "   ┃  B (mm)  ┃  H (mm)  ┃  R (mm)  ┃  d (mm)  ┃   Pu (kN)  ┃  Mu (kN.m) ┃",
    "   ┃  B (cm)  ┃  H (cm)  ┃  R (cm)  ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
    kRectTable.valuesSI,
    kRectTable.valuesKgf,
};
// The third cell holds two values, so the row takes seven arguments for six cells. " %4.0fx%4.0f"
// fills the ten columns: 1 + 4 + 1 + 4.
const ConditionTable kChamferTable = {
    kColumnTop,
    kColumnMiddle,
    kColumnBottom,
    "   ┃  B (mm)  ┃  H (mm)  ┃  Hc x Hb ┃  d (mm)  ┃   Pu (kN)  ┃  Mu (kN.m) ┃",
    "   ┃  B (cm)  ┃  H (cm)  ┃  Hc x Hb ┃  d (cm)  ┃  Pu (tonf) ┃ Mu (tonf.m)┃",
    "   ┃  %6.1f  ┃  %6.1f  ┃ %4.0fx%4.0f┃  %6.1f  ┃%10.3f  ┃%10.3f  ┃",
    "   ┃  %6.2f  ┃  %6.2f  ┃ %4.0fx%4.0f┃  %6.2f  ┃%10.3f  ┃%10.3f  ┃",
};

// The table of a member kind, NULL for a kind that has none.
const ConditionTable* GetConditionTable(long nType) {
  switch (nType) {
    case MEMBER_WALL:
      return &kWallTable;
    case MEMBER_COLUMN_CIRCLE:
      return &kCircleTable;
    case MEMBER_COLUMN_RECT:
      return &kRectTable;
    case MEMBER_COLUMN_ROUND:
      return &kRoundTable;
    case MEMBER_COLUMN_CHAMFER_1:
    case MEMBER_COLUMN_CHAMFER_2:
      return &kChamferTable;
    default:
      // Callers must test for this; MakeOutputText_Condition then stops after its heading.
      return nullptr;
  }
}

}  // namespace

// With one load case or none the title stands alone. Otherwise the zero-based index is shown from
// 1: title "C1", strJoin " ", index 1 of 5 cases gives "C1 2/5".
CString CColumn::GetSheetMemberName(const char* strJoin) {
  const CConcBasic* pData = m_pConcBasic;
  const int nCount = pData->m_arrColumnForce.GetSize();
  if (nCount <= 1) return pData->m_strTitle;
  return SheetFormat("%s%s%ld/%d", pData->m_strTitle.GetString(), strJoin, m_nForceIndex + 1, nCount);
}

// Rebuilds the sheet in m_arrOutput and, if pFile is given, writes it there too. The member title
// goes to the file only, never into the buffer.
void CColumn::MakeOutputText(CStdioFile* pFile) {
  // Must run first, because the sections print stored results, such as the magnifiers of the load
  // case, rather than working them out again.
  CalculateAll(FALSE);
  // The sections only append, so without this a second call would repeat the previous sheet.
  m_arrOutput.RemoveAll();
  const CString strName = GetSheetMemberName(" ");
  const char* strTitle = IsWall() ? "【 벽체 : %s 】\n\n" : "【 기둥 : %s 】\n\n";
  if (pFile) pFile->WriteString(SheetFormat(strTitle, strName.GetString()));

  // Each heading takes its number from this counter and advances it, so the numbers follow the
  // sections actually printed: the slenderness section may print none, or one for each bending
  // direction.
  m_nNumberSection = 1;
  m_nNumberSubSection = 1;
  // A refused record gets one line stating the result of its check instead of the sections.
  if (IsRefused()) {
    AddLine(m_arrOutput, m_recordCheck.GetSheetLine());
  } else {
    MakeOutputText_Condition();
    MakeOutputText_ExtendedMoment(TRUE, TRUE);
    MakeOutputText_Checks();
  }

  if (!pFile) return;
  // Every entry, the "\n" entries too, behind three blanks: a text line
  // reaches the file as blanks, text, blanks and its line end.
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) pFile->WriteString("   " + m_arrOutput.GetAt(i));
  pFile->WriteString("\f\n");
}

// The sections every form of the sheet shares, in sheet order.
void CColumn::MakeOutputText_Checks() {
  // The order of these calls sets the section numbers, since the headings draw on the shared
  // counter.
  MakeOutputText_RebarRate();
  MakeOutputText_BalancedLoad();
  MakeOutputText_UltimateLoad();
  MakeOutputText_CalculatePI();
  MakeOutputText_CheckPM();
  MakeOutputText_ShearCheck();
}

// The materials line under the heading: fck, fy, k1, the reduction factors
// of a wall or Φc and the eccentricity of a column, and a turned neutral
// axis.
CString CColumn::GetConditionMaterialLine() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  const BOOL bSI = r.IsSI();
  const char* S = r.m_strUnitStress.GetString();
  const char* L = r.m_strUnitLength.GetString();
  const double fck = U.S(r.m_dFck);
  const double fy = U.S(r.m_dFy);
  // Takes the stored fck, not the converted one above, so k1 does not depend on the display unit.
  const double k1 = GetValueK1(r.m_dFck);
  const double e = GetValueCm(GetValue_eDist());
  // Rounded before the test below, so an angle of 0.0004 counts as 0 and no "θ = 0.000" is
  // printed.
  const double theta = RoundOff(GetAngleAxisNeutral(), 3);
  const long nType = r.m_nTypeMember;

  CString strMaterial;
  // A wall shows its eccentricity in the table's last cell, so it is left out of this line.
  if (nType == MEMBER_WALL) {
    strMaterial = SheetFormat("    fck = %.0f %s, fy = %.0f %s, k1 = %.2f, Φc = %.2f, Φf = %.2f, Φv = %.2f", fck, S, fy,
                              S, k1, r.m_dPiC, r.m_dPiF, r.m_dPiV);
  } else if (nType == MEMBER_COLUMN_CIRCLE) {
    // One argument list serves both formats, so they must keep the same conversions in the same
    // order; only the decimals of e differ.
    strMaterial = SheetFormat(bSI ? "    fck = %.0f %s, fy = %.0f %s, k1 = %.2f, Φc = %.2f, e = %.2f %s"
                                  : "    fck = %.0f %s, fy = %.0f %s, k1 = %.2f, Φc = %.2f, e = %.1f %s",
                              fck, S, fy, S, k1, r.m_dPiC, e, L);
  } else {
    strMaterial = SheetFormat(bSI ? "    fck  = %.0f %s, fy  = %.0f %s,   k1 = %.2f, Φc = %.2f, e = %.2f %s"
                                  : "    fck  = %.0f %s, fy  = %.0f %s,   k1 = %.2f, Φc = %.2f, e = %.1f %s",
                              fck, S, fy, S, k1, r.m_dPiC, e, L);
  }
  if (nType != MEMBER_WALL && theta > 0) strMaterial += SheetFormat(", θ = %.3f 도", theta);
  return strMaterial;
}

// The value row of the table in the order of its captions, by strValues
// (the SI or kgf row of the table).
CString CColumn::GetConditionValueRow(const char* strValues) {
  const CConcBasic& r = *m_pConcBasic;
  const double B = OutlineLength(r, m_dSectionB);
  const double H = OutlineLength(r, m_dSectionH);
  const double R = OutlineLength(r, r.m_dR);
  const double Hc = OutlineLength(r, r.m_dChamferH);
  const double Hb = OutlineLength(r, r.m_dChamferB);
  const double D = 2 * R;
  // Effective depth: the section height less the distance of the tension bars, so 500 and 60 give
  // 440.
  const double d = OutlineLength(r, GetValue_SectionHeight()) - OutlineLength(r, GetDistRebarTension());
  // The distance of the first bar layer is stored in mm while GetValueCm takes cm, hence the 0.1:
  // 40 becomes 4.0. MakeOutputText_RebarRate_ColumnBars prints the same value as d1.
  const double cover = GetValueCm(r.m_dDistT1[0] * 0.1);
  const double e = GetValueCm(GetValue_eDist());
  const double Pu = GetValueTonf(r.m_dPu);
  const double Vu = GetValueTonf(r.m_dVu);
  const double Mu = GetValueTonfM(r.m_dMu);
  switch (r.m_nTypeMember) {
    case MEMBER_WALL:
      return SheetFormat(strValues, B, H, d, Pu, Mu, Vu, e);
    case MEMBER_COLUMN_CIRCLE:
      return SheetFormat(strValues, D, d, cover, Pu, Mu);
    case MEMBER_COLUMN_RECT:
      return SheetFormat(strValues, B, H, d, cover, Pu, Mu);
    case MEMBER_COLUMN_ROUND:
      return SheetFormat(strValues, B, H, R, d, Pu, Mu);
    // Serves both chamfered kinds. A kind without a table does not get here from
    // MakeOutputText_Condition, which returns before asking for the row.
    default:
      return SheetFormat(strValues, B, H, Hc, Hb, d, Pu, Mu);
  }
}

void CColumn::MakeOutputText_Condition() {
  const CConcBasic& r = *m_pConcBasic;
  const BOOL bSI = r.IsSI();
  // The number is used up even when the kind has no table, so the next section still counts on
  // from it.
  AddLine(m_arrOutput, GetNumberMark(static_cast<int>(m_nNumberSection++), 3) + " 설계조건 및 단면가정");
  const long nType = r.m_nTypeMember;
  const ConditionTable* pTable = GetConditionTable(nType);
  if (!pTable) return;

  AddLine(m_arrOutput, GetConditionMaterialLine());
  AddLine(m_arrOutput, pTable->top);
  AddLine(m_arrOutput, bSI ? pTable->captionSI : pTable->captionKgf);
  AddLine(m_arrOutput, pTable->middle);
  // The same unit test picks caption and row; mixing them would put cm values under mm captions.
  AddLine(m_arrOutput, GetConditionValueRow(bSI ? pTable->valuesSI : pTable->valuesKgf));
  AddLine(m_arrOutput, pTable->bottom);

  const double Mux = GetValueTonfM(r.m_dMux);
  const double Muy = GetValueTonfM(r.m_dMuy);
  // A circle needs both moments for this line, while other columns need only Muy: Mux = 0 and Muy
  // = 40 prints it for a rectangle but not for a circle. The result shown is the stored Mu, not a
  // root taken here.
  const BOOL bResultant = nType == MEMBER_COLUMN_CIRCLE ? (Mux > 0 && Muy > 0) : (nType != MEMBER_WALL && Muy > 0);
  if (bResultant)
    AddLine(m_arrOutput, SheetFormat("   Mu  = √(%.3f²+ %.3f²) = %.3f %s", Mux, Muy, GetValueTonfM(r.m_dMu),
                                     r.m_strUnitMoment.GetString()));
  AddBlank(m_arrOutput);
}
