/*
 * Exercises the arch-axis and plate functions of the library on fixed figures in mm, printing the
 * results to the terminal. The arch part runs first and also writes a table file; if that file
 * cannot be opened, the run ends there and the plates are not shown. The two parts share no state
 * beyond the arch constants.
 */
#include "examples/demo_geometry3d.h"

#include <cstdio>

#include <rcdesign.h>

#include "examples/demo_print.h"

namespace {

// An arch of span 60 m and rise 12 m with shape coefficient m = 2.2 (mm).
const double kSpan = 60000, kRise = 12000, kM = 2.2;

bool ArchAxisTable(const std::string& folder) {
  const CDPoint crown(0, 0);
  const std::string path = folder + "/arch_axis.txt";
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    demo_print::CannotWrite(path);
    return false;
  }
  std::fputs(SheetFormat("arch axis: span %.0f mm, rise %.0f mm, m = %.2f\n", kSpan, kRise, kM), f);
  std::fputs(SheetFormat("%10s %12s %14s\n", "x (mm)", "y (mm)", "length (mm)"), f);
  // Half the arch is tabulated, from the crown at x = 0 to x = 30000, in 11 rows. Whole-number
  // steps are exact in a double, so the end row is not lost to rounding.
  for (double x = 0; x <= kSpan / 2; x += 3000) {
    std::fputs(SheetFormat("%10.0f %12.3f %14.3f\n", x, GetArchAxisY(kSpan, kRise, kM, x),
                           GetArchAxisLength(kSpan, kRise, kM, crown, 0, x)),
               f);
  }
  std::fclose(f);

  const double half = GetArchAxisLength(kSpan, kRise, kM, crown, 0, kSpan / 2);
  const double xQuarter = GetArchAxisXByLength(kSpan, kRise, kM, crown, 0, half / 2);
  CDPoint hit;
  // The line is horizontal at y = -6000, half the rise below the crown at the origin, and starts
  // at x = 60000, beyond the arch end at 30000, heading back towards it.
  IntersectArchAxisLine(kSpan, kRise, kM, crown, CDPoint(kSpan, -kRise / 2), CDPoint(-1, 0), hit, 0, 1);
  std::printf(
      "Arch axis (span %.0f, rise %.0f, m %.1f): half length %.1f mm, halfway along it at x = %.1f mm,\n"
      "  half the rise reached at x = %.1f mm; table in %s\n",
      kSpan, kRise, kM, half, xQuarter, hit.x, path.c_str());
  return true;
}

void Plates() {
  // A deck slab 10 m x 4 m and a wall panel standing 0.8 m beside it.
  CVectorArray deck, wall;
  deck.Add(CVector(0, 0, 0));
  deck.Add(CVector(10000, 0, 0));
  deck.Add(CVector(10000, 4000, 0));
  deck.Add(CVector(0, 4000, 0));
  // The panel spans z = -3000 to 500, so it passes the deck's level z = 0 and the gap is purely in
  // y: 4800 - 4000 = 800.
  wall.Add(CVector(0, 4800, -3000));
  wall.Add(CVector(10000, 4800, -3000));
  wall.Add(CVector(10000, 4800, 500));
  wall.Add(CVector(0, 4800, 500));
  CVector c;
  const double area = deck.GetCentroid(c, TRUE);
  std::printf("Deck: area %.0f mm2, centroid (%.0f, %.0f, %.0f); wall panel %.0f mm away\n", area, c.x, c.y, c.z,
              deck.GetDistance(wall, TRUE, TRUE));

  // The wall panel laid flat in its own plane.
  CDPointArray flat;
  FlattenPolygon(wall, flat);
  std::printf("Wall panel laid flat:");
  for (int i = 0; i < flat.GetSize(); ++i) std::printf(" (%.0f, %.0f)", flat.GetAt(i).x, flat.GetAt(i).y);
  std::printf("\n");
}

}  // namespace

bool DemoGeometry3d(const std::string& folder) {
  std::printf("\n--- space geometry ---\n");
  if (!ArchAxisTable(folder)) return false;
  Plates();
  return true;
}
