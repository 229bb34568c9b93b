// Every result bit of CRectBeam over the sample sections and a grid of their
// variants, pinned: each public result field, each getter and verdict, the
// summary lines, the neutral-axis search's iteration count and flag, and one
// automatic bar selection. The digests were taken from the check as it
// stands; a change of one bit in any result of any variant shows here, so a
// reworking of the arithmetic that must keep the results can be proved to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"
#include "tests/beam/rect_beam_results.h"

namespace {

using namespace beam_sections;

struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void AddByte(unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  }
  void Add(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) AddByte(static_cast<unsigned char>((bits >> (8 * i)) & 0xff));
  }
  void Add(long v) { Add(static_cast<double>(v)); }
  void Add(const CString& s) {
    for (const char* p = s; *p; ++p) AddByte(static_cast<unsigned char>(*p));
    AddByte(0);
  }
};

void AddCheck(Digest& g, const CRectBeam& c) {
  for (double v : rect_beam_results::ResultFields(c)) g.Add(v);
  for (double v : rect_beam_results::GetterValues(c)) g.Add(v);
  const long codes[] = {c.GetCheckRebarRate(),
                        c.IsOkMoment(),
                        c.IsFoundRebarRequired(),
                        c.GetCountIteration_cDist(),
                        c.IsToleranceMet_cDist(),
                        c.GetCheckShearForce(),
                        c.GetCheckShearForceDeepBeam(),
                        c.IsOkShear(),
                        c.IsOkShearForce(),
                        c.IsOKMaxVn(),
                        c.m_bHalfsMax,
                        c.m_cRebarMark,
                        c.GetRecordCheck().IsAccepted()};
  for (long v : codes) g.Add(v);
  CStringArray arr;
  c.MakeCheckOutput(&arr);
  for (int i = 0; i < arr.GetSize(); ++i) g.Add(arr.GetAt(i));
}

void AddRecord(Digest& g, const CConcBasic& r, int bCheckTempRebar) {
  CRectBeam c(const_cast<CConcBasic*>(&r), bCheckTempRebar);
  AddCheck(g, c);
}

// One section under one unit system and design code, over its variants: the
// nine crack environments, grades of steel across the ρmax factor's table and
// the tension-controlled limit, clear spans that make it deep or not, the
// high Vc coefficient, compression bars moved through the stress block, a
// moment no tension steel carries and the shrinkage-temperature check. The
// samples shown in SI or under the revised code are these sections under
// the other unit system and code.
std::uint64_t DigestOf(void (*make)(CConcBasic&), long nUnit, long nCode, long* pNotMet) {
  CConcBasic base;
  make(base);
  base.m_nTypeUnit = nUnit;
  base.m_nDesignCode = nCode;
  if (base.m_dMomentService == 0) base.m_dMomentService = 0.4 * base.m_dMu;
  if (base.m_dEc == 0) base.m_dEc = 250000;
  Digest g;
  AddRecord(g, base, FALSE);
  AddRecord(g, base, TRUE);
  for (long nEnv = CRACK_ENV_DRY; nEnv <= CRACK_ENV_WATER_TANK; ++nEnv) {
    CConcBasic r;
    r = base;
    r.m_nTypeCrackEnv = nEnv;
    AddRecord(g, r, FALSE);
  }
  const double fys[] = {2400, 3000, 3191, 3200, 3500, 3800, 4000, 4500, 5000, 5500, 6000};
  for (double fy : fys) {
    CConcBasic r;
    r = base;
    r.m_dFy = fy;
    AddRecord(g, r, TRUE);
  }
  const double spans[] = {0, 1000, 2000, 3000, 4500, 8000};
  for (double Ln : spans) {
    CConcBasic r;
    r = base;
    r.m_dLength = Ln;
    AddRecord(g, r, FALSE);
  }
  {
    // Dimensions whose products round in different ways.
    const double dims[][3] = {{357, 713, 95}, {333, 1111, 0}, {411, 577, 43}};
    for (const auto& bh : dims) {
      CConcBasic r;
      r = base;
      r.m_dB = bh[0];
      r.m_dH = bh[1];
      r.m_dHaunch = bh[2];
      r.m_dFck = 273;
      r.m_dMomentService = 0.37 * base.m_dMu;
      AddRecord(g, r, FALSE);
    }
  }
  {
    CConcBasic r;
    r = base;
    r.m_bVcCoefHigh = TRUE;
    r.m_dVu = 3 * base.m_dVu;
    AddRecord(g, r, FALSE);
  }
  if (base.IsDoubleBeam()) {
    const double dists[] = {30, 50, 80, 110, 140, 170, 200};
    for (double dist : dists) {
      CConcBasic r;
      r = base;
      r.m_dDistC1[0] = dist;
      CRectBeam c(&r, FALSE);
      if (!c.IsToleranceMet_cDist()) ++*pNotMet;
      AddCheck(g, c);
    }
    // Three layers of 5 D51: T = As·fy exceeds C at every depth, no depth
    // balances and the search stops at its cap.
    CConcBasic r;
    r = base;
    for (int i = 0; i < 3; ++i) {
      r.m_dDiaT1[i] = 51;
      r.m_dEaT1[i] = 5;
      r.m_dDistT1[i] = 65 + 65 * i;
      r.m_dDiaT2[i] = r.m_dEaT2[i] = r.m_dDistT2[i] = 0;
    }
    CRectBeam c(&r, FALSE);
    if (!c.IsToleranceMet_cDist()) ++*pNotMet;
    AddCheck(g, c);
  }
  {
    CConcBasic r;
    r = base;
    r.m_dMu = 40 * base.m_dMu;
    AddRecord(g, r, FALSE);
  }
  {
    // One automatic bar selection; the count of its trials goes in too.
    CConcBasic r;
    r = base;
    r.m_dDistT2[0] = r.m_dDistT1[0];
    CRectBeam host(&r, TRUE);
    g.Add(static_cast<long>(host.OptimizeBeam(&r, 100, 100, 32, 13, FALSE, TRUE, FALSE)));
    g.Add(host.GetCountTrial());
    for (int i = 0; i < 3; ++i) {
      g.Add(r.m_dDiaT1[i]);
      g.Add(r.m_dEaT1[i]);
      g.Add(r.m_dDiaT2[i]);
      g.Add(r.m_dEaT2[i]);
    }
  }
  return g.h;
}

struct PinnedCase {
  const char* name;
  void (*make)(CConcBasic&);
  std::uint64_t digest[4];  // kgf code 0, kgf code 1, SI code 0, SI code 1
};

TEST(CRectBeamRegression, EveryResultBitOfTheSampleSectionsAndTheirVariants) {
  const PinnedCase cases[] = {
      {"singly",
       MakeSingly,
       {0x7bd29a0876a3d06full, 0x6905d83d59cd51d0ull, 0x5803840ce9862962ull, 0xf79c322d7af03584ull}},
      {"doubly, yielding",
       MakeDoubleYield,
       {0xf9a05a64255d6100ull, 0xc39712cb7b5f8a19ull, 0x5dfe71659c6d5179ull, 0x5aa8a9083e6fdde4ull}},
      {"doubly, elastic",
       MakeDoubleElastic,
       {0xfc35cb046abf2d68ull, 0xa498de6941ae10ull, 0xe89f6fc171f6d93full, 0xff56227f77b11083ull}},
      {"deep", MakeDeep, {0x796000c12e90620full, 0xc49c915dcc494927ull, 0xa16438e80686cd3ull, 0x4f0be61bba8580a9ull}},
  };
  long nNotMet = 0;
  for (const PinnedCase& c : cases) {
    int k = 0;
    for (long nUnit : {UNIT_KGF, UNIT_SI}) {
      for (long nCode : {DESIGN_CODE_BASE, DESIGN_CODE_REVISED}) {
        const std::uint64_t h = DigestOf(c.make, nUnit, nCode, &nNotMet);
        EXPECT_EQ(h, c.digest[k]) << c.name << " unit " << nUnit << " code " << nCode << std::hex << " 0x" << h
                                  << "ull";
        ++k;
      }
    }
  }
  // The grid reaches a neutral-axis search that ends without balance.
  EXPECT_GT(nNotMet, 0);
}

}  // namespace
