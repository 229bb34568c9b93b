#include <gtest/gtest.h>

#include <cmath>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

const double kPi = 3.141592653589793;

// Forces in the section at depth c, the compression block area (mm²) and its
// centroid height (mm) returned.
struct Zone {
  double area, dist;
};
Zone CompressionZone(CColumn& col, double c) {
  double Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist;
  col.CalculatePnMnByDist(c, Pn, Mn, Cc, Cs, Ts, Mcc, Mcs, Mts, area, dist);
  return Zone{area, dist};
}

struct KeyPointCase {
  const char* name;
  double B, H, R, Ch, Cb, d1, d2;
  int index;  // of the key point checked
  double x, y;
};

TEST(CColumnGeometry, BarLineKeyPointsOfEveryOutline) {
  // The chamfer of the octagon 500 + 2·100 lies on y = x + 600; moved 60
  // inwards it is y = x + 600 - 60√2, and it meets the top bar line y = 290
  // and the left bar line x = -290.
  const double s = 60 * std::sqrt(2.0);
  const KeyPointCase cases[] = {
      {"rectangle corner", 400, 600, 0, 0, 0, 40, 0, 0, -160, 260},
      {"rectangle, own top cover", 400, 600, 0, 0, 0, 40, 60, 1, 160, 240},
      {"rectangle, one chamfer leg only", 400, 600, 0, 50, 0, 40, 0, 3, 160, -260},
      {"rounded: arc radius 50, straight part kept", 200, 400, 100, 0, 0, 50, 0, 0, -100, 250},
      {"rounded: left edge top", 200, 400, 100, 0, 0, 50, 0, 4, -150, 200},
      {"circle: bar ring radius 250", 0, 0, 300, 0, 0, 50, 0, 6, 250, 0},
      {"chamfer meets top bar line", 500, 500, 0, 100, 100, 60, 0, 0, 290 - 600 + s, 290},
      {"chamfer meets left bar line", 500, 500, 0, 100, 100, 60, 0, 4, -290, -290 + 600 - s},
  };
  for (const KeyPointCase& k : cases) {
    CConcBasic r;
    // The member kind that names the outline of the sizes.
    r.m_nTypeMember = k.B == 0 && k.H == 0 ? MEMBER_COLUMN_CIRCLE
                      : k.R > 0            ? MEMBER_COLUMN_ROUND
                      : k.Ch > 0 && k.Cb > 0 ? MEMBER_COLUMN_CHAMFER_1
                                             : MEMBER_COLUMN_RECT;
    r.m_dB = k.B;
    r.m_dH = k.H;
    r.m_dR = k.R;
    r.m_dChamferH = k.Ch;
    r.m_dChamferB = k.Cb;
    r.m_dDistT1[0] = k.d1;
    r.m_dDistT2[0] = k.d2;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    CDPoint pts[8], cen[4];
    col.GetPointSectionRebar(0, pts, cen, TRUE, FALSE);
    EXPECT_NEAR(pts[k.index].x, k.x, 1e-9) << k.name;
    EXPECT_NEAR(pts[k.index].y, k.y, 1e-9) << k.name;
  }
}

TEST(CColumnGeometry, NothingIsWrittenForAnOutlineOfNoSize) {
  CConcBasic r;
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_dB = 400;
  r.m_dH = 400;
  CColumn col(&r, TRUE, 0, -1);
  CDPoint pts[8], cen[4];
  pts[3] = CDPoint(7, 7);
  col.GetPointSectionRebar(-1, pts, cen, FALSE, FALSE);  // no void
  EXPECT_EQ(pts[3].x, 7);
  EXPECT_EQ(pts[3].y, 7);
}

TEST(CColumnGeometry, AreasAndSecondMomentsOfCircleAndHollowSections) {
  CConcBasic r;
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_dR = 300;
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_NEAR(col.GetAreaColumn(), kPi * 300 * 300, 1e-8);
  EXPECT_NEAR(col.GetValue_I33(TRUE), kPi * std::pow(0.6, 4) / 64, 1e-17);
  EXPECT_NEAR(col.GetValue_I22(TRUE), kPi * std::pow(0.6, 4) / 64, 1e-17);
  EXPECT_EQ(col.GetValue_I33(FALSE), 0);

  // A ring 600 outside, 400 inside.
  r.m_dR = 600;
  r.m_dHollowR = 400;
  EXPECT_NEAR(col.GetAreaColumn(), kPi * (600.0 * 600 - 400.0 * 400), 1e-7);
  EXPECT_NEAR(col.GetValue_I33(TRUE) - col.GetValue_I33(FALSE), kPi * (std::pow(1.2, 4) - std::pow(0.8, 4)) / 64,
              1e-15);

  // Rounded rectangle 0.6 × 1.0 straight with R 0.2 against the exact
  // quarter circle (centroidal moment (π/16 - 4/(9π))R⁴ = 0.05488R⁴, centroid
  // 4R/(3π) = 0.42441R): the formula's 0.055 and 0.4244 agree to 1e-4.
  CConcBasic q;
  column_sections::MakeHollowRounded(q);
  CColumn hollow(&q, TRUE, 0, -1);
  hollow.CalculateAll(FALSE);
  auto exactI = [](double B, double H, double R) {
    const double Ic = (kPi / 16 - 4 / (9 * kPi)) * std::pow(R, 4);
    const double yc = H / 2 + 4 * R / (3 * kPi);
    return std::pow(H + 2 * R, 3) * B / 12 + 2 * R * std::pow(H, 3) / 12 + 4 * (Ic + kPi * R * R / 4 * yc * yc);
  };
  EXPECT_NEAR(hollow.GetValue_I33(TRUE), exactI(0.6, 1.0, 0.2), 1e-4 * exactI(0.6, 1.0, 0.2));
  EXPECT_NEAR(hollow.GetValue_I33(FALSE), exactI(0.4, 0.8, 0.1), 1e-4 * exactI(0.4, 0.8, 0.1));
  EXPECT_NEAR(hollow.GetValue_I22(TRUE), exactI(1.0, 0.6, 0.2), 1e-4 * exactI(1.0, 0.6, 0.2));
  // Net area: 1000 × 1000 with four quarter circles of 200 cut to corners,
  // less 600 × 1000 likewise with 100.
  const double Ao = 1000.0 * 1400 - (4 - kPi) * 200 * 200;
  const double Ah = 600.0 * 1000 - (4 - kPi) * 100 * 100;
  EXPECT_NEAR(hollow.GetAreaColumn(), Ao - Ah, 1e-6);
  // Symmetric about both axes: the void adds no offset to the centroids.
  EXPECT_NEAR(hollow.m_dCentroidOuter, 0, 1e-5);
  EXPECT_NEAR(hollow.m_dCentroidHollow, 0, 1e-5);
  EXPECT_NEAR(hollow.m_dXp, 0, 1e-5);

  // The octagon: 700 × 700 less four corner triangles of 100 × 100.
  CConcBasic o;
  column_sections::MakeChamfered(o);
  CColumn oct(&o, TRUE, 0, -1);
  oct.CalculateAll(FALSE);
  EXPECT_EQ(oct.GetAreaColumn(), 700.0 * 700 - 4 * 100 * 100 / 2);
}

struct AngleCase {
  double Mux, Muy, theta;
};

TEST(CColumnGeometry, NeutralAxisAngleFollowsTheMomentsScaledByStiffness) {
  // 400 wide, 600 deep: I33/I22 = (600/400)² = 2.25.
  const AngleCase cases[] = {
      {0, 0, 0}, {0, 5, 90}, {0, -5, -90}, {10, 0, 0}, {30, 10, std::atan(2.25 / 3) * 180 / kPi},
  };
  for (const AngleCase& a : cases) {
    CConcBasic r;
    column_sections::MakeRectangle(r);
    r.m_dMux = a.Mux;
    r.m_dMuy = a.Muy;
    CColumn col(&r, TRUE, 0, -1);
    col.CalculateAll(FALSE);
    EXPECT_NEAR(col.GetAngleAxisNeutral(), a.theta, 1e-12) << a.Mux << " " << a.Muy;
  }
}

TEST(CColumnGeometry, TurnedRectangleFibresAndCompressionTriangle) {
  // θ = atan(0.75): sin 0.6, cos 0.8. The corner (-200, 300) turned by -θ
  // is the top fibre at 200·0.6 + 300·0.8 = 360.
  CConcBasic r;
  column_sections::MakeRectangle(r);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  EXPECT_NEAR(col.m_dTopOuter, 360, 1e-9);
  EXPECT_NEAR(col.m_dBottomOuter, -360, 1e-9);
  EXPECT_NEAR(col.GetValue_SectionHeight(), 720, 1e-9);
  EXPECT_NEAR(col.m_dCentroidOuter, 0, 1e-5);

  // Above a line a below the top corner (a < 240, the drop to the next
  // corner) lies a triangle of area a²/(2 sin θ cos θ) with its centroid a/3
  // above the line. Its width is linear in y, which the mid-strip rule
  // integrates exactly; the first moment y·w(y) is quadratic, and the rule
  // puts the centroid Δ²/(6a) = a/240000 higher (Δ = a/200).
  const double c = 120;
  const double a = 0.85 * c;
  const Zone z = CompressionZone(col, c);
  EXPECT_NEAR(z.area, a * a / 0.96, 1e-6);
  EXPECT_NEAR(z.dist, 360 - 2 * a / 3 + a / 240000, 1e-9);

  // No depth, no block: a finite centroid at the top fibre.
  const Zone empty = CompressionZone(col, 0);
  EXPECT_EQ(empty.area, 0);
  EXPECT_EQ(empty.dist, 360);
}

TEST(CColumnGeometry, CircleSegmentByStrips) {
  // Segment above a chord at distance 100 from the centre of a circle of
  // radius 400: R²·acos(h/R) - h·√(R² - h²). The chord width behaves like a
  // square root at the tangent point, where the mid-strip rule loses most;
  // with 200 strips of 1.5 mm the error stays below 1e-4 of the area.
  CConcBasic r;
  column_sections::MakeCircle(r);
  CColumn col(&r, TRUE, 0, -1);
  col.CalculateAll(FALSE);
  const double h = 100;
  const double R = 400;
  const double exact = R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h);
  const Zone z = CompressionZone(col, (R - h) / 0.85);
  EXPECT_NEAR(z.area, exact, 1e-4 * exact);
}

}  // namespace
