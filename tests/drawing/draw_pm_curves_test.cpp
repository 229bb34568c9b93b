// The interaction diagram's lines, curves and marks, and the whole diagram
// of real columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "column/Column.h"
#include "drawing/DrawPM.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "platform/draw/VelkorOptionStd.h"
#include "samples/columns.h"
#include "tests/drawing/drawing_test_util.h"
#include "tests/support/SvgRender.h"
#include "util/SheetFormat.h"

using drawing_test::FindText;
using drawing_test::OfType;

namespace {

const double kDeg = 57.29577951308232;

// A column with a diagram set by hand, drawn at sx = 2 and sy = 3 with the
// root's text height 2.0 at scale 10 (th = 20).
struct HandColumn {
  CConcBasic rec;
  CColumn col;
  CVelkorOptionStd opt;
  CDrawPM pm;
  CPlandor root;
  explicit HandColumn(long nUnit = UNIT_KGF, long nCode = DESIGN_CODE_BASE) : col(&rec, TRUE, 0, 0), pm(&opt, 0) {
    column_sections::MakeRectangle(rec);
    rec.m_nTypeUnit = nUnit;
    rec.m_nDesignCode = nCode;
    rec.SetStringUnitType();
    const double pts[][2] = {{40, 800}, {1200, 600}, {2400, 300}, {1500, 0}};
    for (const auto& p : pts) col.m_arrPointPM.Add(CDPoint(p[0], p[1]));
    pm.m_dScaleX = 2;
    pm.m_dScaleY = 3;
    root.SetScaleDim(10.0);
  }
};

struct RealColumn {
  CConcBasic rec;
  CColumn col;
  RealColumn(void (*make)(CConcBasic&), long nUnit, long nCode) : col(&rec, TRUE, 0, 0) {
    make(rec);
    rec.m_nTypeUnit = nUnit;
    rec.m_nDesignCode = nCode;
    col.CalculateAll(TRUE);
  }
};

}  // namespace

TEST(CDrawPM, TheNominalCurveHasOneVertexPerDiagramPointWithItsMarks) {
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    HandColumn h(nUnit);
    h.pm.DrawPM_Curve(&h.root, &h.col);
    const auto curves = OfType(h.root, PLANDOR_POLYLINE);
    ASSERT_EQ(curves.size(), 1u);
    const CPlandorEntity& c = *curves[0];
    ASSERT_EQ(c.pts.size(), 4u);
    EXPECT_EQ(c.nEnv, VELKOR_ENV_MAIN);
    EXPECT_FALSE(c.bDashed);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(c.pts[i].x, h.col.m_arrPointPM.GetAt(i).x * 2);
      EXPECT_EQ(c.pts[i].y, h.col.m_arrPointPM.GetAt(i).y * 3);
    }
    // The level of Pn0 = 800 tonf (8000 kN) and its value.
    const CPlandorEntity* pn = FindText(h.root, "Pn=");
    ASSERT_NE(pn, nullptr);
    EXPECT_EQ(pn->strText, nUnit == UNIT_SI ? "Pn=8000.000" : "Pn=800.000");
    EXPECT_EQ(pn->pts[0].x, 0.1 * 40 * 2);
    EXPECT_EQ(pn->pts[0].y, 2400 + 20.0 / 3);
    EXPECT_EQ(pn->nAlign, PLANDOR_ALIGN_LEFT);
    // eMin = 40/800 m = 5 cm = 50 mm along the dashed line through the
    // first point, upright at its slope.
    const CPlandorEntity* e = FindText(h.root, "eMin=");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->strText, nUnit == UNIT_SI ? "eMin=50.00mm" : "eMin=5.000cm");
    EXPECT_DOUBLE_EQ(e->dAngle, std::atan(2400.0 / 80.0) * kDeg);
    EXPECT_EQ(e->nAlign, PLANDOR_ALIGN_RIGHT);
    int nDashed = 0;
    for (const CPlandorEntity* l : OfType(h.root, PLANDOR_LINE)) {
      if (!l->bDashed) continue;
      ++nDashed;
      EXPECT_EQ(l->pts[0].x, 0);
      EXPECT_EQ(l->pts[1].y, 2400);
    }
    EXPECT_EQ(nDashed, 1);
  }
}

TEST(CDrawPM, ADiagramOfOnePointDrawsNoCurve) {
  HandColumn h;
  h.col.m_arrPointPM.SetSize(1);
  h.pm.DrawPM_Curve(&h.root, &h.col);
  h.pm.DrawPM_PiCurve(&h.root, &h.col);
  EXPECT_TRUE(h.root.GetEntities().empty());
  // Under the revised code a point without its neutral-axis depth has no
  // factor: the design curve stops at the last depth the column holds.
  HandColumn r(UNIT_KGF, DESIGN_CODE_REVISED);
  r.col.m_arrCDistPM.Add(300.0);
  r.col.m_arrCDistPM.Add(200.0);
  r.pm.DrawPM_PiCurve(&r.root, &r.col);
  const auto curves = OfType(r.root, PLANDOR_POLYLINE);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0]->pts.size(), 2u);
}

// Design code 0 takes φ from φc·Pn (kgf) against the threshold 100 tonf:
// φc = 0.7 above it, 0.85 at Pn = 0 (φf - (φf - φc)·0/threshold).
TEST(CDrawPM, TheDesignCurveScalesEachPointByItsFactor) {
  HandColumn h;
  h.col.m_dMinPiPn = 100000;
  h.pm.DrawPM_PiCurve(&h.root, &h.col);
  const auto curves = OfType(h.root, PLANDOR_POLYLINE);
  ASSERT_EQ(curves.size(), 1u);
  const double phi[] = {0.7, 0.7, 0.7, 0.85};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(curves[0]->pts[i].x, phi[i] * h.col.m_arrPointPM.GetAt(i).x * 2) << i;
    EXPECT_DOUBLE_EQ(curves[0]->pts[i].y, phi[i] * h.col.m_arrPointPM.GetAt(i).y * 3) << i;
  }
  const CPlandorEntity* t = FindText(h.root, "ΦPn=");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->strText, "ΦPn=560.000");
  EXPECT_DOUBLE_EQ(t->pts[0].x, 0.1 * 0.7 * 40 * 2);
}

// Under the revised code φ follows each point's neutral-axis depth, so the
// design curve is no fixed multiple of the nominal one.
TEST(CDrawPM, TheRevisedDesignCurveTakesTheFactorFromEachDepth) {
  RealColumn r(column_sections::MakeRectangle, UNIT_KGF, DESIGN_CODE_REVISED);
  CDrawPM pm(nullptr, 0);
  pm.m_dScaleX = 1;
  pm.m_dScaleY = 1;
  CPlandor root;
  pm.DrawPM_PiCurve(&root, &r.col);
  const auto curves = OfType(root, PLANDOR_POLYLINE);
  ASSERT_EQ(curves.size(), 1u);
  const int n = r.col.m_arrPointPM.GetSize();
  ASSERT_EQ(static_cast<int>(curves[0]->pts.size()), n);
  const double phi0 = curves[0]->pts[0].y / r.col.m_arrPointPM.GetAt(0).y;
  const double phiLast = curves[0]->pts[n - 1].x / r.col.m_arrPointPM.GetAt(n - 1).x;
  EXPECT_NEAR(phi0, r.rec.m_dPiC, 1e-12);     // compression-controlled
  EXPECT_NEAR(phiLast, r.rec.m_dPiF, 1e-12);  // pure bending: tension-controlled
}

TEST(CDrawPM, TheBalancedLabelIsTheEccentricityOrTheYieldStrain) {
  const struct {
    long nUnit, nCode;
    const char* label;
  } kCases[] = {
      {UNIT_KGF, DESIGN_CODE_BASE, "eb=20.000cm"},  // 30 tonf·m / 150 tonf = 0.2 m
      {UNIT_SI, DESIGN_CODE_BASE, "eb=200.00mm"},
      {UNIT_KGF, DESIGN_CODE_REVISED, "et=ey(0.0020)"},
  };
  for (const auto& c : kCases) {
    HandColumn h(c.nUnit, c.nCode);
    h.col.m_dPb = 150000;  // kgf
    h.col.m_dMb = 30e5;    // kgf·cm
    h.col.m_dEpsY = 0.002;
    h.pm.DrawPM_BalancedLine(&h.root, &h.col);
    const auto lines = OfType(h.root, PLANDOR_POLYLINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->bDashed);
    EXPECT_DOUBLE_EQ(lines[0]->pts[1].x, 60);
    EXPECT_DOUBLE_EQ(lines[0]->pts[1].y, 450);
    const auto texts = OfType(h.root, PLANDOR_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->strText, c.label);
    EXPECT_DOUBLE_EQ(texts[0]->dAngle, std::atan(450.0 / 60.0) * kDeg);
    EXPECT_EQ(texts[0]->nColor, 0);
    EXPECT_EQ(texts[0]->nAlign, PLANDOR_ALIGN_RIGHT);
  }
}

// A balanced load of 0 has no finite eccentricity, and the slope of the
// origin none at all: the line is drawn, the label left out, no NaN drawn.
TEST(CDrawPM, AZeroBalancedLoadDrawsNoNumberThatIsNotFinite) {
  HandColumn h;
  h.col.m_dPb = 0;
  h.col.m_dMb = 0;
  h.pm.DrawPM_BalancedLine(&h.root, &h.col);
  EXPECT_TRUE(drawing_test::AllFinite(h.root));
  EXPECT_TRUE(OfType(h.root, PLANDOR_TEXT).empty());
  HandColumn m;
  m.col.m_dPb = 0;
  m.col.m_dMb = 30e5;  // a pure moment: eb unbounded
  m.pm.DrawPM_BalancedLine(&m.root, &m.col);
  EXPECT_TRUE(drawing_test::AllFinite(m.root));
  EXPECT_TRUE(OfType(m.root, PLANDOR_TEXT).empty());
}

TEST(CDrawPM, TheTensionLineBelongsToTheRevisedCodeAndShowsItsStrainLimit) {
  HandColumn base;
  base.pm.DrawPM_PtensionLine(&base.root, &base.col);
  EXPECT_TRUE(base.root.GetEntities().empty());

  const struct {
    double fy;
    const char* label;
  } kCases[] = {{4000, "et=0.0050"}, {5000, "et=0.0063"}};
  for (const auto& c : kCases) {
    RealColumn r(column_sections::MakeRectangle, UNIT_KGF, DESIGN_CODE_REVISED);
    r.rec.m_dFy = c.fy;
    r.rec.m_dFck = 400;  // the concrete plays no part in the label
    CDrawPM pm(nullptr, 0);
    pm.m_dScaleX = 2;
    pm.m_dScaleY = 3;
    CPlandor root;
    pm.DrawPM_PtensionLine(&root, &r.col);
    const auto texts = OfType(root, PLANDOR_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->strText, c.label);
    const auto lines = OfType(root, PLANDOR_POLYLINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0]->pts[1].x, r.col.GetValue_Mten() * 0.00001 * 2);
    EXPECT_DOUBLE_EQ(lines[0]->pts[1].y, r.col.GetValue_Pten() * 0.001 * 3);
  }
  // A column not yet calculated: the tension-control depth is 0.
  HandColumn fresh(UNIT_KGF, DESIGN_CODE_REVISED);
  fresh.pm.DrawPM_PtensionLine(&fresh.root, &fresh.col);
  EXPECT_TRUE(drawing_test::AllFinite(fresh.root));
}

TEST(CDrawPM, LoadPointsAreNumberedBesideTheirMarks) {
  HandColumn h;
  const double loads[][2] = {{100, 200}, {300, 150}, {50, 600}};
  for (const auto& l : loads) h.col.m_arrPointLoad.Add(CDPoint(l[0], l[1]));
  h.pm.DrawPM_MarkPoint(&h.root, &h.col);
  const auto circles = OfType(h.root, PLANDOR_CIRCLE);
  const auto texts = OfType(h.root, PLANDOR_TEXT);
  ASSERT_EQ(circles.size(), 3u);
  ASSERT_EQ(texts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(circles[i]->pts[0].x, loads[i][0] * 2);
    EXPECT_EQ(circles[i]->pts[0].y, loads[i][1] * 3);
    EXPECT_EQ(circles[i]->dRadius, 5);  // th/4
    EXPECT_TRUE(circles[i]->bFill);
    EXPECT_EQ(texts[i]->strText.str(), std::to_string(i + 1));
    EXPECT_EQ(texts[i]->pts[0].x, loads[i][0] * 2 + 10);
    EXPECT_DOUBLE_EQ(texts[i]->pts[0].y, loads[i][1] * 3 - 20.0 / 3);
  }
  EXPECT_EQ(h.col.m_arrPointLoad.GetSize(), 3);
}

TEST(CDrawPM, TheMomentLimitIsShownInTonfAlsoForSI) {
  RealColumn r(column_sections::MakeRectangle, UNIT_SI, DESIGN_CODE_REVISED);
  CDrawPM pm(nullptr, 0);
  pm.m_dScaleX = 2;
  pm.m_dScaleY = 3;
  CPlandor root;
  root.SetScaleDim(10.0);
  pm.DrawPM_MomentLimitLine(&root, &r.col);
  const double M = r.col.GetMomentByAxialOnPiPmCurver(150);  // the record's Pu, tonf
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0]->pts[0].x, M * 2);
  EXPECT_EQ(lines[0]->pts[0].y, 450);
  EXPECT_EQ(lines[0]->pts[1].y, 0);
  EXPECT_EQ(lines[1]->pts[1].x, 0);
  const CPlandorEntity* mu = FindText(root, "Mu=");
  const CPlandorEntity* pu = FindText(root, "Pu=");
  ASSERT_NE(mu, nullptr);
  ASSERT_NE(pu, nullptr);
  EXPECT_EQ(mu->strText, SheetFormat("Mu=%.0f", M));
  EXPECT_EQ(pu->strText, "Pu=150");
  EXPECT_DOUBLE_EQ(pu->pts[0].y, 450 - 4 * 20.0 / 3);
}

// The whole diagram of real sections: every curve, line and mark inside the
// frame, nothing that is not finite, and an SVG that renders.
TEST(CDrawPM, RealDiagramsStayInsideTheirFrameAndRender) {
  const struct {
    const char* name;
    void (*make)(CConcBasic&);
    long nUnit, nCode;
  } kCases[] = {
      {"rect-base", column_sections::MakeRectangle, UNIT_KGF, DESIGN_CODE_BASE},
      {"rect-revised", column_sections::MakeRectangle, UNIT_SI, DESIGN_CODE_REVISED},
      {"hollow", column_sections::MakeHollowRounded, UNIT_SI, DESIGN_CODE_REVISED},
      {"wall", column_sections::MakeWall, UNIT_SI, DESIGN_CODE_BASE},
  };
  for (const auto& c : kCases) {
    RealColumn r(c.make, c.nUnit, c.nCode);
    CVelkorOptionStd opt;
    CDrawPM pm(&opt, 0);
    CPlandor root;
    pm.DrawPM(&root, &r.col, TRUE, TRUE);
    ASSERT_FALSE(root.GetEntities().empty()) << c.name;
    EXPECT_TRUE(drawing_test::AllFinite(root)) << c.name;
    for (const CPlandorEntity& e : root.GetEntities()) EXPECT_EQ(e.dScale, 70.0) << c.name;  // the diagram's own scale
    // The nominal curve: one vertex per diagram point at sx = 7000/Mmax,
    // sy = 7000·0.8/Pn0.
    const CDPointArray& pts = r.col.m_arrPointPM;
    double Mmax = 0;
    for (int i = 0; i < pts.GetSize(); ++i) Mmax = std::max(Mmax, pts.GetAt(i).x);
    const CPlandorEntity* nominal = nullptr;
    for (const CPlandorEntity* e : OfType(root, PLANDOR_POLYLINE))
      if (!e->bDashed && static_cast<int>(e->pts.size()) == pts.GetSize() && !nominal) nominal = e;
    ASSERT_NE(nominal, nullptr) << c.name;
    for (int i = 0; i < pts.GetSize(); ++i) {
      EXPECT_NEAR(nominal->pts[i].x, pts.GetAt(i).x * 7000 / Mmax, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(nominal->pts[i].y, pts.GetAt(i).y * 7000 * 0.8 / pts.GetAt(0).y, 1e-9) << c.name << " " << i;
    }
    // The pure-bending point ends its search within a few grams of Pn = 0:
    // a drawing unit of tolerance.
    const double W = 7350, Ht = 7350, tol = 1.0;
    for (const CPlandorEntity* e : OfType(root, PLANDOR_POLYLINE))
      for (const CPlandorPoint& p : e->pts) {
        EXPECT_GE(p.x, -tol) << c.name;
        EXPECT_LE(p.x, W + tol) << c.name;
        EXPECT_GE(p.y, -tol) << c.name;
        EXPECT_LE(p.y, Ht + tol) << c.name;
      }
    for (const CPlandorEntity* e : OfType(root, PLANDOR_CIRCLE)) {
      EXPECT_GE(e->pts[0].x, 0) << c.name;
      EXPECT_LE(e->pts[0].x, W) << c.name;
    }
    const std::string path = svg_render::TempSvgPath(std::string("draw_pm_") + c.name);
    ASSERT_TRUE(root.SaveSvg(path.c_str()));
    EXPECT_TRUE(svg_render::IsWellFormed(svg_render::ReadFile(path))) << c.name;
    if (c.nCode == DESIGN_CODE_REVISED && c.make == column_sections::MakeRectangle)
      EXPECT_SVG_RENDERS_WITH_INK(path);
    else if (!HasFailure())
      std::remove(path.c_str());
  }
}
