/*
 * Gives FuzzLoads three stored CConcData streams: default, populated, and populated with a very
 * long title.
 */
#include "FuzzDriver.h"
#include "model/ConcData.h"

namespace {

void Populate(CConcData& r) {
  r.m_nTypeMember = DATA_BEAM_2;
  r.m_strTitle = "보 B1";
  r.m_dB = 40, r.m_dH = 70, r.m_dMu = 35;
  r.m_dDiaT[0] = 25, r.m_dDistT[0] = 6, r.m_dEaT[0] = 4;
  r.m_dSpare1 = 1, r.m_dSpare2 = 2, r.m_nSpare = 9;
  r.m_nTypeUnit = UNIT_SI;
  r.SetStringUnitType();
  CDPointArray user;
  user.Add(CDPoint(22, 3.9));
  r.SetDiaArea(user);
}

TEST(FuzzLoad, CConcData) {
  CConcData plain;
  CConcData filled;
  Populate(filled);
  // Both are stored before the title changes, so the short title stays in the corpus.
  std::vector<fuzz::Stream> corpus = {fuzz::Store(plain), fuzz::Store(filled)};
  // 70000 is past 65535, the largest 16-bit length.
  filled.m_strTitle = CString('T', 70000);  // the 32-bit length form
  corpus.push_back(fuzz::Store(filled));
  fuzz::FuzzLoads<CConcData>(corpus, Populate);
}

}  // namespace
