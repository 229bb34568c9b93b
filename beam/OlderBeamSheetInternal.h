// What the sheets of the older beam family share; the newer beam's sheets
// take their string-table lines the same way.
#pragma once

#include "platform/afx/AfxString.h"

namespace older_beam_sheet {

// A fixed sheet line of the library's string table, line end included.
inline CString LoadSheetString(UINT nID) {
  CString s;
  s.LoadString(nID);
  return s;
}

}  // namespace older_beam_sheet
