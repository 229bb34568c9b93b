// CXLControl: the report library's cell writer, on a workbook held in
// memory. The checks write text into cells addressed by zero-based row and
// column and format ranges of them; they count rows themselves. The host
// saves the workbook as an .xlsx file (SaveXL) and may read back what was
// written (GetSheet, GetActiveSheet).
//
// Every operation on cells works on the active sheet and leaves alone a
// cell or range outside the sheet, a code it does not know, and a workbook
// without sheets (after QuitXL).
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/report/XLSheet.h"

class CXLControl {
 public:
  // A workbook of one empty sheet "Sheet1". The argument (0 from every
  // caller) changes nothing here.
  explicit CXLControl(int nOption = 0);
  virtual ~CXLControl();
  CXLControl(const CXLControl&) = delete;
  CXLControl& operator=(const CXLControl&) = delete;

  // The text goes into the cell as typed (CXLSheet::SetInput); the last
  // argument (0 from every caller) changes nothing here.
  void SetXL(long nRow, long nCol, const char* pszText, int nInput);
  void SetMergeCell(long nRow1, long nCol1, long nRow2, long nCol2);
  // A palette index 1 to 56 shades the cells; XL_COLOR_NONE or 0 removes
  // the shading.
  void SetCellColor(long nRow1, long nCol1, long nRow2, long nCol2, long nColorIndex);
  // Every edge of every cell of the range (CellOutLineAll), or the outline
  // of the range only (CellOutLine). Line style XL_LINE_CONTINUOUS,
  // XL_LINE_DOUBLE or XL_LINE_NONE; colour a palette index (any other value:
  // automatic); weight XL_WEIGHT_HAIRLINE to XL_WEIGHT_THICK, not read for
  // a double line or none.
  void CellOutLineAll(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex, long nWeight);
  void CellOutLine(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex, long nWeight);
  // XL_ALIGN_GENERAL to XL_ALIGN_DISTRIBUTED.
  void SetHoriAlign(long nRow1, long nCol1, long nRow2, long nCol2, long nAlign);
  // A number format of the spreadsheet application ("0.000"); an empty one
  // is the general format.
  void SetNumberFormat(long nRow1, long nCol1, long nRow2, long nCol2, const char* pszFormat);

  // The version of the spreadsheet application whose file format is
  // saved: 12.0, the first to save .xlsx, unless SetVersion gave another.
  // Virtual, so that a host can stand in for an older application; a test
  // sets the version (the saved file stays .xlsx either way).
  virtual double GetVersion() const { return m_dVersion; }
  void SetVersion(double dVersion) { m_dVersion = dVersion; }
  // The cell's address in A1 notation ("C5" for row 4, column 2); empty
  // for a cell outside the sheet.
  CString GetCellStr(long nRow, long nCol) const;

  // Replaces this workbook by the .xlsx file's sheets with their pictures
  // (cell contents are not read) and activates the first sheet; TRUE when
  // the file was read. A file that cannot be read leaves the workbook as
  // it was. An encrypted workbook cannot be read; the password is not used.
  int OpenXL(CString strFile, CString strPassword);
  // TRUE when a sheet of that name (ASCII case aside) exists; it becomes
  // the active sheet. Otherwise the active sheet stays.
  int SetActiveSheet(const CString& strSheet);
  // Closes the workbook: no sheet is left.
  void QuitXL();
  // Places a copy of the picture of the source's active sheet that has
  // that name (or description) with its top-left corner at the cell of
  // this workbook's active sheet given in A1 notation; the copy is named
  // strPicture. FALSE when there is no such picture or cell.
  BOOL CopyPicture(CXLControl* pSource, CString strPicture, CString strCell);

  // Appends an empty sheet named strName as the saved file can hold it
  // (MakeSheetName) and, where that name is taken (ASCII case aside), with
  // " (2)", " (3)", … after it, the name cut shorter to keep within 31
  // characters. The name the sheet got goes into *pstrName when pstrName is
  // not NULL: a host that names its sheets after member titles activates
  // the new sheet by it. Always TRUE.
  BOOL AddSheet(const CString& strName, CString* pstrName = NULL);
  // Saves the workbook as an .xlsx file, texts in UTF-8; FALSE when the
  // file could not be written completely or there is no sheet, and then
  // GetSaveError() says why. Every sheet prints on A4 paper, upright, one
  // page wide: its print area spans the used cells and the text that runs
  // from them over empty cells to the right, scaled down to the paper's
  // width where it is wider. The page breaks of the sheet stay where they
  // are (a scale, not a fit to pages, which would drop them). A cell's
  // text beyond the 32,767 characters a cell of the file holds is cut
  // there in the file (never a double-byte character in half); the cell in
  // memory keeps it whole.
  BOOL SaveXL(const CString& strFile) const;
  // Why the last SaveXL failed, naming the file and, where one is to
  // blame, the sheet and cell; empty after a save that succeeded.
  const CString& GetSaveError() const { return m_strSaveError; }

  int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
  // NULL for an index outside the workbook.
  const CXLSheet* GetSheet(int nIndex) const;
  CXLSheet* GetSheet(int nIndex);
  // NULL when the workbook has no sheet.
  const CXLSheet* GetActiveSheet() const { return GetSheet(m_nActiveSheet); }
  CXLSheet* GetActiveSheet() { return GetSheet(m_nActiveSheet); }
  int GetActiveSheetIndex() const { return m_nActiveSheet; }

  // The sheet-name rule: strName as a sheet of the saved file can hold it.
  //  1. every character a sheet name cannot hold becomes "_": one of
  //     : \ / ? * [ ], a control character, and a byte that is not a whole
  //     code-page-949 character;
  //  2. apostrophes at the start are dropped;
  //  3. the name is cut after 31 characters, a double-byte character
  //     counting as one and never cut in half, and apostrophes then left
  //     at its end are dropped;
  //  4. a name left empty becomes "Sheet".
  // A name that IsValidSheetName accepts comes back as it is.
  static CString MakeSheetName(const CString& strName);
  // A name a sheet of the saved file can hold: not empty, at most 31
  // characters, none of : \ / ? * [ ] or a control character, whole
  // code-page-949 characters, no apostrophe at either end.
  static BOOL IsValidSheetName(const CString& strName);
  // Reads an A1 address ("C5", "$C$5"); FALSE for anything else or a cell
  // outside the sheet.
  static BOOL ParseCellStr(const CString& strCell, long* pRow, long* pCol);

 private:
  void OutLine(long nRow1, long nCol1, long nRow2, long nCol2, long nLineStyle, long nColorIndex, long nWeight,
               BOOL bInner);

  // MakeSheetName(strName), with " (2)", " (3)", … where a sheet of
  // sheets already has that name.
  static CString MakeUniqueSheetName(const CString& strName, const std::vector<std::unique_ptr<CXLSheet>>& sheets);

  std::vector<std::unique_ptr<CXLSheet>> m_sheets;
  int m_nActiveSheet = 0;
  double m_dVersion = 12.0;
  mutable CString m_strSaveError;
};
