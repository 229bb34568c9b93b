// CRectBeam: the judgement of the record before the check calculates, and
// the input named when a result still comes out not finite.
//
// A beam record is accepted when the check can compute every value it
// reads, each within the ranges every check shares (model/RecordCheck.h,
// stored units):
//  - member kind a beam (0 to 2) or a corbel (7, whose section the
//    deep-beam worksheet takes); unit word and design code 0 or 1;
//  - fck 1 to 10⁴, fy 1 to 10⁵, Es 1 to 10⁸ kgf/cm²; φf and φv, and φc
//    under the revised code (the base code never reads it), in (0, 1] and
//    not below 0.01;
//  - B and H 1 mm to 100 m, haunch and clear span 0 to 100 m;
//  - Mu and Vu 0 to 10⁹ tonf·m and tonf: the section is checked for one
//    sense of each, and a moment or shear of the other sense would be
//    compared with a strength built for the first;
//  - tension bars: diameters 0 to 100 m, counts 0 to 1000 (averages over
//    the width such as b/ctc need not be whole), distances 0 to 100 m; a set
//    with bars of a diameter of at least 1 mm that the record's bar table
//    knows, its centre at least half a diameter inside the faces of the
//    height H + haunch/3, the bars of one layer side by side within B; a
//    tension area above 0 whose centroid lies inside H (shear takes its
//    depth without the haunch);
//  - compression bars: diameters and counts in their ranges (they enter
//    the compression ratio of every beam); of a doubly reinforced section
//    also the rules of the tension bars;
//  - stirrups: diameter, legs and spacing in their ranges, a known
//    diameter and a spacing of at least 1 mm where there are stirrups; the
//    horizontal web bars of a deep beam alike;
//  - with the crack flag set, Ms 0 to 10⁹ tonf·m; with the crack check
//    running (Ms > 0), Ec 1 to 10⁸ kgf/cm², and the crack environment 0 to
//    8 under the width rule or the spread width of the bars 0 to 100 m
//    under the spacing rule;
//  - a user bar table, for every diameter a slot that is read names: a
//    finite area (no bars of an endless area are no number either), and for
//    bars that are placed an area above 0 and at most 1000 cm².
// Each value is judged as the host gave it and named in its own field; the
// bars are judged again where the check places them once it has compacted
// the tension layers. Fields the check does not read are not judged. An
// older record pair is judged before its conversion where the conversion
// scales a value (lengths cm, span m) or would drop bars (the slots beyond
// the third layer), each in its own unit, and after it like any record.
#include <cmath>
#include <vector>

#include "beam/RectBeam.h"
#include "beam/RectBeamInternal.h"
#include "model/BarAreaTable.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "util/SheetFormat.h"

using namespace rectbeam_detail;

namespace {

enum Face { FACE_TENSION, FACE_COMPRESSION };
enum BarField { BAR_DIA, BAR_DIST, BAR_COUNT, BAR_FIELDS };
const int kOlderLayers = 5;  // the older record's ten slots

// The Korean names of the bar fields, built once: judging an accepted
// record formats no text.
struct FieldNames {
  CString bar[2][kOlderLayers][2][BAR_FIELDS];  // face, layer, bar set
  CString row[2][3];                            // the bars of one layer side by side
  CString spaced[2][3];                         // stirrups, web bars: diameter, count, spacing

  FieldNames() {
    static const char* const kFace[2] = {"인장측", "압축측"};
    static const char* const kBar[BAR_FIELDS] = {"철근 지름", "철근 위치", "철근 개수"};
    static const char* const kSpaced[2] = {"스터럽", "수평 전단철근"};
    static const char* const kSpacedField[3] = {"지름", "개수", "간격"};
    for (int f = 0; f < 2; ++f) {
      for (int i = 0; i < kOlderLayers; ++i) {
        for (int s = 0; s < 2; ++s) {
          for (int k = 0; k < BAR_FIELDS; ++k)
            bar[f][i][s][k] = SheetFormat("%s (%s %d단 철근%d)", kBar[k], kFace[f], i + 1, s + 1);
        }
      }
      for (int i = 0; i < 3; ++i) row[f][i] = SheetFormat("철근 (%s %d단)", kFace[f], i + 1);
      for (int k = 0; k < 3; ++k) spaced[f][k] = SheetFormat("%s %s", kSpaced[f], kSpacedField[k]);
    }
  }
};

const FieldNames& Names() {
  static const FieldNames names;
  return names;
}

// A demand of the sense the section is checked for.
BOOL JudgeDemand(CRecordCheck& c, double v, const char* pszField, const char* pszUnit) {
  return c.NotNegative(v, pszField, pszUnit) && c.Force(v, pszField, pszUnit);
}

// A slot holds bars when it has a count and a diameter, or a count and an
// area the bar table gives its diameter (a user table may hold one for 0).
BOOL HasBars(const CConcBasic& r, double dia, double ea) {
  return ea > 0 && (dia > 0 || LookupBarArea(r.m_arrDiaArea, dia) != 0);
}

// One bar slot whose bars enter an area: diameter and count in their
// ranges, and the area the bar table gives the diameter finite. Bars that
// are placed (bKnown) need a diameter of at least 1 mm that the table
// knows; bars that only enter an area may have a diameter the table does
// not hold (they have none), but not a table area out of its range.
BOOL JudgeBarSlot(CRecordCheck& c, const CConcBasic& r, double dia, double ea, const CString& strDia,
                  const CString& strCount, BOOL bKnown) {
  if (!c.LengthMm(dia, strDia) || !c.Count(ea, strCount)) return FALSE;
  const double dArea = LookupBarArea(r.m_arrDiaArea, dia);
  if (!HasBars(r, dia, ea)) return std::isfinite(dArea) || c.KnownBar(dia, 1, r.m_arrDiaArea, strDia);
  if (bKnown) return c.SizeMm(dia, strDia) && c.KnownBar(dia, ea, r.m_arrDiaArea, strDia);
  return dArea == 0 || c.KnownBar(dia, ea, r.m_arrDiaArea, strDia);
}

// Where the bars of set s of layer i lie across the height, and the field
// that says so: their own distance, or for a set 2 without one (the archive
// keeps none) that of set 1 of the layer, in whose row they lie.
struct Placed {
  double x;
  const CString* pName;
};

Placed PlacedDistance(const double* const dist[2], int nFace, int i, int s) {
  const int k = s == 1 && dist[1][i] == 0 ? 0 : s;
  return {dist[k][i], &Names().bar[nFace][i][k][BAR_DIST]};
}

// A bar of diameter dia at x (mm from its face) lies wholly in the height
// H + haunch/3.
BOOL JudgeInside(CRecordCheck& c, const CConcBasic& r, double dia, const Placed& p) {
  const double dHeight = r.m_dH + r.m_dHaunch / 3;
  if (p.x >= dia / 2 && p.x <= dHeight - dia / 2) return TRUE;
  return c.Require(FALSE, p.x, *p.pName, "mm", "철근이 단면 밖에 있음");
}

// The six bar rows of one face as the host gave them, each value named in
// its own field. bPlaced: the bars are placed in the section (the tension
// bars, the compression bars of a doubly reinforced section), so their
// diameters must be known, their distances in range and every bar inside
// the height, and a layer must fit the width.
void JudgeFace(CRecordCheck& c, const CConcBasic& r, int nFace, BOOL bPlaced) {
  const BOOL bTension = nFace == FACE_TENSION;
  const double* dia[2] = {bTension ? r.m_dDiaT1 : r.m_dDiaC1, bTension ? r.m_dDiaT2 : r.m_dDiaC2};
  const double* dist[2] = {bTension ? r.m_dDistT1 : r.m_dDistC1, bTension ? r.m_dDistT2 : r.m_dDistC2};
  const double* ea[2] = {bTension ? r.m_dEaT1 : r.m_dEaC1, bTension ? r.m_dEaT2 : r.m_dEaC2};
  for (int i = 0; i < 3; ++i) {
    for (int s = 0; s < 2; ++s) {
      const CString* names = Names().bar[nFace][i][s];
      const double d = dia[s][i], n = ea[s][i];
      if (!JudgeBarSlot(c, r, d, n, names[BAR_DIA], names[BAR_COUNT], bPlaced)) return;
      if (!bPlaced) continue;
      if (!c.LengthMm(dist[s][i], names[BAR_DIST])) return;
      if (HasBars(r, d, n) && !JudgeInside(c, r, d, PlacedDistance(dist, nFace, i, s))) return;
    }
    if (!bPlaced) continue;
    const double dRow = dia[0][i] * ea[0][i] + dia[1][i] * ea[1][i];  // mm of bars side by side
    if (dRow > r.m_dB) {
      c.Require(FALSE, dRow, Names().row[nFace][i], "mm",
                SheetFormat("폭 %s mm 에 들어가지 않음", FormatRecordValue(r.m_dB).GetString()));
      return;
    }
  }
}

// Bars given by diameter, count and spacing (nKind 0 stirrups, 1 the
// horizontal web bars): with bars a known diameter and a spacing of at
// least 1 mm; the spacing is read also without bars.
void JudgeSpacedBars(CRecordCheck& c, const CConcBasic& r, int nKind, double dia, double ea, double ctc) {
  const CString* names = Names().spaced[nKind];
  if (!JudgeBarSlot(c, r, dia, ea, names[0], names[1], TRUE)) return;
  if (HasBars(r, dia, ea))
    c.SizeMm(ctc, names[2]);
  else
    c.LengthMm(ctc, names[2]);
}

}  // namespace

void CRectBeam::JudgeRecord() {
  CRecordCheck& c = m_RecordCheck;
  const CConcBasic& r = *m_pConcBasic;
  c.Reset();
  if (m_pOlderRecord) JudgeOlderRecord(*m_pOlderRecord);
  if (!r.IsBeamBuje() && r.m_nTypeMember != MEMBER_CORBEL && c.IsAccepted())
    c.Fail(SheetFormat("부재 종류 = %ld : 보 단면이 아님", r.m_nTypeMember));
  c.CodeWord(r.m_nTypeUnit, UNIT_KGF, UNIT_SI, "단위계");
  c.CodeWord(r.m_nDesignCode, DESIGN_CODE_BASE, DESIGN_CODE_REVISED, "설계기준");
  c.Fck(r.m_dFck);
  c.Fy(r.m_dFy);
  c.Modulus(r.m_dEs, "Es");
  if (r.m_nDesignCode != DESIGN_CODE_BASE) c.Phi(r.m_dPiC, "Φc");
  c.Phi(r.m_dPiF, "Φf");
  c.Phi(r.m_dPiV, "Φv");
  c.SizeMm(r.m_dB, "보 폭 B");
  c.SizeMm(r.m_dH, "보 높이 H");
  c.LengthMm(r.m_dHaunch, "헌치");
  c.LengthMm(r.m_dLength, "순경간 Ln");
  JudgeDemand(c, r.m_dMu, "Mu", "tonf.m");
  JudgeDemand(c, r.m_dVu, "Vu", "tonf");
  if (r.m_bCheckCrack) JudgeDemand(c, r.m_dMomentService, "Ms", "tonf.m");
  if (!c.IsAccepted()) return;

  JudgeFace(c, r, FACE_TENSION, TRUE);
  if (c.IsAccepted()) JudgeFace(c, r, FACE_COMPRESSION, r.IsDoubleBeam());
  if (c.IsAccepted()) c.Positive(r.GetRebarAreaTension(-1), "인장철근 단면적", "cm²");
  JudgeSpacedBars(c, r, 0, r.m_dDiaStirrup, r.m_dEaStirrup, r.m_dCtcStirrup);
  if (!c.IsAccepted()) return;

  if (r.m_bCheckCrack && r.m_dMomentService > 0) {
    c.Modulus(r.m_dEc, "Ec");
    if (IsCrackSpacingRule())
      c.LengthMm(r.m_dHollowB, "인장철근 배치 폭");
    else
      c.CodeWord(r.m_nTypeCrackEnv, CRACK_ENV_DRY, CRACK_ENV_WATER_TANK, "균열 환경");
  }
}

// The record as the check reads it, its tension bars compacted: a second
// layer that moved into an empty first one lies at the first one's
// distances, which must hold its bars; the centroid of all tension bars lies
// inside H (shear takes its depth without the haunch); and a deep section
// has its horizontal web bars.
void CRectBeam::JudgeRecordAsPlaced() {
  CRecordCheck& c = m_RecordCheck;
  const CConcBasic& r = *m_pConcBasic;
  const double* dist[2] = {r.m_dDistT1, r.m_dDistT2};
  for (int i = 0; i < 3; ++i) {
    if (HasBars(r, r.m_dDiaT1[i], r.m_dEaT1[i]) &&
        !JudgeInside(c, r, r.m_dDiaT1[i], PlacedDistance(dist, FACE_TENSION, i, 0)))
      return;
    if (HasBars(r, r.m_dDiaT2[i], r.m_dEaT2[i]) &&
        !JudgeInside(c, r, r.m_dDiaT2[i], PlacedDistance(dist, FACE_TENSION, i, 1)))
      return;
  }
  const double dCentroid = r.GetRebarDistTension();  // mm
  if (dCentroid >= r.m_dH) {
    c.Require(FALSE, dCentroid, "인장철근 도심", "mm", "보 높이 H 밖에 있어 전단 유효깊이가 없음");
    return;
  }
  if (!r.IsDeepBeam()) return;
  // The older corbel keeps its web-bar spacing in cm.
  if (m_pOlderRecord && m_pOlderRecord->m_nTypeMember == DATA_CORBEL &&
      !c.LengthCm(m_pOlderRecord->m_dCtcWebH, "수평 전단철근 간격"))
    return;
  JudgeSpacedBars(c, r, 1, r.m_dDiaWebH, r.m_dEaWebH, r.m_dCtcWebH);
}

// The older record before its conversion: the member kinds the check takes
// (beams and the corbel), the values the conversion scales to mm in their
// own units, and no bars in the slots beyond the third layer, which the
// conversion leaves out. The private copy is already converted: it tells
// whether the compression bars are placed.
void CRectBeam::JudgeOlderRecord(const CConcData& d) {
  CRecordCheck& c = m_RecordCheck;
  const long nKind = d.m_nTypeMember;
  const BOOL bCorbel = nKind == DATA_CORBEL;
  if (!(nKind >= DATA_BEAM_SINGLE && nKind <= DATA_BEAM_2) && !bCorbel) {
    c.Fail(SheetFormat("부재 종류 = %ld : 보 단면이 아님", nKind));
    return;
  }
  c.SizeCm(d.m_dB, "보 폭 B");
  c.SizeCm(d.m_dH, "보 높이 H");
  c.LengthCm(d.m_dHaunch, "헌치");
  // A beam's span in m, a corbel's shear span in cm.
  if (bCorbel) {
    c.LengthCm(d.m_dLength, "순경간 Ln");
  } else if (c.NotNegative(d.m_dLength, "순경간 Ln", "m")) {
    c.InRange(d.m_dLength, 0, record_range::kMaxSizeMm / 1000, "순경간 Ln", "m");
  }
  for (int nFace = FACE_TENSION; nFace <= FACE_COMPRESSION && c.IsAccepted(); ++nFace) {
    if (nFace == FACE_COMPRESSION && !m_pConcBasic->IsDoubleBeam()) break;
    const double* dia = nFace == FACE_TENSION ? d.m_dDiaT : d.m_dDiaC;
    const double* dist = nFace == FACE_TENSION ? d.m_dDistT : d.m_dDistC;
    const double* ea = nFace == FACE_TENSION ? d.m_dEaT : d.m_dEaC;
    for (int k = 0; k < 2 * kOlderLayers; ++k) {
      const CString* names = Names().bar[nFace][k / 2][k % 2];
      if (k < 6) {
        c.LengthCm(dist[k], names[BAR_DIST]);
      } else if (ea[k] != 0 && dia[k] != 0) {
        c.Require(FALSE, ea[k], names[BAR_COUNT], NULL, "3단 밖의 철근은 계산하지 않음");
      }
    }
  }
  // The older corbel keeps its stirrup spacing in cm (its web bars are
  // judged with the section as placed).
  if (bCorbel) c.LengthCm(d.m_dCtcStirrup, "스터럽 간격");
}

// Within the ranges a result comes out not finite only through a divisor
// close to 0 that no range bounds below: a bar count or a one-bar area of
// the user table of a few 1e-300 (the concrete around one bar, the service
// stress). The input farthest from 1 in order of magnitude is named.
void CRectBeam::RefuseOverflow() {
  const CConcBasic& r = *m_pConcBasic;
  std::vector<RecordInput> inputs;
  const double* dia[2][2] = {{r.m_dDiaT1, r.m_dDiaT2}, {r.m_dDiaC1, r.m_dDiaC2}};
  const double* ea[2][2] = {{r.m_dEaT1, r.m_dEaT2}, {r.m_dEaC1, r.m_dEaC2}};
  for (int f = 0; f < 2; ++f) {
    for (int i = 0; i < 3; ++i) {
      for (int s = 0; s < 2; ++s) {
        inputs.push_back({ea[f][s][i], Names().bar[f][i][s][BAR_COUNT], NULL});
        if (r.m_arrDiaArea.GetSize() > 0 && HasBars(r, dia[f][s][i], ea[f][s][i]))
          inputs.push_back(
              {LookupBarArea(r.m_arrDiaArea, dia[f][s][i]),
               SheetFormat("사용자 철근표 지름 %s mm의 단면적", FormatRecordValue(dia[f][s][i]).GetString()), "cm²"});
      }
    }
  }
  inputs.push_back({r.m_dEaStirrup, Names().spaced[0][1], NULL});
  inputs.push_back({r.m_dEaWebH, Names().spaced[1][1], NULL});
  inputs.push_back({r.m_dMu, "Mu", "tonf.m"});
  inputs.push_back({r.m_dVu, "Vu", "tonf"});
  inputs.push_back({r.m_dMomentService, "Ms", "tonf.m"});
  inputs.push_back({r.m_dEs, "Es", "kgf/cm²"});
  inputs.push_back({r.m_dEc, "Ec", "kgf/cm²"});
  inputs.push_back({r.GetRebarAreaTension(-1), "인장철근 단면적", "cm²"});
  m_RecordCheck.FailNotFinite(inputs);
  RefuseRecord();
}
