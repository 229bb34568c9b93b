// The column's judgement of its record: each class of input it cannot
// compute is refused with a failing verdict and a reason that names the
// field; a refused record shows no number anywhere, writes nothing back, and
// once mended gives what a fresh check gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"
#include "samples/columns.h"
#include "tests/column/column_results.h"
#include "tests/column/sheet_test_util.h"

namespace {

using column_sheet_test::SheetText;

// Both constants have static storage, so the lambdas below can name them without a capture. That
// matters because only a captureless lambda converts to the plain function pointers held in the
// case tables.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The reason as the literals here are compiled: code page 949.
std::string Reason(const CColumn& c) { return c.GetRecordCheck().GetReason().str(); }
// For failure messages.
std::string Readable(const CColumn& c) { return Cp949ToUtf8(Reason(c)); }

// One row of the refusal table. A sound sample is built by make, then spoil breaks it in one
// respect, so a refusal can be traced to that change. The test looks for the reason as a
// substring, which lets a row give just the part that identifies the field and leave out the rest
// of the sentence.
struct RefusedCase {
  const char* name;
  void (*make)(CConcBasic&);
  void (*spoil)(CConcBasic&);
  // Passed on as the last constructor argument. It counts load cases from 0, while the reason
  // counts from 1: index 1 is reported as number 2. With -1 no case of the list is chosen, and the
  // rows spoil the forces held in the record itself.
  long nForceIndex;
  const char* reason;  // a part of the reason
};

// clang-format off
const RefusedCase kRefused[] = {
    {"NaN cover", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDistT1[0] = kNaN; }, -1,
     "외측 피복 두께 (1단) = NaN mm : 유한한 값이 아님"},
    {"infinite width", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dB = kInf; }, -1,
     "B = +∞ mm : 유한한 값이 아님"},
    {"NaN moment", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dMux = kNaN; }, -1, "Mux = NaN"},
    {"cover 500 in a 400 section", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDistT1[0] = 500; }, -1,
     "외측 피복 두께 (1단) = 500.000 mm : 철근선이 단면 중심을 넘음"},
    {"negative cover", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDistT1[0] = -20; }, -1,
     "외측 피복 두께 (1단) = -20.000 mm : 음수일 수 없음"},
    // D22 at 5 mm from the face: half the bar outside the concrete.
    {"bar through the face", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDistT1[0] = 5; }, -1,
     "외측 피복 두께 (1단) = 5.000 mm : 철근이 콘크리트 밖에 있음"},
    {"corner radius on a rectangle", column_sections::MakeRectangle,
     [](CConcBasic& r) { r.m_dB = 1200; r.m_dH = 1800; r.m_dR = 5000; }, -1,
     "R = 5000.000 mm : 부재 종류(사각형 기둥)와 맞지 않음"},
    {"radius and chamfers at once", column_sections::MakeHollowRounded,
     [](CConcBasic& r) { r.m_dChamferH = r.m_dChamferB = 50; }, -1, "모서리 반지름과 모따기를 함께 둘 수 없음"},
    // Straight thickness (1000 - 900)/2 = 50, but the sharp corner (450, 450)
    // of the void lies √2·150 - 200 = 12 mm outside the arc of radius 200.
    {"void corner through the rounded outline", column_sections::MakeHollowRounded,
     [](CConcBasic& r) { r.m_dB = r.m_dH = 600; r.m_dHollowB = r.m_dHollowH = 900; r.m_dHollowR = 0;
                         // Sample bars along the void go to zero along with its radius. Left in
                         // place, they could be refused on their own account, for instance arc
                         // bars at a void that no longer has an arc, and hide the reason this row
                         // is after.
                         r.m_dEaC1[0] = r.m_dEaInnerSide[0] = r.m_dEaInnerArc[0] = 0; }, -1,
     "중공 B = 900.000 mm : 중공이 단면 안에 들지 않음"},
    {"inner bars without a void", column_sections::MakeRectangle,
     [](CConcBasic& r) { r.m_dDiaC1[0] = 19; r.m_dDistC1[0] = 50; r.m_dEaC1[0] = 2; }, -1,
     "중공이 없어 내측 철근을 둘 곳이 없음"},
    {"unknown member kind", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_nTypeMember = 12; }, -1,
     "부재 종류 = 12 : 기둥·벽체 검토의 부재가 아님"},
    {"a beam", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_nTypeMember = MEMBER_BEAM_2; }, -1,
     "부재 종류 = 2"},
    {"unknown unit word", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_nTypeUnit = 2; }, -1,
     "단위계 = 2 : 알 수 없는 값"},
    {"unknown design code", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_nDesignCode = -1; }, -1,
     "설계기준 = -1 : 알 수 없는 값"},
    {"unknown centroid type", column_sections::MakeCircle, [](CConcBasic& r) { r.m_nTypeRebarCentroid = 2; }, -1,
     "철근 도심 산정 방법 = 2"},
    {"load case past the list", column_sections::MakeRectangle, [](CConcBasic& r) {
       // One load case is added, so index 1 points just past the end. The reason must give both
       // numbers: case 2 of a list of 1.
       r.m_arrColumnForce.Add(new CColumnForce); }, 1, "하중 조합 번호 = 2 : 하중 조합 1개 밖"},
    {"second load case without a list", column_sections::MakeRectangle, [](CConcBasic&) {}, 1,
     "하중 조합 번호 = 2 : 하중 조합 0개 밖"},
    {"NaN force of the load case", column_sections::MakeRectangle, [](CConcBasic& r) {
       // The NaN sits in the second element of the pair, which the reason must name as Y. Index 0
       // selects the very case that carries it.
       CColumnForce* f = new CColumnForce; f->m_dM2s[1] = kNaN; r.m_arrColumnForce.Add(f); }, 0,
     "M2s (Y) = NaN"},
    {"ten million bars on an edge", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEaT1[0] = 1e7; }, -1,
     "외측 B변 철근 개수 (1단) = 1.0e+07 : 배치할 수 있는 개수를 넘음"},
    {"an infinite count", column_sections::MakeCircle, [](CConcBasic& r) { r.m_dEaOuterArc[0] = kInf; }, -1,
     "외측 모서리 철근 개수 (1단) = +∞ : 유한한 값이 아님"},
    {"half a bar", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEaOuterSide[0] = 4.5; }, -1,
     "정수가 아님"},
    // 300 mm of bar line hold 300/22 + 1 = 14 bars D22 at one diameter.
    {"15 bars D22 on a 300 bar line", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEaT1[0] = 15; },
     -1, "외측 B변 철근 개수 (1단) = 15.000 : 철근 중심 간격이 철근 지름보다 작음"},
    // 2π·340/n ≥ 25 for chords too: 2·340·sin(π/86) = 24.8 < 25.
    {"86 bars D25 around a ring of 340", column_sections::MakeCircle, [](CConcBasic& r) { r.m_dEaOuterArc[0] = 86; },
     -1, "외측 모서리 철근 개수 (1단) = 86.000 : 철근 중심 간격이 철근 지름보다 작음"},
    {"corner bars on a rectangle", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEaOuterArc[0] = 1; },
     -1, "이 단면에는 둥근 모서리나 모따기가 없음"},
    {"unknown bar diameter", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDiaT1[0] = 23; }, -1,
     "외측 철근 지름 (1단) = 23.000 mm : 철근표에 없는 지름"},
    {"bars of no diameter", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDiaT1[0] = 0; }, -1,
     "철근표에 없는 지름"},
    {"zero fck", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dFck = 0; }, -1, "fck = 0.000 kgf/cm²"},
    {"negative Es", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEs = -2e6; }, -1, "Es = -2.0e+06 kgf/cm²"},
    {"φ above 1", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dPiC = 1.2; }, -1,
     "Φc = 1.200 : 허용 범위 밖"},
    {"a wall too narrow for its bars", column_sections::MakeWall, [](CConcBasic& r) { r.m_dEaT1[0] = 70; }, -1,
     "인장측 1열 철근 개수 (1단) = 70.000 : 폭 B에 배치할 수 있는 개수를 넘음"},
    {"a wall's bars beyond its thickness", column_sections::MakeWall, [](CConcBasic& r) { r.m_dDistC1[0] = 295; },
     -1, "압축측 1열 피복 두께 (1단) = 295.000 mm : 철근이 콘크리트 밖에 있음"},
    {"a wall with a void", column_sections::MakeWall, [](CConcBasic& r) { r.m_dHollowB = r.m_dHollowH = 100; }, -1,
     "벽체에는 중공을 둘 수 없음"},
    {"negative unsupported length", column_sections::MakeRectangle, [](CConcBasic& r) {
       // Lu is spoiled with slenderness switched on and a load case selected, so that the length
       // has a use in the calculation. The reason gives it in metres, unlike the section sizes in
       // mm.
       r.m_bSlenderness = TRUE; r.m_dLu = -3; r.m_arrColumnForce.Add(new CColumnForce); }, 0,
     "Lu = -3.000 m : 음수일 수 없음"},
    {"NaN load point", column_sections::MakeRectangle, [](CConcBasic& r) {
       // The first point is sound and the second is not, so the reason has to carry the number 2,
       // counted from 1. The x of a load point is reported as Mu.
       r.m_arrPointLoad.Add(CDPoint(1, 2)); r.m_arrPointLoad.Add(CDPoint(kNaN, 2)); }, -1, "하중점 2 Mu"},
    {"a force beyond 1e9 tonf", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dPu = 1e300; }, -1,
     "Pu = "},
};
// clang-format on

TEST(CColumnRecordCheck, RefusesWhatItCannotComputeAndNamesTheField) {
  for (const RefusedCase& k : kRefused) {
    // A new record for each row keeps one row's damage out of the next.
    CConcBasic r;
    k.make(r);
    k.spoil(r);
    CColumn c(&r, TRUE, 0, k.nForceIndex);
    c.CalculateAll(TRUE);
    EXPECT_FALSE(c.GetRecordCheck().IsAccepted()) << k.name;
    // Both sides are code page 949 bytes, so the search compares like with like. Only the failure
    // message is turned into UTF-8.
    EXPECT_NE(Reason(c).find(k.reason), std::string::npos) << k.name << ": " << Readable(c);
    // A caller may read only a verdict and never ask for the record check. The axial and the bar
    // ratio verdicts must therefore fail by themselves on a refused record.
    EXPECT_FALSE(c.IsOkAxial()) << k.name;
    EXPECT_FALSE(c.IsOK_RebarRate()) << k.name;
  }
}

// The counterpart of the refusal table, with several limits held from both sides: 14 bars pass
// where 15 are refused, 85 around the ring where 86 are refused. Acceptance alone is not enough,
// since the accepted record must also calculate to finite numbers. A change to a limit in the
// check needs both tables changed together.
TEST(CColumnRecordCheck, AcceptsTheSampleSectionsAndTheirLimits) {
  struct Case {
    const char* name;
    void (*make)(CConcBasic&);
    void (*adjust)(CConcBasic&);
  } cases[] = {
      {"rectangle", column_sections::MakeRectangle, [](CConcBasic&) {}},
      {"circle", column_sections::MakeCircle, [](CConcBasic&) {}},
      {"hollow rounded", column_sections::MakeHollowRounded, [](CConcBasic&) {}},
      {"chamfered", column_sections::MakeChamfered, [](CConcBasic&) {}},
      {"wall", column_sections::MakeWall, [](CConcBasic&) {}},
      // A wall's rows and ties count bars per its width B: D16 at 150 and
      // D13 at 300 over one metre are 6.667 and 3.333 bars.
      {"a wall strip of D16 at 150 and D13 at 300", column_sections::MakeWall,
       [](CConcBasic& r) {
         // Fractional counts are valid for a wall strip, whereas 4.5 side bars on the rectangle
         // are refused as not a whole number. The whole-number rule must therefore depend on the
         // member kind.
         r.m_dEaT1[0] = 1000.0 / 150;
         r.m_dDiaC1[0] = 13;
         r.m_dEaC1[0] = 1000.0 / 300;
         r.m_dEaStirrup = 2.5;  // ties at 400 over one metre
       }},
      // 14 bars D22 on the 300 bar line: 300/13 = 23.1 ≥ 22.
      {"bars at their closest", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dEaT1[0] = 14; }},
      // Cover 11 = half of D22: the bar touches the face.
      {"bar touching the face", column_sections::MakeRectangle, [](CConcBasic& r) { r.m_dDistT1[0] = 11; }},
      // 2·340·sin(π/85) = 25.1 ≥ 25.
      {"85 bars D25 around a ring of 340", column_sections::MakeCircle, [](CConcBasic& r) { r.m_dEaOuterArc[0] = 85; }},
      {"tension and any sign of moment", column_sections::MakeRectangle,
       [](CConcBasic& r) {
         // Negative axial force is tension and must be accepted. The moment of -1e-15 stands for
         // the rounding residue of a host's own sums, which must not be refused for its sign.
         r.m_dPu = -50;
         r.m_dMux = -30;
         r.m_dMuy = -1e-15;
       }},
      {"kind 6 takes any outline", column_sections::MakeChamfered,
       [](CConcBasic& r) { r.m_nTypeMember = MEMBER_AXIAL_OTHER; }},
      {"every value at its upper limit", column_sections::MakeRectangle,
       [](CConcBasic& r) {
         // The limits are inclusive, so a value equal to its limit still passes. Moments are
         // bounded by size and not by sign, as -1e9 for Muy shows.
         r.m_dB = r.m_dH = 1e5;
         r.m_dFck = 1e4;
         r.m_dFy = 1e5;
         r.m_dEs = 1e8;
         r.m_dPu = 1e9;
         r.m_dMux = 1e9;
         r.m_dMuy = -1e9;
         r.m_dVu = 1e9;
       }},
      {"every value at its lower limit", column_sections::MakeRectangle,
       [](CConcBasic& r) {
         r.m_dB = r.m_dH = 1;
         // A section 1 mm square has no room for D22 bars, so the counts are cleared. The sample's
         // cover of 50 mm stays in the record and must not cause a refusal once its layer has no
         // bars.
         r.m_dEaT1[0] = r.m_dEaOuterSide[0] = 0;
         r.m_dFck = r.m_dFy = r.m_dEs = 1;
         r.m_dPiC = r.m_dPiF = r.m_dPiV = 0.01;
         r.m_dPu = r.m_dMux = 1e-300;
         // The smallest double above zero, about 4.9e-324. Dividing even 1e-15 by it exceeds the
         // largest double, about 1.8e308, so a quotient by this moment would come out infinite
         // unless guarded.
         r.m_dMuy = std::numeric_limits<double>::denorm_min();
       }},
  };
  for (const Case& k : cases) {
    CConcBasic r;
    k.make(r);
    k.adjust(r);
    CColumn c(&r, TRUE, 0, -1);
    c.CalculateAll(TRUE);
    EXPECT_TRUE(c.GetRecordCheck().IsAccepted()) << k.name << ": " << Readable(c);
    EXPECT_TRUE(c.GetRecordCheck().GetSheetLine().IsEmpty()) << k.name;
    // A refused record would pass the finiteness tests below as well, because its results are
    // zeros. A positive area shows that the section was really computed.
    EXPECT_GT(c.GetAreaColumn(), 0) << k.name;
    for (double v : column_results::ResultFields(c)) EXPECT_TRUE(std::isfinite(v)) << k.name;
    for (double v : {c.GetPiPn(), c.GetPiMn(), c.GetSafeFactorAxial(), c.GetRebarUsedRate(), c.GetValuePmin(),
                     c.GetMomentByAxialOnPiPmCurver(r.m_dPu), c.GetValue_Pten(), c.GetValue_Mten()})
      EXPECT_TRUE(std::isfinite(v)) << k.name;
    // The points of the interaction curve are stored apart from the result fields and need their
    // own check, in both coordinates.
    for (int i = 0; i < c.m_arrPointPM.GetSize(); ++i)
      EXPECT_TRUE(std::isfinite(c.m_arrPointPM.GetAt(i).x) && std::isfinite(c.m_arrPointPM.GetAt(i).y)) << k.name;
  }
}

// The record of a 400 × 600 rectangle with a NaN cover: before and after the
// check the host's fields are the same.
TEST(CColumnRecordCheck, ARefusedRecordShowsOnlyItsReason) {
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_strTitle = "C1";
  r.m_dDistT1[0] = kNaN;
  // The 7 and the load point (3, 4) are markers, chosen to be recognised afterwards if the check
  // were to overwrite the host's fields.
  r.m_dMu = 7;
  r.m_arrPointLoad.Add(CDPoint(3, 4));
  CColumn c(&r, TRUE, 0, -1);
  c.CalculateAll(TRUE);
  // An assertion that stops the test, because what follows holds only for a refused record.
  ASSERT_FALSE(c.GetRecordCheck().IsAccepted());
  const CString line = c.GetRecordCheck().GetSheetLine();
  EXPECT_EQ(line.str(), "※ 계산할 수 없는 입력 : 외측 피복 두께 (1단) = NaN mm : 유한한 값이 아님  ∴ N.G");

  // Nothing written back.
  EXPECT_EQ(r.m_dPu, 150);
  EXPECT_EQ(r.m_dMux, 30);
  EXPECT_EQ(r.m_dMu, 7);
  // The size must be certain before element 0 is read, so this one stops the test on failure.
  ASSERT_EQ(r.m_arrPointLoad.GetSize(), 1);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).x, 3);

  // Every verdict fails, every getter is 0, the lists are empty.
  EXPECT_EQ(c.GetCheckRebarRate(), -1);
  // Code 3 is also what the older wall check gives when ΦVn falls short of Vu, so a refused record
  // reads as a failure in shear and not as a neutral 0.
  EXPECT_EQ(c.GetCheckShearForce(), 3);
  EXPECT_FALSE(c.IsOkAxial());
  // The arguments 150 and 100 are ordinary nonzero loads, so a 0 comes from the refusal and not
  // from a zero input. A NaN would fail here too, since it equals nothing.
  for (double v :
       {c.GetPiPn(), c.GetPiMn(), c.GetAreaColumn(), c.GetValue_I33(TRUE), c.GetAngleAxisNeutral(),
        c.GetRebarUsedRate(), c.GetSafeFactorAxial(), c.GetValuePmin(), c.GetValuePmax(), c.GetVu(),
        c.GetMomentByAxialOnPiPmCurver(150), c.GetValue_PI_C(100), c.GetValue_Pten(), c.GetAreaRebarUsed(TRUE, -1)})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(c.m_arrPointPM.GetSize(), 0);
  EXPECT_EQ(c.m_arrRebarOuter[0].GetSize(), 0);
  // CalculateAll has been called, yet the flag stays 0: a refused run does not count as a
  // calculation.
  EXPECT_EQ(c.m_bCalculated, 0);

  // The summary, the sheet and both worksheet forms carry the line alone.
  CStringArray summary;
  c.MakeCheckOutput(&summary);
  ASSERT_EQ(summary.GetSize(), 1);
  EXPECT_EQ(summary.GetAt(0), line);
  // The title is still printed, so the reader of the sheet can tell which column was refused. The
  // form feed after the line closes the page.
  EXPECT_EQ(SheetText(c), "【 기둥 : C1 】\n\n   " + line.str() + "   \n\f\n");
  CXLControl xl;
  // Output starts at row 4, column 2. The line takes one row and the return value is the next free
  // one, 5, where a caller can go on writing.
  EXPECT_EQ(c.MakeOutputExcel(&xl, 4, 2), 5);
  EXPECT_EQ(xl.GetSheet(0)->GetText(4, 2), line);
  EXPECT_EQ(xl.GetSheet(0)->GetCells().size(), 1u);
  CXLControl xl2;
  CXLFormatText text(&xl2);
  c.MakeOutputExcel(&text, 1, FALSE);
  bool bFound = false;
  // For this form the test fixes only that the line is present, not its cell, so the whole sheet
  // is searched.
  for (const auto& kv : xl2.GetSheet(0)->GetCells()) bFound = bFound || kv.second.strText == line;
  EXPECT_TRUE(bFound);
}

// A check that refused a record and then calculates it mended gives what a
// fresh check gives; one that calculated and then refuses keeps no result.
TEST(CColumnRecordCheck, RecalculationFollowsTheRecord) {
  CConcBasic r;
  column_sections::MakeHollowRounded(r);
  CColumn fresh(&r, TRUE, 0, -1);
  fresh.CalculateAll(TRUE);
  const double P = fresh.GetPiPn(), M = fresh.GetPiMn();
  const int nPoints = fresh.m_arrPointPM.GetSize();
  // Without a positive P the equalities at the end could hold between two refused records, 0
  // against 0.
  ASSERT_GT(P, 0);

  CConcBasic q;
  column_sections::MakeHollowRounded(q);
  CColumn c(&q, TRUE, 0, -1);
  c.CalculateAll(TRUE);
  // The column works on the caller's record through its pointer, so a change made here takes
  // effect at the next CalculateAll. The record must outlive the column for the same reason.
  q.m_dHollowR = 1000;  // the void now pierces the outline
  c.CalculateAll(TRUE);
  EXPECT_FALSE(c.GetRecordCheck().IsAccepted());
  // The first run left a positive capacity and a curve behind. Both must be cleared by the
  // refusal, or a stale result would pass for the spoiled section.
  EXPECT_EQ(c.GetPiPn(), 0);
  EXPECT_EQ(c.m_arrPointPM.GetSize(), 0);
  q.m_dHollowR = 100;
  c.CalculateAll(TRUE);
  EXPECT_TRUE(c.GetRecordCheck().IsAccepted());
  // Compared exactly and not within a tolerance: the same input through the same steps gives the
  // same bits, so the slightest state left over from the earlier runs would show.
  EXPECT_EQ(c.GetPiPn(), P);
  EXPECT_EQ(c.GetPiMn(), M);
  EXPECT_EQ(c.m_arrPointPM.GetSize(), nPoints);
}

}  // namespace

namespace {

// φPn/Pu and φVn/Vu of a demand too small for a finite quotient have no
// factor, as a zero demand has none: 0.
TEST(CColumnRecordCheck, AVanishingDemandHasNoSafetyFactor) {
  // With a capacity of 1 tonf the quotient would be about 2e323, beyond the range of a double. The
  // factor must then be 0 and not infinity.
  const double tiny = std::numeric_limits<double>::denorm_min();
  CConcBasic r;
  column_sections::MakeRectangle(r);
  r.m_dPu = tiny;
  CColumn c(&r, TRUE, 0, -1);
  c.CalculateAll(FALSE);
  ASSERT_TRUE(c.GetRecordCheck().IsAccepted());
  // A positive capacity proves that the 0 below comes from the demand. Since a refused record also
  // gives a factor of 0, that value alone must not be read as a failure; the verdicts decide.
  EXPECT_GT(c.GetPiPn(), 0);
  EXPECT_EQ(c.GetSafeFactorAxial(), 0);

  // The same rule for shear, on the wall sample. Its capacity too is shown to be positive before
  // the factor is read.
  CConcBasic w;
  column_sections::MakeWall(w);
  w.m_dVu = tiny;
  CColumn cw(&w, TRUE, 0, -1);
  cw.CalculateAll(FALSE);
  ASSERT_TRUE(cw.GetRecordCheck().IsAccepted());
  EXPECT_GT(cw.GetPiVn(), 0);
  EXPECT_EQ(cw.GetSafeFactorShear(), 0);
}

}  // namespace
