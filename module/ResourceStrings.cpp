// The library's string table: fixed lines of the beam sheets, ids 1 to 20.
// "\n" is a line end that belongs to the text.
#include "module/ResourceStrings.h"

// The header's extern declaration has to come first, because a const array at namespace scope
// otherwise has internal linkage. Ids 9 and 11 to 14 end without a line end, so whatever is
// printed next continues their line. Ids 8 to 10 stack into one equation and 17 to 20 into one
// table frame, so their spacing is part of the layout.
const AFX_STRING_RESOURCE kRcDesignStrings[] = {
    {1, "       Mu / Φ = As x fy  x (d - a/2)           ----------------   ①\n"},
    {2, "             a = As x fy  / (0.85 x fck  x b)   ----------------   ②\n"},
    {3, "       식②를 식①에 대입하여 이차방정식으로 As를 구한다\n"},
    {4, "      ρmax ≥ ρuse ≥ρmin  → 철근비 만족,   ∴ O.K\n"},
    {5, "      ρmax ≥ ρuse, As ≥ As(req) x 4/3  → 철근비 만족,   ∴ O.K (콘.설 6.3.2)\n"},
    {6, "      ρmax ＜ ρuse  → 사용철근비가 최대철근비를 초과합니다.   ∴ N.G\n"},
    {7, "      ρuse ＜ ρmin  → 사용철근비가 최소철근비보다 부족합니다.   ∴ N.G\n"},
    {8, "                fy ²                                Mu\n"},
    {9, "         ────────── As² - fy  x d x As + ───  =  0"},
    {10, "         2 x 0.85 x fck  x b                         Φ\n"},
    {11, "(d/2, 60cm 콘.설 7.3.4)                         "},
    {12, "(d/4, 30cm 콘.설 7.3.4)                         "},
    {13, "      여기서 tc ; 최외단 철근의 표면과 콘크리트 표면사이의 콘크리트 최소 피복두께(mm)"},
    {14, "      χ = -nAs/b + nAs/b√[1 + 2bd/(nAs)]"},
    {15, "      ΦMax Vn = Φx 0.18 x (10 + Ln/d) x √fck  x b x d\n"},
    {16, "      ΦMax Vn = Φx 2.12 x √fck x b x d\n"},
    {17, "    ┏━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━━┳━━━━━━┓\n"},
    {18, "    ┃  B (cm)  ┃ Ln (cm)  ┃  d (cm)  ┃ Vu (tonf)┃fck (kgf/㎠)┃fy (kgf/㎠) ┃\n"},
    {19, "    ┣━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━━╋━━━━━━┫\n"},
    {20, "    ┗━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━━┻━━━━━━┛\n"},
};

// Computed here because the header declares the array without a bound; being a compile-time
// constant, it is set before any constructor at load reads it.
const int kRcDesignStringCount = sizeof kRcDesignStrings / sizeof kRcDesignStrings[0];
