// A host program that uses the installed library the way a user would.
#include <rcdesign.h>

#include <cstdio>

int main() {
  int failures = 0;
  if (RoundOff(2.5, 0) != 3.0 || RoundOff(-2.5, 0) != -2.0) {
    std::puts("RoundOff gave a wrong result");
    ++failures;
  }
  if (ConvertUnitValue(5, "tonf", "kN", 10.0) != 50.0 || ConvertUnitValue(240, "kgf/cm²", "MPa", 10.0) != 24.0) {
    std::puts("ConvertUnitValue gave a wrong result");
    ++failures;
  }
  std::printf("host: %d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}
