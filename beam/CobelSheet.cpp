// CCobel: the text calculation sheet and the section writers that the
// worksheet forms share. Every number is shown in the display units of the
// copy's labels; the moment lines print h, d and a in metres.
#include "beam/Cobel.h"
#include "model/ConcData.h"
#include "sheet/DisplayUnits.h"
#include "util/SheetFormat.h"

namespace {

inline double CmToMm(double v) { return v * 10; }
inline double MmToM(double v) { return v * 0.001; }
// A length of the copy (cm) in metres, as the moment lines print it.
inline double Metres(double cm) { return MmToM(CmToMm(cm)); }

}  // namespace

// These five build a converter from the copy at each call, so they follow its current unit
// settings. CalculateAll sets the labels before it checks the record, so they are set for a
// refused record as well.
double CCobel::Length(double cm) const { return sheet::CDisplayUnits(*m_pConcData).L(cm); }
double CCobel::Force(double tonf) const { return sheet::CDisplayUnits(*m_pConcData).Ft(tonf); }
double CCobel::Moment(double tonfm) const { return sheet::CDisplayUnits(*m_pConcData).Mt(tonfm); }
double CCobel::Area(double cm2) const { return sheet::CDisplayUnits(*m_pConcData).A(cm2); }
double CCobel::Stress(double kgfcm2) const { return sheet::CDisplayUnits(*m_pConcData).S(kgfcm2); }

// Returns the material line instead of appending it to m_arrOutput. Stresses print without
// decimals, so 23.6 in the display unit reads 24 although the calculation keeps the fraction.
CString CCobel::GetMaterialText() const {
  const char* S = m_pConcData->m_strUnitStress.GetString();
  return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φf=%.2f, Φv=%.2f", Stress(m_dFck), S, Stress(m_dFy), S, m_dK1,
                     m_dPiF, m_dPiV);
}

// The title goes straight to the file and never enters m_arrOutput, while the sections are
// buffered first and then written in order. A NULL file returns before anything is appended.
void CCobel::MakeOutputCobel(CStdioFile* pFile, int bTitle) {
  if (!pFile) return;
  if (bTitle) pFile->WriteString(SheetFormat("【 브래킷 : %s 】\n\n", m_pConcData->m_strTitle.GetString()));
  // A refused record has all its results set to 0, and the sections would print those zeros as if
  // calculated. The reason takes their place.
  if (m_recordCheck.IsAccepted()) {
    MakeOutputSectionInfo();
    MakeOutputSections(TRUE);
  } else {
    AddEntry(m_recordCheck.GetSheetLine() + "\n\n");
  }
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) pFile->WriteString(m_arrOutput.GetAt(i));
  pFile->WriteString("\f\n");
}

// The order of the calls is the order on the sheet, and the numbers ① to ⑥ are fixed in the texts,
// so moving a call breaks the numbering. The result of the bracket condition is not used: the
// later sections still print for a corbel that fails it, and the bar verdicts carry the failure.
void CCobel::MakeOutputSections(BOOL bPageBreak) {
  MakeOutputBracketCondition();
  MakeOutputForce();
  MakeOutputDesignAvf();
  MakeOutputDesignAf();
  MakeOutputDesignAn();
  if (bPageBreak) AddEntry("\f\n");
  MakeOutputDesignAs();
  MakeOutputDesignAh();
}

void CCobel::MakeOutputSectionInfo() {
  const CConcData& r = *m_pConcData;
  AddEntry(" ＊ 단면제원 및 설계가정\n\n");
  const char* S = r.m_strUnitStress.GetString();
  AddEntry(SheetFormat("    fck = %.0f %s, fy = %.0f %s, k1 = %.2f, Φf = %.2f, Φv = %.2f\n", Stress(m_dFck), S,
                       Stress(m_dFy), S, m_dK1, m_dPiF, m_dPiV));
  AddEntry("   ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓\n");
  AddEntry(r.IsSI() ? "   ┃  B (mm)  ┃  H (mm)  ┃  d (mm)  ┃ 피복(mm) ┃외단깊이(mm)┃  Vu (kN)   ┃\n"
                    : "   ┃  B (cm)  ┃  H (cm)  ┃  d (cm)  ┃ 피복(cm) ┃외단깊이(cm)┃  Vu (tonf) ┃\n");
  AddEntry("   ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫\n");
  // Both formats fill cells of 10 and 12 columns, matching the ruled lines above and below. A
  // number wider than its field pushes the border right: %6.2f fits up to 999.99. The fourth
  // column is the distance of the first bar slot alone, whereas d comes from the centroid of the
  // bars, so the two need not add up to H.
  AddEntry(SheetFormat(r.IsSI() ? "   ┃  %7.1f ┃ %7.1f  ┃ %7.1f  ┃ %7.1f  ┃ %9.1f  ┃%10.3f  ┃\n"
                                : "   ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃  %6.2f  ┃%9.2f   ┃%10.3f  ┃\n",
                       Length(r.m_dB), Length(r.m_dH), Length(GetD()), Length(r.m_dDistT[0]), Length(r.m_dOuterDepth),
                       Force(r.m_dVu)));
  AddEntry("   ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛\n\n");
}

// Returns 1 only when both the a / d and the outer-depth conditions hold. An a / d above 1 ends
// the section before the outer depth is judged. The verdicts use the same predicates through
// IsOkSection, so the text and the verdicts cannot disagree.
int CCobel::MakeOutputBracketCondition() {
  const CConcData& r = *m_pConcData;
  const char* L = r.m_strUnitLength.GetString();
  const double ratio = GetRatioAD();
  // The test takes the unrounded ratio, so 1.0004 fails although it prints as 1.000.
  if (!IsBracket()) {
    AddEntry(SheetFormat("    a / d (= %.3f) ＞ 1  →  Bracket조건 불만족. ~~~~~~~~~~\n\n", ratio));
    return 0;
  }
  const double d = Length(GetD()), o = Length(r.m_dOuterDepth);
  AddEntry(SheetFormat("    a = %.3f %s,  d = %.3f  %s\n", Length(r.m_dLength), L, d, L));
  // Both texts take exactly one number, which lets a single argument serve either; keep that when
  // editing a clause label.
  AddEntry(SheetFormat(m_nTypeStandard == 0
                           ? "    a / d (= %.3f) ≤ 1  →  Bracket으로 설계. [도로교 설계기준] 4.4.6.8\n\n"
                           : "    a / d (= %.3f) ≤ 1  →  Bracket으로 설계. [철도교 설계기준(철도교편) P295]\n\n",
                       ratio));
  if (IsOkOuterDepth()) {
    AddEntry(SheetFormat("    지압면의 외단깊이  ≥ 0.5d , %.3f %s ≥ 0.5 x %.3f %s  ∴ O.K\n\n\n", o, L, d, L));
    return 1;
  }
  AddEntry(SheetFormat("    지압면의 외단깊이  ≥ 0.5d , %.3f %s ＜ 0.5 x %.3f %s  ∴ N.G ~~~~~~\n", o, L, d, L));
  AddEntry("    ∵ 지압면의 외단깊이는 적어도 0.5d라야 한다.\n\n\n");
  return 0;
}

// The moment at the face with its operands, as sections ① and ③ print it:
// the given moment Mu' (when above 0) or Vu·a, plus Nuc·(h − d).
CString CCobel::GetMomentOperands() const {
  const CConcData& r = *m_pConcData;
  // Metres are used in both unit systems so that force times length is directly a moment. With Vu
  // 20 tonf, a 30 cm, h 60 cm and d 54 cm, Nuc is 4 and the line reads 20 x 0.3 + 4 x 0.06 = 6.24
  // tonf·m, as CalculateLoad finds in cm with its factor 0.01.
  const double hm = Metres(r.m_dH), dm = Metres(GetD());
  // This must stay the same test as in CalculateLoad and MakeOutputForce, or the printed operands
  // would not lead to the printed Mu.
  if (r.m_dMu > 0) return SheetFormat("%.3f + %.3f x (%.3f - %.3f)", Moment(r.m_dMu), Force(m_dNuc), hm, dm);
  return SheetFormat("%.3f x %.3f + %.3f x (%.3f - %.3f)", Force(m_dVu), Metres(r.m_dLength), Force(m_dNuc), hm, dm);
}

void CCobel::MakeOutputForce() {
  const CConcData& r = *m_pConcData;
  const char* F = r.m_strUnitForce.GetString();
  AddEntry("    ① 설계 단면력 산정\n\n");
  AddEntry(SheetFormat("       Vu  = %.3f %s\n", Force(m_dVu), F));
  // The 0.20 is literal text here and in section ④; a change of the factor in CalculateLoad has to
  // be made in both.
  AddEntry(SheetFormat("       Nuc = 0.20 x %.3f = %.3f %s\n", Force(m_dVu), Force(m_dNuc), F));
  AddEntry(r.m_dMu > 0 ? "       Mu  = Mu' + Nuc x (h - d)\n" : "       Mu  = Vu x a + Nuc x (h - d)\n");
  AddEntry(SheetFormat("           = %s\n", GetMomentOperands().GetString()));
  AddEntry(SheetFormat("           = %.3f %s\n\n\n", Moment(m_dMu), r.m_strUnitMoment.GetString()));
}

void CCobel::MakeOutputDesignAvf() {
  const CConcData& r = *m_pConcData;
  const char* F = r.m_strUnitForce.GetString();
  // b is for printing only. The two products below take the width in cm and only d in display
  // units; using both in mm would make the kN values ten times too large.
  const double b = Length(r.m_dB), d = Length(GetD());
  // 0.2·fck·b·d and 56·b·d in tonf, with d in cm; with d in mm the same
  // products give kN (1 tonf = 10 kN).
  const double V1 = 0.0002 * m_dFck * r.m_dB * d;
  // For fck 240, b 40 cm and d 50 cm the limits are V1 = 96 and V2 = 112 tonf, and m_dVnMax holds
  // the smaller, 96.
  const double V2 = 0.001 * kVnMaxStress * r.m_dB * d;
  const double dLimit = Stress(kVnMaxStress);
  AddEntry("    ② 전단마찰철근(Avf)의 설계\n\n");
  AddEntry(m_nTypeStandard == 0
               ? "       : 전단마찰철근이 전단면에 수직인 경우 , [도로교 설계기준] 4.4.6.4\n\n"
               : "       : 전단마찰철근이 전단면에 수직인 경우 , [철도교 설계기준(철도교편) P290]\n\n");
  AddEntry(SheetFormat("       Vn_max ≤ 0.2 x fck x bo x d , %.1f x bo x d\n", dLimit));
  AddEntry(SheetFormat("              ≤ 0.2 x %.0f x %.3f x %.3f = %.3f %s\n", Stress(m_dFck), b, d, V1, F));
  AddEntry(SheetFormat("              ≤  %.1f x %.3f x %.3f       = %.3f %s\n\n", dLimit, b, d, V2, F));
  const double dVnMax = Force(m_dVnMax);
  // The comparison is made in tonf on the stored values, and equality passes. Avf is printed below
  // in either case.
  if (IsOkShearFriction()) {
    AddEntry(SheetFormat("     ΦVn_max = %.2f x %.3f = %.3f %s ≥ Vu (=%.3f %s)   ∴ O.K\n\n", m_dPiV, dVnMax,
                         m_dPiV * dVnMax, F, Force(m_dVu), F));
  } else {
    AddEntry(SheetFormat("     ΦVn_max = %.2f x %.3f = %.3f %s ＜  Vu (=%.3f %s)  ∴ N.G ~~~~~~~~~~\n", m_dPiV, dVnMax,
                         m_dPiV * dVnMax, F, Force(m_dVu), F));
  }
  AddEntry("                    Vu\n");
  AddEntry(SheetFormat("       Avf = ──────────  (Φv=%.2f,μ=1.4λ,λ=1.0 ; 일체로 친 보통 콘크리트)\n", m_dPiV));
  AddEntry("                Φv x fy x μ\n\n");
  // Times 1000 gives kgf from tonf, or N from kN, to suit the stress unit. With Vu 20 tonf, Φv 0.8
  // and fy 4000 this is 20000 / 4480 = 4.464 cm².
  AddEntry(SheetFormat("           = %8.3f / (%.2f x %.0f x %.1f)\n", Force(m_dVu) * 1000, m_dPiV, Stress(m_dFy),
                       m_dFriction));
  AddEntry(SheetFormat("           = %8.3f %s\n\n\n", Area(m_dAvf), r.m_strUnitArea.GetString()));
}

void CCobel::MakeOutputDesignAf() {
  const CConcData& r = *m_pConcData;
  AddEntry("    ③ 휨모멘트 철근(Af)의 설계\n\n");
  AddEntry(SheetFormat("       Mu  = %s = %.3f %s\n", GetMomentOperands().GetString(), Moment(m_dMu),
                       r.m_strUnitMoment.GetString()));
  AddEntry("                 Af x fy\n");
  AddEntry("        a = ─────────\n");
  AddEntry("             0.85 x fck x b\n");
  AddEntry("       Mn = Mu / Φ = Af x fy x (d - a/2)   → 위의 a를 대입하여 Af를 이차방정식으로 푼다.\n\n");
  // The same root as in CalculateRebar, with numerator and denominator divided by fy.
  AddEntry("              d - √[d² - 4 x Mu / (1.7 x fck x b x Φ)]\n");
  AddEntry("       Af = ─────────────────────────\n");
  AddEntry("                    2 x fy / (1.7 x fck x b)\n\n");
  // Without a root m_dAf is 0, which would read as no steel needed, so the reason is printed
  // instead.
  if (m_bAfRoot)
    AddEntry(SheetFormat("          = %.3f %s\n\n\n", Area(m_dAf), r.m_strUnitArea.GetString()));
  else  // the depth cannot carry Mu at any steel area
    AddEntry("          : d² ＜ 4 x Mu / (1.7 x fck x b x Φ)  →  단면 부족  ∴ N.G ~~~~~~~~\n\n\n");
}

void CCobel::MakeOutputDesignAn() {
  const char* F = m_pConcData->m_strUnitForce.GetString();
  AddEntry("    ④ 수평인장 철근(An)의 설계\n\n");
  AddEntry(SheetFormat("       Nuc = 0.20 x %.3f = %.3f %s\n", Force(m_dVu), Force(m_dNuc), F));
  // The Φ in this text is the fixed 0.8 of the direct-tension steel, neither Φv nor Φf. A Nuc of 4
  // tonf with fy 4000 gives 4000 / 3200 = 1.25 cm².
  AddEntry(
      SheetFormat("       An  = Nuc / (Φ x fy) = %.3f %s\n\n\n", Area(m_dAn), m_pConcData->m_strUnitArea.GetString()));
}

void CCobel::MakeOutputDesignAs() {
  const CConcData& r = *m_pConcData;
  const char* A = r.m_strUnitArea.GetString();
  AddEntry("    ⑤ 주인장철근(As)의 산정\n\n");
  AddEntry("       주인장철근의 단면적은 (Af + An)과 (2/3 Avf + An) 중 큰값을 취한다.\n");
  // With Af 3, Avf 6 and An 1.25 cm² the sums are 4.25 and 5.25, so As is 5.25.
  AddEntry(SheetFormat("       → As = %.3f %s\n\n", Area(m_dAsReq), A));
  AddEntry("       As(min) = 0.04 x (fck / fy) x b x d\n");
  AddEntry(SheetFormat("               = 0.04 x (%.0f / %.0f) x %.3f x %.3f\n", Stress(m_dFck), Stress(m_dFy),
                       Length(r.m_dB), Length(GetD())));
  AddEntry(SheetFormat("               = %.3f %s\n\n", Area(m_dAsMin), A));
  MakeOutputRebarCheck();
  // The comparison sign follows the areas, the verdict the whole corbel.
  const char* strLine;
  // The sign ＜ also appears when only the minimum is missed, as with 4.5 cm² used against 4.25
  // required and 4.8 minimum. All three formats take the same four arguments in the same order, so
  // one call below serves them.
  if (!IsEnoughMainRebar())
    strLine = "       Use As ＜ %.3f %s, %.3f %s ∴ N.G ~~~~~~~~\n\n\n";
  else if (IsOkMainRebar())
    strLine = "       Use As ≥ %.3f %s, %.3f %s ∴ O.K\n\n\n";
  else
    strLine = "       Use As ≥ %.3f %s, %.3f %s ∴ N.G (브래킷 검토 N.G) ~~~~~~~~\n\n\n";
  AddEntry(SheetFormat(strLine, Area(m_dAsReq), A, Area(m_dAsMin), A));
}

void CCobel::MakeOutputRebarCheck() {
  const CConcData& r = *m_pConcData;
  const char* L = r.m_strUnitLength.GetString();
  const char m = m_cRebarMark;
  AddEntry(SheetFormat("       Use As  = %7.3f %s (철근도심 %5.2f %s)\n", Area(r.GetUsedAreaTension()),
                       r.m_strUnitArea.GetString(), Length(GetDist()), L));
  // Layer 1 always; layers 2 and 3 when their first set has a diameter.
  // Layers 4 and 5 of an older record count in As,use and the centroid but
  // are not listed.
  for (int k = 0; k < 3; ++k) {
    // Slots are stored in pairs, two sets to a layer: layer 2 (k = 1) uses slots 2 and 3.
    const int i = 2 * k, j = 2 * k + 1;
    if (k > 0 && r.m_dDiaT[i] == 0) continue;
    CString line;
    if (r.m_dDiaT[j] == 0)
      line = SheetFormat("           %d단 : %c%.0f-%4.1fEA  ", k + 1, m, r.m_dDiaT[i], r.m_dEaT[i]);
    else
      line = SheetFormat("           %d단 : %c%.0f-%4.1fEA + %c%.0f-%4.1fEA  ", k + 1, m, r.m_dDiaT[i], r.m_dEaT[i], m,
                         r.m_dDiaT[j], r.m_dEaT[j]);
    // Only the distance of the first set is shown, though each set enters the centroid with its
    // own.
    line += SheetFormat(", d%d = %5.2f %s\n", k + 1, Length(r.m_dDistT[i]), L);
    AddEntry(line);
  }
}

void CCobel::MakeOutputDesignAh() {
  const CConcData& r = *m_pConcData;
  const char* A = r.m_strUnitArea.GetString();
  const char m = m_cRebarMark;
  AddEntry("    ⑥ 폐쇄 스터럽,띠철근(Ah)의 산정\n\n");
  // Half of what remains after the direct-tension steel: As 5.25 and An 1.25 give 2.00 cm².
  AddEntry(SheetFormat("       Ah = 0.5 x (As - An) = 0.5 x (%.3f - %.3f)\n", Area(m_dAsReq), Area(m_dAn)));
  AddEntry(SheetFormat("          = %.3f %s\n\n", Area(m_dAhReq), A));
  AddEntry(SheetFormat("        사용철근량 (1단) : %c%.0f - %.1f EA = %.3f %s\n\n", m, r.m_dDiaTie, r.m_dEaTie,
                       Area(r.GetAreaRebar(r.m_dDiaTie, r.m_dEaTie)), A));
  const double d = Length(GetD());
  // The 2/3 d range is printed as a placing instruction; no verdict depends on it.
  AddEntry(SheetFormat("        철근의 배치 범위 : 2/3 d = 2/3 x %.2f = %.2f %s구간에 %.1f 단 설치\n\n", d,
                       2.0 / 3.0 * d, r.m_strUnitLength.GetString(), r.m_dLayerTie));
  // The count is the total over the layers, as in m_dAhUse: 2 bars in 3 layers print as 6.00 EA.
  CString line = SheetFormat("     ▶ 사용철근량(%.1f단) : %c%.0f - %.2f EA = %.3f %s", r.m_dLayerTie, m, r.m_dDiaTie,
                             r.m_dLayerTie * r.m_dEaTie, Area(m_dAhUse), A);
  const char* strEnd;
  // The areas choose the sign and IsOkSection the verdict, so enough ties in a failing bracket
  // still end in N.G.
  if (!IsEnoughStirrupRebar())
    strEnd = "  ＜ %.3f %s ∴ N.G ~~~~~~~~\n";
  else if (IsOkStirrupRebar())
    strEnd = "  ≥ %.3f %s ∴ O.K\n";
  else
    strEnd = "  ≥ %.3f %s ∴ N.G (브래킷 검토 N.G) ~~~~~~~~\n";
  line += SheetFormat(strEnd, Area(m_dAhReq), A);
  AddEntry(line);
}
