// Chainage ("STA.") and level ("EL.") texts. Chainages are in mm unless a
// function says otherwise: 1 005 000 is kilometre 1 plus 5 m. A number of
// decimals nDec of -1 picks the default of the function; any other negative
// nDec gives 0 decimals.
#pragma once

#include "platform/afx/AfxString.h"

// With bPrefix "STA." + sign ("-" or a blank) + "1K" + "+" + metres of |v|;
// without it the kilometres followed directly by the signed metres ("15").
// bDivide1000 takes v in thousandths of a mm. The metre part has nDec
// decimals (-1: 4 with bDivide1000, else 1) and at least three digits before
// its decimal point; without decimals it is not padded.
CString GetStationText(double v, int nDec, BOOL bPrefix, BOOL bDivide1000);
// As GetStationText; without bPrefix the kilometres take "%3d" and the sign
// stands between the parts: "  1+5", " -1-5".
CString GetStationTextSigned(double v, int nDec, BOOL bPrefix, BOOL bDivide1000);
// v in metres. With bPrefix "STA." + sign + "1K" + "+" + padded metres;
// without it FormatDoubleBlankZero(v, nDec).
CString GetStationTextFromMetres(double v, BOOL bPrefix, int nDec);

// nKm = v / dUnitPerKm truncated toward zero; dRest = (v - nKm * dUnitPerKm) / 1000.
void SplitStation(int& nKm, double& dRest, double v, double dUnitPerKm);
// ["STA NO."] + km + "+" + rest of SplitStation with nDec decimals (-1: 4
// with bFourDecimals, else 1); no padding.
CString GetStationNoText(double v, double dUnitPerKm, int nDec, BOOL bFourDecimals, BOOL bPrefix);

// v (or v / 1000 with bDivide1000) with nDec decimals (-1: 4 with
// bDivide1000, else 1).
CString GetLevelText(double v, int nDec, BOOL bDivide1000);
// GetLevelText with "EL. " (nStyle 0), "EL.: " (1) or "EL.= " (other) in
// front when bPrefix.
CString GetElevationText(double v, int nDec, BOOL bDivide1000, BOOL bPrefix, int nStyle);
// FormatDoubleBlankZero(v, 4), with "EL. " in front when bPrefix (also of
// the empty text of 0).
CString GetElevationTextBlankZero(double v, BOOL bPrefix);
