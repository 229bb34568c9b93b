// The demo of the older column family: the rectangular, circular,
// slender-column and wall checks on the older record pair.
#pragma once

#include <string>

#include "examples/demo_print.h"

// Writes the sheets to <folder>/older-<name>.txt (code page 949), shows the
// summaries under their headings with the verdicts and the paths on the
// terminal in UTF-8, and the whole sheet of the member whose file name
// (without ".txt") is member, setting *pFound; counts each member in
// *pTally; puts the worksheets and summaries into
// <folder>/older-columns.xlsx. Returns 0, or 1 when a file cannot be
// written.
int RunOlderColumnsDemo(const std::string& folder, const std::string& member, bool* pFound,
                        demo_print::Tally* pTally);
