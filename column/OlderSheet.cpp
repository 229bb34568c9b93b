// What the sheets of the older checks share.
#include "column/OlderSheetInternal.h"

#include <cstdlib>

#include "design/CodeRules.h"
#include "design/Quotient.h"
#include "platform/report/XLControl.h"
#include "sheet/SectionTable.h"
#include "util/SheetFormat.h"

namespace older_sheet {

long WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const CString& strMaterial, const CString* captions,
                       const double* values, int n, BOOL bFramed) {
  pXL->SetXL(nRow, nCol, " ＊ 단면제원 및 설계가정", 0);
  pXL->SetXL(nRow + 1, nCol + 1, strMaterial, 0);
  sheet::WriteSectionTable(pXL, nRow + 2, nCol + 1, captions, values, n,
                           sheet::SectionTableForm{false, bFramed != FALSE});
  // The title and material line take one row each and two are left for the table, so a start at
  // row 10 returns 14.
  return nRow + 4;
}

CString GetMaterialLine(const CDisplayUnits& U, double fck, double fy, double k1, double phiC) {
  return SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φc=%.2f", U.S(fck), U.s(), U.S(fy), U.s(), k1, phiC);
}

// Rounds by formatting and reading back, so the result is exactly what the sheet shows: 45.678 at
// two decimals becomes 45.68.
double Printed(double v, int nDecimals) { return std::atof(SheetFormat("%.*f", nDecimals, v)); }

void AppendPhiSection(CStringArray& arr, const CDisplayUnits& U, const PhiSection& s) {
  const char* L = U.l();
  const double H = U.L(s.H), dist0 = U.L(s.dist0);
  const double dt = H - dist0;
  const double c = U.L(s.c);
  arr.Add(" ＊  강도감소계수(Φ) 산정\n");
  arr.Add(SheetFormat("   dt = %.2f - %.2f = %.3f %s\n", H, dist0, dt, L));
  arr.Add(SheetFormat("   c  = %.3f %s, a = k1 x c = %.3f %s\n", c, L, c * s.k1, L));
  arr.Add(SheetFormat("  εy = fy / Es = %.2f / %.2f = %.4f\n", U.S(s.fy), U.S(s.Es), s.epsY));
  // The strain from the operands as printed.
  const double dtP = Printed(dt, 2), cP = Printed(c, 2);
  // A reader who repeats the printed sum gets the printed strain. With dt 54.00 and c 30.00 the
  // factor on kEpsCu is 24 / 30 = 0.8. This value is for display; the section class below is
  // decided by s.epsT.
  const double epsT = design::Quotient(design::kEpsCu * (dtP - cP), cP);
  arr.Add(SheetFormat("  εt = %.5f x (dt-c) / c = %.5f x (%.2f-%.2f) / %.2f = %.5f\n", design::kEpsCu, design::kEpsCu,
                      dt, c, c, epsT));
  if (s.bSmallAxial) {
    // s.fy is in kgf/cm² whatever the display unit, so 4000 is compared unconverted. Above it the
    // floor is 2εy: fy 5000 with Es 2000000 gives εy 0.0025 and εt 0.005.
    arr.Add(SheetFormat(s.fy > 4000
                            ? "  → 계수축력이 0.10*fck*Ag보다 작고, fy가 400 MPa를 초과하므로 εt = %.5f를 적용한다.\n"
                            : "  → 계수축력이 0.10*fck*Ag보다 작고, fy가 400 MPa 이하이므로 εt = %.5f를 적용한다.\n",
                        s.epsT));
  }
  // A strain equal to either limit belongs to the outer class. The last branch is therefore
  // reached only with εy below the limit, and the printed divisor cannot be 0.
  if (s.epsT >= s.epsTLimit) {
    arr.Add(SheetFormat("      εt ≥ %.5f 이므로 인장지배단면이며, Φ = %.2f 를 적용한다.\n", s.epsTLimit, s.phi));
  } else if (s.epsT <= s.epsY) {
    arr.Add(SheetFormat("      εt ≤ εy 이므로 압축지배단면이며, Φ = %.2f 를 적용한다.\n\n", s.phi));
  } else {
    arr.Add(SheetFormat("      εy ＜εt ＜ %.5f 이므로 변화구간단면이며, Φ = %.2f 를 적용한다.\n", s.epsTLimit, s.phi));
    arr.Add(SheetFormat("      Φ = Φc + (εt-εy) x (Φf-Φc) / (%.5f-εy) = %.4f\n", s.epsTLimit, s.phi));
  }
}

void AppendSmallAxialPhi(CStringArray& arr, const CDisplayUnits& U, long nDesignCode, long bSmallAxial, double phiC,
                         double phiF, double Pb, double fck, double Ag, double PnUse, double phi) {
  // The code must be tested before the flag: for other design codes bSmallAxial means that the
  // strain floor governed, not that Φ was interpolated.
  if (nDesignCode != DESIGN_CODE_BASE) return;
  if (bSmallAxial) {
    const double phiPb = U.F(phiC * Pb), low = U.F(0.1 * fck * Ag);
    arr.Add(SheetFormat("       ΦPn ＜ ΦPb (= %.3f %s), 0.10 x fck x Ag (= %.3f %s)  →  Φ = %.2f\n", phiPb, U.f(), low,
                        U.f(), phi));
    // Φ is passed in already calculated and the line shows its derivation. With Φf 0.85, Φc 0.70,
    // ΦcPn 50 and the smaller bound 100, it reads 0.85 - 0.15 x 50 / 100 = 0.775.
    arr.Add(SheetFormat("       Φ = %.2f - (%.2f - %.2f) x %.3f /  %.3f = %.3f\n", phiF, phiF, phiC, phiC * U.F(PnUse),
                        phiPb < low ? phiPb : low, phi));
  }
  arr.Add("\n");
}

void AppendAxialCheck(CStringArray& arr, const CDisplayUnits& U, double phi, double PnUse, double Pu) {
  // Pn arrives in kgf and Pu in tonf, hence the two different conversions to one display unit
  // before they are compared.
  const double Pn = U.F(PnUse), phiPn = phi * Pn, P = U.Ft(Pu);
  arr.Add(SheetFormat("       ΦPn = %.2f x %8.3f = %8.3f %s", phi, Pn, phiPn, U.f()) +
          SheetFormat(P <= phiPn ? "   ≥  Pu = %8.3f %s   ∴  O.K\n" : "   ＜  Pu = %8.3f %s   ∴  N.G\n", P, U.f()));
}

void AppendColumnCheckPM(CStringArray& arr, const CDisplayUnits& U, const CConcData& r, const CFactor& f,
                         const ColumnCheckPM& s) {
  const double PnUse = s.Pn < s.PnMax ? s.Pn : s.PnMax;
  const double k = design::GetPnMaxFactor(r.m_bSpiral != 0);
  arr.Add(" ＊ 축방향력 및 휨에대한 검토\n\n");
  arr.Add(SheetFormat("    (max)Pn = %.2f x {0.85 fck*(Ag-Ast) + fy*Ast}  = %8.3f %s", k, U.F(s.PnMax), U.f()) +
          SheetFormat(s.PnMax < s.Pn ? " ＜ Pn = %8.3f %s\n" : " ≥ Pn = %8.3f %s\n", U.F(s.Pn), U.f()));
  AppendSmallAxialPhi(arr, U, r.m_nDesignCode, s.bSmallAxial, f.m_dPiC, f.m_dPiF, s.Pb, s.fck, s.Ag, PnUse, s.phi);
  AppendAxialCheck(arr, U, s.phi, PnUse, r.m_dPu);
  const double phiMn = s.phi * U.F(PnUse) * s.e * 0.01;
  // The record's moment is magnified here for the comparison; δs is 1.0 for a column that is not
  // slender.
  const double Mu = U.Mt(r.m_dMu) * s.deltaS;
  // Both forms are in metres: e is converted from cm, while tonf·m over tonf needs no factor, so
  // Mu 12 and Pu 80 give 0.150. The division relies on the record check having refused a Pu below
  // kMinAxial.
  const double lever = s.bSlender ? s.e * 0.01 : r.m_dMu / r.m_dPu;
  arr.Add(SheetFormat("       ΦMn = ΦPn x %8.3f = %8.3f %s", lever, phiMn, U.m()) +
          SheetFormat(Mu <= phiMn ? " ≥  Mu = %8.3f %s ∴  O.K\n" : " ＜  Mu = %8.3f %s ∴  N.G\n", Mu, U.m()));
}

const char* SummaryVerdict(double capacity, double demand) {
  // No demand leaves no ratio to form, so the sign of the capacity decides. Otherwise a ratio of
  // exactly 1 passes.
  if (demand == 0) return capacity >= 0 ? "O.K" : "N.G";
  return capacity / demand < 1.0 ? "N.G" : "O.K";
}

CString SummaryRatio(double capacity, double demand) {
  // The dash is padded to four characters, the width of a ratio such as 1.25, to keep the column
  // aligned.
  if (demand == 0) return "   -";
  return SheetFormat("%4.2f", capacity / demand);
}

CString RefusalEntry(const CRecordCheck& check, const char* pszEnd) { return check.GetSheetLine() + pszEnd; }

}  // namespace older_sheet
