// CCorner: the knee of a rigid frame, where a vertical and a horizontal
// member meet, checked by allowable stresses under the service moment Mo
// that opens or closes the corner. The check finds the diagonal length R
// across the corner (with or without haunches), the largest tensile stress
// at the corner ftmax = 5·Mo/(R²·W) over a strip W of 100 cm, compares it
// with the allowable concrete stress, and sizes the diagonal corner bars
// Ag = 2·Mo/(R·fsa) from the allowable steel stress. The bars across the
// corner, optionally with half of the main bars, are compared with Ag.
//
// The check runs in the constructor on the host's record (not owned, it
// must outlive the object) and never again; the record is not changed. The
// results depend only on what the constructor read: the outputs print the
// dimensions, moment, flag and unit rule the results were computed from,
// and take only the title and the sketch position from the record again.
//
// A record the check cannot compute is refused: every result is 0, the
// reinforcement check fails, and the sheet, worksheets and summary carry
// GetRecordCheck().GetSheetLine() in place of their numbers. It accepts:
// a unit word of 0 or 1 and, in SI, a design code of 0 or 1; fck 1 to 10⁴
// kgf/cm², fy 3000 (below it there is no allowable steel stress) to 10⁵
// kgf/cm²; member heights 1 to 10⁵ mm, haunch legs 0 or 1 to 10⁵ mm; Mo
// within ±10⁹ tonf·m; bar diameters 0 to 10⁵ mm and counts 0 to 1000 of
// the corner bars and, when half of them count, of the main bars, with
// diameters the bar table knows (an area above 0 and at most 1000 cm²)
// where bars are counted.
//
// Units of the fields: stresses kgf/cm², lengths cm, areas cm², bar
// diameters mm, Mo tonf·m.
#pragma once

#include "model/RecordCheck.h"
#include "platform/afx/Object.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"

class CConcBasic;
class CXLControl;
class CXLFormatText;

class CCorner : public CObject {
 public:
  explicit CCorner(CConcBasic* pConc);
  ~CCorner() override;
  CCorner(const CCorner&) = delete;
  CCorner& operator=(const CCorner&) = delete;

  // The text sheet into pFile (not NULL), then a form feed.
  void MakeOutputCornerCheck(CStdioFile* pFile);
  // The sheet cell by cell from row 0, column 0: one row per line, two or
  // three where the line leaves blank lines behind it.
  void MakeOutputXls(CXLControl* pXL);
  // The sheet as flowing text from row nRow.
  void MakeOutputXls(CXLFormatText* pXL, long nRow);
  // The verdict of the corner bars: the caller's array is emptied first.
  void MakeCheckOutput(CStringArray* pArr);
  // The same lines, each followed by "\n"; no end mark.
  void MakeCheckOutput(CStdioFile* pFile);

  // Whether the record was accepted and, if not, why.
  const CRecordCheck& GetRecordCheck() const { return m_recordCheck; }

  CConcBasic* m_pConcBasic;  // the host's record, not owned
  char m_cRebarMark;         // 'H' when fy > 3000 kgf/cm², else 'D'
  double m_dFy;
  double m_dFck;
  double m_dVca;  // allowable shear stress of the concrete υca
  double m_dFsa;  // allowable tensile stress of the bars fsa
  double m_dFta;  // allowable flexural tensile stress fta (design code 1 in SI only, else 0)
  double m_dFtMax;
  double m_dR;              // diagonal across the corner
  double m_dAg;             // required diagonal corner bars
  double m_dAsCorner;       // corner bars provided
  double m_dAsMain;         // all main bars when half of them count, else 0
  double m_dDiaCorner[10];  // slots 0 to 2: the record's corner bars, layers 0 to 2
  double m_dEaCorner[10];
  double m_dDiaMain[10];  // slot 2i set 1, 2i + 1 set 2 of layer i; slots 6 to 9 empty
  double m_dEaMain[10];
  CStringArray m_arrOutput;  // the last sheet built, each entry with its own line ends

 private:
  // The corner as the constructor read it, in cm and tonf·m.
  struct Input {
    double a;   // height of the vertical member
    double b;   // height of the horizontal member
    double Hb;  // haunch leg in the vertical direction
    double Ha;  // haunch leg in the horizontal direction
    double Mo;  // service moment
    BOOL bHalfMain;
    long nTypeUnit;
    long nDesignCode;
  };
  // Display labels of the unit word the results were computed under.
  struct Labels {
    CString force, moment, length, area, stress;
  };

  void ClearResults();
  BOOL CheckRecord();
  void ReadRecord();
  void CalcCornerForce();

  BOOL IsSI() const;
  // fta under design code 1 in SI, υca otherwise.
  BOOL IsFtaRule() const;
  double GetAllowableStress() const;
  BOOL IsNeedReinforcement() const;
  double GetAsUse() const;
  BOOL IsOkReinforcement() const;
  BOOL HasHaunch() const { return m_in.Ha > 0 && m_in.Hb > 0; }
  Labels GetLabels() const;

  CString Title() const;
  void MakeOutputSheet();
  void MakeOutputCondition();
  void MakeOutputSketch(BOOL bTop);
  void MakeOutputSectionInfoLeftTop();
  void MakeOutputSectionInfoRightTop();
  void MakeOutputSectionInfoLeftBottom();
  void MakeOutputSectionInfoRightBottom();
  void MakeOutputResult();
  void MakeOutputRebarList();
  void MakeCheckLines(CStringArray& arr);
  long WriteXL(CXLControl* pXL, long nRow, long nCol, CString strLine);

  Input m_in;
  CRecordCheck m_recordCheck;
};
