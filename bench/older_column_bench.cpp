// Time of one check of each older class, constructor to results (the
// older checks calculate in their constructors), on the sections of the
// older tests.
//   build/bench/bench_older_column --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "column/CirColumn.h"
#include "column/LongColumn.h"
#include "column/RectColumn.h"
#include "column/Wall.h"
#include "samples/older_columns.h"

namespace {

using older_column_sections::Pair;

// The check is constructed inside the loop because its constructor does the calculation; a single
// object outside would leave only the getter to time. The getter's result goes to DoNotOptimize so
// that the work is not dropped.
void RectColumn(benchmark::State& state) {
  Pair<older_column_sections::MakeRectColumn> s;
  for (auto _ : state) {
    CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
    benchmark::DoNotOptimize(c.GetValuePiPn());
  }
}

void CirColumn(benchmark::State& state) {
  Pair<older_column_sections::MakeCirColumn> s;
  for (auto _ : state) {
    CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
    benchmark::DoNotOptimize(c.GetValuePiPn());
  }
}

void LongColumn(benchmark::State& state) {
  // A slender section, so that the moment magnification read through GetDeltaS has something to
  // work on.
  Pair<older_column_sections::MakeSlenderRectColumn> s;
  for (auto _ : state) {
    CLongColumn c(&s.r, &s.f);
    benchmark::DoNotOptimize(c.GetDeltaS());
  }
}

void Wall(benchmark::State& state) {
  Pair<older_column_sections::MakeWall> s;
  for (auto _ : state) {
    CWall c(&s.r, &s.f, UNIT_KGF);
    benchmark::DoNotOptimize(c.GetValuePiVn());
  }
}

// The 50 points of the nominal interaction diagram, after the check.
void RectColumnDiagram(benchmark::State& state) {
  Pair<older_column_sections::MakeRectColumn> s;
  // Constructed before the loop, so only the diagram is timed and not the check.
  CRectColumn c(&s.r, &s.f, 0, UNIT_KGF);
  // The caller supplies the storage: GetPointPM fills 50 points, and index 49 read below is the
  // last one.
  CDPoint pts[50];
  for (auto _ : state) {
    c.GetPointPM(pts);
    benchmark::DoNotOptimize(pts[49].x);
  }
}

void CirColumnDiagram(benchmark::State& state) {
  Pair<older_column_sections::MakeCirColumn> s;
  CCirColumn c(&s.r, &s.f, 0, UNIT_KGF);
  CDPoint pts[50];
  for (auto _ : state) {
    // GetPointPM is const and computes the section forces anew from the stored results, so each
    // iteration repeats the same work.
    c.GetPointPM(pts);
    benchmark::DoNotOptimize(pts[49].x);
  }
}

BENCHMARK(RectColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(CirColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wall)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectColumnDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK(CirColumnDiagram)->Unit(benchmark::kMicrosecond);

}  // namespace
