// CColumn: the judgement of the record and the chosen load case before the
// check calculates, and the state of a refused record.
//
// A column or wall record is accepted when an engineer could compute it;
// each value is judged only where the calculation or its outputs read it,
// by the ranges every check shares (model/RecordCheck.h, record_range):
//  - the code words lie within their sets: design code 0 or 1, unit word 0
//    or 1, member kind 3 (wall), 4, 5, 6, 9, 10 or 11, centroid type 0 or 1,
//    rebar-ratio mode 0 to 3, load-case index -1 or within the list (0 too
//    when the list is empty: the record's own forces), and with slenderness
//    on and a load case chosen the sway type and the delta-s method 0 to 2;
//  - fck 1 to 10 000, fy 1 to 100 000 and Es 1 to 10⁸ kgf/cm², the strength
//    reduction factors in (0, 1] and not below 0.01; a user bar table's
//    areas above 0 and at most 1000 cm²;
//  - every outline and void size (a wall's haunch, which only a wall reads)
//    and a wall's stirrup spacing 0 or 1 mm to 100 m; the outline its sizes
//    give is the one its kind names (a rectangle of B, H > 0 for walls and
//    kind 4, a circle of R > 0 for kind 5, chamfers of both legs for kinds 9
//    and 10, a corner radius with a straight part for kind 11; kind 6 takes
//    any outline with an area), never a radius and chamfers at once; a
//    column's void has an area and leaves concrete all round it, a wall has
//    none;
//  - bar counts whole (a wall's rows, counted per its width, may be
//    fractions), not negative, at most kMaxBarsPerRow on one edge or arc,
//    only where the outline has that edge or arc, and no more than fit: the
//    centres of neighbouring bars at least one bar diameter apart; bar
//    diameters the record's bar table knows when bars are placed; covers
//    that keep the bar line on its side of the centre and every bar wholly
//    in the concrete (its centre at least half a diameter from the outline
//    and from the void); inner bars only around a void;
//  - forces and moments of either sign, at most kMaxForce in magnitude
//    (tonf, tonf.m): those of the chosen load case, the record's own where
//    no load case replaces them (its Pu also where the rebar-ratio limits
//    read it: mode 1 of a column, a wall with fy of 4000 or more), Vu and
//    the load points;
//  - with slenderness on and a load case chosen: Ec 0 to 10⁸ kgf/cm²,
//    lengths 0 or 1 mm to 10 km, effective-length factors 0 or 0.001 to 100,
//    sustained-load ratios 0 to 100, and,
//    where k comes from the restraints (m_bKByPsi), the second moments 0 or
//    10⁻¹² to 10⁶ m⁴, the column count and the beam span.
// The upper limits keep every product of the check finite; the lower limits
// of non-zero values keep its quotients finite. The bar limit bounds the
// work of one calculation whatever the counts: at most 3 layers, 2 rings
// and 8 edges and arcs of kMaxBarsPerRow bars each.
//
// On the older record pair the check first judges the values its
// conversion reads, in the older record's cm (ColumnOlderRecord.cpp).
#include <cmath>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "util/MathConstants.h"
#include "util/SheetFormat.h"

namespace {

// The ranges every check shares (model/RecordCheck.h), in mm.
const double kMaxLength = record_range::kMaxSizeMm;  // any outline, void, cover or spacing
const double kMinLength = record_range::kMinSizeMm;  // a size that is not 0
const double kMaxBarsPerRow = record_range::kMaxCount;
const double kMaxForce = record_range::kMaxForce;  // tonf, tonf.m
// Bars may touch the face or each other within this (mm).
const double kTouch = 1e-6;

const char* const kLayerName[3] = {"1단", "2단", "3단"};
const char* const kDirName[2] = {"X", "Y"};

// The bar rows of a ring layer, of a wall set, and the inputs of a load case
// by direction.
enum RingField { RING_DIA, RING_COVER, RING_COVER2, RING_NB, RING_NH, RING_NARC, RING_FIELDS };
enum WallField { WALL_DIA, WALL_COVER, WALL_COUNT, WALL_FIELDS };
enum CaseField {
  CASE_M2NS,
  CASE_M2S,
  CASE_M1NS,
  CASE_M1S,
  CASE_BETA_BRACED,
  CASE_BETA_SWAY,
  CASE_VU,
  CASE_DELTA,
  CASE_MU_USER,
  CASE_FIELDS
};
const char* const kWallSet[4] = {"인장측 1열", "인장측 2열", "압축측 1열", "압축측 2열"};
// The ring counts a wall's record keeps unused.
const char* const kWallRing[4] = {"외측 H변 철근 개수", "외측 모서리 철근 개수", "내측 H변 철근 개수",
                                  "내측 모서리 철근 개수"};

// The Korean names of those fields, built once: a judgement formats no text
// until a rule fails.
struct FieldNames {
  CString ring[2][3][RING_FIELDS];  // outer, inner; layer
  CString wall[4][3][WALL_FIELDS];  // set of kWallSet; layer
  CString wallRing[4][3];
  CString forceCase[2][CASE_FIELDS];  // direction X, Y

  FieldNames() {
    static const char* const kRingFormat[RING_FIELDS] = {"%s 철근 지름 (%s)",      "%s 피복 두께 (%s)",
                                                         "%s 상하 피복 두께 (%s)", "%s B변 철근 개수 (%s)",
                                                         "%s H변 철근 개수 (%s)",  "%s 모서리 철근 개수 (%s)"};
    static const char* const kWallFormat[WALL_FIELDS] = {"%s 철근 지름 (%s)", "%s 피복 두께 (%s)", "%s 철근 개수 (%s)"};
    static const char* const kCaseFormat[CASE_FIELDS] = {"M2ns (%s)",      "M2s (%s)",         "M1ns (%s)",
                                                         "M1s (%s)",       "βd 횡구속 (%s)",   "βd 비횡구속 (%s)",
                                                         "층 전단력 (%s)", "층 상대변위 (%s)", "사용자 Mu (%s)"};
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < RING_FIELDS; ++k) {
        ring[0][i][k] = SheetFormat(kRingFormat[k], "외측", kLayerName[i]);
        ring[1][i][k] = SheetFormat(kRingFormat[k], "내측", kLayerName[i]);
      }
      for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < WALL_FIELDS; ++k) wall[s][i][k] = SheetFormat(kWallFormat[k], kWallSet[s], kLayerName[i]);
        wallRing[s][i] = SheetFormat("%s (%s)", kWallRing[s], kLayerName[i]);
      }
    }
    for (int d = 0; d < 2; ++d) {
      for (int k = 0; k < CASE_FIELDS; ++k) forceCase[d][k] = SheetFormat(kCaseFormat[k], kDirName[d]);
    }
  }
};

const FieldNames& Names() {
  static const FieldNames names;
  return names;
}

BOOL IsForce(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxForce; }

// A cover, spacing or bar diameter: 0 to kMaxLength mm.
BOOL Length(CRecordCheck& c, double v, const char* pszField) { return c.LengthMm(v, pszField); }

// A size that is 0 or lies in [kMinLength, kMaxLength] mm.
BOOL OptionalSize(CRecordCheck& c, double v, const char* pszField) {
  if (!c.NotNegative(v, pszField, "mm")) return FALSE;
  if (v == 0) return TRUE;
  return c.InRange(v, kMinLength, kMaxLength, pszField, "mm");
}

// A length, factor or second moment of the slenderness inputs: 0 or in
// [lo, hi].
BOOL OptionalRange(CRecordCheck& c, double v, double lo, double hi, const char* pszField, const char* pszUnit) {
  if (!c.NotNegative(v, pszField, pszUnit)) return FALSE;
  if (v == 0) return TRUE;
  return c.InRange(v, lo, hi, pszField, pszUnit);
}

const char* KindName(long nType) {
  switch (nType) {
    case MEMBER_WALL:
      return "벽체";
    case MEMBER_COLUMN_RECT:
      return "사각형 기둥";
    case MEMBER_COLUMN_CIRCLE:
      return "원형 기둥";
    case MEMBER_COLUMN_CHAMFER_1:
    case MEMBER_COLUMN_CHAMFER_2:
      return "모따기 기둥";
    case MEMBER_COLUMN_ROUND:
      return "둥근 모서리 기둥";
    default:
      return "기둥";
  }
}

// The first outline size that does not suit the member kind.
struct KindMismatch {
  const char* pszField;  // NULL: the sizes suit the kind
  double v;
};

KindMismatch SizeAgainstKind(long nType, double B, double H, double R, double Ch, double Cb) {
  const BOOL bChamfer = Ch > 0 && Cb > 0;
  switch (nType) {
    case MEMBER_WALL:
    case MEMBER_COLUMN_RECT:
      if (!(B > 0)) return {"B", B};
      if (!(H > 0)) return {"H", H};
      if (R != 0) return {"R", R};
      if (bChamfer) return {"모따기 높이 Ch", Ch};
      break;
    case MEMBER_COLUMN_CIRCLE:
      if (!(R > 0)) return {"R", R};
      if (B != 0) return {"B", B};
      if (H != 0) return {"H", H};
      break;
    case MEMBER_COLUMN_CHAMFER_1:
    case MEMBER_COLUMN_CHAMFER_2:
      if (R != 0) return {"R", R};
      if (!(Ch > 0)) return {"모따기 높이 Ch", Ch};
      if (!(Cb > 0)) return {"모따기 폭 Cb", Cb};
      if (!(B > 0 || H > 0)) return {"B", B};
      break;
    case MEMBER_COLUMN_ROUND:
      if (!(R > 0)) return {"R", R};
      if (!(B > 0 || H > 0)) return {"B", B};
      break;
    default:
      break;
  }
  return {NULL, 0};
}

}  // namespace

void CColumn::JudgeRecord() {
  m_recordCheck.Reset();
  if (!m_olderRecordCheck.IsAccepted()) m_recordCheck.Fail(m_olderRecordCheck.GetReason());
  JudgeCodeWords();
  JudgeMaterials();
  JudgeOutline();
  if (IsWall()) {
    JudgeWallBars();
  } else {
    JudgeRingBars(TRUE);
    JudgeRingBars(FALSE);
  }
  JudgeForces();
  JudgeSlenderness();
}

void CColumn::JudgeCodeWords() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  c.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
  c.CodeWord(r.m_nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  // The axial members: walls and the column kinds.
  if (!r.IsAxialBuje() && c.IsAccepted())
    c.Fail(SheetFormat("부재 종류 = %ld : 기둥·벽체 검토의 부재가 아님", r.m_nTypeMember));
  c.CodeWord(r.m_nTypeRebarCentroid, 0, 1, "철근 도심 산정 방법");
  c.CodeWord(m_nRhoMode, 0, 3, "철근비 검토 방법");
  // Without load cases the record's own forces stand, and a host that asks
  // for the first case (0) asks for them too.
  const long nCount = r.m_arrColumnForce.GetSize();
  const BOOL bIndex =
      m_nForceIndex == -1 || (m_nForceIndex >= 0 && m_nForceIndex < nCount) || (nCount == 0 && m_nForceIndex == 0);
  if (!bIndex && c.IsAccepted())
    c.Fail(SheetFormat("하중 조합 번호 = %ld : 하중 조합 %ld개 밖", m_nForceIndex + 1, nCount));
  if (r.m_bSlenderness != 0 && m_nForceIndex >= 0 && m_nForceIndex < nCount) {
    c.CodeWord(r.m_nTypeSway, SWAY_BY_Q, SWAY_BRACED, "횡구속 구분");
    c.CodeWord(r.m_nTypeDeltaS, DELTAS_Q_THEN_PC, DELTAS_BY_PC, "δs 산정 방법");
  }
}

void CColumn::JudgeMaterials() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  c.Fck(r.m_dFck);
  c.Fy(r.m_dFy);
  c.Modulus(r.m_dEs, "Es");
  c.Phi(r.m_dPiC, "Φc");
  c.Phi(r.m_dPiF, "Φf");
  c.Phi(r.m_dPiV, "Φv");
}

void CColumn::JudgeOutline() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  OptionalSize(c, r.m_dB, "B");
  OptionalSize(c, r.m_dH, "H");
  // Only a wall reads its haunch (the effective height H + haunch/3).
  if (IsWall()) OptionalSize(c, r.m_dHaunch, "헌치");
  OptionalSize(c, r.m_dR, "R");
  OptionalSize(c, r.m_dChamferH, "모따기 높이 Ch");
  OptionalSize(c, r.m_dChamferB, "모따기 폭 Cb");
  OptionalSize(c, r.m_dHollowB, "중공 B");
  OptionalSize(c, r.m_dHollowH, "중공 H");
  OptionalSize(c, r.m_dHollowR, "중공 R");
  OptionalSize(c, r.m_dHollowChamferH, "중공 모따기 높이");
  OptionalSize(c, r.m_dHollowChamferB, "중공 모따기 폭");
  if (!c.IsAccepted()) return;

  const OutlineSize o = GetOutlineSize(TRUE);
  const KindMismatch m = SizeAgainstKind(r.m_nTypeMember, o.B, o.H, o.R, o.Ch, o.Cb);
  if (m.pszField) {
    c.Require(FALSE, m.v, m.pszField, "mm", SheetFormat("부재 종류(%s)와 맞지 않음", KindName(r.m_nTypeMember)));
    return;
  }
  c.Require(!(o.R > 0 && o.Ch > 0 && o.Cb > 0), o.R, "R", "mm", "모서리 반지름과 모따기를 함께 둘 수 없음");
  const CRecordOutline outline(o.B, o.H, o.R, o.Ch, o.Cb);
  c.Require(outline.HasArea(), o.B, "B", "mm", "단면에 면적이 없음");

  const OutlineSize h = GetOutlineSize(FALSE);
  if (h.B == 0 && h.H == 0 && h.R == 0 && h.Ch == 0 && h.Cb == 0) return;
  const CRecordOutline hollow(h.B, h.H, h.R, h.Ch, h.Cb);
  if (IsWall()) {
    // A wall is the solid rectangle B × H; a void would only change its area.
    c.Require(!hollow.HasArea(), h.B, "중공 B", "mm", "벽체에는 중공을 둘 수 없음");
    return;
  }
  c.Require(!(h.R > 0 && h.Ch > 0 && h.Cb > 0), h.R, "중공 R", "mm", "모서리 반지름과 모따기를 함께 둘 수 없음");
  c.Require(hollow.HasArea(), h.B > 0 ? h.H : h.B, h.B > 0 ? "중공 H" : "중공 B", "mm", "중공에 면적이 없음");
  c.Require(outline.Clearance(hollow) > 0, h.B > 0 ? h.B : h.R, h.B > 0 ? "중공 B" : "중공 R", "mm",
            "중공이 단면 안에 들지 않음");
}

void CColumn::JudgeRingBars(BOOL bOuter) {
  for (long i = 0; i < 3 && m_recordCheck.IsAccepted(); ++i) JudgeRingLayer(bOuter, i);
  // The tension depth of a rectangular column is that of the beam rows,
  // whose second set (T2) is counted there too.
  const CConcBasic& r = *m_pConcBasic;
  if (!bOuter || r.m_nTypeMember != MEMBER_COLUMN_RECT) return;
  for (long i = 0; i < 3; ++i) {
    const CString* names = Names().wall[1][i];
    m_recordCheck.BarCount(r.m_dEaT2[i], kMaxBarsPerRow, names[WALL_COUNT]);
    m_recordCheck.KnownBar(r.m_dDiaT2[i], r.m_dEaT2[i], r.m_arrDiaArea, names[WALL_DIA]);
  }
}

// The bars of one ring layer as the record gives them, with the names of
// their fields.
struct CColumn::RingLayerBars {
  BOOL bOuter;
  long nLayer;
  double dia, d1, d2;    // bar diameter, covers of the B and the H edges (mm)
  double nB, nH, nArc;   // bars on a B edge, an H edge, a corner
  const CString* names;  // by RingField
};

void CColumn::JudgeRingLayer(BOOL bOuter, long nLayer) {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  RingLayerBars l;
  l.bOuter = bOuter;
  l.nLayer = nLayer;
  l.dia = bOuter ? r.m_dDiaT1[nLayer] : r.m_dDiaC1[nLayer];
  l.d1 = bOuter ? r.m_dDistT1[nLayer] : r.m_dDistC1[nLayer];
  l.d2 = bOuter ? r.m_dDistT2[nLayer] : r.m_dDistC2[nLayer];
  l.nB = bOuter ? r.m_dEaT1[nLayer] : r.m_dEaC1[nLayer];
  l.nH = bOuter ? r.m_dEaOuterSide[nLayer] : r.m_dEaInnerSide[nLayer];
  l.nArc = bOuter ? r.m_dEaOuterArc[nLayer] : r.m_dEaInnerArc[nLayer];
  l.names = Names().ring[bOuter ? 0 : 1][nLayer];

  Length(c, l.d1, l.names[RING_COVER]);
  Length(c, l.d2, l.names[RING_COVER2]);
  Length(c, l.dia, l.names[RING_DIA]);
  c.BarCount(l.nB, kMaxBarsPerRow, l.names[RING_NB]);
  c.BarCount(l.nH, kMaxBarsPerRow, l.names[RING_NH]);
  c.BarCount(l.nArc, kMaxBarsPerRow, l.names[RING_NARC]);
  if (!c.IsAccepted() || (l.nB == 0 && l.nH == 0 && l.nArc == 0)) return;
  if (!c.KnownBar(l.dia, 1, r.m_arrDiaArea, l.names[RING_DIA])) return;
  if (!JudgeRingPlaces(l) || !JudgeRingLine(l)) return;
  JudgeRingBarsInConcrete(l);
}

// Where the bars go: the straight edges exist with their lengths, the
// corners when they are rounded or chamfered, a circle all around; inner
// bars only around a void.
BOOL CColumn::JudgeRingPlaces(const RingLayerBars& l) {
  CRecordCheck& c = m_recordCheck;
  const CString& strB = l.names[RING_NB];
  const CString& strH = l.names[RING_NH];
  const CString& strArc = l.names[RING_NARC];
  const OutlineSize sz = GetOutlineSize(l.bOuter);
  const OutlineSize hs = GetOutlineSize(FALSE);
  const CRecordOutline hollow(hs.B, hs.H, hs.R, hs.Ch, hs.Cb);
  if (!l.bOuter &&
      !c.Require(!hollow.IsEmpty(), l.nB + l.nH + l.nArc, strB, NULL, "중공이 없어 내측 철근을 둘 곳이 없음"))
    return FALSE;
  const BOOL bChamfer = sz.R == 0 && sz.Ch > 0 && sz.Cb > 0;
  c.Require(l.nB == 0 || sz.B > 0, l.nB, strB, NULL, "이 단면에는 B변이 없음");
  c.Require(l.nH == 0 || sz.H > 0, l.nH, strH, NULL, "이 단면에는 H변이 없음");
  c.Require(l.nArc == 0 || sz.R > 0 || bChamfer, l.nArc, strArc, NULL, "이 단면에는 둥근 모서리나 모따기가 없음");
  return c.IsAccepted();
}

// The bar line keeps its shape: a cover that passes the centre of the
// outline turns it inside out. Neighbouring centres at least one diameter
// apart: straight edges with both end bars, corners without them, a circle
// all around.
BOOL CColumn::JudgeRingLine(const RingLayerBars& l) {
  CRecordCheck& c = m_recordCheck;
  const double dia = l.dia, nB = l.nB, nH = l.nH, nArc = l.nArc;
  CDPoint pts[8], cen[4];
  GetPointSectionRebar(l.nLayer, pts, cen, l.bOuter, FALSE);
  const BOOL bShape =
      pts[4].x <= pts[0].x + kTouch && pts[0].x <= kTouch && -kTouch <= pts[4].y && pts[4].y <= pts[0].y + kTouch;
  if (!c.Require(bShape, l.d1, l.names[RING_COVER], "mm", "철근선이 단면 중심을 넘음")) return FALSE;

  const OutlineSize sz = GetOutlineSize(l.bOuter);
  const BOOL bChamfer = sz.R == 0 && sz.Ch > 0 && sz.Cb > 0;
  const BOOL bCircle = sz.R > 0 && sz.B == 0 && sz.H == 0;
  auto chord = [](double radius, double angle) { return 2 * radius * std::sin(angle / 2); };
  if (sz.B > 0 && nB > 1)
    c.Require((pts[0] - pts[1]).GetLength() / (nB - 1) >= dia - kTouch, nB, l.names[RING_NB], NULL,
              "철근 중심 간격이 철근 지름보다 작음");
  if (sz.H > 0 && nH > 1)
    c.Require((pts[5] - pts[4]).GetLength() / (nH - 1) >= dia - kTouch, nH, l.names[RING_NH], NULL,
              "철근 중심 간격이 철근 지름보다 작음");
  if (nArc > 0) {
    double gap = dia;
    if (bChamfer) {
      gap = (pts[0] - pts[4]).GetLength() / (nArc + 1);
    } else if (bCircle) {
      if (nArc > 1) gap = chord(pts[6].x, 2 * kPi / nArc);
    } else {
      const double rc = pts[0].y - pts[4].y;
      gap = chord(rc, (sz.B > 0 && sz.H > 0 ? kPi / 2 : kPi) / (nArc + 1));
    }
    c.Require(gap >= dia - kTouch, nArc, l.names[RING_NARC], NULL, "철근 중심 간격이 철근 지름보다 작음");
  }
  return c.IsAccepted();
}

// Every bar wholly in the concrete: outside the void, inside the outline.
void CColumn::JudgeRingBarsInConcrete(const RingLayerBars& l) {
  const OutlineSize os = GetOutlineSize(TRUE), hs = GetOutlineSize(FALSE);
  const CRecordOutline outline(os.B, os.H, os.R, os.Ch, os.Cb);
  const CRecordOutline hollow(hs.B, hs.H, hs.R, hs.Ch, hs.Cb);
  CDPointArray bars;
  GetPointArrayRebarExt(bars, l.nLayer, l.bOuter, FALSE);
  for (int k = 0; k < bars.GetSize(); ++k) {
    const CDPoint p = bars.GetAt(k);
    const BOOL bIn =
        outline.Depth(p) >= l.dia / 2 - kTouch && (hollow.IsEmpty() || -hollow.Depth(p) >= l.dia / 2 - kTouch);
    if (!m_recordCheck.Require(bIn, l.d1, l.names[RING_COVER], "mm", "철근이 콘크리트 밖에 있음")) return;
  }
}

void CColumn::JudgeWallBars() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  // The sets in the order of kWallSet.
  struct WallSet {
    const double* dia;
    const double* dist;
    const double* ea;
  };
  const WallSet sets[4] = {{r.m_dDiaT1, r.m_dDistT1, r.m_dEaT1},
                           {r.m_dDiaT2, r.m_dDistT2, r.m_dEaT2},
                           {r.m_dDiaC1, r.m_dDistC1, r.m_dEaC1},
                           {r.m_dDiaC2, r.m_dDistC2, r.m_dEaC2}};
  const double B = m_dSectionB, H = m_dSectionH;
  for (int k = 0; k < 4; ++k) {
    const WallSet& s = sets[k];
    for (int i = 0; i < 3 && c.IsAccepted(); ++i) {
      const CString* names = Names().wall[k][i];
      const CString& strDia = names[WALL_DIA];
      const CString& strCover = names[WALL_COVER];
      const CString& strCount = names[WALL_COUNT];
      const double dia = s.dia[i], dist = s.dist[i], n = s.ea[i];
      Length(c, dist, strCover);
      Length(c, dia, strDia);
      // A count per width B (a wall strip of one metre holds 1000/150 bars
      // of a row at 150), so not necessarily whole.
      if (c.NotNegative(n, strCount)) c.InRange(n, 0, kMaxBarsPerRow, strCount);
      if (!c.IsAccepted() || n == 0) continue;
      if (!c.KnownBar(dia, n, r.m_arrDiaArea, strDia)) return;
      // Side by side across the width B, each wholly in the thickness.
      c.Require(n * dia <= B + kTouch, n, strCount, NULL, "폭 B에 배치할 수 있는 개수를 넘음");
      c.Require(dist >= dia / 2 - kTouch && dist <= H - dia / 2 + kTouch, dist, strCover, "mm",
                "철근이 콘크리트 밖에 있음");
    }
  }
  // The bar-layout getters lay a wall's rows out as rings too (the host's
  // drawings ask them), so the ring counts must stay bounded.
  const double* rings[4] = {r.m_dEaOuterSide, r.m_dEaOuterArc, r.m_dEaInnerSide, r.m_dEaInnerArc};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 3; ++i) c.BarCount(rings[k][i], kMaxBarsPerRow, Names().wallRing[k][i]);
  }
  if (r.m_dVu == 0) return;
  OptionalSize(c, r.m_dCtcStirrup, "전단철근 간격");
  Length(c, r.m_dDiaStirrup, "전단철근 지름");
  // Legs per width B as well (ties at 400 over one metre are 2.5 legs).
  if (c.NotNegative(r.m_dEaStirrup, "전단철근 개수")) c.InRange(r.m_dEaStirrup, 0, kMaxBarsPerRow, "전단철근 개수");
  if (c.IsAccepted()) c.KnownBar(r.m_dDiaStirrup, r.m_dEaStirrup, r.m_arrDiaArea, "전단철근 지름");
}

void CColumn::JudgeForces() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  c.Force(r.m_dVu, "Vu", "tonf");
  const BOOL bCase = m_nForceIndex >= 0 && m_nForceIndex < r.m_arrColumnForce.GetSize();
  if (bCase) {
    const CColumnForce* f = r.m_arrColumnForce.GetAt(static_cast<int>(m_nForceIndex));
    c.Force(f->m_dPu, "하중 조합 Pu", "tonf");
    for (int d = 0; d < 2; ++d) {
      c.Force(f->m_dM2ns[d], Names().forceCase[d][CASE_M2NS], "tonf.m");
      c.Force(f->m_dM2s[d], Names().forceCase[d][CASE_M2S], "tonf.m");
    }
  }
  // A load case replaces the record's own forces before they are used,
  // except the Pu that the limits of the rebar ratio read first: the
  // reduced minimum of rebar-ratio mode 1 and the plain-concrete wall test.
  const BOOL bWall = IsWall();
  if (!bCase || (m_nRhoMode == 1 && !bWall) || (bWall && r.m_dFy >= 4000)) c.Force(r.m_dPu, "Pu", "tonf");
  if (!bCase) {
    c.Force(r.m_dMux, "Mux", "tonf.m");
    c.Force(r.m_dMuy, "Muy", "tonf.m");
  }
  for (int i = 0; i < r.m_arrPointLoad.GetSize() && c.IsAccepted(); ++i) {
    const CDPoint* p = r.m_arrPointLoad.GetPtr(i);
    if (!IsForce(p->x)) c.Force(p->x, SheetFormat("하중점 %d Mu", i + 1), "tonf.m");
    if (!IsForce(p->y)) c.Force(p->y, SheetFormat("하중점 %d Pu", i + 1), "tonf");
  }
}

void CColumn::JudgeSlenderness() {
  CRecordCheck& c = m_recordCheck;
  const CConcBasic& r = *m_pConcBasic;
  // Slenderness magnifies the chosen load case only.
  if (r.m_bSlenderness == 0 || m_nForceIndex < 0 || m_nForceIndex >= r.m_arrColumnForce.GetSize()) return;
  c.InRange(r.m_dEc, 0, record_range::kModulusMax, "Ec", "kgf/cm²");
  OptionalRange(c, r.m_dLu, 1e-3, 1e4, "Lu", "m");
  OptionalRange(c, r.m_dLc, 1e-3, 1e4, "Lc", "m");
  OptionalRange(c, r.m_dKBraced, 1e-3, 100, "k (횡구속)", NULL);
  OptionalRange(c, r.m_dKSway, 1e-3, 100, "k (비횡구속)", NULL);
  // The restraints of the beams and the footing give k only when asked.
  if (r.m_bKByPsi == 1) {
    OptionalRange(c, r.m_dInertiaBeam, 1e-12, 1e6, "보의 단면2차모멘트", "m⁴");
    OptionalRange(c, r.m_dInertiaFooting, 1e-12, 1e6, "기초의 단면2차모멘트", "m⁴");
    OptionalRange(c, r.m_dColumnCount, 1, 1e4, "기둥 개수", NULL);
    OptionalRange(c, r.m_dSpanBeam, 1e-3, 1e4, "보 경간", "m");
  }
  const CColumnForce* f = r.m_arrColumnForce.GetAt(static_cast<int>(m_nForceIndex));
  for (int d = 0; d < 2; ++d) {
    const CString* names = Names().forceCase[d];
    c.Force(f->m_dM1ns[d], names[CASE_M1NS], "tonf.m");
    c.Force(f->m_dM1s[d], names[CASE_M1S], "tonf.m");
    c.InRange(f->m_dBetaDBraced[d], 0, 100, names[CASE_BETA_BRACED]);
    c.InRange(f->m_dBetaDSway[d], 0, 100, names[CASE_BETA_SWAY]);
    c.Force(f->m_dVuStorey[d], names[CASE_VU], "tonf");
    c.Force(f->m_dDeltaStorey[d], names[CASE_DELTA], "m");
    if (f->m_bUserMoment[d] != 0) c.Force(f->m_dMuUser[d], names[CASE_MU_USER], "tonf.m");
  }
}

void CColumn::RefuseRecord() {
  ResetResults();
  m_dEpsY = m_dEpsTLimit = 0;
  m_dSectionH = m_dSectionB = m_dSectionHollowH = m_dSectionHollowB = 0;
  m_dPmin = m_dPmax = m_dAeff = m_dFactorMaxPn = 0;
  m_dMinAv = m_dVs = m_dVc = m_dVn = m_dAvReq = m_dAvUse = m_dVsMax = m_dsMax = 0;
  for (int i = 0; i < 3; ++i) {
    m_arrRebarOuter[i].RemoveAll();
    m_arrRebarInner[i].RemoveAll();
  }
  m_arrPointPM.RemoveAll();
  m_arrCDistPM.RemoveAll();
  m_arrPointLoad.RemoveAll();
  m_bUnstable = FALSE;
  m_bCalculated = 0;
}
