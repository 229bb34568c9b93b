/*
 * Tests record values against limits, keeping a printable reason for the first refusal, and
 * measures how deep points or a second outline lie inside a section outline. Failed checks end in
 * Fail, which fixes the first reason; later checks still return their own result but cannot
 * replace it until Reset is called. An outline is reduced to a convex hull centred on the origin
 * plus a radius around it. The constructor builds the hull, and Depth and Clearance both measure
 * from it.
 */
#include "model/RecordCheck.h"

#include <cfloat>
#include <cmath>

#include "model/BarAreaTable.h"
#include "util/SheetFormat.h"

void CRecordCheck::Reset() {
  m_bAccepted = TRUE;
  m_strReason.Empty();
}

CString CRecordCheck::GetSheetLine() const {
  if (m_bAccepted) return CString();
  return SheetFormat("※ 계산할 수 없는 입력 : %s  ∴ N.G", (const char*)m_strReason);
}

// Returns FALSE in each case, so a check can record its reason and return in one statement.
BOOL CRecordCheck::Fail(const CString& strReason) {
  if (m_bAccepted) {
    m_bAccepted = FALSE;
    m_strReason = strReason;
  }
  return FALSE;
}

CString FormatRecordValue(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "+∞" : "-∞";
  const double a = std::fabs(v);
  // Very large or small values switch to exponent form: 2500000 prints as 2.5e+06, while 1000000
  // still prints as 1000000.000. Zero is excluded so that it prints as 0.000.
  if (a > 1e6 || (a != 0 && a < 1e-6)) return SheetFormat("%.1e", v);
  return SheetFormat("%.3f", v);
}

BOOL CRecordCheck::FailValue(double v, const char* pszField, const char* pszUnit, const char* pszWhy) {
  // Once a reason is held the new text would be discarded, so formatting is skipped.
  if (!m_bAccepted) return FALSE;
  CString value = FormatRecordValue(v);
  if (pszUnit && *pszUnit) value += CString(" ") + pszUnit;
  return Fail(SheetFormat("%s = %s : %s", pszField, (const char*)value, pszWhy));
}

// The value checks below call this first, because NaN fails every ordered comparison and would
// otherwise be reported as a range error.
BOOL CRecordCheck::Finite(double v, const char* pszField, const char* pszUnit) {
  if (std::isfinite(v)) return TRUE;
  return FailValue(v, pszField, pszUnit, "유한한 값이 아님");
}

BOOL CRecordCheck::Positive(double v, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  if (v > 0) return TRUE;
  return FailValue(v, pszField, pszUnit, "0보다 커야 함");
}

BOOL CRecordCheck::NotNegative(double v, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  if (v >= 0) return TRUE;
  return FailValue(v, pszField, pszUnit, "음수일 수 없음");
}

BOOL CRecordCheck::InOpenClosed(double v, double lo, double hi, const char* pszField) {
  if (!Finite(v, pszField)) return FALSE;
  // The lower bound is excluded and the upper included: for 0 to 1, a value of 0 fails and 1
  // passes.
  if (v > lo && v <= hi) return TRUE;
  return FailValue(v, pszField, NULL, "허용 범위 밖");
}

BOOL CRecordCheck::CodeWord(long v, long lo, long hi, const char* pszField) {
  if (v >= lo && v <= hi) return TRUE;
  if (!m_bAccepted) return FALSE;
  return Fail(SheetFormat("%s = %ld : 알 수 없는 값", pszField, v));
}

BOOL CRecordCheck::BarCount(double n, double nMax, const char* pszField) {
  if (!Finite(n, pszField)) return FALSE;
  if (n < 0) return FailValue(n, pszField, NULL, "음수일 수 없음");
  // Counts arrive as doubles, so 2.5 is possible and is refused here; nMax itself is accepted.
  if (n != std::floor(n)) return FailValue(n, pszField, NULL, "정수가 아님");
  if (n > nMax) return FailValue(n, pszField, NULL, "배치할 수 있는 개수를 넘음");
  return TRUE;
}

BOOL CRecordCheck::InRange(double v, double lo, double hi, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  if (lo <= v && v <= hi) return TRUE;
  if (!m_bAccepted) return FALSE;
  return FailValue(v, pszField, pszUnit, SheetFormat("계산할 수 있는 범위(%g ~ %g) 밖", lo, hi));
}

BOOL CRecordCheck::Magnitude(double v, double dMax, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  // The limit applies to both signs: with dMax = 100, -100 passes and -101 fails.
  if (std::fabs(v) <= dMax) return TRUE;
  if (!m_bAccepted) return FALSE;
  return FailValue(v, pszField, pszUnit, SheetFormat("크기가 %g를 넘음", dMax));
}

BOOL CRecordCheck::KnownBar(double dDia, double dCount, const CDPointArray& arrDiaArea, const char* pszField) {
  if (!Finite(dDia, pszField, "mm")) return FALSE;
  // With no bars the diameter need not be in the table, though it must still be finite.
  if (dCount == 0) return TRUE;
  // A user table may hold any area; one above 1000 cm² (a bar of 36 cm) is
  // no bar.
  const double a = LookupBarArea(arrDiaArea, dDia);
  if (std::isfinite(a) && a > 0 && a <= record_range::kMaxBarAreaCm2) return TRUE;
  // A non-zero area out of range with a user table present is blamed on the table entry; otherwise
  // the diameter is reported as unknown.
  if (arrDiaArea.GetSize() > 0 && a != 0 && m_bAccepted) {
    return Fail(SheetFormat("사용자 철근표 지름 %s mm의 단면적 = %s cm² : 허용 범위(0 초과 %g 이하) 밖",
                            (const char*)FormatRecordValue(dDia), (const char*)FormatRecordValue(a),
                            record_range::kMaxBarAreaCm2));
  }
  return FailValue(dDia, pszField, "mm", "철근표에 없는 지름");
}

BOOL CRecordCheck::Fck(double v, const char* pszField) {
  return InRange(v, record_range::kFckMin, record_range::kFckMax, pszField, "kgf/cm²");
}
BOOL CRecordCheck::Fy(double v, const char* pszField) {
  return InRange(v, record_range::kFyMin, record_range::kFyMax, pszField, "kgf/cm²");
}
BOOL CRecordCheck::Modulus(double v, const char* pszField) {
  return InRange(v, record_range::kModulusMin, record_range::kModulusMax, pszField, "kgf/cm²");
}
BOOL CRecordCheck::Phi(double v, const char* pszField) {
  return InOpenClosed(v, 0, 1, pszField) && InRange(v, record_range::kMinPhi, 1, pszField);
}
BOOL CRecordCheck::SizeMm(double v, const char* pszField) {
  // Positive runs first, so zero or a negative size is reported as such and not as out of range.
  // The length and count helpers use NotNegative in the same way.
  return Positive(v, pszField, "mm") && InRange(v, record_range::kMinSizeMm, record_range::kMaxSizeMm, pszField, "mm");
}
BOOL CRecordCheck::LengthMm(double v, const char* pszField) {
  return NotNegative(v, pszField, "mm") && InRange(v, 0, record_range::kMaxSizeMm, pszField, "mm");
}
BOOL CRecordCheck::SizeCm(double v, const char* pszField) {
  return Positive(v, pszField, "cm") && InRange(v, record_range::kMinSizeCm, record_range::kMaxSizeCm, pszField, "cm");
}
BOOL CRecordCheck::LengthCm(double v, const char* pszField) {
  return NotNegative(v, pszField, "cm") && InRange(v, 0, record_range::kMaxSizeCm, pszField, "cm");
}
BOOL CRecordCheck::Count(double n, const char* pszField) {
  return NotNegative(n, pszField) && InRange(n, 0, record_range::kMaxCount, pszField);
}
BOOL CRecordCheck::Force(double v, const char* pszField, const char* pszUnit) {
  return Magnitude(v, record_range::kMaxForce, pszField, pszUnit);
}

BOOL CRecordCheck::LengthM(double v, const char* pszField) {
  return NotNegative(v, pszField, "m") && InRange(v, 0, record_range::kMaxLengthM, pszField, "m");
}

// Names the input most likely to have spoiled a result: the one whose magnitude is farthest from 1
// in powers of ten. Of 4000 (3.6 orders) and 1e-9 (9 orders) it picks 1e-9. On a tie the earlier
// input is kept.
BOOL CRecordCheck::FailNotFinite(const std::vector<RecordInput>& inputs) {

  const RecordInput* pCause = NULL;
  // Below any possible order, so that an input of exactly 1, with order 0, can still be chosen.
  double dFarthest = -1;
  for (const RecordInput& in : inputs) {
    // Zero has no finite logarithm, and a non-finite input cannot be ranked.
    if (in.v == 0 || !std::isfinite(in.v)) continue;
    const double dOrder = std::fabs(std::log10(std::fabs(in.v)));
    if (dOrder > dFarthest) {
      dFarthest = dOrder;
      pCause = &in;
    }
  }
  if (!pCause) return Fail("계산 결과가 유한하지 않음");
  return FailValue(pCause->v, pCause->strField, pCause->pszUnit, "계산 결과가 유한하지 않게 되는 값");
}

BOOL CRecordCheck::Require(BOOL bHolds, double v, const char* pszField, const char* pszUnit, const char* pszWhy) {
  if (bHolds) return TRUE;
  return FailValue(v, pszField, pszUnit, pszWhy);
}

CRecordOutline::CRecordOutline() : m_nCorner(0), m_dRadius(0), m_nVertex(0) {}

CRecordOutline::CRecordOutline(double B, double H, double R, double Ch, double Cb)
    : m_nCorner(1), m_dRadius(0), m_nVertex(0) {
  // Without B and H the outline is a circle of radius R, or empty when R is not positive.
  if (B == 0 && H == 0) {
    m_nCorner = R > 0 ? 1 : 0;
    m_dRadius = R;
  } else if (R > 0) {
    // B and H are the straight parts between the arcs, so the hull joins the arc centres. B = 400
    // with R = 100 gives an overall width of 600.
    m_corner[0] = CDPoint(B / 2, H / 2);
    m_dRadius = R;
  } else if (Ch > 0 && Cb > 0) {
    m_nCorner = 2;
    // The chamfer legs are added outside B and H: B = 400 and Cb = 100 put the side corner at x =
    // 300.
    m_corner[0] = CDPoint(B / 2, H / 2 + Ch);
    m_corner[1] = CDPoint(B / 2 + Cb, H / 2);
  } else {
    m_corner[0] = CDPoint(B / 2, H / 2);
  }
  // Must follow the corner assignments, since the hull is built from them.
  SetHull();
}

BOOL CRecordOutline::HasArea() const {
  if (m_nCorner == 0) return FALSE;
  if (m_dRadius > 0) return TRUE;
  if (m_nCorner == 2) return TRUE;  // both legs > 0
  return m_corner[0].x > 0 && m_corner[0].y > 0;
}

namespace {

double SegmentDistance(const CDPoint& p, const CDPoint& a, const CDPoint& b) {
  const CDPoint ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  double t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  // Clamping t keeps the nearest point on the segment rather than on its extended line; a segment
  // of no length uses a.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return (p - (a + ab * t)).GetLength();
}

}  // namespace

void CRecordOutline::SetHull() {
  CDPoint all[8];
  int n = 0;
  if (m_nCorner == 1) {
    const CDPoint c = m_corner[0];
    const CDPoint q[4] = {CDPoint(c.x, c.y), CDPoint(-c.x, c.y), CDPoint(-c.x, -c.y), CDPoint(c.x, -c.y)};
    for (const CDPoint& p : q) all[n++] = p;
  } else if (m_nCorner == 2) {
    const CDPoint t = m_corner[0], s = m_corner[1];  // on the top edge, on the side edge
    // Both vertex lists run counterclockwise, which the outward normals below depend on.
    const CDPoint q[8] = {CDPoint(s.x, s.y),   CDPoint(t.x, t.y),   CDPoint(-t.x, t.y), CDPoint(-s.x, s.y),
                          CDPoint(-s.x, -s.y), CDPoint(-t.x, -t.y), CDPoint(t.x, -t.y), CDPoint(s.x, -s.y)};
    for (const CDPoint& p : q) all[n++] = p;
  }
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const CDPoint& p = all[i];
    // Mirrored corners coincide when a half size is 0. Dropping repeats reduces such shapes to a
    // segment or a single point, which HullDistance treats separately.
    if (m > 0 && p.x == m_vertex[m - 1].x && p.y == m_vertex[m - 1].y) continue;
    m_vertex[m++] = p;
  }
  while (m > 1 && m_vertex[m - 1].x == m_vertex[0].x && m_vertex[m - 1].y == m_vertex[0].y) --m;
  m_nVertex = m;
  for (int i = 0; i < m; ++i) {
    const CDPoint e = m_vertex[(i + 1) % m] - m_vertex[i];
    // Turning a counterclockwise edge clockwise by a right angle gives the outward normal; a top
    // edge running left yields one pointing up.
    m_normal[i] = CDPoint(e.y, -e.x) / e.GetLength();
  }
}

double CRecordOutline::HullDistance(const CDPoint& p) const {
  const CDPoint* v = m_vertex;
  const int n = m_nVertex;
  if (n == 1) return (p - v[0]).GetLength();
  if (n == 2) return SegmentDistance(p, v[0], v[1]);
  // Inside, the nearest edge line is the nearest edge; outside, the nearest
  // point lies on some edge.
  double dMaxPlane = -DBL_MAX;
  for (int i = 0; i < n; ++i) {
    const double plane = (p.x - v[i].x) * m_normal[i].x + (p.y - v[i].y) * m_normal[i].y;
    if (plane > dMaxPlane) dMaxPlane = plane;
  }
  // Inside a polygon the result is negative: for a square of half size 100, the point (90, 0)
  // gives -10. The point and segment cases above give no negative values.
  if (dMaxPlane <= 0) return dMaxPlane;
  double dMinEdge = DBL_MAX;
  for (int i = 0; i < n; ++i) {
    const double d = SegmentDistance(p, v[i], v[(i + 1) % n]);
    if (d < dMinEdge) dMinEdge = d;
  }
  return dMinEdge;
}

double CRecordOutline::Depth(const CDPoint& p) const {
  if (m_nCorner == 0) return -DBL_MAX;
  // Positive inside the outline, 0 on it and negative outside.
  return m_dRadius - HullDistance(p);
}

double CRecordOutline::Clearance(const CRecordOutline& inner) const {
  if (m_nCorner == 0 || inner.m_nCorner == 0) return -DBL_MAX;
  double dMin = DBL_MAX;
  // The outer hull is convex, so the least depth over the inner hull occurs at one of its
  // vertices, and the other points need no test.
  for (int i = 0; i < inner.m_nVertex; ++i) {
    // The inner radius reaches beyond its hull and uses up depth: a vertex 100 deep with a radius
    // of 30 leaves 70. A negative result means the inner outline protrudes.
    const double d = Depth(inner.m_vertex[i]) - inner.m_dRadius;
    if (d < dMin) dMin = d;
  }
  return dMin;
}
