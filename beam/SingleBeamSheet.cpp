// CSingleBeam calculation sheet: the entry operation and the flexure
// sections. Every value is shown in the record's display units (kgf system
// or SI) through the record's labels; ratios, strains and factors as they
// are. Each entry ends with its own "\n".
#include "beam/RectBeamInternal.h"
#include "beam/SingleBeam.h"
#include "design/CodeRules.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "sheet/SheetLines.h"
#include "util/SheetFormat.h"
#include "util/Units.h"
#include "sheet/DisplayUnits.h"

using sheet::LoadSheetString;

// Replaces all sections for a record that did not pass its check, in both the text sheet and the
// worksheet. The sections dereference m_pData untested, so they may run only after IsAccepted().
void CSingleBeam::MakeOutputRefused() { m_arrOutput.Add(m_RecordCheck.GetSheetLine() + "\n\n"); }

// Writes from entry 0 and leaves the buffer as it is, so whatever was added earlier on the same
// object goes out too.
void CSingleBeam::WriteBuffer(CStdioFile* pFile) const {
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) pFile->WriteString(m_arrOutput.GetAt(i));
}

// With a null pFile the sheet stays in m_arrOutput for the caller to read. The title line is built
// before the acceptance check, hence its own test of m_pData.
void CSingleBeam::MakeOutputSingleBeam(CStdioFile* pFile, int bShear) {
  m_arrOutput.Add(SheetFormat("【 단철근보 : %s 】\n\n", m_pData ? m_pData->m_strTitle.GetString() : ""));
  if (!IsAccepted()) {
    MakeOutputRefused();
  } else {
    MakeOutputSectionInfo();
    MakeOutputCheckSections(bShear);
  }
  if (!pFile) return;
  WriteBuffer(pFile);
  // The form feed goes straight to the file and never enters the buffer.
  pFile->WriteString("\f\n");
}

// MakeOutputXls places its sketch by counting entries from the start of this sequence. Adding,
// removing or reordering entries in the first two sections moves the sketch unless its index is
// changed as well.
void CSingleBeam::MakeOutputCheckSections(int bShear) {
  MakeOutputCalculatePI();
  MakeOutputRequiredAs();
  MakeOutputUsedRebar();
  MakeOutputRebarRate();
  MakeOutputMomentCheck();
  if (bShear) MakeOutputShearSections();
}

void CSingleBeam::MakeOutputShearSections() {
  MakeOutputShearForce(1);
  MakeOutputShearUsed();
  MakeOutputShearCheck();
}

void CSingleBeam::MakeOutputSectionInfo() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  const double fckD = U.S(m_dFck);
  const double fyD = U.S(m_dFy);
  CStringArray& out = m_arrOutput;
  out.Add(" ＊ 단면제원 및 설계가정\n\n");
  out.Add(SheetFormat("    fck  = %.0f %s, fy  = %.0f %s,   k1 = %.2f, Φf = %.2f, Φv = %.2f\n", fckD, U.s(), fyD, U.s(),
                      m_dK1, m_dPiFApply, m_dPiV));
  out.Add("   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓\n");
  if (r.IsSI())
    out.Add("   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃ 피복(mm) ┃  Mu (kN.m) ┃   Vu (kN)  ┃\n");
  else
    out.Add("   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ 피복(cm) ┃ Mu (tonf.m)┃  Vu (tonf) ┃\n");
  out.Add("   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫\n");
  const double b = U.L(r.m_dB);
  const double h = U.L(GetHeight());
  // d is measured to the centroid of all tension steel, while the cover column below shows slot 0
  // alone. With H = 70, a centroid at 8 and slot 0 at 6, the table reads d = 62 and cover 6, so d
  // + cover need not give H.
  const double d = h - U.L(r.GetDistTension());
  const double t = U.L(r.m_dDistT[0]);
  const double Mu = U.Mt(r.m_dMu);
  const double Vu = U.Ft(r.m_dVu);
  // One decimal fewer in SI keeps the resolution: 62.25 cm becomes 622.5 mm. The widths match the
  // box drawn above, so captions, rules and values must change together.
  if (r.IsSI())
    out.Add(SheetFormat("   ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃  %6.1f  ┃%10.2f  ┃%10.2f  ┃\n", b, h, d, t, Mu, Vu));
  else
    out.Add(SheetFormat("   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%10.3f  ┃%10.3f  ┃\n", b, h, d, t, Mu, Vu));
  out.Add("   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛\n\n");
}

// Shows how Φ follows from the strain of the outermost tension bar. T, C, a and c are worked out
// again here for display; εy, εt, its limit and Φ are the stored results of the check, so the two
// must rest on the same input.
void CSingleBeam::MakeOutputCalculatePI() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  if (r.m_nDesignCode == DESIGN_CODE_BASE) return;
  const CString L = GetUnitNameSI("cm", r.m_nTypeUnit, 0);
  const CString A = GetUnitNameSI("cm²", r.m_nTypeUnit, 0);
  const double As = ToDisplay(m_dAsUse, "cm²", A);
  const double fy = U.S(m_dFy);
  const double fck = U.S(m_dFck);
  const double Es = U.S(m_dEs);
  const double b = ToDisplay(r.m_dB, "cm", L);
  const double t = ToDisplay(r.m_dDistT[GetOutermostTensionSlot()], "cm", L);
  const double h = ToDisplay(GetHeight(), "cm", L);
  // Equilibrium of steel and stress block gives a. For As = 20 cm², fy = 4000, fck = 240 and b =
  // 40 cm: T = 80000, C = 8160 per cm of a, a = 9.804 cm, and with k1 = 0.85 c = 11.534 cm.
  const double T = As * fy;
  const double C = 0.85 * fck * b;
  const double a = T / C;
  const double c = a / m_dK1;
  // dt reaches to the outermost layer, not to the centroid used for d in the other sections,
  // because the strain is judged at the extreme bar.
  const double dt = h - t;
  CStringArray& out = m_arrOutput;
  out.Add("   ＊ 강도감소계수(Φ) 산정\n");
  out.Add(SheetFormat("      T = As x fy = %.3f x %.2f = %.3f\n", As, fy, T));
  out.Add(SheetFormat("      C = %.2f x fck x a x b = %.2f x %.2f x a x %.3f = %.3f x a\n", 0.85, 0.85, fck, b, C));
  out.Add(SheetFormat("      T = C 이므로, a = %.3f %s, c = %.3f / β1 = %.3f / %.2f = %.3f %s\n", a, L.GetString(), a,
                      a, m_dK1, c, L.GetString()));
  out.Add(SheetFormat("      εy = fy / Es = %.2f / %.2f = %.4f\n", fy, Es, m_dEpsY));
  out.Add(SheetFormat("      εt = %.5f x (dt - c) / c = %.5f x (%.2f - %.3f) / %.3f = %.5f\n", design::kEpsCu,
                      design::kEpsCu, dt, c, c, m_dEpsT));
  // A strain equal to the limit counts as tension-controlled, and one equal to εy as
  // compression-controlled; only strictly between them is Φ interpolated.
  if (m_dEpsT >= m_dEpsTLimit) {
    out.Add(SheetFormat("      εt ≥ %.5f 이므로 인장지배단면이며, Φ = %.2f 를 적용한다.\n", m_dEpsTLimit, m_dPiFApply));
  } else if (m_dEpsT > m_dEpsY) {
    out.Add(SheetFormat("      εy ＜εt ＜ %.4f 이므로 변화구간단면이며, Φ = %.2f 를 적용한다.\n", m_dEpsTLimit,
                        m_dPiFApply));
    // Linear between Φc at εy and Φf at the limit. With Φc = 0.65, Φf = 0.85, εy = 0.002, a limit
    // of 0.005 and εt = 0.0035, Φ = 0.65 + 0.0015 x 0.20 / 0.003 = 0.75. This is the one case that
    // adds two entries.
    out.Add(SheetFormat("      Φ = Φc + (εt-εy) x (Φf-Φc) / (%.5f-εy) = %.4f\n", m_dEpsTLimit, m_dPiFApply));
  } else {
    out.Add(SheetFormat("      εt ≤ εy 이므로 압축지배단면이며, Φ = %.2f 를 적용한다.\n\n", m_dPiFApply));
  }
}

void CSingleBeam::MakeOutputRequiredAs() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  if (r.m_nDesignCode == DESIGN_CODE_REVISED) out.Add("   ＊ 필요철근량 산정\n\n");
  out.Add("       Mu / Φ = As x fy  x (d - a/2)           ----------------   (1)\n");
  out.Add("             a = As x fy  / (0.85 x fck  x b)   ----------------   (2)\n");
  out.Add("       式(2)를 式(1)에 대입하여 이차방정식으로 As를 구한다\n");
  // Putting (2) into (1) gives a quadratic in As whose roots are real only while Mu/Φ ≤ 0.425 fck
  // b d². For fck = 240, b = 40 and d = 60 that bound is 14688000 kgf.cm, or 146.88 tonf.m.
  if (m_bAsReqFound)
    out.Add(SheetFormat("         →  Req As =  %.3f %s\n\n", U.A(m_dAsReq), r.m_strUnitArea.GetString()));
  else  // Mu beyond B²/(4A): no tension steel of this section carries it
    out.Add("         →  Req As : 실근 없음 (단면 부족)\n\n");
}

// One line per tension layer, from the outermost, up to the first layer
// without a bar diameter. A layer whose sets hold no bars shows the set
// that has a diameter with its count as given and no area.
void CSingleBeam::MakeOutputUsedRebar() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  out.Add(SheetFormat("       Use As = %7.3f %s (철근도심 : %.3f %s)\n", U.A(r.GetUsedAreaTension()), U.a(),
                      U.L(r.GetDistTension()), U.l()));
  // Layer n owns slots 2n-2 and 2n-1, so layer 3 reads slots 4 and 5.
  for (int n = 1; n <= 5; ++n) {
    const int i1 = 2 * n - 2;
    const int i2 = 2 * n - 1;
    if (r.m_dDiaT[i1] == 0 && r.m_dDiaT[i2] == 0) break;
    // A set holds bars only when both its diameter and its count are nonzero.
    const BOOL b1 = r.m_dDiaT[i1] != 0 && r.m_dEaT[i1] != 0;
    const BOOL b2 = r.m_dDiaT[i2] != 0 && r.m_dEaT[i2] != 0;
    const double dArea = U.A(r.GetAreaRebar(r.m_dDiaT[i1], r.m_dEaT[i1]) + r.GetAreaRebar(r.m_dDiaT[i2], r.m_dEaT[i2]));
    // The set the first part shows: set 1 unless only set 2 holds bars, or
    // set 1 has no diameter.
    const int iFirst = (b2 && !b1) || r.m_dDiaT[i1] == 0 ? i2 : i1;
    CString line =
        SheetFormat("          %d단 : %c%.0f - %4.1f EA", n, m_cRebarMark, r.m_dDiaT[iFirst], r.m_dEaT[iFirst]);
    // With bars in both sets the line carries one distance, that of set 2.
    if (b1 && b2)
      line += SheetFormat(" + %c%.0f - %4.1f EA (=  %.3f %s) , d%d = %.2f %s\n", m_cRebarMark, r.m_dDiaT[i2],
                          r.m_dEaT[i2], dArea, U.a(), n, U.L(r.m_dDistT[i2]), U.l());
    else
      line += SheetFormat(" (=  %.3f %s) , d%d = %.2f %s\n", dArea, U.a(), n, U.L(r.m_dDistT[iFirst]), U.l());
    out.Add(line);
  }
  out.Add("\n\n");
}

void CSingleBeam::MakeOutputRebarRate() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  CStringArray& out = m_arrOutput;
  // εcu x Es in display stress, the constant of the balanced ratio E / (E + fy). With εcu = 0.003
  // and Es = 2000000 it is 6000, and fy = 4000 gives 0.6.
  const double E = U.S(design::kEpsCu * m_dEs);
  out.Add("   ＊ 철근비 검토\n\n");
  // Only the formula text differs by unit system; the ratios have no unit. 14 / 4000 and 1.4 / 400
  // are both 0.0035.
  if (r.IsSI()) {
    out.Add(SheetFormat("      ρmin : 1.4 / fy          = %.5f\n", m_dRhoMin1));
    out.Add(SheetFormat("              0.25 √fck / fy   = %.5f   ,   ρmin = %.5f 적용\n", m_dRhoMin2, m_dRhoMin));
  } else {
    out.Add(SheetFormat("      ρmin : 14 / fy           = %.5f\n", m_dRhoMin1));
    out.Add(SheetFormat("              0.80 √fck / fy   = %.5f   ,   ρmin = %.5f 적용\n", m_dRhoMin2, m_dRhoMin));
  }
  if (m_bCheckTempRebar != 0) {
    // m_dFy is compared in kgf/cm² under either display system. Above 4000 the ratio falls with
    // fy: 0.0020 x 4000 / 5000 = 0.0016.
    if (m_dFy <= 4000)
      out.Add(SheetFormat("              수축온도철근비    = %.5f\n", m_dRhoTemp));
    else if (r.IsSI())
      out.Add(SheetFormat("              0.0020 x 400 / Fy = %.5f\n", m_dRhoTemp));
    else
      out.Add(SheetFormat("              0.0020 x 4000 / Fy= %.5f\n", m_dRhoTemp));
  }
  out.Add(SheetFormat("      ρmax = %.2f x ρb = %.2f x k1 x Φx (fck / fy) x {%.0f / (%.0f + fy)} = %.5f\n",
                      m_dRhoMaxFactor, m_dRhoMaxFactor, E, E, m_dRhoMax));
  out.Add(SheetFormat("      ρuse = As / bd   = %.5f\n\n", m_dRhoUse));
  // The verdict code picks the sheet string 4 + code, so codes and string order must stay in step.
  // Code 3 gets its own text when the shrinkage and temperature ratio is also missed.
  const long nCode = CheckRebarRate();
  if (nCode == 3 && m_bCheckTempRebar != 0 && m_dRhoUse < m_dRhoTemp)
    out.Add("      ρuse ＜ ρmin  → 사용철근비가 수축온도철근비보다 부족합니다.   ∴ N.G\n");
  else
    out.Add(LoadSheetString(static_cast<UINT>(4 + nCode)));
  out.Add("\n");
}

void CSingleBeam::MakeOutputMomentCheck() {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  const double As = r.GetUsedAreaTension();
  // Computed in the record's own units and converted once as a length; the stress units cancel in
  // fy / fck.
  const double a = U.L(As * m_dFy / (0.85 * m_dFck * r.m_dB));
  const double d = U.L(GetHeight()) - U.L(r.GetDistTension());
  CStringArray& out = m_arrOutput;
  out.Add("   ＊ 휨에 대한 검토\n\n");
  // The result comes from the stored Mn, not from the rounded factors printed before it. In the
  // kgf system those factors multiply to kgf.cm while the result is in tonf.m: 0.85 x 20 x 4000 x
  // (60 - 4.902) = 3746664, shown as about 37.467.
  out.Add(SheetFormat("      ΦMn = %.2f x %.3f x %.0f x (%.2f - a/2) = %.3f %s\n", m_dPiFApply, U.A(As), U.S(m_dFy), d,
                      U.Mt(m_dPiFApply * m_dMn), U.m()));
  out.Add(SheetFormat("       ; a = As x fy / (0.85 x fck x b) = %.3f %s\n\n", a, U.l()));
  const double Mu = U.Mt(r.m_dMu);
  // The verdict must come from IsOkMoment, not from the factor: a section without a moment passes
  // although its factor prints as 0.
  if (IsOkMoment())
    out.Add(SheetFormat("           ≥ Mu (= %7.3f %s)   ∴ O.K  [안전률 %.3f]\n\n\n", Mu, U.m(), GetSafeFactorMoment()));
  else
    out.Add(
        SheetFormat("           ＜ Mu (= %7.3f %s)   ∴ N.G  [안전률 %.3f]\n\n\n", Mu, U.m(), GetSafeFactorMoment()));
}
