// Time of one rectangular beam check (construction with its whole
// calculation) for a singly reinforced, a doubly reinforced and a deep beam,
// with the neutral-axis iterations it makes, and of one automatic bar
// selection with the trial checks it builds.
//   build/bench/bench_beam --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "samples/beams.h"

namespace {

template <void (*Make)(CConcBasic&)>
void Check(benchmark::State& state) {
  CConcBasic r;
  Make(r);
  long nIterations = 0;
  for (auto _ : state) {
    CRectBeam beam(&r, TRUE);
    benchmark::DoNotOptimize(beam.m_dMn);
    nIterations += beam.GetCountIteration_cDist();
  }
  state.counters["neutral-axis iterations"] =
      benchmark::Counter(static_cast<double>(nIterations), benchmark::Counter::kAvgIterations);
}

BENCHMARK_TEMPLATE(Check, beam_sections::MakeSingly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Check, beam_sections::MakeDoubleYield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Check, beam_sections::MakeDeep)->Unit(benchmark::kMicrosecond);

// Mu 50 on the 400 × 700 section, bars at a spacing of 100 from D13 up to
// D32 in the alternating order: the sixth layout, (D22, D19), passes.
void OptimizeBeam(benchmark::State& state) {
  CConcBasic start;
  beam_sections::MakeSingly(start);
  start.m_dDistT2[0] = 60;
  start.m_dMomentService = 0;
  start.m_dMu = 50;
  CRectBeam host(&start, TRUE);
  long nTrials = 0;
  for (auto _ : state) {
    CConcBasic r;
    r = start;
    benchmark::DoNotOptimize(host.OptimizeBeam(&r, 100, 100, 32, 13, FALSE, TRUE, FALSE));
    nTrials += host.GetCountTrial();
  }
  state.counters["trials"] = benchmark::Counter(static_cast<double>(nTrials), benchmark::Counter::kAvgIterations);
}

BENCHMARK(OptimizeBeam)->Unit(benchmark::kMicrosecond);

}  // namespace
