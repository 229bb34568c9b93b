// Time of one check of each class of the older beam family (construction
// with its whole calculation) on the demo's sample sections, and of the
// calculation sheet of the singly reinforced beam.
//   build/bench/bench_older_beam --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "beam/DeepBeam.h"
#include "examples/demo_older_beams_samples.h"

namespace {

template <class Check, void (*Make)(CConcData&)>
void Construct(benchmark::State& state) {
  CConcData r;
  Make(r);
  CFactor f;
  demo_older_beams::MakeMaterials(f);
  CDesignSelect sel;
  for (auto _ : state) {
    Check beam(&r, &f, &sel, 0, 0, 0);
    benchmark::DoNotOptimize(beam.m_dVn);
  }
}

BENCHMARK_TEMPLATE(Construct, CSingleBeam, demo_older_beams::MakeSingle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Construct, CDoubleBeam, demo_older_beams::MakeDouble)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Construct, CDeepBeam, demo_older_beams::MakeDeep)->Unit(benchmark::kMicrosecond);

void SingleBeamSheet(benchmark::State& state) {
  CConcData r;
  demo_older_beams::MakeSingle(r);
  CFactor f;
  demo_older_beams::MakeMaterials(f);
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
