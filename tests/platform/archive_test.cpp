/*
 * Checks the exact bytes CArchive writes and reads, over memory and over a disk file, and what a
 * failed read leaves behind. Store runs a lambda on a storing archive and returns the bytes; Load
 * runs one on a loading archive over given bytes, so a test can compare, read back, or feed
 * hand-made and cut streams. A string is a length prefix followed by its text, and a string array
 * puts its own count before such strings. Korean literals are code page 949, two bytes a syllable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/Archive.h"
#include "platform/afx/StringArray.h"

namespace {

std::vector<BYTE> Bytes(std::initializer_list<int> list) {
  std::vector<BYTE> v;
  for (int b : list) v.push_back(static_cast<BYTE>(b));
  return v;
}

template <class F>
std::vector<BYTE> Store(F write) {
  CMemFile file;
  {
    // The inner block destroys the archive before the bytes are taken, so whatever it still does
    // on closing is done by then.
    CArchive ar(&file, CArchive::store);
    write(ar);
  }
  return file.GetBytes();
}

template <class F>
void Load(const std::vector<BYTE>& bytes, F read) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  // An exception thrown in read passes through to the caller, which the damaged-stream tests rely
  // on.
  read(ar);
}

TEST(CArchive, ScalarsAreLittleEndianInWin32Sizes) {
  const auto bytes = Store([](CArchive& ar) {
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << 5 << static_cast<LONG>(-2)
       << static_cast<DWORD>(0xDEADBEEF) << 1.0f << 1.0;
  });
  // The sizes are 1, 2, 4, 4, 4, 4 and 8 bytes, 27 in all. LONG takes four bytes, so -2 is FE FF
  // FF FF.
  EXPECT_EQ(bytes, Bytes({0xAB, 0x34, 0x12, 0x05, 0,    0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD,
                          0xDE, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0,    0,    0,    0,    0xF0, 0x3F}));

  Load(bytes, [](CArchive& ar) {
    BYTE b;
    WORD w;
    int i;
    LONG l;
    DWORD d;
    float f;
    double x;
    ar >> b >> w >> i >> l >> d >> f >> x;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(x, 1.0);
  });
}

TEST(CArchive, LongOutsideThirtyTwoBitsCannotBeStored) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  // The low four bytes of 2^40 are all zero, so cutting the value to fit would silently store 0.
  EXPECT_THROW(ar << static_cast<LONG>(1LL << 40), CArchiveException);
}

struct StringForm {
  int length;
  std::vector<BYTE> prefix;
};

class CArchiveStringForms : public ::testing::TestWithParam<StringForm> {};

TEST_P(CArchiveStringForms, PrefixThenTextWithoutTerminator) {
  const StringForm& form = GetParam();
  std::string text(static_cast<size_t>(form.length), 'a');
  // The letters cycle so that text read back one byte out of place would not compare equal.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  const CString s(text);
  const auto bytes = Store([&](CArchive& ar) { ar << s; });
  ASSERT_EQ(bytes.size(), form.prefix.size() + text.size());
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(form.prefix.size())), form.prefix);
  EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(form.prefix.size()), bytes.end()), text);

  Load(bytes, [&](CArchive& ar) {
    CString back;
    ar >> back;
    EXPECT_EQ(back, s);
    // Nothing left over shows that the prefix and the text were consumed exactly.
    EXPECT_EQ(ar.BytesLeft(), 0u);
  });
}

// The lengths sit on both sides of each switch. Up to 254 the length is one byte; from 255, FF
// comes first and 16 bits follow; from 0xFFFE, FF FF FF comes first and 32 bits follow. So 300 =
// 0x012C gives FF 2C 01, and 70000 = 0x11170 ends in 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(EveryLengthForm, CArchiveStringForms,
                         ::testing::Values(StringForm{0, Bytes({0x00})}, StringForm{254, Bytes({0xFE})},
                                           StringForm{255, Bytes({0xFF, 0xFF, 0x00})},
                                           StringForm{300, Bytes({0xFF, 0x2C, 0x01})},
                                           StringForm{0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
                                           StringForm{0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
                                           StringForm{70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})}));

// Loading must also accept a prefix wider than storing would choose: length 2 fits in one byte.
TEST(CArchive, HandWrittenStringsLoad) {
  // "도" as CP949 (B5 B5), then an empty string, then "ab" in the 16-bit form.
  Load(Bytes({0x02, 0xB5, 0xB5, 0x00, 0xFF, 0x02, 0x00, 'a', 'b'}), [](CArchive& ar) {
    CString a, b, c;
    ar >> a >> b >> c;
    EXPECT_EQ(a, "도");
    EXPECT_EQ(b, "");
    EXPECT_EQ(c, "ab");
  });
}

TEST(CArchive, DamagedStreamsThrowAndLeaveTheTargetAlone) {
  const std::vector<std::vector<BYTE>> damaged = {
      Bytes({}),                                               // nothing at all
      Bytes({0x05, 'a', 'b'}),                                 // text shorter than its length
      Bytes({0xFF, 0x10}),                                     // 16-bit length cut
      Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00}),                   // 32-bit length cut
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x'}),  // 4 GiB claimed, one byte there
  };
  for (const auto& bytes : damaged) {
    CString s("kept");
    EXPECT_THROW(Load(bytes, [&](CArchive& ar) { ar >> s; }), CArchiveException);
    EXPECT_EQ(s, "kept");
  }
  double d = 7;
  // Seven of the eight bytes of a double are there, and none of them may reach d.
  EXPECT_THROW(Load(Bytes({0, 0, 0, 0, 0, 0, 0xF0}), [&](CArchive& ar) { ar >> d; }), CArchiveException);
  EXPECT_EQ(d, 7);
}

TEST(CArchive, WrongDirectionThrows) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  int i = 0;
  EXPECT_THROW(store >> i, CArchiveException);
  CArchive load(&file, CArchive::load);
  EXPECT_THROW(load << 1, CArchiveException);
}

TEST(CStringArray, ArchiveFormIsCountThenStrings) {
  CStringArray arr;
  arr.Add("a");
  arr.Add("");
  arr.Add("도");
  const auto bytes = Store([&](CArchive& ar) { arr.Serialize(ar); });
  EXPECT_EQ(bytes, Bytes({0x03, 0x00, 0x01, 'a', 0x00, 0x02, 0xB5, 0xB5}));

  CStringArray back;
  // Loading replaces the list: appending would give four strings, not three.
  back.Add("old");
  Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetSize(), 3);
  EXPECT_EQ(back[2], "도");

  // The 32-bit count form: FFFF, then the count.
  CStringArray one;
  Load(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x01, 'z'}), [&](CArchive& ar) { one.Serialize(ar); });
  ASSERT_EQ(one.GetSize(), 1);
  EXPECT_EQ(one[0], "z");
}

TEST(CStringArray, ImpossibleCountOrCutStringThrowsAndKeepsTheList) {
  // The first stream claims 0x7FFFFFFF strings and holds none. The second reads "a" whole and then
  // breaks off in its second string, so the old list may be given up only after the last string is
  // in.
  for (const auto& bytes : {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), Bytes({0x02, 0x00, 0x01, 'a', 0x03, 'b'})}) {
    CStringArray arr;
    arr.Add("kept");
    EXPECT_THROW(Load(bytes, [&](CArchive& ar) { arr.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(arr.GetSize(), 1);
    EXPECT_EQ(arr[0], "kept");
  }
}

TEST(CArchive, DiskFileRoundTrip) {
  const std::string path = ::testing::TempDir() + "rcdesign_archive_test.bin";
  {
    // The archive is declared after the file and so is destroyed first, while the file still
    // exists; both are gone before the path is opened for reading.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << CString("도") << 2.5;
  }
  CFile file(path.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  CString s;
  double d;
  ar >> s >> d;
  EXPECT_EQ(s, "도");
  EXPECT_EQ(d, 2.5);
  try {
    ar >> d;
    ADD_FAILURE() << "read past the end";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(std::string(e.What()), "archive " + path + ": unexpected end of file: 8 bytes wanted, 0 read");
    EXPECT_STREQ(e.what(), e.What());
  }
}

}  // namespace
