// What the tests of the older beam family share: the sample records of the
// demo host, built fresh for each test, and a text file that keeps what is
// written to it.
#pragma once

#include <string>

#include "examples/demo_older_beams_samples.h"
#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"
#include "platform/afx/StdioFile.h"
#include "tests/support/CaptureFile.h"

namespace older_beam_test {

using capture_file::CCaptureFile;

// One sample: its records, as the host holds them.
struct Sample {
  CConcData data;
  CFactor factor;
  CDesignSelect select;
  explicit Sample(void (*make)(CConcData&)) {
    make(data);
    demo_older_beams::MakeMaterials(factor);
  }
};

}  // namespace older_beam_test
