// What the sheets of the older checks (CRectColumn, CCirColumn, CWall)
// share. Their line buffers hold entries that end in their own "\n" (an
// entry may hold several lines) and are never emptied: every output
// operation appends, then writes the buffer from its first entry (with
// sheet::WriteAll and sheet::WriteRows).
#pragma once

#include "model/ConcData.h"
#include "model/Factor.h"
#include "model/RecordCheck.h"
#include "platform/afx/StringArray.h"
#include "sheet/DisplayUnits.h"
#include "sheet/WorksheetRows.h"

class CXLControl;

namespace older_sheet {

using sheet::CDisplayUnits;

// The worksheet of an older check from (nRow, nCol): for a refused record
// its refusal line alone, else table(pXL, nRow, nCol) (the section-data
// table, returning the next row) and sections() (appending the sections);
// then every buffer entry from the first. Returns the next row.
template <class Table, class Sections>
long WriteWorksheet(CXLControl* pXL, CStringArray& arr, const CRecordCheck& check, long nRow, long nCol,
                    long nSectionRows, Table table, Sections sections) {
  long row = nRow;
  if (!check.IsAccepted()) {
    arr.Add(check.GetSheetLine() + "\n\n\n");
  } else {
    row = table(pXL, nRow, nCol);
    sections();
  }
  return sheet::WriteRows(pXL, arr, row, nCol, nSectionRows);
}

// The two-row section-data table at (nRow, nCol): heading, material line,
// n captions over n values (texts of "%.3f"), each field merged over three
// cells from column nCol + 1, with bFramed a double line under the captions
// and a medium outline. Returns nRow + 4.
long WriteSectionTable(CXLControl* pXL, long nRow, long nCol, const CString& strMaterial, const CString* captions,
                       const double* values, int n, BOOL bFramed);

// The material line of the section-data table of the older columns, fck
// and fy in kgf/cm².
CString GetMaterialLine(const CDisplayUnits& U, double fck, double fy, double k1, double phiC);

// A value as it is printed with nDecimals decimals, read back, so that a
// formula line can compute its result from its printed operands.
double Printed(double v, int nDecimals);

// The strength reduction factor section (design code not 0): dt, c, εy, εt
// and the rule that decides Φ. Lengths in cm.
struct PhiSection {
  double H, dist0, c, k1;  // H the depth of the section for dt, dist0 the first tension layer's distance
  double fy, Es;           // kgf/cm²
  double epsY, epsT, epsTLimit, phi;
  long bSmallAxial;
};
void AppendPhiSection(CStringArray& arr, const CDisplayUnits& U, const PhiSection& s);

// Design code 0: the interpolated Φ of a small axial load (two lines when
// bSmallAxial), then the entry "\n". Forces in kgf, Ag in cm².
void AppendSmallAxialPhi(CStringArray& arr, const CDisplayUnits& U, long nDesignCode, long bSmallAxial, double phiC,
                         double phiF, double Pb, double fck, double Ag, double PnUse, double phi);

// "ΦPn = Φ x Pn' = ΦPn ≥ Pu ∴ O.K" (or its N.G form), Pn' in kgf, Pu in tonf.
void AppendAxialCheck(CStringArray& arr, const CDisplayUnits& U, double phi, double PnUse, double Pu);

// The axial force and moment check of the older columns: Pn,max against
// Pn, the interpolated Φ of design code 0, ΦPn against Pu and ΦMn = ΦPn·e
// against Mu·δs. Forces in kgf, e in cm, Ag in cm²; Pu and Mu from the
// record. The lever printed in m is the record's Mu/Pu, or the design
// eccentricity of a slender column (bSlender), whose ΦMn it gives.
struct ColumnCheckPM {
  double PnMax, Pn;
  double phi, Pb, fck, Ag, e, deltaS;
  BOOL bSlender;
  long bSmallAxial;
};
void AppendColumnCheckPM(CStringArray& arr, const CDisplayUnits& U, const CConcData& r, const CFactor& f,
                         const ColumnCheckPM& s);

// Summary verdict of capacity against demand: "O.K" when the ratio is 1.0
// or more, and, for a demand of 0, whenever the capacity is not negative.
const char* SummaryVerdict(double capacity, double demand);
// The ratio as the summary prints it in "%4.2f"; "   -" without a demand.
CString SummaryRatio(double capacity, double demand);

// The refused record's line as an entry ending in newlines.
CString RefusalEntry(const CRecordCheck& check, const char* pszEnd);

}  // namespace older_sheet
