// CConcBasic: the section record of the newer member checks. It describes
// one cross-section of one member (kind, outline, materials, strength
// reduction factors, bars in up to three layers, web, stirrup and tie bars,
// design forces, the column's load cases and slenderness inputs, check
// options, unit system and design-code edition) and answers the small
// questions every check asks.
//
// Stored values keep fixed units whatever m_nTypeUnit: outline, bar, cover
// and spacing lengths and m_dLength in mm; strengths and moduli in kgf/cm²;
// forces in tonf; moments in tonf.m; column lengths and the frame beams'
// span in m; inertias in m⁴; unit weight in tf/m³; bar areas in cm².
//
// Archive form, version 5 (little-endian, every long 4 bytes, see
// ConcBasicArchive.cpp for the order): a default record takes 915 bytes.
// Not stored: m_dDistT2, the unit labels (rebuilt on loading) and the user
// bar table m_arrDiaArea. Every older version loads; a version word above 5
// throws CArchiveException(badSchema).
#pragma once

#include "model/ColumnForceArray.h"
#include "model/RecordCodes.h"
#include "model/UnitLabels.h"
#include "platform/afx/AfxString.h"
#include "platform/afx/StringArray.h"
#include "util/DPointArray.h"

class CArchive;
class CConcData;
class CFactor;

// m_nTypeMember; -1 = not set.
enum MemberType {
  MEMBER_BEAM_SINGLE = 0,  // compression bars never used
  MEMBER_BEAM_1 = 1,       // handled exactly like 2
  MEMBER_BEAM_2 = 2,
  MEMBER_WALL = 3,
  MEMBER_COLUMN_RECT = 4,
  MEMBER_COLUMN_CIRCLE = 5,  // outline radius m_dR, m_dB = m_dH = 0
  MEMBER_AXIAL_OTHER = 6,
  MEMBER_CORBEL = 7,
  MEMBER_CORNER = 8,  // rigid-frame corner
  MEMBER_COLUMN_CHAMFER_1 = 9,
  MEMBER_COLUMN_CHAMFER_2 = 10,  // handled exactly like 9
  MEMBER_COLUMN_ROUND = 11
};

// m_nTypeSway.
enum SwayType {
  SWAY_BY_Q = 0,  // braced exactly when the stability index Q <= 0.05
  SWAY_UNBRACED = 1,
  SWAY_BRACED = 2
};

// m_nTypeDeltaS: how the sway moment magnifier is found.
enum DeltaSMethod {
  DELTAS_Q_THEN_PC = 0,  // from Q; from Pc when that exceeds 1.5
  DELTAS_BY_Q = 1,
  DELTAS_BY_PC = 2
};

// m_nTypeCornerPos: the sketch of the frame-corner sheet.
enum CornerPosition { CORNER_LEFT_TOP = 0, CORNER_RIGHT_TOP = 1, CORNER_LEFT_BOTTOM = 2, CORNER_RIGHT_BOTTOM = 3 };

class CConcBasic : public CObject, public CUnitLabels {
 public:
  static const long kArchiveVersion = 5;

  CConcBasic();
  explicit CConcBasic(long nTypeUnit);
  CConcBasic(long nTypeUnit, long nDesignCode);
  ~CConcBasic() override;
  // Copying is by operator= only: the record owns its lists.
  CConcBasic(const CConcBasic&) = delete;

  // Copies the record except m_dDiaTie, m_dEaTie, m_dLayerTie,
  // m_nTypeDeltaS, m_bCornerHalfMain, m_nTypeCornerPos, the spares and the
  // labels, which stay the target's. The target's load cases are reused in
  // place; the user bar table is replaced.
  CConcBasic& operator=(const CConcBasic& src);

  // Loading is all or nothing: a truncated or damaged stream throws
  // CArchiveException and leaves the record as it was.
  void Serialize(CArchive& ar) override;

  // fy, fck, Es, Ec and the three strength reduction factors of an older
  // material record.
  void SetFactor(CFactor* pFactor);
  // Fills the record from an older section and material record (cm to mm,
  // m to mm for spans); meant for a record fresh from CConcBasic().
  void ConvertConcDataToBasic(CConcData* pData, CFactor* pFactor);

  // Area of dCount bars of nominal diameter dDia (mm), cm².
  double GetAreaRebar(double dDia, double dCount) const;
  // Bar stress magnitude (kgf/cm²) at depth dD for a neutral-axis depth dC,
  // both in one length unit: Es.0.003.|dD - dC|/dC, capped at fy; fy for
  // dC = 0.
  double GetFs(double dC, double dD) const;
  // Tension (compression) bar area of sets 1 and 2 of layer nLayer (0 to 2),
  // or of all three layers for -1, cm². The column's outer and inner groups
  // do not count.
  double GetRebarAreaTension(long nLayer) const;
  double GetRebarAreaCompression(long nLayer) const;
  // Area-weighted distance of all tension (compression) bars from the
  // tension (compression) face, mm; 0 without bar area.
  double GetRebarDistTension() const;
  double GetRebarDistCompression() const;

  // Clear span over effective depth below 4 (design code 1 in SI) or 5.
  BOOL IsDeepBeam() const;
  BOOL IsDoubleBeam() const;
  BOOL IsAxialBuje() const;
  BOOL IsWall() const { return m_nTypeMember == MEMBER_WALL; }
  BOOL IsBeamBuje() const;
  // Kind 0 to 8 with tension bar area.
  BOOL IsValidData() const;
  BOOL IsSI() const { return m_nTypeUnit == UNIT_SI; }
  BOOL IsHollow() const;

  // Label and factor of the allowable crack width for environments 0 to 3;
  // "" and 0 for any other value.
  CString GetStringCrackEnv() const;
  double GetFactorCrackEnv() const;

  void SetStringUnitType();
  // Zeroes layer nLayer (0 to 2) of all 20 bar rows.
  void ClearRebarLayer(long nLayer);
  // Replaces the user bar table (x diameter in mm, y area of one bar in cm²).
  void SetDiaArea(CDPointArray arrDiaArea);

  long m_nDesignCode;  // DesignCode
  long m_nTypeUnit;    // UnitType
  long m_nTypeMember;  // MemberType
  long m_bNativeData;  // 0 once filled from an older record
  CString m_strTitle;

  double m_dFy;   // kgf/cm²; bars are marked 'H' above 3000, else 'D'
  double m_dFck;  // kgf/cm²
  double m_dEs;   // kgf/cm²
  double m_dEc;   // kgf/cm²
  double m_dWc;   // tf/m³, only for the default of m_dEc
  double m_dPiC;  // strength reduction factor, compression
  double m_dPiF;  // flexure
  double m_dPiV;  // shear

  // Outline, mm. With m_dB = m_dH = 0 the outline is a circle of radius m_dR.
  // Frame corner (as its check reads them): m_dH the height a of the
  // vertical member, m_dB the height b of the horizontal member, m_dChamferH
  // the haunch leg Hb in the vertical direction, m_dChamferB the leg Ha in
  // the horizontal direction.
  double m_dB;
  double m_dH;
  double m_dR;
  double m_dChamferH;
  double m_dChamferB;
  double m_dHollowB;  // beams: width over which the tension bars spread, when positive
  double m_dHollowH;  // corbel: depth of the outer end
  double m_dHollowR;
  double m_dHollowChamferH;
  double m_dHollowChamferB;
  double m_dHaunch;  // beams and walls count H + haunch/3
  double m_dLength;  // beam clear span Ln, corbel shear span a, mm

  double m_dMu;             // tonf.m
  double m_dMomentService;  // service moment Ms; frame corner: corner moment Mo, tonf.m
  double m_dMux;            // tonf.m
  double m_dMuy;            // tonf.m
  double m_dPu;             // tonf
  double m_dVu;             // tonf
  double m_dShearService;   // corbel: second vertical force, tonf

  // The 20 bar rows, element i = bar layer i. Diameters mm, distances from
  // the face to the bar centres mm, counts as doubles. Beams, walls, corbel
  // and frame corner: tension and compression sets 1 and 2. Columns: T1 the
  // outer group (EaT1 on each edge of length B, EaOuterSide on each edge of
  // length H, EaOuterArc on each corner or all around a circle, end bars
  // excluded there), C1 the inner group near the void in the same way;
  // DistT2 and DistC2 the covers at the top and bottom edges (0: as T1, C1).
  double m_dDiaT1[3];
  double m_dDistT1[3];
  double m_dEaT1[3];
  double m_dEaOuterSide[3];
  double m_dEaOuterArc[3];
  double m_dDiaC1[3];
  double m_dDistC1[3];
  double m_dEaC1[3];
  double m_dEaInnerSide[3];
  double m_dEaInnerArc[3];
  double m_dDiaT2[3];
  double m_dDistT2[3];  // not stored
  double m_dEaT2[3];
  double m_dDiaC2[3];
  double m_dDistC2[3];
  double m_dEaC2[3];
  double m_dLayerExtra1[3];
  double m_dLayerExtra2[3];
  double m_dLayerExtra3[3];
  double m_dLayerExtra4[3];

  double m_dDiaWebH, m_dEaWebH, m_dCtcWebH;           // deep-beam horizontal web bars: mm, count, mm
  double m_dDiaStirrup, m_dEaStirrup, m_dCtcStirrup;  // mm, legs of one set, mm
  double m_dDiaTie, m_dEaTie, m_dLayerTie;            // corbel ties: mm, per layer, layers

  double m_dLu;              // unsupported length, m
  double m_dLc;              // length between joint centres, m
  double m_dKBraced;         // effective-length factor, braced
  double m_dKSway;           // effective-length factor, unbraced
  double m_dInertiaBeam;     // beams at the column top, m⁴
  double m_dInertiaFooting;  // footing at the column bottom, m⁴
  double m_dColumnCount;     // columns of the bent
  double m_dSpanBeam;        // m
  long m_nTypeSway;          // SwayType
  long m_nTypeDeltaS;        // DeltaSMethod
  BOOL m_bCmOne;             // transverse loads between the ends: Cm = 1.0
  BOOL m_bSlenderness;       // the column check magnifies moments
  BOOL m_bKByPsi;

  CDPointArray m_arrPointLoad;         // x Mu tonf.m, y Pu tonf
  CStringArray m_arrStrUser;           // the host's strings, never read here
  CColumnForceArray m_arrColumnForce;  // owned

  long m_nTypeRebarCentroid;  // 0 by bar area per unit ring length, 1 by bar area
  BOOL m_bCheckMinShear;
  BOOL m_bCheckStirrupSpacing;
  BOOL m_bCheckSpacingMinShear;
  BOOL m_bVcCoefHigh;  // 0.8 sqrt(fck) (SI sqrt(fck)/4) instead of 0.53 sqrt(fck) (SI sqrt(fck)/6)
  BOOL m_bSpiral;      // 0.85 instead of 0.80 in the maximum axial strength
  BOOL m_bCheckCrack;
  long m_nTypeCrackEnv;  // CrackEnvType
  BOOL m_bCornerHalfMain;
  long m_nTypeCornerPos;  // CornerPosition
  BOOL m_bCheckRebarRate;
  long m_nSpare;
  double m_dSpare;

  // The twelve unit labels (m_strUnitForce, …) are the members of
  // CUnitLabels.

  // User bar table: x diameter mm, y area of one bar cm²; not stored.
  CDPointArray m_arrDiaArea;

 private:
  void InitData();
  void DeleteColumnForces();
  // operator= and the members it leaves: the whole stored state.
  void CopyStoredState(const CConcBasic& src);
  void SerializeFields(CArchive& ar, long nVersion);
};
