// What the tests of the older beam family share: the sample records
// (samples/older_beams.h) as a host holds them, built fresh for each test,
// and a text file that keeps what is written to it.
#pragma once

#include <string>

#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"
#include "platform/afx/StdioFile.h"
#include "samples/older_beams.h"
#include "tests/support/CaptureFile.h"

namespace older_beam_test {

using capture_file::CCaptureFile;

// The samples' materials as a host that checks only flexure and shear gives
// them: Ec and φc at the CFactor's 0.
inline void MakeMaterialsWithoutEc(CFactor& f) {
  older_materials::MakeFck240(f);
  f.m_dEc = f.m_dPiC = 0;
}

// One sample: its records, as the host holds them.
struct Sample {
  CConcData data;
  CFactor factor;
  CDesignSelect select;
  explicit Sample(void (*make)(CConcData&)) {
    make(data);
    older_materials::MakeFck240(factor);
  }
};

}  // namespace older_beam_test
