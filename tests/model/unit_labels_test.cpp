#include "model/UnitLabels.h"

#include <gtest/gtest.h>

#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/RecordCodes.h"

namespace {

// Both records keep the one set of labels, built by the one rule (the names
// themselves are the section record's tests): in each unit system the two
// records print the same names, and a host writes a label as a member of
// its record.
TEST(CUnitLabels, BothRecordsBuildTheSameLabels) {
  for (long unit : {UNIT_KGF, UNIT_SI}) {
    CConcBasic basic;
    basic.m_nTypeUnit = unit;
    basic.SetStringUnitType();
    CConcData data;
    data.m_nTypeUnit = unit;
    data.SetStringUnitType();
    const CUnitLabels& a = basic.GetUnitLabels();
    const CUnitLabels& b = data.GetUnitLabels();
    const CString* la[12] = {&a.m_strUnitForceSmall, &a.m_strUnitForce,   &a.m_strUnitMomentSmall,
                             &a.m_strUnitMoment,     &a.m_strUnitLength,  &a.m_strUnitArea,
                             &a.m_strUnitStress,     &a.m_strUnitPressure, &a.m_strUnitDensity,
                             &a.m_strUnitLineLoad,   &a.m_strUnitSurfaceLoad, &a.m_strUnitDensity2};
    const CString* lb[12] = {&b.m_strUnitForceSmall, &b.m_strUnitForce,   &b.m_strUnitMomentSmall,
                             &b.m_strUnitMoment,     &b.m_strUnitLength,  &b.m_strUnitArea,
                             &b.m_strUnitStress,     &b.m_strUnitPressure, &b.m_strUnitDensity,
                             &b.m_strUnitLineLoad,   &b.m_strUnitSurfaceLoad, &b.m_strUnitDensity2};
    for (int i = 0; i < 12; ++i) {
      EXPECT_STREQ(*la[i], *lb[i]) << unit << " " << i;
    }
  }
  CConcBasic r;
  r.m_strUnitForce = "kN";
  EXPECT_STREQ(r.GetUnitLabels().m_strUnitForce, "kN");
}

}  // namespace
