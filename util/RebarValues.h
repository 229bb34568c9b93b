// Deformed bars: nominal diameters in mm, areas of one bar in cm², yield
// strength in kgf/cm².
#pragma once

#include "platform/afx/AfxString.h"

// Index 0 to 8: 10, 13, 16, 19, 22, 25, 29, 32, 35; -1 for any other index.
double GetRebarDiaByIndex(int index);
// The index of dia in that list (exact match), else -1.
int GetRebarIndexByDia(double dia);
// Index 0 to 7: 13, 16, 19, 22, 25, 29, 32, 35; -1 for any other index.
double GetRebarDiaByIndexFrom13(int index);
// The index of dia in that list (exact match), else -1.
int GetRebarIndexByDiaFrom13(double dia);

// "D%2d" of the diameter of GetRebarDiaByIndexFrom13 (0 outside the list),
// "H%2d" from fy 4000 on: "D19", "H19", "D 0".
CString GetRebarMark(int index, double fy);

// Area of one bar of nominal diameter dia (6 to 51, exact match), else 0.
double GetRebarArea(double dia);
// Sum over ten bar groups of area times count; pos is not read.
double GetRebarAreaSum(const double pos[10], const double dia[10], const double count[10]);
double GetRebarAreaSum(double dia, double count);
// Area-weighted mean of the ten groups' positions pos (the caller's unit);
// 0 when the weighted sum is 0.
double GetRebarCentroid(const double pos[10], const double dia[10], const double count[10]);
