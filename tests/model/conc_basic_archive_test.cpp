/*
 * Checks the stored form of a CConcBasic record, versions 0 to 5, against bytes written by hand.
 * HandWrittenRecord builds a record of a chosen version and notes where its list counts begin, so
 * that tests can splice or damage the bytes there. The failure tests fill a record with Populate,
 * take its stored bytes and the address of its second load case before loading, and hand both to
 * ExpectUnchanged after the load has thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>

#include "ByteFixture.h"
#include "model/ConcBasic.h"
#include "model/PointArchive.h"

namespace {

// The bytes of a record and the offsets at which its three list counts start. Version 0 has no
// string list, so there stringCountAt equals caseCountAt and must not be used to patch a string
// count.
struct Fixture {
  std::vector<BYTE> bytes;
  size_t pointCountAt;
  size_t stringCountAt;
  size_t caseCountAt;
};

// A section record of the given version word, written out from the
// documented form, block by block. Unit SI, design code 1, kind 4, title
// "C1"; the 27 doubles of block 6 are 101..127, the 3 x 19 bar doubles
// 201..257, block 8 301..309, block 10 401..404, block 12 501..504; two
// load points, the strings "보조" and "", one version-1 load case.
Fixture HandWrittenRecord(int nVersion) {
  Fixture f;
  ByteWriter w;
  w.Long(nVersion).Long(UNIT_SI);
  // Later versions put their additions in the middle of the form, not just at its end. Each is
  // written under its own version test: strings from 1, design code from 2, the min-shear spacing
  // flag from 3, the rebar-ratio check from 4 and the spare pair from 5.
  if (nVersion > 1) w.Long(DESIGN_CODE_REVISED);
  w.Longs({MEMBER_COLUMN_RECT, 0}).ShortString("C1");
  w.Doubles(101, 27).Doubles(201, 57).Doubles(301, 9);
  w.Longs({1, 0});              // min shear, stirrup spacing
  if (nVersion > 2) w.Long(1);  // spacing in the min-shear case
  w.Longs({1, 1, CRACK_ENV_SEVERE, 1, CORNER_LEFT_BOTTOM});
  if (nVersion > 3) w.Long(0);  // rebar-ratio check
  w.Long(0);                    // crack check
  w.Doubles(401, 4).Longs({SWAY_BRACED, 1, 1, 0, DELTAS_BY_Q}).Doubles(501, 4).Long(1);
  f.pointCountAt = w.Size();
  // The list counts differ in width: load points and load cases have a 32-bit count, the strings a
  // 16-bit one. An offset worked out by hand has to allow for that.
  w.Long(2).Double(12.5).Double(300).Double(-4).Double(150);
  f.stringCountAt = w.Size();
  if (nVersion > 0) w.Word(2).ShortString("보조").ShortString("");
  f.caseCountAt = w.Size();
  w.Long(1);
  AppendHandWrittenCase(w, 1);
  if (nVersion > 4) w.Long(9).Double(9.5);
  f.bytes = w.Bytes();
  return f;
}

// Puts a 32-bit value over the four bytes at the offset and leaves the length as it was. Those
// four bytes must lie inside the vector.
void Overwrite(std::vector<BYTE>& bytes, size_t at, std::int32_t v) {
  ByteWriter w;
  w.Long(v);
  std::copy(w.Bytes().begin(), w.Bytes().end(), bytes.begin() + static_cast<long>(at));
}

TEST(CConcBasicArchive, DefaultRecordTakes915Bytes) {
  CConcBasic r;
  const std::vector<BYTE> b = StoreBytes(r);
  // With an empty title and empty lists, the header and the title's length byte take 21 bytes. 744
  // bytes of doubles follow up to 765, ten words up to 805, four doubles, five words, four doubles
  // and one word up to 893. The counts take 10 bytes and the spare pair 12, which makes 915.
  ASSERT_EQ(b.size(), 915u);
  EXPECT_EQ(LongAt(b, 0), 5);               // version word
  EXPECT_EQ(LongAt(b, 12), -1);             // member kind
  EXPECT_EQ(LongAt(b, 16), 1);              // native record
  EXPECT_EQ(b[20], 0);                      // empty title
  EXPECT_EQ(DoubleAt(b, 21), 3000);         // fy
  EXPECT_EQ(DoubleAt(b, 21 + 8), 240);      // fck
  EXPECT_EQ(DoubleAt(b, 21 + 24), 238306);  // Ec
  EXPECT_EQ(DoubleAt(b, 21 + 32), 2.35);    // Wc
  EXPECT_EQ(DoubleAt(b, 21 + 56), 0.80);    // phi v
  EXPECT_EQ(LongAt(b, 769), 1);             // stirrup spacing check, after 216 + 456 + 72 bytes of doubles
  EXPECT_EQ(LongAt(b, 797), 1);             // rebar-ratio check
  EXPECT_EQ(LongAt(b, 801), 1);             // crack check
  EXPECT_EQ(LongAt(b, 849), 1);             // k by psi
  EXPECT_EQ(LongAt(b, 893), 0);             // load points
  EXPECT_EQ(b[897], 0);                     // 16-bit string count
  EXPECT_EQ(b[898], 0);
  EXPECT_EQ(LongAt(b, 899), 0);  // load cases
  EXPECT_EQ(LongAt(b, 903), 0);  // m_nSpare
}

TEST(CConcBasicArchive, VersionFiveFieldOrder) {
  const Fixture f = HandWrittenRecord(5);
  // On top of the 915 bytes of an empty record come 2 for the title's characters, 32 for two
  // points of two doubles, 6 for the strings (two length bytes and four bytes of Korean text) and
  // 356 for a version 1 load case.
  ASSERT_EQ(f.bytes.size(), 915u + 2 + 32 + 6 + 356);
  CConcBasic r;
  LoadBytes(r, f.bytes);

  EXPECT_EQ(r.m_nTypeUnit, UNIT_SI);
  EXPECT_EQ(r.m_nDesignCode, DESIGN_CODE_REVISED);
  EXPECT_EQ(r.m_nTypeMember, MEMBER_COLUMN_RECT);
  EXPECT_EQ(r.m_bNativeData, 0);
  EXPECT_STREQ(r.m_strTitle, "C1");
  const double block6[] = {r.m_dFy,
                           r.m_dFck,
                           r.m_dEs,
                           r.m_dEc,
                           r.m_dWc,
                           r.m_dPiC,
                           r.m_dPiF,
                           r.m_dPiV,
                           r.m_dB,
                           r.m_dH,
                           r.m_dR,
                           r.m_dChamferH,
                           r.m_dChamferB,
                           r.m_dHollowB,
                           r.m_dHollowH,
                           r.m_dHollowR,
                           r.m_dHollowChamferH,
                           r.m_dHollowChamferB,
                           r.m_dLength,
                           r.m_dHaunch,
                           r.m_dPu,
                           r.m_dMux,
                           r.m_dMuy,
                           r.m_dVu,
                           r.m_dShearService,
                           r.m_dMu,
                           r.m_dMomentService};
  // The doubles are numbered in stream order, so a swapped pair shows by value: m_dFck, the second
  // one, must be 102.
  for (int k = 0; k < 27; ++k) EXPECT_EQ(block6[k], 101 + k) << "block 6, double " << k;
  for (int i = 0; i < 3; ++i) {
    const double layer[] = {r.m_dDistT1[i],      r.m_dDiaT1[i],       r.m_dEaT1[i],       r.m_dEaOuterSide[i],
                            r.m_dEaOuterArc[i],  r.m_dDistC1[i],      r.m_dDiaC1[i],      r.m_dEaC1[i],
                            r.m_dEaInnerSide[i], r.m_dEaInnerArc[i],  r.m_dDiaT2[i],      r.m_dEaT2[i],
                            r.m_dDistC2[i],      r.m_dDiaC2[i],       r.m_dEaC2[i],       r.m_dLayerExtra1[i],
                            r.m_dLayerExtra2[i], r.m_dLayerExtra3[i], r.m_dLayerExtra4[i]};
    // Bars are stored layer by layer, 19 values to a layer. Row 2 of layer 1, m_dEaT1[1], is
    // therefore 201 + 19 + 2 = 222.
    for (int k = 0; k < 19; ++k) EXPECT_EQ(layer[k], 201 + 19 * i + k) << "layer " << i << ", row " << k;
    // m_dDistT2 has no place in the stream, so it keeps the 0 of a new record.
    EXPECT_EQ(r.m_dDistT2[i], 0);
  }
  const double block8[] = {r.m_dDiaWebH,    r.m_dEaWebH, r.m_dCtcWebH, r.m_dDiaStirrup, r.m_dEaStirrup,
                           r.m_dCtcStirrup, r.m_dDiaTie, r.m_dEaTie,   r.m_dLayerTie};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(block8[k], 301 + k) << "block 8, double " << k;
  EXPECT_EQ(r.m_bCheckMinShear, 1);
  EXPECT_EQ(r.m_bCheckStirrupSpacing, 0);
  EXPECT_EQ(r.m_bCheckSpacingMinShear, 1);
  EXPECT_EQ(r.m_bVcCoefHigh, 1);
  EXPECT_EQ(r.m_bSpiral, 1);
  EXPECT_EQ(r.m_nTypeCrackEnv, CRACK_ENV_SEVERE);
  EXPECT_EQ(r.m_bCornerHalfMain, 1);
  EXPECT_EQ(r.m_nTypeCornerPos, CORNER_LEFT_BOTTOM);
  EXPECT_EQ(r.m_bCheckRebarRate, 0);
  EXPECT_EQ(r.m_bCheckCrack, 0);
  EXPECT_EQ(r.m_dKBraced, 401);
  EXPECT_EQ(r.m_dKSway, 402);
  EXPECT_EQ(r.m_dLu, 403);
  EXPECT_EQ(r.m_dLc, 404);
  EXPECT_EQ(r.m_nTypeSway, SWAY_BRACED);
  EXPECT_EQ(r.m_bCmOne, 1);
  EXPECT_EQ(r.m_bSlenderness, 1);
  EXPECT_EQ(r.m_bKByPsi, 0);
  EXPECT_EQ(r.m_nTypeDeltaS, DELTAS_BY_Q);
  EXPECT_EQ(r.m_dInertiaBeam, 501);
  EXPECT_EQ(r.m_dInertiaFooting, 502);
  EXPECT_EQ(r.m_dColumnCount, 503);
  EXPECT_EQ(r.m_dSpanBeam, 504);
  EXPECT_EQ(r.m_nTypeRebarCentroid, 1);
  ASSERT_EQ(r.m_arrPointLoad.GetSize(), 2);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).x, 12.5);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).y, 300);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(1).x, -4);
  ASSERT_EQ(r.m_arrStrUser.GetSize(), 2);
  EXPECT_STREQ(r.m_arrStrUser[0], "보조");
  EXPECT_STREQ(r.m_arrStrUser[1], "");
  ASSERT_EQ(r.m_arrColumnForce.GetSize(), 1);
  EXPECT_EQ(r.m_arrColumnForce[0]->m_dPu, 10);
  // The last result double of direction 1 is 200 + 20. Reading it correctly means that the nested
  // case was consumed up to its own trailing spare value.
  EXPECT_EQ(r.m_arrColumnForce[0]->m_dMuUser[1], 220);
  EXPECT_EQ(r.m_nSpare, 9);
  EXPECT_EQ(r.m_dSpare, 9.5);
  // The labels follow the loaded unit word.
  EXPECT_STREQ(r.m_strUnitForce, "kN");
  EXPECT_STREQ(r.m_strUnitStress, "MPa");
  EXPECT_STREQ(r.m_strUnitLength, "mm");

  EXPECT_EQ(StoreBytes(r), f.bytes);
}

TEST(CConcBasicArchive, OlderVersionsReadOnlyTheFieldsTheyHold) {
  for (int v = 0; v <= 5; ++v) {
    CConcBasic r;
    // A string put in before the load tells the two outcomes apart: version 0 has no string list
    // and must leave this one alone, while versions from 1 on replace it.
    r.m_arrStrUser.Add("keep");
    const Fixture f = HandWrittenRecord(v);
    LoadBytes(r, f.bytes);
    EXPECT_EQ(r.m_nDesignCode, v > 1 ? 1 : 0) << "version " << v;
    EXPECT_EQ(r.m_bCheckSpacingMinShear, v > 2 ? 1 : 0) << "version " << v;
    // The written flag is 0 and a new record has 1. Up to version 3 the flag is absent, so the 1
    // seen there comes from the record and not from the stream.
    EXPECT_EQ(r.m_bCheckRebarRate, v > 3 ? 0 : 1) << "version " << v;
    EXPECT_EQ(r.m_nSpare, v > 4 ? 9 : 0) << "version " << v;
    EXPECT_EQ(r.m_dSpare, v > 4 ? 9.5 : 0) << "version " << v;
    ASSERT_EQ(r.m_arrStrUser.GetSize(), v > 0 ? 2 : 1) << "version " << v;
    EXPECT_STREQ(r.m_arrStrUser[0], v > 0 ? "보조" : "keep");
    // The fields behind the skipped ones are still found.
    EXPECT_EQ(r.m_nTypeMember, MEMBER_COLUMN_RECT);
    EXPECT_EQ(r.m_nTypeCornerPos, CORNER_LEFT_BOTTOM);
    EXPECT_EQ(r.m_bCheckCrack, 0);
    EXPECT_EQ(r.m_nTypeRebarCentroid, 1);
    ASSERT_EQ(r.m_arrColumnForce.GetSize(), 1);
    EXPECT_EQ(r.m_arrColumnForce[0]->m_dSpare, -1);
    // A record stores the current form whatever it was loaded from.
    const std::vector<BYTE> stored = StoreBytes(r);
    EXPECT_EQ(LongAt(stored, 0), 5);
  }
}

TEST(CConcBasicArchive, RoundTripKeepsEveryStoredField) {
  CConcBasic src;
  LoadBytes(src, HandWrittenRecord(5).bytes);
  // Members outside the form get non-zero values in the source, so that the zeros expected in the
  // loaded copy prove that they did not travel.
  src.m_dDistT2[0] = 55;
  CDPointArray user;
  user.Add(CDPoint(25, 5.0));
  src.SetDiaArea(user);
  src.m_arrColumnForce[0]->m_dSlenderness[0] = 120;
  const std::vector<BYTE> bytes = StoreBytes(src);

  CConcBasic dst;
  LoadBytes(dst, bytes);
  EXPECT_EQ(StoreBytes(dst), bytes);
  EXPECT_EQ(dst.m_dDiaTie, src.m_dDiaTie);  // stored, though operator= leaves it
  EXPECT_EQ(dst.m_nTypeDeltaS, src.m_nTypeDeltaS);
  // Not part of the form.
  EXPECT_EQ(dst.m_dDistT2[0], 0);
  EXPECT_EQ(dst.m_arrDiaArea.GetSize(), 0);
  EXPECT_EQ(dst.m_arrColumnForce[0]->m_dSlenderness[0], 0);
}

TEST(CConcBasicArchive, LongTitleTakesTheThreeByteLengthPrefix) {
  CConcBasic r;
  r.m_strTitle = CString('T', 300);
  const std::vector<BYTE> b = StoreBytes(r);
  // The title adds 300 characters and two more prefix bytes. A length that does not fit the
  // one-byte form is written as 0xFF and then 16 bits, low byte first: 0x2C, 0x01 is 0x012C = 300.
  ASSERT_EQ(b.size(), 915u + 300 + 2);
  EXPECT_EQ(b[20], 0xFF);
  EXPECT_EQ(b[21], 0x2C);
  EXPECT_EQ(b[22], 0x01);
  EXPECT_EQ(b[23], 'T');
  CConcBasic back;
  LoadBytes(back, b);
  EXPECT_EQ(back.m_strTitle.GetLength(), 300);
}

TEST(CConcBasicArchive, LoadingReplacesTheListsAndReusesTheCases) {
  CConcBasic r;
  for (int k = 0; k < 3; ++k) r.m_arrPointLoad.Add(CDPoint(k, k));
  // The record starts with three points and two cases while the stream holds one of each, so the
  // load has to shrink both lists instead of adding to them.
  r.m_arrColumnForce.Add(new CColumnForce());
  r.m_arrColumnForce.Add(new CColumnForce());
  CColumnForce* const first = r.m_arrColumnForce[0];
  first->m_dSlenderness[1] = 77;

  ByteWriter one;
  one.Long(1);
  AppendHandWrittenCase(one, 1);
  Fixture f = HandWrittenRecord(5);
  // One load point and one case.
  std::vector<BYTE> b(f.bytes.begin(), f.bytes.begin() + static_cast<long>(f.pointCountAt));
  ByteWriter tail;
  // Stands in for the stretch between the point count and the case count: one point (3, 4) and a
  // 16-bit string count of 0. The fixture's bytes from the case count on are then joined behind
  // it.
  tail.Long(1).Double(3).Double(4).Word(0);
  b.insert(b.end(), tail.Bytes().begin(), tail.Bytes().end());
  b.insert(b.end(), f.bytes.begin() + static_cast<long>(f.caseCountAt), f.bytes.end());
  LoadBytes(r, b);

  ASSERT_EQ(r.m_arrPointLoad.GetSize(), 1);
  EXPECT_EQ(r.m_arrPointLoad.GetAt(0).y, 4);
  EXPECT_EQ(r.m_arrStrUser.GetSize(), 0);
  ASSERT_EQ(r.m_arrColumnForce.GetSize(), 1);
  // The same object is filled again instead of being replaced, so a pointer held to the first case
  // survives the load.
  EXPECT_EQ(r.m_arrColumnForce[0], first);
  EXPECT_EQ(first->m_dPu, 10);
  EXPECT_EQ(first->m_dSlenderness[1], 77);  // not in the form: kept until the next calculation
}

// A record that differs from the hand-written one everywhere a load would
// show, with members outside the form set as well.
void Populate(CConcBasic& r) {
  r.m_strTitle = "기둥 C9";
  r.m_dFck = 270;
  r.m_dDistT2[1] = 44;
  r.m_arrPointLoad.Add(CDPoint(1, 2));
  r.m_arrStrUser.Add("old");
  r.m_arrColumnForce.Add(new CColumnForce());
  r.m_arrColumnForce.Add(new CColumnForce());
  // The value marks the second case, whose address ExpectUnchanged compares as well.
  r.m_arrColumnForce[1]->m_dPu = 88;
  CDPointArray user;
  user.Add(CDPoint(22, 3.9));
  r.SetDiaArea(user);
}

// Compares the stored bytes first, then what those bytes cannot show: members outside the form,
// the unit label and the identity of the second case. A load that rebuilt the cases with equal
// values would pass the byte comparison and fail on the address.
void ExpectUnchanged(const CConcBasic& r, const std::vector<BYTE>& before, const CColumnForce* second,
                     const std::string& what) {
  // StoreBytes takes a non-const reference, since the same Serialize member both loads and stores;
  // hence the cast.
  CConcBasic& mutableR = const_cast<CConcBasic&>(r);
  // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
  // round.
  ASSERT_EQ(StoreBytes(mutableR), before) << what;
  EXPECT_EQ(r.m_dDistT2[1], 44) << what;
  ASSERT_EQ(r.m_arrDiaArea.GetSize(), 1) << what;
  ASSERT_EQ(r.m_arrColumnForce.GetSize(), 2) << what;
  EXPECT_EQ(r.m_arrColumnForce[1], second) << what;
  // The fixtures are in SI units, whose force label is "kN". A load that got as far as refreshing
  // the labels before it threw would show here.
  EXPECT_STREQ(r.m_strUnitForce, "tonf") << what;
}

TEST(CConcBasicArchive, TruncatedStreamThrowsAndLeavesTheRecordAsItWas) {
  CConcBasic r;
  Populate(r);
  const std::vector<BYTE> before = StoreBytes(r);
  CColumnForce* const second = r.m_arrColumnForce[1];
  // The oldest and the newest form, so that cuts fall both in a stream without the optional fields
  // and in one with every one of them. The record is reused from cut to cut, and the check after
  // each one vouches for the start of the next.
  for (int v : {0, 5}) {
    const Fixture f = HandWrittenRecord(v);
    for (size_t n = 0; n < f.bytes.size(); ++n) {
      EXPECT_THROW(LoadBytes(r, f.bytes, n), CArchiveException) << "version " << v << " cut at " << n;
      ExpectUnchanged(r, before, second, "cut at " + std::to_string(n));
    }
  }
}

TEST(CConcBasicArchive, UnknownVersionWordThrowsBadSchema) {
  CConcBasic r;
  Populate(r);
  const std::vector<BYTE> before = StoreBytes(r);
  // 6 is the first version past the newest one. The negative values check that the word is also
  // bounded from below.
  for (std::int32_t v : {6, 100, INT32_MAX, -1, INT32_MIN}) {
    Fixture f = HandWrittenRecord(5);
    Overwrite(f.bytes, 0, v);
    try {
      LoadBytes(r, f.bytes);
      ADD_FAILURE() << "version " << v << " loaded";
    } catch (CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badSchema) << v;
      // The whole text is compared, so a change to the message or to the supported range has to be
      // made here too.
      EXPECT_EQ(std::string(e.what()),
                "archive: unknown format version: version " + std::to_string(v) + ", this build reads 0 to 5");
    }
    ExpectUnchanged(r, before, r.m_arrColumnForce[1], "version " + std::to_string(v));
  }
  Fixture f = HandWrittenRecord(5);
  // Four bytes past the start of the case count lies the version word of the first case. The
  // record's own version stays 5, so the refusal has to come from the nested load case.
  Overwrite(f.bytes, f.caseCountAt + 4, 2);  // a load case of a later form
  try {
    LoadBytes(r, f.bytes);
    ADD_FAILURE() << "load case of version 2 loaded";
  } catch (CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
  }
}

TEST(CConcBasicArchive, ImpossibleCountsAndLengthsThrowBeforeAllocating) {
  CConcBasic r;
  Populate(r);
  const std::vector<BYTE> before = StoreBytes(r);
  CColumnForce* const second = r.m_arrColumnForce[1];
  const Fixture good = HandWrittenRecord(5);

  // The exception's text names the count (a host sees a std::exception).
  struct Damage {
    // A field to overwrite, the value to put there and the start of the expected message after its
    // common prefix. Texts ending in "wanted," stop there because the real message goes on.
    const char* what;
    size_t at;
    std::int32_t value;
    const char* text;
  };
  // The wanted bytes are the count times the least size of an element. A point takes 16, so 100
  // points want 1600; a case takes at least the 332 bytes of version 0, so 2 cases want 664, more
  // than the 368 bytes left behind the count. The huge counts give products beyond 32 bits, so the
  // multiplication has to be done in a wider type.
  const Damage damages[] = {
      {"negative load-point count", good.pointCountAt, -1, "element count -1"},
      {"load-point count beyond the stream", good.pointCountAt, 100, "element count 100: 1600 bytes wanted,"},
      {"huge load-point count", good.pointCountAt, INT32_MAX, "element count 2147483647: 34359738352 bytes wanted,"},
      {"negative load-case count", good.caseCountAt, -1, "load-case count -1"},
      {"most negative load-case count", good.caseCountAt, INT32_MIN, "load-case count -2147483648"},
      {"load-case count beyond the stream", good.caseCountAt, 2, "load-case count 2: 664 bytes wanted,"},
      {"huge load-case count", good.caseCountAt, INT32_MAX, "load-case count 2147483647: 712964570804 bytes wanted,"},
  };
  for (const Damage& d : damages) {
    std::vector<BYTE> b = good.bytes;
    Overwrite(b, d.at, d.value);
    try {
      LoadBytes(r, b);
      ADD_FAILURE() << d.what << " loaded";
    } catch (const std::exception& e) {
      // Caught as std::exception, the way a host would see it, and then checked to be a
      // CArchiveException underneath.
      EXPECT_NE(dynamic_cast<const CArchiveException*>(&e), nullptr) << d.what;
      // rfind with position 0 can match at the very start alone, so this is a prefix test; the
      // rest of the message is left open.
      EXPECT_EQ(std::string(e.what()).rfind(std::string("archive: invalid count or length: ") + d.text, 0), 0u)
          << e.what();
    }
    ExpectUnchanged(r, before, second, d.what);
  }

  // A title and a string count in their 32-bit forms, far longer than the stream.
  std::vector<BYTE> title = good.bytes;
  // One 0xFF byte and then 0xFFFF in 16 bits lead to the 32-bit length, low byte first:
  // 0x7FFFFFF0, or 2147483632 characters.
  const BYTE longTitle[] = {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F};
  // Offset 20 holds the one-byte title length, behind five 32-bit words. The longer prefix takes
  // its place and the title's two characters stay after it.
  title.erase(title.begin() + 20);
  title.insert(title.begin() + 20, std::begin(longTitle), std::end(longTitle));
  EXPECT_THROW(LoadBytes(r, title), CArchiveException);
  ExpectUnchanged(r, before, second, "huge title length");

  std::vector<BYTE> strings = good.bytes;
  // A 16-bit count of 0xFFFF announces a 32-bit count, here with every bit set. The six bytes
  // replace the two of the ordinary count.
  const BYTE manyStrings[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  strings.erase(strings.begin() + static_cast<long>(good.stringCountAt),
                strings.begin() + static_cast<long>(good.stringCountAt) + 2);
  strings.insert(strings.begin() + static_cast<long>(good.stringCountAt), std::begin(manyStrings),
                 std::end(manyStrings));
  EXPECT_THROW(LoadBytes(r, strings), CArchiveException);
  ExpectUnchanged(r, before, second, "huge string count");
}

TEST(CDPointArchive, APointIsItsTwoDoubles) {
  ByteWriter w;
  w.Double(12.5).Double(-300);
  CMemFile file(w.Bytes().data(), static_cast<UINT>(w.Size()));
  CArchive ar(&file, CArchive::load);
  CDPoint p;
  ar >> p;
  EXPECT_EQ(p.x, 12.5);
  EXPECT_EQ(p.y, -300);
  // The first read used up the 16 bytes of the file, so a second one has to throw instead of
  // returning a point.
  EXPECT_THROW(ar >> p, CArchiveException);
}

}  // namespace
