// CRectBeam crack sheet: the stresses of the cracked section under the
// service moment, the tension bars, and then the bar spacing (SI under the
// revised code) or the allowable and computed crack width, with its text
// file, flowing-text and cell forms. The bars of the outermost layer that
// holds them give the cover, as the crack check takes it.
#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "beam/RectBeamSheetInternal.h"
#include "model/ConcBasic.h"
#include "sheet/DisplayUnits.h"
#include "sheet/WorksheetRows.h"

using namespace rectbeam_detail;
using namespace rectbeam_sheet;

namespace {

// Labels of the environments with a fixed allowable width, 4 to 8.
const char* const kFixedEnvLabel[] = {
    "건조한 공기 또는 보호막",
    "습기, 습한 공기, 흙",
    "제빙 화학제",
    "해수 및 해수살수 ; 건습",
    "물을 담는 구조물(압력이 없는 피트 포함)",
};

// The table index is the code less CRACK_ENV_DRY_AIR, so code 6 takes index 2, the third label.
// The labels must therefore stay in the order of the codes; a code outside the range gets the
// record's own text.
CString CrackEnvLabel(const CConcBasic& r) {
  const long nEnv = r.m_nTypeCrackEnv;
  if (nEnv >= CRACK_ENV_DRY_AIR && nEnv <= CRACK_ENV_WATER_TANK) return kFixedEnvLabel[nEnv - CRACK_ENV_DRY_AIR];
  return r.GetStringCrackEnv();
}

}  // namespace

// The crack check on with a service moment; a refused record always, for
// its reason.
BOOL CRectBeam::IsCrackSheetAsked() const {
  const CConcBasic& r = *m_pConcBasic;
  return !IsAccepted() || (r.m_bCheckCrack != 0 && r.m_dMomentService > 0);
}

// Rebuilds m_arrOutputCrack from empty on each call, and writes it out only when pFile is given.
// The two Excel forms pass NULL and then read the array. When no sheet is asked for, the array
// stays empty and the file gets nothing, not even a title.
void CRectBeam::MakeOutputCrackDesign(CStdioFile* pFile, int bTitle, int bPageBreak) {
  m_arrOutputCrack.RemoveAll();
  if (!IsCrackSheetAsked()) return;
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  CStringArray& arr = m_arrOutputCrack;
  if (bTitle) {
    arr.Add(SheetFormat("【 균열검토 : %s 】\n", r.m_strTitle.GetString()));
    AddBlank(arr);
  }
  if (!IsAccepted()) {
    AddLine(arr, m_RecordCheck.GetSheetLine());
  } else {
    const BOOL bSI = r.IsSI();
    const double b = OutlineLength(r, r.m_dB);
    const double dist = OutlineLength(r, r.GetRebarDistTension());
    // d comes from the outline height less the bar centroid, both already in display units, so
    // that the fs and χ lines below show the same d.
    const double d = OutlineLength(r, HeightMm(r)) - dist;
    const double As = SheetArea(r, r.GetRebarAreaTension(-1));
    // The neutral axis depth is kept in cm, so SI needs the factor 10 to stand beside b and d in
    // mm.
    const double x = bSI ? m_dDepthNeutral * 10 : m_dDepthNeutral;
    const double Ms = U.Mt(r.m_dMomentService);
    const double fs = U.S(m_dFs);
    const double n = m_dModularRatio;
    const CString strLength = LengthName(r);
    AddLine(arr, "   ① 응력 산정");
    AddBlank(arr);
    // The power of ten brings the moment to the units of As and d: 1 kN·m is 1000000 N·mm, and 1
    // tonf·m is 100000 kgf·cm. The quotient is then in MPa or kgf/cm².
    AddLine(arr, SheetFormat(bSI ? "     fs = M / [As x (d - χ/3)] = %.3f x 1000000 / [%.3f x (%.3f - %.3f/3)]"
                                 : "     fs = M / [As x (d - χ/3)] = %.3f x 100000 / [%.3f x (%.3f - %.3f/3)]",
                             Ms, As, d, x));
    AddLine(arr, SheetFormat("        = %.3f %s", fs, r.m_strUnitStress.GetString()));
    AddLine(arr, "     χ = -nAs/b + nAs/b√[1 + 2bd/(nAs)]");
    // Only the operands are put in here; the next line prints the stored χ. With nAs/b = 5 cm and
    // d = 60 cm the root is √(1 + 24) = 5, so χ = -5 + 25 = 20 cm. n is printed without decimals,
    // so working from the printed figures can differ slightly.
    AddLine(arr, SheetFormat("        =  -%.0fx%.3f/%.1f + %.0fx%.3f/%.1f x √[1 + 2x%.1fx%.1f/(%.0fx%.3f)]", n, As, b,
                             n, As, b, b, d, n, As));
    AddLine(arr, SheetFormat("        =  %.3f %s", x, strLength.GetString()));
    AddLine(arr, SheetFormat(bSI ? "       사용철근량 = %7.1f %s (철근도심 : %.1f %s)"
                                 : "       사용철근량 = %7.3f %s (철근도심 : %.3f %s)",
                             As, AreaName(r).GetString(), dist, strLength.GetString()));
    MakeOutputTensionLayers(arr);
    AddBlank(arr);
    if (IsCrackSpacingRule())
      MakeOutputCrackSpacing();
    else
      MakeOutputCrackWidth();
  }
  AddBlank(arr);
  AddBlank(arr);
  if (!pFile) return;
  // WriteString adds no line end, so each entry must already carry its own. The lines go out as
  // they stand, without the WriteIndented of the other sheets.
  for (int i = 0; i < arr.GetSize(); ++i) pFile->WriteString(arr[i]);
  if (bPageBreak) pFile->WriteString("\f\n");
}

// Prints the limits and the spacing that the check left in m_dTc, m_dSa1, m_dSa2, m_dSa and m_dS;
// only the operands are gathered here. They must be picked as the check picks them, or the printed
// sums no longer lead to the printed results.
void CRectBeam::MakeOutputCrackSpacing() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  CStringArray& arr = m_arrOutputCrack;
  const int k = GetOutermostTensionLayer();
  // The thicker bar of the two sets leaves the least cover: at a distance of 65 mm with bars of 22
  // and 25 mm, Cc = 65 - 25/2 = 52.5 mm.
  const double dMaxDia = r.m_dDiaT1[k] > r.m_dDiaT2[k] ? r.m_dDiaT1[k] : r.m_dDiaT2[k];
  const double fs = U.S(m_dFs);
  AddLine(arr, "   ② 철근의 최대 중심간격");
  AddBlank(arr);
  AddLine(arr, SheetFormat("      Cc = %.2f - %.0f/2 = %.2f mm", r.m_dDistT1[k], dMaxDia, m_dTc));
  AddLine(arr, "      여기서 Cc ; 인장철근이나 긴장재의 표면과 콘크리트 표면사이의 두께(mm)");
  // With fs = 200 MPa and Cc = 52.5 mm this gives 393.75 - 131.25 = 262.5 mm, and the next formula
  // 315 mm, so Sa is 262.5 mm.
  AddLine(arr, SheetFormat("      Smin : 375 x (210 / fs) - 2.5 x Cc = 375 x (210 / %.2f) - 2.5 x %.2f = %.2f mm", fs,
                           m_dTc, m_dSa1));
  AddLine(arr, SheetFormat("             300 x (210 / fs) = 300 x (210 / %.2f) = %.2f mm", fs, m_dSa2));
  AddLine(arr, SheetFormat("      Sa는 작은 값인 %.2f mm 를 적용", m_dSa));
  // A hollow width above zero takes the place of B. The divisor counts both sets of layer k alone,
  // so 1000 mm over 8 bars gives S = 125 mm.
  const double dWidth = r.m_dHollowB > 0 ? r.m_dHollowB : r.m_dB;
  CString strLine = SheetFormat("      S  = %.2f / %.2f Ea = %.2f", dWidth, r.m_dEaT1[k] + r.m_dEaT2[k], m_dS);
  strLine += SheetFormat(m_dSa >= m_dS ? "  ≤ Sa (= %.2f mm)      ∴ O.K" : "  ＞ Sa (= %.2f mm)      ∴ N.G", m_dSa);
  AddLine(arr, strLine);
}

void CRectBeam::MakeOutputCrackWidth() {
  const CConcBasic& r = *m_pConcBasic;
  const sheet::CDisplayUnits U(r);
  CStringArray& arr = m_arrOutputCrack;
  const int k = GetOutermostTensionLayer();
  const double dMaxDia = r.m_dDiaT1[k] > r.m_dDiaT2[k] ? r.m_dDiaT1[k] : r.m_dDiaT2[k];
  AddLine(arr, "   * 허용 균열폭");
  // Below CRACK_ENV_DRY_AIR the allowable width grows with the cover: a factor of 0.005 and a
  // cover of 60 mm give 0.3 mm. From that code on, the width is shown as a plain figure with its
  // label.
  if (r.m_nTypeCrackEnv < CRACK_ENV_DRY_AIR) {
    AddLine(arr, SheetFormat("      Wa = %s = %.4f x (%.2f - %.0f/2) = %.3f mm", CrackEnvLabel(r).GetString(),
                             r.GetFactorCrackEnv(), r.m_dDistT1[k], dMaxDia, m_dWa));
    AddLine(arr, "      여기서 tc ; 최외단 철근의 표면과 콘크리트 표면사이의 콘크리트 최소 피복두께(mm)");
  } else {
    AddLine(arr, SheetFormat("      Wa = %.3f mm, %s", m_dWa, CrackEnvLabel(r).GetString()));
  }
  AddBlank(arr);
  // The concrete around one bar, A = 2·dist·b/N, from the bars that have a
  // diameter, as the check counts them.
  double N = 0;
  // Bars of all three layers count here, unlike the spacing form, which takes the outermost layer
  // only. With dist = 6 cm, b = 40 cm and N = 4, A is 120 cm².
  for (int i = 0; i < 3; ++i) {
    if (r.m_dDiaT1[i] != 0) N += r.m_dEaT1[i];
    if (r.m_dDiaT2[i] != 0) N += r.m_dEaT2[i];
  }
  const double b = OutlineLength(r, r.m_dB);
  const double dist = OutlineLength(r, r.GetRebarDistTension());
  const double A = Quotient(2 * dist * b, N);
  // dc is the distance of the outermost layer, while dist is that of the centroid of all tension
  // bars; the two part once there is more than one layer.
  const double dc = OutlineLength(r, r.m_dDistT1[k]);
  AddLine(arr, "   ② 균열폭 산정");
  AddLine(arr, SheetFormat("      R = (H - χ) / (H - χ - d') = %.3f", m_dRatioR));
  AddLine(arr, SheetFormat("      A = 2 x %.3f x %.2f / %.1f = %.3f %s", dist, b, N, A, AreaName(r).GetString()));
  // The factor 0.00001 serves both unit systems: from cm to mm the cube root of dc x A grows
  // tenfold, while fs in MPa is about a tenth of its kgf/cm² figure.
  AddLine(arr, SheetFormat("      W = %.2f x R x fs x ³√(dc x A) x 0.00001", 1.08));
  AddLine(arr,
          SheetFormat("        = %.2f x %.3f x %.3f x ³√(%.2f x %.3f) x 0.00001", 1.08, m_dRatioR, U.S(m_dFs), dc, A));
  CString strLine = SheetFormat("        = %.3f mm", m_dW);
  strLine += SheetFormat(m_dWa >= m_dW ? "  ≤ Wa (= %.3f mm)      ∴ O.K" : "  ＞ Wa (= %.3f mm)      ∴ N.G", m_dWa);
  AddLine(arr, strLine);
}

void CRectBeam::MakeOutputCrackExcelFile(CXLFormatText* pXL, long nRow, int bTitle) {
  if (!pXL || !IsCrackSheetAsked()) return;
  MakeOutputCrackDesign(NULL, bTitle, 0);
  WriteFlowing(pXL, m_arrOutputCrack, nRow);
}

// Gives nRow back unchanged when there is nothing to write, so a caller can keep placing rows from
// the result.
long CRectBeam::MakeOutputCrackExcelFile(CXLControl* pXL, long nRow, long nCol, int bTitle) {
  if (!pXL || !IsCrackSheetAsked()) return nRow;
  MakeOutputCrackDesign(NULL, bTitle, 0);
  return sheet::WriteLineRows(pXL, m_arrOutputCrack, nRow, nCol);
}
