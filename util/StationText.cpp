#include "util/StationText.h"

#include <climits>
#include <cmath>

#include "util/NumberText.h"

namespace {

const double kMmPerKm = 1000000;
const double kMmPerM = 1000;
const double kMPerKm = 1000;

// Truncation toward zero; a value beyond the range of int saturates (NaN
// gives 0) instead of overflowing.
int TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return INT_MAX;
  if (x <= -2147483649.0) return INT_MIN;
  return static_cast<int>(x);
}

int DecimalsOrDefault(int nDec, BOOL bFour) {
  if (nDec != -1) return nDec;
  return bFour ? 4 : 1;
}

// At least three digits before the decimal point; a text without one is left
// as it is, and so is a negative one (its sign counts as a digit).
CString PadMetres(CString s) {
  int p = s.Find('.');
  if (p <= 0) return s;
  if (s[0] == '-') ++p;
  return p < 3 ? CString('0', 3 - p) + s : s;
}

// "STA." + sign + km + "K+" + metres, of the magnitude b with dUnitPerKm
// units to the kilometre and the metres (b - km * dUnitPerKm) / dUnitPerM.
CString PrefixedStation(bool bNegative, double b, double dUnitPerKm, double dUnitPerM, int n) {
  const int k = TruncToInt(b / dUnitPerKm);
  const CString metres = PadMetres(FormatDoubleFixed((b - k * dUnitPerKm) / dUnitPerM, n));
  CString s;
  s.Format("STA.%s%dK+%s", bNegative ? "-" : " ", k, metres.GetString());
  return s;
}

}  // namespace

CString GetStationText(double v, int nDec, BOOL bPrefix, BOOL bDivide1000) {
  const double a = bDivide1000 ? v / 1000 : v;
  const int n = DecimalsOrDefault(nDec, bDivide1000);
  if (bPrefix) return PrefixedStation(v < 0, std::fabs(a), kMmPerKm, kMmPerM, n);
  const int k = TruncToInt(a / kMmPerKm);
  const CString metres = PadMetres(FormatDoubleFixed((a - k * kMmPerKm) / kMmPerM, n));
  CString s;
  s.Format("%d%s", k, metres.GetString());
  return s;
}

CString GetStationTextSigned(double v, int nDec, BOOL bPrefix, BOOL bDivide1000) {
  const double a = bDivide1000 ? v / 1000 : v;
  const int n = DecimalsOrDefault(nDec, bDivide1000);
  if (bPrefix) return PrefixedStation(v < 0, std::fabs(a), kMmPerKm, kMmPerM, n);
  const int k = TruncToInt(a / kMmPerKm);
  const CString metres = PadMetres(FormatDoubleFixed(std::fabs(a - k * kMmPerKm) / kMmPerM, n));
  CString s;
  s.Format("%3d%c%s", k, a < 0 ? '-' : '+', metres.GetString());
  return s;
}

CString GetStationTextFromMetres(double v, BOOL bPrefix, int nDec) {
  if (!bPrefix) return FormatDoubleBlankZero(v, nDec);
  // Dividing the metres by 1 leaves them exact.
  return PrefixedStation(v < 0, std::fabs(v), kMPerKm, 1, nDec);
}

void SplitStation(int& nKm, double& dRest, double v, double dUnitPerKm) {
  nKm = TruncToInt(v / dUnitPerKm);
  dRest = (v - nKm * dUnitPerKm) / 1000;
}

CString GetStationNoText(double v, double dUnitPerKm, int nDec, BOOL bFourDecimals, BOOL bPrefix) {
  int k;
  double rest;
  SplitStation(k, rest, v, dUnitPerKm);
  const int n = DecimalsOrDefault(nDec, bFourDecimals);
  CString s;
  s.Format("%s%d+%s", bPrefix ? "STA NO." : "", k, FormatDoubleFixed(rest, n).GetString());
  return s;
}

CString GetLevelText(double v, int nDec, BOOL bDivide1000) {
  const double a = bDivide1000 ? v / 1000 : v;
  return FormatDoubleFixed(a, DecimalsOrDefault(nDec, bDivide1000));
}

CString GetElevationText(double v, int nDec, BOOL bDivide1000, BOOL bPrefix, int nStyle) {
  const CString level = GetLevelText(v, nDec, bDivide1000);
  if (!bPrefix) return level;
  const char* pszPrefix = nStyle == 0 ? "EL. " : nStyle == 1 ? "EL.: " : "EL.= ";
  return pszPrefix + level;
}

CString GetElevationTextBlankZero(double v, BOOL bPrefix) {
  const CString level = FormatDoubleBlankZero(v, 4);
  return bPrefix ? "EL. " + level : level;
}
