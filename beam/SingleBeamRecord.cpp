// CSingleBeam: the judgement of the record, for the whole older beam
// family. Each check judges the values it reads, within the ranges every
// check shares (model/RecordCheck.h) in the older record's stored units:
// lengths cm, bar diameters and spacings mm, the span m, stresses kgf/cm²,
// forces tonf and moments tonf·m. A value the check does not read is not
// judged: the singly reinforced check reads neither the compression bars
// nor the span, only a deep section its horizontal web bars, only the
// crack check the modulus of the concrete and the service moment, and the
// strength reduction factor for compression only the revised code's rule
// of φ by strain, below the tension-controlled limit.
#include <cmath>

#include "beam/BarRecordCheckInternal.h"
#include "beam/BeamFormulasInternal.h"
#include "beam/SingleBeam.h"
#include "design/CodeRules.h"
#include "model/BarAreaTable.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/ConcreteValues.h"
#include "util/SheetFormat.h"

namespace {

// The names a reason gives the values.
const char kUnitWord[] = "단위계";
const char kFck[] = "콘크리트 설계강도 fck";
const char kFy[] = "철근 항복강도 fy";
const char kEs[] = "철근 탄성계수 Es";
const char kEc[] = "콘크리트 탄성계수 Ec";
const char kPiF[] = "강도감소계수 Φf";
const char kPiV[] = "강도감소계수 Φv";
const char kPiC[] = "강도감소계수 Φc";
const char kWidth[] = "보의 폭 B";
const char kHeight[] = "보의 높이 H";
const char kHaunch[] = "헌치 높이";
const char kSpan[] = "지간 길이 Ln";
const char kMu[] = "계수 모멘트 Mu";
const char kVu[] = "계수 전단력 Vu";
const char kMs[] = "사용 모멘트 Ms";
const char kCoefW[] = "균열폭 계수";
const char kTension[] = "인장철근";
const char kCompression[] = "압축철근";
const char kStirrups[] = "전단철근";
const char kWebBars[] = "수평 전단철근";
const double kMaxCoefW = 100;  // the Gergely–Lutz form takes 1.08

// "인장철근 (2단 1열)": the bars of slot i, layer i/2, set i%2.
CString SlotName(const char* pszSide, int i) { return SheetFormat("%s (%d단 %d열)", pszSide, i / 2 + 1, i % 2 + 1); }

// A bar set (diameter mm, count) that passes every rule of
// CheckBarSlotInRange, tested without formatting a name: where bars are
// counted the area of one is above 0 and at most 1000 cm², where none are
// the area looked up is finite all the same (0 × ∞ is no number).
BOOL IsSoundBarSet(const CConcData& r, double dia, double ea) {
  if (!(dia >= 0 && dia <= record_range::kMaxSizeMm && ea >= 0 && ea <= record_range::kMaxCount)) return FALSE;
  if (ea == 0 && r.m_arrDiaArea.GetSize() == 0) return TRUE;  // the standard areas are finite
  const double a = LookupBarArea(r.m_arrDiaArea, dia);
  return ea == 0 ? std::isfinite(a) : a > 0 && a <= record_range::kMaxBarAreaCm2;
}

// Shear bars that pass every rule of JudgeShearBars.
BOOL IsSoundShearBars(const CConcData& r, double dia, double ea, double ctc) {
  const double dMinCtc = ea > 0 ? record_range::kMinSizeMm : 0;
  return IsSoundBarSet(r, dia, ea) && ctc >= dMinCtc && ctc <= record_range::kMaxSizeMm;
}

// The area of a user table's entry, when the record has one, as a value
// the calculation read.
void AddUserArea(std::vector<RecordInput>& inputs, const CConcData& r, double dia) {
  if (r.m_arrDiaArea.GetSize() == 0) return;
  inputs.push_back({LookupBarArea(r.m_arrDiaArea, dia),
                    SheetFormat("사용자 철근표 지름 %s mm의 단면적", FormatRecordValue(dia).GetString()), "cm²"});
}

}  // namespace

// The order in which the fields are named: the unit word, the materials,
// the section, the demands, the span, the bars, the shear bars, and φc,
// whose need the others decide.
void CSingleBeam::JudgeRecord(long nTypeUnit) {
  CRecordCheck& rc = m_RecordCheck;
  if (!m_pData || !m_pFactor) {
    rc.Fail("단면 자료 또는 재료 자료가 없음");
    return;
  }
  const CConcData& r = *m_pData;
  rc.CodeWord(nTypeUnit, UNIT_KGF, UNIT_SI, kUnitWord);
  rc.Fck(m_dFck, kFck);
  rc.Fy(m_dFy, kFy);
  rc.Modulus(m_dEs, kEs);
  rc.Phi(m_dPiF, kPiF);
  rc.Phi(m_dPiV, kPiV);
  rc.SizeCm(r.m_dB, kWidth);
  rc.SizeCm(r.m_dH, kHeight);
  rc.LengthCm(r.m_dHaunch, kHaunch);
  if (rc.NotNegative(r.m_dMu, kMu, "tonf.m")) rc.Force(r.m_dMu, kMu, "tonf.m");
  if (rc.NotNegative(r.m_dVu, kVu, "tonf")) rc.Force(r.m_dVu, kVu, "tonf");
  if (m_nReads & kReadsSpan) JudgeSpan(rc);
  if (!rc.IsAccepted()) return;
  const double dMaxDist = JudgeBarSlots(r.m_dDiaT, r.m_dDistT, r.m_dEaT, kTension);
  if (m_nReads & kReadsCompression) JudgeBarSlots(r.m_dDiaC, r.m_dDistC, r.m_dEaC, kCompression);
  if (!rc.IsAccepted()) return;
  const double As = r.GetUsedAreaTension();
  if (!rc.Positive(As, "인장철근 단면적", "cm²")) return;
  // Every bar lies inside the height, and so does their centroid, but for
  // the last digits of its sum, which only bars within 10⁻⁹·H of the face
  // can reach.
  if (dMaxDist > r.m_dH * (1 - 1e-9)) {
    const double dT = r.GetDistTension();
    rc.Require(dT < r.m_dH, dT, "인장철근 도심", "cm", "철근이 단면 밖에 있음");
  }
  JudgeShearBars(r.m_dDiaStirrup, r.m_dEaStirrup, r.m_dCtcStirrup, kStirrups);
  // Web bars that pass need not ask whether the section is deep.
  if ((m_nReads & kReadsSpan) && rc.IsAccepted() && !IsSoundShearBars(r, r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH) &&
      r.IsDeepBeam())
    JudgeShearBars(r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH, kWebBars);
  if (rc.IsAccepted() && r.m_nDesignCode != DESIGN_CODE_BASE &&
      !(GetNetTensileStrain(As, GetValueK1(m_dFck)) >= design::GetEpsTLimit(m_dFy)))
    rc.Phi(m_pFactor->m_dPiC, kPiC);
}

BOOL CSingleBeam::JudgeSpan(CRecordCheck& rc) const { return rc.LengthM(m_pData->m_dLength, kSpan); }

// The ten slots of one side. A slot with bars has them at a distance from
// its face inside the height; an empty slot's distance weighs nothing in
// the centroid, but enters its sums all the same, so it must be finite.
// The names are formatted only for a slot that fails. Returns the largest
// distance of the slots with bars (cm).
double CSingleBeam::JudgeBarSlots(const double* dia, const double* dist, const double* ea, const char* pszSide) {
  CRecordCheck& rc = m_RecordCheck;
  const CConcData& r = *m_pData;
  double dMax = 0;
  for (int i = 0; i < 10 && rc.IsAccepted(); ++i) {
    if (ea[i] > 0 && dist[i] > dMax) dMax = dist[i];
    if (IsSoundBarSet(r, dia[i], ea[i]) && (ea[i] > 0 ? dist[i] > 0 && dist[i] < r.m_dH : std::isfinite(dist[i])))
      continue;
    const CString strBars = SlotName(pszSide, i);
    if (!CheckBarSlotInRange(rc, r, dia[i], ea[i], strBars)) return dMax;
    const CString strField = strBars + " 위치";
    if (ea[i] == 0) {
      rc.Finite(dist[i], strField, "cm");
    } else if (rc.Positive(dist[i], strField, "cm")) {
      rc.Require(dist[i] < r.m_dH, dist[i], strField, "cm", "철근이 단면 밖에 있음");
    }
  }
  return dMax;
}

// Stirrups or horizontal web bars: a bar set, and its spacing (mm), which
// every formula of the minimum areas and the spacing limits reads: 1 to
// 10⁵ mm where there are bars (it divides their strength), 0 to 10⁵ mm
// where there are none.
void CSingleBeam::JudgeShearBars(double dia, double ea, double ctc, const char* pszBars) {
  CRecordCheck& rc = m_RecordCheck;
  const CConcData& r = *m_pData;
  if (IsSoundShearBars(r, dia, ea, ctc)) return;
  if (!CheckBarSlotInRange(rc, r, dia, ea, pszBars)) return;
  const CString strField = CString(pszBars) + " 간격";
  if (ea > 0)
    rc.SizeMm(ctc, strField);
  else
    rc.LengthMm(ctc, strField);
}

// The crack check reads, besides what the calculation read, the modulus of
// the concrete, the service moment and, under the width rule, the host's
// coefficient of the crack width (0 or below would pass any section).
void CSingleBeam::JudgeCrack(double dCoefW, BOOL bWidthRule) {
  CRecordCheck& rc = m_CrackCheck;
  rc.Reset();
  if (!IsAccepted()) {
    rc = m_RecordCheck;
    return;
  }
  const CConcData& r = *m_pData;
  rc.Modulus(m_dEc, kEc);
  if (rc.NotNegative(r.m_dMomentService, kMs, "tonf.m")) rc.Force(r.m_dMomentService, kMs, "tonf.m");
  if (bWidthRule && rc.Positive(dCoefW, kCoefW)) rc.InRange(dCoefW, 0, kMaxCoefW, kCoefW);
}

double CSingleBeam::GetNetTensileStrain(double As, double k1) const {
  const double a = beam_formulas::GetWhitneyDepth(As, m_dFy, m_dFck, m_pData->m_dB);
  const double c = a / k1;
  return design::kEpsCu * (GetDepthOutermost() - c) / c;
}

void CSingleBeam::ListBarInputs(std::vector<RecordInput>& inputs, const double* dia, const double* dist,
                                const double* ea, const char* pszSide) const {
  for (int i = 0; i < 10; ++i) {
    if (ea[i] == 0) continue;
    const CString strBars = SlotName(pszSide, i);
    inputs.push_back({dia[i], strBars + " 지름", "mm"});
    inputs.push_back({ea[i], strBars + " 개수", NULL});
    inputs.push_back({dist[i], strBars + " 위치", "cm"});
    AddUserArea(inputs, *m_pData, dia[i]);
  }
}

void CSingleBeam::ListInputs(std::vector<RecordInput>& inputs, BOOL bCrack, double dCoefW) const {
  const CConcData& r = *m_pData;
  inputs = {{m_dFck, kFck, "kgf/cm²"}, {m_dFy, kFy, "kgf/cm²"}, {m_dEs, kEs, "kgf/cm²"}, {m_dPiF, kPiF, NULL},
            {m_dPiV, kPiV, NULL},      {r.m_dB, kWidth, "cm"},  {r.m_dH, kHeight, "cm"}, {r.m_dHaunch, kHaunch, "cm"}};
  if (r.m_nDesignCode != DESIGN_CODE_BASE) inputs.push_back({m_pFactor->m_dPiC, kPiC, NULL});
  if (bCrack) {
    inputs.push_back({m_dEc, kEc, "kgf/cm²"});
    inputs.push_back({r.m_dMomentService, kMs, "tonf.m"});
    inputs.push_back({dCoefW, kCoefW, NULL});
  } else {
    inputs.push_back({r.m_dMu, kMu, "tonf.m"});
    inputs.push_back({r.m_dVu, kVu, "tonf"});
    if (m_nReads & kReadsSpan) inputs.push_back({r.m_dLength, kSpan, "m"});
  }
  ListBarInputs(inputs, r.m_dDiaT, r.m_dDistT, r.m_dEaT, kTension);
  if (bCrack) return;
  if (m_nReads & kReadsCompression) ListBarInputs(inputs, r.m_dDiaC, r.m_dDistC, r.m_dEaC, kCompression);
  const struct {
    double dia, ea, ctc;
    const char* name;
    BOOL bRead;
  } shearBars[] = {{r.m_dDiaStirrup, r.m_dEaStirrup, r.m_dCtcStirrup, kStirrups, TRUE},
                   {r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH, kWebBars, (m_nReads & kReadsSpan) && r.IsDeepBeam()}};
  for (const auto& sb : shearBars) {
    if (!sb.bRead || sb.ea == 0) continue;
    inputs.push_back({sb.dia, CString(sb.name) + " 지름", "mm"});
    inputs.push_back({sb.ea, CString(sb.name) + " 개수", NULL});
    inputs.push_back({sb.ctc, CString(sb.name) + " 간격", "mm"});
    AddUserArea(inputs, r, sb.dia);
  }
}
