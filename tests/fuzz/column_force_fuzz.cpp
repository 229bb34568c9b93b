/*
 * Hands FuzzLoads two stored CColumnForce streams, one from a default object and one holding
 * Populate's values, along with Populate itself.
 */
#include "FuzzDriver.h"
#include "model/ColumnForce.h"

namespace {

void Populate(CColumnForce& f) {
  f.m_dPu = 250;
  f.m_dM2ns[0] = 30, f.m_dM2s[1] = -12;
  f.m_bBraced[1] = 1, f.m_bOkStability[0] = 0, f.m_bUserMoment[1] = 1;
  f.m_dMuUser[1] = 44, f.m_dSlenderness[0] = 120, f.m_dSpare = 2;
}

TEST(FuzzLoad, CColumnForce) {
  CColumnForce plain;
  CColumnForce filled;
  Populate(filled);
  fuzz::FuzzLoads<CColumnForce>({fuzz::Store(plain), fuzz::Store(filled)}, Populate);
}

}  // namespace
