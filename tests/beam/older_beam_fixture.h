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

namespace older_beam_test {

class CCaptureFile : public CStdioFile {
 public:
  void WriteString(const char* psz) override { m_text += psz; }
  std::string m_text;
};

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
