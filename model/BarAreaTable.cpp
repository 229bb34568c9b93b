#include "model/BarAreaTable.h"

namespace {

struct BarArea {
  double dDia;   // mm
  double dArea;  // cm²
};

// Nominal areas of deformed bars; D51 is 20.07 cm².
const BarArea kBarAreas[] = {
    {6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
    {29, 6.424}, {32, 7.942},  {35, 9.566}, {38, 11.40}, {41, 13.40}, {51, 20.07},
};

}  // namespace

double LookupBarArea(const CDPointArray& arrDiaArea, double dDia) {
  if (!arrDiaArea.IsEmpty()) {
    for (int i = 0; i < arrDiaArea.GetSize(); ++i) {
      const CDPoint* p = arrDiaArea.GetPtr(i);
      if (p->x == dDia) return p->y;
    }
    return 0;
  }
  for (const BarArea& b : kBarAreas) {
    if (b.dDia == dDia) return b.dArea;
  }
  return 0;
}
