// The line buffer of the older checks that never empty it (the older
// columns and wall, the older beams, the corbel): every sheet appends its
// entries and writes the whole buffer, so a second sheet of one object
// repeats the first before its own lines. The end mark and the blank lines
// some sheets write ahead of the buffer are written to the file only, once
// per sheet. (CRectBeam and CCorner empty their buffer at each output.)
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "beam/Cobel.h"
#include "beam/DeepBeam.h"
#include "column/CirColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "samples/corbel_corner.h"
#include "samples/older_beams.h"
#include "samples/older_columns.h"
#include "tests/beam/older_beam_fixture.h"
#include "tests/column/older_test_util.h"

namespace {

using older_test::CCaptureFile;
using older_test::Count;
using older_test::Readable;

// Two sheets of one check and the number of buffer entries after each (-1
// where the class keeps its buffer private).
struct Sheets {
  std::string first, second;
  int nFirst = -1, nSecond = -1;
};

// write(file, bSecond) writes one sheet of the check into file.
template <class Write>
Sheets Twice(Write write, const CStringArray* pBuffer = nullptr) {
  Sheets s;
  CCaptureFile first, second;
  write(&first, false);
  if (pBuffer) s.nFirst = pBuffer->GetSize();
  write(&second, true);
  if (pBuffer) s.nSecond = pBuffer->GetSize();
  s.first = first.m_text;
  s.second = second.m_text;
  return s;
}

struct Case {
  const char* name;
  Sheets (*sheets)();
  const char* head;        // what the first sheet writes ahead of the buffer
  const char* secondHead;  // what the second sheet writes ahead of it
  const char* tail;        // the end mark after the buffer
  const char* begins;      // the first entry of the buffer
  const char* marker;      // a heading the buffer holds once per sheet, or nullptr
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using older_column_sections::Pair;

// The older records with the material of their tests; the corbel as the
// older record.
const Case kCases[] = {
    {"CRectColumn",
     [] {
       Pair<older_column_sections::MakeSlenderRectColumn> p;
       CRectColumn c(&p.r, &p.f, 0, UNIT_KGF);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputPost(f); });
     },
     "", "", "\n\f\n",
     " ＊ 장주영향에 대한 검토",  // no title: the slenderness lines first
     " ＊ 철근비 검토"},
    {"CCirColumn",
     [] {
       Pair<older_column_sections::MakeCirColumn> p;
       CCirColumn c(&p.r, &p.f, 0, UNIT_KGF);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputColumn(f); });
     },
     "", "", "\n\f\n",
     " ＊ 철근비 검토",  // no title, no slenderness data
     " ＊ 공칭강도 산정"},
    {"CWall",
     [] {
       Pair<older_column_sections::MakeWall> p;
       CWall c(&p.r, &p.f, UNIT_KGF);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputWall(f); });
     },
     "", "", "\f\n", "【 벽 체 : W1 】\n\n", nullptr},
    {"CSingleBeam",
     [] {
       older_beam_test::Sample r(older_beam_sections::MakeSingle);
       CSingleBeam c(&r.data, &r.factor, &r.select, 0, 0, 0);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputSingleBeam(f, 0); }, &c.m_arrOutput);
     },
     "", "", "\f\n", "【 단철근보 : G1 】", nullptr},
    {"CDoubleBeam",
     [] {
       older_beam_test::Sample r(older_beam_sections::MakeDouble);
       CDoubleBeam c(&r.data, &r.factor, &r.select, 0, 0, 0);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputDoubleBeam(f, 0); }, &c.m_arrOutput);
     },
     "", "", "\n\f\n", "【 복철근보 : D1 】", nullptr},
    // The deep beam's file receives two blank lines and then the whole
    // buffer, without an end mark.
    {"CDeepBeam",
     [] {
       older_beam_test::Sample r(older_beam_sections::MakeDeep);
       CDeepBeam c(&r.data, &r.factor, &r.select, 0, 0, 0);
       return Twice([&](CStdioFile* f, bool) { c.MakeOutputFile(f); }, &c.m_arrOutput);
     },
     "\n\n", "\n\n", "", " ＊ 단면제원 및 설계가정\n\n", nullptr},
    // The first sheet without its title begins with the section data; the
    // second one's title comes ahead of both sheets' lines.
    {"CCobel",
     [] {
       CConcData d;
       CFactor f;
       corbel_corner_sections::MakeCorbel(d, f);
       CCobel c(&d, &f, UNIT_KGF, 0);
       return Twice([&](CStdioFile* file, bool bSecond) { c.MakeOutputCobel(file, bSecond); }, &c.m_arrOutput);
     },
     "", "【 브래킷 : BR1 】\n\n", "\f\n", " ＊ 단면제원 및 설계가정\n\n", nullptr},
};

class OlderSheetBuffer : public ::testing::TestWithParam<Case> {};

TEST_P(OlderSheetBuffer, ASecondSheetRepeatsTheFirstBeforeItsOwnLines) {
  const Case& c = GetParam();
  const Sheets s = c.sheets();
  const std::string head(c.head), tail(c.tail);
  ASSERT_GE(s.first.size(), head.size() + tail.size());
  ASSERT_EQ(s.first.substr(0, head.size()), head) << Readable(s.first);
  ASSERT_EQ(s.first.substr(s.first.size() - tail.size()), tail) << Readable(s.first);
  const std::string body = s.first.substr(head.size(), s.first.size() - head.size() - tail.size());
  EXPECT_EQ(body.find(c.begins), 0u) << Readable(s.first);
  EXPECT_EQ(s.second, c.secondHead + body + body + tail) << Readable(s.second);
  EXPECT_EQ(Count(s.second, c.begins), 2);
  if (c.marker) {
    EXPECT_EQ(Count(s.first, c.marker), 1);
    EXPECT_EQ(Count(s.second, c.marker), 2);
  }
  if (s.nFirst >= 0) {
    EXPECT_EQ(s.nSecond, 2 * s.nFirst);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, OlderSheetBuffer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
