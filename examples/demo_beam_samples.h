// The demo's sample beams, one record maker each (worked by hand in
// tests/beam/beam_sections.h): the demo host checks them and writes their
// sheets, and the sheet tests check the arithmetic of those sheets.
#pragma once

#include "tests/beam/beam_sections.h"

namespace demo_beam {

struct Sample {
  const char* file;  // file name without extension; also the name the demo is asked by
  void (*make)(CConcBasic&);
};

const Sample kSamples[] = {
    {"G1-singly", beam_sections::MakeSingly},         {"G1-singly-SI-revised", beam_sections::MakeCrackSpacingSI},
    {"G2-doubly", beam_sections::MakeDoubleYield},    {"G3-doubly-elastic", beam_sections::MakeDoubleElastic},
    {"D1-deep-SI", beam_sections::MakeDeepRevisedSI},
};

}  // namespace demo_beam
