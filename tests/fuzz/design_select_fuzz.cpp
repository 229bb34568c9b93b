/*
 * Feeds the load fuzzer two stored CDesignSelect records, one default-constructed and one filled
 * by Populate.
 */
#include "FuzzDriver.h"
#include "model/DesignSelect.h"

namespace {

// Mixes zero, positive, negative and fractional values.
void Populate(CDesignSelect& s) { s.m_nSelect1 = 0, s.m_nSelect2 = 7, s.m_nSelect3 = -1, s.m_dSelect4 = 0.75; }

TEST(FuzzLoad, CDesignSelect) {
  CDesignSelect plain;
  CDesignSelect filled;
  Populate(filled);
  fuzz::FuzzLoads<CDesignSelect>({fuzz::Store(plain), fuzz::Store(filled)}, Populate);
}

}  // namespace
