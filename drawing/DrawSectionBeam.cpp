// CDrawSection: the rectangular beam section. Per bar layer L the record
// gives the tension distance tL = m_dDistT1[L] from the tension face and the
// compression distance cL = m_dDistC1[L] from the compression face; bar set
// 2 of a layer has no distance of its own here.
#include <algorithm>
#include <cmath>

#include "drawing/DrawSection.h"
#include "drawing/DrawValues.h"
#include "model/ConcBasic.h"
#include "platform/draw/Plandor.h"
#include "platform/draw/ProgramSettingMng.h"
#include "util/SheetFormat.h"

namespace {

// More bars in one row than any section carries: such a count is not drawn,
// it would fill the host's memory with circles.
const double kMaxBarsInRow = 10000.0;

// The record's layer distances (tension or compression), a value that is
// not finite as 0.
struct LayerDists {
  double v[3];
  explicit LayerDists(const double* p) {
    for (int L = 0; L < 3; ++L) v[L] = DrawValue(p[L]);
  }
  double operator[](int L) const { return v[L]; }
  // The distance of the innermost layer: the last one above 0, else layer 0.
  double Innermost() const {
    if (v[2] > 0) return v[2];
    if (v[1] > 0) return v[1];
    return v[0];
  }
};

// One row of n bars spread across the width B at height y; a count that is
// not finite or beyond any section's draws nothing, nor does one so close
// to 0 that the pitch B/n is not finite.
void DrawBarRow(CPlandor& d, double B, double n, double y) {
  if (!(n > 0) || !(n <= kMaxBarsInRow)) return;
  const double pitch = B / n;
  if (!std::isfinite(pitch)) return;
  for (int k = 0; k < n; ++k) d.Circle((k + 0.5) * pitch, y, kBarMarkRadius, 1, 0.0);
}

}  // namespace

void CDrawSection::DrawRectBeamSection(CPlandor* pDrawing, CConcBasic* pBasic) {
  CPlandor child(pDrawing);
  child.Rectangle(0, 0, DrawValue(pBasic->m_dB), DrawValue(pBasic->m_dH));
  *pDrawing << child;
}

void CDrawSection::DrawRectBeamRebar(CPlandor* pDrawing, CConcBasic* pBasic) {
  const CConcBasic& r = *pBasic;
  const double B = DrawValue(r.m_dB), H = DrawValue(r.m_dH);
  const LayerDists t(r.m_dDistT1), c(r.m_dDistC1);
  CPlandor child(pDrawing);
  for (int L = 0; L < 3; ++L) {
    if (t[L] != 0 && r.m_dDiaT1[L] != 0) DrawBarRow(child, B, r.m_dEaT1[L] + r.m_dEaT2[L], t[L]);
    if (c[L] != 0 && r.m_dDiaC1[L] != 0) DrawBarRow(child, B, r.m_dEaC1[L] + r.m_dEaC2[L], H - c[L]);
  }
  *pDrawing << child;
}

void CDrawSection::DimRectBeam(CPlandor* pDrawing, CConcBasic* pBasic) {
  const CConcBasic& r = *pBasic;
  const double B = DrawValue(r.m_dB), H = DrawValue(r.m_dH);
  if (B == 0 || H == 0) return;
  const LayerDists t(r.m_dDistT1), c(r.m_dDistC1);
  const double mid = H - std::max({t[0], t[1], t[2]}) - std::max({c[0], c[1], c[2]});
  auto label = [](double v) { return CProgramSettingMng::Comma(v); };

  CPlandor child(pDrawing);
  child.SetDirection("BOTTOM");
  child.DimMoveTo(0, 0, 0, "", 0, 1);
  child.DimLineTo(B, 0, SheetFormat("B = %.0f mm", B), 1);

  // From the tension face up: the layer distances, the middle, the
  // compression layers.
  child.SetDirection("LEFT");
  child.DimMoveTo(0, 0, 0, "", 0, 1);
  child.DimLineTo(t[0], 0, label(t[0]), 1);
  if (t[1] > 0) child.DimLineToExtend(t[1] - t[0], 0, "", label(t[1] - t[0]), 1, 0, 0);
  if (t[2] > 0) child.DimLineTo(t[2] - t[1], 0, label(t[2] - t[1]), 1);
  child.DimLineTo(mid, 0, label(mid), 1);
  if (c[2] > 0) child.DimLineTo(c[2] - c[1], 0, label(c[2] - c[1]), 1);
  if (c[1] > 0) child.DimLineToExtend(c[1] - c[0], 0, "", label(c[1] - c[0]), 1, 0, 0);
  if (c[0] > 0) child.DimLineTo(c[0], 0, label(c[0]), 1);

  child.DimMoveTo(0, 0, 1, "", 0, 1);
  child.DimLineTo(H, 1, SheetFormat("H = %.0f mm", H), 1);
  *pDrawing << child;
}

void CDrawSection::TextInfoRectBeam(CPlandor* pDrawing, CConcBasic* pBasic) {
  const CConcBasic& r = *pBasic;
  const double B = DrawValue(r.m_dB), H = DrawValue(r.m_dH);
  const LayerDists t(r.m_dDistT1), c(r.m_dDistC1);
  CPlandor child(pDrawing);
  // Over the innermost tension layer, under the innermost compression layer.
  child.TextOut(B / 2, t.Innermost() + 42.5, SheetFormat("As = %.3f cm²", pBasic->GetRebarAreaTension(-1)));
  if (pBasic->IsDoubleBeam()) {
    const double th = child.GetTextHeight(1);
    const double y = H - c.Innermost();
    child.TextOut(B / 2, y - th - 42.5, SheetFormat("Asf = %.3f cm²", pBasic->GetRebarAreaCompression(-1)));
  }
  *pDrawing << child;
}

void CDrawSection::TextInfoRebarDistRectBeam(CPlandor* pDrawing, CConcBasic* pBasic) {
  const double B = DrawValue(pBasic->m_dB);
  CPlandor child(pDrawing);
  child.SetTextAlignHorz(PLANDOR_ALIGN_LEFT);
  const double S = child.GetScaleDim();
  const double th = child.GetTextHeight(1);
  double d = DrawValue(pBasic->GetRebarDistTension());
  child.LineTo(-2 * S, d, B + 2 * S, d, -1);
  child.TextOut(B + 2 * S, d - th / 2, SheetFormat("dc=%.0fmm", d));
  if (pBasic->IsDoubleBeam()) {
    d = DrawValue(pBasic->GetRebarDistCompression());
    const double y = DrawValue(pBasic->m_dH) - d;
    child.LineTo(-2 * S, y, B + 2 * S, y, -1);
    child.TextOut(B + 2 * S, y - th / 2, SheetFormat("dc=%.0fmm", d));
  }
  *pDrawing << child;
}
