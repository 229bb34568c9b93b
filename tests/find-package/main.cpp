// A host program that uses the installed library the way a user would. It
// is built with GCC and with clang: the library's text is code page 949, so
// the host writes its own text as UTF-8 (u8 literals, UTF-8 under every
// compiler and charset option) and converts at the boundary, which works
// whichever compiler builds it.
#include <rcdesign.h>

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
  if (ok) return;
  std::printf("%s\n", what);
  ++failures;
}

}  // namespace

int main() {
  Expect(RoundOff(2.5, 0) == 3.0 && RoundOff(-2.5, 0) == -2.0, "RoundOff gave a wrong result");
  Expect(ConvertUnitValue(5, "tonf", "kN", 10.0) == 50.0, "ConvertUnitValue gave a wrong force");
  const std::string kgfcm2 = Utf8ToCp949(u8"kgf/cm²");
  // What an SI user types as fck = 27 MPa is stored as 270 kgf/cm².
  Expect(ConvertUnitValue(27, "MPa", kgfcm2.c_str(), 10.0) == 270.0, "ConvertUnitValue gave a wrong stress");

  // 400 x 600 tied column, 10 bars D22 (3.871 cm² each) at cover 50:
  // rho = 38.71 / 2400 = 0.01613, within 0.01 and 0.08.
  CConcBasic r;
  r.m_nTypeMember = MEMBER_COLUMN_RECT;
  r.m_dB = 400;
  r.m_dH = 600;
  r.m_dFy = 4000;
  r.m_dFck = 270;
  r.m_dDiaT1[0] = 22;
  r.m_dDistT1[0] = 50;
  r.m_dEaT1[0] = 3;
  r.m_dEaOuterSide[0] = 4;
  r.m_dPu = 150;
  r.m_dMux = 30;
  CColumn column(&r, TRUE, 0, -1);
  column.CalculateAll(FALSE);
  CStringArray summary;
  column.MakeCheckOutput(&summary);
  Expect(summary.GetSize() > 1 && summary.GetAt(0) == "  Pmin = 0.01000, Pmax = 0.08000, Puse = 0.01613",
         "the summary's rebar-ratio line is wrong");
  Expect(summary.GetSize() > 1 &&
             Cp949ToUtf8(std::string(summary.GetAt(1).GetString())) == u8"  Pmax ≥ Puse ≥ Pmin,   ∴ O.K",
         "the summary's rebar-ratio verdict is wrong");

  std::printf("host: %d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}
