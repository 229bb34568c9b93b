// The demo of the corbel and frame-corner checks.
#pragma once

#include <string>

#include "examples/demo_print.h"

// Checks the sample corbel (in kgf units and in SI) and the sample corner,
// writes their text sheets and summaries to <folder>/<name>.txt, shows each
// summary under its heading with its verdicts and path on the terminal in
// UTF-8 (and the whole sheet of the member <name> equal to member, setting
// *pFound), counts each in *pTally, and writes their worksheets (one sheet
// of cells per member and one of flowing text) to
// <folder>/corbel_corner.xlsx. Returns FALSE when a file could not be
// written.
bool DemoCorbelCorner(const std::string& folder, const std::string& member, bool* pFound,
                      demo_print::Tally* pTally);
