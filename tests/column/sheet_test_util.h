// What the sheet tests of the column share: a text file that keeps what is
// written to it, and look-ups in a sheet's line buffer.
#pragma once

#include <string>
#include <vector>

#include "column/Column.h"
#include "model/ColumnForce.h"
#include "model/ConcBasic.h"
#include "platform/afx/StdioFile.h"
#include "samples/columns.h"
#include "tests/support/CaptureFile.h"
#include "platform/text/Cp949.h"

namespace column_sheet_test {

using capture_file::CCaptureFile;

// The 400 × 600 rectangle of the column tests bent about X only (θ = 0).
inline void MakeUniaxial(CConcBasic& r) {
  column_sections::MakeRectangle(r);
  r.m_strTitle = "C1";
  r.m_dMuy = 0;
}

// The 400 × 600 rectangle (kgf units) with slenderness on and one load case:
// Pu 400 tonf, about X M1 = 10 and M2 = 20 tonf·m, Ec 250 000 kgf/cm²,
// Lu 6 m, Lc 6.5 m, βd 0.5; k 1.0 braced, 2.0 unbraced.
inline CColumnForce* MakeSlender(CConcBasic& r) {
  column_sections::MakeRectangle(r);
  r.m_dMux = r.m_dMuy = 0;
  r.m_dEc = 250000;
  r.m_bSlenderness = TRUE;
  r.m_dLu = 6;
  r.m_dLc = 6.5;
  r.m_dKBraced = 1.0;
  r.m_dKSway = 2.0;
  CColumnForce* f = new CColumnForce;
  f->m_dPu = 400;
  f->m_dM1ns[0] = 10;
  f->m_dM2ns[0] = 20;
  f->m_dBetaDBraced[0] = f->m_dBetaDBraced[1] = 0.5;
  f->m_dBetaDSway[0] = f->m_dBetaDSway[1] = 0.5;
  r.m_arrColumnForce.Add(f);
  return f;
}

// An unbraced storey whose k comes from the ψ factors (δs by Pc): three
// columns, beams of I 0.01 m⁴ and a footing of 0.02 m⁴ over spans of 8 m.
inline void SetKByPsi(CConcBasic& r) {
  r.m_nTypeSway = SWAY_UNBRACED;
  r.m_nTypeDeltaS = DELTAS_BY_PC;
  r.m_dColumnCount = 3;
  r.m_dInertiaBeam = 0.01;
  r.m_dInertiaFooting = 0.02;
  r.m_dSpanBeam = 8;
  r.m_bKByPsi = TRUE;
}

inline std::string SheetText(CColumn& c) {
  CCaptureFile f;
  c.MakeOutputText(&f);
  return f.m_text;
}

// The buffer's text lines, without the "\n" entries that follow them.
inline std::vector<std::string> SheetLines(const CColumn& c) {
  std::vector<std::string> lines;
  for (int i = 0; i < c.m_arrOutput.GetSize(); ++i) {
    const CString& s = c.m_arrOutput.GetAt(i);
    if (s != "\n") lines.push_back(s.str());
  }
  return lines;
}

// Index of the first line that holds text, or -1.
inline int FindLine(const std::vector<std::string>& lines, const char* text, int nFrom = 0) {
  for (int i = nFrom; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

inline bool HasLine(const std::vector<std::string>& lines, const char* text) { return FindLine(lines, text) >= 0; }

// For failure messages: the sheet as a person reads it.
inline std::string Readable(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += Cp949ToUtf8(l) + "\n";
  return s;
}

}  // namespace column_sheet_test
