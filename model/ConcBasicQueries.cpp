// The questions every check asks of a section record: bar areas and
// centroids, the steel stress for a strain, the member-kind predicates and
// the allowable crack-width factor.
#include <cmath>

#include "model/BarAreaTable.h"
#include "model/ConcBasic.h"

namespace {

const double kEpsilonCu = 0.003;  // ultimate concrete strain

struct CrackEnv {
  double dFactor;  // allowable crack width / minimum cover tc
  const char* label;
};

// Indexed directly by the environment code, so the rows must keep the order of the codes. With a
// cover tc of 50 mm the first row allows a crack of 0.006 × 50 = 0.3 mm.
const CrackEnv kCrackEnvs[] = {
    {0.006, "0.006tc (건조 환경)"},
    {0.005, "0.005tc (습윤 환경)"},
    {0.004, "0.004tc (부식성 환경)"},
    {0.0035, "0.0035tc (고부식성 환경)"},
};

// Gives null for a code outside the table; the two callers turn that into an empty label or a
// factor of 0.
const CrackEnv* FindCrackEnv(long nType) {
  if (nType < CRACK_ENV_DRY || nType > CRACK_ENV_SEVERE) return nullptr;
  return &kCrackEnvs[nType];
}

// Sets 1 and 2 of one face, by layer.
struct BarFace {
  // Borrowed pointers into the record's own arrays, usable only while that record lives.
  const double* dia1;
  const double* dist1;
  const double* ea1;
  const double* dia2;
  const double* dist2;
  const double* ea2;
};

BarFace TensionFace(const CConcBasic& r) {
  // The fields share one type, so a changed order here would still compile and mix up distances,
  // counts or sets.
  return {r.m_dDiaT1, r.m_dDistT1, r.m_dEaT1, r.m_dDiaT2, r.m_dDistT2, r.m_dEaT2};
}

BarFace CompressionFace(const CConcBasic& r) {
  return {r.m_dDiaC1, r.m_dDistC1, r.m_dEaC1, r.m_dDiaC2, r.m_dDistC2, r.m_dEaC2};
}

// cm²; nLayer -1 for all three layers.
double FaceArea(const CConcBasic& r, const BarFace& f, long nLayer) {
  // Any value but -1 indexes the layer arrays directly, so it must be 0 to 2.
  const long first = nLayer == -1 ? 0 : nLayer;
  const long last = nLayer == -1 ? 2 : nLayer;
  double dArea = 0;
  for (long i = first; i <= last; ++i)
    dArea += r.GetAreaRebar(f.dia1[i], f.ea1[i]) + r.GetAreaRebar(f.dia2[i], f.ea2[i]);
  return dArea;
}

// mm from the face; 0 without bar area.
double FaceCentroid(const CConcBasic& r, const BarFace& f) {
  const double dArea = FaceArea(r, f, -1);
  if (dArea == 0) return 0;
  double dMoment = 0;
  for (int i = 0; i < 3; ++i) {
    dMoment += r.GetAreaRebar(f.dia1[i], f.ea1[i]) * f.dist1[i] + r.GetAreaRebar(f.dia2[i], f.ea2[i]) * f.dist2[i];
  }
  // The area units cancel: 10 cm² at 60 mm and 5 cm² at 90 mm give (600 + 450) / 15 = 70 mm.
  return dMoment / dArea;
}

}  // namespace

double CConcBasic::GetAreaRebar(double dDia, double dCount) const { return LookupBarArea(m_arrDiaArea, dDia) * dCount; }

// Takes the steel strain from a straight strain line through the neutral axis at depth dC, then
// caps the stress at m_dFy. For dC = 20 and dD = 25 the strain is 0.003 × 5 / 20 = 0.00075. The
// sign is dropped, so bars on either side of the axis get a positive stress. A dC of 0 would
// divide by zero and yields m_dFy instead.
double CConcBasic::GetFs(double dC, double dD) const {
  if (dC == 0) return m_dFy;
  const double fs = m_dEs * kEpsilonCu * std::fabs(dD - dC) / dC;
  return fs > m_dFy ? m_dFy : fs;
}

double CConcBasic::GetRebarAreaTension(long nLayer) const { return FaceArea(*this, TensionFace(*this), nLayer); }

double CConcBasic::GetRebarAreaCompression(long nLayer) const {
  return FaceArea(*this, CompressionFace(*this), nLayer);
}

double CConcBasic::GetRebarDistTension() const { return FaceCentroid(*this, TensionFace(*this)); }

double CConcBasic::GetRebarDistCompression() const { return FaceCentroid(*this, CompressionFace(*this)); }

// The limit itself does not count as deep: a span of 400 cm over d = 100 cm gives 4, which is deep
// under the limit of 5 but not under 4.
BOOL CConcBasic::IsDeepBeam() const {
  const double dLn = m_dLength / 10;                        // cm
  const double d = m_dH / 10 - GetRebarDistTension() / 10;  // cm, the haunch does not count
  if (dLn == 0 || d == 0) return FALSE;
  const double dLimit = (m_nDesignCode == DESIGN_CODE_REVISED && IsSI()) ? 4 : 5;
  return dLn / d < dLimit;
}

BOOL CConcBasic::IsDoubleBeam() const {
  // A single beam answers FALSE even when compression bars are entered.
  if (m_nTypeMember == MEMBER_BEAM_SINGLE) return FALSE;
  // Each test may be met by either bar set of layer 0.
  if (m_dDiaC1[0] == 0 && m_dDiaC2[0] == 0) return FALSE;
  if (m_dDistC1[0] == 0 && m_dDistC2[0] == 0) return FALSE;
  return m_dEaC1[0] != 0 || m_dEaC2[0] != 0;
}

BOOL CConcBasic::IsAxialBuje() const {
  switch (m_nTypeMember) {
    case MEMBER_WALL:
    case MEMBER_COLUMN_RECT:
    case MEMBER_COLUMN_CIRCLE:
    case MEMBER_AXIAL_OTHER:
    case MEMBER_COLUMN_CHAMFER_1:
    case MEMBER_COLUMN_CHAMFER_2:
    case MEMBER_COLUMN_ROUND:
      return TRUE;
    default:
      return FALSE;
  }
}

// Relies on the beam kinds having adjacent codes; a kind inserted between these two would count as
// a beam.
BOOL CConcBasic::IsBeamBuje() const { return m_nTypeMember >= MEMBER_BEAM_SINGLE && m_nTypeMember <= MEMBER_BEAM_2; }

BOOL CConcBasic::IsValidData() const {
  if (m_nTypeMember < MEMBER_BEAM_SINGLE || m_nTypeMember > MEMBER_CORNER) return FALSE;
  return GetRebarAreaTension(-1) > 0;
}

BOOL CConcBasic::IsHollow() const {
  // One complete void description is enough; a width without a height, or one chamfer leg alone,
  // does not count.
  return (m_dHollowB > 0 && m_dHollowH > 0) || m_dHollowR > 0 || (m_dHollowChamferH > 0 && m_dHollowChamferB > 0);
}

CString CConcBasic::GetStringCrackEnv() const {
  const CrackEnv* env = FindCrackEnv(m_nTypeCrackEnv);
  return env ? CString(env->label) : CString();
}

double CConcBasic::GetFactorCrackEnv() const {
  const CrackEnv* env = FindCrackEnv(m_nTypeCrackEnv);
  return env ? env->dFactor : 0;
}
