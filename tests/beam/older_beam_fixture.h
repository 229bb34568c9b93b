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

// Beam A of the newer beam's tests on the older record: the sample G1 with
// 4 D25 (20.268 cm²) at 6 cm, Mu 30 and Ms 20 tonf·m.
inline void MakeBeamA(CConcData& r) {
  demo_older_beams::MakeSingle(r);
  r.m_strTitle = "A";
  r.m_dEaT[0] = 4;
  r.m_dMu = 30;
  r.m_dMomentService = 20;
}

// The samples' materials as a host that checks only flexure and shear gives
// them: Ec and φc at the CFactor's 0.
inline void MakeMaterialsWithoutEc(CFactor& f) {
  demo_older_beams::MakeMaterials(f);
  f.m_dEc = f.m_dPiC = 0;
}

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
