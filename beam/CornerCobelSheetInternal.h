// What the sheets of the corbel and the frame corner share: both keep each
// sheet entry with its own line ends (their first lines, files and flowing
// text go through sheet/SheetLines.h), and both write their summaries alike.
#pragma once

#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"

namespace corner_cobel_sheet {

// The lines of a check summary into a text file, each followed by "\n".
inline void WriteSummaryLines(CStdioFile* pFile, const CStringArray& arr) {
  for (int i = 0; i < arr.GetSize(); ++i) pFile->WriteString(arr.GetAt(i) + "\n");
}

}  // namespace corner_cobel_sheet
