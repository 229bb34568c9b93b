// Every result bit of a few sections, pinned. The values were captured from
// the plain path (every strip crossing its outline afresh) before the
// calculation kept its turned outlines and powers of ten; a change of one
// bit anywhere in a result, the diagram or a design-curve query shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "column/Column.h"
#include "samples/columns.h"
#include "tests/column/column_results.h"

namespace {

struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void Add(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      h ^= (bits >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  }
};

std::uint64_t DigestOf(void (*make)(CConcBasic&), long nDesignCode) {
  CConcBasic r;
  make(r);
  r.m_nDesignCode = nDesignCode;
  CColumn c(&r, TRUE, 0, -1);
  c.CalculateAll(TRUE);
  Digest d;
  for (double v : column_results::ResultFields(c)) d.Add(v);
  d.Add(r.m_dMu);
  for (int i = 0; i < c.m_arrPointPM.GetSize(); ++i) {
    d.Add(c.m_arrPointPM.GetAt(i).x);
    d.Add(c.m_arrPointPM.GetAt(i).y);
  }
  for (int i = 0; i < c.m_arrCDistPM.GetSize(); ++i) d.Add(c.m_arrCDistPM.GetAt(i));
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < c.m_arrRebarOuter[k].GetSize(); ++i) d.Add(c.m_arrRebarOuter[k].GetAt(i).y);
    for (int i = 0; i < c.m_arrRebarInner[k].GetSize(); ++i) d.Add(c.m_arrRebarInner[k].GetAt(i).y);
  }
  d.Add(c.GetMomentByAxialOnPiPmCurver(r.m_dPu));
  d.Add(c.GetValue_Pten());
  d.Add(c.GetValue_Mten());
  c.CalculateAll(FALSE);
  d.Add(c.m_dPn);
  d.Add(c.m_dMn);
  return d.h;
}

struct PinnedCase {
  const char* name;
  void (*make)(CConcBasic&);
  long nDesignCode;
  std::uint64_t digest;
};

TEST(CColumnRegression, EveryResultBitOfFiveSectionsUnderBothCodes) {
  const PinnedCase cases[] = {
      {"rectangle", column_sections::MakeRectangle, 0, 0x2d808c9868adb8e8ull},
      {"rectangle", column_sections::MakeRectangle, 1, 0xd1d32bc4f7caddaeull},
      {"circle", column_sections::MakeCircle, 0, 0x4c0daf71898d70cfull},
      {"circle", column_sections::MakeCircle, 1, 0x509adb579e51abf0ull},
      {"hollow rounded", column_sections::MakeHollowRounded, 0, 0xaaea59a814741022ull},
      {"hollow rounded", column_sections::MakeHollowRounded, 1, 0xa33f0c0085a95674ull},
      {"chamfered", column_sections::MakeChamfered, 0, 0x1dbde81a28c5c7e2ull},
      {"chamfered", column_sections::MakeChamfered, 1, 0x788e3d88bd58985eull},
      {"wall", column_sections::MakeWall, 0, 0xd80a1984d0c12896ull},
      {"wall", column_sections::MakeWall, 1, 0x640dbb109311decull},
  };
  for (const PinnedCase& c : cases) {
    EXPECT_EQ(DigestOf(c.make, c.nDesignCode), c.digest)
        << c.name << " code " << c.nDesignCode << std::hex << " 0x" << DigestOf(c.make, c.nDesignCode);
  }
}

}  // namespace
