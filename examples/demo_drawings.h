// The drawing part of the demo host.
#pragma once

#include <string>

// Draws a column's interaction diagram and its section with the check text,
// the same for a wall, and a beam section with its dimensions, bar texts and
// check text, each into a drawing of its own written as
// <folder>/<name>.svg. FALSE when a file cannot be written.
bool DemoDrawings(const std::string& folder);
