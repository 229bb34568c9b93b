// CSingleBeam summary and worksheets: the two to six summary lines, the
// worksheet line writer shared by the family, the section table of the
// worksheet and the sheet as a worksheet with the sketch of the base
// workbook.
#include <filesystem>

#include "beam/DeepBeam.h"
#include "beam/SingleBeam.h"
#include "model/ConcData.h"
#include "platform/afx/WinApp.h"
#include "platform/report/XLControl.h"
#include "sheet/SectionTable.h"
#include "sheet/WorksheetRows.h"
#include "util/SheetFormat.h"
#include "sheet/DisplayUnits.h"

namespace {

// Name of the base workbook in the installation directory, and the sketch
// of the singly reinforced beam on its sheet "Pic1".
const char kBaseWorkbook[] = "QuindleExcelBase.dll";
const char kSketchSheet[] = "Pic1";
const char kSketchPicture[] = "단철근보";

// The base workbook's path: the installation directory of the host's
// settings and the file name, joined with the separator of the platform
// (the name alone when the setting is absent).
CString GetBaseWorkbookPath() {
  const CString strDir = AfxGetApp()->GetProfileString("Afx Directory", "Fixed Directory", "");
  if (strDir.IsEmpty()) return CString(kBaseWorkbook);
  return CString((std::filesystem::path(strDir.GetString()) / kBaseWorkbook).string());
}

// Shear verdicts that pass: of the ordinary beam, and of the deep beam.
BOOL IsPassingShearCode(long nCode) { return nCode == 0 || nCode == 2 || nCode == 6; }
BOOL IsPassingDeepShearCode(long nCode) { return nCode == 0 || nCode == 2 || nCode == 3; }

}  // namespace

void CSingleBeam::GetSummaryShear(const char** ppszVerdict, double* pPhiVn, CRecordCheck& rc) const {
  *ppszVerdict = "N.G";
  *pPhiVn = 0;
  if (!JudgeSpan(rc)) return;
  if (m_pData->IsDeepBeam()) {
    CDeepBeam deep(m_pData, m_pFactor, m_pSelect, m_pData->m_nTypeUnit, 1, 0);
    if (!deep.GetRecordCheck().IsAccepted()) {
      rc.Fail(deep.GetRecordCheck().GetReason());
      return;
    }
    *ppszVerdict = IsPassingDeepShearCode(deep.CheckShearForce()) ? "O.K" : "N.G";
    *pPhiVn = deep.GetShearVn() * m_dPiV;
  } else {
    *ppszVerdict = IsPassingShearCode(CSingleBeam::CheckShearForce()) ? "O.K" : "N.G";
    *pPhiVn = m_dVn * m_dPiV;
  }
}

void CSingleBeam::SummaryOutSingle(CStdioFile* pFile) {
  CStringArray& out = m_arrOutput;
  if (!IsAccepted()) {
    out.Add(m_RecordCheck.GetSheetLine() + "\n");
  } else {
    const CConcData& r = *m_pData;
    const char mark = m_cRebarMark;
    const double phiMn = m_dMn * m_dPiFApply;
    const double SFm = GetSafeFactorMoment();
    const double SFv = GetSafeFactorShear();
    // IsOkMoment: for Mu > 0 the same as SFm ≥ 1, and a section without
    // a moment passes (its factor is printed as 0).
    const char* pszMoment = IsOkMoment() ? "O.K" : "N.G";
    const char* pszShear;
    double phiVn;
    CRecordCheck shear;
    GetSummaryShear(&pszShear, &phiVn, shear);
    out.Add(SheetFormat("  B = %7.2f cm    %c%.0f-%4.1fEA                  %8.3f  %s     %8.3f  %s\n", r.m_dB, mark,
                        r.m_dDiaT[0], r.m_dEaT[0], phiMn, pszMoment, phiVn, pszShear));
    const double h = GetHeight();
    auto Has = [&](int k) { return r.m_dDiaT[k] != 0 && r.m_dEaT[k] != 0; };
    int nStart = 2;
    if (Has(1)) {
      out.Add(SheetFormat("  H = %7.2f cm    %c%.0f-%4.1fEA*                 %8.3f  %4.2f    %8.3f  %4.2f\n", h, mark,
                          r.m_dDiaT[1], r.m_dEaT[1], r.m_dMu, SFm, r.m_dVu, SFv));
    } else if (Has(2)) {
      out.Add(SheetFormat("  H = %7.2f cm    %c%.0f-%4.1fEA                  %8.3f  %4.2f    %8.3f  %4.2f\n", h, mark,
                          r.m_dDiaT[2], r.m_dEaT[2], r.m_dMu, SFm, r.m_dVu, SFv));
      nStart = 3;
    } else {
      out.Add(SheetFormat("  H = %7.2f cm                                %8.3f  %4.2f    %8.3f  %4.2f\n", h, r.m_dMu,
                          SFm, r.m_dVu, SFv));
    }
    for (int k = nStart; k <= 5; ++k) {
      if (!Has(k)) continue;
      out.Add(SheetFormat("                    %c%.0f-%4.1fEA", mark, r.m_dDiaT[k], r.m_dEaT[k]) +
              (k % 2 == 1 ? "*\n" : "\n"));
    }
    if (!shear.IsAccepted()) out.Add(shear.GetSheetLine() + "\n");
  }
  if (pFile) WriteBuffer(pFile);
}

long CSingleBeam::WriteXL(CXLControl* pXL, long nRow, long nCol, CString line) {
  return sheet::WriteXL(pXL, nRow, nCol, line, 2);
}

long CSingleBeam::WriteBufferXL(CXLControl* pXL, long nRow, long nCol) {
  long row = nRow;
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) row = WriteXL(pXL, row, nCol, m_arrOutput.GetAt(i));
  return row;
}

// Without a report object the worksheet writers write nothing (and append
// nothing to the buffer), as the corbel's and the corner's do.
void CSingleBeam::MakeOutputXlsSummary(CXLControl* pXL) {
  if (!pXL) return;
  SummaryOutSingle(NULL);
  WriteBufferXL(pXL, 0, 0);
}

long CSingleBeam::MakeOutputXlsSectionInfo(CXLControl* pXL, long nRow, long nCol) {
  const CConcData& r = *m_pData;
  const sheet::CDisplayUnits U(r);
  const long r0 = nRow;
  const long c0 = nCol;
  pXL->SetXL(r0, c0, "   ＊ 단면제원 및 설계가정", 0);
  pXL->SetXL(r0 + 1, c0 + 1,
             SheetFormat("fck=%.0f%s, fy=%.0f%s, k1=%.2f, Φf=%.2f, Φv=%.2f", U.S(m_dFck), U.s(), U.S(m_dFy), U.s(),
                         m_dK1, m_dPiFApply, m_dPiV),
             0);
  static const char* const kCaptionKgf[] = {"B (cm)", "H (cm)", "d (cm)", "피복 (cm)", "Mu(tonf.m)", "Vu(tonf)"};
  static const char* const kCaptionSI[] = {"B (mm)", "H (mm)", "d (mm)", "피복 (mm)", "Mu (kN.m)", "Vu (kN)"};
  const char* const* captions = r.IsSI() ? kCaptionSI : kCaptionKgf;
  const double values[] = {U.L(r.m_dB),        U.L(GetHeight()), U.L(GetHeight()) - U.L(r.GetDistTension()),
                           U.L(r.m_dDistT[0]), U.Mt(r.m_dMu),    U.Ft(r.m_dVu)};
  sheet::WriteSectionTable(pXL, r0 + 2, c0 + 1, captions, values, 6, sheet::SectionTableForm{true, true});
  return r0 + 4;
}

// The sketch of the base workbook at (nRow, nCol + 2). A workbook, sheet or
// picture that cannot be found inserts nothing; the caller's rows advance
// all the same.
void CSingleBeam::InsertSketch(CXLControl* pXL, long nRow, long nCol) const {
  CXLControl* pBase = new CXLControl(0);
  pBase->OpenXL(GetBaseWorkbookPath(), "");
  pBase->SetActiveSheet(kSketchSheet);
  const CString strCell = pXL->GetCellStr(nRow, nCol + 2);
  pXL->CopyPicture(pBase, kSketchPicture, strCell);
  pBase->QuitXL();
  delete pBase;
}

long CSingleBeam::MakeOutputXls(CXLControl* pXL, long nRow, long nCol, int bShear) {
  if (!pXL) return nRow;
  if (!IsAccepted()) {
    MakeOutputRefused();
    return WriteBufferXL(pXL, nRow, nCol);
  }
  long row = MakeOutputXlsSectionInfo(pXL, nRow, nCol);
  MakeOutputCheckSections(bShear);
  // The entry before which the sketch goes: the "→  Req As" line under the
  // base code; under the revised code the Φ section comes first.
  int p = 3;
  if (m_pData->m_nDesignCode == DESIGN_CODE_REVISED) p = m_dEpsT > m_dEpsY ? 9 : 8;
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) {
    if (i == p) {
      InsertSketch(pXL, row, nCol);
      row += 2;
    }
    row = WriteXL(pXL, row, nCol, m_arrOutput.GetAt(i));
  }
  return row;
}
