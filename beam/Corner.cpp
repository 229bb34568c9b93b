// CCorner: the record the corner check reads, its allowable stresses and
// the corner forces.
#include "beam/Corner.h"

#include <cmath>
#include <utility>

#include "beam/BarRecordCheckInternal.h"
#include "design/CodeRules.h"
#include "model/ConcBasic.h"
#include "util/Units.h"

namespace {

// Allowable tensile stress of the bars by yield strength (kgf/cm²); the
// highest threshold reached wins. Below the lowest the codes give none.
struct SteelStress {
  double fy;
  double fsa;
};
const SteelStress kSteelStress[] = {{3000, 1500}, {3500, 1750}, {4000, 1800}};

// A strip of this width carries the corner moment (cm).
const double kStripWidth = 100;

}  // namespace

CCorner::CCorner(CConcBasic* pConc) : m_pConcBasic(pConc) {
  ClearResults();
  if (!m_pConcBasic) {
    m_recordCheck.Fail("단면 자료가 없음");
    return;
  }
  if (!CheckRecord()) return;
  ReadRecord();
  CalcCornerForce();
}

CCorner::~CCorner() = default;

// The corner names its record fields the other way round from the beams:
// m_dH is the height a of the vertical member, m_dB the height b of the
// horizontal member, m_dChamferH the haunch leg Hb in the vertical
// direction and m_dChamferB the leg Ha in the horizontal direction. The
// corner check is the only reader of these meanings.
void CCorner::ReadRecord() {
  const CConcBasic& r = *m_pConcBasic;
  for (int i = 0; i < 3; ++i) {
    m_dDiaCorner[i] = r.m_dDiaC1[i];
    m_dEaCorner[i] = r.m_dEaC1[i];
    m_dDiaMain[2 * i] = r.m_dDiaT1[i];
    m_dEaMain[2 * i] = r.m_dEaT1[i];
    m_dDiaMain[2 * i + 1] = r.m_dDiaT2[i];
    m_dEaMain[2 * i + 1] = r.m_dEaT2[i];
  }
  m_dFck = r.m_dFck;
  m_dFy = r.m_dFy;
  m_cRebarMark = design::BarMark(m_dFy);

  m_in.a = MmToCm(r.m_dH);
  m_in.b = MmToCm(r.m_dB);
  m_in.Hb = MmToCm(r.m_dChamferH);
  m_in.Ha = MmToCm(r.m_dChamferB);
  m_in.Mo = r.m_dMomentService;
  m_in.bHalfMain = r.m_bCornerHalfMain;
  m_in.nTypeUnit = r.m_nTypeUnit;
  m_in.nDesignCode = r.m_nDesignCode;

  // Allowable concrete stresses, kgf/cm². The SI edition writes υca =
  // 0.08·√fck and fta = 0.13·√fck with fck in MPa.
  m_dFta = 0;
  if (IsSI()) {
    m_dVca = 0.8 * std::sqrt(0.1 * m_dFck);
    if (m_in.nDesignCode == DESIGN_CODE_REVISED) {
      const double fckMPa = ConvertUnitValue(m_dFck, "kgf/cm²", "MPa", 10.0);
      m_dFta = ConvertUnitValue(0.13 * std::sqrt(fckMPa), "MPa", "kgf/cm²", 10.0);
    }
  } else {
    m_dVca = 0.25 * std::sqrt(m_dFck);
  }
  for (const SteelStress& s : kSteelStress) {
    if (m_dFy >= s.fy) m_dFsa = s.fsa;
  }
}

void CCorner::ClearResults() {
  for (int i = 0; i < 10; ++i) m_dDiaCorner[i] = m_dEaCorner[i] = m_dDiaMain[i] = m_dEaMain[i] = 0;
  m_cRebarMark = 'D';
  m_dFy = m_dFck = m_dVca = m_dFsa = m_dFta = 0;
  m_dFtMax = m_dR = m_dAg = m_dAsCorner = m_dAsMain = 0;
  m_in = Input{0, 0, 0, 0, 0, FALSE, UNIT_KGF, DESIGN_CODE_BASE};
}

// Within these ranges every result is finite: R is at least the smaller
// member height (0.1 cm), fsa at least 1500 kgf/cm², and Mo and the bar
// areas are bounded.
BOOL CCorner::CheckRecord() {
  const CConcBasic& r = *m_pConcBasic;
  CRecordCheck& rc = m_recordCheck;
  rc.Reset();
  rc.CodeWord(r.m_nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  // The code picks the allowable concrete stress in SI only.
  if (r.m_nTypeUnit == UNIT_SI) rc.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
  rc.Fck(r.m_dFck, "콘크리트 설계강도 fck");
  if (rc.Fy(r.m_dFy, "철근 항복강도 fy")) {
    rc.Require(r.m_dFy >= kSteelStress[0].fy, r.m_dFy, "철근 항복강도 fy", "kgf/cm²",
               SheetFormat("허용인장응력 fsa는 fy ≥ %.0f kgf/cm²에서만 정해짐", kSteelStress[0].fy));
  }
  rc.SizeMm(r.m_dH, "연직부재의 높이 a");
  rc.SizeMm(r.m_dB, "수평부재의 높이 b");
  // A haunch leg is none (0) or a size, as the column's chamfer legs in the
  // same two fields.
  for (const auto& leg :
       {std::make_pair(r.m_dChamferH, "연직방향의 헌치 Hb"), std::make_pair(r.m_dChamferB, "수평방향의 헌치 Ha")}) {
    if (rc.LengthMm(leg.first, leg.second) && leg.first != 0) rc.SizeMm(leg.first, leg.second);
  }
  // Mo of either sign: it opens or closes the corner.
  rc.Force(r.m_dMomentService, "사용하중 모멘트 Mo", "tonf.m");
  for (int i = 0; i < 3; ++i)
    CheckBarSlotInRange(rc, r, r.m_dDiaC1[i], r.m_dEaC1[i], SheetFormat("우각부 철근 (%d단)", i + 1));
  if (r.m_bCornerHalfMain) {
    for (int i = 0; i < 3; ++i) {
      CheckBarSlotInRange(rc, r, r.m_dDiaT1[i], r.m_dEaT1[i], SheetFormat("주철근 (%d단 1열)", i + 1));
      CheckBarSlotInRange(rc, r, r.m_dDiaT2[i], r.m_dEaT2[i], SheetFormat("주철근 (%d단 2열)", i + 1));
    }
  }
  return rc.IsAccepted();
}

void CCorner::CalcCornerForce() {
  const double a = m_in.a, b = m_in.b, Ha = m_in.Ha, Hb = m_in.Hb, Mo = m_in.Mo;
  if (HasHaunch())
    m_dR = std::sqrt(2.0) * (Ha * Hb + Hb * a + Ha * b) / (Ha + Hb);
  else
    m_dR = std::sqrt(a * a + b * b);
  // Mo in kgf·cm is Mo·100000.
  m_dFtMax = Mo * 500000 / (kStripWidth * m_dR * m_dR);
  m_dAg = Mo * 200000 / (m_dR * m_dFsa);

  const CConcBasic& r = *m_pConcBasic;
  m_dAsCorner = 0;
  for (int i = 0; i < 3; ++i) m_dAsCorner += r.GetAreaRebar(m_dDiaCorner[i], m_dEaCorner[i]);
  m_dAsMain = 0;
  if (m_in.bHalfMain) {
    for (int i = 0; i < 10; ++i) m_dAsMain += r.GetAreaRebar(m_dDiaMain[i], m_dEaMain[i]);
  }
}

BOOL CCorner::IsSI() const { return m_in.nTypeUnit == UNIT_SI; }

BOOL CCorner::IsFtaRule() const { return IsSI() && m_in.nDesignCode == DESIGN_CODE_REVISED; }

double CCorner::GetAllowableStress() const { return IsFtaRule() ? m_dFta : m_dVca; }

BOOL CCorner::IsNeedReinforcement() const { return m_dFtMax > GetAllowableStress(); }

double CCorner::GetAsUse() const { return m_in.bHalfMain ? m_dAsCorner + m_dAsMain / 2 : m_dAsCorner; }

BOOL CCorner::IsOkReinforcement() const { return m_recordCheck.IsAccepted() && GetAsUse() >= m_dAg; }

CCorner::Labels CCorner::GetLabels() const {
  const long u = m_in.nTypeUnit;
  return Labels{GetUnitNameSI("tonf", u, 0), GetUnitNameSI("tonf.m", u, 0), GetUnitNameSI("cm", u, 0),
                GetUnitNameSI("cm²", u, 0), GetUnitNameSI("kgf/cm²", u, 0)};
}
