// Roots of a function of one double: bisection, false position, false
// position with weakened ends, secant and Newton's method.
//
// Each call leaves its step count and whether it converged in the two
// variables below, shared by every caller of the process (calls on several
// threads at once overwrite each other's values). f and df are called as
// often as the steps need, so they must be free of side effects that matter.
// Every solver stops after at most 2000 steps.
#pragma once

#include "platform/afx/WinTypes.h"

typedef double (*RootFunction)(double);

// Steps of the most recent call.
extern int g_nRootIterations;
// 1 when the most recent call converged to a finite estimate, 0 otherwise.
extern int g_bRootConverged;

// x > 1e-10 or x < -1e-10.
BOOL IsClearlyNonZero(double x);
// -1e-100 < x < 1e-100.
BOOL IsPracticallyZero(double x);

// The bracket solvers need f(a) and f(b) of opposite signs or a zero among
// them; otherwise they return a at once with the flag 0.

// Halves [a, b] until it is no wider than 1e-10 or its ends are neighbouring
// doubles; returns its midpoint.
double FindRootBisection(RootFunction f, double a, double b);
// Ends when |f(x)| <= 1e-10 at the estimate x, which starts at a.
double FindRootFalsePosition(RootFunction f, double a, double b);
// As FindRootFalsePosition, halving the weight of an end kept twice or more
// in a row.
double FindRootModifiedFalsePosition(RootFunction f, double a, double b);

// Ends when two estimates are within 1e-10; with |x0 - x1| <= 1e-10 at the
// start it takes no step and returns x0 with the flag 0.
double FindRootSecant(RootFunction f, double x0, double x1);
// Iterates from x0 + 2e-10, at least one step, until a step is no longer
// than 1e-10.
double FindRootNewton(RootFunction f, RootFunction df, double x0);
