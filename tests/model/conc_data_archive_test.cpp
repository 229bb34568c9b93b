/*
 * Pins the binary archive forms of CConcData, CFactor and CDesignSelect byte by byte. Streams are
 * written by hand with ByteWriter, loaded into a record, compared member by member and stored
 * again, so reader and writer are checked against the layout and not just against each other. The
 * damage tests cut a good stream at each length, or change its version word, and require that the
 * load throws and the record stores the same bytes as before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ByteFixture.h"
#include "model/ConcData.h"
#include "model/DesignSelect.h"
#include "model/Factor.h"

namespace {

// An older section record written out from the documented form: a corbel
// "K1"; block 3 doubles 1..12; slot i's six bar doubles 100 + 10i + 0..5;
// block 5 201..209; block 7 301..304; reserve arrays 400 + i and 500 + i;
// m_dSpare2 601, m_dSpare1 602; the per-layer rows 701.., 711.., 721..,
// 731..; with bReserved the reserved slots hold values a reader must skip,
// otherwise the zeros a writer puts there.
std::vector<BYTE> HandWrittenConcData(bool bReserved) {
  ByteWriter w;
  w.Long(DATA_CORBEL).ShortString("K1").Doubles(1, 12);
  // Slot 3, for example, holds 130 to 135, so a value read into a wrong slot or member can be
  // traced by its number.
  for (int i = 0; i < 10; ++i) w.Doubles(100 + 10 * i, 6);
  w.Doubles(201, 9).Long(1).Doubles(301, 4).Longs({1, 0});
  // The two reserve arrays alternate by index, 400, 500, 401, 501 and so on; they are not written
  // one after the other.
  for (int i = 0; i < 10; ++i) w.Double(400 + i).Double(500 + i);
  w.Long(CRACK_ENV_CORROSIVE);
  for (int k = 0; k < 6; ++k) w.Double(bReserved ? -1 - k : 0);
  w.Double(601).Double(602);
  w.Doubles(701, 3).Doubles(711, 3).Doubles(721, 3).Doubles(731, 3);
  // The list type is spelled out because a conditional expression cannot choose between bare
  // braced lists.
  w.Longs(bReserved ? std::initializer_list<std::int32_t>{7, 8, 9} : std::initializer_list<std::int32_t>{0, 0, 0});
  w.Longs({1, UNIT_SI, DESIGN_CODE_REVISED, 0, 1, 1, 5});
  return w.Bytes();
}

// The offsets below hold for an empty title, which takes one length byte. Each title byte moves
// what follows: with "K1" the record has 1063 bytes and the crack environment starts at 859
// instead of 857.
TEST(CConcDataArchive, DefaultRecordTakes1061Bytes) {
  CConcData r;
  const std::vector<BYTE> b = StoreBytes(r);
  ASSERT_EQ(b.size(), 1061u);
  EXPECT_EQ(LongAt(b, 0), -1);     // no version word: the member kind comes first
  EXPECT_EQ(b[4], 0);              // empty title
  EXPECT_EQ(LongAt(b, 857), 1);    // crack environment
  EXPECT_EQ(LongAt(b, 1037), 0);   // unit system
  EXPECT_EQ(LongAt(b, 1045), 1);   // stirrup spacing check
  EXPECT_EQ(LongAt(b, 1057), -1);  // m_nSpare
}

TEST(CConcDataArchive, FieldOrder) {
  const std::vector<BYTE> bytes = HandWrittenConcData(true);
  ASSERT_EQ(bytes.size(), 1063u);
  CConcData r;
  LoadBytes(r, bytes);
  EXPECT_EQ(r.m_nTypeMember, DATA_CORBEL);
  EXPECT_STREQ(r.m_strTitle, "K1");
  // The members are listed in stream order, which mixes sizes, forces and service values. The
  // order here is the assertion, so it must not be sorted.
  const double block3[] = {r.m_dB,  r.m_dH,  r.m_dHaunch,        r.m_dLength,       r.m_dOuterDepth, r.m_dMu,
                           r.m_dVu, r.m_dPu, r.m_dMomentService, r.m_dShearService, r.m_dM1,         r.m_dM2};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(block3[k], 1 + k) << k;
  for (int i = 0; i < 10; ++i) {
    const double slot[] = {r.m_dDiaT[i], r.m_dDistT[i], r.m_dEaT[i], r.m_dDiaC[i], r.m_dDistC[i], r.m_dEaC[i]};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(slot[k], 100 + 10 * i + k) << "slot " << i << ", " << k;
    EXPECT_EQ(r.m_dArrExtra1[i], 400 + i);
    EXPECT_EQ(r.m_dArrExtra2[i], 500 + i);
  }
  const double block5[] = {r.m_dDiaWebH,    r.m_dEaWebH, r.m_dCtcWebH, r.m_dDiaStirrup, r.m_dEaStirrup,
                           r.m_dCtcStirrup, r.m_dDiaTie, r.m_dEaTie,   r.m_dLayerTie};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(block5[k], 201 + k) << k;
  EXPECT_EQ(r.m_bCheckMinShear, 1);
  EXPECT_EQ(r.m_dLu, 301);
  EXPECT_EQ(r.m_dK, 302);
  EXPECT_EQ(r.m_dBetaD, 303);
  EXPECT_EQ(r.m_dDelta0, 304);
  EXPECT_EQ(r.m_bBraced, 1);
  EXPECT_EQ(r.m_bCmOne, 0);
  EXPECT_EQ(r.m_nTypeCrackEnv, CRACK_ENV_CORROSIVE);
  EXPECT_EQ(r.m_dSpare2, 601);
  EXPECT_EQ(r.m_dSpare1, 602);
  for (int i = 0; i < 3; ++i) {
    // The stream holds these rows in the order 2, 4, 1, 3, not by their numbers.
    EXPECT_EQ(r.m_dLayerExtra2[i], 701 + i);
    EXPECT_EQ(r.m_dLayerExtra4[i], 711 + i);
    EXPECT_EQ(r.m_dLayerExtra1[i], 721 + i);
    EXPECT_EQ(r.m_dLayerExtra3[i], 731 + i);
  }
  EXPECT_EQ(r.m_bCheckSpacingMinShear, 1);
  EXPECT_EQ(r.m_nTypeUnit, UNIT_SI);
  EXPECT_EQ(r.m_nDesignCode, DESIGN_CODE_REVISED);
  EXPECT_EQ(r.m_bCheckStirrupSpacing, 0);
  EXPECT_EQ(r.m_bVcCoefHigh, 1);
  EXPECT_EQ(r.m_bSpiral, 1);
  EXPECT_EQ(r.m_nSpare, 5);
  // Loading does not build the labels.
  EXPECT_TRUE(r.m_strUnitForce.IsEmpty());
  // The reserved slots are written as zeros.
  EXPECT_EQ(StoreBytes(r), HandWrittenConcData(false));
}

// The load must not touch the record until the last value has been read: even a cut one byte
// before the end has to leave every stored member as it was.
TEST(CConcDataArchive, TruncatedStreamThrowsAndLeavesTheRecordAsItWas) {
  CConcData r;
  r.m_strTitle = "B7";
  r.m_dSpare1 = 3;
  r.m_nTypeUnit = UNIT_SI;
  r.SetStringUnitType();
  CDPointArray user;
  user.Add(CDPoint(22, 3.9));
  r.SetDiaArea(user);
  const std::vector<BYTE> before = StoreBytes(r);
  const std::vector<BYTE> good = HandWrittenConcData(true);
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(LoadBytes(r, good, n), CArchiveException) << "cut at " << n;
    // ASSERT stops at the first cut that changes the record, since later cuts would be compared
    // with a record that is already altered.
    ASSERT_EQ(StoreBytes(r), before) << "cut at " << n;
  }
  // The bar table and the labels are not in the stored bytes, so the comparison above cannot see
  // them and they are checked separately.
  EXPECT_EQ(r.m_arrDiaArea.GetSize(), 1);
  EXPECT_STREQ(r.m_strUnitForce, "kN");
  LoadBytes(r, good);
  EXPECT_EQ(r.m_arrDiaArea.GetSize(), 1);  // not part of the form
  EXPECT_EQ(r.m_dSpare1, 602);
}

TEST(CFactorArchive, VersionZeroForm) {
  ByteWriter w;
  // The factors are stored in the order PiF, PiV, PiC. Their three different values reveal a swap.
  // The size is 4 + 5 x 8 + 4 + 3 x 8 + 4 = 76 bytes, with no text in it.
  w.Long(0).Double(4000).Double(270).Double(0.85).Double(0.8).Double(0.7).Long(3);
  w.Double(2040000).Double(250000).Double(-2).Long(4);
  ASSERT_EQ(w.Size(), 76u);
  CFactor f;
  LoadBytes(f, w.Bytes());
  EXPECT_EQ(f.m_dFy, 4000);
  EXPECT_EQ(f.m_dFck, 270);
  EXPECT_EQ(f.m_dPiF, 0.85);
  EXPECT_EQ(f.m_dPiV, 0.8);
  EXPECT_EQ(f.m_dPiC, 0.7);
  EXPECT_EQ(f.m_nSpare1, 3);
  EXPECT_EQ(f.m_dEs, 2040000);
  EXPECT_EQ(f.m_dEc, 250000);
  EXPECT_EQ(f.m_dSpare3, -2);
  EXPECT_EQ(f.m_nSpare2, 4);
  EXPECT_EQ(StoreBytes(f), w.Bytes());
  EXPECT_EQ(StoreBytes(*std::make_unique<CFactor>()).size(), 76u);
}

TEST(CDesignSelectArchive, VersionZeroForm) {
  ByteWriter w;
  // A version word, three longs and a double: 4 + 12 + 8 = 24 bytes.
  w.Long(0).Longs({2, 3, 4}).Double(0.25);
  ASSERT_EQ(w.Size(), 24u);
  CDesignSelect s;
  LoadBytes(s, w.Bytes());
  EXPECT_EQ(s.m_nSelect1, 2);
  EXPECT_EQ(s.m_nSelect2, 3);
  EXPECT_EQ(s.m_nSelect3, 4);
  EXPECT_EQ(s.m_dSelect4, 0.25);
  EXPECT_EQ(StoreBytes(s), w.Bytes());
}

// Truncations and version words other than 0 throw and leave the record.
template <class Record>
void ExpectDamageRejected(Record& r, const std::vector<BYTE>& good) {
  const std::vector<BYTE> before = StoreBytes(r);
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(LoadBytes(r, good, n), CArchiveException) << "cut at " << n;
    ASSERT_EQ(StoreBytes(r), before) << "cut at " << n;
  }
  for (std::int32_t v : {1, 2, -1}) {
    std::vector<BYTE> b = good;
    // Rewrites the version word as four little-endian bytes: 1 becomes 01 00 00 00 and -1 becomes
    // FF FF FF FF. The rest of the stream stays good, so only the version can be the reason for
    // the refusal.
    b[0] = static_cast<BYTE>(v), b[1] = b[2] = b[3] = static_cast<BYTE>(v < 0 ? 0xFF : 0);
    // EXPECT_THROW would check the type only; catching by hand lets the test read the cause too,
    // which must be a bad schema and not an early end of the stream.
    try {
      LoadBytes(r, b);
      ADD_FAILURE() << "version " << v << " loaded";
    } catch (CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(StoreBytes(r), before);
  }
}

TEST(CFactorArchive, DamagedStreamsAreRejected) {
  // The record and the stream differ in both strength values. If they were equal, a load that
  // wrote some members before it failed would go unnoticed.
  CFactor f;
  f.m_dFy = 3500;
  CFactor other;
  other.m_dFck = 300;
  ExpectDamageRejected(f, StoreBytes(other));
  CDesignSelect s;
  s.m_nSelect3 = 9;
  CDesignSelect otherSelect;
  ExpectDamageRejected(s, StoreBytes(otherSelect));
}

}  // namespace
