// Rounding of values to a number of decimals.
#pragma once

// Rounds half up, toward +infinity, to n decimals (n may be negative: -1
// rounds to tens): floor((v + 5*10^-(n+1)) * 10^n) / 10^n, each step in double
// arithmetic. Callers compare rounded values exactly, so the steps must stay
// as they are: RoundOff(0.35, 1) is 0.3 and RoundOff(-2.5, 0) is -2. A
// finite value too large to be scaled by 10^n is returned as it is.
double RoundOff(double v, int n);

// ceil(10^n * v) / 10^n
double RoundUp(double v, int n);

// floor(10^n * v) / 10^n
double RoundDown(double v, int n);
