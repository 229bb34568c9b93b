// The beam part of the demo host.
#pragma once

#include <string>

// Checks the sample beams, shows each check summary on the terminal, writes
// it to <folder>/<name>-summary.txt (code page 949) and lets the check choose
// the tension bars of one beam. FALSE when a file cannot be written.
bool DemoBeams(const std::string& folder);
