// The drawing library's drawing, table and settings: what the entity lists
// hold after each operation, and the SVG written from them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/draw/GridPlandorEx.h"
#include "platform/draw/Plandor.h"
#include "platform/draw/ProgramSettingMng.h"
#include "platform/draw/VelkorOptionStd.h"
#include "platform/text/Cp949.h"
#include "tests/support/SvgRender.h"

namespace {

// Gives the single entity of a drawing. The count check records a failure but does not stop the
// test, so the list must not be empty. The result refers into the drawing's list, so use it before
// the list is changed or moved away.
const CPlandorEntity& Only(const CPlandorBase& d) {
  EXPECT_EQ(d.GetEntities().size(), 1u);
  return d.GetEntities().front();
}

}  // namespace

TEST(CPlandor, AChildStartsWithItsParentsSettingsAndMovesItsEntitiesIntoIt) {
  CVelkorOptionStd opt;
  CPlandor root;
  root.SetScaleDim(70.0);
  // The environment comes before the text settings because setting it resets alignment, angle and
  // colour.
  opt.SetEnvType(&root, 5, 0, -1);
  root.SetTextHeight(2.5);
  root.SetTextAlignHorz(PLANDOR_ALIGN_RIGHT);
  root.SetTextColor(1);
  root.SetTextAngle(30.0);
  root.TextOut(0, 0, "root");

  CPlandor child(&root);
  // Settings are inherited but entities are not: the parent's "root" text stays out of the child.
  EXPECT_TRUE(child.GetEntities().empty());
  EXPECT_EQ(child.GetScaleDim(), 70.0);
  // With 1 the height is multiplied by the scale, 2.5 * 70 = 175, the height a drawn text stores;
  // with 0 it is the height as set.
  EXPECT_EQ(child.GetTextHeight(1), 2.5 * 70.0);  // what a text will show
  EXPECT_EQ(child.GetTextHeight(0), 2.5);
  child.TextOut(1, 2, "a");
  const CPlandorEntity& t = Only(child);
  EXPECT_EQ(t.nEnv, 5);
  EXPECT_TRUE(t.bDashed);
  EXPECT_EQ(t.nAlign, PLANDOR_ALIGN_RIGHT);
  EXPECT_EQ(t.nColor, 1);
  EXPECT_EQ(t.dAngle, 30.0);
  EXPECT_EQ(t.dHeight, 175.0);

  // The transfer appends the child's entities after the root's own, so "a" lands at index 1, and
  // it leaves the child empty.
  root << child;
  EXPECT_TRUE(child.GetEntities().empty());
  ASSERT_EQ(root.GetEntities().size(), 2u);
  EXPECT_EQ(root.GetEntities()[1].strText, "a");
  // The emptied child draws again with its own settings.
  child.LineTo(0, 0, 1, 1, -1);
  // Only the new line is carried over, 2 + 1 = 3; what was moved before is not sent again.
  root << child;
  EXPECT_EQ(root.GetEntities().size(), 3u);
}

TEST(CPlandor, AnEnvironmentSetsColourAndLineTypeAndResetsTheTextStyle) {
  CVelkorOptionStd opt;
  CPlandor d;
  // These three settings are made before the environment so that the checks on the first entity
  // can show them being reset.
  d.SetTextAlignHorz(PLANDOR_ALIGN_CENTER);
  d.SetTextAngle(90.0);
  d.SetTextColor(1);
  opt.SetEnvType(&d, 41, 0, -1);
  d.TextOut(0, 0, "t");
  opt.SetEnvType(&d, 40, 0, -1);
  d.LineTo(0, 0, 1, 0, -1);
  // A last argument of -1 leaves the colour to the environment, while 6 overrides it and still
  // keeps the environment's dashes.
  opt.SetEnvType(&d, 5, 0, 6);  // a colour of its own
  d.LineTo(0, 0, 1, 0, -1);
  const auto& e = d.GetEntities();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].dAngle, 0.0);
  // The entity stores only the marker for "by environment"; GetShownColor turns it into the real
  // colour. Each entity keeps the environment it was drawn in, so the later SetEnvType calls do
  // not change this one.
  EXPECT_EQ(e[0].nColor, PLANDOR_COLOR_BYENV);
  EXPECT_EQ(e[0].GetShownColor(), PLANDOR_COLOR_BLUE);
  EXPECT_EQ(e[0].nAlign, PLANDOR_ALIGN_LEFT);
  EXPECT_FALSE(e[1].bDashed);
  EXPECT_EQ(e[1].GetShownColor(), PLANDOR_COLOR_FOREGROUND);
  EXPECT_TRUE(e[2].bDashed);
  EXPECT_EQ(e[2].GetShownColor(), 6);
}

TEST(CPlandor, ThePenDrawsOnePolylinePerChainAndALineOfItsOwnLeavesTheChainAlone) {
  CPlandor d;
  // MoveTo sets where a chain starts, and the three-argument LineTo extends it. The five-argument
  // LineTo adds a separate line and leaves the pen where it was, so the first chain becomes (0,0),
  // (1,1), (2,3). It stays at index 0, although its last point came after the separate line.
  d.MoveTo(0, 0);
  d.LineTo(1, 1, -1);
  d.LineTo(10, 20, 30, 40, -1);  // a line of its own in between
  d.LineTo(2, 3, -1);
  d.MoveTo(5, 5);
  d.LineTo(6, 6, -1);
  const auto& e = d.GetEntities();
  ASSERT_EQ(e.size(), 3u);
  ASSERT_EQ(e[0].nType, PLANDOR_POLYLINE);
  ASSERT_EQ(e[0].pts.size(), 3u);
  EXPECT_EQ(e[0].pts[2].x, 2);
  EXPECT_EQ(e[0].pts[2].y, 3);
  EXPECT_EQ(e[1].nType, PLANDOR_LINE);
  ASSERT_EQ(e[2].pts.size(), 2u);
  EXPECT_EQ(e[2].pts[0].x, 5);
}

TEST(CPlandor, RotateTurnsPointsAndAnglesOfEverythingDrawnSoFar) {
  // Rotate takes a point type declared here, not one of the library's; it has just x and y.
  struct P {
    double x, y;
  };
  CPlandor d;
  d.LineTo(1, 0, 2, 0, -1);
  d.TextOut(2, 0, "x");
  d.Arc(1, 0, 1, 0, 90);
  const double a = 30 * 0.017453292519943295;
  // The first point is the centre; the second is the cosine and sine of the turn, not a position
  // relative to the centre. The line's end (2, 0) lies 1 from the centre (1, 0), so at 30 degrees
  // it goes to about (1.866, 0.5).
  d.Rotate(P{1, 0}, P{std::cos(a), std::sin(a)});
  const auto& e = d.GetEntities();
  EXPECT_NEAR(e[0].pts[0].x, 1, 1e-12);  // the centre stays
  EXPECT_NEAR(e[0].pts[1].x, 1 + std::cos(a), 1e-12);
  EXPECT_NEAR(e[0].pts[1].y, std::sin(a), 1e-12);
  EXPECT_NEAR(e[1].dAngle, 30, 1e-9);
  EXPECT_NEAR(e[2].dStart, 30, 1e-9);
  // A turn shifts where the arc starts, from 0 to 30, but not how far it sweeps.
  EXPECT_EQ(e[2].dSweep, 90);
}

// A chain along the bottom and one up the left side, at scale 10: level L's
// line lies (8 + 6L)·10 off the start point; labels half a unit (5) off it.
TEST(CPlandor, DimensionChainsRunFromTheStartPointAtTheirLevelsOffset) {
  // DimMoveTo starts a chain and adds no entity, so the four entities are the four segments. At
  // level 0 the line lies 8 * 10 = 80 off the start, and at level 1 it lies 14 * 10 = 140 off. The
  // bottom label sits halfway along 400, at x = 200, and at y = -80 + 5 = -75.
  CPlandor d;
  d.SetScaleDim(10.0);
  d.SetDirection("BOTTOM");
  d.DimMoveTo(0, 0, 0, "", 0, 1);
  d.DimLineTo(400, 0, "B", 1);
  d.SetDirection("LEFT");
  d.DimMoveTo(0, 0, 0, "", 0, 1);
  d.DimLineTo(60, 0, "60", 1);
  // The length counts from the end of the segment before, so this one runs from 60 to 120.
  d.DimLineToExtend(60, 0, "", "60x", 1, 0, 0);
  d.DimMoveTo(0, 0, 1, "", 0, 1);
  d.DimLineTo(700, 1, "H", 1);
  const auto& e = d.GetEntities();
  ASSERT_EQ(e.size(), 4u);
  const CPlandorDim& b = e[0].dim;
  EXPECT_EQ(b.ptTo.x, 400);
  EXPECT_EQ(b.ptLineFrom.y, -80);
  EXPECT_EQ(b.ptText.x, 200);
  EXPECT_EQ(b.ptText.y, -75);
  EXPECT_EQ(b.dTextAngle, 0);
  const CPlandorDim& ext = e[2].dim;
  EXPECT_EQ(ext.ptFrom.y, 60);  // the chain goes on from the last segment
  EXPECT_EQ(ext.ptTo.y, 120);
  EXPECT_EQ(ext.ptLineFrom.x, -80);
  EXPECT_EQ(ext.strText2, "60x");
  EXPECT_EQ(ext.ptText2.x, -80 + 5 + 20);  // the other side of the line
  EXPECT_EQ(ext.dTextAngle, 90);
  const CPlandorDim& h = e[3].dim;
  EXPECT_EQ(h.ptLineTo.x, -140);
  EXPECT_EQ(h.ptLineTo.y, 700);
  EXPECT_EQ(h.nLevel, 1);
}

TEST(CGridPlandorEx, TheTableKeepsItsCellsMergesAndSizes) {
  CVelkorOptionStd opt;
  CPlandor root;
  root.SetScaleDim(70.0);
  CGridPlandorEx grid(&root);
  EXPECT_EQ(grid.GetScaleDim(), 70.0);
  grid.SetBasePoint(100, 200);
  grid.SetColumnCount(3);
  grid.SetRowCount(2);
  for (int r = 0; r < 2; ++r) grid.SetRowHeight(r, 4 * 70.0);
  for (int c = 0; c < 3; ++c) grid.SetColumnWidth(c, 15 * 70.0);
  // One column differs from the rest, so the total width, 10 + 15 + 15 = 40 units, can come only
  // from summing the columns.
  grid.SetColumnWidth(0, 10 * 70.0);
  grid.SetTextMatrix(0, 0, "a", 9);
  grid.SetMergeCol(1, 1, 2, 1);
  grid.SetTextMatrix(1, 1, "merged", 9);
  grid.SetTextMatrix(5, 0, "outside", 9);  // left alone
  grid.Draw(0, 1);
  grid.DrawOutLine();
  root << grid;
  const auto& e = root.GetEntities();
  // The whole table arrives as one grid entity, with its outline as a second one.
  ASSERT_EQ(e.size(), 2u);
  ASSERT_EQ(e[0].nType, PLANDOR_GRID);
  const CPlandorGrid& g = e[0].grid;
  EXPECT_EQ(g.GetRowCount(), 2);
  EXPECT_EQ(g.GetCell(0, 0).strText, "a");
  EXPECT_EQ(g.GetCell(1, 1).nMergeLast, 2);
  EXPECT_TRUE(g.GetCell(1, 2).bCovered);
  ASSERT_EQ(e[1].nType, PLANDOR_RECTANGLE);
  EXPECT_EQ(e[1].pts[0].x, 100);
  // Rows go down from the base point: two of 4 * 70 make 560, so the lower edge is at 200 - 560 =
  // -360. The right edge is at 100 + 2800 = 2900.
  EXPECT_EQ(e[1].pts[0].y, 200 - 8 * 70.0);
  EXPECT_EQ(e[1].pts[2].x, 100 + 40 * 70.0);
}

TEST(CProgramSettingMng, CommaGroupsThousandsAndKeepsOneDecimal) {
  // Halves round away from zero, as 57.25 and -0.25 show. 0.35 gives "0.3" because the nearest
  // double lies just below 0.35. A zero decimal is dropped after rounding, so 99.96 becomes "100",
  // and -0.04 loses its sign. Values that are not finite print as "0".
  const struct {
    double v;
    const char* text;
  } kCases[] = {
      {0, "0"},          {60, "60"},      {530, "530"},    {1234.5, "1,234.5"}, {1234567, "1,234,567"},
      {-1500, "-1,500"}, {57.25, "57.3"}, {57.75, "57.8"}, {-0.25, "-0.3"},     {0.35, "0.3"},
      {-0.04, "0"},      {99.96, "100"},  {NAN, "0"},      {INFINITY, "0"},
  };
  for (const auto& c : kCases) EXPECT_EQ(CProgramSettingMng::Comma(c.v), c.text) << c.v;
}

TEST(CPlandorSvg, TheDocumentIsUprightUtf8AndGroupedByEnvironment) {
  CVelkorOptionStd opt;
  CPlandor d;
  opt.SetEnvType(&d, 40, 0, -1);
  d.Rectangle(0, 0, 100, 50);
  d.TextOut(0, 50, "구분 & <Pn>");
  opt.SetEnvType(&d, 5, 0, -1);
  d.MoveTo(0, 0);
  d.LineTo(100, 50, -1);
  d.LineTo(0, NAN, 1, 1, -1);  // left out of the document
  const std::string svg = d.GetSvg();
  EXPECT_TRUE(svg_render::IsWellFormed(svg));
  // The code-page-949 text goes into the file as UTF-8.
  EXPECT_NE(svg.find(Cp949ToUtf8(std::string("구분")) + " &amp; &lt;Pn&gt;"), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"env-40\""), std::string::npos);
  // The search for dashes starts at this group, so a dash pattern in an earlier group would not
  // satisfy it.
  const size_t g5 = svg.find("<g id=\"env-5\"");
  ASSERT_NE(g5, std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray", g5), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  // y up: the text at the top of the rectangle lies above its bottom
  // corners, with the same margin on both sides.
  const size_t t = svg.find("<text xml:space=\"preserve\" x=\"");
  ASSERT_NE(t, std::string::npos);
  // SVG y grows downward, so the text drawn at y = 50 must have a smaller y in the file than the
  // rectangle's first corner, drawn at y = 0. The offsets 3 and 17 skip the searched text itself,
  // leaving the number in front for stod.
  const double ty = std::stod(svg.substr(svg.find("y=\"", t) + 3));
  const size_t poly = svg.find("<polygon points=\"");
  const std::string pts = svg.substr(poly + 17);
  const double y0 = std::stod(pts.substr(pts.find(',') + 1));
  EXPECT_LT(ty, y0);
}

TEST(CPlandorSvg, ARealRendererDrawsTheDocument) {
  CVelkorOptionStd opt;
  CPlandor d;
  d.SetScaleDim(10.0);
  opt.SetEnvType(&d, 40, 0, -1);
  d.Rectangle(0, 0, 400, 700);
  d.Circle(50, 60, 25, 1, 0.0);
  // A full turn ends where it starts, and an SVG arc command between equal points draws nothing,
  // which makes this an edge case for the writer.
  d.Arc(200, 350, 100, 0, 360);
  d.TextOut(200, 350, "As = 12.3 cm²");
  d.SetDirection("BOTTOM");
  d.DimMoveTo(0, 0, 0, "", 0, 1);
  d.DimLineTo(400, 0, "400", 1);
  const std::string path = svg_render::TempSvgPath("plandor_render");
  // This check stops the test on failure, because the steps after it read the saved file.
  ASSERT_TRUE(d.SaveSvg(path.c_str()));
  EXPECT_TRUE(svg_render::IsWellFormed(svg_render::ReadFile(path)));
  EXPECT_SVG_RENDERS_WITH_INK(path);
}
