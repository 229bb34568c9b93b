// Concrete values of the design codes. Strengths in kgf/cm², unit weight of
// concrete in tf/m³, moduli in kgf/cm².
#pragma once

#include "platform/afx/WinTypes.h"

// Depth factor k1 of the equivalent rectangular stress block: 0.85 up to
// fck 280, 0.007 less for each whole 10 kgf/cm² above, not below 0.65.
double GetValueK1(double fck);

// Modulus of elasticity of concrete Ec for strength fck and unit weight wc.
// bMPaForm evaluates the formulas of the SI edition (in MPa and kg/m³, with
// fcu = fck + 8 MPa in the cube-root form of bCubeRootForm) and converts the
// result back; wc = 2.3 tf/m³ takes the normal-weight forms.
double GetConcreteEc(double fck, double wc, BOOL bMPaForm, BOOL bCubeRootForm);

// Value tabulated by the whole number k = RoundOff(x, 0) from 0 to 50 (knots
// every 5, linear steps between rounded to two decimals); 0 outside.
double GetTableValueByInteger(double x);
