// Time of one column check and the number of section-force evaluations
// (depth-to-forces steps) it makes, for one section of each outline kind.
//   build/bench/bench_column --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "column/Column.h"
#include "model/ConcBasic.h"
#include "samples/columns.h"

namespace {

template <void (*Make)(CConcBasic&)>
void CalculateAll(benchmark::State& state) {
  CConcBasic r;
  Make(r);
  // Built once outside the timed loop, so its construction is not measured. It is given the
  // address of r, which therefore has to outlive it.
  CColumn col(&r, TRUE, 0, -1);
  const BOOL bDiagram = state.range(0) != 0;
  // The evaluation counter runs on for the life of the object. Subtracting its value from before
  // the loop leaves out anything counted during construction, and kAvgIterations then divides the
  // rest by the iterations.
  const long nStart = col.GetCountPnMnByDist();
  for (auto _ : state) {
    col.CalculateAll(bDiagram);
    benchmark::DoNotOptimize(col.m_dPn);
  }
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(col.GetCountPnMnByDist() - nStart), benchmark::Counter::kAvgIterations);
}

// The two arguments register two runs per section, first with the diagram and then without, so
// their difference shows what the diagram costs.
BENCHMARK_TEMPLATE(CalculateAll, column_sections::MakeRectangle)
    ->ArgName("diagram")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CalculateAll, column_sections::MakeCircle)
    ->ArgName("diagram")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CalculateAll, column_sections::MakeHollowRounded)
    ->ArgName("diagram")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CalculateAll, column_sections::MakeChamfered)
    ->ArgName("diagram")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CalculateAll, column_sections::MakeWall)
    ->ArgName("diagram")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
