// The interaction diagram's scales, frame, axis values and value table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/Column.h"
#include "drawing/DrawPM.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "platform/draw/VelkorOptionStd.h"
#include "samples/columns.h"
#include "tests/drawing/drawing_test_util.h"

using drawing_test::FindText;
using drawing_test::OfType;

namespace {

// A column whose diagram is set by hand: the largest moment 2400 tonf·m and
// a first Pn of 800 tonf, so Po = 1000 tonf, sx = 7000/2400, sy = 7 and the
// frame is 7350 square. The tick steps: 2400/16 = 150 lies between 125 and
// 250 and takes 125; 1000/16 = 62.5 between 50 and 100 takes 50.
struct HandDiagram {
  CConcBasic rec;
  CColumn col;
  explicit HandDiagram(long nUnit = UNIT_KGF, long nCode = DESIGN_CODE_BASE) : col(&rec, TRUE, 0, 0) {
    column_sections::MakeRectangle(rec);
    rec.m_nTypeUnit = nUnit;
    rec.m_nDesignCode = nCode;
    rec.SetStringUnitType();
    rec.m_dMu = 2.5;   // tonf·m
    rec.m_dPu = 12.5;  // tonf
    const double pts[][2] = {{0, 800}, {1200, 600}, {2400, 300}, {1500, 0}, {-50, -100}};
    for (const auto& p : pts) col.m_arrPointPM.Add(CDPoint(p[0], p[1]));
    col.m_dMinPiPn = 123456;  // kgf
  }
};

std::vector<const CPlandorEntity*> TextsAt(const CPlandorBase& d, double dAngle, long nEnv) {
  std::vector<const CPlandorEntity*> out;
  for (const CPlandorEntity* e : OfType(d, PLANDOR_TEXT))
    if (e->dAngle == dAngle && e->nEnv == nEnv) out.push_back(e);
  return out;
}

}  // namespace

TEST(CDrawPM, TickStepTakesTheNearestCandidateAndATieTheLarger) {
  const struct {
    double length, step;
  } kCases[] = {
      {2400, 125},         // target 150: 125 against 250
      {16 * 5.0, 10},      // never below 10
      {16 * 11.0, 10},     // |10 - 11| < |12.5 - 11|
      {16 * 11.25, 12.5},  // halfway: the larger
      {16 * 30.0, 25},     {16 * 40.0, 50},     {16 * 75.0, 100}, {16 * 1000.0, 1000},
      {16 * 1100.0, 1000}, {16 * 1130.0, 1250}, {0, 10},          {-5, 10},
  };
  for (const auto& c : kCases) EXPECT_EQ(CDrawPM::GetTickStep(c.length), c.step) << c.length;

  // However long the axis, the step is the candidate nearest a sixteenth of
  // it, within a factor of two: the axis carries 8 to 32 values, never
  // thousands.
  for (double length : {1e20, 1e200, 1e303, 1e306, 1.7e308}) {
    const double step = CDrawPM::GetTickStep(length);
    EXPECT_GE(length / step, 8) << length;
    EXPECT_LE(length / step, 32) << length;
  }
}

TEST(CDrawPM, AxisScalesFrameAndValuesFollowTheDiagram) {
  for (long nUnit : {UNIT_KGF, UNIT_SI}) {
    HandDiagram h(nUnit);
    CVelkorOptionStd opt;
    CDrawPM pm(&opt, 3);
    EXPECT_EQ(pm.m_dScaleX, 1.0);
    CPlandor root;
    root.SetScaleDim(70.0);
    pm.DrawPM_Axis(&root, &h.col, FALSE);
    EXPECT_DOUBLE_EQ(pm.m_dScaleX, 7000.0 / 2400);
    EXPECT_DOUBLE_EQ(pm.m_dScaleY, 7.0);
    EXPECT_TRUE(drawing_test::AllFinite(root));

    // The frame: bottom, left, top, right.
    const auto lines = OfType(root, PLANDOR_LINE);
    ASSERT_GE(lines.size(), 4u);
    const double W = 1.05 * 2400 * (7000.0 / 2400), Ht = 1.05 * 1000 * 7.0;
    EXPECT_DOUBLE_EQ(lines[0]->pts[1].x, W);
    EXPECT_DOUBLE_EQ(lines[1]->pts[1].y, Ht);
    EXPECT_DOUBLE_EQ(lines[3]->pts[0].x, W);
    EXPECT_EQ(lines[0]->nEnv, VELKOR_ENV_MAIN);

    // Moment values 125, 250, ... 2375 upright along the axis, 0.5·th
    // below it (th = 2.0·70); SI shows kN·m, ten times the tonf·m.
    const double th = 140;
    const double f = nUnit == UNIT_SI ? 10 : 1;
    const auto moments = TextsAt(root, 90.0, VELKOR_ENV_AXIS_TEXT);
    ASSERT_EQ(moments.size(), 19u);
    for (size_t k = 0; k < moments.size(); ++k) {
      const double v = 125.0 * static_cast<double>(k + 1);
      EXPECT_EQ(moments[k]->strText.str(), std::to_string(static_cast<long>(v * f)));
      EXPECT_DOUBLE_EQ(moments[k]->pts[0].x, v * 7000 / 2400);
      EXPECT_EQ(moments[k]->pts[0].y, -0.5 * th);
      EXPECT_EQ(moments[k]->nAlign, PLANDOR_ALIGN_RIGHT);
    }
    // Axial values 50 ... 950, right-aligned left of the axis; the origin
    // alone carries "0", Po itself is not written.
    std::vector<const CPlandorEntity*> axial;
    for (const CPlandorEntity* e : TextsAt(root, 0.0, VELKOR_ENV_AXIS_TEXT))
      if (e->pts[0].x == -0.5 * th && e->strText.Find("Pn(") < 0) axial.push_back(e);
    ASSERT_EQ(axial.size(), 19u);
    EXPECT_EQ(axial.back()->strText.str(), std::to_string(static_cast<long>(950 * f)));
    EXPECT_DOUBLE_EQ(axial.front()->pts[0].y, 50 * 7.0 - 70);
    const CPlandorEntity* zero = FindText(root, "0");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->pts[0].x, -th);

    const CPlandorEntity* mTitle = FindText(root, "Mn(");
    const CPlandorEntity* pTitle = FindText(root, "Pn(");
    ASSERT_NE(mTitle, nullptr);
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(mTitle->strText, nUnit == UNIT_SI ? "Mn(kN.m)" : "Mn(tonf.m)");
    EXPECT_EQ(pTitle->strText, nUnit == UNIT_SI ? "Pn(kN)" : "Pn(tonf)");
    // The environment turned the text back to 0 degrees and to the left:
    // the title begins at the end of the moment axis.
    EXPECT_EQ(mTitle->dAngle, 0.0);
    EXPECT_EQ(mTitle->nAlign, PLANDOR_ALIGN_LEFT);
    EXPECT_EQ(mTitle->pts[0].y, -2.2 * th);
    EXPECT_EQ(pTitle->pts[0].y, Ht);

    // Design code 0: the threshold of φ, 123.456 tonf, as a dashed line
    // and its value.
    const CPlandorEntity* limit = FindText(root, " ΦPn=");
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->strText, nUnit == UNIT_SI ? " ΦPn=1234.560" : " ΦPn=123.456");
    EXPECT_TRUE(lines.back()->bDashed);
    EXPECT_DOUBLE_EQ(lines.back()->pts[0].y, 123.456 * 7);
  }
}

TEST(CDrawPM, TheRevisedCodeHasNoLimitLine) {
  HandDiagram h(UNIT_KGF, DESIGN_CODE_REVISED);
  CDrawPM pm(nullptr, 0);
  CPlandor root;
  pm.DrawPM_Axis(&root, &h.col, FALSE);
  EXPECT_EQ(FindText(root, " ΦPn="), nullptr);
  for (const CPlandorEntity* e : OfType(root, PLANDOR_LINE)) EXPECT_FALSE(e->bDashed);
}

// The record's Mu 2.5 and Pu 12.5 are exact halves: the table shows them
// as the sheets do, "3" and "13".
TEST(CDrawPM, TheTableHoldsACaptionRowTheLoadPointsAndTheHostsTexts) {
  for (BOOL bTableText : {FALSE, TRUE}) {
    HandDiagram h;
    h.col.m_arrPMTableText.Add("extra 1");
    h.col.m_arrPMTableText.Add("extra 2");
    CVelkorOptionStd opt;
    CDrawPM pm(&opt, 0);
    CPlandor root;
    root.SetScaleDim(70.0);
    pm.DrawPM_Axis(&root, &h.col, bTableText);
    ASSERT_EQ(h.col.m_arrPointLoad.GetSize(), 1);  // the record's point, kept by the column
    EXPECT_EQ(h.col.m_arrPointLoad.GetAt(0).x, 2.5);
    EXPECT_EQ(h.col.m_arrPointLoad.GetAt(0).y, 12.5);

    const auto grids = OfType(root, PLANDOR_GRID);
    ASSERT_EQ(grids.size(), 1u);
    const CPlandorGrid& g = grids[0]->grid;
    ASSERT_EQ(g.GetRowCount(), bTableText ? 4 : 2);
    ASSERT_EQ(g.GetColumnCount(), 3);
    EXPECT_EQ(g.ptBase.x, 7350 - 40 * 70);
    EXPECT_EQ(g.ptBase.y, 7350);
    EXPECT_EQ(g.arrColumnWidth[0], 700);
    EXPECT_EQ(g.arrColumnWidth[2], 1050);
    EXPECT_EQ(g.arrRowHeight[1], 280);
    EXPECT_EQ(g.GetCell(0, 0).strText, "구분");
    EXPECT_EQ(g.GetCell(0, 1).strText, "Pu");
    EXPECT_EQ(g.GetCell(0, 2).strText, "Mu");
    EXPECT_EQ(g.GetCell(1, 0).strText, "①");
    EXPECT_EQ(g.GetCell(1, 1).strText, "13");
    EXPECT_EQ(g.GetCell(1, 2).strText, "3");
    EXPECT_EQ(g.GetCell(1, 1).nFormat, 9);
    if (bTableText) {
      EXPECT_EQ(g.GetCell(3, 1).strText, "extra 2");
      EXPECT_EQ(g.GetCell(3, 1).nMergeLast, 2);
      EXPECT_TRUE(g.GetCell(3, 0).strText.IsEmpty());
    }
    // The outline after the table.
    EXPECT_EQ(root.GetEntities().back().nType, PLANDOR_RECTANGLE);

    // A second drawing keeps the one point.
    pm.DrawPM_Axis(&root, &h.col, bTableText);
    EXPECT_EQ(h.col.m_arrPointLoad.GetSize(), 1);
  }
}

TEST(CDrawPM, ADiagramThatCannotBeScaledIsNotDrawn) {
  HandDiagram empty;
  empty.col.m_arrPointPM.RemoveAll();
  HandDiagram noMoment;
  noMoment.col.m_arrPointPM.RemoveAll();
  noMoment.col.m_arrPointPM.Add(CDPoint(0, 500));
  noMoment.col.m_arrPointPM.Add(CDPoint(-10, 0));
  HandDiagram noAxial;
  noAxial.col.m_arrPointPM.GetPtr(0)->y = 0;
  HandDiagram endless;  // Po = 1.5e308 / 0.8 overflows
  endless.col.m_arrPointPM.GetPtr(0)->y = 1.5e308;
  HandDiagram tiny;  // Mmax = 2.4e-306: sx = 7000 / Mmax overflows
  for (int i = 0; i < tiny.col.m_arrPointPM.GetSize(); ++i) tiny.col.m_arrPointPM.GetPtr(i)->x *= 1e-309;
  for (HandDiagram* h : {&empty, &noMoment, &noAxial, &endless, &tiny}) {
    CDrawPM pm(nullptr, 0);
    CPlandor root;
    pm.DrawPM(&root, &h->col, TRUE, TRUE);
    pm.DrawPM_Axis(&root, &h->col, TRUE);
    EXPECT_TRUE(root.GetEntities().empty());
    EXPECT_EQ(h->col.m_arrPointLoad.GetSize(), 0);
    EXPECT_EQ(pm.m_dScaleX, 1.0);
    EXPECT_EQ(pm.m_dScaleY, 1.0);
  }
}
