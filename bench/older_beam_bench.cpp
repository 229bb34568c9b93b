// Time of one check of each class of the older beam family (construction
// with its whole calculation) on the sample sections (samples/older_beams.h),
// and of the calculation sheet of the singly reinforced beam.
//   build/bench/bench_older_beam --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "beam/DeepBeam.h"
#include "samples/older_beams.h"

namespace {

template <class Check, void (*Make)(CConcData&)>
void Construct(benchmark::State& state) {
  CConcData r;
  Make(r);
  CFactor f;
  older_materials::MakeFck240(f);
  CDesignSelect sel;
  for (auto _ : state) {
    Check beam(&r, &f, &sel, 0, 0, 0);
    benchmark::DoNotOptimize(beam.m_dVn);
  }
}

BENCHMARK_TEMPLATE(Construct, CSingleBeam, older_beam_sections::MakeSingle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Construct, CDoubleBeam, older_beam_sections::MakeDouble)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Construct, CDeepBeam, older_beam_sections::MakeDeep)->Unit(benchmark::kMicrosecond);

void SingleBeamSheet(benchmark::State& state) {
  CConcData r;
  older_beam_sections::MakeSingle(r);
  CFactor f;
  older_materials::MakeFck240(f);
  CDesignSelect sel;
  for (auto _ : state) {
    CSingleBeam beam(&r, &f, &sel, 0, 0, 0);
    beam.MakeOutputSingleBeam(NULL, 1);
    beam.MakeOutputCrackDesign(NULL, 1, 0, 0, 1.08);
    benchmark::DoNotOptimize(beam.m_arrOutput.GetSize());
  }
}
BENCHMARK(SingleBeamSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
