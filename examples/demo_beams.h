// The beam part of the demo host.
#pragma once

#include <string>

#include "examples/demo_print.h"

// Checks the sample beams (samples/beams.h) and writes into
// folder, for each beam <name>: its design sheet <name>.txt, its deep-beam
// sheet <name>-deep.txt (a deep beam) and crack sheet <name>-crack.txt (a
// service moment), all code page 949, and its summary <name>-summary.txt;
// the worksheets of all beams go into beams.xlsx, a sheet of cells per beam
// and the flowing text on "Sheet1". The terminal shows each beam's check
// summary and the paths written, and the whole sheets of the beam named
// member (none when member is empty); *pFound tells whether a beam had that
// name, and *pTally counts each beam. Then the check chooses the tension
// bars of one section. FALSE when a file cannot be written.
bool DemoBeams(const std::string& folder, const std::string& member, bool* pFound, demo_print::Tally* pTally);
