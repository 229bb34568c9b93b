// Column sections: outlines, axes, bars and the block of check text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/Column.h"
#include "drawing/DrawPM.h"
#include "drawing/DrawSection.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "samples/columns.h"
#include "tests/drawing/drawing_test_util.h"
#include "tests/support/SvgRender.h"
#include "util/SheetFormat.h"

using drawing_test::FindText;
using drawing_test::OfType;

namespace {

// The column's outline and bars are known once it has calculated (without
// its diagram, unless bCalculate is FALSE).
struct Section {
  CConcBasic rec;
  CColumn col;
  explicit Section(void (*make)(CConcBasic&), BOOL bCalculate = TRUE) : col(&rec, TRUE, 0, 0) {
    make(rec);
    if (bCalculate) col.CalculateAll(FALSE);
  }
};

bool Near(const CPlandorPoint& p, double x, double y) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; }

}  // namespace

TEST(CDrawSection, ASolidRectangleIsFourEdges) {
  Section s(column_sections::MakeRectangle);  // 400 × 600
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnSection(&root, &s.col);
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(root.GetEntities().size(), 4u);
  EXPECT_TRUE(Near(lines[0]->pts[0], -200, 300));  // top edge, left to right
  EXPECT_TRUE(Near(lines[0]->pts[1], 200, 300));
  EXPECT_TRUE(Near(lines[1]->pts[0], -200, -300));  // bottom
  EXPECT_TRUE(Near(lines[2]->pts[0], 200, 300));    // right, top to bottom
  EXPECT_TRUE(Near(lines[2]->pts[1], 200, -300));
  EXPECT_TRUE(Near(lines[3]->pts[1], -200, -300));  // left
}

TEST(CDrawSection, ACircleIsFourQuarterArcsAboutTheCentre) {
  Section s(column_sections::MakeCircle);  // R 400
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnSection(&root, &s.col);
  const auto arcs = OfType(root, PLANDOR_ARC);
  ASSERT_EQ(arcs.size(), 4u);
  const double starts[] = {90, 180, 270, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Near(arcs[i]->pts[0], 0, 0));
    EXPECT_EQ(arcs[i]->dRadius, 400);
    EXPECT_EQ(arcs[i]->dStart, starts[i]);
    EXPECT_EQ(arcs[i]->dSweep, 90);
  }
  for (const CPlandorEntity* l : OfType(root, PLANDOR_LINE)) EXPECT_TRUE(Near(l->pts[0], l->pts[1].x, l->pts[1].y));
}

// Both outlines go into one child: eight edges, four arcs of R 200 about
// the outer corner centres and four of R 100 about the void's.
TEST(CDrawSection, ARoundedHollowSectionDrawsBothOutlines) {
  Section s(column_sections::MakeHollowRounded);
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnSection(&root, &s.col);
  EXPECT_EQ(OfType(root, PLANDOR_LINE).size(), 8u);
  const auto arcs = OfType(root, PLANDOR_ARC);
  ASSERT_EQ(arcs.size(), 8u);
  CDPoint p[8], c[4];
  s.col.GetPointSectionRebar(-1, p, c, FALSE, FALSE);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(arcs[i]->dRadius, 200);
  EXPECT_EQ(arcs[4]->dRadius, 100);
  EXPECT_TRUE(Near(arcs[4]->pts[0], c[0].x, c[0].y));  // top-left of the void
  EXPECT_TRUE(Near(arcs[7]->pts[0], c[1].x, c[1].y));  // top-right, from 0°
}

// 500 × 500 with 100 × 100 chamfers: the edge ends stop 100 short of the
// corners and four chamfers join them.
TEST(CDrawSection, ChamfersJoinTheEdgeEnds) {
  Section s(column_sections::MakeChamfered);
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnSection(&root, &s.col);
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 8u);
  CDPoint p[8], c[4];
  s.col.GetPointSectionRebar(-1, p, c, TRUE, FALSE);
  EXPECT_TRUE(Near(lines[4]->pts[0], p[0].x, p[0].y));  // top-left chamfer p0-p4
  EXPECT_TRUE(Near(lines[4]->pts[1], p[4].x, p[4].y));
  EXPECT_TRUE(Near(lines[7]->pts[1], p[3].x, p[3].y));  // bottom-right p7-p3
  EXPECT_DOUBLE_EQ(std::hypot(p[0].x - p[4].x, p[0].y - p[4].y), std::hypot(100.0, 100.0));
}

// B 300, H 500: e = (300 + 0)·0.2 = 60, LX = 300 + 120 = 420,
// LY = 500 + 120 = 620. Uniaxial bending: θ = 0, no neutral axis drawn.
TEST(CDrawSection, TheAxesReachPastTheOutline) {
  Section s(column_sections::MakeRectangle, FALSE);
  s.rec.m_dB = 300;
  s.rec.m_dH = 500;
  s.rec.m_dMuy = 0;
  s.col.CalculateAll(FALSE);
  CDrawSection ds;
  CPlandor root;
  root.SetScaleDim(10.0);  // th = 20
  ds.DrawColumnAxis(&root, &s.col);
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Near(lines[0]->pts[0], -210, 0));
  EXPECT_TRUE(Near(lines[0]->pts[1], 210, 0));
  EXPECT_TRUE(Near(lines[1]->pts[0], 0, -310));
  EXPECT_TRUE(Near(lines[1]->pts[1], 0, 310));
  const CPlandorEntity* x = FindText(root, "X-Axis");
  const CPlandorEntity* y = FindText(root, "Y-Axis");
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_TRUE(Near(x->pts[0], 210, -10));
  EXPECT_EQ(x->nColor, 7);
  EXPECT_EQ(x->nAlign, PLANDOR_ALIGN_LEFT);
  EXPECT_TRUE(Near(y->pts[0], 0, -330));
  EXPECT_EQ(y->nAlign, PLANDOR_ALIGN_CENTER);
  EXPECT_EQ(FindText(root, "θ="), nullptr);
}

TEST(CDrawSection, TheNeutralAxisIsTurnedByItsAngle) {
  Section s(column_sections::MakeRectangle);  // bent about both axes
  const double theta = s.col.GetAngleAxisNeutral();
  ASSERT_NE(theta, 0);
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnAxis(&root, &s.col);
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 3u);
  const double a = theta * 0.017453292519943295, half = (400 + 2 * 80.0) / 2;  // e = 80
  EXPECT_NEAR(lines[1]->pts[1].x, half * std::cos(a), 1e-9);
  EXPECT_NEAR(lines[1]->pts[1].y, half * std::sin(a), 1e-9);
  const CPlandorEntity* t = FindText(root, "θ=");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->strText, SheetFormat("θ=%.2f", theta));
  EXPECT_NEAR(t->dAngle, theta, 1e-9);
  EXPECT_EQ(FindText(root, "X-Axis")->dAngle, 0);  // the X axis itself stays
}

// 10 bars D22 at cover 50 on 400 × 600: the corners at (±150, ±250).
TEST(CDrawSection, BarsSitWhereTheColumnPlacesThem) {
  Section s(column_sections::MakeRectangle);
  CDrawSection ds;
  CPlandor root;
  ds.DrawColumnRebar(&root, &s.col);
  const auto circles = OfType(root, PLANDOR_CIRCLE);
  ASSERT_EQ(circles.size(), 10u);
  int nCorners = 0;
  for (const CPlandorEntity* c : circles) {
    EXPECT_EQ(c->dRadius, 25);
    nCorners += std::fabs(std::fabs(c->pts[0].x) - 150) < 1e-9 && std::fabs(std::fabs(c->pts[0].y) - 250) < 1e-9;
  }
  EXPECT_EQ(nCorners, 4);

  // The hollow section's inner bars come after the outer ones.
  Section h(column_sections::MakeHollowRounded);
  CPlandor hollow;
  ds.DrawColumnRebar(&hollow, &h.col);
  CDPointArray outer, inner;
  h.col.GetPointArrayRebar(outer, 0, TRUE, FALSE);
  h.col.GetPointArrayRebar(inner, 0, FALSE, FALSE);
  const auto bars = OfType(hollow, PLANDOR_CIRCLE);
  ASSERT_EQ(static_cast<int>(bars.size()), outer.GetSize() + inner.GetSize());
  ASSERT_GT(inner.GetSize(), 0);
  EXPECT_TRUE(Near(bars.back()->pts[0], inner.GetAt(inner.GetSize() - 1).x, inner.GetAt(inner.GetSize() - 1).y));
}

// A column overloaded ten times fails its axial check: that line and its
// verdict are red, the rest black. Spacing: one text height to the first
// line, 1.3 after a line with text, 1.0 after an empty one.
TEST(CDrawSection, TheCheckTextColoursItsFailingLines) {
  Section s(column_sections::MakeRectangle, FALSE);
  s.rec.m_dPu = 1500;
  CDrawSection ds;
  CPlandor root;
  root.SetScaleDim(10.0);  // th = 20
  ds.TextInfoDesignCheck(&root, &s.col, CDPoint(1000, 500));
  EXPECT_TRUE(s.col.m_bCalculated);
  EXPECT_EQ(s.col.m_arrPointPM.GetSize(), 0);  // calculated without the diagram
  CStringArray expected;
  s.col.MakeCheckOutput(&expected);
  const auto texts = OfType(root, PLANDOR_TEXT);
  ASSERT_EQ(static_cast<int>(texts.size()), expected.GetSize());
  double y = 500;
  int nRed = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const CString& line = expected.GetAt(static_cast<int>(i));
    y -= 20;
    EXPECT_EQ(texts[i]->strText, line);
    EXPECT_EQ(texts[i]->pts[0].x, 1000);
    EXPECT_NEAR(texts[i]->pts[0].y, y, 1e-9);
    const bool bNG = line.Find("N.G") >= 0;
    EXPECT_EQ(texts[i]->nColor, bNG ? 1 : 7) << line.str();
    nRed += bNG;
    if (!line.IsEmpty()) y -= 0.3 * 20;
  }
  EXPECT_GE(nRed, 1);
}

TEST(CDrawSection, ACalculatedColumnIsNotCalculatedAgain) {
  Section s(column_sections::MakeRectangle, FALSE);
  s.col.CalculateAll(TRUE);
  const long n = s.col.GetCountPnMnByDist();
  const int nPoints = s.col.m_arrPointPM.GetSize();
  CDrawSection ds;
  CPlandor root;
  ds.TextInfoDesignCheck(&root, &s.col, CDPoint(0, 0));
  EXPECT_EQ(s.col.GetCountPnMnByDist(), n);
  EXPECT_EQ(s.col.m_arrPointPM.GetSize(), nPoints);
  for (const CPlandorEntity* t : OfType(root, PLANDOR_TEXT))
    EXPECT_EQ(t->nColor, 7) << t->strText.str();  // a passing column
}

TEST(CDrawSection, AColumnSectionRenders) {
  Section s(column_sections::MakeHollowRounded);
  CDrawSection ds;
  CPlandor root;
  root.SetScaleDim(20.0);
  ds.DrawColumnSection(&root, &s.col);
  ds.DrawColumnAxis(&root, &s.col);
  ds.DrawColumnRebar(&root, &s.col);
  ds.TextInfoDesignCheck(&root, &s.col, CDPoint(900, 500));
  EXPECT_TRUE(drawing_test::AllFinite(root));
  const std::string path = svg_render::TempSvgPath("draw_section_column");
  ASSERT_TRUE(root.SaveSvg(path.c_str()));
  EXPECT_TRUE(svg_render::IsWellFormed(svg_render::ReadFile(path)));
  EXPECT_SVG_RENDERS_WITH_INK(path);
}

// A size that is not a number reaches the outline, the axes and the bars
// through the column's points; the sketch holds only finite numbers.
TEST(CDrawSection, ARecordWithASizeThatIsNotANumberDrawsOnlyFiniteNumbers) {
  struct Case {
    const char* name;
    void (*make)(CConcBasic&);
    double CConcBasic::*field;
  };
  const Case cases[] = {
      {"B", column_sections::MakeRectangle, &CConcBasic::m_dB},
      {"R", column_sections::MakeCircle, &CConcBasic::m_dR},
      {"void B", column_sections::MakeHollowRounded, &CConcBasic::m_dHollowB},
      {"chamfer", column_sections::MakeChamfered, &CConcBasic::m_dChamferB},
  };
  for (const Case& c : cases) {
    Section s(c.make, FALSE);
    s.rec.*c.field = NAN;
    s.col.CalculateAll(FALSE);
    CDrawSection ds;
    CPlandor root;
    ds.DrawColumnSection(&root, &s.col);
    ds.DrawColumnAxis(&root, &s.col);
    ds.DrawColumnRebar(&root, &s.col);
    EXPECT_TRUE(drawing_test::AllFinite(root)) << c.name;
  }
}

// A refused record has no outline or diagram the check stands behind: the
// section sketch and the interaction diagram each hold its reason line.
TEST(CDrawSection, ARefusedColumnDrawsItsReasonLine) {
  Section s(column_sections::MakeRectangle, FALSE);
  s.rec.m_dB = 1e300;
  s.col.CalculateAll(TRUE);
  ASSERT_FALSE(s.col.GetRecordCheck().IsAccepted());
  const std::string line = s.col.GetRecordCheck().GetSheetLine().str();
  CDrawSection ds;
  CPlandor section;
  ds.DrawColumnSection(&section, &s.col);
  EXPECT_EQ(drawing_test::Texts(section), std::vector<std::string>{line});
  EXPECT_TRUE(OfType(section, PLANDOR_LINE).empty());
  CDrawPM pm(nullptr, 0);
  CPlandor diagram;
  pm.DrawPM(&diagram, &s.col, TRUE, TRUE);
  EXPECT_EQ(drawing_test::Texts(diagram), std::vector<std::string>{line});
}
