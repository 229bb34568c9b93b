// A host program that uses the installed library the way a user would,
// built by the tests in several ways: with GCC and with clang, as C++17 and
// as C++20, and either linking rcdesign::cp949 (HOST_CP949: its literals are
// code page 949 like the library's texts, GCC only) or not (its literals
// stay UTF-8 and it converts at the boundary with Utf8ToCp949 and
// Cp949ToUtf8).
#include <rcdesign.h>

#include <cstdio>
#include <string>

#ifdef HOST_CP949
// "가" is two bytes in code page 949 and three in UTF-8.
static_assert(sizeof("가") == 3, "rcdesign::cp949 did not make the host's literals code page 949");
#else
static_assert(sizeof("가") == 4, "the package changed the charset of the host's own literals");
#endif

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
  // What an SI user types as fck = 27 MPa is stored as 270 kgf/cm². A u8
  // literal is UTF-8 under every compiler, option and standard (char8_t
  // text from C++20 on).
  const std::string kgfcm2 = Utf8ToCp949(u8"kgf/cm²");
  Expect(ConvertUnitValue(27, "MPa", kgfcm2.c_str(), 10.0) == 270.0, "ConvertUnitValue gave a wrong stress");
#ifdef HOST_CP949
  Expect(kgfcm2 == "kgf/cm²", "a code-page-949 literal differs from the converted unit name");
  Expect(ConvertUnitValue(27, "MPa", "kgf/cm²", 10.0) == 270.0, "a code-page-949 unit name is not known");
#endif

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
  const std::string verdict = summary.GetSize() > 1 ? summary.GetAt(1).GetString() : "";
  Expect(verdict == Utf8ToCp949(u8"  Pmax ≥ Puse ≥ Pmin,   ∴ O.K"), "the summary's rebar-ratio verdict is wrong");
#ifdef HOST_CP949
  Expect(verdict == "  Pmax ≥ Puse ≥ Pmin,   ∴ O.K", "the verdict differs from the host's code-page-949 literal");
#else
  Expect(Cp949ToUtf8(verdict) == "  Pmax ≥ Puse ≥ Pmin,   ∴ O.K", "the verdict shown as UTF-8 is wrong");
#endif

  std::printf("host: %d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}
