// The demo of the older beam family.
#pragma once

#include <string>

#include "examples/demo_print.h"

// Checks the sample singly reinforced, doubly reinforced and deep beams of
// the older records, writes each one's sheets (calculation, crack and
// summary) to <folder>/<name>.txt, shows each one's summary under its
// heading with its verdicts and path on the terminal in UTF-8 (and the whole
// file of the member <name> equal to member, setting *pFound), counts each
// in *pTally, and writes their worksheets (one sheet of cells per member)
// to <folder>/older_beams.xlsx. Returns FALSE when a file could not be
// written.
bool DemoOlderBeams(const std::string& folder, const std::string& member, bool* pFound, demo_print::Tally* pTally);
