// The space-geometry part of the demo host.
#pragma once

#include <string>

// Prints what a host asks of the space geometry (an arch axis, plates in
// space, a slanted polygon laid flat) and writes the arch axis as a table to
// <folder>/arch_axis.txt. Returns FALSE when the file could not be written.
bool DemoGeometry3d(const std::string& folder);
