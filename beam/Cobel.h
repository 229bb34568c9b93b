// CCobel: a reinforced-concrete corbel (a bracket cantilevering from the
// face of a column or wall under a vertical force near its end), checked by
// the strength design method after the bracket and shear-friction rules of
// the road-bridge or the railway-bridge design standard (the choice changes
// only the clause labels of the sheet).
//
// From the factored vertical force Vu the check takes the horizontal
// tension Nuc = 0.2·Vu and the moment Mu at the face, the upper limit
// Vn,max of the shear-friction strength, the shear-friction steel Avf, the
// flexural steel Af, the direct-tension steel An, the main tension steel As
// (required and minimum) and the closed stirrups or ties Ah, and compares
// the required areas with the bars of the record.
//
// It works on a private copy of an older-generation record (made from a
// CConcData or a CConcBasic), never changes the caller's records, and
// calculates once, in the constructor, in kgf, cm, tonf and tonf·m with
// stresses in kgf/cm² whatever the unit word, which only picks the display
// units of the sheets. The getters and fields return those stored units.
//
// A corbel passes only as a whole: when a / d exceeds 1 (not a bracket),
// φ·Vn,max is below Vu, the outer end is shallower than 0.5·d or the depth
// cannot carry Mu (the flexural steel has no root), both bar verdicts fail
// and the sheet and summary say why.
//
// A record the check cannot compute is refused: every result and material
// is 0, both verdicts fail, and the sheet, worksheets and summary carry
// GetRecordCheck().GetSheetLine() in place of their numbers. It accepts,
// judging lengths in the units the host stored (a newer record's mm, an
// older one's cm): fck 1 to 10⁴ and fy 1 to 10⁵ kgf/cm², φv and φf in
// (0, 1], a unit word of 0 or 1; width and depth 0.1 to 10⁴ cm (1 to 10⁵
// mm), shear span and outer-end depth 0 to 10⁴ cm; Vu 0 to 10⁹ tonf, Mu'
// within ±10⁹ tonf·m; bar and tie diameters 0 to 10⁵ mm, counts and tie
// layers 0 to 1000, diameters the bar table knows (an area above 0 and at
// most 1000 cm²) where bars are counted; bar distances 0 to 10⁴ cm, above
// 0 and short of the depth where the slot has bars. A φv so near 0 that
// Avf is no longer finite is refused by name.
//
// The line buffer is never emptied: every output appends its sections and
// writes the whole buffer from the first entry.
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"

class CConcBasic;
class CConcData;
class CFactor;
class CXLControl;
class CXLFormatText;

class CCobel {
 public:
  // An older record and its material record, shown in the unit system nUnit.
  CCobel(CConcData* pData, CFactor* pFactor, long nUnit, long nTypeStandard);
  // A newer record (lengths in mm), shown in its own unit system.
  CCobel(CConcBasic* pBasic, long nTypeStandard);
  virtual ~CCobel();
  CCobel(const CCobel&) = delete;
  CCobel& operator=(const CCobel&) = delete;

  double GetValueMu() const { return m_dMu; }        // tonf·m
  double GetValueAsReq() const { return m_dAsReq; }  // cm²
  double GetValueAsMin() const { return m_dAsMin; }  // cm²
  double GetValueAsUse() const { return m_dAsUse; }  // cm²
  double GetValueAhReq() const { return m_dAhReq; }  // cm²
  double GetValueAhUse() const { return m_dAhUse; }  // cm²

  // 1 when the corbel passes as a bracket and As,use is at least As,req and
  // As,min; else 0.
  int IsOkMainRebar() const;
  // 1 when the corbel passes as a bracket and Ah,use is at least Ah,req;
  // else 0.
  int IsOkStirrupRebar() const;

  // The text sheet into pFile (not NULL); the title first when bTitle.
  void MakeOutputCobel(CStdioFile* pFile, int bTitle);
  // The sheet into cells from the row below nRow; returns the next free row.
  long MakeOutputXls(CXLControl* pXL, long nRow, long nCol);
  // The sheet as flowing text from row nRow.
  void MakeOutputXls(CXLFormatText* pXLF, long nRow, int bTitle);
  // The verdict lines of the main bars and ties; the caller's array is
  // emptied first.
  void MakeCheckOutput(CStringArray* pArr);
  // The same lines, each followed by "\n"; no end mark.
  void MakeCheckOutput(CStdioFile* pFile);

  // Whether the record was accepted and, if not, why.
  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

  CConcData* m_pConcData;  // the private copy, owned
  long m_nTypeStandard;    // 0 road-bridge clause labels, any other value railway-bridge
  char m_cRebarMark;       // 'H' when fy > 3000 kgf/cm², else 'D'
  double m_dFy;            // kgf/cm²
  double m_dFck;           // kgf/cm²
  double m_dK1;            // stress-block factor, shown in the sheets only
  double m_dPiV;
  double m_dPiF;
  CStringArray m_arrOutput;  // each entry with its own line ends
  double m_dVu;              // tonf
  double m_dNuc;             // tonf
  double m_dMu;              // tonf·m at the face
  double m_dVnMax;           // tonf
  double m_dAvf;             // cm²
  double m_dAf;              // cm²
  double m_dAn;              // cm²
  double m_dAsMin;           // cm²
  double m_dAsReq;           // cm²
  double m_dAhReq;           // cm²
  double m_dAsUse;           // cm²
  double m_dAhUse;           // cm²
  double m_dFriction;        // μ = 1.4·λ, λ = 1.0

 private:
  void InitializeResults();
  // A refused record: every result and material 0.
  void Refuse();
  // pBasic: the newer record the copy was made from, whose lengths in mm
  // the reasons name; NULL for an older record.
  BOOL CheckRecord(const CConcBasic* pBasic);
  void CalculateAll(const CConcBasic* pBasic);
  void CalculateLoad();
  void CalculateRebar();

  // Lengths of the copy, cm.
  double GetDist() const;
  double GetD() const;
  double GetRatioAD() const;  // a / d
  // The bracket checks that the bar verdicts rest on.
  BOOL IsBracket() const;             // a / d ≤ 1
  BOOL IsOkOuterDepth() const;        // o ≥ 0.5·d
  BOOL IsOkShearFriction() const;     // φv·Vn,max ≥ Vu
  BOOL IsOkSection() const;           // all three, and a root for Af
  BOOL IsEnoughMainRebar() const;     // As,use ≥ As,req and ≥ As,min
  BOOL IsEnoughStirrupRebar() const;  // Ah,use ≥ Ah,req

  // Display conversions to the copy's labels.
  double Length(double cm) const;
  double Force(double tonf) const;
  double Moment(double tonfm) const;
  double Area(double cm2) const;
  double Stress(double kgfcm2) const;

  void AddEntry(const CString& strEntry) { m_arrOutput.SetAtGrow(m_arrOutput.GetSize(), strEntry); }
  CString GetMaterialText() const;
  // The bracket conditions and sections 1 to 6 (the page break before the
  // main steel in the text sheet only).
  void MakeOutputSections(BOOL bPageBreak);
  CString GetMomentOperands() const;
  void MakeOutputSectionInfo();
  int MakeOutputBracketCondition();
  void MakeOutputForce();
  void MakeOutputDesignAvf();
  void MakeOutputDesignAf();
  void MakeOutputDesignAn();
  void MakeOutputDesignAs();
  void MakeOutputRebarCheck();
  void MakeOutputDesignAh();

  long MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol);
  void MakeOutputXlsSectionInfo(CXLFormatText* pXLF, long nRow);
  long WriteXL(CXLControl* pXL, long nRow, long nCol, CString strLine);
  void MakeCheckLines(CStringArray& arr) const;

  // The fixed stress limit of Vn,max (kgf/cm², 5.6 MPa).
  static constexpr double kVnMaxStress = 56;

  BOOL m_bAfRoot;  // the quadratic for Af has a real root
  CRecordCheck m_recordCheck;
};
