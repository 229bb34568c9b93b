// CSingleBeam crack control under the service moment Ms, on the cracked
// elastic section: the Gergely–Lutz crack width against the allowable width
// of the exposure environment, or, SI under the revised code, the spacing
// of the outermost tension bars against the code's limit. The check runs
// when the host asks for it; its sheet and worksheet.
#include <cmath>

#include "beam/BeamFormulasInternal.h"
#include "beam/RectBeamInternal.h"
#include "beam/SingleBeam.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "platform/report/XLControl.h"
#include "sheet/DisplayUnits.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

using namespace beam_formulas;
using rectbeam_detail::kTonfMToKgfCm;
using sheet::kGravityBase;

struct CSingleBeam::CrackSection {
  double n;         // modular ratio
  double h, d, dT;  // cm
  double As;        // cm²
  double x;         // cm, neutral axis
  double R;         // (h − x)/(h − x − dT)
  double dMaxDia;   // mm, larger bar of the outermost layer
  double dCover;    // cm, distance of the outermost bars
  double tc;        // mm, cover to the bar surface
  double N;         // tension bars
  double A;         // cm², concrete around one bar
  double k;         // allowable width over tc
  CString strEnv;   // the environment's label
  BOOL bSpacing;    // the bar-spacing rule (SI under the revised code)
  int nOuterLayer;  // layer of the outermost bars
};

// The spacing rule is that of the revised code's SI edition; every other
// record (the kgf system under any code) takes the width rule, as the
// newer beam check does: a record must never pass on values not computed.
void CSingleBeam::CalcCrack(CrackSection& cs, double dCoefW) {
  const CConcData& r = *m_pData;
  cs.n = GetModularRatio(m_dEs, m_dEc);
  cs.h = GetHeight();
  cs.As = r.GetUsedAreaTension();
  cs.dT = r.GetDistTension();
  cs.d = cs.h - cs.dT;
  cs.x = GetCrackNeutralAxis(cs.n, cs.As, r.m_dB, cs.d);
  cs.R = (cs.h - cs.x) / (cs.h - cs.x - cs.dT);
  // The outermost layer that holds bars (layer 0 unless the host left it
  // empty: its cover of 0 would pass the check on nothing).
  cs.nOuterLayer = GetOutermostTensionSlot() / 2;
  const int i0 = 2 * cs.nOuterLayer;
  cs.dMaxDia = r.m_dDiaT[i0] > r.m_dDiaT[i0 + 1] ? r.m_dDiaT[i0] : r.m_dDiaT[i0 + 1];
  cs.dCover = r.m_dDistT[GetOutermostTensionSlot()];
  cs.tc = 10 * cs.dCover - cs.dMaxDia / 2;
  m_dFsa = GetAllowableSteelStress(m_dFy);
  m_dFs = r.m_dMomentService * kTonfMToKgfCm / ((cs.d - cs.x / 3) * cs.As);
  cs.N = 0;  // every slot with bars, as in As
  for (int i = 0; i < 10; ++i) {
    if (r.m_dDiaT[i] != 0) cs.N += r.m_dEaT[i];
  }
  cs.A = 2 * cs.dT * r.m_dB / cs.N;
  CConcBasic env;  // the environment table of the section model
  env.m_nTypeCrackEnv = r.m_nTypeCrackEnv >= CRACK_ENV_DRY && r.m_nTypeCrackEnv <= CRACK_ENV_SEVERE
                            ? r.m_nTypeCrackEnv
                            : static_cast<long>(CRACK_ENV_WET);
  cs.k = env.GetFactorCrackEnv();
  cs.strEnv = env.GetStringCrackEnv();
  if (cs.bSpacing) {
    const double fsM = ConvertUnitValue(m_dFs, "kgf/cm²", r.m_strUnitStress, kGravityBase);
    // Without a service stress the spacing rule sets no limit: nothing to
    // control, and no quotient by 0 reaches the sheet.
    m_dSa1 = fsM > 0 ? GetCrackSpacingSa1(fsM, cs.tc) : 0;
    m_dSa2 = fsM > 0 ? GetCrackSpacingSa2(fsM) : 0;
    m_dSa = m_dSa1 < m_dSa2 ? m_dSa1 : m_dSa2;
    m_dS = 10 * r.m_dB / (r.m_dEaT[i0] + r.m_dEaT[i0 + 1]);
    m_dWa = m_dSa;
    m_dW = m_dS;
    m_bOkCrack = fsM > 0 ? (m_dW <= m_dWa ? 1 : 0) : 1;
    return;
  }
  m_dWa = cs.k * cs.tc;
  m_dW = GetCrackWidth(dCoefW, cs.R, m_dFs, cs.dCover, cs.A);
  m_bOkCrack = m_dW <= m_dWa ? 1 : 0;
}

void CSingleBeam::MakeOutputCrackDesign(CStdioFile* pFile, int bMakeSheet, int bPageBreak, int bStarHeadings,
                                        double dCoefW) {
  CrackSection cs;
  cs.bSpacing = FALSE;
  if (IsAccepted()) {
    const long nKind = m_pData->m_nTypeMember;
    if (nKind == DATA_COLUMN_RECT || nKind == DATA_COLUMN_CIRCLE || nKind == DATA_OTHER_7 || nKind == DATA_CORNER)
      return;
    cs.bSpacing = m_pData->m_nDesignCode != DESIGN_CODE_BASE && m_pData->IsSI();
  }
  JudgeCrack(dCoefW, !cs.bSpacing);
  if (m_CrackCheck.IsAccepted()) {
    CalcCrack(cs, dCoefW);
    AcceptCrack(cs, dCoefW);
  } else {
    ClearCrack();
  }
  if (!bMakeSheet) return;
  if (m_CrackCheck.IsAccepted())
    MakeOutputCrackSheet(cs, bStarHeadings, dCoefW);
  else
    m_arrOutput.Add(m_CrackCheck.GetSheetLine() + "\n\n");
  if (!pFile) return;
  WriteBuffer(pFile);
  pFile->WriteString(bPageBreak ? "\n\f\n" : "\n\n");
}

void CSingleBeam::ClearCrack() {
  m_dFs = m_dFsa = m_dW = m_dWa = m_dSa = m_dS = m_dSa1 = m_dSa2 = 0;
  m_bOkCrack = FALSE;
}

// Within the ranges the cracked section overflows only where an input of
// extreme order of magnitude meets a quotient (a count of 1e-300 under A,
// a service moment of 1e-300 under Sa), and its neutral axis falls on the
// bars only where n·As/b dwarfs d by 10¹³ and √(1 + 2bd/(nAs)) − 1 has no
// digit left: either way the check cannot judge the section.
void CSingleBeam::AcceptCrack(const CrackSection& cs, double dCoefW) {
  // clang-format off
  const double values[] = {
      cs.n, cs.x, cs.R, cs.tc, cs.N, cs.A, m_dFs, m_dFsa, m_dW, m_dWa, m_dSa, m_dS, m_dSa1, m_dSa2};
  // clang-format on
  BOOL bSound = cs.x < cs.d;
  for (double v : values) bSound = bSound && IsPrintableResult(v);
  if (bSound) return;
  std::vector<RecordInput> inputs;
  ListInputs(inputs, TRUE, dCoefW);
  m_CrackCheck.FailNotFinite(inputs);
  ClearCrack();
}

long CSingleBeam::MakeOutputXlsCrack(CXLControl* pXL, long nRow, long nCol, int bStarHeadings, double dCoefW) {
  if (!pXL) return nRow;
  MakeOutputCrackDesign(NULL, 1, 0, bStarHeadings, dCoefW);
  return WriteBufferXL(pXL, nRow, nCol);
}

void CSingleBeam::MakeOutputCrackSheet(const CrackSection& cs, int bStarHeadings, double dCoefW) {
  MakeOutputCrackStress(cs, bStarHeadings);
  if (cs.bSpacing)
    MakeOutputCrackSpacing(cs, bStarHeadings);
  else
    MakeOutputCrackWidth(cs, bStarHeadings, dCoefW);
}

// ① fs under Ms, the neutral axis χ and the tension bars layer by layer.
void CSingleBeam::MakeOutputCrackStress(const CrackSection& cs, int bStarHeadings) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  out.Add(bStarHeadings ? "   * 응력 산정\n\n" : "   ① 응력 산정\n\n");
  out.Add(SheetFormat("     fs = M / [As x (d - χ/3)] = %.3f x %.0f / [%.3f x (%.3f - %.3f/3)]\n",
                      U.Mt(r.m_dMomentService), r.IsSI() ? 1000000.0 : 100000.0, U.A(cs.As), U.L(cs.d), U.L(cs.x)));
  out.Add(SheetFormat("        = %.3f %s\n\n", U.S(m_dFs), U.s()));
  out.Add("     χ = -nAs/b + nAs/b√[1 + 2bd/(nAs)]\n");
  out.Add(SheetFormat("        =  -%.0fx%.3f/%.1f + %.0fx%.3f/%.1f x √[(1 + 2x%.1fx%.1f/(%.0fx%.3f)]\n", cs.n,
                      U.A(cs.As), U.L(r.m_dB), cs.n, U.A(cs.As), U.L(r.m_dB), U.L(r.m_dB), U.L(cs.d), cs.n,
                      U.A(cs.As)));
  out.Add(SheetFormat("        =  %.3f %s\n\n", U.L(cs.x), U.l()));
  out.Add(SheetFormat("       Use As = %7.3f %s (철근도심 : %.3f %s)\n", U.A(cs.As), U.a(), U.L(cs.dT), U.l()));
  for (int j = 1; j <= 5; ++j) {
    const int i = 2 * (j - 1);
    if (r.m_dDiaT[i] == 0 && r.m_dEaT[i] == 0) break;
    const double a = r.GetAreaRebar(r.m_dDiaT[i], r.m_dEaT[i]) + r.GetAreaRebar(r.m_dDiaT[i + 1], r.m_dEaT[i + 1]);
    CString line = SheetFormat("          %d단 : %c%.0f - %4.1f EA", j, m_cRebarMark, r.m_dDiaT[i], r.m_dEaT[i]);
    if (r.m_dDiaT[i + 1] != 0 && r.m_dEaT[i + 1] != 0)
      line += SheetFormat(" + %c%.0f - %4.1f EA (=  %7.3f %s) , d%d = %5.2f %s\n", m_cRebarMark, r.m_dDiaT[i + 1],
                          r.m_dEaT[i + 1], U.A(a), U.a(), j, U.L(r.m_dDistT[i + 1]), U.l());
    else
      line += SheetFormat(" (=  %7.3f %s) , d%d = %5.2f %s\n", U.A(a), U.a(), j, U.L(r.m_dDistT[i]), U.l());
    out.Add(line);
  }
  out.Add("\n\n");
}

// ② the allowable width of the environment, ③ the Gergely–Lutz width.
void CSingleBeam::MakeOutputCrackWidth(const CrackSection& cs, int bStarHeadings, double dCoefW) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  out.Add(bStarHeadings ? "   * 허용 균열폭\n\n" : "   ② 허용 균열폭\n\n");
  out.Add(SheetFormat("      Wa = %s = %.4f x (%.2f - %.0f/2) = %.3f mm\n", cs.strEnv.GetString(), cs.k, 10 * cs.dCover,
                      cs.dMaxDia, m_dWa));
  out.Add("      여기서 tc ; 최외단 철근의 표면과 콘크리트 표면사이의 콘크리트 최소 피복두께(mm)\n");
  out.Add("\n\n");
  out.Add(bStarHeadings ? "   * 균열폭 산정\n\n" : "   ③ 균열폭 산정\n\n");
  out.Add(SheetFormat("      R = (H - χ) / (H - χ - d') = %.3f\n", cs.R));
  out.Add(SheetFormat("      A = 2 x %.3f x %.2f / %.1f = %.3f %s\n", U.L(cs.dT), U.L(r.m_dB), cs.N, U.A(cs.A), U.a()));
  out.Add(SheetFormat("      W = %.2f x R x fs³√(dc x A) x 0.00001\n", dCoefW));
  out.Add(SheetFormat("        = %.2f x %.3f x %.3f x ³√(%.2f x %.3f) x 0.00001\n", dCoefW, cs.R, U.S(m_dFs),
                      U.L(cs.dCover), U.A(cs.A)));
  CString last = SheetFormat("        = %.3f mm", m_dW);
  if (m_dWa >= m_dW)
    last += SheetFormat("  ≤ Wa (= %.3f mm)      ∴ O.K\n", m_dWa);
  else
    last += SheetFormat("  ＞ Wa (= %.3f mm)      ∴ N.G\n", m_dWa);
  out.Add(last);
}

// ② the spacing of the outermost tension bars against the code's limit
// (SI under the revised code).
void CSingleBeam::MakeOutputCrackSpacing(const CrackSection& cs, int bStarHeadings) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  const double fsM = U.S(m_dFs);
  out.Add(bStarHeadings ? "   * 철근의 최대 중심간격\n\n" : "   ② 철근의 최대 중심간격\n\n");
  out.Add(SheetFormat("      Cc = %.2f - %.0f/2 = %.2f mm\n", 10 * cs.dCover, cs.dMaxDia, cs.tc));
  out.Add("      여기서 Cc ; 인장철근이나 긴장재의 표면과 콘크리트 표면사이의 두께(mm)\n");
  const int i0 = 2 * cs.nOuterLayer;
  const double nBars = r.m_dEaT[i0] + r.m_dEaT[i0 + 1];
  if (!(fsM > 0)) {
    // No service stress: no spacing limit to print and nothing to control.
    out.Add(SheetFormat("      S  = %.2f / %.2f Ea = %.2f  (fs = 0)      ∴ O.K\n\n", U.L(r.m_dB), nBars, m_dS));
    return;
  }
  out.Add(SheetFormat("      Smin : 375 x (210 / fs) - 2.5 x Cc = 375 x (210 / %.2f) - 2.5 x %.2f = %.2f mm\n", fsM,
                      cs.tc, m_dSa1));
  out.Add(SheetFormat("             300 x (210 / fs)            = 300 x (210 / %.2f)               = %.2f mm\n", fsM,
                      m_dSa2));
  out.Add(SheetFormat("      Sa는 작은 값인 %.2f mm 를 적용\n", m_dSa));
  CString last = SheetFormat("      S  = %.2f / %.2f Ea = %.2f", U.L(r.m_dB), nBars, m_dS);
  if (m_dSa >= m_dS)
    last += SheetFormat("  ≤ Sa (= %.2f mm)      ∴ O.K\n\n", m_dSa);
  else
    last += SheetFormat("  ＞ Sa (= %.2f mm)      ∴ N.G\n\n", m_dSa);
  out.Add(last);
}
