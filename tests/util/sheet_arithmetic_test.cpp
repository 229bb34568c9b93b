// The sheet-arithmetic helper on lines whose arithmetic is worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Cp949.h"
#include "tests/support/SheetArithmetic.h"

namespace {

struct Case {
  const char* text;  // CP949: the sources are compiled to code page 949
  int checked;
  int disagreements;
  int unread;
};

// Hand values: 0.85 × 270 × 28.05 × 40 = 257 499 kgf; 0.85 × 270 × 40.63 × 50
// = 466 231 kgf; √(45² + 20²) = 49.244; 9000 × 0.002 / (1200 × 19.5) =
// 0.00077; π² × 5 535 615.118 / 18² = 168 624.5; 0.8 / (1 − 9000 /
// (0.75 × 168 624.479)) = 0.861 (below the bound 1.0); 253.4 × 400 × 330 /
// 150 = 222 992 N; 0.003 × (2661.15 − 2824.09) / 2824.09 = −0.000173.
const Case kCases[] = {
    {"   Cc =  0.85 x 270.0 x 28.050 x 40.000 = 257.499 tonf", 1, 0, 0},
    {"   Cc =  0.85 x 270.0 x 40.630 x 50.000 = 368.088 tonf", 1, 1, 0},
    {"   Mu  = √(45.000²+ 20.000²) = 49.244 tonf.m", 1, 0, 0},
    {"   Q = ∑Pu*Δ / (Vu*Lc)\n     = 9000.000 x 0.00200 / (1200.000 x 19.500)\n     = 0.001  ≤ 0.05 : 횡구속", 1, 0, 0},
    {"   Q = ∑Pu*Δ / (Vu*Lc)\n     = 9000.000 x 0.00200 / (1200.000 x 19.500)\n     = 0.002  ≤ 0.05 : 횡구속", 1, 1, 0},
    {"   Pc = π²EI / (k×Lu)²\n      = π²× 5535615.118 / (1.000 × 18.000)²\n      = 168624.479 kN", 1, 0, 0},
    {"   δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0\n   = 0.800 / {1 - 9000.000/(0.75 x 168624.479)}\n   = 1.000", 1, 0, 0},
    {"   δns = Cm / {1 - Pu/(0.75Pc)} ≥ 1.0\n   = 0.800 / {1 - 9000.000/(0.75 x 168624.479)}\n   = 1.200", 1, 1, 0},
    // An operand rounded for print: Φ = 0.702 printed as 0.70.
    {"    ΦPn = 0.70 x 1524.608 = 1069.930 kN   ≥  Pu =  600.000 kN   ∴  O.K", 1, 0, 0},
    // Three operands of three decimals allow ±0.0015, the result ±0.0005.
    {"   Pb =   257.499 +   57.963 -   53.959  =   261.505 tonf", 1, 0, 0},
    {"   Pb =   257.499 +   57.963 -   53.959  =   261.506 tonf", 1, 1, 0},
    // N → kN allowed, no other power of ten.
    {"   Vs =  253.400 x 400.0 x 330.00 / 150.00 = 222.992 kN", 1, 0, 0},
    {"   Vs =  253.400 x 400.0 x 330.00 / 150.00 = 22.299 kN", 1, 1, 0},
    {"   Vs =  253.400 x 400.0 x 330.00 / 150.00 = 222.992 MPa", 1, 1, 0},
    {"  εt = 0.00300 x (dt-c) / c = 0.00300 x (2661.15-2824.09) / 2824.09 = -0.00017", 1, 0, 0},
    {"  εt = 0.00300 x (dt-c) / c = 0.00300 x (2661.15-2824.09) / 2824.09 = 0.00017", 1, 1, 0},
    {"       ΦVn =  0.80 x (317.997 + 222.992)      =  432.791 kN ≥  300.000 kN    ∴ O.K", 1, 0, 0},
    {"   Ast = 24411.20 + 10064.60 = 34475.80 mm²,  Puse = 0.01441", 1, 0, 0},
    {"   Mu = 2.000 · 3.000^2 = 18.000 kN·m", 1, 0, 0},
    // A long formula continued by lines of further terms: 1.000 × (2.00 −
    // 1.00/2) + 3.000 × (4.00 − 1.00) + 2.000 × 3.000 − 1.000 × 2.000 =
    // 1.5 + 9 + 6 − 2 = 14.5; 10.000 × 2.000 − 4.000 × (3.00 − 1.00) = 12.
    {"   Mb = 1.000 x (2.00 - 1.00/2) + 3.000 x (4.00 - 1.00)\n            + 2.000 x 3.000 - 1.000 x "
     "2.000\n         =  14.500 tonf.m",
     1, 0, 0},
    // The terms of the second line count: without them 10.500.
    {"   Mb = 1.000 x (2.00 - 1.00/2) + 3.000 x (4.00 - 1.00)\n            + 2.000 x 3.000 - 1.000 x "
     "2.000\n         =  10.500 tonf.m",
     1, 1, 0},
    {"   Mn = 10.000 x 2.000\n            - 4.000 x (3.00 - 1.00)\n         =  12.000 tonf.m", 1, 0, 0},
    {"   Mn = 10.000 x 2.000\n            x (3.00 - 1.00)\n         =  40.000 tonf.m", 1, 0, 0},
    // A sign before text or joined to its number opens a line of its own:
    // each line keeps its own formula.
    {"   X = 1.000 + 2.000 = 3.000\n  - 평형상태 계산", 1, 0, 0},
    {"   X = 1.000 + 2.000 = 3.000\n   -5.000 + 1.000 = -4.000", 2, 0, 0},
    // Names, bounds and bracketed results are not arithmetic.
    {"   Mb =  Cc x 15.975 + ∑(Csi*di) + ∑(Tsi*di)    =    65.502 tonf.m", 0, 0, 0},
    {"   cb = 6000 / (6000 + fy) x d = 33.000 cm,   ab = k1 x cb = 28.050 cm", 0, 0, 0},
    {"        M1/M2 ≥ -0.5 = 0.571", 0, 0, 0},
    {" - 편심오차 : │e - Mn/Pn(=20.000)│ = 0.0005 ≤ 0.001   ∴ 허용오차 만족", 0, 0, 0},
    {"       fck  = 270 kgf/cm², fy  = 4000 kgf/cm²,   k1 = 0.85, Φc = 0.70, e = 20.0 cm", 0, 0, 0},
    // Numbers the helper cannot evaluate.
    {"   X = (1.0 + 2.0 = 3.000", 0, 0, 1},
    {"   Y = 1.0 / (2.0 - 2.0) = 1.000", 0, 0, 1},
};

TEST(SheetArithmetic, RecomputesEachFormulaToItsPrintedDigits) {
  for (const Case& c : kCases) {
    const sheet_arithmetic::Report r = sheet_arithmetic::Check(c.text);
    EXPECT_EQ(r.checked, c.checked) << c.text;
    EXPECT_EQ(static_cast<int>(r.disagreements.size()), c.disagreements) << Cp949ToUtf8(c.text) << "\n" << Describe(r);
    EXPECT_EQ(static_cast<int>(r.unread.size()), c.unread) << Cp949ToUtf8(c.text) << "\n" << Describe(r);
  }
}

TEST(SheetArithmetic, NamesTheLineOfEachFinding) {
  const std::string sheet(
      "title\n\n   Pb = 1.000 + 2.000 = 3.000 tonf\n   Q = a / b\n     = 1.0 / 4.0\n     = 0.900\n");
  const sheet_arithmetic::Report r = sheet_arithmetic::Check(sheet);
  EXPECT_EQ(r.checked, 2);
  ASSERT_EQ(r.disagreements.size(), 1u);
  EXPECT_EQ(r.disagreements[0].line, 4);
  EXPECT_EQ(r.disagreements[0].printed, "0.900");
  EXPECT_DOUBLE_EQ(r.disagreements[0].low, 0.95 / 4.05);

  // A formula continued by a line of terms is named by its first line.
  const sheet_arithmetic::Report t =
      sheet_arithmetic::Check(std::string("\n   P = 1.000\n     + 2.000 = 4.000 tonf\n"));
  ASSERT_EQ(t.disagreements.size(), 1u);
  EXPECT_EQ(t.disagreements[0].line, 2);
}

}  // namespace
