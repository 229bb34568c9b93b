// CConcData: the section record of the older member checks, used with its
// material record CFactor. Outline sizes, bar distances and covers in cm;
// bar diameters in mm; forces in tonf; moments in tonf.m; the column length
// in m; m_dLength in m for beams and in cm for the corbel; bar areas in cm².
//
// Archive form (no version word; little-endian, longs 4 bytes, see
// ConcData.cpp for the order): 1061 bytes with an empty title. Not stored:
// the unit labels (loading does not rebuild them) and the user bar table.
#pragma once

#include "model/RecordCodes.h"
#include "model/UnitLabels.h"
#include "platform/afx/AfxString.h"
#include "util/DPointArray.h"

class CArchive;

// m_nTypeMember; -1 = not set.
enum MemberTypeData {
  DATA_BEAM_SINGLE = 0,
  DATA_BEAM_1 = 1,
  DATA_BEAM_2 = 2,
  DATA_WALL = 3,
  DATA_COLUMN_RECT = 4,
  DATA_COLUMN_CIRCLE = 5,  // diameter m_dH
  DATA_CORBEL = 6,
  DATA_OTHER_7 = 7,
  DATA_CORNER = 8  // rigid-frame corner
};

class CConcData : public CObject, public CUnitLabels {
 public:
  CConcData();
  ~CConcData() override = default;
  CConcData(const CConcData&) = delete;

  // Copies everything but m_dSpare1, m_dSpare2 and the labels; the user bar
  // table is replaced by the source's.
  CConcData& operator=(const CConcData& src);
  // Copies the section, forces, bars and column data only; the unit system,
  // design code, m_bVcCoefHigh, both spacing flags, the reserve values, the
  // labels and the user bar table stay.
  void CopyObject(const CConcData* pSrc);
  // The defaults; the labels and the user bar table are left alone.
  void InitializeData();

  // Loading is all or nothing: a short stream throws CArchiveException and
  // leaves the record as it was.
  void Serialize(CArchive& ar) override;

  // Title, outline and first tension slot present (the frame corner needs
  // its haunch and corner moment instead); with bCheckForce also the force
  // the kind is checked for.
  BOOL IsValidData(int bCheckForce) const;

  double GetUsedAreaTension() const { return GetRebarArea(m_dDistT, m_dDiaT, m_dEaT); }
  double GetUsedAreaCompression() const { return GetRebarArea(m_dDistC, m_dDiaC, m_dEaC); }
  double GetDistTension() const { return GetRebarDist(m_dDistT, m_dDiaT, m_dEaT); }
  double GetDistCompression() const { return GetRebarDist(m_dDistC, m_dDiaC, m_dEaC); }
  // Bar area of the ten slots, cm²; dist is not read.
  double GetRebarArea(const double* dist, const double* dia, const double* ea) const;
  // Area-weighted distance of the ten slots, cm; 0 without bar area.
  double GetRebarDist(const double* dist, const double* dia, const double* ea) const;
  // Area of dCount bars of nominal diameter dDia (mm), cm².
  double GetAreaRebar(double dDia, double dCount) const;

  BOOL IsDouble() const { return m_dDiaC[0] != 0 && m_dDistC[0] != 0 && m_dEaC[0] != 0; }
  BOOL IsColumn() const { return m_nTypeMember == DATA_COLUMN_RECT || m_nTypeMember == DATA_COLUMN_CIRCLE; }
  // Span over effective depth below 4 (design code 1) or 5.
  BOOL IsDeepBeam() const;

  // Bars per metre of width as a spacing, mm: 1000 / count of slot i; 0
  // for no bars.
  double GetRebarCTC(long i, int bTension) const;
  // The count of slot i for a spacing dCtc (mm); 0 for a spacing of 0.
  void SetRebarEa(long i, double dCtc, int bTension);

  BOOL IsSI() const { return m_nTypeUnit == UNIT_SI; }
  void SetStringUnitType();
  // Replaces the user bar table (x diameter in mm, y area of one bar in cm²).
  void SetDiaArea(CDPointArray arrDiaArea);

  long m_nTypeUnit;    // UnitType; every older check writes its unit argument here
  long m_nDesignCode;  // DesignCode
  long m_nTypeMember;  // MemberTypeData
  CString m_strTitle;
  BOOL m_bSpiral;
  long m_bVcCoefHigh;
  BOOL m_bCheckStirrupSpacing;
  BOOL m_bCheckSpacingMinShear;

  // cm. Frame corner: m_dB the member thickness a, m_dH the haunch leg Hb,
  // m_dHaunch the member thickness b, m_dOuterDepth the haunch leg Ha.
  double m_dB;
  double m_dH;  // circular column: the diameter
  double m_dHaunch;
  double m_dLength;      // beam span, m; corbel shear span, cm
  double m_dOuterDepth;  // corbel: depth of the outer end
  double m_dSpare1;
  double m_dSpare2;

  double m_dMu;             // tonf.m
  double m_dVu;             // tonf
  double m_dPu;             // tonf
  double m_dMomentService;  // tonf.m; frame corner: corner moment Mo
  double m_dShearService;   // corbel: second vertical force, tonf
  double m_dM1;             // smaller column end moment, tonf.m
  double m_dM2;             // larger column end moment, tonf.m

  // Beams keep bar layer i in slots 2i (set 1) and 2i + 1 (set 2); columns
  // slot i as layer i. Diameters mm, distances cm, counts.
  double m_dDiaT[10];
  double m_dDistT[10];
  double m_dEaT[10];
  double m_dDiaC[10];
  double m_dDistC[10];
  double m_dEaC[10];

  double m_dDiaWebH, m_dEaWebH, m_dCtcWebH;           // mm, count, spacing
  double m_dDiaStirrup, m_dEaStirrup, m_dCtcStirrup;  // mm, legs, spacing (beam checks: mm; wall check: cm)
  BOOL m_bCheckMinShear;
  double m_dDiaTie, m_dEaTie, m_dLayerTie;  // corbel ties: mm, per layer, layers

  double m_dLu;      // column length, m
  double m_dK;       // effective-length factor
  double m_dBetaD;   // sustained-load ratio
  double m_dDelta0;  // first-order relative storey drift, m
  BOOL m_bBraced;
  BOOL m_bCmOne;

  double m_dArrExtra1[10];
  double m_dArrExtra2[10];
  long m_nTypeCrackEnv;  // CrackEnvType
  long m_nSpare;
  double m_dLayerExtra1[3];
  double m_dLayerExtra2[3];
  double m_dLayerExtra3[3];
  double m_dLayerExtra4[3];

  // The twelve unit labels (m_strUnitForce, …) are the members of
  // CUnitLabels.

  // User bar table: x diameter mm, y area of one bar cm²; not stored.
  CDPointArray m_arrDiaArea;

 private:
  // operator= and the two spares: the whole stored state.
  void CopyStoredState(const CConcData& src);
  void SerializeFields(CArchive& ar);
};
