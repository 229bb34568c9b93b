// CLongColumn: slenderness and moment magnification of the older columns.
#include "column/LongColumn.h"

#include <algorithm>
#include <cmath>

#include "column/LongColumnInternal.h"
#include "column/OlderCheckInternal.h"
#include "design/Quotient.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/MathConstants.h"
#include "util/SheetFormat.h"

namespace {

const double kPiSquare = 9.869604401089358;

}  // namespace

CLongColumn::CLongColumn(CConcData* pData, CFactor* pFactor)
    : m_pConcData(pData),
      m_dFy(pFactor->m_dFy),
      m_dFck(pFactor->m_dFck),
      m_dPhiF(pFactor->m_dPiF),
      m_dPhiC(pFactor->m_dPiC),
      m_dEs(pFactor->m_dEs),
      m_dEc(pFactor->m_dEc),
      m_dDelta(0),
      m_dEDist(0),
      m_dSlenderness(0),
      m_dSlenderLimit(0),
      m_dRadius(0),
      m_dSteelThick(0),
      m_dIg(0),
      m_dIse(0),
      m_dAg(0),
      m_dCm(0),
      m_dPc(0),
      m_dEI1(0),
      m_dEI2(0),
      m_dQ(0),
      m_bComputed(FALSE) {
  CheckRecord();
  if (m_recordCheck.IsAccepted()) {
    SetValiables();
    SetSeJangBee();
    if (m_dSlenderness >= m_dSlenderLimit) CheckSlenderInputs(*pFactor);
  }
  if (!m_recordCheck.IsAccepted()) {
    m_dRadius = m_dSteelThick = m_dIg = m_dIse = m_dAg = m_dSlenderness = m_dSlenderLimit = 0;
    return;
  }
  m_bComputed = TRUE;
  CalculateDeltaS();
  CheckMagnifier();
}

// Every calculation reads the section's depth and width (0 for a circle),
// Pu and Mu (the eccentricity divides by Pu) and the slenderness data; a
// braced column the end moments of its limit.
void CLongColumn::CheckRecord() {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  check.SizeCm(r.m_dH, "단면 높이 H");
  check.LengthCm(r.m_dB, "단면 폭 B");
  older_check::AxialCompression(check, r.m_dPu);
  check.Force(r.m_dMu, "계수모멘트 Mu", "tonf.m");
  older_check::OptionalRange(check, r.m_dLu, 1e-3, 1e4, "기둥 길이 lu", "m");
  older_check::OptionalRange(check, r.m_dK, 1e-3, 100, "유효길이계수 k", NULL);
  if (r.m_bBraced) {
    check.Force(r.m_dM1, "단부모멘트 M1", "tonf.m");
    check.Force(r.m_dM2, "단부모멘트 M2", "tonf.m");
  }
}

// An unbraced slender column reads its storey shear and drift (Q); where
// the magnifier comes from Pc, the moduli, βd, Φc and the bars of EI (the
// tension bars inside the section on both axes; of the compression slots
// only the area, which the sheet prints for a rectangle).
void CLongColumn::CheckSlenderInputs(const CFactor& f) {
  const CConcData& r = *m_pConcData;
  CRecordCheck& check = m_recordCheck;
  if (!r.m_bBraced) {
    check.Force(r.m_dVu, "층 전단력 Vu", "tonf");
    check.Force(r.m_dDelta0, "층간 변위 Δ0", "m");
    if (!check.IsAccepted()) return;
    m_dQ = GetStabilityIndex();
  }
  if (!UsesPc()) return;
  check.InRange(f.m_dEc, 0, record_range::kModulusMax, "콘크리트 탄성계수 Ec", "kgf/cm²");
  check.Modulus(f.m_dEs, "철근 탄성계수 Es");
  check.InRange(r.m_dBetaD, 0, 100, "지속하중계수 βd");
  check.Phi(f.m_dPiC, "강도감소계수 Φc");
  const double dMax = r.m_dB > 0 ? std::min(r.m_dB, r.m_dH) / 2 : r.m_dH / 2;
  older_check::CheckBars(check, r, {TRUE, TRUE, dMax, 0u, 0u});
  if (r.m_dB != 0) older_check::CheckBars(check, r, {FALSE, FALSE, 0, 0u, 0u});
}

// Moment magnification holds up to k·lu/r = 100; a slenderer column needs a
// second-order analysis, which this check does not make. The magnifier
// from Pc exists only below 0.75·Pc (its denominator 1 - Pu/(0.75·Pc) is
// then positive), and the column stands only while Pu ≤ Φc·Pc. Beyond
// either the column keeps its facts, but no strength check may rest on its
// magnifier.
void CLongColumn::CheckMagnifier() {
  const CConcData& r = *m_pConcData;
  if (!IsLongColumn()) return;
  if (m_dSlenderness > 100) {
    m_recordCheck.Fail(SheetFormat("세장비 k·lu/r = %s : 100을 초과하여 모멘트 확대계수법으로 검토할 수 없음",
                                   FormatRecordValue(m_dSlenderness).GetString()));
    return;
  }
  if (!UsesPc() || (!IsBeyondPhiPc() && !IsBeyondPc75())) return;
  m_recordCheck.Fail(SheetFormat("계수축력 Pu = %s tonf : ΦPc (= %s tonf) 또는 0.75 Pc (= %s tonf) 이상, 좌굴",
                                 FormatRecordValue(r.m_dPu).GetString(), FormatRecordValue(m_dPhiC * m_dPc).GetString(),
                                 FormatRecordValue(0.75 * m_dPc).GetString()));
}

BOOL CLongColumn::IsBeyondPhiPc() const { return m_dPhiC * m_dPc < m_pConcData->m_dPu; }
BOOL CLongColumn::IsBeyondPc75() const { return m_pConcData->m_dPu >= 0.75 * m_dPc; }

double CLongColumn::GetStabilityIndex() const {
  const CConcData& r = *m_pConcData;
  const double Vu = r.m_dVu != 0 ? r.m_dVu : 0.001;
  const double Q = design::Quotient(r.m_dPu * r.m_dDelta0, Vu * r.m_dLu);
  return Q >= 0.6 ? 0.6 : Q;
}

// Braced columns magnify by Pc; unbraced ones only when 1/(1 - Q) > 1.5.
BOOL CLongColumn::UsesPc() const { return m_pConcData->m_bBraced || 1 / (1 - m_dQ) > 1.5; }

int CLongColumn::IsLongColumn() const {
  if (!m_bComputed) return 0;
  return m_dSlenderness >= m_dSlenderLimit ? 1 : 0;
}

// After SetValiables and SetSeJangBee, which the judgement needs. Pc only
// where the magnifier comes from it: the moduli and βd are judged there.
void CLongColumn::CalculateDeltaS() {
  if (IsLongColumn() && UsesPc()) CalculatePc();
  if (m_pConcData->m_bBraced)
    CalculateDeltaS_FixColumn();
  else
    CalculateDeltaS_MoveColumn();
}

// Only the tension bars enter the tube of smeared bars.
void CLongColumn::SetValiables() {
  const CConcData& r = *m_pConcData;
  const double As = r.GetUsedAreaTension() * 0.0001;  // m²
  const double b = r.m_dB * 0.01, h = r.m_dH * 0.01;
  const double d0 = r.GetDistTension() * 0.01;
  if (b > 0) {
    m_dRadius = 0.3 * h;
    m_dAg = h * b;
    m_dIg = h * h * h * b / 12;
    const double bs = b - 2 * d0, hs = h - 2 * d0;
    m_dSteelThick = As / (2 * (bs + hs));
    const double t = m_dSteelThick;
    m_dIse = ((hs + t) * (hs + t) * (hs + t) * (t + bs) - (hs - t) * (hs - t) * (hs - t) * (bs - t)) / 12;
  } else if (b == 0) {
    m_dRadius = 0.25 * h;
    m_dAg = 0.7853981633974483 * h * h;
    m_dIg = 0.04908738521234052 * h * h * h * h;
    const double Ds = h - 2 * d0;
    m_dSteelThick = As / (kPi * Ds);
    const double t = m_dSteelThick;
    m_dIse = (std::pow(Ds + t, 4) - std::pow(Ds - t, 4)) * kPi / 64;
  }
}

double CLongColumn::GetM1() const { return m_pConcData->m_dM1 > 0 ? m_pConcData->m_dM1 : 0.0001; }
double CLongColumn::GetM2() const { return m_pConcData->m_dM2 > 0 ? m_pConcData->m_dM2 : 0.0001; }

void CLongColumn::SetSeJangBee() {
  const CConcData& r = *m_pConcData;
  m_dSlenderLimit = r.m_bBraced ? 34 - 12 * GetM1() / GetM2() : 22;
  m_dSlenderness = r.m_dK * r.m_dLu / m_dRadius;
}

// EI in tonf·m²: kgf/cm² × m⁴ × 10.
void CLongColumn::CalculatePc() {
  const CConcData& r = *m_pConcData;
  m_dEI1 = (2 * m_dEc * m_dIg + 10 * m_dEs * m_dIse) / (1 + r.m_dBetaD);
  m_dEI2 = 4 * m_dEc * m_dIg / (1 + r.m_dBetaD);
  const double kl = r.m_dK * r.m_dLu;
  // Without a length there is no buckling load to speak of; the column is
  // short (k·lu/r = 0) and Pc is not used.
  m_dPc = kl > 0 ? kPiSquare * std::max(m_dEI1, m_dEI2) / (kl * kl) : 0;
}

void CLongColumn::CalculateDeltaS_FixColumn() {
  const CConcData& r = *m_pConcData;
  if (r.m_bCmOne) {
    m_dCm = 1.0;
  } else {
    m_dCm = 0.6 + 0.4 * GetM1() / GetM2();
    if (m_dCm <= 0.4) m_dCm = 0.4;
  }
  m_dDelta = 1.0;
  if (IsLongColumn()) {
    // Pu at or beyond 0.75·Pc leaves no positive denominator: the
    // magnifier keeps its lower bound and does not apply (CheckMagnifier).
    const double denom = 1 - design::Quotient(r.m_dPu, 0.75 * m_dPc);
    m_dDelta = m_dPc > 0 && denom > 0 ? m_dCm / denom : 1.0;
    if (m_dDelta <= 1.0) m_dDelta = 1.0;
  }
  CalculateEccentricity();
}

void CLongColumn::CalculateDeltaS_MoveColumn() {
  const CConcData& r = *m_pConcData;
  m_dQ = IsLongColumn() ? GetStabilityIndex() : 0;
  m_dDelta = 1.0;
  if (IsLongColumn()) {
    m_dDelta = 1 / (1 - m_dQ);
    if (m_dDelta <= 1.0) m_dDelta = 1.0;
  }
  if (m_dDelta > 1.5) {
    const double denom = 1 - design::Quotient(r.m_dPu, 0.75 * m_dPc);
    m_dDelta = m_dPc > 0 && denom > 0 ? 1 / denom : 1.0;
    if (m_dDelta <= 1.0) m_dDelta = 1.0;
  }
  CalculateEccentricity();
}

void CLongColumn::CalculateEccentricity() {
  const CConcData& r = *m_pConcData;
  m_dEDist = r.m_dMu * m_dDelta / r.m_dPu * 100;
  const double eMin = 1.5 + 0.03 * r.m_dH;
  if (m_dEDist <= eMin) m_dEDist = eMin;
}

void CLongColumn::MakeOutput(CStringArray* pArr) {
  const CConcData& r = *m_pConcData;
  if (!older_check::HasSlendernessData(r)) return;
  if (!m_bComputed) {
    pArr->Add(m_recordCheck.GetSheetLine() + "\n\n\n");
    return;
  }
  if (r.m_bBraced)
    MakeOutputFix(pArr);
  else
    MakeOutputMove(pArr);
}

void CLongColumn::MakeOutputOver100(CStringArray* pArr) {
  pArr->Add("      세장비가 100을 초과함. ~~~~~ 시방서 66페이지에 따라 해석.\n");
  pArr->Add("      ☞ 이하의 계산과정은 無效....\n\n");
}

void CLongColumn::MakeOutputFix(CStringArray* pArr) {
  const CConcData& r = *m_pConcData;
  pArr->Add(" ＊ 장주영향에 대한 검토 : 횡구속 골조구조물의 압축부재\n\n");
  pArr->Add(SheetFormat("      k·lu / r ＝ %.2f x %.3f / %.3f = %.3f\n", r.m_dK, r.m_dLu, m_dRadius, m_dSlenderness));
  if (!IsLongColumn()) {
    pArr->Add(SheetFormat("                ＜  34 - 12 x %.3f / %.3f = %.3f   ∴ 단주로 설계\n\n", GetM1(), GetM2(),
                          m_dSlenderLimit));
    return;
  }
  pArr->Add(SheetFormat("                ≥  34 - 12 x %.3f / %.3f = %.3f   ∴ 장주로 설계\n\n", GetM1(), GetM2(),
                        m_dSlenderLimit));
  if (m_dSlenderness > 100) {
    MakeOutputOver100(pArr);
    return;
  }
  if (!MakeOutputPiPc(pArr)) return;
  pArr->Add("    - 모멘트 확대계수의 산정\n");
  if (r.m_bCmOne)
    pArr->Add("        Cm = 1.000\n");
  else
    pArr->Add(SheetFormat("        Cm = 0.6 + 0.4 x M1/M2  = %5.3f (≥ 0.40)\n", m_dCm));
  // The value the operands give; where it lies below 1.0 (and prints
  // otherwise) the floor the check uses follows it.
  const double dDeltaNs = m_dCm / (1 - design::Quotient(r.m_dPu, 0.75 * m_dPc));
  const CString strDeltaNs = SheetFormat("%.3f", dDeltaNs);
  pArr->Add(SheetFormat("      δns = %5.3f / {1.0 - %.3f / (0.75 x %.3f)} = %s", m_dCm, r.m_dPu, m_dPc,
                        strDeltaNs.GetString()) +
            (dDeltaNs < 1.0 && strDeltaNs != SheetFormat("%.3f", m_dDelta)
                 ? SheetFormat(" ＜ 1.0  ∴ δns = %.3f\n", m_dDelta)
                 : CString(" (≥ 1.0)\n")));
  MakeOutputMomentSet(pArr);
}

void CLongColumn::MakeOutputMove(CStringArray* pArr) {
  const CConcData& r = *m_pConcData;
  pArr->Add(" ＊ 장주영향에 대한 검토 : 비횡구속 골조구조물의 압축부재\n\n");
  const CString strRatio =
      SheetFormat("      k·lu / r ＝ %.2f x %.3f / %.3f = %.3f", r.m_dK, r.m_dLu, m_dRadius, m_dSlenderness);
  if (!IsLongColumn()) {
    pArr->Add(strRatio + SheetFormat("  ＜ %.3f   ∴ 단주로 설계\n\n", m_dSlenderLimit));
    return;
  }
  pArr->Add(strRatio + SheetFormat("  ≥ %.3f   ∴ 장주로 설계\n\n", m_dSlenderLimit));
  if (m_dSlenderness > 100) {
    MakeOutputOver100(pArr);
    return;
  }
  const double dDeltaQ = 1 / (1 - m_dQ);
  const CString strDeltaQ = SheetFormat("%.3f", dDeltaQ);
  pArr->Add("    - 모멘트 확대계수의 산정\n");
  pArr->Add(SheetFormat("       δs = 1 / (1 - Q) = 1 / (1.0 - %5.3f) = %s", m_dQ, strDeltaQ.GetString()) +
            (dDeltaQ < 1.0 && strDeltaQ != "1.000" ? CString(" ＜ 1.0  ∴ δs = 1.000\n") : CString(" (≥ 1.0)\n")));
  // Q as its operands give it, with the shear Q is taken with (0.001 tonf
  // for none), then the cap of 0.6 where it lies beyond.
  const double dVu = r.m_dVu != 0 ? r.m_dVu : 0.001;
  const double dQ = design::Quotient(r.m_dPu * r.m_dDelta0, dVu * r.m_dLu);
  const CString strQ = SheetFormat("%.3f", dQ);
  pArr->Add("         Q = (Pu x Δ0) / (Vu x Lc)\n");
  pArr->Add(SheetFormat("           = (%.3f x %.3f) / (%.3f x %.3f)\n", r.m_dPu, r.m_dDelta0, dVu, r.m_dLu));
  pArr->Add(SheetFormat("           = %s", strQ.GetString()) + (dQ > 0.6 && strQ != SheetFormat("%.3f", m_dQ)
                                                                    ? SheetFormat(" ＞ 0.6  ∴ Q = %.3f\n\n", m_dQ)
                                                                    : CString("\n\n")));
  if (dDeltaQ > 1.5) {
    pArr->Add("        δs가 1.5를 초과하므로 Pc를 계산하여 δs를 재산정한다. 『콘크리트구조설계기준 123p』\n\n");
    if (!MakeOutputPiPc(pArr)) return;
    pArr->Add("    - 모멘트 확대계수의 재산정\n");
    pArr->Add(SheetFormat("       δs = %5.3f / {1.0 - %.3f / (0.75 x %.3f)} = %.3f (≥ 1.0)\n", 1.0, r.m_dPu, m_dPc,
                          m_dDelta));
  }
  MakeOutputMomentSet(pArr);
}

BOOL CLongColumn::MakeOutputPiPc(CStringArray* pArr) {
  const CConcData& r = *m_pConcData;
  const double EI = std::max(m_dEI1, m_dEI2);
  const double dAst = r.m_dB != 0 && r.m_dH != 0 ? 0.0002 * (r.GetUsedAreaCompression() + r.GetUsedAreaTension())
                                                 : 0.0001 * r.GetUsedAreaTension();
  pArr->Add("    - ΦPc의 계산\n");
  pArr->Add(SheetFormat("       EI1 = (Ec*Ig/5 + Es*Ise) / (1+βd)            = %12.3f tonf.m²\n", m_dEI1));
  pArr->Add(SheetFormat("       EI2 = (Ec*Ig/2.5) / (1+βd)                   = %12.3f tonf.m²\n", m_dEI2));
  pArr->Add(SheetFormat("           ; Ast = %10.6f m²     :  사용 총 철근량\n", dAst));
  pArr->Add(SheetFormat("             Ise = %10.6f m⁴     :  철근의 이차모멘트\n", m_dIse));
  pArr->Add(SheetFormat("              Ig = %10.6f m⁴     :  기둥의 이차모멘트\n", m_dIg));
  pArr->Add(
      SheetFormat("              Ec = %10.1f kgf/cm²  :  기둥의 탄성계수『콘크리트 구조물 설계기준 66p』\n", m_dEc));
  pArr->Add(
      SheetFormat("              Es = %10.1f kgf/cm²  :  철근의 탄성계수『콘크리트 구조물 설계기준 67p』\n", m_dEs));
  pArr->Add(SheetFormat("             βd = %5.2f 『콘크리트 구조물 설계기준 109p,121p』\n\n", r.m_dBetaD));
  pArr->Add(SheetFormat("        Pc = π²x %11.3f / (%4.2f x %6.3f)²   = %12.3f tonf\n\n", EI, r.m_dK, r.m_dLu, m_dPc));
  // At 0.75·Pc and beyond the magnifier's denominator is not positive: the
  // column buckles even where Φc·Pc still exceeds Pu.
  if (IsBeyondPhiPc())
    pArr->Add("      ΦPc ＜ Pu  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~\n");
  else if (IsBeyondPc75())
    pArr->Add(SheetFormat("      Pu ≥ 0.75 x Pc (= %.3f tonf)  ~~~~~~~~~~~~~~ N.G ~~~~~~~~~~~~~~~\n", 0.75 * m_dPc));
  else
    return TRUE;
  pArr->Add("        ☞ 이하의 계산과정은 無效....\n\n");
  return FALSE;
}

void CLongColumn::MakeOutputMomentSet(CStringArray* pArr) {
  const CConcData& r = *m_pConcData;
  const double Mu = r.m_dMu * m_dDelta;
  pArr->Add(SheetFormat("        Mu = %9.3f x %5.3f      = %9.3f tonf.m\n", r.m_dMu, m_dDelta, Mu));
  const double e = Mu / r.m_dPu * 100;
  const double eMin = 1.5 + 0.03 * r.m_dH;
  if (e < eMin)
    pArr->Add(SheetFormat("         e = 1.5 + 0.03 x H = %9.3f cm (최소편심)\n\n\n", eMin));
  else
    pArr->Add(SheetFormat("         e = %9.3f / %8.3f x 100 = %9.3f cm\n\n\n", Mu, r.m_dPu, e));
}
