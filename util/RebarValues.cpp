/*
 * Looks up bar diameters and areas in fixed tables and builds marks, area sums and centroids from
 * them. Both index lists share one diameter table, read with an offset. Lookups compare doubles
 * exactly, so a diameter must be the nominal value itself.
 */
#include "util/RebarValues.h"

#include <iterator>

namespace {

const double kDias[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
const int kDiaCount = static_cast<int>(std::size(kDias));
// The list from 13 mm is kDias without its first entry.
const int kFrom13 = 1;

struct BarArea {
  double dia;   // mm
  double area;  // cm²
};

// This table is wider than kDias: 6, 38, 41 and 51 have an area but no list index.
const BarArea kAreas[] = {
    {6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
    {29, 6.424}, {32, 7.942},  {35, 9.566}, {38, 11.4},  {41, 13.4},  {51, 20.07},
};

// Array parameters are plain pointers, so callers must supply ten entries, with count 0 for unused
// groups.
const int kGroups = 10;

int IndexInList(double dia, int nOffset) {
  for (int i = nOffset; i < kDiaCount; ++i) {
    // In the list from 13, diameter 16 is found at i = 2 and returned as 1; DiaInList adds the
    // offset back.
    if (kDias[i] == dia) return i - nOffset;
  }
  return -1;
}

double DiaInList(int index, int nOffset) {
  if (index < 0 || index >= kDiaCount - nOffset) return -1;
  return kDias[index + nOffset];
}

}  // namespace

double GetRebarDiaByIndex(int index) { return DiaInList(index, 0); }
int GetRebarIndexByDia(double dia) { return IndexInList(dia, 0); }
double GetRebarDiaByIndexFrom13(int index) { return DiaInList(index, kFrom13); }
int GetRebarIndexByDiaFrom13(double dia) { return IndexInList(dia, kFrom13); }

CString GetRebarMark(int index, double fy) {
  double dia = GetRebarDiaByIndexFrom13(index);
  if (dia < 0) dia = 0;
  CString s;
  s.Format(fy < 4000 ? "D%2d" : "H%2d", static_cast<int>(dia));
  return s;
}

double GetRebarArea(double dia) {
  for (const BarArea& b : kAreas) {
    if (b.dia == dia) return b.area;
  }
  return 0;
}

double GetRebarAreaSum(const double[10], const double dia[10], const double count[10]) {
  double sum = 0;
  // A diameter not in the table has area 0 and adds nothing.
  for (int i = 0; i < kGroups; ++i) sum += GetRebarArea(dia[i]) * count[i];
  return sum;
}

double GetRebarAreaSum(double dia, double count) { return GetRebarArea(dia) * count; }

double GetRebarCentroid(const double pos[10], const double dia[10], const double count[10]) {
  double moment = 0;
  for (int i = 0; i < kGroups; ++i) moment += GetRebarArea(dia[i]) * count[i] * pos[i];
  // Also avoids dividing by a zero area when there are no bars. Two bars of 19 at 5 and two at 15
  // give 114.6 / 11.46 = 10.
  if (moment == 0) return 0;
  return moment / GetRebarAreaSum(pos, dia, count);
}
