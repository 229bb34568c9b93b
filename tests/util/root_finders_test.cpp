#include <gtest/gtest.h>

#include <cmath>

#include "util/RootFinders.h"

namespace {

double SquareMinusTwo(double x) { return x * x - 2; }
double TwiceX(double x) { return 2 * x; }
double SquarePlusOne(double x) { return x * x + 1; }
double LinearRootAtOneAndHalf(double x) { return 2 * x - 3; }
double XMinusOne(double x) { return x - 1; }
double XMinusThree(double x) { return x - 3; }
double One(double) { return 1; }
double Zero(double) { return 0; }
double Five(double) { return 5; }
double Cube(double x) { return x * x * x; }
// Values far below 1e-100: the product of two of them underflows to 0.
double TinyRootAtThree(double x) { return 1e-200 * (x - 3); }
double RootAtTenMillionPointThree(double x) { return x - (1e7 + 0.3); }
// NaN below 0.
double SqrtMinusTwo(double x) { return std::sqrt(x) - 2; }
double HalfOverSqrt(double x) { return 0.5 / std::sqrt(x); }

const double kSqrt2 = std::sqrt(2.0);

TEST(RootTolerance, BoundsAreExclusive) {
  EXPECT_FALSE(IsClearlyNonZero(1e-10));
  EXPECT_FALSE(IsClearlyNonZero(-1e-10));
  EXPECT_TRUE(IsClearlyNonZero(1.0001e-10));
  EXPECT_TRUE(IsClearlyNonZero(-1.0001e-10));
  EXPECT_FALSE(IsPracticallyZero(1e-100));
  EXPECT_FALSE(IsPracticallyZero(-1e-100));
  EXPECT_TRUE(IsPracticallyZero(9.9e-101));
  EXPECT_TRUE(IsPracticallyZero(0));
}

typedef double (*BracketSolver)(RootFunction, double, double);

struct BracketCase {
  const char* name;
  BracketSolver solve;
  RootFunction f;
  double a, b;
  double root, tol;
  int converged;
  int steps;  // -1: not checked
};

// Step counts worked out by hand: bisection of [0, 2] needs 35 halvings to
// get below 1e-10 (2 / 2^35 = 5.8e-11, 2 / 2^34 = 1.2e-10); [1e7, 1e7 + 1]
// reaches neighbouring doubles (2^-29 apart) after 29 halvings.
const BracketCase kBracketCases[] = {
    {"bisection", FindRootBisection, SquareMinusTwo, 0, 2, kSqrt2, 1e-10, 1, 35},
    {"bisection, no sign change", FindRootBisection, SquareMinusTwo, 2, 3, 2, 0, 0, 0},
    {"bisection, a = b at a root", FindRootBisection, XMinusOne, 1, 1, 1, 0, 1, 0},
    {"bisection beyond 1e6", FindRootBisection, RootAtTenMillionPointThree, 1e7, 1e7 + 1, 1e7 + 0.3, 2e-9, 1, 29},
    {"bisection, tiny values", FindRootBisection, TinyRootAtThree, 0, 4, 3, 1e-10, 1, -1},
    {"bisection, tiny values of one sign", FindRootBisection, TinyRootAtThree, 0, 2, 0, 0, 0, 0},
    {"bisection, NaN at an end", FindRootBisection, SqrtMinusTwo, -1, 9, -1, 0, 0, 0},
    {"false position, linear", FindRootFalsePosition, LinearRootAtOneAndHalf, 0, 4, 1.5, 0, 1, 1},
    {"false position", FindRootFalsePosition, SquareMinusTwo, 0, 2, kSqrt2, 1e-10, 1, -1},
    {"false position, no sign change", FindRootFalsePosition, SquareMinusTwo, 2, 3, 2, 0, 0, 0},
    {"false position, a is a root", FindRootFalsePosition, XMinusOne, 1, 3, 1, 0, 1, 0},
    {"false position, tiny values of one sign", FindRootFalsePosition, TinyRootAtThree, 0, 2, 0, 0, 0, 0},
    // One end kept for ever: the step limit ends it, not converged.
    {"false position, step limit", FindRootFalsePosition, Cube, -1e100, 1, 1, 0, 0, 2000},
    {"modified false position", FindRootModifiedFalsePosition, SquareMinusTwo, 0, 2, kSqrt2, 1e-10, 1, -1},
    {"modified false position, exact root", FindRootModifiedFalsePosition, LinearRootAtOneAndHalf, 0, 4, 1.5, 0, 1, -1},
    {"modified false position, no sign change", FindRootModifiedFalsePosition, SquareMinusTwo, 2, 3, 2, 0, 0, 0},
    {"modified false position, a is a root", FindRootModifiedFalsePosition, XMinusOne, 1, 3, 1, 0, 1, 0},
};

TEST(BracketSolvers, RootFlagAndSteps) {
  for (const BracketCase& c : kBracketCases) {
    g_nRootIterations = -7;
    g_bRootConverged = -7;
    const double x = c.solve(c.f, c.a, c.b);
    EXPECT_NEAR(x, c.root, c.tol) << c.name;
    EXPECT_EQ(g_bRootConverged, c.converged) << c.name;
    if (c.steps >= 0) {
      EXPECT_EQ(g_nRootIterations, c.steps) << c.name;
    }
  }
}

// f(a) is -1e300 and f(b) is 1: the end a is kept for hundreds of steps in a
// row and its weight doubles each time, far past 2^31.
TEST(BracketSolvers, ModifiedFalsePositionWeightsPastIntRange) {
  const double x = FindRootModifiedFalsePosition(Cube, -1e100, 1);
  EXPECT_EQ(g_bRootConverged, 1);
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_LE(std::fabs(Cube(x)), 1e-10);
  EXPECT_GT(g_nRootIterations, 40);
  EXPECT_LT(g_nRootIterations, 2000);
}

TEST(Secant, RootFlagAndSteps) {
  EXPECT_NEAR(FindRootSecant(SquareMinusTwo, 1, 2), kSqrt2, 1e-12);
  EXPECT_EQ(g_bRootConverged, 1);
  EXPECT_GT(g_nRootIterations, 0);

  // Equal starts: no step, nothing known about x0.
  EXPECT_EQ(FindRootSecant(SquareMinusTwo, 5, 5), 5);
  EXPECT_EQ(g_nRootIterations, 0);
  EXPECT_EQ(g_bRootConverged, 0);

  // A flat function: the first denominator vanishes.
  EXPECT_EQ(FindRootSecant(Five, 0, 1), 0);
  EXPECT_EQ(g_nRootIterations, 0);
  EXPECT_EQ(g_bRootConverged, 0);

  // No real root: the iterates wander until the step limit.
  FindRootSecant(SquarePlusOne, 0.5, 1);
  EXPECT_EQ(g_nRootIterations, 2000);
  EXPECT_EQ(g_bRootConverged, 0);

  // NaN from the first step on: the estimates stop differing, yet nothing
  // converged.
  EXPECT_TRUE(std::isnan(FindRootSecant(SqrtMinusTwo, -2, -1)));
  EXPECT_EQ(g_bRootConverged, 0);
}

TEST(Newton, RootFlagAndSteps) {
  // 1 + 2e-10, 1.5, 1.41667, 1.4142157, 1.41421356237469, 1.4142135623731.
  EXPECT_NEAR(FindRootNewton(SquareMinusTwo, TwiceX, 1), kSqrt2, 1e-15);
  EXPECT_EQ(g_bRootConverged, 1);
  EXPECT_EQ(g_nRootIterations, 5);

  EXPECT_EQ(FindRootNewton(SquareMinusTwo, Zero, 1), 1 + 2e-10);
  EXPECT_EQ(g_nRootIterations, 0);
  EXPECT_EQ(g_bRootConverged, 0);

  FindRootNewton(SquarePlusOne, TwiceX, 0.5);
  EXPECT_EQ(g_nRootIterations, 2000);
  EXPECT_EQ(g_bRootConverged, 0);

  EXPECT_TRUE(std::isnan(FindRootNewton(SqrtMinusTwo, HalfOverSqrt, -1)));
  EXPECT_EQ(g_bRootConverged, 0);
}

// 2^22 + 2e-10 rounds back to 2^22, so the first step test would fail at
// once: the first step is taken all the same.
TEST(Newton, StepsFromALargeStart) {
  EXPECT_EQ(4194304.0 + 2e-10, 4194304.0);
  EXPECT_EQ(FindRootNewton(XMinusThree, One, 4194304.0), 3);
  EXPECT_EQ(g_bRootConverged, 1);
  EXPECT_EQ(g_nRootIterations, 2);
}

}  // namespace
