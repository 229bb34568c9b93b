// Rectangular beam sections: outline, bars, dimension chains and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "beam/RectBeam.h"
#include "drawing/DrawSection.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "samples/beams.h"
#include "tests/drawing/drawing_test_util.h"
#include "tests/support/SvgRender.h"

using drawing_test::FindText;
using drawing_test::OfType;

namespace {

// 400 × 700 doubly reinforced beam: tension layer 0 of 2 + 2 D25 at 60,
// layer 1 of 3 D22 at 120, compression layer 0 of 2 D19 at 50.
// As = 4·5.067 + 3·3.871 = 31.881 cm², Asf = 2·2.865 = 5.730 cm².
void MakeBeam(CConcBasic& r) {
  r.m_nTypeMember = MEMBER_BEAM_2;
  r.m_dB = 400;
  r.m_dH = 700;
  r.m_dDiaT1[0] = r.m_dDiaT2[0] = 25;
  r.m_dDistT1[0] = r.m_dDistT2[0] = 60;
  r.m_dEaT1[0] = r.m_dEaT2[0] = 2;
  r.m_dDiaT1[1] = 22;
  r.m_dDistT1[1] = 120;
  r.m_dEaT1[1] = 3;
  r.m_dDiaC1[0] = 19;
  r.m_dDistC1[0] = 50;
  r.m_dEaC1[0] = 2;
}

std::vector<double> Xs(const std::vector<const CPlandorEntity*>& circles, double y) {
  std::vector<double> out;
  for (const CPlandorEntity* c : circles)
    if (c->pts[0].y == y) out.push_back(c->pts[0].x);
  return out;
}

// The whole sketch: outline, bars, dimensions and the two kinds of text.
void DrawSketch(CPlandor& d, CConcBasic& r) {
  CDrawSection ds;
  ds.DrawRectBeamSection(&d, &r);
  ds.DrawRectBeamRebar(&d, &r);
  ds.DimRectBeam(&d, &r);
  ds.TextInfoRectBeam(&d, &r);
  ds.TextInfoRebarDistRectBeam(&d, &r);
}

}  // namespace

TEST(CDrawSectionBeam, TheOutlineIsOneRectangleFromTheLowerLeftCorner) {
  CConcBasic r;
  MakeBeam(r);
  CDrawSection ds;
  CPlandor root;
  ds.DrawRectBeamSection(&root, &r);
  const auto rects = OfType(root, PLANDOR_RECTANGLE);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->pts[0].x, 0);
  EXPECT_EQ(rects[0]->pts[0].y, 0);
  EXPECT_EQ(rects[0]->pts[2].x, 400);
  EXPECT_EQ(rects[0]->pts[2].y, 700);
}

TEST(CDrawSectionBeam, BarsOfALayerShareOneRowSpreadAcrossTheWidth) {
  CConcBasic r;
  MakeBeam(r);
  r.m_dEaC1[0] = 2.5;  // a fractional count: k = 0, 1, 2 at a pitch of 160
  CDrawSection ds;
  CPlandor root;
  ds.DrawRectBeamRebar(&root, &r);
  const auto circles = OfType(root, PLANDOR_CIRCLE);
  ASSERT_EQ(circles.size(), 4u + 3u + 3u);
  for (const CPlandorEntity* c : circles) EXPECT_EQ(c->dRadius, 25);
  EXPECT_EQ(Xs(circles, 60), (std::vector<double>{50, 150, 250, 350}));
  const std::vector<double> layer1 = Xs(circles, 120);
  ASSERT_EQ(layer1.size(), 3u);
  EXPECT_DOUBLE_EQ(layer1[0], 400.0 / 3 / 2);
  EXPECT_DOUBLE_EQ(layer1[2], 2.5 * 400.0 / 3);
  EXPECT_EQ(Xs(circles, 650), (std::vector<double>{80, 240, 400}));

  // Set 1 without a distance or a diameter draws no row, whatever set 2
  // holds; an endless count draws none either.
  CConcBasic n;
  MakeBeam(n);
  n.m_dDistT1[0] = 0;
  n.m_dDiaT1[1] = 0;
  n.m_dEaC1[0] = INFINITY;
  CPlandor none;
  ds.DrawRectBeamRebar(&none, &n);
  EXPECT_TRUE(none.GetEntities().empty());

  // Nor does a count far beyond any section's: three thousand million
  // circles would exhaust the host's memory.
  CConcBasic h;
  MakeBeam(h);
  h.m_dEaT1[1] = 3e9;
  CPlandor huge;
  ds.DrawRectBeamRebar(&huge, &h);
  EXPECT_EQ(OfType(huge, PLANDOR_CIRCLE).size(), 4u + 2u);
  // Nor one so close to 0 that its pitch B/n is not finite (a bar at x = ∞).
  h.m_dEaT1[1] = std::numeric_limits<double>::denorm_min();
  CPlandor tiny;
  ds.DrawRectBeamRebar(&tiny, &h);
  EXPECT_EQ(OfType(tiny, PLANDOR_CIRCLE).size(), 4u + 2u);
  EXPECT_TRUE(drawing_test::AllFinite(tiny));
}

// t = (60, 120, 0), c = (50, 0, 0): the chain 60, 60 (extended), 530, 50;
// 530 = 700 - 120 - 50.
TEST(CDrawSectionBeam, TheDimensionChainRunsUpTheLayerDistances) {
  CConcBasic r;
  MakeBeam(r);
  CDrawSection ds;
  CPlandor root;
  ds.DimRectBeam(&root, &r);
  const auto dims = OfType(root, PLANDOR_DIM);
  ASSERT_EQ(dims.size(), 6u);
  EXPECT_EQ(dims[0]->dim.strText, "B = 400 mm");
  EXPECT_EQ(dims[0]->dim.ptTo.x, 400);
  const double len[] = {60, 60, 530, 50};
  const char* text[] = {"60", "", "530", "50"};
  double y = 0;
  for (int i = 0; i < 4; ++i) {
    const CPlandorDim& d = dims[1 + i]->dim;
    EXPECT_EQ(d.ptFrom.y, y) << i;
    y += len[i];
    EXPECT_EQ(d.ptTo.y, y) << i;
    EXPECT_EQ(d.strText, text[i]) << i;
    EXPECT_EQ(d.nLevel, 0);
  }
  EXPECT_EQ(dims[2]->dim.strText2, "60");  // beside its short segment
  const CPlandorDim& h = dims[5]->dim;
  EXPECT_EQ(h.strText, "H = 700 mm");
  EXPECT_EQ(h.nLevel, 1);
  EXPECT_EQ(h.ptFrom.y, 0);
  EXPECT_EQ(h.ptTo.y, 700);
  EXPECT_LT(h.ptLineTo.x, dims[1]->dim.ptLineTo.x);  // farther out

  // No tension distance at all: the first segment is still there, 0 long.
  CConcBasic z;
  MakeBeam(z);
  z.m_dDistT1[0] = z.m_dDistT1[1] = 0;
  CPlandor zero;
  ds.DimRectBeam(&zero, &z);
  const auto zd = OfType(zero, PLANDOR_DIM);
  ASSERT_GE(zd.size(), 2u);
  EXPECT_EQ(zd[1]->dim.ptTo.y, 0);
  EXPECT_EQ(zd[1]->dim.strText, "0");

  CConcBasic flat;
  MakeBeam(flat);
  flat.m_dH = 0;
  CPlandor nothing;
  ds.DimRectBeam(&nothing, &flat);
  EXPECT_TRUE(nothing.GetEntities().empty());
}

TEST(CDrawSectionBeam, BarAreasStandInsideTheSectionInCm2) {
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    CConcBasic r;
    MakeBeam(r);
    r.m_nTypeUnit = nUnit;
    CDrawSection ds;
    CPlandor root;
    root.SetScaleDim(10.0);  // th = 20
    ds.TextInfoRectBeam(&root, &r);
    const CPlandorEntity* as = FindText(root, "As =");
    const CPlandorEntity* asf = FindText(root, "Asf =");
    ASSERT_NE(as, nullptr);
    ASSERT_NE(asf, nullptr);
    EXPECT_EQ(as->strText, "As = 31.881 cm²");
    EXPECT_EQ(as->pts[0].x, 200);
    EXPECT_EQ(as->pts[0].y, 120 + 42.5);  // over the inner tension layer
    EXPECT_EQ(asf->strText, "Asf = 5.730 cm²");
    EXPECT_EQ(asf->pts[0].y, 650 - 20 - 42.5);
  }
  CConcBasic single;
  MakeBeam(single);
  single.m_nTypeMember = MEMBER_BEAM_SINGLE;
  CDrawSection ds;
  CPlandor root;
  ds.TextInfoRectBeam(&root, &single);
  EXPECT_EQ(FindText(root, "Asf"), nullptr);
  ds.TextInfoRebarDistRectBeam(&root, &single);
  EXPECT_EQ(OfType(root, PLANDOR_LINE).size(), 1u);
}

// d = (20.268·60 + 11.613·120) / 31.881 = 81.86 mm; the compression bars at
// 50. A single layer at 62.5 is an exact half: "63", as the sheets print.
TEST(CDrawSectionBeam, CentroidLinesCrossTheSectionWithTheirDistances) {
  CConcBasic r;
  MakeBeam(r);
  CDrawSection ds;
  CPlandor root;
  root.SetScaleDim(10.0);
  ds.TextInfoRebarDistRectBeam(&root, &r);
  const auto lines = OfType(root, PLANDOR_LINE);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0]->pts[0].y, 2609.64 / 31.881, 1e-9);
  EXPECT_EQ(lines[0]->pts[0].x, -20);
  EXPECT_EQ(lines[0]->pts[1].x, 420);
  EXPECT_EQ(lines[1]->pts[0].y, 650);
  const auto texts = OfType(root, PLANDOR_TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->strText, "dc=82mm");
  EXPECT_EQ(texts[0]->pts[0].x, 420);
  EXPECT_EQ(texts[1]->strText, "dc=50mm");
  EXPECT_EQ(texts[1]->pts[0].y, 640);

  CConcBasic half;
  MakeBeam(half);
  half.m_dDistT1[0] = half.m_dDistT2[0] = 62.5;
  half.m_dEaT1[1] = 0;
  ASSERT_EQ(half.GetRebarDistTension(), 62.5);
  CPlandor h;
  ds.TextInfoRebarDistRectBeam(&h, &half);
  EXPECT_EQ(OfType(h, PLANDOR_TEXT)[0]->strText, "dc=63mm");
}

TEST(CDrawSectionBeam, ABeamSketchRenders) {
  CConcBasic r;
  MakeBeam(r);
  CPlandor root;
  root.SetScaleDim(12.0);
  DrawSketch(root, r);
  EXPECT_TRUE(drawing_test::AllFinite(root));
  const std::string path = svg_render::TempSvgPath("draw_section_beam");
  ASSERT_TRUE(root.SaveSvg(path.c_str()));
  EXPECT_TRUE(svg_render::IsWellFormed(svg_render::ReadFile(path)));
  EXPECT_SVG_RENDERS_WITH_INK(path);
}

// A value of the record that is not a number draws as 0: the sketch holds
// only finite numbers.
TEST(CDrawSectionBeam, ARecordValueThatIsNotANumberDrawsOnlyFiniteNumbers) {
  struct Case {
    const char* what;
    void (*spoil)(CConcBasic&);
  };
  const Case cases[] = {
      {"B", [](CConcBasic& r) { r.m_dB = NAN; }},
      {"H", [](CConcBasic& r) { r.m_dH = NAN; }},
      {"tension distance 0", [](CConcBasic& r) { r.m_dDistT1[0] = NAN; }},
      {"tension distance 2", [](CConcBasic& r) { r.m_dDistT1[2] = NAN; }},
      {"compression distance 0", [](CConcBasic& r) { r.m_dDistC1[0] = NAN; }},
      {"compression distance 1", [](CConcBasic& r) { r.m_dDistC1[1] = NAN; }},
      {"bar count", [](CConcBasic& r) { r.m_dEaT1[0] = NAN; }},
  };
  for (const Case& c : cases) {
    CConcBasic r;
    MakeBeam(r);
    c.spoil(r);
    CPlandor root;
    root.SetScaleDim(10.0);
    DrawSketch(root, r);
    EXPECT_TRUE(drawing_test::AllFinite(root)) << c.what;
  }
}

// The beam's summary of a passing section: every line in colour 7, one text
// height to the first, 1.3 after each line with text, 1.0 after an empty
// separator; the host's record is left as it was.
TEST(CDrawSectionBeam, TheCheckTextOfAPassingBeamIsAllColour7) {
  CConcBasic r;
  beam_sections::MakeSingly(r);
  CConcBasic before;
  beam_sections::MakeSingly(before);
  CDrawSection ds;
  CPlandor root;
  root.SetScaleDim(10.0);  // th = 20
  ds.TextInfoDesignCheck(&root, &r, CDPoint(500, 700));
  CStringArray expected;
  CRectBeam(&r, 1).MakeCheckOutput(&expected);
  ASSERT_EQ(expected.GetSize(), 8);
  const auto texts = OfType(root, PLANDOR_TEXT);
  ASSERT_EQ(texts.size(), 8u);
  const double ys[] = {680, 654, 628, 608, 582, 556, 536, 510};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(texts[i]->strText, expected.GetAt(i));
    EXPECT_EQ(texts[i]->pts[0].x, 500);
    EXPECT_NEAR(texts[i]->pts[0].y, ys[i], 1e-9) << i;
    EXPECT_EQ(texts[i]->nColor, 7) << expected.GetAt(i).str();
    EXPECT_EQ(texts[i]->nAlign, PLANDOR_ALIGN_LEFT);
  }
  EXPECT_EQ(r.m_dEaT1[0], before.m_dEaT1[0]);
  EXPECT_EQ(r.m_dDiaT1[0], before.m_dDiaT1[0]);
  EXPECT_EQ(r.m_dMu, before.m_dMu);
}

// Mu beyond φMn: the verdict line holding "N.G" turns red, the line of the
// numbers above it ("ΦMn = … ＜ Mu = …") does not; a refused record's one
// line carries "N.G" and is red too.
TEST(CDrawSectionBeam, FailingLinesOfTheBeamCheckTextAreColour1) {
  CConcBasic r;
  beam_sections::MakeSingly(r);
  r.m_dMu = 60;  // φMn = 40.680 tonf·m
  CDrawSection ds;
  CPlandor root;
  ds.TextInfoDesignCheck(&root, &r, CDPoint(0, 0));
  int nRed = 0;
  for (const CPlandorEntity* t : OfType(root, PLANDOR_TEXT)) {
    const bool bNG = t->strText.Find("N.G") >= 0;
    EXPECT_EQ(t->nColor, bNG ? 1 : 7) << t->strText.str();
    nRed += bNG;
    if (t->strText.Find("ΦMn =") >= 0) {
      EXPECT_EQ(t->nColor, 7);
    }
  }
  EXPECT_GE(nRed, 1);

  CConcBasic refused;
  beam_sections::MakeSingly(refused);
  refused.m_dB = 0;
  CPlandor one;
  ds.TextInfoDesignCheck(&one, &refused, CDPoint(0, 0));
  const auto texts = OfType(one, PLANDOR_TEXT);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->nColor, 1);
}
