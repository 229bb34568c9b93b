// The golden beam sheets: which record, which sheet, which file.
#pragma once

#include <string>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_sheet_test_util.h"

namespace rect_beam_golden {

enum SheetKind { kDesign, kDeepBeam, kCrack };

struct Case {
  const char* file;
  void (*make)(CConcBasic&);
  SheetKind kind;
};

// The elastic doubly reinforced section shown in SI: compression steel
// inside the block below yield, so Mn2 takes fs' − 0.85·fck.
inline void MakeDoubleElasticSI(CConcBasic& r) {
  beam_sections::MakeDoubleElastic(r);
  r.m_strTitle = "G3 (SI)";
  r.m_nTypeUnit = UNIT_SI;
}

const Case kCases[] = {
    {"singly-kgf.txt", beam_sections::MakeSingly, kDesign},
    {"singly-si.txt", beam_sections::MakeCrackSpacingSI, kDesign},
    {"doubly-kgf.txt", beam_sections::MakeDoubleYield, kDesign},
    {"doubly-si.txt", MakeDoubleElasticSI, kDesign},
    {"deep-kgf.txt", beam_sections::MakeDeep, kDeepBeam},
    {"deep-si.txt", beam_sections::MakeDeepRevisedSI, kDeepBeam},
    {"crack-kgf.txt", beam_sections::MakeSingly, kCrack},
    {"crack-si.txt", beam_sections::MakeCrackSpacingSI, kCrack},
};

inline std::string MakeSheet(const Case& c) {
  CConcBasic r;
  c.make(r);
  CRectBeam b(&r, TRUE);
  switch (c.kind) {
    case kDesign:
      return rect_beam_sheet_test::DesignSheet(b);
    case kDeepBeam:
      return rect_beam_sheet_test::DeepBeamSheet(b);
    default:
      return rect_beam_sheet_test::CrackSheet(b);
  }
}

}  // namespace rect_beam_golden
