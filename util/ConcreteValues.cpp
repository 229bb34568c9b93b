/*
 * Evaluates a stepped strength factor, a modulus formula with several branches and a lookup table.
 * The three functions are independent of one another. GetConcreteEc picks its formula by form,
 * strength and unit weight, and its MPa branch converts the strength on entry and the modulus on
 * return, so callers see kgf/cm² either way.
 */
#include "util/ConcreteValues.h"

#include <cmath>

#include "util/DPoint.h"
#include "util/Rounding.h"
#include "util/Units.h"

namespace {

const double kNormalWeight = 2.3;  // tf/m³
const double kNormalMass = 2300;   // kg/m³
// Absolute, so its effect depends on the unit compared: wc = 2.300005 still counts as normal in
// tf/m³, but as 2300.005 kg/m³ it does not.
const double kEqualTol = 0.00001;

BOOL IsNear(double a, double b) { return Compare(a, b, "=", kEqualTol); }

}  // namespace

double GetValueK1(double fck) {
  double k1 = 0.85;
  if (fck > 280) {
    // A whole count of 10 kgf/cm² steps; kept as a double so no fck overflows
    // an integer, which gives the same product as the integer count.
    const double n = std::trunc((fck - 280) / 10);
    // Example: fck 295 gives n = 1 and 0.843. From fck 570 on, n is at least 29 and the result
    // 0.647 or less, so the lower limit below takes over.
    k1 = 0.85 - n * 0.007;
  }
  if (0.65 > k1) k1 = 0.65;
  return k1;
}

double GetConcreteEc(double fck, double wc, BOOL bMPaForm, BOOL bCubeRootForm) {
  if (!bMPaForm) {
    // The limit is strict, so fck = 300 itself uses the form without the constant term. Example:
    // fck 400 gives 10500*20 + 70000 = 280000.
    if (IsNear(wc, kNormalWeight)) return fck > 300 ? 10500 * std::sqrt(fck) + 70000 : 15000 * std::sqrt(fck);
    // This general form does not meet the normal-weight one exactly: at wc = 2.3, 4270*wc^1.5 is
    // about 14894, not 15000. The tolerance test above therefore decides which coefficient
    // applies.
    return fck > 300 ? 3000 * std::pow(wc, 1.5) * std::sqrt(fck) + 70000 : 4270 * std::pow(wc, 1.5) * std::sqrt(fck);
  }

  // The same factor 10.0 is passed here and in the final conversion; the two have to stay equal
  // for strength and modulus to be on the same footing.
  const double f = ConvertUnitValue(fck, "kgf/cm²", "MPa", 10.0);
  // Used by the cube-root form only; the square-root forms below work on f itself.
  const double fcu = f + 8;
  const double m = wc * 1000;  // kg/m³
  const BOOL bNormal = IsNear(m, kNormalMass);
  double Ec;
  if (bCubeRootForm) {
    const double cubeRoot = std::pow(fcu, 0.3333333333333333);
    // Example: f = 19 gives fcu = 27, a cube root of 3 and 25500 MPa for normal weight.
    Ec = bNormal ? 8500 * cubeRoot : 0.077 * std::pow(m, 1.5) * cubeRoot;
  } else if (bNormal) {
    // f is in MPa here, so the limit is 30. Example: f = 25 gives 4700*5 = 23500, f = 36 gives
    // 3300*6 + 7700 = 27500.
    Ec = f > 30 ? 3300 * std::sqrt(f) + 7700 : 4700 * std::sqrt(f);
  } else {
    Ec = f > 30 ? 0.03 * std::pow(m, 1.5) * std::sqrt(f) + 7700 : 0.043 * std::pow(m, 1.5) * std::sqrt(f);
  }
  return ConvertUnitValue(Ec, "MPa", "kgf/cm²", 10.0);
}

double GetTableValueByInteger(double x) {
  // The position in the array is the key, so the size 51 and the upper limit 50 checked below must
  // change together.
  static const double kValues[51] = {10.8,
                                     11.08,
                                     11.36,
                                     11.64,
                                     11.92,
                                     12.2,
                                     12.7,
                                     13.2,
                                     13.7,
                                     14.2,
                                     14.7,
                                     15.48,
                                     16.26,
                                     17.04,
                                     17.82,
                                     18.6,
                                     19.880000000000003,
                                     21.16,
                                     22.44,
                                     23.72,
                                     25,
                                     27,
                                     29,
                                     31,
                                     33,
                                     35,
                                     38.4,
                                     41.8,
                                     45.2,
                                     48.6,
                                     52,
                                     58,
                                     64,
                                     70,
                                     76,
                                     82,
                                     93.8,
                                     105.6,
                                     117.4,
                                     129.2,
                                     141,
                                     172.4,
                                     203.8,
                                     235.2,
                                     266.6,
                                     298,
                                     398.4,
                                     498.8,
                                     599.2,
                                     699.6,
                                     800};
  // Rounding precedes the range check, so x = 50.4 still finds the last entry.
  const double k = RoundOff(x, 0);
  // Written as a negation so that NaN, which fails both comparisons, returns 0 too. It must
  // precede the cast, which is undefined for a double that does not fit an int.
  if (!(k >= 0 && k <= 50)) return 0;
  return kValues[static_cast<int>(k)];
}
