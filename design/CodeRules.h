// The code's rules that every member check reads alike: the ultimate
// concrete strain, the strain limit of a tension-controlled section, the
// largest nominal axial strength and the bar mark letter of the checks'
// sheets. Strengths in kgf/cm², areas in cm², forces in kgf.
#pragma once

namespace design {

// Ultimate concrete strain εcu.
const double kEpsCu = 0.003;

// Net tensile strain of a tension-controlled section: 0.005 below fy 5000
// kgf/cm², else 0.00625.
inline double GetEpsTLimit(double fy) { return fy < 5000 ? 0.005 : 0.00625; }

// The factor k of the largest nominal axial strength: 0.85 with spirals,
// 0.80 with ties.
inline double GetPnMaxFactor(bool bSpiral) { return bSpiral ? 0.85 : 0.80; }
// The largest nominal axial strength k·(0.85·fck·(Ag - Ast) + fy·Ast)
// (kgf), k by GetPnMaxFactor.
inline double GetPnMax(double k, double fck, double fy, double Ag, double Ast) {
  return k * (0.85 * fck * (Ag - Ast) + fy * Ast);
}

// Bar mark letter of the member checks' bar texts: 'H' above fy 3000
// kgf/cm², else 'D'. This is not the rule of util's GetRebarMark (the bar
// list's names), which marks 'H' from fy 4000 on: each keeps its own.
inline char BarMark(double fy) { return fy > 3000 ? 'H' : 'D'; }

}  // namespace design
