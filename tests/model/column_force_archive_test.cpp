/*
 * Checks how CColumnForce is written to and read from an archive, and how ResizeObArray changes a
 * list of cases. Hand-written bytes are the reference: they are loaded, compared field by field
 * and stored again. The stored bytes also serve as a snapshot taken before a failing load.
 * m_dSlenderness is not among those bytes, so it is checked on its own.
 */
#include <gtest/gtest.h>

#include "ByteFixture.h"
#include "model/ColumnForce.h"
#include "model/ColumnForceArray.h"

namespace {

std::vector<BYTE> HandWrittenCase(int nVersion) {
  ByteWriter w;
  AppendHandWrittenCase(w, nVersion);
  return w.Bytes();
}

TEST(CColumnForceArchive, VersionOneFieldOrder) {
  const std::vector<BYTE> bytes = HandWrittenCase(1);
  ASSERT_EQ(bytes.size(), 356u);
  CColumnForce f;
  LoadBytes(f, bytes);
  EXPECT_EQ(f.m_dPu, 10);
  for (int d = 0; d < 2; ++d) {
    const double base = 100 * (d + 1);
    const double inputs[] = {f.m_dM1ns[d],        f.m_dM1s[d],       f.m_dM2ns[d],     f.m_dM2s[d],
                             f.m_dBetaDBraced[d], f.m_dBetaDSway[d], f.m_dVuStorey[d], f.m_dDeltaStorey[d]};
    // Each field has its own number, so two fields read in the wrong order show up: the third
    // input of direction 1, m_dM2ns[1], must be 203.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(inputs[k], base + 1 + k) << "direction " << d << " input " << k;
    EXPECT_EQ(f.m_bBraced[d], 1 - d);
    EXPECT_EQ(f.m_bOkStability[d], d);
    EXPECT_EQ(f.m_bSlender[d], 1 - d);
    EXPECT_EQ(f.m_bDeltaSOver[d], d);
    EXPECT_EQ(f.m_bKByPsi[d], 1 - d);
    EXPECT_EQ(f.m_bUserMoment[d], 1);
    const double results[] = {f.m_dEMin[d], f.m_dDeltaNs[d], f.m_dDeltaS[d], f.m_dCm[d], f.m_dK[d],
                              f.m_dQ[d],    f.m_dEI[d],      f.m_dPc[d],     f.m_dMc[d]};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(results[k], base + 11 + k) << "direction " << d << " result " << k;
    EXPECT_EQ(f.m_dMuUser[d], base + 20);
  }
  EXPECT_EQ(f.m_dSpare, -1);
  // Storing gives back the same bytes, version word 1 included, so version 1 is also the form that
  // is written.
  EXPECT_EQ(StoreBytes(f), bytes);
}

TEST(CColumnForceArchive, SlendernessIsNeitherStoredNorLoaded) {
  CColumnForce f;
  f.m_dSlenderness[0] = 42;
  f.m_dSlenderness[1] = 120;
  CColumnForce none = f;
  none.m_dSlenderness[0] = none.m_dSlenderness[1] = 0;
  EXPECT_EQ(StoreBytes(f), StoreBytes(none));
  LoadBytes(f, HandWrittenCase(1));
  EXPECT_EQ(f.m_dSlenderness[0], 42);
  EXPECT_EQ(f.m_dSlenderness[1], 120);
  // The kept ratio of 120 is above the limit of 100 and still drives the check after the load.
  EXPECT_TRUE(f.IsNeedCalcPdelta(1));
}

TEST(CColumnForceArchive, VersionZeroLeavesUserMomentAsItWas) {
  const std::vector<BYTE> bytes = HandWrittenCase(0);
  // Version 0 lacks a 4-byte flag and an 8-byte double in each direction: 356 - 2 * 12 = 332.
  ASSERT_EQ(bytes.size(), 332u);
  CColumnForce fresh;
  LoadBytes(fresh, bytes);
  EXPECT_EQ(fresh.m_bUserMoment[0], 0);
  EXPECT_EQ(fresh.m_dMuUser[1], 0);
  EXPECT_EQ(fresh.m_dMc[1], 219);
  EXPECT_EQ(fresh.m_dSpare, -1);

  // The second case starts with non-zero values, because on a new case a load that cleared the
  // absent members would look the same as one that left them alone.
  CColumnForce kept;
  kept.m_bUserMoment[0] = kept.m_bUserMoment[1] = 1;
  kept.m_dMuUser[0] = 55, kept.m_dMuUser[1] = 66;
  LoadBytes(kept, bytes);
  EXPECT_EQ(kept.m_bUserMoment[1], 1);
  EXPECT_EQ(kept.m_dMuUser[0], 55);
  EXPECT_EQ(kept.m_dMuUser[1], 66);
  EXPECT_EQ(kept.m_dM1ns[1], 201);
}

TEST(CColumnForceArchive, DamagedStreamThrowsAndLeavesTheCaseAsItWas) {
  CColumnForce f;
  f.m_dPu = 77, f.m_dMc[1] = 8, f.m_dSlenderness[0] = 30, f.m_bUserMoment[0] = 1;
  const std::vector<BYTE> before = StoreBytes(f);

  const std::vector<BYTE> good = HandWrittenCase(1);
  // Cuts at each length from 0 to 355, so the stream also ends inside fields and not just between
  // them.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(LoadBytes(f, good, n), CArchiveException) << "cut at " << n;
    ASSERT_EQ(StoreBytes(f), before) << "cut at " << n;
  }
  for (std::int32_t nVersion : {2, 5, INT32_MAX, -1, INT32_MIN}) {
    std::vector<BYTE> future = good;
    ByteWriter word;
    word.Long(nVersion);
    // Replaces the leading version word alone; the rest remains a complete version 1 case, so the
    // version must be what is refused.
    std::copy(word.Bytes().begin(), word.Bytes().end(), future.begin());
    try {
      LoadBytes(f, future);
      ADD_FAILURE() << "version " << nVersion << " loaded";
    } catch (CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badSchema) << nVersion;
    }
    EXPECT_EQ(StoreBytes(f), before);
  }
  EXPECT_EQ(f.m_dSlenderness[0], 30);
}

TEST(ColumnForceList, ResizeAppendsDefaultsAndDeletesFromTheEnd) {
  CColumnForceArray list;
  ResizeObArray(2, list);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[1]->m_bOkStability[0], 1);
  CColumnForce* const first = list[0];
  // A negative size leaves the list as it is.
  ResizeObArray(-1, list);
  EXPECT_EQ(list.GetSize(), 2);
  ResizeObArray(1, list);
  ASSERT_EQ(list.GetSize(), 1);
  // Shrinking keeps the front objects themselves, so a pointer to the first case stays valid.
  EXPECT_EQ(list[0], first);
  ResizeObArray(0, list);  // the list owns nothing: emptied here, or the cases leak
  EXPECT_EQ(list.GetSize(), 0);
}

}  // namespace
