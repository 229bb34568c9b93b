/*
 * Hands the load fuzzer two stored CFactor seeds, one default-constructed and one with material
 * values set.
 */
#include "FuzzDriver.h"
#include "model/Factor.h"

namespace {

void Populate(CFactor& f) {
  f.m_dFy = 4000, f.m_dFck = 270, f.m_dEs = 2e6, f.m_dEc = 2.5e5;
  f.m_dPiC = 0.7, f.m_dPiF = 0.85, f.m_dPiV = 0.8, f.m_nSpare1 = 5;
}

TEST(FuzzLoad, CFactor) {
  CFactor plain;
  CFactor filled;
  // Must precede Store, which takes the seed from the record's current values.
  Populate(filled);
  fuzz::FuzzLoads<CFactor>({fuzz::Store(plain), fuzz::Store(filled)}, Populate);
}

}  // namespace
