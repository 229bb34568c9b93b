// The library's string table holds the fixed lines of the beam sheets,
// ids 1 to 20, byte for byte as the sheets print them, and CString's
// LoadString finds each once the library is loaded.
#include <gtest/gtest.h>

#include "platform/afx/AfxString.h"
#include "platform/text/Cp949.h"

namespace {

// The texts as the system specifies them (copied here by hand, not from
// the table under test). "\n" is a line end that belongs to the text; 11
// and 12 end with 25 blanks.
const char* const kExpected[20] = {
    "       Mu / Φ = As x fy  x (d - a/2)           ----------------   ①\n",
    "             a = As x fy  / (0.85 x fck  x b)   ----------------   ②\n",
    "       식②를 식①에 대입하여 이차방정식으로 As를 구한다\n",
    "      ρmax ≥ ρuse ≥ρmin  → 철근비 만족,   ∴ O.K\n",
    "      ρmax ≥ ρuse, As ≥ As(req) x 4/3  → 철근비 만족,   ∴ O.K (콘.설 6.3.2)\n",
    "      ρmax ＜ ρuse  → 사용철근비가 최대철근비를 초과합니다.   ∴ N.G\n",
    "      ρuse ＜ ρmin  → 사용철근비가 최소철근비보다 부족합니다.   ∴ N.G\n",
    "                fy ²                                Mu\n",
    "         ────────── As² - fy  x d x As + ───  =  0",
    "         2 x 0.85 x fck  x b                         Φ\n",
    "(d/2, 60cm 콘.설 7.3.4)                         ",
    "(d/4, 30cm 콘.설 7.3.4)                         ",
    "      여기서 tc ; 최외단 철근의 표면과 콘크리트 표면사이의 콘크리트 최소 피복두께(mm)",
    "      χ = -nAs/b + nAs/b√[1 + 2bd/(nAs)]",
    "      ΦMax Vn = Φx 0.18 x (10 + Ln/d) x √fck  x b x d\n",
    "      ΦMax Vn = Φx 2.12 x √fck x b x d\n",
    "    ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓\n",
    "    ┃  B (cm)  ┃ Ln (cm)  ┃  d (cm)  ┃ Vu (tonf)┃fck (kgf/㎠)┃fy (kgf/㎠) ┃\n",
    "    ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫\n",
    "    ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛\n",
};

TEST(RectBeamSheetStrings, LoadStringFindsEachTextByteForByte) {
  for (UINT id = 1; id <= 20; ++id) {
    CString s;
    ASSERT_TRUE(s.LoadString(id)) << id;
    EXPECT_EQ(s, kExpected[id - 1]) << id << ": " << Cp949ToUtf8(s.str());
  }
  CString s = "x";
  EXPECT_FALSE(s.LoadString(21));
  EXPECT_TRUE(s.IsEmpty());
}

TEST(RectBeamSheetStrings, LineEndsAndTrailingBlanks) {
  for (UINT id : {9u, 11u, 12u, 13u, 14u}) {
    CString s;
    s.LoadString(id);
    EXPECT_NE(s.Right(1), "\n") << id;
  }
  for (UINT id : {11u, 12u}) {
    CString s;
    s.LoadString(id);
    EXPECT_EQ(s.Right(26), ")" + CString(' ', 25)) << id;
  }
}

}  // namespace
